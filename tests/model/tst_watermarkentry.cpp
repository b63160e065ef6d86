// The stored form of a remembered watermark ("CustomWatermarkStore"
// values as read back from a settings file) and the quoting of a custom
// watermark text for Apply.
#include "model/WatermarkEntry.h"

#include <QtTest>

// Checks how WatermarkEntry reads a stored value of the form text, "=", seven numbers back into an
// entry, and which raw values it refuses while leaving the target entry as it was. It also checks
// that storeValue output, with its backslashes doubled the way the store writes them, parses back
// to the same entry over repeated rounds, and which texts and keys count as built in. The metatype
// declaration lets QVector<int> serve as a data column. Each data function feeds rows to the slot
// of the same name through QFETCH.
Q_DECLARE_METATYPE(QVector<int>)

class TestWatermarkEntry : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void rejected_data();
    void rejected();
    void storeValueReadsBack_data();
    void storeValueReadsBack();
    void builtinTexts();
};

void TestWatermarkEntry::parse_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("text");
    // Each row lists seven numbers, one for each attribute in Attribute index order, and parse()
    // reads them with numbers.at(i).
    QTest::addColumn<QVector<int>>("numbers");

    QTest::newRow("plain") << "SECRET=0 8 3 23 0 0 1" << "SECRET" << QVector<int>{0, 8, 3, 23, 0, 0, 1};
    QTest::newRow("blanks and signs in the text")
        << "Top Secret!=2 5 1 10 1 1 0" << "Top Secret!" << QVector<int>{2, 5, 1, 10, 1, 1, 0};
    // The text is everything before the last "=".
    QTest::newRow("equals sign in the text") << "A=B=0 8 3 23 0 0 1" << "A=B" << QVector<int>{0, 8, 3, 23, 0, 0, 1};
    // "x==1 1 1 1 1 1 1" splits at the second "=", so the text keeps the first "=" and is "x=".
    QTest::newRow("text ending in equals") << "x==1 1 1 1 1 1 1" << "x=" << QVector<int>{1, 1, 1, 1, 1, 1, 1};
    // The store doubles every backslash when it writes the value.
    QTest::newRow("doubled backslash") << "C:\\\\temp=0 0 0 0 0 0 0" << "C:\\temp" << QVector<int>(7, 0);
    // Four backslashes in the raw value halve to two in the text.
    QTest::newRow("two backslashes typed") << "a\\\\\\\\b=0 0 0 0 0 0 0" << "a\\\\b" << QVector<int>(7, 0);
    // A lone backslash with no second one after it is kept as it is.
    QTest::newRow("single backslash stays") << "a\\b=0 0 0 0 0 0 0" << "a\\b" << QVector<int>(7, 0);
    QTest::newRow("non-ASCII") << QString::fromUtf8("Entwurf für Müller=1 2 3 4 5 6 0")
                               << QString::fromUtf8("Entwurf für Müller") << QVector<int>{1, 2, 3, 4, 5, 6, 0};
    // Runs of blanks are one separator; leading blanks are skipped.
    QTest::newRow("runs of blanks") << "T=  1   2 3 4 5 6 7" << "T" << QVector<int>{1, 2, 3, 4, 5, 6, 7};
    // "3y" reads 3, while "x" and "-" read 0: a token's leading digits count, and a token with
    // none gives 0 without failing the parse.
    QTest::newRow("token without digits reads 0") << "T=x 8 3y 23 - 0 1" << "T" << QVector<int>{0, 8, 3, 23, 0, 0, 1};
    // The tab writes -1 for a default it found no item for.
    QTest::newRow("negative index") << "T=-1 8 -1 23 0 0 0" << "T" << QVector<int>{-1, 8, -1, 23, 0, 0, 0};
    // Values are not range-checked here; 999 comes back unchanged.
    QTest::newRow("index out of any range") << "T=999 8 3 23 0 0 1" << "T" << QVector<int>{999, 8, 3, 23, 0, 0, 1};
    // A value that does not fit an int becomes 0 and the rest of the entry still parses.
    QTest::newRow("number too large reads 0")
        << "T=99999999999 8 3 23 0 0 1" << "T" << QVector<int>{0, 8, 3, 23, 0, 0, 1};
    // Tokens after the seventh are dropped and the parse still succeeds.
    QTest::newRow("tokens past the seventh ignored") << "T=1 2 3 4 5 6 7 8 9" << "T" << QVector<int>{1, 2, 3, 4, 5, 6, 7};
    // 114 blanks plus the 13 characters of "1 2 3 4 5 6 7" make 127 ASCII bytes after the "="; the
    // limit includes 127.
    QTest::newRow("attribute part of 127 bytes")
        << QString(QStringLiteral("T=") + QString(114, QLatin1Char(' ')) + QStringLiteral("1 2 3 4 5 6 7")) << "T"
        << QVector<int>{1, 2, 3, 4, 5, 6, 7};
}

// A successful parse must mark every attribute as present as well as set its value.
void TestWatermarkEntry::parse()
{
    QFETCH(QString, raw);
    QFETCH(QString, text);
    QFETCH(QVector<int>, numbers);
    WatermarkEntry entry;
    QVERIFY(WatermarkEntry::parse(raw, &entry));
    QCOMPARE(entry.text(), text);
    for (int i = 0; i < WatermarkEntry::AttributeCount; ++i) {
        const auto attribute = WatermarkEntry::Attribute(i);
        QVERIFY(entry.has(attribute));
        QCOMPARE(entry.value(attribute), numbers.at(i));
    }
}

void TestWatermarkEntry::rejected_data()
{
    QTest::addColumn<QString>("raw");
    QTest::newRow("empty") << "";
    QTest::newRow("no equals sign") << "SECRET 0 8 3 23 0 0 1";
    QTest::newRow("empty text") << "=0 8 3 23 0 0 1";
    QTest::newRow("no numbers") << "SECRET=";
    QTest::newRow("six numbers") << "SECRET=0 8 3 23 0 0";
    QTest::newRow("numbers before an equals sign only") << "0 8 3 23 0 0 1=SECRET";
    QTest::newRow("blanks only") << "SECRET=       ";
    // 115 blanks plus 13 characters make 128 bytes, one past the limit.
    QTest::newRow("attribute part of 128 bytes")
        << QString(QStringLiteral("T=") + QString(115, QLatin1Char(' ')) + QStringLiteral("1 2 3 4 5 6 7"));
    // 127 characters, but more bytes in UTF-8.
    QTest::newRow("attribute part over 127 bytes")
        << QString(QStringLiteral("T=1 2 3 4 5 6 7 ") + QString(111, QChar(0x00e9)));
}

// A refused value must leave the target entry equal to its earlier state, text and attributes
// both.
void TestWatermarkEntry::rejected()
{
    QFETCH(QString, raw);
    WatermarkEntry entry(QStringLiteral("untouched"));
    // Setting Size makes the equality check cover an attribute value as well as the text.
    entry.set(WatermarkEntry::Size, 5);
    const WatermarkEntry before = entry;
    QVERIFY(!WatermarkEntry::parse(raw, &entry));
    QVERIFY(entry == before);
}

// Each text holds something the stored form must carry through: blanks, equals signs that the
// last-"=" rule keeps in the text, backslashes (one of them just before the "="), and non-ASCII
// letters.
void TestWatermarkEntry::storeValueReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("blank and exclamation mark") << "Top Secret!";
    QTest::newRow("equals signs") << "a=b=c";
    QTest::newRow("backslashes") << "C:\\new\\\\dir";
    QTest::newRow("ends in backslash") << "end\\";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Vertraulich ÄÖÜ ß");
}

// What the tab writes, doubled as the store writes it, reads back as the
// same entry, any number of times.
void TestWatermarkEntry::storeValueReadsBack()
{
    QFETCH(QString, text);
    WatermarkEntry entry(text);
    const int numbers[] = {2, 8, 3, 23, 1, 0, 1};
    for (int i = 0; i < WatermarkEntry::AttributeCount; ++i)
        entry.set(WatermarkEntry::Attribute(i), numbers[i]);
    WatermarkEntry current = entry;
    for (int round = 0; round < 3; ++round) {
        QString written = current.storeValue();
        // storeValue does not double backslashes itself, so the doubling done by the store is
        // copied here before reading back.
        written.replace(QLatin1String("\\"), QLatin1String("\\\\"));
        WatermarkEntry read;
        QVERIFY2(WatermarkEntry::parse(written, &read), qPrintable(written));
        QCOMPARE(read.text(), text);
        // Entry equality covers the text and all seven attribute values.
        QVERIFY(read == entry);
        // The next round writes what was just read, so any change that builds up over several
        // rounds would show.
        current = read;
    }
    // The stored form is the text unchanged, "=", and the seven numbers separated by single
    // blanks.
    QCOMPARE(entry.storeValue(), text + QStringLiteral("=2 8 3 23 1 0 1"));
}

void TestWatermarkEntry::builtinTexts()
{
    // The check is exact and case-sensitive: "Draft", a trailing blank and the empty string all
    // fail below.
    const QStringList texts{"CONFIDENTIAL", "ORIGINAL", "COPY", "DO NOT PHOTOCOPY", "DRAFT", "FINAL", "PROOF"};
    for (const QString &text : texts)
        QVERIFY2(WatermarkEntry::isBuiltinText(text), qPrintable(text));
    QVERIFY(!WatermarkEntry::isBuiltinText("Draft"));
    QVERIFY(!WatermarkEntry::isBuiltinText("DRAFT "));
    QVERIFY(!WatermarkEntry::isBuiltinText(QString()));
    // Keys are checked apart from texts: the key "DoNotPhotoCopy" is built in, but the text
    // spelling of it and a "Custom." key are not keys.
    QVERIFY(WatermarkEntry::isBuiltinKey("DoNotPhotoCopy"));
    QVERIFY(!WatermarkEntry::isBuiltinKey("DO NOT PHOTOCOPY"));
    QVERIFY(!WatermarkEntry::isBuiltinKey("Custom.SECRET"));
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestWatermarkEntry)
#include "tst_watermarkentry.moc"
