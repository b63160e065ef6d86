// The compiled-in resources: every icon of the list at its size (also
// under its name with ".png"), the texts, the catalogues, and the choice
// of catalogue by locale name.
#include "app/Translation.h"
#include "ui/IconFile.h"

#include <QFile>
#include <QImage>
#include <QTextStream>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void iconsResolveAtTheirSize();
    void textsArePresent_data();
    void textsArePresent();
    void catalogueForLocale_data();
    void iconFileNames();
    void catalogueForLocale();
    void cataloguesLoad();
    void privacyStatementForLocale_data();
    void privacyStatementForLocale();
};

// Each non-comment line of icons.list holds a resource name, a width and a height; blank lines and
// lines starting with # are skipped.
void TestResources::iconsResolveAtTheirSize()
{
    QFile list(QStringLiteral(PRINTDECK_SOURCE_DIR "/resources/icons/icons.list"));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&list);
    int count = 0;
    QSet<QString> names;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Anything other than three fields fails at once, before the numbers are read.
        QCOMPARE(fields.size(), 3);
        const QString path = QStringLiteral(":/icons/") + fields[0];
        QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // The width and height columns are parsed with toInt and must match the loaded image
        // exactly.
        QCOMPARE(image.size(), QSize(fields[1].toInt(), fields[2].toInt()));
        // Drawn for scale 2 as well, where QIcon looks for it; the two
        // backgrounds are pictures of one size.
        const QImage twice(path + QStringLiteral("@2x"));
        if (fields[0] == QLatin1String("background") || fields[0].startsWith(QLatin1String("about-background")))
            QVERIFY2(twice.isNull(), qPrintable(path));
        else
            QCOMPARE(twice.size(), image.size() * 2);
        // The same pictures under the names with ".png", which IconFile
        // loads (QIcon finds "NAME@2x.png" next to "NAME.png").
        QCOMPARE(IconFile::fileName(path), path + QStringLiteral(".png"));
        QCOMPARE(QImage(path + QStringLiteral(".png")), image);
        QCOMPARE(QImage(path + QStringLiteral("@2x.png")), twice);
        names.insert(fields[0]);
        ++count;
    }
    // The list holds 86 entries. The set of names must be 86 as well, so no name appears twice.
    QCOMPARE(count, 86);
    QCOMPARE(names.size(), 86);

    // Sizes the panel relies on, and variants that must differ from their base.
    QCOMPARE(QImage(QStringLiteral(":/icons/appicon_ze")).size(), QSize(32, 32));
    QCOMPARE(QImage(QStringLiteral(":/icons/background")).size(), QSize(904, 735));
    QCOMPARE(QImage(QStringLiteral(":/icons/tab-job")).size(), QSize(28, 28));
    QCOMPARE(QImage(QStringLiteral(":/icons/staple")).size(), QSize(48, 48));
    QVERIFY(QImage(QStringLiteral(":/icons/duplex-long")) != QImage(QStringLiteral(":/icons/duplex-long-selected")));
    QVERIFY(QImage(QStringLiteral(":/icons/tab-nwd")) != QImage(QStringLiteral(":/icons/tab-nwd-constraint")));
    QVERIFY(QImage(QStringLiteral(":/icons/duplex-long")) != QImage(QStringLiteral(":/icons/duplex-short")));
}

void TestResources::iconFileNames()
{
    // Names outside the bundle, or without a picture under ".png", stay.
    QCOMPARE(IconFile::fileName(QStringLiteral("/tmp/side")), QStringLiteral("/tmp/side"));
    QCOMPARE(IconFile::fileName(QStringLiteral(":/icons/no-such-icon")), QStringLiteral(":/icons/no-such-icon"));
    QCOMPARE(IconFile::fileName(QStringLiteral(":/icons/staple.png")), QStringLiteral(":/icons/staple.png"));
    // The icon and the picture are the ones of the plain name.
    const QString name = QStringLiteral(":/icons/staple");
    // The reference image is converted to the pixmap's format, so only the pixels are compared,
    // not the storage format.
    QCOMPARE(IconFile::pixmap(name).toImage(), QImage(name).convertToFormat(IconFile::pixmap(name).toImage().format()));
    QCOMPARE(IconFile::icon(name).pixmap(48, 48).toImage(), QIcon(name).pixmap(48, 48).toImage());
    QCOMPARE(IconFile::icon(name).availableSizes(), QIcon(name).availableSizes());
    // A name the bundle lacks gives what QIcon and QPixmap give.
    const QString missing = QStringLiteral(":/icons/no-such-icon");
    // Whether the icon is null must match what a plain QIcon gives, whatever that is.
    QCOMPARE(IconFile::icon(missing).isNull(), QIcon(missing).isNull());
    QVERIFY(IconFile::pixmap(missing).isNull());
}

// Help pages are checked as XHTML. The license and privacy texts are checked only for size, plus
// the required names for the license.
void TestResources::textsArePresent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("xhtml");
    for (const char *page : {"help_basic", "help_layout", "help_finishing", "help_imaging", "help_publishing",
                             "help_job", "help_watermark", "help_printer", "help_netwrdn", "help_netwrdn-ze"})
        QTest::newRow(page) << QString::fromLatin1(page) << true;
    for (const char *text : {"license", "policy", "policy_fr", "policy_de", "policy_it", "policy_pt", "policy_es"})
        QTest::newRow(text) << QString::fromLatin1(text) << false;
}

void TestResources::textsArePresent()
{
    QFETCH(QString, name);
    QFETCH(bool, xhtml);
    QFile file(QStringLiteral(":/strings/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray data = file.readAll();
    // More than 200 bytes rules out an empty or stub resource.
    QVERIFY(data.size() > 200);
    if (xhtml) {
        // Well-formed XML with an html root and a body.
        QXmlStreamReader xml(data);
        bool sawBody = false;
        // Reading to the end is what makes the reader report a well-formedness error.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("body"))
                sawBody = true;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(sawBody);
    }
    if (name == QLatin1String("license")) {
        // Each named component must appear in the license text.
        for (const char *part : {"Qt", "LGPL", "libcups", "OpenSSL", "Apache License, Version 2.0"})
            QVERIFY2(data.contains(part), part);
    }
}

// Locale to catalogue: the language part decides and the region is ignored (fr_CA gives french).
// Unknown languages, C and the empty string give english.
void TestResources::catalogueForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("en_US") << "en_US" << ":/strings/english";
    QTest::newRow("fr_FR") << "fr_FR" << ":/strings/french";
    QTest::newRow("fr_CA") << "fr_CA" << ":/strings/french";
    QTest::newRow("de_AT") << "de_AT" << ":/strings/german";
    QTest::newRow("it_IT") << "it_IT" << ":/strings/italian";
    QTest::newRow("pt_BR") << "pt_BR" << ":/strings/portuguese";
    QTest::newRow("es_MX") << "es_MX" << ":/strings/spanish";
    QTest::newRow("C") << "C" << ":/strings/english";
    QTest::newRow("zh_CN") << "zh_CN" << ":/strings/english";
    QTest::newRow("nl_NL") << "nl_NL" << ":/strings/english";
    QTest::newRow("language only") << "de" << ":/strings/german";
    QTest::newRow("empty") << "" << ":/strings/english";
    // An upper-case language part does not match german, so the lookup is case-sensitive.
    QTest::newRow("case-sensitive") << "DE_de" << ":/strings/english";
}

void TestResources::catalogueForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, catalogue);
    QCOMPARE(Translation::catalogueFor(locale), catalogue);
}

void TestResources::cataloguesLoad()
{
    // Each of the six catalogues must both exist and load; the english one counts even though it
    // holds no translations.
    for (const char *name : {"english", "french", "german", "italian", "portuguese", "spanish"}) {
        const QString path = QStringLiteral(":/strings/") + QLatin1String(name);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QTranslator translator;
        QVERIFY2(translator.load(path), qPrintable(path));
    }
}

void TestResources::privacyStatementForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("resource");
    QTest::newRow("de_DE") << "de_DE" << ":/strings/policy_de";
    // A region outside France still gives the French policy; only the language counts.
    QTest::newRow("fr_BE") << "fr_BE" << ":/strings/policy_fr";
    QTest::newRow("it_CH") << "it_CH" << ":/strings/policy_it";
    QTest::newRow("pt_PT") << "pt_PT" << ":/strings/policy_pt";
    QTest::newRow("es_ES") << "es_ES" << ":/strings/policy_es";
    // English, unlisted languages and C all give the plain policy.
    QTest::newRow("en_GB") << "en_GB" << ":/strings/policy";
    QTest::newRow("nl_NL") << "nl_NL" << ":/strings/policy";
    QTest::newRow("C") << "C" << ":/strings/policy";
}

void TestResources::privacyStatementForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, resource);
    QCOMPARE(Translation::privacyStatementFor(locale), resource);
    // The chosen name must also be a resource that exists, not just the expected string.
    QVERIFY(QFile::exists(resource));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
