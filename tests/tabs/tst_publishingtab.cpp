// The Publishing tab inside the real main dialog (no print system): its
// widgets and registrations, the cover-mode value, the inserter-tray side
// labels, the interleaving marks, the page input, printers without some
// paper sources, and the settings a reload reads back.
#include "app/MessageCatcher.h"
#include "model/TestPpd.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/OptionModel.h"
#include "model/OptionChoice.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "printing/LpoptionsWriter.h"
#include "profiles/SettingsStore.h"
#include "tabs/BookletTab.h"
#include "tabs/GeneralTab.h"
#include "tabs/ImagingTab.h"
#include "tabs/PublishingTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorCheckBoxButton.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QtTest>

#include <memory>

namespace {

const char *const kCovers = "publishing-covers.ppd";
const char *const kFrontOnly = "publishing-front-cover-only.ppd";

const QString kBad = QStringLiteral("Please enter your specified pages.");

bool hasMark(QLabel *label)
{
    return label->text().contains(QStringLiteral("<img src=':/icons/error'>"));
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList result;
    for (QWidget *widget : widgets)
        result << widget->accessibleName();
    return result;
}

} // namespace

class TstPublishingTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void widgetsRegistrationsAndPlace();
    void coverModeValue_data();
    void coverModeValue();
    void coverModeValueThroughClicks_data();
    void coverModeValueThroughClicks();
    void coverSideLabelsFollowInserterTrays();
    void interleavingMarks();
    void pageInputThroughTheDialog();
    void printerWithoutBackCoverInsertOrBackingSource();
    void reloadRestoresStoredSettings_data();
    void reloadRestoresStoredSettings();
    void storedFeatureSettingsAreReadExactly();
    void sourcesGoBackToTheirOffChoice_data();
    void sourcesGoBackToTheirOffChoice();
    void unavailableTabHoldsNoConflict();

private:
    PublishingTab *tab() const { return dialog->publishingTabPtr(); }

    template <typename T>
    T *widget(const char *name) const
    {
        T *found = findByName<T>(tab(), QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // Makes a model of the fixture the selected printer, with a settings
    // file holding `stored`, and lets the dialog switch to it.
    bool selectQueue(const char *fixture, const OptionValueMap &stored = OptionValueMap())
    {
        TestPpd ppd = TestPpd::fromFixture(QLatin1String(fixture));
        if (!ppd.ppd())
            return false;
        OptionModel *model = ppd.load();
        const QString queue = QStringLiteral("PubQ%1").arg(++row);
        model->setPrinterName(queue);
        setCurrentModel(model);
        currentSettingsFile = SettingsStore::printerSettingsFilePath(queue);
        if (!SettingsStore::writePrinterSettingsFile(currentSettingsFile, stored))
            return false;
        dialog->printerChanged(row, 0, row - 1, 0);
        return true;
    }

    // Reloads every tab from the current settings file, as loading a
    // profile does, followed by the conflict pass.
    void reloadFromStore()
    {
        dialog->profileChanged();
        dialog->setConstraints();
    }

    void selectText(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
    }

    bool applyEnabled() const { return dialog->buttons()->button(QDialogButtonBox::Apply)->isEnabled(); }
    bool markedChoice(const char *key, const char *choice) const
    {
        jOption *option = currentModel->findOption(QLatin1String(key));
        return option && option->markedChoice() && option->markedChoice()->key() == QLatin1String(choice);
    }

    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
    int row = 0;
};

void TstPublishingTab::initTestCase()
{
    // No print system: nothing answers on this port.
    qputenv("CUPS_SERVER", "localhost:1");
}

void TstPublishingTab::init()
{
    userDir.reset(new TestUserDir);
    QVERIFY(SettingsStore::writeConsent(true));
    knownPrinters.clear();
    row = 0;
    dialog.reset(new JorDialog);
    dialog->show();
}

void TstPublishingTab::cleanup()
{
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

void TstPublishingTab::widgetsRegistrationsAndPlace()
{
    QVERIFY(tab());
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    QCOMPARE(tabs->indexOf(tab()), tabs->indexOf(dialog->imagingTabPtr()) + 1);
    QCOMPARE(tab()->tabName(), QStringLiteral("Publishing"));
    QVERIFY(!tabs->isTabEnabled(tabs->indexOf(tab())));

    const QList<QPair<const char *, const char *>> texts{
        {"lblCvrMode", "Cover mode:"}, {"lblCvrPrintOnto", "Print onto:"}, {"lblCvrFront", "Front"},
        {"lblCvrBack", "Back"}, {"lblCvrM", "Paper source for front cover:"},
        {"lblBackCvrM", "Paper source for back cover:"}, {"lblPins", "Page insert:"},
        {"lblPinsPage", "Insert before pages:"}, {"lblPMed", "Paper source for page:"},
        {"lblTint", "Transparency interleaving:"}, {"lblTMed", "Paper source for backing:"}};
    for (const auto &entry : texts)
        QCOMPARE(widget<QLabel>(entry.first)->text(), QLatin1String(entry.second));
    QCOMPARE(widget<QRadioButton>("rdButCvrFront")->text(), QStringLiteral("Front"));
    QCOMPARE(widget<QRadioButton>("rdButCvrFrontBack")->text(), QStringLiteral("Front and back"));
    const QList<QPair<const char *, const char *>> boxes{
        {"chkBxCvrFrontOut", "Outside"}, {"chkBxCvrFrontIn", "Inside"}, {"chkBxCvrBackOut", "Outside"},
        {"chkBxCvrBackIn", "Inside"}, {"chkBxPinsPrintOntoFront", "Print onto front"},
        {"chkBxPinsPrintOntoBack", "Print onto back"}, {"chkBxTintPrintOnto", "Print onto backing"}};
    for (const auto &entry : boxes)
        QCOMPARE(widget<QCheckBox>(entry.first)->text(), QLatin1String(entry.second));
    for (const char *name : {"cmbBxCvrM", "cmbBxBackCvrM", "cmbBxPMed", "cmbBxTMed"})
        QCOMPARE(widget<ComboBoxEx>(name)->minimumWidth(), 185);
    auto *pages = widget<QLineEdit>("lnEditPinsPage");
    QCOMPARE(pages->minimumWidth(), 185);
    auto *validator = qobject_cast<const QRegularExpressionValidator *>(pages->validator());
    QVERIFY(validator);
    QCOMPARE(validator->regularExpression().pattern(), QStringLiteral("\\d[\\d ,-]*"));

    const QHash<QString, QWidget *> controls = tab()->controls();
    const QList<QPair<const char *, const char *>> registered{
        {"CvrM", "cmbBxCvrM"}, {"BackCvrM", "cmbBxBackCvrM"}, {"Pmed", "cmbBxPMed"}, {"Tmed", "cmbBxTMed"},
        {"cCovBut", "chkButCvr"}, {"cInsBut", "chkButPins"}, {"cIntBut", "chkButTint"},
        {"cCovTRad", "rdButCvrFront"}, {"cCovBRad", "rdButCvrFrontBack"}, {"cCovPOFO", "chkBxCvrFrontOut"},
        {"cCovPOFI", "chkBxCvrFrontIn"}, {"cCovPOBO", "chkBxCvrBackOut"}, {"cCovPOBI", "chkBxCvrBackIn"},
        {"cInsPrnF", "chkBxPinsPrintOntoFront"}, {"cInsPrnB", "chkBxPinsPrintOntoBack"},
        {"cIntPrn", "chkBxTintPrintOnto"}};
    QCOMPARE(controls.size(), registered.size());
    for (const auto &entry : registered)
        QCOMPARE(controls.value(QLatin1String(entry.first))->accessibleName(), QLatin1String(entry.second));
    const QHash<QString, QWidget *> labels = tab()->labels();
    QCOMPARE(labels.size(), 4);
    QCOMPARE(labels.value("CvrM")->accessibleName(), QStringLiteral("lblCvrM"));
    QCOMPARE(labels.value("BackCvrM")->accessibleName(), QStringLiteral("lblBackCvrM"));
    QCOMPARE(labels.value("Pmed")->accessibleName(), QStringLiteral("lblPMed"));
    QCOMPARE(labels.value("Tmed")->accessibleName(), QStringLiteral("lblTMed"));

    const QList<JorCheckBoxButton *> buttons = tab()->checkBoxButtonList();
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(0)->accessibleName(), QStringLiteral("chkButCvr"));
    QCOMPARE(names(buttons.at(0)->attachedControls()),
             (QStringList{"rdButCvrFront", "rdButCvrFrontBack", "lblCvrPrintOnto", "lblCvrFront",
                          "chkBxCvrFrontOut", "chkBxCvrFrontIn", "lblCvrBack", "chkBxCvrBackOut", "chkBxCvrBackIn",
                          "lblCvrM", "cmbBxCvrM", "lblBackCvrM", "cmbBxBackCvrM"}));
    QCOMPARE(buttons.at(1)->accessibleName(), QStringLiteral("chkButPins"));
    QCOMPARE(names(buttons.at(1)->attachedControls()),
             (QStringList{"chkBxPinsPrintOntoFront", "chkBxPinsPrintOntoBack", "lblPinsPage", "lnEditPinsPage",
                          "lblPMed", "cmbBxPMed"}));
    QCOMPARE(buttons.at(2)->accessibleName(), QStringLiteral("chkButTint"));
    QCOMPARE(names(buttons.at(2)->attachedControls()),
             (QStringList{"chkBxTintPrintOnto", "lblTMed", "cmbBxTMed"}));
    for (JorCheckBoxButton *button : buttons) {
        for (QWidget *attached : button->attachedControls())
            QCOMPARE(button->offText(attached), QStringLiteral("no_default"));
    }

    // Selecting a printer with these sources shows the PPD's texts and
    // keeps every source item (the off choice included).
    QVERIFY(selectQueue(kCovers));
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(tab())));
    QCOMPARE(widget<QLabel>("lblCvrM")->text(), QStringLiteral("Front cover source:"));
    QCOMPARE(widget<ComboBoxEx>("cmbBxCvrM")->count(), 5);
    QCOMPARE(widget<ComboBoxEx>("cmbBxCvrM")->currentText(), QStringLiteral("Off"));
    QVERIFY(!widget<ComboBoxEx>("cmbBxCvrM")->isEnabled());
    QVERIFY(!widget<QRadioButton>("rdButCvrFront")->isEnabled());
    QVERIFY(applyEnabled());
}

// Every combination of the four side boxes and the two radios, set
// directly (the rules would take the back sides off the front cover).
void TstPublishingTab::coverModeValue_data()
{
    QTest::addColumn<int>("sides"); // 1 front outside, 2 front inside, 4 back outside, 8 back inside
    QTest::addColumn<bool>("frontAndBack");
    QTest::addColumn<QString>("value");
    const int front[16] = {16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const int both[16] = {32, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int sides = 0; sides < 16; ++sides) {
        QTest::addRow("front, sides %d", sides) << sides << false << QString::number(front[sides]);
        QTest::addRow("front and back, sides %d", sides) << sides << true << QString::number(both[sides]);
    }
}

void TstPublishingTab::coverModeValue()
{
    QFETCH(int, sides);
    QFETCH(bool, frontAndBack);
    QFETCH(QString, value);
    QVERIFY(selectQueue(kCovers));
    widget<JorCheckBoxButton>("chkButCvr")->box()->click();

    tab()->BlockAllSignals(true);
    widget<QRadioButton>(frontAndBack ? "rdButCvrFrontBack" : "rdButCvrFront")->setChecked(true);
    widget<QCheckBox>("chkBxCvrFrontOut")->setChecked(sides & 1);
    widget<QCheckBox>("chkBxCvrFrontIn")->setChecked(sides & 2);
    widget<QCheckBox>("chkBxCvrBackOut")->setChecked(sides & 4);
    widget<QCheckBox>("chkBxCvrBackIn")->setChecked(sides & 8);
    tab()->BlockAllSignals(false);

    const QHash<QString, QString> values = tab()->extraOptionValues();
    QCOMPARE(values.value("JmCoverModeEnabled"), QStringLiteral("True"));
    QCOMPARE(values.value("JmCoverModeValue"), value);
    QCOMPARE(values.value("JmCovermodeRadioButtonState"), frontAndBack ? QStringLiteral("2") : QStringLiteral("1"));
}

// What a user reaches by clicking, with the rules of the dialog applied.
void TstPublishingTab::coverModeValueThroughClicks_data()
{
    QTest::addColumn<bool>("frontAndBack");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("frontMedia");
    QTest::addColumn<QString>("backMedia");
    QTest::newRow("front, no side") << false << QStringList() << "16" << "Off" << "Off";
    QTest::newRow("front and back, no side") << true << QStringList() << "32" << "Off" << "Off";
    QTest::newRow("front outside, back inside")
        << true << QStringList{"chkBxCvrFrontOut", "chkBxCvrBackIn"} << "9" << "Tray 1" << "Tray 2";
    QTest::newRow("both front sides") << false << QStringList{"chkBxCvrFrontOut", "chkBxCvrFrontIn"} << "3"
                                      << "Tray 1" << "Off";
    QTest::newRow("back outside") << true << QStringList{"chkBxCvrBackOut"} << "4" << "Tray 2" << "Tray 1";
    // The back boxes are forbidden with the front cover alone.
    QTest::newRow("back inside, front only") << false << QStringList{"chkBxCvrBackIn"} << "16" << "Off" << "Off";
}

void TstPublishingTab::coverModeValueThroughClicks()
{
    QFETCH(bool, frontAndBack);
    QFETCH(QStringList, clicked);
    QFETCH(QString, value);
    QFETCH(QString, frontMedia);
    QFETCH(QString, backMedia);
    QVERIFY(selectQueue(kCovers));
    widget<JorCheckBoxButton>("chkButCvr")->box()->click();
    if (frontAndBack)
        widget<QRadioButton>("rdButCvrFrontBack")->click();
    selectText(widget<ComboBoxEx>("cmbBxCvrM"), frontMedia);
    if (frontAndBack)
        selectText(widget<ComboBoxEx>("cmbBxBackCvrM"), backMedia);
    for (const QString &name : clicked)
        findByName<QCheckBox>(tab(), name)->click();

    const QHash<QString, QString> values = tab()->extraOptionValues();
    QCOMPARE(values.value("JmCoverModeEnabled"), QStringLiteral("True"));
    QCOMPARE(values.value("JmCoverModeValue"), value);
    QCOMPARE(values.value("JMCoverMedia"), frontMedia);
    QCOMPARE(values.value("JMCoverMedia2"), backMedia);
    QVERIFY(markedChoice("cCovBRad", frontAndBack ? "True" : "False"));
    QVERIFY(markedChoice("cCovTRad", frontAndBack ? "False" : "True"));
    QVERIFY(applyEnabled());

    // Cover mode off: front radio, both sources back to their first item,
    // no side printed, and only the switch is handed over.
    widget<JorCheckBoxButton>("chkButCvr")->box()->click();
    QVERIFY(widget<QRadioButton>("rdButCvrFront")->isChecked());
    QCOMPARE(widget<ComboBoxEx>("cmbBxCvrM")->currentIndex(), 0);
    QCOMPARE(widget<ComboBoxEx>("cmbBxBackCvrM")->currentIndex(), 0);
    for (const char *name : {"chkBxCvrFrontOut", "chkBxCvrFrontIn", "chkBxCvrBackOut", "chkBxCvrBackIn"})
        QVERIFY(!widget<QCheckBox>(name)->isChecked());
    QVERIFY(markedChoice("cCovPOFO", "False"));
    QVERIFY(markedChoice("cCovTRad", "True"));
    QVERIFY(markedChoice("CvrM", "None"));
    const QHash<QString, QString> off = tab()->extraOptionValues();
    QCOMPARE(off.value("JmCoverModeEnabled"), QStringLiteral("False"));
    for (const char *key : {"JmCoverModeValue", "JmCovermodeRadioButtonState", "JMCoverMedia", "JMCoverMedia2"})
        QVERIFY2(!off.contains(key), key);
}

void TstPublishingTab::coverSideLabelsFollowInserterTrays()
{
    MessageCatcher catcher;
    QVERIFY(selectQueue(kCovers));
    auto *frontLabel = widget<QLabel>("lblCvrFront");
    auto *backLabel = widget<QLabel>("lblCvrBack");
    auto *frontCombo = widget<ComboBoxEx>("cmbBxCvrM");
    auto *backCombo = widget<ComboBoxEx>("cmbBxBackCvrM");

    widget<JorCheckBoxButton>("chkButCvr")->box()->click();
    QVERIFY(frontLabel->isEnabled());
    // The dialog's slot applies the rule through the tab.
    tab()->BlockAllSignals(true);
    frontCombo->setCurrentIndex(frontCombo->findText("Inserter tray 1"));
    tab()->BlockAllSignals(false);
    QVERIFY(frontLabel->isEnabled());
    dialog->togglePublishingFronAndBackLabel();
    QVERIFY(!frontLabel->isEnabled());
    selectText(frontCombo, "Tray 1");
    QVERIFY(frontLabel->isEnabled());
    selectText(frontCombo, "Inserter tray 1");
    QVERIFY(!frontLabel->isEnabled());
    // An inserter sheet cannot be printed on.
    QVERIFY(!widget<QCheckBox>("chkBxCvrFrontOut")->isEnabled());
    selectText(frontCombo, "Tray 2");
    QVERIFY(frontLabel->isEnabled());
    selectText(frontCombo, "Inserter tray 2");
    QVERIFY(!frontLabel->isEnabled());

    // The back side: its combo is off with the front cover alone.
    QVERIFY(!backCombo->isEnabled());
    QVERIFY(!backLabel->isEnabled());
    widget<QRadioButton>("rdButCvrFrontBack")->click();
    QVERIFY(backCombo->isEnabled());
    QVERIFY(backLabel->isEnabled());
    selectText(backCombo, "Inserter tray 1");
    QVERIFY(!backLabel->isEnabled());
    QVERIFY(!frontLabel->isEnabled());
    selectText(backCombo, "Tray 1");
    QVERIFY(backLabel->isEnabled());

    // A reload with an inserter tray selected disables the label as well.
    selectText(backCombo, "Inserter tray 2");
    const OptionValueMap stored = LpoptionsWriter::collectAllOptionValues(dialog->allTabs());
    QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, stored));
    selectText(frontCombo, "Tray 1");
    selectText(backCombo, "Tray 1");
    QVERIFY(frontLabel->isEnabled() && backLabel->isEnabled());
    reloadFromStore();
    QCOMPARE(frontCombo->currentText(), QStringLiteral("Inserter tray 2"));
    QCOMPARE(backCombo->currentText(), QStringLiteral("Inserter tray 2"));
    QVERIFY(!frontLabel->isEnabled());
    QVERIFY(!backLabel->isEnabled());

    // The Basic tab's media type: labels forbid the front cover from
    // inserter tray 1, so the conflict pass moves the combo off it (its
    // signals blocked) and the media-type change brings the label back.
    selectText(frontCombo, "Inserter tray 1");
    QVERIFY(!frontLabel->isEnabled());
    ComboBoxEx *mediaType = dialog->generalTabPtr()->mediaTypeBox();
    selectText(mediaType, "Labels");
    QVERIFY(frontCombo->currentText() != QStringLiteral("Inserter tray 1"));
    QVERIFY(frontLabel->isEnabled());
    selectText(mediaType, "Plain paper");
    selectText(frontCombo, "Inserter tray 1");
    QVERIFY(!frontLabel->isEnabled());
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
}

void TstPublishingTab::interleavingMarks()
{
    QVERIFY(selectQueue(kCovers));
    auto *cover = widget<JorCheckBoxButton>("chkButCvr");
    auto *insert = widget<JorCheckBoxButton>("chkButPins");
    auto *interleave = widget<JorCheckBoxButton>("chkButTint");
    QLabel *coverTitle = widget<QLabel>("lblCvrMode");
    QLabel *insertTitle = widget<QLabel>("lblPins");
    QLabel *interleaveTitle = widget<QLabel>("lblTint");

    // Interleaving needs transparencies.
    QVERIFY(!interleave->isEnabled());
    selectText(dialog->generalTabPtr()->mediaTypeBox(), "Transparency");
    QVERIFY(interleave->isEnabled());
    interleave->box()->click();
    QVERIFY(interleave->isChecked());
    QVERIFY(widget<ComboBoxEx>("cmbBxTMed")->isEnabled());
    widget<QCheckBox>("chkBxTintPrintOnto")->click();
    selectText(widget<ComboBoxEx>("cmbBxTMed"), "Tray 2");

    // Another media type: the pass switches interleaving off, and its
    // details are reset as by a click.
    selectText(dialog->generalTabPtr()->mediaTypeBox(), "Plain paper");
    QVERIFY(!interleave->isChecked() && !interleave->isEnabled());
    QVERIFY(!widget<QCheckBox>("chkBxTintPrintOnto")->isChecked());
    QCOMPARE(widget<ComboBoxEx>("cmbBxTMed")->currentIndex(), 0);
    QVERIFY(markedChoice("cIntBut", "False"));
    QVERIFY(markedChoice("cIntPrn", "False"));
    QCOMPARE(tab()->extraOptionValues().value("JmIntLvValue"), QStringLiteral("0"));
    selectText(dialog->generalTabPtr()->mediaTypeBox(), "Transparency");
    interleave->box()->click();
    QVERIFY(interleave->isChecked());

    // The rules never let a user keep interleaving and cover mode
    // together: the conflict pass switches one of them off, and no mark
    // stays behind.
    cover->box()->click();
    QVERIFY(!(cover->isChecked() && interleave->isChecked()));
    QVERIFY(!hasMark(coverTitle) && !hasMark(interleaveTitle));
    QVERIFY(applyEnabled());

    // The marks themselves, for both features checked (as a stored
    // setting may have them), as the dialog's pass shows them.
    auto showMarks = [&](bool coverOn, bool insertOn, bool interleaveOn) {
        tab()->BlockAllSignals(true);
        cover->setChecked(coverOn);
        insert->setChecked(insertOn);
        interleave->setChecked(interleaveOn);
        tab()->BlockAllSignals(false);
        tab()->setConstraintsShown(false);
        tab()->prepareConstraints();
        tab()->clearConstraintMarks();
        tab()->showConstraintMarks();
    };
    showMarks(true, false, true);
    QVERIFY(hasMark(coverTitle));
    QVERIFY(hasMark(interleaveTitle));
    QVERIFY(!hasMark(insertTitle));
    QVERIFY(tab()->hasConstraints());
    // Cover mode off: its mark goes, and so does the interleaving mark.
    showMarks(false, false, true);
    QVERIFY(!hasMark(coverTitle));
    QVERIFY(!hasMark(interleaveTitle));
    QVERIFY(!tab()->hasConstraints());
    QCOMPARE(coverTitle->text(), QStringLiteral("Cover mode:"));
    QCOMPARE(interleaveTitle->text(), QStringLiteral("Transparency interleaving:"));

    // Page insert with interleaving; an accepted page list keeps the mark.
    showMarks(false, true, true);
    tab()->BlockAllSignals(true);
    widget<QLineEdit>("lnEditPinsPage")->setText("4");
    tab()->BlockAllSignals(false);
    tab()->prepareConstraints();
    tab()->clearConstraintMarks();
    tab()->showConstraintMarks();
    QVERIFY(hasMark(insertTitle));
    QVERIFY(hasMark(interleaveTitle));
    QCOMPARE(tab()->extraOptionValues().value("JmPageinsertNums"), QStringLiteral("4"));
    // All three: cover off keeps the interleaving mark while page insert is on.
    showMarks(true, true, true);
    QVERIFY(hasMark(coverTitle) && hasMark(insertTitle) && hasMark(interleaveTitle));
    showMarks(false, true, true);
    QVERIFY(!hasMark(coverTitle));
    QVERIFY(hasMark(insertTitle) && hasMark(interleaveTitle));
    // Interleaving off: every mark goes.
    showMarks(false, true, false);
    QVERIFY(!hasMark(coverTitle) && !hasMark(insertTitle) && !hasMark(interleaveTitle));
    QCOMPARE(insertTitle->text(), QStringLiteral("Page insert:"));
    QVERIFY(!tab()->hasConstraints());
}

void TstPublishingTab::pageInputThroughTheDialog()
{
    QVERIFY(selectQueue(kCovers));
    auto *insert = widget<JorCheckBoxButton>("chkButPins");
    auto *edit = widget<QLineEdit>("lnEditPinsPage");
    QLabel *title = widget<QLabel>("lblPins");
    QVERIFY(!edit->isEnabled());

    insert->box()->click();
    QVERIFY(edit->isEnabled());
    // Switched on with an empty list: not ready to apply.
    QVERIFY(!applyEnabled());
    QVERIFY(hasMark(title));
    QCOMPARE(title->toolTip(), QStringLiteral("Please type a page range."));

    // The validator keeps letters out; the list is checked as it is typed.
    QTest::keyClicks(edit, "x3, 5 - 7 ,7");
    QCOMPARE(edit->text(), QStringLiteral("3, 5 - 7 ,7"));
    QCOMPARE(tab()->extraOptionValues().value("JmPageinsertNums"), QStringLiteral("3,5,6,7"));
    QVERIFY(!hasMark(title));
    QVERIFY(applyEnabled());
    QVERIFY(title->toolTip().isEmpty());

    // An empty part: rejected with its message on the title.
    QTest::keyClicks(edit, ",,4");
    QVERIFY(hasMark(title));
    QCOMPARE(title->toolTip(), kBad);
    QVERIFY(tab()->extraOptionValues().value("JmPageinsertNums").isEmpty());
    QVERIFY(!applyEnabled());

    // A text set through the accessibility interface is checked as well.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(access);
    access->setText(QAccessible::Value, "3 4");
    QCOMPARE(edit->text(), QStringLiteral("3 4"));
    QCOMPARE(title->toolTip(), kBad);
    QVERIFY(!applyEnabled());
    access->setText(QAccessible::Value, "12,14");
    QCOMPARE(tab()->extraOptionValues().value("JmPageinsertNums"), QStringLiteral("12,14"));
    QVERIFY(applyEnabled());

    // Ending in a comma: no message, but not ready either.
    edit->clear();
    QTest::keyClicks(edit, "3,4,");
    QVERIFY(!hasMark(title));
    QVERIFY(tab()->hasConstraints());
    QVERIFY(!applyEnabled());

    // Page 2 is taken once both sides of the front cover are printed:
    // checking the second box re-checks the list at once.
    edit->clear();
    QTest::keyClicks(edit, "2");
    QVERIFY(applyEnabled());
    widget<JorCheckBoxButton>("chkButCvr")->box()->click();
    widget<QCheckBox>("chkBxCvrFrontOut")->click();
    QVERIFY(!hasMark(title));
    widget<QCheckBox>("chkBxCvrFrontIn")->click();
    QVERIFY(hasMark(title));
    QCOMPARE(title->toolTip(), QStringLiteral("You can only enter page numbers between 3 and 511"));
    QVERIFY(!applyEnabled());
    widget<QCheckBox>("chkBxCvrFrontIn")->click();
    QVERIFY(!hasMark(title));
    QCOMPARE(tab()->extraOptionValues().value("JmPageinsertNums"), QStringLiteral("2"));
    QVERIFY(applyEnabled());

    // Handed over while on.
    widget<QCheckBox>("chkBxPinsPrintOntoBack")->click();
    selectText(widget<ComboBoxEx>("cmbBxPMed"), "Tray 1");
    QHash<QString, QString> values = tab()->extraOptionValues();
    QCOMPARE(values.value("JmPageInsertEnabled"), QStringLiteral("True"));
    QCOMPARE(values.value("Pins"), QStringLiteral("On"));
    QCOMPARE(values.value("JmPageinsertValue"), QStringLiteral("2"));
    QCOMPARE(values.value("JmPageinsertNums"), QStringLiteral("2"));
    QCOMPARE(values.value("JMPageinsertMedia"), QStringLiteral("Tray 1"));

    // A rejected list, then page insert off: the edit is emptied, the
    // details reset and nothing is in conflict any more.
    QTest::keyClicks(edit, "000");
    QVERIFY(!applyEnabled());
    insert->box()->click();
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!widget<QCheckBox>("chkBxPinsPrintOntoBack")->isChecked());
    QCOMPARE(widget<ComboBoxEx>("cmbBxPMed")->currentIndex(), 0);
    QVERIFY(markedChoice("cInsPrnB", "False"));
    QVERIFY(!hasMark(title));
    QVERIFY(title->toolTip().isEmpty());
    QVERIFY(!tab()->hasConstraints());
    QVERIFY(applyEnabled());
    values = tab()->extraOptionValues();
    QCOMPARE(values.value("JmPageInsertEnabled"), QStringLiteral("False"));
    QCOMPARE(values.value("Pins"), QStringLiteral("Off"));
    QCOMPARE(values.value("JmPageinsertValue"), QStringLiteral("-1"));
    QVERIFY(!values.contains("JmPageinsertNums"));
    QVERIFY(!values.contains("JMPageinsertMedia"));
}

void TstPublishingTab::printerWithoutBackCoverInsertOrBackingSource()
{
    MessageCatcher catcher;
    // First a printer with every source, leaving a rejected page list and
    // PPD texts on the labels behind.
    QVERIFY(selectQueue(kCovers));
    widget<JorCheckBoxButton>("chkButPins")->box()->click();
    QTest::keyClicks(widget<QLineEdit>("lnEditPinsPage"), "1");
    QVERIFY(hasMark(widget<QLabel>("lblPins")));

    // Stored feature switches of a printer that lacks the sources.
    OptionValueMap stored;
    stored.insert("JmCoverModeEnabled", "True");
    stored.insert("JmCovermodeRadioButtonState", "2");
    stored.insert("JmPageInsertEnabled", "True");
    stored.insert("JmPageinsertNums", "3");
    stored.insert("JmIntLvEnabled", "True");
    QVERIFY(selectQueue(kFrontOnly, stored));
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(tab())));

    // The previous printer's mark and texts are gone.
    QLabel *insertTitle = widget<QLabel>("lblPins");
    QCOMPARE(insertTitle->text(), QStringLiteral("Page insert:"));
    QVERIFY(insertTitle->toolTip().isEmpty());
    QCOMPARE(widget<QLabel>("lblPMed")->text(), QStringLiteral("Paper source for page:"));
    QCOMPARE(widget<QLabel>("lblCvrM")->text(), QStringLiteral("Cover paper:"));

    // No back-cover source: its label and combo are hidden and stay off,
    // also with front-and-back covers.
    auto *cover = widget<JorCheckBoxButton>("chkButCvr");
    auto *backLabel = widget<QLabel>("lblBackCvrM");
    auto *backCombo = widget<ComboBoxEx>("cmbBxBackCvrM");
    QVERIFY(cover->isChecked());
    QVERIFY(widget<QRadioButton>("rdButCvrFrontBack")->isChecked());
    QVERIFY(!backLabel->isVisible() && !backCombo->isVisible());
    QVERIFY(!cover->attachedControls().contains(backCombo));
    QVERIFY(!cover->attachedControls().contains(backLabel));
    QVERIFY(!backCombo->isEnabled() && !backLabel->isEnabled());
    cover->box()->click();
    cover->box()->click();
    widget<QRadioButton>("rdButCvrFrontBack")->click();
    QVERIFY(!backCombo->isEnabled() && !backLabel->isEnabled());
    // The dialog leaves the labels alone without a back-cover source.
    selectText(widget<ComboBoxEx>("cmbBxCvrM"), "Inserter tray 1");
    dialog->togglePublishingFronAndBackLabel();
    QVERIFY(widget<QLabel>("lblCvrFront")->isEnabled());

    // No insert or backing source: both features stay off and disabled,
    // after the reload and after the dialog's conflict passes.
    auto *insert = widget<JorCheckBoxButton>("chkButPins");
    auto *interleave = widget<JorCheckBoxButton>("chkButTint");
    QVERIFY(!insert->isEnabled() && !insert->isChecked());
    QVERIFY(!interleave->isEnabled() && !interleave->isChecked());
    QVERIFY(widget<ComboBoxEx>("cmbBxPMed")->count() == 0);
    QVERIFY(!widget<QLineEdit>("lnEditPinsPage")->isEnabled());
    QVERIFY(!tab()->hasConstraints());
    QVERIFY(applyEnabled());
    const QHash<QString, QString> values = tab()->extraOptionValues();
    QCOMPARE(values.value("Pins"), QStringLiteral("Off"));
    QCOMPARE(values.value("JmIntLvEnabled"), QStringLiteral("False"));

    // A printer without any of the tab's options: the tab is unavailable.
    QVERIFY(selectQueue("jorvane-mono-minimal.ppd"));
    QVERIFY(!tab()->isAvailable());
    QVERIFY(!tabs->isTabEnabled(tabs->indexOf(tab())));
    QVERIFY(!tab()->hasConstraints());
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
}

void TstPublishingTab::reloadRestoresStoredSettings_data()
{
    QTest::addColumn<bool>("interleaving");
    QTest::newRow("cover and page insert") << false;
    QTest::newRow("interleaving") << true;
}

void TstPublishingTab::reloadRestoresStoredSettings()
{
    QFETCH(bool, interleaving);
    QVERIFY(selectQueue(kCovers));
    if (interleaving) {
        selectText(dialog->generalTabPtr()->mediaTypeBox(), "Transparency");
        widget<JorCheckBoxButton>("chkButTint")->box()->click();
        widget<QCheckBox>("chkBxTintPrintOnto")->click();
        selectText(widget<ComboBoxEx>("cmbBxTMed"), "Tray 2");
    } else {
        widget<JorCheckBoxButton>("chkButCvr")->box()->click();
        widget<QRadioButton>("rdButCvrFrontBack")->click();
        selectText(widget<ComboBoxEx>("cmbBxCvrM"), "Tray 1");
        selectText(widget<ComboBoxEx>("cmbBxBackCvrM"), "Tray 2");
        widget<QCheckBox>("chkBxCvrFrontOut")->click();
        widget<QCheckBox>("chkBxCvrBackIn")->click();
        widget<JorCheckBoxButton>("chkButPins")->box()->click();
        QTest::keyClicks(widget<QLineEdit>("lnEditPinsPage"), "9, 7-5");
        widget<QCheckBox>("chkBxPinsPrintOntoFront")->click();
        widget<QCheckBox>("chkBxPinsPrintOntoBack")->click();
        selectText(widget<ComboBoxEx>("cmbBxPMed"), "Tray 1");
    }
    QVERIFY(applyEnabled());
    const QHash<QString, QString> before = tab()->extraOptionValues();
    QCOMPARE(before.size(), interleaving ? 7 : 12);

    // What Apply writes to the settings file holds every pair.
    const OptionValueMap map = LpoptionsWriter::collectAllOptionValues(dialog->allTabs());
    QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, map));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(SettingsStore::readStoredValue(it.key()), it.value());

    // Everything switched off, then read back.
    for (const char *name : {"chkButCvr", "chkButPins", "chkButTint"}) {
        auto *button = widget<JorCheckBoxButton>(name);
        if (button->isChecked())
            button->box()->click();
    }
    QVERIFY(tab()->extraOptionValues() != before);
    reloadFromStore();
    QCOMPARE(tab()->extraOptionValues(), before);
    QVERIFY(applyEnabled());
    if (interleaving) {
        QVERIFY(widget<QCheckBox>("chkBxTintPrintOnto")->isChecked());
        QCOMPARE(widget<ComboBoxEx>("cmbBxTMed")->currentText(), QStringLiteral("Tray 2"));
        QVERIFY(markedChoice("cIntBut", "True"));
    } else {
        QCOMPARE(before.value("JmPageinsertNums"), QStringLiteral("5,6,7,9"));
        QCOMPARE(widget<QLineEdit>("lnEditPinsPage")->text(), QStringLiteral("5,6,7,9"));
        QVERIFY(widget<QRadioButton>("rdButCvrFrontBack")->isChecked());
        QVERIFY(widget<ComboBoxEx>("cmbBxBackCvrM")->isEnabled());
        QVERIFY(widget<QLabel>("lblCvrBack")->isEnabled());
        QVERIFY(markedChoice("cCovBRad", "True"));
        QVERIFY(markedChoice("cCovPOBI", "True"));
        QVERIFY(markedChoice("BackCvrM", "Tray2"));
        QVERIFY(markedChoice("cInsPrnB", "True"));
    }

}

void TstPublishingTab::storedFeatureSettingsAreReadExactly()
{
    OptionValueMap stored;
    stored.insert("JmCoverModeEnabled", "true");
    stored.insert("JmCoverModeValue", "many");
    stored.insert("JmPageInsertEnabled", "True");
    stored.insert("JmPageinsertValue", "-3");
    stored.insert("JmIntLvEnabled", "TRUE");
    stored.insert("JmIntLvValue", "2");
    QVERIFY(selectQueue(kCovers, stored));
    QVERIFY(!widget<JorCheckBoxButton>("chkButCvr")->isChecked());
    for (const char *name : {"chkBxCvrFrontOut", "chkBxCvrFrontIn", "chkBxCvrBackOut", "chkBxCvrBackIn",
                             "chkBxPinsPrintOntoFront", "chkBxPinsPrintOntoBack"})
        QVERIFY2(!widget<QCheckBox>(name)->isChecked(), name);
    QVERIFY(!widget<JorCheckBoxButton>("chkButTint")->isChecked());
    // Page insert on without a stored list: an empty edit keeps the tab
    // in conflict until pages are typed.
    QVERIFY(widget<JorCheckBoxButton>("chkButPins")->isChecked());
    QVERIFY(widget<QLineEdit>("lnEditPinsPage")->text().isEmpty());
    QVERIFY(tab()->hasConstraints());
    // (A printer change enables Apply; the next pass holds it back.)
    dialog->setConstraints();
    QVERIFY(!applyEnabled());
    QTest::keyClicks(widget<QLineEdit>("lnEditPinsPage"), "12");
    QVERIFY(!tab()->hasConstraints());
    QVERIFY(applyEnabled());
}

void TstPublishingTab::sourcesGoBackToTheirOffChoice_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("off choices first") << QString::fromLatin1(kCovers);
    QTest::newRow("off choices last") << QStringLiteral("publishing-offlast.ppd");
}

// Going back to a front cover only, switching covers off and switching
// page insert off put the paper sources back on their off choice, wherever
// the PPD lists it; Apply sends that choice.
void TstPublishingTab::sourcesGoBackToTheirOffChoice()
{
    QFETCH(QString, fixture);
    QVERIFY(selectQueue(fixture.toLatin1().constData()));
    auto *front = widget<ComboBoxEx>("cmbBxCvrM");
    auto *back = widget<ComboBoxEx>("cmbBxBackCvrM");
    auto *insertSource = widget<ComboBoxEx>("cmbBxPMed");
    widget<JorCheckBoxButton>("chkButCvr")->box()->click();
    widget<QRadioButton>("rdButCvrFrontBack")->click();
    selectText(front, "Tray 1");
    selectText(back, "Tray 2");
    QVERIFY(markedChoice("BackCvrM", "Tray2"));

    widget<QRadioButton>("rdButCvrFront")->click();
    QCOMPARE(back->currentText(), QStringLiteral("Off"));
    QVERIFY(markedChoice("BackCvrM", "None"));
    QCOMPARE(LpoptionsWriter::collectAllOptionValues(dialog->allTabs()).value("BackCvrM"), QStringLiteral("None"));
    QCOMPARE(tab()->collectOptionValues().value("CvrM"), QStringLiteral("Tray1"));

    widget<JorCheckBoxButton>("chkButCvr")->box()->click();
    QCOMPARE(front->currentText(), QStringLiteral("Off"));
    QVERIFY(markedChoice("CvrM", "None"));
    QCOMPARE(tab()->collectOptionValues().value("CvrM"), QStringLiteral("None"));

    widget<JorCheckBoxButton>("chkButPins")->box()->click();
    selectText(insertSource, "Tray 1");
    widget<JorCheckBoxButton>("chkButPins")->box()->click();
    QCOMPARE(insertSource->currentText(), QStringLiteral("Off"));
    QVERIFY(markedChoice("Pmed", "None"));
    QCOMPARE(tab()->collectOptionValues().value("Pmed"), QStringLiteral("None"));
    QVERIFY(applyEnabled());
}

// A page insert left in conflict on one printer does not hold Apply back
// on a printer without any publishing option.
void TstPublishingTab::unavailableTabHoldsNoConflict()
{
    QVERIFY(selectQueue(kCovers));
    widget<JorCheckBoxButton>("chkButPins")->box()->click();
    QVERIFY(tab()->hasConstraints());
    QVERIFY(!applyEnabled());
    QVERIFY(selectQueue("jorvane-mono-minimal.ppd"));
    dialog->setConstraints();
    QVERIFY(!tab()->isAvailable());
    QVERIFY(!tab()->hasConstraints());
    QVERIFY(applyEnabled());
}

QTEST_MAIN(TstPublishingTab)
#include "tst_publishingtab.moc"
