// The colour and monochrome adjustment dialogs on their own, headless,
// against the model of a fixture PPD and a private settings file: the
// number formats of the value lists, the slider / line-edit coupling, the
// hue exclusivity, the mode rules, loading stored values, OK and Cancel.
#include "../model/TestPpd.h"
#include "support/TestUserDir.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "tabs/adjustmentDialog.h"
#include "tabs/monoDialog.h"
#include "ui/ComboBoxEx.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include "AdjustmentWidgets.h"
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Walks the pairs in order and returns the value of the first pair whose key matches. An absent
// key gives "<missing>" rather than an empty string, so a QCOMPARE against an expected empty or
// "0" value still fails and shows which key was never emitted.
QString valueOf(const QList<QPair<QString, QString>> &list, const QString &key)
{
    for (const auto &pair : list) {
        if (pair.first == key)
            return pair.second;
    }
    return QStringLiteral("<missing>");
}

// Keeps the pairs' order and any repeated keys, so comparing the result with a list checks both
// which keys a dialog emits and their sequence.
QStringList keysOf(const QList<QPair<QString, QString>> &list)
{
    QStringList keys;
    for (const auto &pair : list)
        keys << pair.first;
    return keys;
}

// Reads the marked choice straight from the global model that init installed. The option name must
// exist in the loaded fixture, because findOption's result is used without a check. An option with
// no marked choice gives an empty string.
QString markedKey(const char *option)
{
    OptionChoice *marked = currentModel->findOption(QString::fromLatin1(option))->markedChoice();
    return marked ? marked->key() : QString();
}

// The seven hue rows, in the same order as the start of adjustmentKeys(). The hue combo box
// follows this order too: index 3 is CaHg, the "Green" row in storedValuesAreLoaded.
const QStringList hueKeys{"CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm"};

} // namespace

// Each private slot runs between init and cleanup, so every test starts with a fresh user
// directory, a freshly loaded fixture model and an empty settings path.
class TestAdjustmentDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colourValueFormats_data();
    void colourValueFormats();
    void monoValueFormats_data();
    void monoValueFormats();
    void valueListsInOrder();
    void widgetsAndRanges();

    void hueSlidersExcludeMaster();
    void typingMovesOnlyItsSlider();
    void validatorsRefuseOutOfRange();
    void uncheckingCustomResetsEverything();
    void switchingModeClearsBothGroups();
    void storedValuesAreLoaded_data();
    void storedValuesAreLoaded();
    void cancelRestoresWhatWasShown_data();
    void cancelRestoresWhatWasShown();
    void okSavesTheControls();
    void resetStatesClearsSavedValues();

    void monoLoadsTypesAndResets();
    void monoCancelRestoresWhatWasShown_data();
    void monoCancelRestoresWhatWasShown();
    void monoOk();

private:
    // Writes the settings file the dialogs read from.
    void store(const QList<QPair<QString, QString>> &entries)
    {
        // The map is rebuilt on every call and then written as the whole settings file, so each
        // store replaces what an earlier store wrote instead of adding to it.
        OptionValueMap map;
        for (const auto &entry : entries)
            map.insert(entry.first, entry.second);
        // A failing QVERIFY only returns from this helper. QtTest still marks the test as failed,
        // but the caller's later checks keep running.
        QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, map));
    }
    // Runs the dialog modally; `whileOpen` runs inside its event loop and
    // must close it.
    static void runModal(QDialog *dialog, const std::function<void()> &whileOpen)
    {
        // Set inside the timer lambda. If it is still false after exec returns, the dialog's event
        // loop ended without ever running whileOpen.
        bool ran = false;
        // The zero-delay timer is queued before exec, so it fires inside the dialog's own event
        // loop, once the dialog is shown. The dialog is the context object, so the lambda is
        // dropped if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [&] {
            ran = true;
            whileOpen();
            // If whileOpen leaves the dialog open, rejecting it here ends exec instead of leaving
            // the test blocked in the modal loop.
            if (dialog->isVisible())
                dialog->reject();
        });
        dialog->exec();
        QVERIFY(ran);
    }

    // Closes an open dialog without OK, the way the row names.
    static void closeWithoutOk(QDialog *dialog, QDialogButtonBox *buttons, const QString &how)
    {
        // The three rows reach the dialog's reject path in different ways: the Cancel button,
        // QDialog's Escape handling, and a close request, which QDialog also treats as reject. Any
        // string other than "Cancel" or "Escape" falls through to close().
        if (how == QLatin1String("Cancel"))
            buttons->button(QDialogButtonBox::Cancel)->click();
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    }
    // Shared by the colour and mono cancel tests, so both dialogs are checked with the same three
    // ways of closing.
    static void closingWays()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("window closed") << "close";
    }

    // Owned by the test object so that cleanup's reset removes the private directory.
    // currentSettingsFile points into it.
    std::unique_ptr<TestUserDir> userDir;
};

void TestAdjustmentDialogs::init()
{
    // Created first, so that makeUserDirectory and the settings path below resolve inside the
    // private directory and not the real one.
    userDir = std::make_unique<TestUserDir>();
    QVERIFY(SettingsStore::makeUserDirectory());
    TestPpd ppd = TestPpd::fromFixture(QStringLiteral("imaging-color.ppd"));
    QVERIFY(ppd.ppd());
    // The model gets the printer name "IColor", and the settings file below is named after it,
    // "IColor.cfg". The dialogs' loadSettings reads that file and store writes it.
    OptionModel *model = ppd.load();
    model->setPrinterName(QStringLiteral("IColor"));
    setCurrentModel(model);
    currentSettingsFile = userDir->filePath(QStringLiteral("IColor.cfg"));
}

void TestAdjustmentDialogs::cleanup()
{
    // The globals are cleared before the directory goes, so no later test can reach this test's
    // model or a settings path inside a removed directory.
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

// Each row moves one slider and expects the whole-number value and the "f"-prefixed fraction
// value. Sliders hold hundredths, and the Master slider holds whole degrees. For Master, the whole
// value drops the last digit: 175 gives "170", -175 gives "-170", and anything from -9 to 9 gives
// "00". The fraction value is the slider value itself.
void TestAdjustmentDialogs::colourValueFormats_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("fraction");

    QTest::newRow("master 0") << "CaHueMaster" << 0 << "00" << "0";
    QTest::newRow("master 5") << "CaHueMaster" << 5 << "00" << "5";
    QTest::newRow("master 7") << "CaHueMaster" << 7 << "00" << "7";
    QTest::newRow("master -5") << "CaHueMaster" << -5 << "00" << "-5";
    QTest::newRow("master 10") << "CaHueMaster" << 10 << "10" << "10";
    QTest::newRow("master 175") << "CaHueMaster" << 175 << "170" << "175";
    // Sign kept on both sides: -175 becomes "-170" whole and "-175" fraction. Compare "master -5",
    // whose whole part "00" carries no sign.
    QTest::newRow("master -175") << "CaHueMaster" << -175 << "-170" << "-175";
    QTest::newRow("master 180") << "CaHueMaster" << 180 << "180" << "180";
    QTest::newRow("master -180") << "CaHueMaster" << -180 << "-180" << "-180";
    // The slider's maximum of 180 clamps 400 before any formatting, so both values read "180".
    QTest::newRow("master past the end") << "CaHueMaster" << 400 << "180" << "180";

    // Red works in hundredths. The whole value is the integer part with ".0" appended, and the
    // fraction drops trailing zeros. For example, 250 gives "2.0" and "2.5", and 100 gives "1.0"
    // and "1".
    QTest::newRow("red 0") << "CaHr" << 0 << "0.0" << "0";
    QTest::newRow("red 1") << "CaHr" << 1 << "0.0" << "0.01";
    QTest::newRow("red 99") << "CaHr" << 99 << "0.0" << "0.99";
    // An integer part of zero carries no minus sign: -99 gives whole "0.0" but fraction "-0.99",
    // and contrast -1 below gives "0.0" and "-0.01".
    QTest::newRow("red -99") << "CaHr" << -99 << "0.0" << "-0.99";
    QTest::newRow("red 100") << "CaHr" << 100 << "1.0" << "1";
    QTest::newRow("red 250") << "CaHr" << 250 << "2.0" << "2.5";
    QTest::newRow("red -250") << "CaHr" << -250 << "-2.0" << "-2.5";
    QTest::newRow("red 1000") << "CaHr" << 1000 << "10.0" << "10";
    QTest::newRow("red -1000") << "CaHr" << -1000 << "-10.0" << "-10";
    // The whole value truncates toward zero: 255 hundredths is 2.55 and gives "2.0", never "3.0".
    QTest::newRow("saturation 255") << "Cast" << 255 << "2.0" << "2.55";
    QTest::newRow("contrast -1") << "Cact" << -1 << "0.0" << "-0.01";
    // -5000 clamps to the slider minimum of -1000, which is -10, so both values are the ends of
    // the range.
    QTest::newRow("yellow-blue past the end") << "CaYB" << -5000 << "-10.0" << "-10";
}

void TestAdjustmentDialogs::colourValueFormats()
{
    QFETCH(QString, key);
    QFETCH(int, slider);
    QFETCH(QString, whole);
    QFETCH(QString, fraction);

    // The slider is set after loadSettings with Custom never checked. The expected strings
    // therefore depend only on the slider's value, not on the adjustment mode.
    adjustmentDialog dialog(nullptr);
    dialog.loadSettings();
    sliderFor(&dialog, key)->setValue(slider);
    const auto values = dialog.optionValueList();
    QCOMPARE(valueOf(values, key), whole);
    // The fraction entry is the option key with "f" in front, such as "fCaHr" for "CaHr".
    QCOMPARE(valueOf(values, QStringLiteral("f") + key), fraction);
}

// Both mono sliders hold tenths. 55 gives whole "5.0" and fraction "5.5", -5 gives "0.0" without a
// sign and "-0.5", and 150 clamps to the maximum of 100, giving "10.0" and "10".
void TestAdjustmentDialogs::monoValueFormats_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("fraction");

    QTest::newRow("0") << 0 << "0.0" << "0";
    QTest::newRow("5") << 5 << "0.0" << "0.5";
    QTest::newRow("-5") << -5 << "0.0" << "-0.5";
    QTest::newRow("55") << 55 << "5.0" << "5.5";
    QTest::newRow("-55") << -55 << "-5.0" << "-5.5";
    QTest::newRow("100") << 100 << "10.0" << "10";
    QTest::newRow("-100") << -100 << "-10.0" << "-10";
    QTest::newRow("past the end") << 150 << "10.0" << "10";
}

void TestAdjustmentDialogs::monoValueFormats()
{
    QFETCH(int, slider);
    QFETCH(QString, whole);
    QFETCH(QString, fraction);

    monoDialog dialog(nullptr);
    dialog.loadSettings();
    // Custom is checked before the sliders move. Both sliders take the same value, so one row
    // checks the brightness pair (Malt) and the contrast pair (Mact) at once.
    customBox(&dialog)->setChecked(true);
    brightnessSliderWidget(&dialog)->setValue(slider);
    contrastSliderWidget(&dialog)->setValue(slider);
    const auto values = dialog.optionValueList();
    QCOMPARE(valueOf(values, "Malt"), whole);
    QCOMPARE(valueOf(values, "fMalt"), fraction);
    QCOMPARE(valueOf(values, "Mact"), whole);
    QCOMPARE(valueOf(values, "fMact"), fraction);
}

void TestAdjustmentDialogs::valueListsInOrder()
{
    adjustmentDialog colour(nullptr);
    colour.loadSettings();
    // The colour list holds the three mode keys first, then the 13 whole values in
    // adjustmentKeys() order, then the same 13 with "f" in front: 29 entries in all.
    QStringList expected{"Cadj", "CaColorSpace", "HueIndex"};
    const QStringList keys = adjustmentDialog::adjustmentKeys();
    QCOMPARE(keys, (QStringList{"CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm", "Cast",
                                "Cabt", "Cact", "CaCR", "CaMG", "CaYB"}));
    expected << keys;
    for (const QString &key : keys)
        expected << "f" + key;
    QCOMPARE(keysOf(colour.optionValueList()), expected);

    monoDialog mono(nullptr);
    // The mono list needs no loadSettings before it can be read. It has one mode key, the two
    // whole values, then the two fractions.
    QCOMPARE(keysOf(mono.optionValueList()), (QStringList{"Madj", "Malt", "Mact", "fMalt", "fMact"}));
}

// Checks the widgets right after construction, before any settings are loaded. The dialog is never
// shown, so the width of 250 is the slider's width without any layout pass.
void TestAdjustmentDialogs::widgetsAndRanges()
{
    adjustmentDialog colour(nullptr);
    QCOMPARE(colour.windowTitle(), QStringLiteral("Adjustment Settings"));
    QVERIFY(!(colour.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(customBox(&colour)->text(), QStringLiteral("Custom"));
    QCOMPARE(hslButton(&colour)->text(), QStringLiteral("HSL(hue, saturation and lightness)"));
    QCOMPARE(balanceButton(&colour)->text(), QStringLiteral("Color balance"));
    QCOMPARE(hueGroupBox(&colour)->title(), QStringLiteral("Hue Adjustment"));
    QCOMPARE(levelsGroupBox(&colour)->title(), QStringLiteral("Color levels:"));
    QCOMPARE(labelFor(&colour, "Cast")->text(), QStringLiteral("Saturation:"));
    QCOMPARE(labelFor(&colour, "CaCR")->text(), QStringLiteral("Cyan"));
    for (const QString &key : adjustmentDialog::adjustmentKeys()) {
        QSlider *slider = sliderFor(&colour, key);
        QLineEdit *edit = lineEditFor(&colour, key);
        QVERIFY2(slider && edit, qPrintable(key));
        // Master spans whole degrees, -180 to 180, and every other key spans -1000 to 1000
        // hundredths, which is -10 to 10. The Master line edit allows one more character (7
        // against 6).
        const int end = key == QLatin1String("CaHueMaster") ? 180 : 1000;
        QCOMPARE(slider->minimum(), -end);
        QCOMPARE(slider->maximum(), end);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->width(), 250);
        QCOMPARE(edit->maxLength(), key == QLatin1String("CaHueMaster") ? 7 : 6);
        QCOMPARE(edit->maximumWidth(), 45);
        QCOMPARE(edit->accessibleName(), "lnEdit" + key);
    }

    monoDialog mono(nullptr);
    QCOMPARE(mono.windowTitle(), QStringLiteral("Adjustment Settings"));
    for (QSlider *slider : {brightnessSliderWidget(&mono), contrastSliderWidget(&mono)}) {
        QCOMPARE(slider->minimum(), -100);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->width(), 250);
    }
    QCOMPARE(brightnessEdit(&mono)->maxLength(), 6);
}

// Moving one hue slider clears Master, and moving Master clears every single-hue slider. The
// single-hue sliders do not clear each other, and keys outside the hue set take no part in either
// rule.
void TestAdjustmentDialogs::hueSlidersExcludeMaster()
{
    adjustmentDialog dialog(nullptr);
    dialog.loadSettings();
    customBox(&dialog)->setChecked(true);
    QSlider *master = sliderFor(&dialog, "CaHueMaster");
    QSlider *red = sliderFor(&dialog, "CaHr");
    QSlider *yellow = sliderFor(&dialog, "CaHy");

    master->setValue(40);
    red->setValue(250);
    // Red moved after Master, so Master went back to 0, while red shows 250 hundredths as "2.5" in
    // its edit.
    QCOMPARE(master->value(), 0);
    QCOMPARE(lineEditFor(&dialog, "CaHueMaster")->text(), QStringLiteral("0"));
    QCOMPARE(lineEditFor(&dialog, "CaHr")->text(), QStringLiteral("2.5"));
    auto values = dialog.optionValueList();
    QCOMPARE(valueOf(values, "CaHr"), QStringLiteral("2.0"));
    QCOMPARE(valueOf(values, "fCaHr"), QStringLiteral("2.5"));

    // Two hue sliders may be set together; Master clears both and stays.
    yellow->setValue(-100);
    // Yellow moved after red, and red still holds 250: the single-hue sliders do not clear each
    // other.
    QCOMPARE(red->value(), 250);
    master->setValue(-30);
    QCOMPARE(master->value(), -30);
    QCOMPARE(red->value(), 0);
    QCOMPARE(yellow->value(), 0);
    QCOMPARE(lineEditFor(&dialog, "CaHy")->text(), QStringLiteral("0"));
    QCOMPARE(lineEditFor(&dialog, "CaHueMaster")->text(), QStringLiteral("-30"));

    // Saturation, lightness, contrast and the levels are not part of it.
    sliderFor(&dialog, "Cast")->setValue(300);
    QCOMPARE(master->value(), -30);
    master->setValue(60);
    QCOMPARE(sliderFor(&dialog, "Cast")->value(), 300);
}

// Typing into an edit moves only that edit's slider. Master typed to 12 leaves red at 250, whereas
// moving the Master slider itself would have cleared red, as hueSlidersExcludeMaster shows.
void TestAdjustmentDialogs::typingMovesOnlyItsSlider()
{
    adjustmentDialog dialog(nullptr);
    dialog.loadSettings();
    customBox(&dialog)->setChecked(true);
    QSlider *red = sliderFor(&dialog, "CaHr");
    red->setValue(250);

    QLineEdit *masterEdit = lineEditFor(&dialog, "CaHueMaster");
    masterEdit->clear();
    // keyClicks sends one key at a time, so the slider follows each partial text: "1", then "12".
    QTest::keyClicks(masterEdit, "12");
    QCOMPARE(sliderFor(&dialog, "CaHueMaster")->value(), 12);
    QCOMPARE(red->value(), 250);

    // two decimals stay on their step (2.55 * 100 is a hair below 255)
    QLineEdit *saturation = lineEditFor(&dialog, "Cast");
    saturation->clear();
    QTest::keyClicks(saturation, "2.55");
    QCOMPARE(sliderFor(&dialog, "Cast")->value(), 255);
    QCOMPARE(valueOf(dialog.optionValueList(), "fCast"), QStringLiteral("2.55"));
    saturation->clear();
    QTest::keyClicks(saturation, "-0.29");
    // Typing "-0.29" gives -29 hundredths, so the conversion keeps the sign on a fraction below
    // one.
    QCOMPARE(sliderFor(&dialog, "Cast")->value(), -29);

    // an empty or lone minus counts as 0
    saturation->setText("-");
    QCOMPARE(sliderFor(&dialog, "Cast")->value(), 0);

    // The line edit of a level pair moves its slider too.
    QLineEdit *cyanRed = lineEditFor(&dialog, "CaCR");
    cyanRed->clear();
    QTest::keyClicks(cyanRed, "-10");
    // Level keys also work in hundredths, so typing -10 moves the slider to its minimum of -1000.
    QCOMPARE(sliderFor(&dialog, "CaCR")->value(), -1000);
}

// No loadSettings is needed: the validators exist from construction. Each key is typed on its own,
// and the expected text is what remains once the validator refuses each character that would leave
// the range or the number format.
void TestAdjustmentDialogs::validatorsRefuseOutOfRange()
{
    adjustmentDialog dialog(nullptr);
    customBox(&dialog)->setChecked(true);
    struct Case {
        const char *key;
        const char *typed;
        const char *kept;
    } cases[] = {
        {"CaHueMaster", "185", "18"},   {"CaHueMaster", "-180", "-180"}, {"CaHueMaster", "1.5", "15"},
        {"CaHr", "10.5", "10"},         {"CaHr", "2.555", "2.55"},       {"CaHr", "-9.99", "-9.99"},
        {"CaYB", "x7", "7"},
    };
    for (const Case &c : cases) {
        QLineEdit *edit = lineEditFor(&dialog, QString::fromLatin1(c.key));
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QCOMPARE(edit->text(), QString::fromLatin1(c.kept));
    }

    monoDialog mono(nullptr);
    customBox(&mono)->setChecked(true);
    brightnessEdit(&mono)->clear();
    QTest::keyClicks(brightnessEdit(&mono), "-105");
    QCOMPARE(brightnessEdit(&mono)->text(), QStringLiteral("-10"));
    // The mono edit shows slider units (tenths written as a whole number). Typing "-105" keeps
    // "-10", and the slider follows to -10.
    QCOMPARE(brightnessSliderWidget(&mono)->value(), -10);
}

void TestAdjustmentDialogs::uncheckingCustomResetsEverything()
{
    adjustmentDialog dialog(nullptr);
    dialog.loadSettings();
    customBox(&dialog)->setChecked(true);
    QVERIFY(balanceButton(&dialog)->isEnabled());
    // Clicking balance mode with Custom checked is what enables the colour-levels group. The
    // sliders of both groups are then set directly, without the clearing that a mode switch would
    // cause.
    balanceButton(&dialog)->click();
    // sliders of both groups hold values (set directly, as a load does)
    for (const char *key : {"CaHr", "Cast", "Cabt", "Cact", "CaCR", "CaMG", "CaYB"})
        sliderFor(&dialog, key)->setValue(300);
    QVERIFY(balanceButton(&dialog)->isChecked());

    // Unchecking Custom zeroes every slider of both groups, switches back to HSL with its group
    // shown, and disables the mode buttons and the levels group.
    customBox(&dialog)->setChecked(false);
    for (const QString &key : adjustmentDialog::adjustmentKeys())
        QVERIFY2(sliderFor(&dialog, key)->value() == 0, qPrintable(key));
    QVERIFY(hslButton(&dialog)->isChecked());
    QVERIFY(!hueGroupBox(&dialog)->isHidden());
    QVERIFY(levelsGroupBox(&dialog)->isHidden());
    QVERIFY(!hslButton(&dialog)->isEnabled());
    QVERIFY(!levelsGroupBox(&dialog)->isEnabled());
    const auto values = dialog.optionValueList();
    // The "off" mode values: Cadj "False", CaColorSpace "-1", HueIndex "0", and a zeroed fraction
    // "0".
    QCOMPARE(valueOf(values, "Cadj"), QStringLiteral("False"));
    QCOMPARE(valueOf(values, "CaColorSpace"), QStringLiteral("-1"));
    QCOMPARE(valueOf(values, "HueIndex"), QStringLiteral("0"));
    QCOMPARE(valueOf(values, "fCaCR"), QStringLiteral("0"));
}

// CaColorSpace reads 0 for HSL and 1 for colour balance, and unchecking Custom gives -1. Every
// change of mode zeroes the sliders of both groups and the hue selector.
void TestAdjustmentDialogs::switchingModeClearsBothGroups()
{
    adjustmentDialog dialog(nullptr);
    dialog.loadSettings();
    customBox(&dialog)->setChecked(true);
    // Seven hue rows, matching hueKeys. Index 3 picks the green row, and its slider is set to 150.
    QCOMPARE(hueBox(&dialog)->count(), 7);
    hueBox(&dialog)->setCurrentIndex(3);
    sliderFor(&dialog, "CaHg")->setValue(150);
    sliderFor(&dialog, "Cabt")->setValue(-200);
    QCOMPARE(valueOf(dialog.optionValueList(), "HueIndex"), QStringLiteral("3"));

    balanceButton(&dialog)->click();
    QVERIFY(!hslButton(&dialog)->isChecked());
    QCOMPARE(sliderFor(&dialog, "CaHg")->value(), 0);
    QCOMPARE(sliderFor(&dialog, "Cabt")->value(), 0);
    // Switching to colour balance also puts the hue selector back on its first row, so HueIndex is
    // reported as "0".
    QCOMPARE(hueBox(&dialog)->currentIndex(), 0);
    QVERIFY(hueGroupBox(&dialog)->isHidden());
    QVERIFY(!levelsGroupBox(&dialog)->isHidden());
    sliderFor(&dialog, "CaMG")->setValue(420);
    auto values = dialog.optionValueList();
    QCOMPARE(valueOf(values, "CaColorSpace"), QStringLiteral("1"));
    QCOMPARE(valueOf(values, "HueIndex"), QStringLiteral("0"));
    // 420 hundredths gives the whole value "4.0".
    QCOMPARE(valueOf(values, "CaMG"), QStringLiteral("4.0"));

    hslButton(&dialog)->click();
    QCOMPARE(sliderFor(&dialog, "CaMG")->value(), 0);
    QVERIFY(!hueGroupBox(&dialog)->isHidden());
    QVERIFY(levelsGroupBox(&dialog)->isHidden());
    QCOMPARE(valueOf(dialog.optionValueList(), "CaColorSpace"), QStringLiteral("0"));
}

void TestAdjustmentDialogs::storedValuesAreLoaded_data()
{
    QTest::addColumn<QString>("modeBefore");
    // the dialog was in HSL mode already, or in colour-balance mode from
    // the settings loaded before
    QTest::newRow("from HSL") << "0";
    QTest::newRow("from colour balance") << "1";
}

// A single dialog loads three settings files one after another. Each load has to replace
// everything the previous load set, including keys the new file lacks.
void TestAdjustmentDialogs::storedValuesAreLoaded()
{
    QFETCH(QString, modeBefore);
    adjustmentDialog dialog(nullptr);
    // The first file sets the mode from the row, plus a cyan-red level of 1.5. The next load has
    // to clear that level, because its file has no fCaCR.
    store({{"Cadj", "True"}, {"CaColorSpace", modeBefore}, {"fCaCR", "1.5"}});
    dialog.loadSettings();
    // Balance mode is checked only when the stored CaColorSpace is "1".
    QCOMPARE(balanceButton(&dialog)->isChecked(), modeBefore == QLatin1String("1"));

    // No fCaHr: Red loads 0. HueIndex 3 is the Green row.
    store({{"Cadj", "True"}, {"CaColorSpace", "0"}, {"HueIndex", "3"}, {"fCaHg", "-1.25"},
           {"fCast", "2.55"}, {"fCaHueMaster", "0"}});
    dialog.loadSettings();
    QVERIFY(customBox(&dialog)->isChecked());
    QVERIFY(hslButton(&dialog)->isChecked());
    QCOMPARE(markedKey("Cadj"), QStringLiteral("True"));
    QCOMPARE(markedKey("CaColorSpace"), QStringLiteral("0"));
    QCOMPARE(hueBox(&dialog)->currentIndex(), 3);
    QCOMPARE(hueBox(&dialog)->currentText(), QStringLiteral("Green"));
    for (const QString &key : hueKeys) {
        const bool shown = key == QLatin1String("CaHg");
        // Only the row picked by HueIndex 3, CaHg, is visible: its slider, its edit and its label.
        // The other six hue rows, Master included, stay hidden.
        QCOMPARE(!sliderFor(&dialog, key)->isHidden(), shown);
        QCOMPARE(!lineEditFor(&dialog, key)->isHidden(), shown);
        QCOMPARE(!labelFor(&dialog, key)->isHidden(), shown);
    }
    // The stored "-1.25" becomes -125 hundredths. It is shown back as "-1.25", and its whole value
    // truncates to "-1.0".
    QCOMPARE(sliderFor(&dialog, "CaHg")->value(), -125);
    QCOMPARE(lineEditFor(&dialog, "CaHg")->text(), QStringLiteral("-1.25"));
    QCOMPARE(sliderFor(&dialog, "CaHr")->value(), 0);
    QCOMPARE(sliderFor(&dialog, "Cast")->value(), 255);
    // Zero because this file has no fCaCR, even though the previous load set 1.5.
    QCOMPARE(sliderFor(&dialog, "CaCR")->value(), 0);
    QCOMPARE(dialog.savedHueIndex(), 3);
    const auto values = dialog.optionValueList();
    QCOMPARE(valueOf(values, "HueIndex"), QStringLiteral("3"));
    QCOMPARE(valueOf(values, "fCaHg"), QStringLiteral("-1.25"));
    QCOMPARE(valueOf(values, "CaHg"), QStringLiteral("-1.0"));

    // Nothing stored: no adjustment.
    store({});
    // With an empty file, Custom is off, both mode options are marked off, and every fraction
    // reads "0".
    dialog.loadSettings();
    QVERIFY(!customBox(&dialog)->isChecked());
    QCOMPARE(markedKey("Cadj"), QStringLiteral("False"));
    QCOMPARE(markedKey("CaColorSpace"), QStringLiteral("-1"));
    QCOMPARE(valueOf(dialog.optionValueList(), "fCaHg"), QStringLiteral("0"));
}

void TestAdjustmentDialogs::cancelRestoresWhatWasShown_data()
{
    closingWays();
}

// Closing without OK takes back every change: the next Apply sends (and
// the settings file keeps) what the dialog showed when it opened.
void TestAdjustmentDialogs::cancelRestoresWhatWasShown()
{
    // The fixture stores HSL mode with red at 2.5. The list captured before opening is what every
    // way of closing must return to.
    QFETCH(QString, how);
    adjustmentDialog dialog(nullptr);
    store({{"Cadj", "True"}, {"CaColorSpace", "0"}, {"HueIndex", "1"}, {"fCaHr", "2.5"}});
    dialog.loadSettings();
    const QList<QPair<QString, QString>> before = dialog.optionValueList();
    QCOMPARE(valueOf(before, "fCaHr"), QStringLiteral("2.5"));

    // Inside the modal loop, two sliders move, the mode changes to colour balance, and a level
    // moves, so both groups and the mode differ from what was shown when the dialog opened.
    runModal(&dialog, [&] {
        sliderFor(&dialog, "CaHr")->setValue(500);
        sliderFor(&dialog, "Cast")->setValue(-300);
        balanceButton(&dialog)->click();
        sliderFor(&dialog, "CaYB")->setValue(-375);
        closeWithoutOk(&dialog, buttons(&dialog), how);
    });
    QVERIFY(!dialog.isVisible());
    // After closing, the value list, the red slider (250), the HSL mode and the model's marks all
    // match the opening state.
    QCOMPARE(dialog.optionValueList(), before);
    QCOMPARE(sliderFor(&dialog, "CaHr")->value(), 250);
    QVERIFY(hslButton(&dialog)->isChecked());
    // savedValueList pairs each key with a double. Index 1 is CaHr because CaHueMaster comes first
    // in adjustmentKeys().
    QCOMPARE(dialog.savedValueList().at(1), qMakePair(QStringLiteral("CaHr"), 2.5));
    QCOMPARE(markedKey("Cadj"), QStringLiteral("True"));
    QCOMPARE(markedKey("CaColorSpace"), QStringLiteral("0"));

    // Custom switched off and closed without OK: still on.
    runModal(&dialog, [&] {
        customBox(&dialog)->setChecked(false);
        closeWithoutOk(&dialog, buttons(&dialog), how);
    });
    QVERIFY(customBox(&dialog)->isChecked());
    QCOMPARE(dialog.optionValueList(), before);
}

void TestAdjustmentDialogs::okSavesTheControls()
{
    adjustmentDialog dialog(nullptr);
    store({{"Cadj", "True"}, {"CaColorSpace", "0"}, {"HueIndex", "1"}, {"fCaHr", "2.5"}});
    dialog.loadSettings();
    // Red loads as 250. Switching to balance inside the dialog clears it, so after OK the saved
    // CaHr is 0.0.
    QSlider *red = sliderFor(&dialog, "CaHr");

    int shownOnOpen = -1;
    runModal(&dialog, [&] {
        shownOnOpen = red->value();
        customBox(&dialog)->setChecked(true);
        balanceButton(&dialog)->click();
        sliderFor(&dialog, "CaYB")->setValue(-375);
        buttons(&dialog)->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(shownOnOpen, 250);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(markedKey("Cadj"), QStringLiteral("True"));
    QCOMPARE(markedKey("CaColorSpace"), QStringLiteral("1"));
    // CaYB is the last adjustment key, so it is the last saved pair. -375 hundredths is -3.75.
    QCOMPARE(dialog.savedValueList().last(), qMakePair(QStringLiteral("CaYB"), -3.75));
    QCOMPARE(dialog.savedValueList().at(1), qMakePair(QStringLiteral("CaHr"), 0.0));
    QCOMPARE(valueOf(dialog.optionValueList(), "fCaYB"), QStringLiteral("-3.75"));

    // Unchecked "Custom" saved: the options are marked off.
    runModal(&dialog, [&] {
        customBox(&dialog)->setChecked(false);
        buttons(&dialog)->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(markedKey("Cadj"), QStringLiteral("False"));
    QCOMPARE(markedKey("CaColorSpace"), QStringLiteral("-1"));
}

// Stored balance mode with fCaMG "-4" loads as -400. resetStates then clears the marks, Custom and
// the sliders. The colour dialog keeps its saved entries with every value at 0.0, while the mono
// dialog's list is emptied.
void TestAdjustmentDialogs::resetStatesClearsSavedValues()
{
    adjustmentDialog dialog(nullptr);
    store({{"Cadj", "True"}, {"CaColorSpace", "1"}, {"fCaMG", "-4"}});
    dialog.loadSettings();
    QCOMPARE(sliderFor(&dialog, "CaMG")->value(), -400);
    dialog.resetStates();
    QCOMPARE(markedKey("Cadj"), QStringLiteral("False"));
    QCOMPARE(markedKey("CaColorSpace"), QStringLiteral("-1"));
    QVERIFY(!customBox(&dialog)->isChecked());
    QCOMPARE(sliderFor(&dialog, "CaMG")->value(), 0);
    for (const auto &saved : dialog.savedValueList())
        QCOMPARE(saved.second, 0.0);
    QVERIFY(hslButton(&dialog)->isChecked());
}

void TestAdjustmentDialogs::monoLoadsTypesAndResets()
{
    monoDialog dialog(nullptr);
    // fMalt "-5.5" loads as slider -55. The mono edit shows the slider value "-55", not the
    // fraction, and fMact "2.3" becomes 23.
    store({{"Madj", "True"}, {"fMalt", "-5.5"}, {"fMact", "2.3"}});
    dialog.loadSettings();
    QCOMPARE(markedKey("Madj"), QStringLiteral("True"));
    QVERIFY(customBox(&dialog)->isChecked());
    QVERIFY(brightnessSliderWidget(&dialog)->isEnabled());
    QCOMPARE(brightnessSliderWidget(&dialog)->value(), -55);
    QCOMPARE(brightnessEdit(&dialog)->text(), QStringLiteral("-55"));
    QCOMPARE(contrastSliderWidget(&dialog)->value(), 23);
    auto values = dialog.optionValueList();
    // The whole value truncates the same way as in colour mode: -55 tenths gives "-5.0".
    QCOMPARE(valueOf(values, "Malt"), QStringLiteral("-5.0"));
    QCOMPARE(valueOf(values, "fMalt"), QStringLiteral("-5.5"));

    // typing moves the slider, the slider the text
    contrastEdit(&dialog)->clear();
    QTest::keyClicks(contrastEdit(&dialog), "-70");
    QCOMPARE(contrastSliderWidget(&dialog)->value(), -70);
    brightnessSliderWidget(&dialog)->setValue(12);
    QCOMPARE(brightnessEdit(&dialog)->text(), QStringLiteral("12"));

    // unchecking "Custom" shows 0 in both and disables them
    customBox(&dialog)->setChecked(false);
    QCOMPARE(brightnessEdit(&dialog)->text(), QStringLiteral("0"));
    QCOMPARE(contrastEdit(&dialog)->text(), QStringLiteral("0"));
    QCOMPARE(contrastSliderWidget(&dialog)->value(), 0);
    QVERIFY(!contrastEdit(&dialog)->isEnabled());
    values = dialog.optionValueList();
    QCOMPARE(valueOf(values, "Madj"), QStringLiteral("False"));
    QCOMPARE(valueOf(values, "fMact"), QStringLiteral("0"));

    // resetStates: Madj off, nothing saved, controls at 0
    customBox(&dialog)->setChecked(true);
    brightnessSliderWidget(&dialog)->setValue(40);
    dialog.resetStates();
    QCOMPARE(markedKey("Madj"), QStringLiteral("False"));
    // Unlike the colour dialog, whose saved pairs remain at 0.0, the mono dialog's saved list is
    // empty after resetStates.
    QVERIFY(dialog.savedValueList().isEmpty());
    QVERIFY(!customBox(&dialog)->isChecked());
    QCOMPARE(brightnessSliderWidget(&dialog)->value(), 0);
}

void TestAdjustmentDialogs::monoCancelRestoresWhatWasShown_data()
{
    closingWays();
}

void TestAdjustmentDialogs::monoCancelRestoresWhatWasShown()
{
    QFETCH(QString, how);
    monoDialog dialog(nullptr);
    // Stored "3" loads as 30 tenths. The mono saved list holds int pairs, so 30 is compared as an
    // integer.
    store({{"Madj", "True"}, {"fMalt", "3"}});
    dialog.loadSettings();
    const QList<QPair<QString, QString>> before = dialog.optionValueList();
    runModal(&dialog, [&] {
        brightnessSliderWidget(&dialog)->setValue(-90);
        contrastSliderWidget(&dialog)->setValue(45);
        customBox(&dialog)->setChecked(false);
        closeWithoutOk(&dialog, buttons(&dialog), how);
    });
    // Both sliders and Custom changed inside the dialog, and closing without OK restores the
    // loaded state in the value list, the controls and the model's mark.
    QCOMPARE(dialog.optionValueList(), before);
    QVERIFY(customBox(&dialog)->isChecked());
    QCOMPARE(brightnessSliderWidget(&dialog)->value(), 30);
    QCOMPARE(dialog.savedValueList().first(), qMakePair(QStringLiteral("Malt"), 30));
    QCOMPARE(markedKey("Madj"), QStringLiteral("True"));
}

void TestAdjustmentDialogs::monoOk()
{
    monoDialog dialog(nullptr);
    store({{"Madj", "True"}, {"fMalt", "3"}});
    dialog.loadSettings();
    int shownOnOpen = 0;
    runModal(&dialog, [&] {
        shownOnOpen = brightnessSliderWidget(&dialog)->value();
        contrastSliderWidget(&dialog)->setValue(45);
        buttons(&dialog)->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(shownOnOpen, 30);
    // After OK the saved list holds exactly brightness then contrast, in slider units: 30 loaded
    // and 45 set.
    QCOMPARE(dialog.savedValueList(),
             (QList<QPair<QString, int>>{{QStringLiteral("Malt"), 30}, {QStringLiteral("Mact"), 45}}));
    QCOMPARE(markedKey("Madj"), QStringLiteral("True"));
    // 45 tenths gives the whole value "4.0".
    QCOMPARE(valueOf(dialog.optionValueList(), "Mact"), QStringLiteral("4.0"));
}

// Builds the application object and runs every private slot. The moc include that follows is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAdjustmentDialogs)
#include "tst_adjustmentdialogs.moc"
