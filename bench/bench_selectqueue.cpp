// Selecting a queue in the Printer tab of the real, shown main dialog (the
// PPD fetched, the model built, every tab reloaded, the conflict passes,
// the repaint) with 50 queues of the largest fixture PPD installed, against
// the floor of what any selection must do: cupsGetPPD + ppdOpenFile +
// ppdLocalize (+ ppdClose and removing the copy) and one cupsGetDests.
//
//   bench_selectqueue [QUEUES] [RUNS] [PPD]   (defaults: 50 queues, 21 runs,
//                                              tests/fixtures/jorvane-color-finisher.ppd)
//
// Runs as an ordinary user (the panel and the private cupsd refuse root):
//   runuser -u printdeck-test -- bench/bench_selectqueue
//
// After the figures it times the stages of a selection one by one, called
// the way the dialog calls them, so that a ratio above the goal can be
// traced to the stage that costs.
#include "app/JorDialog.h"
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "printing/QueuePpd.h"
#include "profiles/SettingsStore.h"
#include "BenchFigures.h"
#include "support/CupsTestBed.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"
#include "tabs/PrinterTab.h"
#include "ui/Tab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// What selecting a queue has to do in any case: its PPD fetched, parsed and
// localised, and the destination list once.
bool selectionFloor(const QByteArray &queue)
{
    const char *fetched = cupsGetPPD(queue.constData());
    if (!fetched)
        return false;
    const QByteArray path(fetched);
    ppd_file_t *ppd = ppdOpenFile(path.constData());
    unlink(path.constData());
    if (!ppd)
        return false;
    ppdLocalize(ppd);
    ppdClose(ppd);
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    cupsFreeDests(count, dests);
    return count > 0;
}

void printLine(const char *what, const std::vector<double> &values, double floorMedian)
{
    std::printf("  %-52s median %8.2f ms  min %8.2f ms  (%5.2f x floor)\n", what,
                median(values), minimum(values), median(values) / floorMedian);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int queues = argc > 1 ? std::max(2, atoi(argv[1])) : 50;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 21;
    const QString ppdPath = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                     : CupsTestBed::fixturePath(
                                           QStringLiteral("jorvane-color-finisher.ppd"));
    if (geteuid() == 0) {
        std::fprintf(stderr, "run as an ordinary user (runuser -u printdeck-test -- ...)\n");
        return 1;
    }

    // The first selection of a queue writes its defaults (Apply searches
    // HOME): a private HOME and per-user directory keep the user's files
    // out of it.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    TestUserDir userDir;
    SettingsStore::writeConsent(false);

    CupsTestBed bed;
    if (!bed.start()) {
        std::fprintf(stderr, "cupsd: %s\n", qPrintable(bed.lastError()));
        return 1;
    }
    for (int i = 0; i < queues; ++i) {
        const QString name = QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!bed.addQueue(name, ppdPath)) {
            std::fprintf(stderr, "cannot add queue %s: %s\n", qPrintable(name),
                         qPrintable(bed.lastError()));
            return 1;
        }
    }

    JorDialog dialog;
    dialog.show();
    app.processEvents();
    PrinterTab *printerTab = dialog.printerTabPtr();
    QTableWidget *table = printerTab->table();
    const QString names[2] = {QStringLiteral("Q00"), QStringLiteral("Q01")};
    const int rows[2] = {rowOf(table, names[0]), rowOf(table, names[1])};
    if (rows[0] < 0 || rows[1] < 0 || table->rowCount() != queues) {
        std::fprintf(stderr, "the table lists %d queues, expected %d with Q00 and Q01\n",
                     table->rowCount(), queues);
        return 1;
    }

    // The selection's own work (the table's signal and everything the tab
    // and the dialog do on it), then what it leaves to the event loop: the
    // layout and the repaint of the shown dialog.
    std::vector<double> handlerMs, eventLoopMs;
    const auto select = [&](int which) {
        QElapsedTimer timer;
        timer.start();
        table->setCurrentCell(rows[which], 0);
        handlerMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        app.processEvents();
        eventLoopMs.push_back(timer.nsecsElapsed() / 1e6);
    };
    // Warm-up: the first selection of each queue writes its settings file
    // (and lpoptions); every measured selection finds the file.
    for (int which : {0, 1, 0, 1}) {
        select(which);
        if (!currentModel || currentModel->printerName() != names[which]) {
            std::fprintf(stderr, "queue %s was not selected\n", qPrintable(names[which]));
            return 1;
        }
    }
    if (!SettingsStore::printerSettingsFileExists(names[0])
        || !SettingsStore::printerSettingsFileExists(names[1])) {
        std::fprintf(stderr, "the first selections wrote no settings files\n");
        return 1;
    }
    if (!selectionFloor(names[0].toUtf8()))
        return 1;

    std::vector<double> floorMs, selectMs, measuredHandlerMs, measuredEventLoopMs;
    double floorCpu = 0, selectCpu = 0;
    const qint64 cupsd = bed.cupsdPid();
    for (int i = 0; i < runs; ++i) {
        const int which = i % 2 ? 1 : 0; // Q01 is selected after the warm-up
        double cpu = cpuMs(cupsd);
        floorMs.push_back(timeMs([&] { selectionFloor(names[which].toUtf8()); }));
        QThread::msleep(30);
        floorCpu += cpuMs(cupsd) - cpu;
        cpu = cpuMs(cupsd);
        handlerMs.clear();
        eventLoopMs.clear();
        selectMs.push_back(timeMs([&] { select(which); }));
        measuredHandlerMs.push_back(handlerMs.front());
        measuredEventLoopMs.push_back(eventLoopMs.front());
        // The status column's lpstat run starts once the user rests on a
        // queue (200 ms later), outside the selection's time: here it is
        // started and waited for before the next measurement, and counts
        // in the selection's CPU time.
        printerTab->finishStatusRefresh();
        app.processEvents();
        QThread::msleep(30);
        selectCpu += cpuMs(cupsd) - cpu;
        if (!currentModel || currentModel->printerName() != names[which]) {
            std::fprintf(stderr, "queue %s was not selected\n", qPrintable(names[which]));
            return 1;
        }
    }
    const double floor = median(floorMs);
    const double selection = median(selectMs);
    std::printf("%d queues of %s installed, %d runs\n", queues,
                qPrintable(QFileInfo(ppdPath).fileName()), runs);
    std::printf("floor (cupsGetPPD + ppdOpenFile + ppdLocalize + cupsGetDests): "
                "median %8.2f ms  min %8.2f ms\n", floor, minimum(floorMs));
    std::printf("queue selection in the shown dialog                          : "
                "median %8.2f ms  min %8.2f ms\n", selection, minimum(selectMs));
    std::printf("  of which the selection's handlers median %.2f ms, the event loop after them "
                "(layout, repaint) median %.2f ms\n", median(measuredHandlerMs), median(measuredEventLoopMs));
    std::printf("CPU time (this process, lpstat and cupsd), mean: floor %.2f ms, selection %.2f ms, "
                "ratio %.2f\n", floorCpu / runs, selectCpu / runs, selectCpu / floorCpu);
    std::printf("ratio: median %.2f, min %.2f (goal <= 2)\n", selection / floor,
                minimum(selectMs) / minimum(floorMs));

    // The stages of one selection, each called on its own the way the
    // dialog calls it (the model stage as the Printer tab builds it).
    std::vector<double> model, changing, status, reloadAll, printerReload, constraints, check, exists,
        repaint;
    const QList<Tab *> tabs = dialog.allTabs();
    for (int i = 0; i < runs; ++i) {
        const QString name = currentModel->printerName();
        model.push_back(timeMs([&] {
            const QueuePpd ppd(name.toUtf8().constData());
            OptionModel fresh;
            fresh.loadFromPpd(ppd.get());
        }));
        changing.push_back(timeMs([&] {
            for (Tab *tab : tabs)
                tab->printerChanging();
        }));
        status.push_back(timeMs([&] {
            printerTab->printerChanging();
            printerTab->finishStatusRefresh();
        }));
        reloadAll.push_back(timeMs([&] { dialog.profileChanged(); }));
        printerReload.push_back(timeMs([&] { printerTab->reload(); }));
        constraints.push_back(timeMs([&] { dialog.setConstraints(); }));
        check.push_back(timeMs([&] { dialog.checkPrintersChanged(); }));
        exists.push_back(timeMs([&] { SettingsStore::printerSettingsFileExists(name); }));
        repaint.push_back(timeMs([&] {
            dialog.update();
            app.processEvents();
        }));
    }
    std::printf("stages, each on its own:\n");
    printLine("model: QueuePpd + loadFromPpd", model, floor);
    printLine("printerChanging of every tab", changing, floor);
    printLine("status column: Printer tab's printerChanging + lpstat", status, floor);
    printLine("profileChanged (every other tab reloaded)", reloadAll, floor);
    printLine("Printer tab reload", printerReload, floor);
    printLine("setConstraints (all passes)", constraints, floor);
    printLine("checkPrintersChanged (one cupsGetDests)", check, floor);
    printLine("printerSettingsFileExists", exists, floor);
    printLine("repaint of the shown dialog", repaint, floor);
    std::fflush(stdout);
    bed.stop();
    return 0;
}
