// The Finishing tab inside the real main dialog, without a print system:
// printers are selected from fixture PPDs through the dialog's
// printerChanged, so that every reload and conflict pass runs as for a
// user. Covers the fold buttons and the fold type they write, the staple
// and punch modes restored from stored values, the staple-method rule, the
// fold modes a printer offers, the rotate title by locale, the values
// collected for Apply, and the constraint rules that reach the tab.
#include "app/MessageCatcher.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/RotateLabelText.h"
#include "model/jOption.h"
#include "printing/LpoptionsWriter.h"
#include "profiles/SettingsStore.h"
#include "tabs/BookletTab.h"
#include "tabs/FinishingTab.h"
#include "tabs/GeneralTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Used both as the model's printer name and for the settings file's name, so the path that select
// writes is the one the dialog reads.
const char *const kQueue = "JFinish";

// Values of the settings file, key -> value.
using Stored = QHash<QString, QString>;

// The key of the option's marked choice, "-" when none is marked.
QString marked(const QString &key)
{
    // A key the current model does not have gives "(no option)". That differs from "-" and from
    // every choice key, so a comparison with "None" or "False" cannot pass by accident.
    jOption *option = currentOption(key);
    if (!option)
        return QStringLiteral("(no option)");
    return option->markedChoice() ? option->markedChoice()->key() : QStringLiteral("-");
}

// Works only when the combo box uses a QStandardItemModel, as QComboBox does by default. A
// greyed-out item has lost Qt::ItemIsEnabled. Another model type or an index past the end gives
// false.
bool itemSelectable(QComboBox *combo, int index)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    return model && model->item(index) && (model->item(index)->flags() & Qt::ItemIsEnabled);
}

// The row of a widget in a grid layout, -1 when it is not in it.
int rowIn(QGridLayout *grid, QWidget *widget)
{
    // indexOf gives -1 for a widget the grid does not manage directly, including widgets placed
    // inside a nested layout.
    const int index = grid->indexOf(widget);
    if (index < 0)
        return -1;
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return row;
}

// Same lookup as rowIn, returning the column. The spans are read but ignored.
int columnIn(QGridLayout *grid, QWidget *widget)
{
    const int index = grid->indexOf(widget);
    if (index < 0)
        return -1;
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return column;
}

} // namespace

// One dialog is built, with no print system, for each test. Printers are swapped in from fixture
// PPDs, and the globals currentModel, currentSettingsFile, knownPrinters and settingsValid carry
// state between the dialog and the checks.
class TestFinishingTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsAndRegistration();
    void placedAfterLayoutTab();
    void zFoldRowsShareTriFoldCells();
    void foldModesOffered_data();
    void foldModesOffered();
    void featureOfferedByItsOwnOption_data();
    void featureOfferedByItsOwnOption();
    void foldSwitchedOffResetsItsDetails_data();
    void foldSwitchedOffResetsItsDetails();
    void printerWithoutRotateOrSeparationShowsOff();
    void markFoldWritesFoldType_data();
    void markFoldWritesFoldType();
    void allFourFoldsMarkTheLabels();
    void uncheckingTheLastFoldResetsTheFoldKeys();
    void foldTypeConflictMark();
    void storedFoldTypeChecksItsButton_data();
    void storedFoldTypeChecksItsButton();
    void stapleAndPunchFromStoredValues_data();
    void stapleAndPunchFromStoredValues();
    void stapleMethodFollowsScnt_data();
    void stapleMethodFollowsScnt();
    void valuesCollectedForApply();
    void mediaTypeForbidsFoldMode();
    void foldingTrayGroupsForbidOutputBins();
    void bookletGroupsForbidStapling();
    void unavailableTabUnchecksFolds();
    void rotateLabelTextByLanguage_data();
    void rotateLabelTextByLanguage();
    void rotateTitleFollowsSystemLocale_data();
    void rotateTitleFollowsSystemLocale();

private:
    // Makes the fixture the selected printer with these stored values, as
    // the Printer tab does, and lets the dialog switch to it.
    void select(const QString &fixture, const Stored &stored = Stored());
    // The tab belongs to the dialog, so the pointer stays valid only until cleanup resets the
    // dialog.
    FinishingTab *tab() const { return dialog->finishingTabPtr(); }
    // The grid of the fold column, the first item of the tab's layout.
    QGridLayout *leftGrid() const { return qobject_cast<QGridLayout *>(tab()->layout()->itemAt(0)->layout()); }
    // The bi-fold sheets caption (its accessible name is the tri-fold
    // print side's, "lblFldB": the one placed in the bi-fold rows).
    QLabel *biFoldSheetsCaption() const
    {
        for (QLabel *label : tab()->findChildren<QLabel *>()) {
            // Both captions share the accessible name "lblFldB". The row filter picks the bi-fold
            // one, which foldModesOffered expects at row 12 or 14, below the tri-fold rows 5 to 8.
            if (label->accessibleName() == QLatin1String("lblFldB") && rowIn(leftGrid(), label) >= 12)
                return label;
        }
        return nullptr;
    }
    void click(JorCheckBoxButton *button)
    {
        // Fails the test outright if the button is hidden or disabled, rather than letting the
        // click go nowhere. The click lands on the button's picture widget, as a user's would.
        QVERIFY(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button->picture(), Qt::LeftButton);
    }
    template <typename T>
    T *named(const QString &name) const
    {
        // The warning names the widget when the lookup fails, so a renamed accessible name shows
        // up in the log before the caller uses the null pointer.
        T *widget = findByName<T>(tab(), name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    void choose(const QString &comboName, const QString &text)
    {
        // Searches the whole dialog, not just this tab, so combo boxes on the General tab (media
        // type, output bin, page size) can be chosen too. setCurrentIndex emits the same
        // index-change signals as a user's choice.
        auto *combo = findByName<ComboBoxEx>(dialog.get(), comboName);
        QVERIFY2(combo, qPrintable(comboName));
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(comboName + ": " + text));
        // The combo box must be enabled, so a choice that a constraint has disabled cannot be made
        // through this helper.
        QVERIFY(combo->isEnabled());
        combo->setCurrentIndex(index);
    }

    // The private directory that TestUserDir provides for SettingsStore paths for the length of
    // one test.
    std::unique_ptr<TestUserDir> userDir;
    // Rebuilt for each test in init and destroyed first in cleanup, before the model and the
    // directory it reads.
    std::unique_ptr<JorDialog> dialog;
};

void TestFinishingTab::initTestCase()
{
    // Nothing answers on this port: no destination list depends on the
    // machine's own CUPS.
    qputenv("CUPS_SERVER", "localhost:1");
}

void TestFinishingTab::init()
{
    userDir = std::make_unique<TestUserDir>();
    // Consent is written into the fresh directory before the dialog is constructed. knownPrinters
    // is cleared so no printer list carries over from an earlier test.
    QVERIFY(SettingsStore::writeConsent(true));
    knownPrinters.clear();
    dialog = std::make_unique<JorDialog>();
    // The dialog is shown so that isVisible() means something below. Widgets of a window that was
    // never shown all report false.
    dialog->show();
}

void TestFinishingTab::cleanup()
{
    // The dialog goes first, then the model and the settings path, then the directory, so nothing
    // is left reading a removed file or a released model.
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

void TestFinishingTab::select(const QString &fixture, const Stored &stored)
{
    // Fixtures are read with the CUPS PPD API. The PPD is closed as soon as loadFromPpd returns,
    // and from then on the dialog works only from the model.
    const QByteArray path = QFile::encodeName(QStringLiteral(PRINTDECK_FIXTURES_DIR "/") + fixture);
    ppd_file_t *ppd = ppdOpenFile(path.constData());
    QVERIFY2(ppd, path.constData());
    auto *model = new OptionModel;
    model->loadFromPpd(ppd);
    ppdClose(ppd);
    model->setPrinterName(QLatin1String(kQueue));
    setCurrentModel(model);
    // An existing settings file: the dialog does not apply at once.
    currentSettingsFile = SettingsStore::printerSettingsFilePath(QLatin1String(kQueue));
    OptionValueMap values;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        values.insert(it.key(), it.value());
    // The file is written even when no stored values are given, so it always exists when
    // printerChanged runs.
    QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, values));
    MessageCatcher catcher;
    // The printer switch runs inside a MessageCatcher. Any message box it would raise fails the
    // test, with the message names in the output.
    dialog->printerChanged(1, 0, 0, 0);
    QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    // The Finishing tab is made current so its widgets are visible to the checks and clicks that
    // follow.
    dialog->tabWidgetPtr()->setCurrentWidget(tab());
}

void TestFinishingTab::controlsAndRegistration()
{
    // The first checks run before any printer is selected, so they cover what the tab builds on
    // its own: names, captions, the registered controls and the controls attached to each mode
    // button.
    FinishingTab *finishing = tab();
    QVERIFY(finishing);
    QCOMPARE(finishing->tabName(), QStringLiteral("Finishing"));
    const QStringList labels{"lblTriFld", "lblFldB", "lblFldC", "lblFldD", "lblTriFldZ", "lblZFldC",
                             "lblZFldD", "lblHalfZFld", "lblBiFld", "cmbBxLblBiFld", "lblHolePunch",
                             "lblPnch", "lblStaple", "lblStpl", "lblScnt"};
    for (const QString &name : labels)
        QVERIFY2(named<QLabel>(name), qPrintable(name));
    const QStringList combos{"cmbBxFldB", "cmbBxFldC", "cmbBxFldD", "cmbBxZFldC", "cmbBxZFldD",
                             "cmbBxBiFld", "cmbBxFldA", "cmbBxPnch", "cmbBxStpl", "cmbBxScnt"};
    for (const QString &name : combos)
        QVERIFY2(named<ComboBoxEx>(name), qPrintable(name));
    for (const char *name : {"cmbBxFldB", "cmbBxZFldD", "cmbBxBiFld", "cmbBxFldA"})
        QCOMPARE(named<ComboBoxEx>(name)->width(), 200);

    auto *separation = named<JorButtonGroup>("butGroupSep");
    QVERIFY(separation);
    QCOMPARE(separation->titleText(), QStringLiteral("Separation: "));
    QCOMPARE(separation->buttonTexts(), (QStringList{"Off", "Offset jobs", "Rotate copies"}));
    auto *rotate = named<JorButtonGroup>("butGroupRot");
    QVERIFY(rotate);
    QCOMPARE(rotate->buttonTexts(), (QStringList{"Off", "On"}));
    QCOMPARE(named<QLabel>("lblHolePunch")->text(), QStringLiteral("Punch: "));
    QCOMPARE(named<QLabel>("lblTriFld")->text(), QStringLiteral("Tri-Fold:"));
    QCOMPARE(named<QLabel>("lblScnt")->text(), QStringLiteral("Staple method"));

    // controls() maps option and mode keys to widgets: 18 keys in all, including the mode keys
    // beginning with "c". Two of them, BFpS and cEngrFld, map to widgets whose names do not follow
    // their key.
    const QHash<QString, QWidget *> &controls = finishing->controls();
    QCOMPARE(QSet<QString>(controls.keyBegin(), controls.keyEnd()),
             (QSet<QString>{"Sep", "FldB", "FldC", "FldD", "ZFldC", "ZFldD", "BiFldB", "BFpS", "Rotate", "Pnch",
                            "Stpl", "Scnt", "cTriFld", "cBiFld", "cHole", "cStpl", "cEngrFld", "cTriFldZ"}));
    QCOMPARE(controls.value("BFpS"), named<QWidget>("cmbBxFldA"));
    QCOMPARE(controls.value("cEngrFld"), named<QWidget>("chkButHalfZFld"));
    QCOMPARE(controls.value("cTriFldZ"), named<QWidget>("chkButTriFldZ"));
    const QHash<QString, QWidget *> &captions = finishing->labels();
    QCOMPARE(QSet<QString>(captions.keyBegin(), captions.keyEnd()),
             (QSet<QString>{"Sep", "Rotate", "Pnch", "Stpl", "Scnt"}));
    QCOMPARE(captions.value("Stpl"), named<QWidget>("lblStaple"));
    QCOMPARE(captions.value("Pnch"), named<QWidget>("lblPnch"));

    QList<QWidget *> buttons;
    for (JorCheckBoxButton *button : finishing->checkBoxButtonList())
        buttons << button;
    QCOMPARE(buttons, (QList<QWidget *>{named<QWidget>("chkButPnch"), named<QWidget>("chkButStpl"),
                                        named<QWidget>("chkButTriFld"), named<QWidget>("chkButBiFld"),
                                        named<QWidget>("chkButHalfZFld"), named<QWidget>("chkButTriFldZ")}));

    // Attached controls and their off texts.
    auto attachedNames = [](JorCheckBoxButton *button) {
        QStringList names;
        for (QWidget *control : button->attachedControls())
            names << control->accessibleName() + "=" + button->offText(control);
        return names;
    };
    QCOMPARE(attachedNames(named<JorCheckBoxButton>("chkButStpl")),
             (QStringList{"lblScnt=no_default", "cmbBxScnt=Off", "lblStpl=no_default", "cmbBxStpl=Off"}));
    QCOMPARE(attachedNames(named<JorCheckBoxButton>("chkButBiFld")),
             (QStringList{"cmbBxLblBiFld=no_default", "cmbBxBiFld=Off", "lblFldB=no_default", "cmbBxFldA=Off"}));
    QCOMPARE(attachedNames(named<JorCheckBoxButton>("chkButTriFldZ")),
             (QStringList{"lblZFldC=no_default", "cmbBxZFldC=Off", "lblZFldD=no_default", "cmbBxZFldD=Off"}));
    // Tri-fold carries three caption/combo pairs (print side, direction, sheets), so six attached
    // controls.
    QCOMPARE(attachedNames(named<JorCheckBoxButton>("chkButTriFld")).size(), 6);
    QCOMPARE(attachedNames(named<JorCheckBoxButton>("chkButPnch")), (QStringList{"lblPnch=no_default", "cmbBxPnch=Off"}));
    // The engineering fold has no detail settings, so nothing is attached to it.
    QVERIFY(named<JorCheckBoxButton>("chkButHalfZFld")->attachedControls().isEmpty());

    // The combo boxes list only the choices of a feature that is on.
    select("finishing-folder.ppd");
    QCOMPARE(named<ComboBoxEx>("cmbBxStpl")->findText("Off"), -1);
    QCOMPARE(named<ComboBoxEx>("cmbBxStpl")->count(), 3);
    QCOMPARE(named<ComboBoxEx>("cmbBxFldA")->count(), 2);
    // The PPD names the captions of its options.
    QCOMPARE(named<QLabel>("lblStaple")->text(), QStringLiteral("Staple:"));
}

void TestFinishingTab::placedAfterLayoutTab()
{
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    // The Finishing tab sits right after the booklet tab, and allTabs() uses the same order as the
    // tab widget.
    QCOMPARE(tabs->indexOf(tab()), tabs->indexOf(dialog->bookletTabPtr()) + 1);
    QCOMPARE(dialog->allTabs().indexOf(tab()), tabs->indexOf(tab()));
    QCOMPARE(tabs->tabText(tabs->indexOf(tab())), QStringLiteral("Finishing"));
    // No printer: no finishing.
    QVERIFY(!tab()->isAvailable());
    // A PPD without finishing options disables the tab. A PPD whose folding unit has no fold type
    // still enables it.
    select("jorvane-mono-minimal.ppd");
    QVERIFY(!tabs->isTabEnabled(tabs->indexOf(tab())));
    select("finishing-nofoldtype.ppd");
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(tab())));
}

void TestFinishingTab::zFoldRowsShareTriFoldCells()
{
    // The tri-fold direction and sheets rows and the Z-fold rows share the same cells, column 1
    // and rows 5 to 8, and only one set is shown at a time.
    select("finishing-folder.ppd");
    QGridLayout *grid = leftGrid();
    const struct {
        const char *tri;
        const char *z;
        int row;
    } pairs[] = {{"lblFldC", "lblZFldC", 5}, {"cmbBxFldC", "cmbBxZFldC", 6}, {"lblFldD", "lblZFldD", 7},
                 {"cmbBxFldD", "cmbBxZFldD", 8}};
    for (const auto &pair : pairs) {
        QWidget *tri = named<QWidget>(pair.tri);
        QWidget *z = named<QWidget>(pair.z);
        QCOMPARE(rowIn(grid, tri), pair.row);
        QCOMPARE(rowIn(grid, z), pair.row);
        QCOMPARE(columnIn(grid, tri), 1);
        QCOMPARE(columnIn(grid, z), 1);
        // Never both shown.
        QVERIFY(tri->isVisible());
        QVERIFY(!z->isVisible());
    }

    // Z-fold on: its rows take the cells; off again: the tri-fold rows.
    click(named<JorCheckBoxButton>("chkButTriFldZ"));
    QVERIFY(named<QWidget>("cmbBxZFldC")->isVisible());
    QVERIFY(!named<QWidget>("cmbBxFldC")->isVisible());
    QVERIFY(!named<QWidget>("lblFldD")->isVisible());
    choose("cmbBxZFldC", "Right to left");
    QCOMPARE(marked("ZFldC"), QStringLiteral("RightToLeft"));
    click(named<JorCheckBoxButton>("chkButTriFldZ"));
    QVERIFY(!named<QWidget>("cmbBxZFldC")->isVisible());
    QVERIFY(named<QWidget>("cmbBxFldC")->isVisible());
    QCOMPARE(named<ComboBoxEx>("cmbBxZFldC")->currentIndex(), 0);
}

// Each row names a fixture and its stored values, then what should be offered. The columns cover
// the extended folds (Z and engineering), bi- and tri-fold, the bi-fold print side, the grid row
// of the bi-fold sheets caption, the two non-off separation buttons, and the punch title.
void TestFinishingTab::foldModesOffered_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<bool>("extendedShown");
    QTest::addColumn<bool>("extendedEnabled");
    QTest::addColumn<bool>("biTriEnabled");
    QTest::addColumn<bool>("printSideShown");
    QTest::addColumn<int>("sheetsRow");
    QTest::addColumn<bool>("offsetEnabled");
    QTest::addColumn<bool>("rotateCopiesEnabled");
    QTest::addColumn<bool>("punchTitleEnabled");
    QTest::newRow("every fold, folding unit") << "finishing-folder.ppd" << Stored() << true << true << true << true << 14
                                              << true << true << true;
    // Without the bi-fold print side, the sheets caption moves up from row 14 to row 12, and the
    // stored Zfold is for a hidden mode, so no fold is switched on.
    QTest::newRow("no folding unit, no bi-fold print side")
        << "finishing-twofold.ppd" << Stored{{"FldA", "Zfold"}} << false << false << true << false << 12 << true << false
        << true;
    // Z and engineering folds are shown but disabled. Bi- and tri-fold are disabled too, so the
    // tab sends no FldA at all.
    QTest::newRow("folding unit without fold type")
        << "finishing-nofoldtype.ppd" << Stored{{"FldA", "Zfold"}} << true << false << false << false << 12 << false << false
        << false;
}

void TestFinishingTab::foldModesOffered()
{
    QFETCH(QString, fixture);
    QFETCH(Stored, stored);
    QFETCH(bool, extendedShown);
    QFETCH(bool, extendedEnabled);
    QFETCH(bool, biTriEnabled);
    QFETCH(bool, printSideShown);
    QFETCH(int, sheetsRow);
    QFETCH(bool, offsetEnabled);
    QFETCH(bool, rotateCopiesEnabled);
    QFETCH(bool, punchTitleEnabled);

    // A stored fold type of a hidden or missing fold mode switches
    // nothing on.
    select(fixture, stored);
    FinishingTab *finishing = tab();
    for (QWidget *widget : std::initializer_list<QWidget *>{named<JorCheckBoxButton>("chkButTriFldZ"), named<QLabel>("lblTriFldZ"),
                                                            named<JorCheckBoxButton>("chkButHalfZFld"),
                                                            named<QLabel>("lblHalfZFld")}) {
        QCOMPARE(widget->isVisible(), extendedShown);
        QCOMPARE(widget->isEnabled(), extendedEnabled);
    }
    QVERIFY(!named<JorCheckBoxButton>("chkButTriFldZ")->isChecked());
    QVERIFY(!named<JorCheckBoxButton>("chkButHalfZFld")->isChecked());
    // When bi- and tri-fold are offered, the collected fold type is "None". When they are not,
    // value() finds no FldA and gives an empty string.
    QCOMPARE(finishing->collectOptionValues().value("FldA"), biTriEnabled ? QStringLiteral("None") : QString());
    QCOMPARE(named<JorCheckBoxButton>("chkButBiFld")->isEnabled(), biTriEnabled);
    QCOMPARE(named<JorCheckBoxButton>("chkButTriFld")->isEnabled(), biTriEnabled);
    QCOMPARE(named<QLabel>("lblBiFld")->isEnabled(), biTriEnabled);
    QVERIFY(!named<JorCheckBoxButton>("chkButBiFld")->isChecked());
    QVERIFY(!named<JorCheckBoxButton>("chkButTriFld")->isChecked());

    QCOMPARE(named<QWidget>("cmbBxBiFld")->isVisible(), printSideShown);
    QCOMPARE(named<QWidget>("cmbBxLblBiFld")->isVisible(), printSideShown);
    QCOMPARE(rowIn(leftGrid(), biFoldSheetsCaption()), sheetsRow);
    // The sheets combo sits in the row right below its caption, so it moves along with it.
    QCOMPARE(rowIn(leftGrid(), named<ComboBoxEx>("cmbBxFldA")), sheetsRow + 1);

    // The line above the engineering fold goes with it.
    QLayoutItem *separator = leftGrid()->itemAtPosition(17, 0);
    QVERIFY(separator && qobject_cast<QFrame *>(separator->widget()));
    QCOMPARE(separator->widget()->isVisible(), extendedShown);
    QCOMPARE(named<QLabel>("lblHolePunch")->isEnabled(), punchTitleEnabled);

    JorButtonGroup *separation = named<JorButtonGroup>("butGroupSep");
    // Buttons 1 and 2 are "Offset jobs" and "Rotate copies". Button 0, "Off", is not checked here.
    QCOMPARE(separation->button(1)->isEnabled(), offsetEnabled);
    QCOMPARE(separation->button(2)->isEnabled(), rotateCopiesEnabled);

    if (biTriEnabled) {
        // The bi-fold works with or without its print side.
        click(named<JorCheckBoxButton>("chkButBiFld"));
        QCOMPARE(marked("FldA"), QStringLiteral("Bifold"));
        QVERIFY(named<ComboBoxEx>("cmbBxFldA")->isEnabled());
        QCOMPARE(tab()->collectOptionValues().value("FldA"), QStringLiteral("Bifold"));
    }
}

// Each row stores the feature's value as saved, then states whether the button should be offered
// and checked.
void TestFinishingTab::featureOfferedByItsOwnOption_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("offered");
    // The option the feature sends and its value while the feature is on.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QString bare = QStringLiteral("finishing-bare-folds.ppd");
    const QString partial = QStringLiteral("finishing-partial-folds.ppd");
    // No fold sub-setting at all: every fold type FldA offers works.
    QTest::newRow("bi-fold without sub-settings") << bare << "chkButBiFld" << true << "FldA" << "Bifold";
    QTest::newRow("tri-fold without sub-settings") << bare << "chkButTriFld" << true << "FldA" << "Trifold";
    QTest::newRow("Z-fold without sub-settings") << bare << "chkButTriFldZ" << true << "FldA" << "Zfold";
    QTest::newRow("engineering fold") << bare << "chkButHalfZFld" << true << "FldA" << "EngrFold";
    QTest::newRow("staple method holds only Off") << bare << "chkButStpl" << true << "Stpl" << "Center";
    QTest::newRow("punch with holes") << bare << "chkButPnch" << true << "Pnch" << "2Hole";
    // A tri-fold whose print side holds only Off, a bi-fold without
    // sub-settings beside it.
    QTest::newRow("tri-fold print side only Off") << partial << "chkButTriFld" << true << "FldA" << "Trifold";
    QTest::newRow("bi-fold beside a tri-fold with sub-settings") << partial << "chkButBiFld" << true << "FldA"
                                                                 << "Bifold";
    QTest::newRow("Z-fold, off choices listed last") << partial << "chkButTriFldZ" << true << "FldA" << "Zfold";
    // Fold types FldA lacks, and a punch without holes, are not offered.
    QTest::newRow("engineering fold FldA lacks") << partial << "chkButHalfZFld" << false << "FldA" << "EngrFold";
    QTest::newRow("punch without holes") << partial << "chkButPnch" << false << "Pnch" << "2Hole";
}

// Whether a fold, staple or punch feature is offered follows from the
// option that makes it, never from its detail lists; a feature that is
// offered keeps the user's saved setting through Apply and a reload, one
// that is not offered can be neither switched on nor sent.
void TestFinishingTab::featureOfferedByItsOwnOption()
{
    QFETCH(QString, fixture);
    QFETCH(QString, button);
    QFETCH(bool, offered);
    QFETCH(QString, key);
    QFETCH(QString, value);

    // The stored value represents the feature saved as on, so an offered feature has to come up
    // checked with that value marked.
    select(fixture, {{key, value}});
    auto *feature = named<JorCheckBoxButton>(button);
    QVERIFY(feature->isVisible());
    QCOMPARE(feature->isEnabled(), offered);
    QCOMPARE(feature->isChecked(), offered);
    if (!offered) {
        // A feature that is not offered must stay off after a constraint pass too, and must
        // neither be marked nor sent.
        dialog->setConstraints();
        QVERIFY(!feature->isEnabled());
        QVERIFY(!feature->isChecked());
        QVERIFY(marked(key) != value);
        QVERIFY(tab()->collectOptionValues().value(key) != value);
        return;
    }
    QCOMPARE(marked(key), value);
    QCOMPARE(tab()->collectOptionValues().value(key), value);

    // Apply, then the next selection of the printer: still on.
    QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile,
                                                    LpoptionsWriter::collectAllOptionValues(dialog->allTabs())));
    dialog->profileChanged();
    dialog->setConstraints();
    QVERIFY(feature->isEnabled());
    QVERIFY(feature->isChecked());
    QCOMPARE(marked(key), value);
    QCOMPARE(LpoptionsWriter::collectAllOptionValues(dialog->allTabs()).value(key), value);

    // Off and on again by the user.
    click(feature);
    QVERIFY(!feature->isChecked());
    QVERIFY(marked(key) != value);
    click(feature);
    QVERIFY(feature->isChecked());
    QCOMPARE(marked(key), value);
    QCOMPARE(tab()->collectOptionValues().value(key), value);
    // settingsValid is global. It has to stay true through the toggling.
    QVERIFY(settingsValid);
}

// Each row names a fold button and two detail keys whose combo boxes hold more than one choice.
void TestFinishingTab::foldSwitchedOffResetsItsDetails_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("details");
    const QString folder = QStringLiteral("finishing-folder.ppd");
    QTest::newRow("bi-fold print side and sheets") << folder << "chkButBiFld" << QStringList{"BiFldB", "BFpS"};
    QTest::newRow("tri-fold print side and sheets") << folder << "chkButTriFld" << QStringList{"FldB", "FldD"};
    QTest::newRow("Z-fold direction and sheets") << folder << "chkButTriFldZ" << QStringList{"ZFldC", "ZFldD"};
    QTest::newRow("off choices listed last") << "finishing-partial-folds.ppd" << "chkButTriFld"
                                             << QStringList{"FldC", "FldD"};
}

// A fold switched off and on again starts from its first choices, not from
// what was chosen before it went off.
void TestFinishingTab::foldSwitchedOffResetsItsDetails()
{
    QFETCH(QString, fixture);
    QFETCH(QString, button);
    QFETCH(QStringList, details);

    select(fixture);
    auto *fold = named<JorCheckBoxButton>(button);
    // After the fold is switched on, each detail's marked choice is noted as its start, then its
    // last item is picked, which must differ from the start.
    click(fold);
    QStringList first;
    for (const QString &key : details) {
        auto *combo = qobject_cast<ComboBoxEx *>(tab()->controls().value(key));
        QVERIFY2(combo && combo->count() > 1, qPrintable(key));
        first << marked(key);
        combo->setCurrentIndex(combo->count() - 1);
        QVERIFY(marked(key) != first.last());
    }
    // Switching the fold off marks every detail "None". Switching it on again returns each combo
    // box to index 0 and its noted first choice, in the model and in the values for Apply.
    click(fold);
    for (const QString &key : details)
        QCOMPARE(marked(key), QStringLiteral("None"));
    click(fold);
    for (int i = 0; i < details.size(); ++i) {
        auto *combo = qobject_cast<ComboBoxEx *>(tab()->controls().value(details.at(i)));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(marked(details.at(i)), first.at(i));
        QCOMPARE(tab()->collectOptionValues().value(details.at(i)), first.at(i));
    }
}

// The groups of a printer that lacks their option show Off, not what the
// previous printer's settings selected.
void TestFinishingTab::printerWithoutRotateOrSeparationShowsOff()
{
    // The folder fixture has both options, so the stored values check Rotate "On" (1) and
    // Separation "Rotate copies" (2).
    select("finishing-folder.ppd", {{"Rotate", "True"}, {"Sep", "Rot"}});
    auto *rotate = named<JorButtonGroup>("butGroupRot");
    auto *separation = named<JorButtonGroup>("butGroupSep");
    QCOMPARE(rotate->checkedIndex(), 1);
    QCOMPARE(separation->checkedIndex(), 2);
    // Switching to a fixture without these options puts both groups back on index 0 and leaves
    // both keys out of the collected values.
    select("finishing-bare-folds.ppd", {{"Rotate", "True"}, {"Sep", "Rot"}});
    QCOMPARE(rotate->checkedIndex(), 0);
    QCOMPARE(separation->checkedIndex(), 0);
    QVERIFY(!tab()->collectOptionValues().contains("Rotate"));
    QVERIFY(!tab()->collectOptionValues().contains("Sep"));
}

// Each row sets these buttons checked, then expects FldA's mark, the mode keys marked "True", and
// the FldA collected for Apply.
void TestFinishingTab::markFoldWritesFoldType_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("foldType");
    QTest::addColumn<QStringList>("modesOn");
    QTest::addColumn<QString>("collected");
    QTest::newRow("bi-fold") << QStringList{"bi"} << "Bifold" << QStringList{"cBiFld"} << "Bifold";
    QTest::newRow("tri-fold") << QStringList{"tri"} << "Trifold" << QStringList{"cTriFld"} << "Trifold";
    QTest::newRow("Z-fold") << QStringList{"z"} << "Zfold" << QStringList{"cTriFldZ"} << "Zfold";
    QTest::newRow("engineering") << QStringList{"engr"} << "EngrFold" << QStringList{"cEngrFld"} << "EngrFold";
    // Several: nothing new is written; Apply takes the first by precedence.
    QTest::newRow("bi and tri") << QStringList{"bi", "tri"} << "Zfold" << QStringList{"cTriFldZ"} << "Bifold";
    QTest::newRow("Z and engineering") << QStringList{"z", "engr"} << "Zfold" << QStringList{"cTriFldZ"}
                                       << "EngrFold";
    QTest::newRow("all four") << QStringList{"tri", "bi", "z", "engr"} << "Zfold" << QStringList{"cTriFldZ"}
                              << "Bifold";
}

void TestFinishingTab::markFoldWritesFoldType()
{
    QFETCH(QStringList, checked);
    QFETCH(QString, foldType);
    QFETCH(QStringList, modesOn);
    QFETCH(QString, collected);

    // Start from a Z-fold chosen by the user.
    select("finishing-folder.ppd");
    FinishingTab *finishing = tab();
    // The Z-fold click marks FldA "Zfold" and cTriFldZ "True" before the rows change anything.
    click(named<JorCheckBoxButton>("chkButTriFldZ"));
    QCOMPARE(marked("FldA"), QStringLiteral("Zfold"));
    QCOMPARE(marked("cTriFldZ"), QStringLiteral("True"));

    // Several fold modes at once cannot be reached by clicks (the modes
    // exclude each other), so the buttons are set directly.
    const QHash<QString, JorCheckBoxButton *> buttons{{"tri", named<JorCheckBoxButton>("chkButTriFld")},
                                                      {"bi", named<JorCheckBoxButton>("chkButBiFld")},
                                                      {"z", named<JorCheckBoxButton>("chkButTriFldZ")},
                                                      {"engr", named<JorCheckBoxButton>("chkButHalfZFld")}};
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
        // Signals are blocked so that setting the check state runs none of the tab's own handlers.
        // markFold is then called by hand on the combination the row chose.
        const QSignalBlocker blocker(it.value());
        it.value()->setChecked(checked.contains(it.key()));
    }
    finishing->markFold();
    QCOMPARE(marked("FldA"), foldType);
    for (const QString &mode : modesOn)
        QCOMPARE(marked(mode), QStringLiteral("True"));
    QCOMPARE(finishing->collectOptionValues().value("FldA"), collected);
}

void TestFinishingTab::allFourFoldsMarkTheLabels()
{
    select("finishing-folder.ppd");
    FinishingTab *finishing = tab();
    QList<QLabel *> labels{named<QLabel>("lblTriFld"), named<QLabel>("lblBiFld"), named<QLabel>("lblTriFldZ"),
                           named<QLabel>("lblHalfZFld")};
    const QStringList plain{"Tri-Fold:", "Bi-Fold:", "Z-Fold:", "Engineering Fold:"};
    QList<JorCheckBoxButton *> buttons{named<JorCheckBoxButton>("chkButTriFld"), named<JorCheckBoxButton>("chkButBiFld"),
                                       named<JorCheckBoxButton>("chkButTriFldZ"), named<JorCheckBoxButton>("chkButHalfZFld")};
    // All four folds are checked with signals blocked, a state that clicks cannot reach.
    for (JorCheckBoxButton *button : buttons) {
        const QSignalBlocker blocker(button);
        button->setChecked(true);
    }
    // The constraint pass runs first, then the marks are cleared and shown, so each fold label
    // ends with exactly one error mark, and conflictMarks maps each label to itself.
    finishing->checkFoldConstraints();
    finishing->clearConstraintMarks();
    finishing->showConstraintMarks();
    for (QLabel *label : labels) {
        QCOMPARE(label->text().count(Tab::errorMarkRemove), 1);
        QCOMPARE(finishing->conflictMarks().value(label), label);
    }
    QVERIFY(finishing->hasConstraints());

    // One unchecked: the marks go with the next marking.
    {
        const QSignalBlocker blocker(buttons.at(2));
        buttons.at(2)->setChecked(false);
    }
    // With the Z-fold unchecked, the pass runs again and the marks are hidden and cleared. Every
    // label goes back to its plain text, and no conflict remains.
    finishing->checkFoldConstraints();
    finishing->setConstraintsShown(false);
    finishing->clearConstraintMarks();
    finishing->showConstraintMarks();
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(labels.at(i)->text(), plain.at(i));
    QVERIFY(finishing->conflictMarks().isEmpty());
    QVERIFY(!finishing->hasConstraints());
}

void TestFinishingTab::uncheckingTheLastFoldResetsTheFoldKeys()
{
    select("finishing-folder.ppd");
    // Tri-fold with its sub-settings, then bi-fold only.
    click(named<JorCheckBoxButton>("chkButTriFld"));
    QCOMPARE(marked("FldA"), QStringLiteral("Trifold"));
    QCOMPARE(marked("cTriFld"), QStringLiteral("True"));
    choose("cmbBxFldC", "Right to left");
    choose("cmbBxFldB", "Outside");
    QCOMPARE(marked("FldC"), QStringLiteral("RightToLeft"));
    click(named<JorCheckBoxButton>("chkButTriFld"));
    QCOMPARE(named<ComboBoxEx>("cmbBxFldC")->currentIndex(), 0);
    QVERIFY(!named<ComboBoxEx>("cmbBxFldC")->isEnabled());

    click(named<JorCheckBoxButton>("chkButBiFld"));
    QCOMPARE(marked("FldA"), QStringLiteral("Bifold"));
    QCOMPARE(marked("cBiFld"), QStringLiteral("True"));
    choose("cmbBxFldA", "Several sheets");
    QCOMPARE(marked("BFpS"), QStringLiteral("Multi"));
    QVERIFY(settingsValid);

    // Switching off the last fold resets every fold detail to "None" and every fold mode to
    // "False", whichever fold set them, and FldA is collected as "None".
    click(named<JorCheckBoxButton>("chkButBiFld"));
    for (const char *key : {"FldA", "FldB", "FldC", "FldD", "ZFldC", "ZFldD", "BiFldB", "BFpS"})
        QCOMPARE(marked(key), QStringLiteral("None"));
    for (const char *key : {"cBiFld", "cTriFld", "cTriFldZ", "cEngrFld"})
        QCOMPARE(marked(key), QStringLiteral("False"));
    QCOMPARE(tab()->collectOptionValues().value("FldA"), QStringLiteral("None"));
}

void TestFinishingTab::foldTypeConflictMark()
{
    select("finishing-folder.ppd");
    FinishingTab *finishing = tab();
    QVERIFY(!finishing->hasConstraints());
    // The same constraint marked twice leaves a single mark on the Z-fold label, which is switched
    // to rich text so the mark can be shown.
    finishing->markCustomConstraint("FldA", "Zfold");
    finishing->markCustomConstraint("FldA", "Zfold");
    QCOMPARE(named<QLabel>("lblTriFldZ")->text().count(Tab::errorMarkRemove), 1);
    QCOMPARE(named<QLabel>("lblTriFldZ")->textFormat(), Qt::RichText);
    QVERIFY(finishing->hasConstraints());
    // Another value marks nothing but still counts as a conflict.
    finishing->markCustomConstraint("FldA", "None");
    QVERIFY(!named<QLabel>("lblBiFld")->text().contains(Tab::errorMarkRemove));

    // Clearing restores the plain label text and leaves no conflict counted.
    finishing->clearConstraintMarks();
    QCOMPARE(named<QLabel>("lblTriFldZ")->text(), QStringLiteral("Z-Fold:"));
    QVERIFY(!finishing->hasConstraints());
    // Other keys leave the fold labels alone.
    finishing->markCustomConstraint("Stpl", "Center");
    for (const char *name : {"lblTriFld", "lblBiFld", "lblTriFldZ", "lblHalfZFld"})
        QVERIFY(!named<QLabel>(name)->text().contains(Tab::errorMarkRemove));
    QVERIFY(finishing->hasConstraints());
    QVERIFY(named<QLabel>("lblStaple")->text().contains(Tab::errorMarkRemove));
}

// Each row stores a FldA value and names the button it should check. "None" and the lower-case
// "bifold" check none.
void TestFinishingTab::storedFoldTypeChecksItsButton_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checkedButton");
    QTest::newRow("bi-fold") << "Bifold" << "chkButBiFld";
    QTest::newRow("tri-fold") << "Trifold" << "chkButTriFld";
    QTest::newRow("Z-fold") << "Zfold" << "chkButTriFldZ";
    QTest::newRow("engineering") << "EngrFold" << "chkButHalfZFld";
    QTest::newRow("none") << "None" << "";
    QTest::newRow("case matters") << "bifold" << "";
}

void TestFinishingTab::storedFoldTypeChecksItsButton()
{
    QFETCH(QString, stored);
    QFETCH(QString, checkedButton);
    // The mode options say otherwise: the stored fold type decides.
    select("finishing-folder.ppd", {{"FldA", stored}, {"cTriFld", "True"}, {"BFpS", "Multi"}});
    for (const char *name : {"chkButBiFld", "chkButTriFld", "chkButTriFldZ", "chkButHalfZFld"})
        QCOMPARE(named<JorCheckBoxButton>(name)->isChecked(), checkedButton == QLatin1String(name));
    // When no button is checked, FldA is marked and collected as "None", whatever the file held.
    const QString foldType = checkedButton.isEmpty() ? QStringLiteral("None") : stored;
    QCOMPARE(marked("FldA"), foldType);
    QCOMPARE(tab()->collectOptionValues().value("FldA"), foldType);
    if (stored == QLatin1String("Bifold")) {
        QCOMPARE(named<ComboBoxEx>("cmbBxFldA")->currentText(), QStringLiteral("Several sheets"));
        QVERIFY(named<ComboBoxEx>("cmbBxFldA")->isEnabled());
        QCOMPARE(marked("BFpS"), QStringLiteral("Multi"));
    }
}

// Without stored mode keys, stapling turns on when the stored position contains Front, Center,
// Rear, Internal, or is BookletStitch, and a plain "Left" does not. Punch turns on for a hole
// count. Stapling off marks Stpl "None".
void TestFinishingTab::stapleAndPunchFromStoredValues_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<bool>("staple");
    QTest::addColumn<bool>("punch");
    QTest::addColumn<QString>("stapleKey");
    const QString folder = QStringLiteral("finishing-folder.ppd");
    QTest::newRow("Front inside a longer word")
        << folder << Stored{{"Stpl", "FrontLeft"}} << true << false << "FrontLeft";
    QTest::newRow("Center") << folder << Stored{{"Stpl", "Center"}} << true << false << "Center";
    QTest::newRow("none of the words") << folder << Stored{{"Stpl", "Left"}} << false << false << "None";
    QTest::newRow("Rear inside a word") << "finishing-twofold.ppd" << Stored{{"Stpl", "RearLeft"}}
                                        << true << false << "RearLeft";
    QTest::newRow("BookletStitch") << "finishing-bare-folds.ppd" << Stored{{"Stpl", "BookletStitch"}} << true
                                   << false << "BookletStitch";
    QTest::newRow("Internal inside a word") << "finishing-bare-folds.ppd" << Stored{{"Stpl", "InternalLeft"}}
                                            << true << false << "InternalLeft";
    QTest::newRow("punch holes") << folder << Stored{{"Pnch", "3Hole"}} << false << true << "None";
    QTest::newRow("punch off") << folder << Stored{{"Pnch", "None"}} << false << false << "None";
    QTest::newRow("nothing stored") << folder << Stored() << false << false << "None";
    // Settings the panel wrote hold the modes themselves: a position
    // without any of the words stays stapled.
    QTest::newRow("stored mode on") << folder << Stored{{"Stpl", "Left"}, {"cStpl", "True"}} << true
                                    << false << "Left";
    QTest::newRow("stored modes off") << folder
                                      << Stored{{"Stpl", "None"}, {"cStpl", "False"}, {"Pnch", "None"},
                                                        {"cHole", "False"}}
                                      << false << false << "None";
    QTest::newRow("stored punch mode") << folder << Stored{{"Pnch", "2Hole"}, {"cHole", "True"}} << false
                                       << true << "None";
}

void TestFinishingTab::stapleAndPunchFromStoredValues()
{
    QFETCH(QString, fixture);
    QFETCH(Stored, stored);
    QFETCH(bool, staple);
    QFETCH(bool, punch);
    QFETCH(QString, stapleKey);

    select(fixture, stored);
    FinishingTab *finishing = tab();
    QCOMPARE(named<JorCheckBoxButton>("chkButStpl")->isChecked(), staple);
    QCOMPARE(named<JorCheckBoxButton>("chkButPnch")->isChecked(), punch);
    QCOMPARE(named<ComboBoxEx>("cmbBxStpl")->isEnabled(), staple);
    QCOMPARE(named<ComboBoxEx>("cmbBxPnch")->isEnabled(), punch);
    // The mode options follow the buttons. cStpl and cHole are marked even though only the
    // position values were stored in most rows.
    QCOMPARE(marked("cStpl"), staple ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(marked("cHole"), punch ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(marked("Stpl"), stapleKey);

    const QHash<QString, QString> values = finishing->collectOptionValues();
    QCOMPARE(values.value("Stpl"), stapleKey);
    // A punch that is on sends its stored hole choice, and one that is off sends "None".
    if (punch)
        QCOMPARE(values.value("Pnch"), stored.value("Pnch"));
    else
        QCOMPARE(values.value("Pnch"), QStringLiteral("None"));
}

// Only the fixture named for three staple methods enables the method combo once stapling is on.
// The other two leave it disabled.
void TestFinishingTab::stapleMethodFollowsScnt_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("methodEnabled");
    QTest::newRow("three staple methods") << "finishing-folder.ppd" << true;
    QTest::newRow("two staple methods") << "finishing-twofold.ppd" << false;
    QTest::newRow("no staple methods") << "finishing-nofoldtype.ppd" << false;
}

void TestFinishingTab::stapleMethodFollowsScnt()
{
    QFETCH(QString, fixture);
    QFETCH(bool, methodEnabled);
    select(fixture);
    auto *method = named<ComboBoxEx>("cmbBxScnt");
    auto *methodLabel = named<QLabel>("lblScnt");
    auto *location = named<ComboBoxEx>("cmbBxStpl");
    QVERIFY(!named<JorCheckBoxButton>("chkButStpl")->isChecked());
    // Before stapling is on, the method combo is disabled on every fixture.
    QVERIFY(!method->isEnabled());

    click(named<JorCheckBoxButton>("chkButStpl"));
    QVERIFY(named<JorCheckBoxButton>("chkButStpl")->isChecked());
    QCOMPARE(marked("cStpl"), QStringLiteral("True"));
    QVERIFY(location->isEnabled());
    QCOMPARE(method->isEnabled(), methodEnabled);
    QCOMPARE(methodLabel->isEnabled(), methodEnabled);
    // The last position is picked, which must not be "None", so the reload below has a real choice
    // to keep.
    location->setCurrentIndex(location->count() - 1);
    const QString chosen = marked("Stpl");
    QVERIFY(chosen != QLatin1String("None"));

    // A reload keeps stapling on, whatever the staple methods.
    QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, LpoptionsWriter::collectAllOptionValues(dialog->allTabs())));
    dialog->profileChanged();
    dialog->setConstraints();
    QVERIFY(named<JorCheckBoxButton>("chkButStpl")->isChecked());
    QCOMPARE(marked("Stpl"), chosen);
    QCOMPARE(method->isEnabled(), methodEnabled);

    // Off again: both combo boxes go back to their first item.
    click(named<JorCheckBoxButton>("chkButStpl"));
    QVERIFY(!method->isEnabled());
    QVERIFY(!location->isEnabled());
    QCOMPARE(location->currentIndex(), 0);
    QCOMPARE(marked("Stpl"), QStringLiteral("None"));
}

void TestFinishingTab::valuesCollectedForApply()
{
    select("finishing-folder.ppd");
    FinishingTab *finishing = tab();
    click(named<JorCheckBoxButton>("chkButTriFld"));
    choose("cmbBxFldB", "Outside");
    choose("cmbBxFldC", "Right to left");
    choose("cmbBxFldD", "Several sheets");
    click(named<JorCheckBoxButton>("chkButStpl"));
    choose("cmbBxStpl", "Center");
    choose("cmbBxScnt", "Two staples");
    // Separation button 1 sends "Jog" and rotate button 1 sends "True", as the expected values
    // below show.
    QTest::mouseClick(named<JorButtonGroup>("butGroupSep")->button(1), Qt::LeftButton);
    QTest::mouseClick(named<JorButtonGroup>("butGroupRot")->button(1), Qt::LeftButton);
    // Punch on and off again: its combo box holds a hole choice, but the
    // option goes off.
    click(named<JorCheckBoxButton>("chkButPnch"));
    choose("cmbBxPnch", "3 holes");
    click(named<JorCheckBoxButton>("chkButPnch"));
    QVERIFY(settingsValid);

    const QHash<QString, QString> values = finishing->collectOptionValues();
    // All 19 keys the tab sends for this state. The choices appear as their option keys ("Several
    // sheets" as "Multi", "Two staples" as "Double"), and the punch is "None" despite its combo
    // box holding "3 holes".
    const QHash<QString, QString> expected{
        {"FldA", "Trifold"}, {"FldB", "Outside"}, {"FldC", "RightToLeft"}, {"FldD", "Multi"},
        {"ZFldC", "None"},   {"ZFldD", "None"},   {"BiFldB", "None"},      {"BFpS", "None"},
        {"Stpl", "Center"},  {"Scnt", "Double"},  {"Pnch", "None"},        {"Sep", "Jog"},
        {"Rotate", "True"},  {"cTriFld", "True"}, {"cBiFld", "False"},     {"cTriFldZ", "False"},
        {"cEngrFld", "False"}, {"cStpl", "True"}, {"cHole", "False"}};
    QCOMPARE(values, expected);
    // The model agrees with what goes to Apply.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(marked(it.key()), it.value());
}

void TestFinishingTab::mediaTypeForbidsFoldMode()
{
    select("finishing-folder.ppd");
    FinishingTab *finishing = tab();
    click(named<JorCheckBoxButton>("chkButTriFldZ"));
    choose("cmbBxZFldD", "Several sheets");
    QCOMPARE(marked("FldA"), QStringLiteral("Zfold"));

    // Thick paper forbids the Z-fold (the PPD's rule for FldA=Zfold).
    choose("cmbBxMediaType", "Thick paper");
    QVERIFY(!named<JorCheckBoxButton>("chkButTriFldZ")->isChecked());
    QVERIFY(!named<JorCheckBoxButton>("chkButTriFldZ")->isEnabled());
    QCOMPARE(marked("cTriFldZ"), QStringLiteral("False"));
    QCOMPARE(marked("FldA"), QStringLiteral("None"));
    QCOMPARE(marked("ZFldD"), QStringLiteral("None"));
    QVERIFY(!named<QWidget>("cmbBxZFldD")->isVisible());
    QCOMPARE(finishing->collectOptionValues().value("FldA"), QStringLiteral("None"));
    // Other folds stay possible.
    QVERIFY(named<JorCheckBoxButton>("chkButBiFld")->isEnabled());

    // Plain paper enables Z-fold again but does not check it back on.
    choose("cmbBxMediaType", "Plain paper");
    QVERIFY(named<JorCheckBoxButton>("chkButTriFldZ")->isEnabled());
    QVERIFY(!named<JorCheckBoxButton>("chkButTriFldZ")->isChecked());
}

void TestFinishingTab::foldingTrayGroupsForbidOutputBins()
{
    select("finishing-folder.ppd");
    auto *bin = findByName<ComboBoxEx>(dialog->generalTabPtr(), "cmbBxOutputBin");
    QVERIFY(bin);
    // The item's index is taken before anything changes, so the same entry can be checked after
    // the bin selection moves.
    const int foldingTray = bin->findText("Folding tray");
    choose("cmbBxOutputBin", "Folding tray");
    choose("cmbBxPageSize", "A3");
    QVERIFY(itemSelectable(bin, foldingTray));

    // Bi-fold on A3 may not go to the folding tray.
    click(named<JorCheckBoxButton>("chkButBiFld"));
    QVERIFY(!itemSelectable(bin, foldingTray));
    QVERIFY(bin->currentText() != QLatin1String("Folding tray"));
    QVERIFY(marked("OutputBin") != QLatin1String("FLDTRAY"));
    QVERIFY(named<JorCheckBoxButton>("chkButBiFld")->isChecked());

    // Bi-fold off makes the folding tray selectable again.
    click(named<JorCheckBoxButton>("chkButBiFld"));
    QVERIFY(itemSelectable(bin, foldingTray));
}

void TestFinishingTab::bookletGroupsForbidStapling()
{
    select("finishing-folder.ppd");
    FinishingTab *finishing = tab();
    click(named<JorCheckBoxButton>("chkButStpl"));
    // Booklet stapler option off, as the fixture marks it while stapling is on.
    QCOMPARE(marked("Option22"), QStringLiteral("False"));

    // Booklet binding without the booklet stapler forbids stapling.
    JorButtonGroup *booklet = dialog->bookletTabPtr()->bookletGroup();
    // Booklet button 1 marks JCBooklet "Left". Stapling is then unchecked, disabled and collected
    // as "None".
    QTest::mouseClick(booklet->button(1), Qt::LeftButton);
    QCOMPARE(marked("JCBooklet"), QStringLiteral("Left"));
    QVERIFY(!named<JorCheckBoxButton>("chkButStpl")->isChecked());
    QVERIFY(!named<JorCheckBoxButton>("chkButStpl")->isEnabled());
    QCOMPARE(marked("cStpl"), QStringLiteral("False"));
    QCOMPARE(marked("Stpl"), QStringLiteral("None"));
    QCOMPARE(finishing->collectOptionValues().value("Stpl"), QStringLiteral("None"));

    // Button 0 enables stapling again.
    QTest::mouseClick(booklet->button(0), Qt::LeftButton);
    QVERIFY(named<JorCheckBoxButton>("chkButStpl")->isEnabled());
}

void TestFinishingTab::unavailableTabUnchecksFolds()
{
    select("finishing-folder.ppd", {{"FldA", "Bifold"}});
    QVERIFY(named<JorCheckBoxButton>("chkButBiFld")->isChecked());
    // Switching to a printer without finishing leaves the tab unavailable and unchecks the fold
    // that the previous printer's stored value had checked.
    select("jorvane-mono-minimal.ppd");
    QVERIFY(!tab()->isAvailable());
    QVERIFY(!named<JorCheckBoxButton>("chkButBiFld")->isChecked());
    // An unavailable tab reports no conflict.
    tab()->markCustomConstraint("FldA", "Bifold");
    QVERIFY(!tab()->hasConstraints());
}

// Locales without their own text (Japanese, C) fall back to English. "dee_DE" falls back too, so
// the whole language part is matched, not just its first letters.
void TestFinishingTab::rotateLabelTextByLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en_GB" << QString::fromUtf8("Rotate 180\u00b0");
    QTest::newRow("French") << "fr_CA" << QString::fromUtf8("Tourner 180\u00b0");
    QTest::newRow("German") << "de_DE" << QString::fromUtf8("Rotiert 180\u00b0");
    QTest::newRow("Italian") << "it_IT" << QString::fromUtf8("Ruotato 180\u00b0");
    QTest::newRow("Portuguese") << "pt_BR" << QString::fromUtf8("Girar 180\u00b0");
    QTest::newRow("Spanish") << "es_MX" << QString::fromUtf8("Girado 180\u00b0");
    QTest::newRow("Japanese") << "ja_JP" << QString::fromUtf8("Rotate 180\u00b0");
    QTest::newRow("C") << "C" << QString::fromUtf8("Rotate 180\u00b0");
    QTest::newRow("language part only") << "dee_DE" << QString::fromUtf8("Rotate 180\u00b0");
}

void TestFinishingTab::rotateLabelTextByLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QCOMPARE(rotateLabelText(locale), title);
}

// The group title is rotateLabelText's text with ": " appended, chosen from the child's system
// locale.
void TestFinishingTab::rotateTitleFollowsSystemLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::newRow("de_DE") << "de_DE.UTF-8" << QString::fromUtf8("Rotiert 180\u00b0: ");
    QTest::newRow("ja_JP") << "ja_JP.UTF-8" << QString::fromUtf8("Rotate 180\u00b0: ");
}

// The main dialog is built in a child process started with another system
// locale; it prints the rotate group's title.
void TestFinishingTab::rotateTitleFollowsSystemLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    // The child runs this same test binary with the flag that main() sends to printRotateTitle, so
    // it can start with a locale of its own.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), locale);
    // LANG and LC_ALL are both set, so the locale comes from the row alone. The offscreen platform
    // lets the child build widgets without a display.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-rotate-title")});
    // The wait is bounded at 30 seconds, and a non-zero exit code (2 when consent cannot be
    // written) fails the row.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // chopped(1) drops the '\n' that printRotateTitle writes after the title.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).chopped(1), title);
}

static int printRotateTitle(int argc, char **argv)
{
    // Runs in the child process only. initTestCase does not run there, so the unreachable CUPS
    // server is set here again, and a TestUserDir keeps consent and settings in a private
    // directory.
    QApplication app(argc, argv);
    qputenv("CUPS_SERVER", "localhost:1");
    TestUserDir dir;
    if (!SettingsStore::writeConsent(true))
        return 2;
    JorDialog dialog;
    // The button group is looked up by its accessible name and its title printed with a newline.
    // The parent compares that output with the row.
    QTextStream(stdout) << findByName<JorButtonGroup>(dialog.finishingTabPtr(), QStringLiteral("butGroupRot"))->titleText() << '\n';
    return 0;
}

int main(int argc, char **argv)
{
    // Exactly one argument equal to the flag selects the child's path. Any other command line runs
    // the tests, which is why this file has its own main instead of QTEST_MAIN.
    if (argc == 2 && std::strcmp(argv[1], "--print-rotate-title") == 0)
        return printRotateTitle(argc, argv);
    QApplication app(argc, argv);
    TestFinishingTab test;
    // qExec takes the same arguments, so QtTest's usual options such as the choice of a test
    // function still work.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_finishingtab.moc"
