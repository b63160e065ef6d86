// What the user clicks reaches CUPS in every interface language: the button
// groups, the yes/no controls and the check-box buttons with their off
// items find their choices in a PPD whose texts are English only (none of
// them the panel's own words, off choices listed last) and in one whose
// German translation strings the print system applies, through the real
// main dialog on a private cupsd, read back from `lpoptions -p` and the
// settings file.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/EnvOverride.h"
#include "support/StoredSettings.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "app/Translation.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/BookletTab.h"
#include "tabs/FinishingTab.h"
#include "tabs/GeneralTab.h"
#include "tabs/ImagingTab.h"
#include "tabs/NWDTab.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"
#include "ui/Tab.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <clocale>
#include <memory>

namespace {

// English comes first; useLanguage installs no catalogue for it.
const char *const kLocales[] = {"en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR"};

// A group of buttons, by accessible name, and the choice key each round
// expects after its button (round % count) was clicked.
struct GroupRound {
    // The tab's key in the tabs hash of clicksReachCups.
    const char *tab;
    const char *group;
    // Indexed by button: keys.at(i) is the choice the group's button i must mark.
    QStringList keys;
};

} // namespace

class TestChoiceMatching : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clicksReachCups_data();
    void clicksReachCups();
    void policiesGreyBasicChoices_data();
    void policiesGreyBasicChoices();
    void profileLoadsInAnotherLanguage();
    void yesNoChoiceFindsOnAndOff_data();
    void yesNoChoiceFindsOnAndOff();

private:
    void useLanguage(const QString &locale)
    {
        // Removing it first keeps the previous row's language from staying installed when this row
        // is English.
        QCoreApplication::removeTranslator(&translator);
        // English is the source language: its catalogue is empty.
        if (locale.startsWith(QLatin1String("en")))
            return;
        QVERIFY(translator.load(Translation::catalogueFor(locale)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // The main dialog with the queue selected, for a user without any
    // settings of his own yet.
    void openQueue(JorDialog &dialog, const QString &queue)
    {
        // HOME points at the temporary home, so this removes that user's lpoptions file before the
        // queue is selected.
        QFile::remove(home.filePath(QStringLiteral(".cups/lpoptions")));
        dialog.show();
        QTableWidget *table = dialog.printerTabPtr()->table();
        const int row = rowOf(table, queue);
        // A QVERIFY that fails in a helper returns only from the helper; for that reason callers
        // check QTest::currentTestFailed() after openQueue.
        QVERIFY2(row >= 0, qPrintable(queue));
        // Selecting the row loads the queue's model, which the checks below find as currentModel.
        table->setCurrentCell(row, 0);
        QVERIFY(currentModel);
        QCOMPARE(currentModel->printerName(), queue);
    }
    void click(JorDialog &dialog, QWidget *tab, QAbstractButton *button)
    {
        // The button's own tab is made current before the click.
        dialog.tabWidgetPtr()->setCurrentWidget(tab);
        QVERIFY(button);
        // A disabled button ignores the click, and the failure would otherwise surface later only
        // as a wrong marked choice.
        QVERIFY2(button->isEnabled(), qPrintable(button->accessibleName()));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString markedKey(const QString &key)
    {
        jOption *option = currentOption(key);
        // Empty when the option is missing or has no marked choice, so the comparison then fails
        // with a readable value.
        return option && option->markedChoice() ? option->markedChoice()->key() : QString();
    }
    void closeDialog()
    {
        // Clears the global model and settings file, so the next row starts with neither; the
        // dialog itself goes at the end of its scope.
        setCurrentModel(nullptr);
        currentSettingsFile.clear();
    }

    CupsTestBed bed;
    QTemporaryDir home;
    // Held by pointer so that cleanupTestCase can destroy the override after the bed has stopped.
    std::unique_ptr<EnvOverride> env;
    QTranslator translator;
};

void TestChoiceMatching::initTestCase()
{
    QVERIFY(home.isValid());
    env = std::make_unique<EnvOverride>();
    // Set before the bed starts; the lpoptions file that openQueue removes lies in this home.
    env->set("HOME", QFile::encodeName(home.path()));
    // The print system localises PPDs for the language of the messages
    // locale; with that locale at "C" libcups takes it from LC_ALL, so the
    // German translation strings apply whatever locales are installed.
    std::setlocale(LC_MESSAGES, "C");
    env->set("LC_ALL", "de_DE.UTF-8");
    QVERIFY2(bed.start(), qPrintable(bed.lastError()));
    // MatchEn uses a PPD with English texts only, and MatchDe one that carries German translation
    // strings.
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("MatchEn"), QStringLiteral("match-english.ppd")),
             qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("MatchDe"), QStringLiteral("match-german.ppd")),
             qPrintable(bed.lastError()));
    // Apply stops the program when a control shows another choice than
    // the one the model holds.
    Tab::setShownChoiceCheck(true);
}

void TestChoiceMatching::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&translator);
    bed.stop();
    env.reset();
}

void TestChoiceMatching::clicksReachCups_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("queue");
    for (const char *locale : kLocales) {
        // Twelve rows, one per locale and queue, named like "de_DE MatchDe".
        for (const char *queue : {"MatchEn", "MatchDe"})
            QTest::addRow("%s %s", locale, queue) << QString::fromLatin1(locale) << QString::fromLatin1(queue);
    }
}

void TestChoiceMatching::clicksReachCups()
{
    QFETCH(QString, locale);
    QFETCH(QString, queue);
    useLanguage(locale);
    TestUserDir userDir;
    QVERIFY(SettingsStore::writeConsent(true));
    // Made after useLanguage, so the dialog is built with that row's catalogue.
    JorDialog dialog;
    openQueue(dialog, queue);
    if (QTest::currentTestFailed())
        return;
    if (queue == QLatin1String("MatchDe"))
        QCOMPARE(currentOption(QStringLiteral("Duplex"))->text(), QStringLiteral("Beidseitig"));

    auto *collate = findByName<JorButtonGroup>(dialog.generalTabPtr(), QStringLiteral("butGroupCol"));
    QVERIFY(collate);
    // Loading shows what the model holds: the PPD collates by default.
    QCOMPARE(collate->checkedIndex(), 1);
    QCOMPARE(markedKey(QStringLiteral("Coll")), QStringLiteral("True"));

    // The button order of each group follows its keys. With round % count, a two-button group goes
    // 0, 1, 0 over the rounds and a three-button group goes 0, 1, 2.
    const QList<GroupRound> groups{
        {"General", "butGroupCol", {"False", "True"}},
        {"General", "butGroupDuplex", {"None", "DuplexNoTumble", "DuplexTumble"}},
        {"General", "butGroupColorModelGeneral", {"CMYK", "Gray"}},
        {"Booklet", "butGroupJCBooklet", {"None", "Left", "Right"}},
        {"Finishing", "butGroupSep", {"None", "Jog", "Rot"}},
        {"Finishing", "butGroupRot", {"False", "True"}},
        {"Imaging", "butGroupSprl", {"Off", "On"}},
    };
    const QHash<QString, Tab *> tabs{{"General", dialog.generalTabPtr()},
                                     {"Booklet", dialog.bookletTabPtr()},
                                     {"Finishing", dialog.finishingTabPtr()},
                                     {"Imaging", dialog.imagingTabPtr()}};
    // Maps each group to the option its clicks mark, the key then checked in the model, in
    // lpoptions and in the settings file.
    const QHash<QString, QString> groupKeys{{"butGroupCol", "Coll"}, {"butGroupDuplex", "Duplex"},
                                            {"butGroupColorModelGeneral", "ColorModel"},
                                            {"butGroupJCBooklet", "JCBooklet"}, {"butGroupSep", "Sep"},
                                            {"butGroupRot", "Rotate"}, {"butGroupSprl", "Sprl"}};
    FinishingTab *finishing = dialog.finishingTabPtr();
    auto feature = [&](const char *name) { return findByName<JorCheckBoxButton>(finishing, QLatin1String(name)); };
    // The finishing features switched on in each round, and what they
    // send; a print side shown while its fold is on is sent as shown.
    const QList<QStringList> featuresOn{{}, {"chkButStpl", "chkButPnch", "chkButBiFld"}, {"chkButTriFld"}};
    // A feature that is off sends "None"; a "shown" value is replaced after the clicks by the key
    // of the side the box displays.
    const QList<QHash<QString, QString>> finishingKeys{
        {{"Stpl", "None"}, {"Pnch", "None"}, {"FldA", "None"}, {"BiFldB", "None"}, {"FldB", "None"}},
        {{"Stpl", "FrontLeft"}, {"Pnch", "2Hole"}, {"FldA", "Bifold"}, {"BiFldB", "shown"}, {"FldB", "None"}},
        {{"Stpl", "None"}, {"Pnch", "None"}, {"FldA", "Trifold"}, {"BiFldB", "None"}, {"FldB", "shown"}},
    };
    // The combo box that shows the print side of each fold option.
    const QHash<QString, QString> sideBoxes{{"BiFldB", "cmbBxBiFld"}, {"FldB", "cmbBxFldB"}};

    for (int round = 0; round < 3; ++round) {
        // Starts from the finishing keys of the round; the group loop adds one key per group.
        QHash<QString, QString> expected = finishingKeys.at(round);
        for (const GroupRound &g : groups) {
            auto *group = findByName<JorButtonGroup>(tabs.value(QLatin1String(g.tab)), QLatin1String(g.group));
            QVERIFY2(group, g.group);
            // In round 2, "butGroupCol" has two keys, so button 0 gives "False"; "butGroupDuplex"
            // has three, so button 2 gives "DuplexTumble".
            const int index = round % g.keys.size();
            click(dialog, tabs.value(QLatin1String(g.tab)), group->button(index));
            QCOMPARE(group->checkedIndex(), index);
            expected.insert(groupKeys.value(QLatin1String(g.group)), g.keys.at(index));
        }
        // Turned in this order, so in round 2 the bifold is switched off before the trifold is
        // switched on.
        for (const char *name : {"chkButStpl", "chkButPnch", "chkButBiFld", "chkButTriFld"}) {
            JorCheckBoxButton *button = feature(name);
            QVERIFY2(button, name);
            // Clicks the button's picture only when the state must change, since each click
            // toggles it.
            if (button->isChecked() != featuresOn.at(round).contains(QLatin1String(name)))
                click(dialog, finishing, button->picture());
            QCOMPARE(button->isChecked(), featuresOn.at(round).contains(QLatin1String(name)));
        }
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it.value() != QLatin1String("shown"))
                continue;
            auto *box = findByName<ComboBoxEx>(finishing, sideBoxes.value(it.key()));
            QVERIFY(box && box->isEnabled());
            // Matched by the shown text, so the key found is the one the box displays in this
            // row's language.
            const OptionChoice *shown = currentOption(it.key())->findChoiceByText(box->currentText());
            // A fold that is on must show a real side; "None" here means the side box kept its off
            // choice.
            QVERIFY2(shown && shown->key() != QLatin1String("None"), qPrintable(box->currentText()));
            it.value() = shown->key();
        }
        // Checked in the model before Apply, so a failure shows whether the click or the apply
        // went wrong.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(markedKey(it.key()) == it.value(),
                     qPrintable(QStringLiteral("round %1: %2 marked %3, expected %4")
                                    .arg(round).arg(it.key(), markedKey(it.key()), it.value())));
        QVERIFY(settingsValid);
        // Every control must show the choice its option holds; otherwise the check switched on in
        // initTestCase would stop the program at Apply.
        QCOMPARE(dialog.shownChoiceMismatches(), QStringList());

        MessageCatcher catcher;
        // Exactly one message must appear: the one confirming the apply.
        QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
        QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgSettingsApplied")});
        // Read back from the print system and from the settings file, each key must hold the
        // choice marked in the model.
        const QHash<QString, QString> lpoptions = bed.queueDefaults(queue);
        const QString settings = SettingsStore::printerSettingsFilePath(queue);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QVERIFY2(lpoptions.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("round %1: lpoptions %2=%3, expected %4")
                                    .arg(round).arg(it.key(), lpoptions.value(it.key()), it.value())));
            QCOMPARE(storedValue(settings, it.key()), it.value());
        }
    }

    // Loaded again, the controls show what was applied.
    dialog.profileChanged();
    // After round 2, collate ended on button 0, duplex and booklet on button 2, and of the
    // features only the trifold is on.
    QCOMPARE(collate->checkedIndex(), 0);
    QCOMPARE(findByName<JorButtonGroup>(dialog.generalTabPtr(), QStringLiteral("butGroupDuplex"))->checkedIndex(), 2);
    QCOMPARE(findByName<JorButtonGroup>(dialog.bookletTabPtr(), QStringLiteral("butGroupJCBooklet"))->checkedIndex(),
             2);
    QVERIFY(feature("chkButTriFld")->isChecked());
    QVERIFY(!feature("chkButStpl")->isChecked());

    // The off items of the attached lists are gone in every language.
    auto *staples = findByName<ComboBoxEx>(finishing, QStringLiteral("cmbBxStpl"));
    QCOMPARE(staples->count(), 2);
    QCOMPARE(findByName<ComboBoxEx>(finishing, QStringLiteral("cmbBxPnch"))->count(), 2);

    // The Tallix on/off buttons mark the panel's own switch.
    auto *nwd = findByName<JorButtonGroup>(dialog.nwdTabPtr(), QStringLiteral("butGroupNWD"));
    click(dialog, dialog.nwdTabPtr(), nwd->button(1));
    QCOMPARE(markedKey(QStringLiteral("NWDToggle")), QStringLiteral("On"));
    click(dialog, dialog.nwdTabPtr(), nwd->button(0));
    QCOMPARE(markedKey(QStringLiteral("NWDToggle")), QStringLiteral("Off"));
    closeDialog();
}

void TestChoiceMatching::policiesGreyBasicChoices_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : kLocales)
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TestChoiceMatching::policiesGreyBasicChoices()
{
    QFETCH(QString, locale);
    useLanguage(locale);
    TestUserDir userDir;
    QVERIFY(SettingsStore::writeConsent(true));
    JorDialog dialog;
    openQueue(dialog, QStringLiteral("MatchEn"));
    if (QTest::currentTestFailed())
        return;
    GeneralTab *general = dialog.generalTabPtr();
    auto *color = findByName<JorButtonGroup>(general, QStringLiteral("butGroupColorModelGeneral"));
    auto *duplex = findByName<JorButtonGroup>(general, QStringLiteral("butGroupDuplex"));
    // MatchEn's defaults are button 0 of each group: CMYK and one-sided.
    QCOMPARE(color->checkedIndex(), 0);
    QCOMPARE(duplex->checkedIndex(), 0);

    // The policies of a login that forbids colour and one-sided printing,
    // marked as the login marks them.
    for (const char *key : {"NWDColorMode", "NWDDuplex"}) {
        jOption *option = currentOption(QLatin1String(key));
        QVERIFY(option);
        // Marked directly on the model without a login; setConstraints then applies the policies
        // to the controls.
        option->markChoice(option->findChoice(QStringLiteral("On")));
    }
    dialog.setConstraints();

    // The forbidden choice is disabled and the group moves to an allowed one, Gray for colour and
    // a two-sided choice for duplex, in the model as well as on screen.
    QVERIFY(!color->button(0)->isEnabled());
    QCOMPARE(color->checkedIndex(), 1);
    QCOMPARE(markedKey(QStringLiteral("ColorModel")), QStringLiteral("Gray"));
    QVERIFY(!duplex->button(0)->isEnabled());
    QVERIFY(duplex->checkedIndex() > 0);
    QVERIFY(markedKey(QStringLiteral("Duplex")) != QLatin1String("None"));
    QVERIFY(!duplex->button(0)->toolTip().isEmpty());
    QCOMPARE(dialog.shownChoiceMismatches(), QStringList());
    closeDialog();
}

void TestChoiceMatching::profileLoadsInAnotherLanguage()
{
    TestUserDir userDir;
    QVERIFY(SettingsStore::writeConsent(true));
    const QString profile = userDir.filePath(QStringLiteral("Zweiseitig.cfg"));
    // Holds choice keys such as "DuplexTumble", not the texts shown, so a profile saved in German
    // loads in French.
    OptionValueMap saved;
    {
        useLanguage(QStringLiteral("de_DE"));
        // Inner scope: this dialog is gone before the French one is built.
        JorDialog dialog;
        openQueue(dialog, QStringLiteral("MatchEn"));
        if (QTest::currentTestFailed())
            return;
        auto *duplex = findByName<JorButtonGroup>(dialog.generalTabPtr(), QStringLiteral("butGroupDuplex"));
        click(dialog, dialog.generalTabPtr(), duplex->button(2));
        auto *booklet = findByName<JorButtonGroup>(dialog.bookletTabPtr(), QStringLiteral("butGroupJCBooklet"));
        click(dialog, dialog.bookletTabPtr(), booklet->button(1));
        // When two tabs report the same key, the later tab's value overwrites the earlier one.
        for (Tab *tab : dialog.allTabs()) {
            const QHash<QString, QString> values = tab->collectOptionValues();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                saved.insert(it.key(), it.value());
        }
        // Button 2 of duplex is "DuplexTumble" and button 1 of booklet is "Left", the same orders
        // clicksReachCups uses.
        QCOMPARE(saved.value(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
        QCOMPARE(saved.value(QStringLiteral("JCBooklet")), QStringLiteral("Left"));
        QVERIFY(SettingsStore::writeProfileFile(profile, saved, QStringLiteral("gespeichert")));
        closeDialog();
    }
    useLanguage(QStringLiteral("fr_FR"));
    JorDialog dialog;
    openQueue(dialog, QStringLiteral("MatchEn"));
    if (QTest::currentTestFailed())
        return;
    // Pointing the settings file at the profile makes profileChanged load the profile.
    currentSettingsFile = profile;
    dialog.profileChanged();
    QCOMPARE(findByName<JorButtonGroup>(dialog.generalTabPtr(), QStringLiteral("butGroupDuplex"))->checkedIndex(), 2);
    QCOMPARE(findByName<JorButtonGroup>(dialog.bookletTabPtr(), QStringLiteral("butGroupJCBooklet"))->checkedIndex(),
             1);
    QCOMPARE(markedKey(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    QCOMPARE(dialog.shownChoiceMismatches(), QStringList());
    closeDialog();
}

void TestChoiceMatching::yesNoChoiceFindsOnAndOff_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    // Each row gives the keys in the order they are added, then the on and off keys expected. The
    // order differs between rows, so position alone cannot decide.
    QTest::newRow("True/False, on first") << QStringList{"True", "False"} << "True" << "False";
    QTest::newRow("On/Off") << QStringList{"Off", "On"} << "On" << "Off";
    QTest::newRow("None and a value") << QStringList{"Stapled", "None"} << "Stapled" << "None";
    QTest::newRow("Yes only") << QStringList{"Yes", "Later"} << "Yes" << "Later";
    // Keys that name no state: the row expects the second as on and the first as off.
    QTest::newRow("keys say nothing") << QStringList{"Plain", "Fancy"} << "Fancy" << "Plain";
    // With a single choice there is no off choice: yesNoChoice is expected to give null, which is
    // compared as an empty string.
    QTest::newRow("one choice") << QStringList{"True"} << "True" << "";
}

void TestChoiceMatching::yesNoChoiceFindsOnAndOff()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, on);
    QFETCH(QString, off);
    jOption option(QStringLiteral("Opt"), QStringLiteral("Opt"));
    for (const QString &key : keys)
        option.addChoice(key, key);
    const OptionChoice *onChoice = Tab::yesNoChoice(&option, true);
    const OptionChoice *offChoice = Tab::yesNoChoice(&option, false);
    QCOMPARE(onChoice ? onChoice->key() : QString(), on);
    QCOMPARE(offChoice ? offChoice->key() : QString(), off);
}

// A full application, since the tests build widgets.
QTEST_MAIN(TestChoiceMatching)
#include "tst_choicematching.moc"
