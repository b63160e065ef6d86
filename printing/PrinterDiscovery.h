#pragma once
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class LpstatRun;
class QObject;

// Which CUPS destinations the panel lists, and their state.
class PrinterDiscovery {
public:
    struct Row {
        QString name;
        QString deviceUri;
        QString status;
    };

    class StatusRun;
    // Runs the listing test over every destination (in the order CUPS
    // returns them), fills `allNames` with every destination's name, and
    // answers the listed queues with their device URI and status word.
    static QList<Row> listPrinters(QSet<QString> *allNames);
    // The same without the status words: `status` receives the lpstat run
    // over the listed queues, started during the listing, whose finish()
    // answers them when the caller needs them.
    static QList<Row> listPrinters(QSet<QString> *allNames, std::unique_ptr<StatusRun> *status);
    // Names of all destinations CUPS reports now.
    static QSet<QString> currentPrinterNames();
    // The status word of one queue (what `lpstat -p NAME` says, mapped
    // through the word table); no shell is involved.
    static QString printerStatusText(const QString &queue);
    // The same for many queues with one lpstat run.
    static QHash<QString, QString> printerStatusTexts(const QStringList &queues);

    // One "lpstat -p" run over many queues that goes on while the caller
    // works (lpstat mostly waits for the server); finish() waits for it
    // and answers the status word of each queue.
    class StatusRun {
    public:
        explicit StatusRun(const QStringList &queues);
        // Starts the run before the queues it answers for are known;
        // setQueues names them before finish().
        StatusRun();
        ~StatusRun();
        void setQueues(const QStringList &names) { queues = names; }
        StatusRun(const StatusRun &) = delete;
        StatusRun &operator=(const StatusRun &) = delete;
        // `names`: the names of all destinations, which tell the queues
        // apart in lpstat's sentences.
        QHash<QString, QString> finish(const QSet<QString> &names);
        // Calls done (queued, in context's thread) once lpstat has ended
        // or could not be started, so that finish() then need not wait.
        void whenDone(QObject *context, std::function<void()> done);

    private:
        QStringList queues;
        std::unique_ptr<LpstatRun> run;
    };
    // Splits the output of one "lpstat -p" run over all queues into the
    // lines of each queue (its heading and continuation lines, joined by
    // line feeds), whatever the language it is in. `names` are
    // the names of all queues. A queue whose heading cannot be told apart
    // from the others' is missing from the answer.
    static QHash<QString, QByteArray> statusLinesByQueue(const QByteArray &lpstatOutput,
                                                         const QSet<QString> &names);
    // Maps lpstat output to the translated status word (output unchanged
    // when no word of the table occurs).
    static QString statusWordFor(const QString &lpstatOutput);
};
