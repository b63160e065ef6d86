#include "app/ProfileCommand.h"

#include "app/JorDialog.h"
#include "app/Translation.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "printing/LpoptionsWriter.h"
#include "printing/QueuePpd.h"
#include "profiles/ProfileFiles.h"
#include "profiles/SettingsStore.h"
#include "tabs/PrinterTab.h"
#include "ui/Tab.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSet>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

const char *const kListProfiles = "--list-profiles";
const char *const kApplyProfile = "--apply-profile";
const char *const kPrinter = "--printer";

void printLine(FILE *stream, const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

void printError(const QString &message)
{
    printLine(stderr, QStringLiteral("printdeck: ") + message);
}

// The toolkit's own warnings (fonts, the offscreen platform) would mix
// with the problem lines on standard error; only fatal messages remain.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        printLine(stderr, message);
        std::abort();
    }
}

// Without a window nobody could answer a message box: each one that opens
// is recorded and closed at once, and counts as a problem.
class MessageCloser : public QObject {
public:
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isWindow()) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                const QString text = box ? box->text() : dialog->windowTitle();
                texts.append(text.simplified());
                QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Rejected); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// KEY=VALUE entries of a profile file in file order, the first line of
// each key (as the tabs read them); header lines and the description are
// left out.
QList<QPair<QString, QString>> profileEntries(const QString &path)
{
    QList<QPair<QString, QString>> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QSet<QString> seen;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString line;
    while (in.readLineInto(&line)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || line.startsWith(QLatin1Char('[')))
            continue;
        const QString key = line.left(eq);
        if (key == QLatin1String("ProfileDescription") || seen.contains(key))
            continue;
        seen.insert(key);
        entries.append(qMakePair(key, line.mid(eq + 1)));
    }
    return entries;
}

QString choicePair(const ChoiceRef &ref)
{
    return ref.option->key() + QLatin1String(": ") + ref.choice->key();
}

} // namespace

ProfileCommand::Request ProfileCommand::parse(int argc, char **argv)
{
    Request request;
    bool list = false;
    bool apply = false;
    bool printer = false;
    QString problem;
    const auto fail = [&problem](const QString &text) {
        if (problem.isEmpty())
            problem = text;
    };
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, kListProfiles) == 0) {
            if (list)
                fail(tr("%1 was given more than once.").arg(QLatin1String(kListProfiles)));
            list = true;
        } else if (std::strcmp(arg, kApplyProfile) == 0 || std::strcmp(arg, kPrinter) == 0) {
            const bool isApply = std::strcmp(arg, kApplyProfile) == 0;
            bool &given = isApply ? apply : printer;
            if (given)
                fail(tr("%1 was given more than once.").arg(QLatin1String(arg)));
            given = true;
            if (i + 1 >= argc) {
                fail(tr("%1 needs a value.").arg(QLatin1String(arg)));
                continue;
            }
            (isApply ? request.profile : request.printer) = QString::fromLocal8Bit(argv[++i]);
        }
    }
    if (!list && !apply && !printer)
        return request;
    if (list && (apply || printer))
        fail(tr("--list-profiles cannot be used with --apply-profile or --printer."));
    else if (apply && !printer)
        fail(tr("--apply-profile needs --printer QUEUE."));
    else if (printer && !apply)
        fail(tr("--printer is only used with --apply-profile NAME."));
    if (!problem.isEmpty()) {
        request.action = Action::Invalid;
        request.problem = problem;
    } else {
        request.action = list ? Action::ListProfiles : Action::ApplyProfile;
    }
    return request;
}

QString ProfileCommand::conflictLine(const QString &key, const QString &choice, const QString &option,
                                     const QString &otherChoice)
{
    return key + QLatin1Char('=') + choice + QLatin1String(": not available with ") + option
        + QLatin1String(": ") + otherChoice;
}

int ProfileCommand::run(const Request &request, int argc, char **argv)
{
    qInstallMessageHandler(quietMessageHandler);
    // No display is needed: the tabs are built, loaded and read, never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator translator;
    if (translator.load(Translation::catalogueFor(Translation::systemLocaleName())))
        QApplication::installTranslator(&translator);

    int status = 1;
    if (request.action == Action::Invalid) {
        // Parsed again now that the catalogue is installed.
        printError(parse(argc, argv).problem);
    } else if (geteuid() == 0) {
        printError(tr("Please do not run %1 as root.").arg(QStringLiteral("printdeck")));
    } else if (request.action == Action::ListProfiles) {
        status = listProfiles();
    } else if (request.action == Action::ApplyProfile) {
        status = applyProfile(request.profile, request.printer);
    }
    QApplication::removeTranslator(&translator);
    return status;
}

int ProfileCommand::listProfiles()
{
    computeUserDirectory();
    for (const QString &name : ProfileFiles::profileNames())
        printLine(stdout, name);
    std::fflush(stdout);
    return 0;
}

int ProfileCommand::applyProfile(const QString &profile, const QString &queue)
{
    computeUserDirectory();
    QStringList errors;
    if (!ProfileFiles::profileNames().contains(profile))
        errors << tr("There is no profile named \"%1\".").arg(profile);

    MessageCloser closer;
    qApp->installEventFilter(&closer);
    JorDialog dialog(nullptr, JorDialog::Start::Headless);

    // Only the queues the Printer tab lists can be selected.
    bool listed = false;
    QTableWidget *table = dialog.printerTabPtr()->table();
    for (int row = 0; row < table->rowCount() && !listed; ++row)
        listed = table->item(row, 0) && table->item(row, 0)->text() == queue;
    if (!listed)
        errors << tr("There is no Jorvane printer named \"%1\".").arg(queue);
    if (!errors.isEmpty()) {
        for (const QString &line : qAsConst(errors))
            printError(line);
        return 1;
    }

    // The queue is selected as a click in the printer table selects it,
    // without the write of a first selection: nothing is written before
    // the profile has passed the checks.
    {
        const QueuePpd ppd(queue.toUtf8().constData());
        if (!ppd.get()) {
            printError(tr("The PPD of printer \"%1\" could not be read.").arg(queue));
            return 1;
        }
        auto *model = new OptionModel;
        model->loadFromPpd(ppd.get());
        model->setPrinterName(queue);
        setCurrentModel(model);
    }
    currentSettingsFile = SettingsStore::printerSettingsFilePath(queue);
    dialog.switchTabsToPrinter();
    dialog.setConstraints();
    dialog.printerTabPtr()->finishStatusRefresh();

    // What loading the profile in the profile dialog does.
    const QString path = ProfileFiles::profilePath(profile);
    currentSettingsFile = path;
    dialog.profileChanged();
    dialog.setConstraints();

    QStringList problems;
    if (currentModel)
        problems = problemsOf(path, dialog);
    problems << closer.texts;
    if (!currentModel && closer.texts.isEmpty())
        problems << tr("There is no Jorvane printer named \"%1\".").arg(queue);
    if (!problems.isEmpty()) {
        for (const QString &line : qAsConst(problems))
            printLine(stderr, line);
        setCurrentModel(nullptr);
        return 1;
    }

    const LpoptionsWriter::Result result = LpoptionsWriter::writeTolpoptions(queue, dialog.allTabs());
    setCurrentModel(nullptr);
    if (result != LpoptionsWriter::Result::Applied) {
        printError(tr("The settings could not be applied: printer \"%1\" does not exist or lpoptions failed.")
                       .arg(queue));
        return 1;
    }
    return 0;
}

QStringList ProfileCommand::problemsOf(const QString &profilePath, JorDialog &dialog)
{
    // What Apply would send now, after the tabs loaded the profile and the
    // conflict passes ran. A pass moves a control off a forbidden choice:
    // where the tabs now show another value than the profile holds, the
    // profile's choice is marked again to find what forbids it. Every
    // choice of the profile is marked wherever the model holds another
    // one, so that the check runs on exactly the choices of the profile.
    const OptionValueMap shown = dialog.collectAllOptionValues();
    QStringList lines;
    QList<QPair<QString, QString>> changed;
    // The options in the order of the profile's lines, then the others.
    QList<jOption *> order;
    const QList<QPair<QString, QString>> entries = profileEntries(profilePath);
    for (const auto &entry : entries) {
        jOption *option = currentModel->findOption(entry.first);
        if (option && !order.contains(option))
            order.append(option);
    }
    for (jOption *option : currentModel->allOptions()) {
        if (!order.contains(option))
            order.append(option);
    }

    for (const auto &entry : entries) {
        jOption *option = currentModel->findOption(entry.first);
        // Keys the queue has no option for are left alone, as the tabs
        // leave them.
        if (!option)
            continue;
        const bool sent = shown.contains(entry.first);
        OptionChoice *choice = option->findChoice(entry.second);
        if (!choice) {
            if (sent && shown.value(entry.first) == entry.second)
                continue;  // a value of the panel's own that the tabs keep
            lines << entry.first + QLatin1Char('=') + entry.second + QLatin1String(": not a choice of this printer");
            continue;
        }
        if (option->markedChoice() != choice)
            option->markChoice(choice);
        if (sent && shown.value(entry.first) != entry.second)
            changed << entry;
    }

    // Every marked choice must be free of active constraints; a pair of
    // choices that forbid each other is one problem, named once, by the
    // one the profile names first.
    QSet<QString> named;
    for (jOption *option : qAsConst(order)) {
        OptionChoice *choice = option->markedChoice();
        if (!choice || !choice->isConstrained())
            continue;
        const ChoiceRef self(option, choice);
        for (const ChoiceRef &ref : choice->activeConstraints()) {
            if (!ref.option || !ref.choice)
                continue;
            if (named.contains(choicePair(ref) + QLatin1Char('|') + choicePair(self)))
                continue;
            named.insert(choicePair(self) + QLatin1Char('|') + choicePair(ref));
            lines << conflictLine(option->key(), choice->key(), ref.option->key(), ref.choice->key());
        }
        // A three-option rule: its conditions, the refs before its target.
        for (const ConstraintGroup &group : choice->activeGroups()) {
            QStringList conditions;
            for (int i = 0; i + 1 < group.size(); ++i) {
                if (group.at(i).option && group.at(i).choice)
                    conditions << choicePair(group.at(i));
            }
            if (!conditions.isEmpty()) {
                lines << option->key() + QLatin1Char('=') + choice->key() + QLatin1String(": not available with ")
                        + conditions.join(QLatin1String(" and "));
            }
        }
    }

    if (lines.isEmpty()) {
        // A value the tabs changed for another reason than a constraint.
        for (const auto &entry : qAsConst(changed))
            lines << entry.first + QLatin1Char('=') + entry.second + QLatin1String(": not available on this printer");
    }
    if (lines.isEmpty() && !settingsValid) {
        for (Tab *tab : dialog.allTabs()) {
            if (tab->hasConstraints())
                lines << tr("The %1 tab shows a conflict.").arg(tab->tabName());
        }
    }
    return lines;
}
