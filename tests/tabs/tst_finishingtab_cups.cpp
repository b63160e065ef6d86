// The Finishing tab end to end on a private cupsd: a staple position and a
// fold with its sub-settings chosen as a user would reach the queue's
// lpoptions defaults and the settings file through Apply.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/EnvOverride.h"
#include "support/StoredSettings.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "tabs/FinishingTab.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorCheckBoxButton.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// All cases share one private cupsd bed, started once in initTestCase and stopped once in
// cleanupTestCase, with HOME pointed at a temporary directory for the whole run.
class TestFinishingTabCups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void applyWritesStapleAndFold();

private:

    CupsTestBed bed;
    // lpoptions keeps the user's defaults in $HOME/.cups.
    QTemporaryDir home;
    // Held by pointer so that cleanupTestCase can end the HOME override at a chosen point, after
    // the bed has stopped, instead of at object destruction.
    std::unique_ptr<EnvOverride> homeEnv;
};

void TestFinishingTabCups::initTestCase()
{
    QVERIFY(home.isValid());
    // HOME is switched before the bed starts and before any queue is added, so the lpoptions
    // defaults that Apply writes land under the temporary home and not in the real user's .cups.
    homeEnv = std::make_unique<EnvOverride>();
    homeEnv->set("HOME", QFile::encodeName(home.path()));
    QVERIFY2(bed.start(), qPrintable(bed.lastError()));
    // The JFold queue comes from a fixture PPD; the case below relies on its Stpl and FldA
    // defaults both being None.
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("JFold"), QStringLiteral("finishing-folder.ppd")),
             qPrintable(bed.lastError()));
}

void TestFinishingTabCups::cleanupTestCase()
{
    // Teardown runs in the reverse order of initTestCase: the daemon goes first, then HOME is
    // restored.
    bed.stop();
    homeEnv.reset();
}

void TestFinishingTabCups::applyWritesStapleAndFold()
{
    // The user directory is scoped to this case, and consent is recorded as given before the
    // dialog exists; the case then expects Apply to write the settings file.
    TestUserDir userDir;
    QVERIFY(SettingsStore::writeConsent(true));
    JorDialog dialog;
    dialog.show();
    QTableWidget *table = dialog.printerTabPtr()->table();
    const int row = rowOf(table, QStringLiteral("JFold"));
    QVERIFY(row >= 0);
    // Selecting the queue's row is what makes the dialog load a model, so currentModel is checked
    // only after this call.
    table->setCurrentCell(row, 0);
    QVERIFY(currentModel);
    // Baseline read from the queue before any click, so that Center and Trifold found later can
    // only come from this case's choices.
    const QHash<QString, QString> before = bed.queueDefaults(QStringLiteral("JFold"));
    QCOMPARE(before.value(QStringLiteral("Stpl")), QStringLiteral("None"));
    QCOMPARE(before.value(QStringLiteral("FldA")), QStringLiteral("None"));

    FinishingTab *finishing = dialog.finishingTabPtr();
    dialog.tabWidgetPtr()->setCurrentWidget(finishing);
    QVERIFY(dialog.tabWidgetPtr()->isTabEnabled(dialog.tabWidgetPtr()->indexOf(finishing)));
    // Fails with the combo's name when it is missing or disabled, and with the wanted text when no
    // item shows it; the choice is made by display text, not by PPD key.
    auto choose = [&](const char *name, const char *text) {
        auto *combo = findByName<ComboBoxEx>(finishing, QLatin1String(name));
        QVERIFY2(combo && combo->isEnabled(), name);
        const int index = combo->findText(QLatin1String(text));
        QVERIFY2(index >= 0, text);
        combo->setCurrentIndex(index);
    };
    // Clicking the picture of the check button switches the staple mode on, which is what lets
    // choose() find cmbBxStpl and cmbBxScnt enabled.
    QTest::mouseClick(findByName<JorCheckBoxButton>(finishing, QStringLiteral("chkButStpl"))->picture(), Qt::LeftButton);
    choose("cmbBxStpl", "Center");
    // The user sees "Two staples", and the expected table below requires the key Double; likewise
    // "Right to left" must be stored as RightToLeft and "Several sheets" as Multi.
    choose("cmbBxScnt", "Two staples");
    QTest::mouseClick(findByName<JorCheckBoxButton>(finishing, QStringLiteral("chkButTriFld"))->picture(), Qt::LeftButton);
    choose("cmbBxFldB", "Outside");
    choose("cmbBxFldC", "Right to left");
    choose("cmbBxFldD", "Several sheets");
    // The global settingsValid flag must hold before Apply is pressed.
    QVERIFY(settingsValid);

    MessageCatcher catcher;
    QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    // Apply must raise exactly one message, msgSettingsApplied, and nothing else such as an error.
    QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgSettingsApplied")});

    // Each pair must match both the queue's lpoptions defaults and the settings file. The
    // finishing options the user did not touch (ZFldC, BiFldB, BFpS, Pnch) are also expected to be
    // written, as None.
    const QHash<QString, QString> expected{{"Stpl", "Center"},   {"Scnt", "Double"}, {"FldA", "Trifold"},
                                           {"FldB", "Outside"},  {"FldC", "RightToLeft"}, {"FldD", "Multi"},
                                           {"ZFldC", "None"},    {"BiFldB", "None"}, {"BFpS", "None"},
                                           {"Pnch", "None"}};
    const QHash<QString, QString> after = bed.queueDefaults(QStringLiteral("JFold"));
    const QString settings = SettingsStore::printerSettingsFilePath(QStringLiteral("JFold"));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QCOMPARE(after.value(it.key()), it.value());
        QCOMPARE(storedValue(settings, it.key()), it.value());
    }
    // The panel's own modes go to the settings file only.
    QCOMPARE(storedValue(settings, QStringLiteral("cStpl")), QStringLiteral("True"));
    QCOMPARE(storedValue(settings, QStringLiteral("cTriFld")), QStringLiteral("True"));
    QVERIFY(!after.contains(QStringLiteral("cStpl")));

    // Selected again, the panel shows what was applied.
    dialog.profileChanged();
    QVERIFY(findByName<JorCheckBoxButton>(finishing, QStringLiteral("chkButStpl"))->isChecked());
    QVERIFY(findByName<JorCheckBoxButton>(finishing, QStringLiteral("chkButTriFld"))->isChecked());
    QCOMPARE(findByName<ComboBoxEx>(finishing, QStringLiteral("cmbBxFldC"))->currentText(),
             QStringLiteral("Right to left"));

    // The process-wide model and settings file are reset so that nothing from this case leaks into
    // later test runs in the same process.
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
}

QTEST_MAIN(TestFinishingTabCups)
#include "tst_finishingtab_cups.moc"
