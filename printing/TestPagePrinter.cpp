/*
 * Prints the CUPS test page on one queue by running lp, with the given option values passed as -o
 * arguments for that job only. print builds the arguments with lpArguments and refuses to run lp
 * when any KEY=VALUE pair holds a control character. Otherwise it runs lp with bounded waits and
 * takes the request ID from lp's report through requestIdIn. A Result starts as Failed and changes
 * only on refusal or success, so every other early return reports Failed.
 */
#include "printing/TestPagePrinter.h"

#include "printing/LpoptionsWriter.h"
#include "printing/OptionTextCheck.h"
#include "printing/QueuePpd.h"

#include <QProcess>
#include <QRegularExpression>

#include <signal.h>
#include <unistd.h>

const QString TestPagePrinter::testPagePath = QStringLiteral("/usr/share/cups/data/testprint");
// 30000 milliseconds is 30 seconds for the start and another 30 for the finish.
int TestPagePrinter::timeoutMs = 30000;

namespace {

// Runs lp in a process group of its own, so that a hung lp is stopped
// together with anything it started.
class LpProcess : public QProcess {
protected:
    // This runs in the child before lp is executed, so the new group's ID equals lp's pid, which
    // is what print signals with kill(-pid).
    void setupChildProcess() override { ::setpgid(0, 0); }
};

} // namespace

QStringList TestPagePrinter::lpArguments(ppd_file_t *ppd, const QString &queue, const OptionValueMap &map)
{
    // The option part is the one lpoptions gets on Apply ("-p", queue first).
    QStringList arguments = LpoptionsWriter::lpoptionsArguments(ppd, queue, map).mid(2);
    // Example: the lpoptions arguments "-p", "Q", "-o", "Duplex=None" become "-d", "Q", "-o",
    // "Duplex=None", testPagePath.
    arguments.prepend(queue);
    arguments.prepend(QStringLiteral("-d"));
    arguments.append(testPagePath);
    return arguments;
}

QString TestPagePrinter::requestIdIn(const QString &lpOutput, const QString &queue)
{
    if (queue.isEmpty())
        return QString();
    // The ID must stand alone, after the start or white space and before white space, the end or
    // ")". With queue "Q", "request id is Q-12 (1 file(s))" gives "Q-12".
    const QRegularExpression pattern(QStringLiteral("(?:^|\\s)(%1-\\d+)(?=\\s|$|\\))")
                                         .arg(QRegularExpression::escape(queue)),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(lpOutput);
    return match.hasMatch() ? match.captured(1) : QString();
}

TestPagePrinter::Result TestPagePrinter::print(const QString &queue, const OptionValueMap &map)
{
    Result result;
    const QStringList arguments = lpArguments(QueuePpd(queue.toUtf8().constData()).get(), queue, map);

    // Each "-o" is followed by one KEY=VALUE argument.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) != QLatin1String("-o"))
            continue;
        const QString &pair = arguments.at(i + 1);
        if (OptionTextCheck::hasControlCharacter(pair)) {
            result.status = Status::Refused;
            result.detail = pair.left(pair.indexOf(QLatin1Char('=')));
            return result;
        }
    }

    LpProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("lp"), arguments);
    if (!process.waitForStarted(timeoutMs))
        return result;
    const qint64 pid = process.processId();
    if (!process.waitForFinished(timeoutMs)) {
        // The whole group is killed first, then the QProcess itself, with up to 5 seconds more for
        // the child to end before process is destroyed.
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        result.detail = errors.isEmpty() ? output : errors;
        return result;
    }
    result.status = Status::Sent;
    result.jobId = requestIdIn(output, queue);
    // When lp's report holds no recognisable ID, its whole trimmed output is kept instead.
    if (result.jobId.isEmpty())
        result.jobId = output;
    return result;
}
