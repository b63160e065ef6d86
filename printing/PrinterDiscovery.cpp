#include "printing/PrinterDiscovery.h"
#include "model/CupsPpd.h"
#include "model/PpdBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <unistd.h>

namespace {

// lpstat is read until its output ends; a hung lpstat must not freeze the
// panel for ever, so it gets this long before it is stopped.
const int kLpstatTimeoutMs = 30000;
// Status texts keep at most this many characters of lpstat's output.
const int kStatusTextLimit = 1022;

} // namespace

// One lpstat run (no shell). start() returns at once; finish() waits for
// the output, so other work can go on while lpstat talks to the server.
class LpstatRun {
public:
    ~LpstatRun()
    {
        // A run nobody waits for any more is not left behind.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
        }
    }
    void start(const QStringList &arguments)
    {
        process.start(QStringLiteral("lpstat"), arguments, QIODevice::ReadOnly);
    }
    // Answers false when lpstat could not be started.
    bool finish(QByteArray *out, QByteArray *err)
    {
        if (process.state() == QProcess::NotRunning) {
            // Ended already (or never started).
            if (process.error() == QProcess::FailedToStart)
                return false;
        } else {
            if (!process.waitForStarted(kLpstatTimeoutMs))
                return false;
            if (!process.waitForFinished(kLpstatTimeoutMs)) {
                process.kill();
                process.waitForFinished(1000);
            }
        }
        *out = process.readAllStandardOutput();
        if (err)
            *err = process.readAllStandardError();
        return true;
    }

    QProcess *processPtr() { return &process; }

private:
    QProcess process;
};

namespace {

const char *const kMakerFilters[] = {"jorfilter_H", "jorfilter_ras_H", "jorfilter_pdf_H",
                                     "jorfilter_jpsl_H"};

bool namesMakerFilter(const char *filterLine)
{
    if (!filterLine)
        return false;
    for (const char *filter : kMakerFilters)
        if (strstr(filterLine, filter))
            return true;
    return false;
}

bool isListedPpd(ppd_file_t *ppd)
{
    const QByteArray maker(ppd->manufacturer ? ppd->manufacturer : "");
    if (maker != "Jorvane" && maker != "ZE_VELD")
        return false;
    for (int i = 0; i < ppd->num_filters; ++i) {
        if (!namesMakerFilter(ppd->filters[i]))
            continue;
        ppd_attr_t *deviceId = ppdFindAttr(ppd, "1284DeviceID", nullptr);
        // One row per queue: the answer is the same for every filter line.
        return deviceId && deviceId->value && strstr(deviceId->value, "MFG:VELD");
    }
    return false;
}

// The answers of the PPD part of the listing test during one listing, by
// the PPD's bytes: the queues of one model share their PPD byte for byte,
// and each distinct PPD is opened once.
using ListingAnswers = QHash<QByteArray, bool>;

// Runs the PPD part of the listing test on the destination's PPD.
bool queueIsListed(const char *name, ListingAnswers *answers)
{
    const char *fetched = cupsGetPPD(name);
    if (!fetched)
        return false;
    const QByteArray path(fetched);  // cupsGetPPD answers a per-thread buffer
    bool listed = false;
    QFile file(QFile::decodeName(path));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        const auto known = answers->constFind(bytes);
        if (known != answers->constEnd()) {
            listed = *known;
        } else {
            // The bytes compared are the ones opened.
            if (ppd_file_t *ppd = PpdBytes::open(bytes)) {
                listed = isListedPpd(ppd);
                ppdClose(ppd);
            }
            answers->insert(bytes, listed);
        }
    }
    ::unlink(path.constData());
    return listed;
}

QString joinedLines(const QByteArray &output)
{
    QString text = QString::fromLocal8Bit(output);
    text.remove(QLatin1Char('\n'));
    return text.left(kStatusTextLimit);
}

bool runLpstat(const QStringList &arguments, QByteArray *out, QByteArray *err)
{
    LpstatRun run;
    run.start(arguments);
    return run.finish(out, err);
}

QString errorText()
{
    return QObject::tr("Error: Printer does not exist or lpstat failed.");
}

// The status of each queue from one "lpstat -p" run over all queues;
// `names` are all destination names CUPS reported meanwhile.
QHash<QString, QString> statusTextsFromRun(LpstatRun *run, const QStringList &queues,
                                           const QSet<QString> &names)
{
    QHash<QString, QString> result;
    QByteArray out;
    if (!run->finish(&out, nullptr)) {
        for (const QString &queue : queues)
            result.insert(queue, errorText());
        return result;
    }

    const QHash<QString, QByteArray> blocks =
        PrinterDiscovery::statusLinesByQueue(out, names + QSet<QString>(queues.begin(), queues.end()));
    for (const QString &queue : queues) {
        const auto block = blocks.constFind(queue);
        if (block != blocks.constEnd())
            result.insert(queue, PrinterDiscovery::statusWordFor(joinedLines(*block)));
        else  // not in the list (gone meanwhile) or not told apart: its own run
            result.insert(queue, PrinterDiscovery::printerStatusText(queue));
    }
    return result;
}

}  // namespace

QList<PrinterDiscovery::Row> PrinterDiscovery::listPrinters(QSet<QString> *allNames)
{
    QSet<QString> names;
    std::unique_ptr<StatusRun> status;
    QList<Row> rows = listPrinters(&names, &status);
    if (allNames)
        *allNames += names;
    const QHash<QString, QString> texts = status->finish(names);
    for (Row &row : rows)
        row.status = texts.value(row.name);
    return rows;
}

QList<PrinterDiscovery::Row> PrinterDiscovery::listPrinters(QSet<QString> *allNames,
                                                           std::unique_ptr<StatusRun> *status)
{
    QList<Row> rows;
    ListingAnswers answers;
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    // lpstat runs while the PPDs are read and the caller goes on. It is
    // started after the destination list: cupsd answers one request at a
    // time, and lpstat's list of every queue would delay this one.
    *status = std::make_unique<StatusRun>();
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &dest = dests[i];
        if (!dest.name)
            continue;
        const QString name = QString::fromUtf8(dest.name);
        if (allNames)
            allNames->insert(name);
        // An instance ("queue/instance") shares its queue's PPD and row.
        if (dest.instance)
            continue;
        if (!queueIsListed(dest.name, &answers))
            continue;
        Row row;
        row.name = name;
        // The destination list was fetched a moment ago; its options are
        // what a second lookup of the named destination would give.
        row.deviceUri = QString::fromUtf8(
            cupsGetOption("device-uri", dest.num_options, dest.options));
        rows.append(row);
        names.append(name);
    }
    cupsFreeDests(count, dests);
    (*status)->setQueues(names);
    return rows;
}

QSet<QString> PrinterDiscovery::currentPrinterNames()
{
    QSet<QString> names;
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    for (int i = 0; i < count; ++i)
        if (dests[i].name)
            names.insert(QString::fromUtf8(dests[i].name));
    cupsFreeDests(count, dests);
    return names;
}

QString PrinterDiscovery::printerStatusText(const QString &queue)
{
    QByteArray out, err;
    if (!runLpstat({QStringLiteral("-p"), queue}, &out, &err))
        return errorText();
    // A queue lpstat does not know prints nothing on its standard output;
    // its complaint on the error output is what the cell then shows.
    if (out.trimmed().isEmpty())
        out = err;
    return statusWordFor(joinedLines(out));
}

QHash<QString, QString> PrinterDiscovery::printerStatusTexts(const QStringList &queues)
{
    if (queues.isEmpty())
        return QHash<QString, QString>();
    StatusRun run(queues);
    // The names of all queues, asked for while lpstat runs: they tell the
    // name in each heading line from the words around it.
    return run.finish(currentPrinterNames());
}

PrinterDiscovery::StatusRun::StatusRun(const QStringList &queues_) : queues(queues_)
{
    if (queues.isEmpty())
        return;
    run = std::make_unique<LpstatRun>();
    run->start({QStringLiteral("-p")});
}

PrinterDiscovery::StatusRun::StatusRun() : run(std::make_unique<LpstatRun>())
{
    run->start({QStringLiteral("-p")});
}

PrinterDiscovery::StatusRun::~StatusRun() = default;

void PrinterDiscovery::StatusRun::whenDone(QObject *context, std::function<void()> done)
{
    if (!run) {
        QMetaObject::invokeMethod(context, std::move(done), Qt::QueuedConnection);
        return;
    }
    QProcess *process = run->processPtr();
    // Queued: the receiver may end this run, and with it the process
    // whose signal is being delivered.
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), context,
                     done, Qt::QueuedConnection);
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [done](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             done();
                     },
                     Qt::QueuedConnection);
}

QHash<QString, QString> PrinterDiscovery::StatusRun::finish(const QSet<QString> &names)
{
    if (!run || queues.isEmpty()) {
        run.reset();
        return QHash<QString, QString>();
    }
    const QHash<QString, QString> texts = statusTextsFromRun(run.get(), queues, names);
    run.reset();
    return texts;
}

QHash<QString, QByteArray> PrinterDiscovery::statusLinesByQueue(const QByteArray &lpstatOutput,
                                                               const QSet<QString> &names)
{
    // Each queue is a heading line ("printer NAME is idle.  enabled since
    // ..." in the language of the locale) followed by continuation lines
    // that start with a blank or a tab. Where the name stands in the
    // heading depends on the language, and a name may equal a word of the
    // sentence ("la impresora impresora está inactiva."), so every word
    // that is a known name is a candidate, except at a place where all
    // headings (two or more) hold the same word: the name of one queue
    // cannot stand in every heading, so that word is part of the sentence
    // there. Queue names hold no blanks.
    struct Block {
        QByteArray lines;
        QList<QByteArray> words;
        QSet<QString> candidates;
    };
    QList<Block> blocks;
    const QList<QByteArray> lines = lpstatOutput.split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.at(0) == ' ' || line.at(0) == '\t') {
            if (!blocks.isEmpty())
                blocks.last().lines.append('\n').append(line);
            continue;
        }
        Block block;
        block.lines = line;
        for (const QByteArray &word : line.split(' '))
            if (!word.isEmpty())
                block.words.append(word);
        blocks.append(block);
    }

    // lpstat prints names in the locale's encoding (UTF-8 in practice);
    // a name the locale cannot encode is looked for in UTF-8 only.
    QHash<QByteArray, QString> nameOfWord;
    for (const QString &name : names)
        nameOfWord.insert(name.toUtf8(), name);
    for (const QString &name : names) {
        const QByteArray local = name.toLocal8Bit();
        if (!nameOfWord.contains(local) && QString::fromLocal8Bit(local) == name)
            nameOfWord.insert(local, name);
    }
    auto sameInAllHeadings = [&blocks](int place) {
        if (blocks.size() < 2)
            return false;
        for (const Block &block : qAsConst(blocks))
            if (place >= block.words.size() || block.words.at(place) != blocks.first().words.at(place))
                return false;
        return true;
    };
    for (Block &block : blocks) {
        for (int place = 0; place < block.words.size(); ++place) {
            const auto name = nameOfWord.constFind(block.words.at(place));
            if (name != nameOfWord.constEnd() && !sameInAllHeadings(place))
                block.candidates.insert(*name);
        }
    }

    // lpstat prints every queue once. A heading with a single candidate
    // belongs to that queue, which then is no candidate of any other
    // heading; repeat until nothing more is settled. A name that several
    // headings claim alone is settled for none of them, and a heading that
    // stays ambiguous is left out: its queue gets a run of its own.
    QHash<QString, QByteArray> result;
    QSet<QString> doubtful;
    bool progress = true;
    while (progress) {
        progress = false;
        QHash<QString, int> claims;
        for (int i = 0; i < blocks.size(); ++i) {
            Block &block = blocks[i];
            for (auto it = block.candidates.begin(); it != block.candidates.end();) {
                if (result.contains(*it) || doubtful.contains(*it))
                    it = block.candidates.erase(it);
                else
                    ++it;
            }
            if (block.candidates.size() != 1)
                continue;
            const QString name = *block.candidates.cbegin();
            claims[name] = claims.contains(name) ? -1 : i;
        }
        for (auto it = claims.cbegin(); it != claims.cend(); ++it) {
            if (it.value() < 0) {
                doubtful.insert(it.key());
            } else {
                Block &block = blocks[it.value()];
                result.insert(it.key(), block.lines);
                block.candidates.clear();
            }
            progress = true;
        }
    }
    return result;
}

QString PrinterDiscovery::statusWordFor(const QString &lpstatOutput)
{
    struct Group {
        const char *result;
        QStringList words;
    };
    static const Group groups[] = {
        {QT_TRANSLATE_NOOP("QObject", "Idle"),
         {QStringLiteral("idle"), QStringLiteral("inactiva"), QStringLiteral("inattiva"),
          QStringLiteral("inativa"), QStringLiteral("inactive"), QStringLiteral("inaktiv"),
          QStringLiteral("in attesa"), QStringLiteral("Leerlauf"), QStringLiteral("leerlauf"),
          QStringLiteral("ociosa")}},
        {QT_TRANSLATE_NOOP("QObject", "Paused"),
         {QStringLiteral("Paused"), QString::fromUtf8("d\u00e9sactiv\u00e9e"),
          QStringLiteral("deaktiviert"), QStringLiteral("disabilitata"),
          QStringLiteral("desativada")}},
        {QT_TRANSLATE_NOOP("QObject", "Printing"),
         {QStringLiteral("printing"), QStringLiteral("stampando "),
          QStringLiteral("imprimiendo "), QStringLiteral("impression "),
          QStringLiteral("druckt "), QStringLiteral("imprimindo ")}},
    };
    for (const Group &group : groups)
        for (const QString &word : group.words)
            if (lpstatOutput.contains(word, Qt::CaseSensitive))
                return QCoreApplication::translate("QObject", group.result);
    return lpstatOutput;
}
