// Every text the sources mark for translation must be in each committed
// catalogue source (resources/translations/*.ts), translated in the five
// translated catalogues, and no catalogue may keep a text the sources no
// longer have: lupdate runs over the sources into a temporary catalogue,
// which is compared with them. scripts/update-translations.sh brings the
// catalogues up to date. Each compiled catalogue of the resources then
// translates a sample of every context as its source says.
#include <QDir>
#include <QHash>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// One message of a catalogue, holding the text of its translation element and that element's type
// attribute.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty
};

// Every message of a .ts file by "context | source | disambiguation".
QHash<QString, Entry> messagesOf(const QString &path, QString *error)
{
    QHash<QString, Entry> result;
    QFile file(path);
    // A file that cannot be opened gives an empty result with the error set; error must not be
    // null, since it is written without a check.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context, comment;
    Entry entry;
    // inMessage keeps a name element inside a message from being taken as the context name, and
    // limits source, comment and translation to children of a message.
    bool inMessage = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                // readElementText reads through the element's end tag, so the loop goes on after
                // it.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                entry = Entry();
                entry.context = context;
                // comment is the disambiguation of this message only; clearing it keeps an earlier
                // message's comment out of this key.
                comment.clear();
            } else if (name == QLatin1String("source") && inMessage) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("comment") && inMessage) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                entry.type = xml.attributes().value(QStringLiteral("type")).toString();
                entry.translation = xml.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            inMessage = false;
            // A message without a comment gives a key ending in " | ", as in "JorDialog | Settings
            // applied. | "; when a key repeats, the last message read is kept.
            result.insert(entry.context + QStringLiteral(" | ") + entry.source + QStringLiteral(" | ") + comment,
                          entry);
        }
    }
    // A parse error still returns the messages read before it; every caller fails on the error
    // text.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return result;
}

// Parallel arrays: index i pairs a code with its resource alias, so "fr" is loaded from
// ":/strings/french". Index 0 is English.
const char *const kCodes[] = {"en", "fr", "de", "it", "pt", "es"};
const char *const kAliases[] = {"english", "french", "german", "italian", "portuguese", "spanish"};

QString cataloguePath(const QString &code)
{
    // For "de" this gives resources/translations/printdeck_de.ts under the source directory.
    return QStringLiteral(PRINTDECK_SOURCE_DIR "/resources/translations/printdeck_%1.ts").arg(code);
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cataloguesHoldEverySourceText_data();
    void cataloguesHoldEverySourceText();
    void compiledCataloguesTranslateEveryContext_data();
    void compiledCataloguesTranslateEveryContext();

private:
    // Holds the catalogue lupdate writes; it is removed with the test object.
    QTemporaryDir workDir;
    // Keys of every message lupdate finds in the sources, in the form messagesOf makes, shared by
    // all rows of both tests.
    QSet<QString> sourceTexts;
};

void TestCatalogues::initTestCase()
{
    QVERIFY(workDir.isValid());
    const QString probe = workDir.filePath(QStringLiteral("probe_de.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(PRINTDECK_SOURCE_DIR));
    // Merged channels let readAll put both lupdate's output and its error output into the failure
    // text.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The same options as scripts/update-translations.sh.
    lupdate.start(QStringLiteral(PRINTDECK_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("-I"),
                   QStringLiteral(PRINTDECK_SOURCE_DIR), QStringLiteral("app"), QStringLiteral("printing"),
                   QStringLiteral("model"), QStringLiteral("ui"), QStringLiteral("tabs"), QStringLiteral("profiles"),
                   QStringLiteral("-ts"), probe});
    // Waits up to 120 s; on a timeout the run fails instead of going on with an empty set.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());
    QString error;
    const QHash<QString, Entry> probed = messagesOf(probe, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    sourceTexts = QSet<QString>(probed.keyBegin(), probed.keyEnd());
    // The panel's own dialogs are among the texts found.
    QVERIFY(sourceTexts.contains(QStringLiteral("JorDialog | Settings applied. | ")));
    // Had lupdate scanned the wrong directories, sourceTexts would be short and no catalogue could
    // be found lacking a text; these known keys catch that.
    QVERIFY(sourceTexts.contains(QStringLiteral("TelemetryDialog | Data Collection | ")));
    QVERIFY(sourceTexts.contains(QStringLiteral("QDialogButtonBox | &OK | ")));
}

void TestCatalogues::cataloguesHoldEverySourceText_data()
{
    QTest::addColumn<QString>("code");
    // One row per catalogue, English included: its source texts must be complete too, though their
    // translations are not checked.
    for (const char *code : kCodes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestCatalogues::cataloguesHoldEverySourceText()
{
    QFETCH(QString, code);
    const QString catalogue = cataloguePath(code);
    QString error;
    const QHash<QString, Entry> committed = messagesOf(catalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString name = QFileInfo(catalogue).fileName();

    // Set difference: the texts the sources have and this catalogue lacks. Sorting follows so the
    // failure lists them in a stable order.
    QStringList missing = QSet<QString>(sourceTexts).subtract(QSet<QString>(committed.keyBegin(), committed.keyEnd())).values();
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 lacks %2 text(s); run scripts/update-translations.sh:\n  %3")
                            .arg(name)
                            .arg(missing.size())
                            .arg(missing.join(QStringLiteral("\n  ")))));

    // Nothing left over from texts the sources dropped, and (but in the
    // English catalogue, whose source texts are shown as they are) no
    // text without its translation.
    QStringList stale;
    QStringList unfinished;
    for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
        // A key the sources still have counts as stale too if it is marked obsolete or vanished;
        // the else-if keeps a stale text out of the untranslated list.
        if (!sourceTexts.contains(it.key()) || it->type == QLatin1String("obsolete")
            || it->type == QLatin1String("vanished"))
            stale << it.key();
        else if (code != QLatin1String("en")
                 && (it->type == QLatin1String("unfinished") || it->translation.isEmpty()))
            unfinished << it.key();
    }
    stale.sort();
    unfinished.sort();
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("%1 keeps texts the sources no longer have:\n  %2")
                                             .arg(name, stale.join(QStringLiteral("\n  ")))));
    QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("%1 has %2 untranslated text(s):\n  %3")
                                                  .arg(name)
                                                  .arg(unfinished.size())
                                                  .arg(unfinished.join(QStringLiteral("\n  ")))));
}

void TestCatalogues::compiledCataloguesTranslateEveryContext_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("resource");
    // Starts at 1, leaving English out; each row loads its alias resource, e.g. ":/strings/german"
    // for "de".
    for (int i = 1; i < 6; ++i)
        QTest::newRow(kCodes[i]) << QString::fromLatin1(kCodes[i])
                                 << QStringLiteral(":/strings/") + QLatin1String(kAliases[i]);
}

void TestCatalogues::compiledCataloguesTranslateEveryContext()
{
    QFETCH(QString, code);
    QFETCH(QString, resource);
    QTranslator translator;
    // The expected texts come from the committed .ts file, so a compiled catalogue built from an
    // older source fails here.
    QVERIFY2(translator.load(resource), qPrintable(resource));
    QString error;
    const QHash<QString, Entry> committed = messagesOf(cataloguePath(code), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Up to three texts of every context, and the first and last of each.
    QHash<QString, QList<Entry>> byContext;
    for (const Entry &entry : committed)
        byContext[entry.context].append(entry);
    // Guards against an empty or misread catalogue, in which no context would be sampled and the
    // loop would pass unchecked.
    QVERIFY(byContext.contains(QStringLiteral("JorDialog")));
    QVERIFY(byContext.contains(QStringLiteral("QObject")));
    for (auto it = byContext.begin(); it != byContext.end(); ++it) {
        QList<Entry> &entries = it.value();
        // Sorting by source text fixes which entries are picked, whatever order the hash gave.
        std::sort(entries.begin(), entries.end(),
                  [](const Entry &a, const Entry &b) { return a.source < b.source; });
        // For 5 entries this picks 0, 2 and 4; for 2 entries 0, 1 and 1; for a single entry the
        // same one three times. No list is empty, since each was created by an append.
        const QList<int> picks{0, int(entries.size()) / 2, int(entries.size()) - 1};
        for (int pick : picks) {
            const Entry &entry = entries.at(pick);
            const QString got = translator.translate(entry.context.toUtf8().constData(),
                                                     entry.source.toUtf8().constData());
            QVERIFY2(got == entry.translation,
                     qPrintable(QStringLiteral("%1 | %2: got \"%3\"").arg(entry.context, entry.source, got)));
        }
    }
}

// A core application without a GUI is enough: only files, a process and a translator are used.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
