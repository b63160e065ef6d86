// The panel in German: with the catalogue a German locale selects, the main
// dialog's buttons and every tab title are German.
#include "support/TestUserDir.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "app/Translation.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Checks the German panel against one translator installed in initTestCase; the translator is a
// member so that it outlives every dialog built in the test.
class TestGermanUi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No print system answers here.
        qputenv("CUPS_SERVER", "localhost:1");
        // The test pins the resource path a German locale maps to before loading the catalogue
        // from it.
        QCOMPARE(Translation::catalogueFor(QStringLiteral("de_DE")), QStringLiteral(":/strings/german"));
        QVERIFY(translator.load(Translation::catalogueFor(QStringLiteral("de_DE"))));
        // The translator is installed before any JorDialog exists, so the dialog's texts are
        // looked up in it.
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }

    void buttonsAndTabTitlesAreGerman()
    {
        TestUserDir user;
        // A stored consent answer keeps the first-start question away from the dialog.
        QVERIFY(SettingsStore::writeConsent(true));
        JorDialog dialog;

        const QStringList titles{"Drucker", "Allgemein", "Layout", "Endverarbeitung", "Bildoptionen",
                                 "Sonderseiten", "Auftrag", "Wasserzeichen", "Tallix"};
        JorTabWidget *tabs = dialog.tabWidgetPtr();
        // Comparing the count as well means an added or dropped tab fails too.
        QCOMPARE(tabs->count(), titles.size());
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(tabs->tabText(i), titles.at(i));

        QDialogButtonBox *box = dialog.buttons();
        // Cancel is compared with a fixed text, shortcut ampersand included.
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Abbrechen"));
        // The other buttons are compared with the catalogue's own entry; the check after each one
        // fails if that entry is just the English text.
        QCOMPARE(box->button(QDialogButtonBox::Apply)->text(),
                 translator.translate("QDialogButtonBox", "Apply"));
        QVERIFY(box->button(QDialogButtonBox::Apply)->text() != QLatin1String("Apply"));
        QCOMPARE(dialog.aboutButtonPtr()->text(), translator.translate("JorDialog", "About"));
        QVERIFY(dialog.aboutButtonPtr()->text() != QLatin1String("About"));
        QCOMPARE(dialog.saveAsButtonPtr()->text(), translator.translate("JorDialog", "Save As..."));
        QVERIFY(dialog.saveAsButtonPtr()->text() != QLatin1String("Save As..."));
    }

private:
    QTranslator translator;
};

QTEST_MAIN(TestGermanUi)
#include "tst_germanui.moc"
