// Start-up of the panel with many queues installed: the time from process
// start to the main dialog shown, against a bare Qt dialog that shows a
// table filled from one cupsGetDests.
//
//   bench_startup [QUEUES] [RUNS]    (defaults: 50 queues, 11 runs)
//
// The children run on a private Xvfb (the platform users see, with the
// cost of talking to an X server) unless QT_QPA_PLATFORM is set; without
// Xvfb they run offscreen.
//
// Runs as an ordinary user (the panel and the private cupsd refuse root):
//   runuser -u printdeck-test -- bench/bench_startup
//
// Starts a private cupsd with QUEUES queues of the largest fixture PPD, a
// private HOME and per-user directory (consent answered), then starts this
// program again as a child, taking turns between the two kinds:
//   --child-bare   QApplication, a QDialog with a QTableWidget of every
//                  destination (name, device URI, state) from one
//                  cupsGetDests, shown;
//   --child-panel  what the panel's main() does: QApplication with the
//                  Fusion style (PanelStyle), the window icon, the catalogue of the
//                  locale, the main dialog JorDialog, shown.
// A child counts as shown when its window's first expose event has been
// handled (painted); it then writes one line and ends at once. The time
// is taken in this process from the start of the child to that line, so
// that loading the program and its libraries counts as well. The child's
// own line splits its time into stages (since its main() began).
//
// After the figures, a third kind of child (--child-parts) builds the
// parts of the main dialog one by one (each tab under a plain widget, the
// About and help dialogs, then the whole dialog and its first paint), so
// that a ratio above the goal can be traced to the part that costs.
#include "app/AboutDialog.h"
#include "app/HelpDialog.h"
#include "app/JorDialog.h"
#include "app/Translation.h"
#include "model/CupsPpd.h"
#include "profiles/SettingsStore.h"
#include "BenchFigures.h"
#include "support/CupsTestBed.h"
#include "support/TestUserDir.h"
#include "tabs/BookletTab.h"
#include "tabs/FinishingTab.h"
#include "tabs/GeneralTab.h"
#include "tabs/ImagingTab.h"
#include "tabs/JobTab.h"
#include "tabs/NWDTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/PublishingTab.h"
#include "tabs/WatermarkTab.h"
#include "ui/IconFile.h"
#include "ui/PanelStyle.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer sinceMain;

// Reports the child's stages once the window's first expose has been
// handled, and ends the child without tearing anything down.
class ShownReporter : public QObject {
public:
    explicit ShownReporter(QString stages) : m_stages(std::move(stages)) {}
    void watch(QWidget *window)
    {
        window->winId();
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_reported) {
            auto *window = static_cast<QWindow *>(watched);
            if (window->isExposed()) {
                m_reported = true;
                // Runs after this expose event, painting included.
                QTimer::singleShot(0, [this] {
                    std::printf("shown %s shown=%.3f\n", qPrintable(m_stages),
                                sinceMain.nsecsElapsed() / 1e6);
                    std::fflush(stdout);
                    _exit(0);
                });
            }
        }
        return false;
    }

private:
    QString m_stages;
    bool m_reported = false;
};

QString stage(const char *name)
{
    return QStringLiteral("%1=%2 ").arg(QLatin1String(name)).arg(sinceMain.nsecsElapsed() / 1e6, 0, 'f', 3);
}

int runBareChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString stages = stage("app");
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *table = new QTableWidget(0, 3, &dialog);
    table->setHorizontalHeaderLabels({QStringLiteral("Printers"), QStringLiteral("Destination"),
                                      QStringLiteral("Status")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    table->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &dest = dests[i];
        table->setItem(i, 0, new QTableWidgetItem(QString::fromUtf8(dest.name)));
        table->setItem(i, 1, new QTableWidgetItem(QString::fromUtf8(
                                 cupsGetOption("device-uri", dest.num_options, dest.options))));
        table->setItem(i, 2, new QTableWidgetItem(QString::fromUtf8(
                                 cupsGetOption("printer-state", dest.num_options, dest.options))));
    }
    cupsFreeDests(count, dests);
    table->resizeColumnsToContents();
    dialog.resize(800, 735);
    stages += stage("dialog");
    ShownReporter reporter(stages);
    reporter.watch(&dialog);
    dialog.show();
    return app.exec();
}

int runPanelChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new PanelStyle(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(IconFile::icon(QStringLiteral(":/icons/appicon_ze")));
    QTranslator translator;
    if (translator.load(Translation::catalogueFor(Translation::systemLocaleName())))
        QApplication::installTranslator(&translator);
    QString stages = stage("app");
    JorDialog dialog;
    stages += stage("dialog");
    ShownReporter reporter(stages);
    reporter.watch(&dialog);
    dialog.show();
    return app.exec();
}

// The parts of the main dialog, each built on its own and timed (ms).
int runPartsChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new PanelStyle(QStringLiteral("Fusion")));
    Tab::allowTabsWithoutDialog(true);
    QWidget holder;
    QString line = QStringLiteral("parts ");
    const auto part = [&](const char *name, const std::function<void()> &build) {
        QElapsedTimer timer;
        timer.start();
        build();
        line += QStringLiteral("%1=%2 ").arg(QLatin1String(name)).arg(timer.nsecsElapsed() / 1e6, 0, 'f', 3);
    };
    part("PrinterTab", [&] { new PrinterTab(&holder); });
    part("GeneralTab", [&] { new GeneralTab(&holder); });
    part("BookletTab", [&] { new BookletTab(&holder); });
    part("FinishingTab", [&] { new FinishingTab(&holder); });
    part("ImagingTab", [&] { new ImagingTab(&holder); });
    part("PublishingTab", [&] { new PublishingTab(&holder); });
    part("JobTab", [&] { new JobTab(&holder); });
    part("WatermarkTab", [&] { new WatermarkTab(&holder); });
    part("NWDTab", [&] { new NWDTab(&holder); });
    part("AboutDialog", [&] { new AboutDialog(&holder); });
    part("HelpDialog", [&] { new HelpDialog(&holder); });
    Tab::allowTabsWithoutDialog(false);
    JorDialog *dialog = nullptr;
    part("JorDialog", [&] { dialog = new JorDialog; });
    part("show+paint", [&] {
        dialog->show();
        dialog->repaint();
    });
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    _exit(0);
}

// A private X server for the children, on the first free display number
// from :150 on; stopped with this object.
struct Xvfb {
    QProcess process;
    QString display;
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return false;
        for (int n = 150; n < 200; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            process.start(program, {QStringLiteral(":%1").arg(n), QStringLiteral("-nolisten"),
                                    QStringLiteral("tcp"), QStringLiteral("-screen"),
                                    QStringLiteral("0"), QStringLiteral("1280x1024x24")});
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 5000 && process.state() != QProcess::NotRunning) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                    display = QStringLiteral(":%1").arg(n);
                    return true;
                }
                process.waitForFinished(20);
            }
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(1000);
            }
        }
        return false;
    }
    ~Xvfb()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(2000)) {
                process.kill();
                process.waitForFinished(1000);
            }
        }
    }
};

struct Run {
    double wallMs = -1;                 // start of the child to its line
    double cpuMs = 0;                   // the child's CPU time and cupsd's
    std::map<std::string, double> stages; // the child's own figures
};

// Starts this program as a child of the given kind and times it; wallMs
// stays negative when the child did not report.
Run runChild(const QString &program, const QString &kind, qint64 cupsdPid)
{
    Run run;
    const double cpuBefore = cpuMs(cupsdPid);
    QProcess child;
    child.setProgram(program);
    child.setArguments({kind});
    QElapsedTimer timer;
    timer.start();
    child.start(QIODevice::ReadOnly);
    QByteArray out;
    while (!out.contains('\n')) {
        if (!child.waitForReadyRead(60000))
            break;
        out += child.readAllStandardOutput();
    }
    if (out.contains('\n'))
        run.wallMs = timer.nsecsElapsed() / 1e6;
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished(1000);
    }
    QThread::msleep(30);
    run.cpuMs = cpuMs(cupsdPid) - cpuBefore;
    const QList<QByteArray> words = out.left(out.indexOf('\n')).split(' ');
    if (words.value(0) != "shown") {
        run.wallMs = -1;
        std::fprintf(stderr, "%s did not show its window:\n%s%s\n", qPrintable(kind),
                     out.constData(), child.readAllStandardError().constData());
        return run;
    }
    for (const QByteArray &word : words.mid(1)) {
        const int eq = word.indexOf('=');
        if (eq > 0)
            run.stages[word.left(eq).toStdString()] = word.mid(eq + 1).toDouble();
    }
    return run;
}

double meanCpu(const std::vector<Run> &runs)
{
    double sum = 0;
    for (const Run &run : runs)
        sum += run.cpuMs;
    return sum / runs.size();
}

void printKind(const char *what, const std::vector<Run> &runs)
{
    std::vector<double> wall;
    std::map<std::string, std::vector<double>> stages;
    for (const Run &run : runs) {
        wall.push_back(run.wallMs);
        for (const auto &s : run.stages)
            stages[s.first].push_back(s.second);
    }
    std::printf("%-44s median %8.2f ms  min %8.2f ms  CPU %8.2f ms (mean)\n", what, median(wall),
                *std::min_element(wall.begin(), wall.end()), meanCpu(runs));
    std::printf("  inside the child, medians since its main():");
    for (const char *name : {"app", "dialog", "shown"})
        if (stages.count(name))
            std::printf("  %s %.1f", name, median(stages[name]));
    std::printf(" ms\n");
}

} // namespace

int main(int argc, char **argv)
{
    sinceMain.start();
    if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0)
        return runBareChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-panel") == 0)
        return runPanelChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-parts") == 0)
        return runPartsChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int queues = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 11;
    if (geteuid() == 0) {
        std::fprintf(stderr, "run as an ordinary user (runuser -u printdeck-test -- ...)\n");
        return 1;
    }
    // Where users feel it: on an X server (a private Xvfb), unless
    // QT_QPA_PLATFORM names a platform; without Xvfb, offscreen.
    Xvfb xvfb;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (xvfb.start()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            qputenv("DISPLAY", xvfb.display.toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }

    // A private HOME (the children's font cache and settings) and per-user
    // directory with the consent answered, so that no question is asked.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime"))));
    TestUserDir userDir;
    SettingsStore::writeConsent(false);

    CupsTestBed bed;
    if (!bed.start()) {
        std::fprintf(stderr, "cupsd: %s\n", qPrintable(bed.lastError()));
        return 1;
    }
    const QString ppd = CupsTestBed::fixturePath(QStringLiteral("jorvane-color-finisher.ppd"));
    for (int i = 0; i < queues; ++i) {
        const QString name = QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!bed.addQueue(name, ppd)) {
            std::fprintf(stderr, "cannot add queue %s: %s\n", qPrintable(name),
                         qPrintable(bed.lastError()));
            return 1;
        }
    }

    const QString self = QCoreApplication::applicationFilePath();
    const QString kinds[2] = {QStringLiteral("--child-bare"), QStringLiteral("--child-panel")};
    // Warm-up: the font cache of the private HOME, the page cache.
    for (const QString &kind : kinds)
        if (runChild(self, kind, bed.cupsdPid()).wallMs < 0)
            return 1;

    std::vector<Run> bare, panel;
    for (int i = 0; i < runs; ++i) {
        // Alternate which kind goes first, so that neither always follows
        // the other.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            const Run run = runChild(self, kinds[which], bed.cupsdPid());
            if (run.wallMs < 0)
                return 1;
            (which ? panel : bare).push_back(run);
        }
    }
    std::vector<double> bareWall, panelWall;
    for (const Run &run : bare)
        bareWall.push_back(run.wallMs);
    for (const Run &run : panel)
        panelWall.push_back(run.wallMs);
    std::printf("%d queues of %s installed, %d runs, platform %s; process start to the window shown\n",
                queues, "jorvane-color-finisher.ppd", runs, qgetenv("QT_QPA_PLATFORM").constData());
    printKind("bare dialog, table from one cupsGetDests", bare);
    printKind("panel: main dialog", panel);
    std::printf("CPU (the child, its children and cupsd): ratio %.2f\n", meanCpu(panel) / meanCpu(bare));
    std::printf("ratio: median %.2f, min %.2f (goal <= 1.5)\n", median(panelWall) / median(bareWall),
                *std::min_element(panelWall.begin(), panelWall.end())
                    / *std::min_element(bareWall.begin(), bareWall.end()));

    // The parts, each on its own.
    std::map<std::string, std::vector<double>> parts;
    std::vector<std::string> order;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(self, {QStringLiteral("--child-parts")}, QIODevice::ReadOnly);
        child.waitForFinished(60000);
        const QByteArray out = child.readAllStandardOutput().trimmed();
        const QList<QByteArray> words = out.split(' ');
        if (words.value(0) != "parts") {
            std::fprintf(stderr, "the parts child failed:\n%s\n", child.readAllStandardError().constData());
            return 1;
        }
        for (const QByteArray &word : words.mid(1)) {
            const int eq = word.indexOf('=');
            const std::string name = word.left(eq).toStdString();
            if (!parts.count(name))
                order.push_back(name);
            parts[name].push_back(word.mid(eq + 1).toDouble());
        }
    }
    std::printf("parts of the main dialog, each built on its own (medians):\n");
    for (const std::string &name : order)
        std::printf("  %-16s %8.2f ms\n", name.c_str(), median(parts[name]));
    std::fflush(stdout);
    bed.stop();
    return 0;
}
