// The Imaging tab inside the real main dialog on a private cupsd: its
// place and widgets, Sparline with levels and on/off (also when the
// NetWarden policy forbids Off), the fall-backs of a printer without
// ColorModel or Resolution, the adjustment values that a raster filter does
// not take, the colour selector shared with the Basic tab, and adjustment
// values that travel through Apply into lpoptions and the settings file and
// back into the dialogs.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/EnvOverride.h"
#include "support/StoredSettings.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"
#include "AdjustmentWidgets.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "printing/LpoptionsWriter.h"
#include "profiles/SettingsStore.h"
#include "tabs/BookletTab.h"
#include "tabs/FinishingTab.h"
#include "tabs/GeneralTab.h"
#include "tabs/ImagingTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/adjustmentDialog.h"
#include "tabs/monoDialog.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers the key of the current model's marked choice for the option, or an empty string when the
// option or its marked choice is missing, so a comparison fails on the text instead of
// dereferencing null.
QString markedKey(const char *option)
{
    jOption *found = currentOption(QString::fromLatin1(option));
    OptionChoice *marked = found ? found->markedChoice() : nullptr;
    return marked ? marked->key() : QString();
}

// Foreground colour of the group's title in the active palette; compared with normalTitleColor to
// show that a group is not marked as in conflict.
QColor titleColor(JorButtonGroup *group)
{
    QLabel *title = group->titleLabelWidget();
    return title->palette().color(QPalette::Active, title->foregroundRole());
}

// All item texts in index order, so a comparison also checks the order of the entries.
QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// Stands for a sender of toggleColorMode other than the two selectors.
class ColourSignalSource : public QObject {
    Q_OBJECT
signals:
    // Connected with the SIGNAL/SLOT string form in colourSelectorsFollowEachOther, so the
    // signal's name matters and not just its signature.
    void colorchanged();
};

// All cases share one cupsd with four queues. init builds a new user directory, consent and a
// shown JorDialog for every case, and cleanup tears them down again, so no widget state carries
// over between cases.
class TestImagingTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void tabInItsPlaceWithItsWidgets();
    void sparlineWithLevels();
    void storedLevelIsShownAndSent();
    void sparlineOnOff();
    void policyForcesSparlineOn_data();
    void policyForcesSparlineOn();
    void printerWithoutColorModel();
    void printerWithoutResolution();
    void rasterFilterTakesNoAdjustment_data();
    void rasterFilterTakesNoAdjustment();
    void colourSelectorsFollowEachOther();
    void adjustmentTravelsThroughApply();
    void sparlineLevelsOfTheirOwnNames();
    void cancelledAdjustmentIsNotApplied();

private:
    ImagingTab *imaging() const { return dialog->imagingTabPtr(); }
    QTableWidget *table() const { return dialog->printerTabPtr()->table(); }
    // Selects the queue by its row, then requires that the current model now belongs to that
    // printer and that switching printers raised no message.
    void select(const QString &queue)
    {
        MessageCatcher catcher;
        const int row = rowOf(table(), queue);
        QVERIFY2(row >= 0, qPrintable(queue));
        table()->setCurrentCell(row, 0);
        QVERIFY(currentModel && currentModel->printerName() == queue);
        QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.names().join(' ')));
    }
    // A click on the button of a group, with the group's tab in front.
    void click(Tab *tab, JorButtonGroup *group, const QString &text)
    {
        dialog->tabWidgetPtr()->setCurrentWidget(tab);
        QPushButton *button = findByName<QPushButton>(group, text);
        QVERIFY2(button, qPrintable(text));
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(text));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(group->checkedText(), text);
    }
    // What Apply hands to the writer.
    OptionValueMap collected() const { return LpoptionsWriter::collectAllOptionValues(dialog->allTabs()); }
    // The stored values of the selected queue become `entries`, and the
    // tabs reload from them as after loading a profile.
    void reloadFrom(const QList<QPair<QString, QString>> &entries)
    {
        OptionValueMap map;
        for (const auto &entry : entries)
            map.insert(entry.first, entry.second);
        QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, map));
        dialog->profileChanged();
        dialog->setConstraints();
    }
    // Presses Apply and requires that exactly one message, msgSettingsApplied, was raised.
    void apply()
    {
        MessageCatcher catcher;
        QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
        QCOMPARE(catcher.names(), QStringList{QStringLiteral("msgSettingsApplied")});
    }
    // Presses "Settings..." and runs `whileOpen` on the dialog that opens,
    // which must close it. Answers the dialog that opened.
    QDialog *openAdjustment(const std::function<void(QDialog *)> &whileOpen)
    {
        dialog->tabWidgetPtr()->setCurrentWidget(imaging());
        QDialog *opened = nullptr;
        QTimer::singleShot(0, this, [&] {
            opened = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!opened)
                return;
            whileOpen(opened);
            if (opened->isVisible())
                opened->reject();
        });
        QTest::mouseClick(findByName<QPushButton>(imaging(), QStringLiteral("butAdjustment")), Qt::LeftButton);
        return opened;
    }

    CupsTestBed bed;
    QTemporaryDir home;
    std::unique_ptr<EnvOverride> homeEnv;
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
};

// HOME is switched before the bed starts so that lpoptions defaults go to the temporary home; the
// four queues cover a colour printer, a monochrome one, a raster one and one with named Sparline
// levels.
void TestImagingTab::initTestCase()
{
    QVERIFY(home.isValid());
    homeEnv = std::make_unique<EnvOverride>();
    homeEnv->set("HOME", QFile::encodeName(home.path()));
    QVERIFY2(bed.start(), qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("IColor"), QStringLiteral("imaging-color.ppd")),
             qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("IMono"), QStringLiteral("imaging-mono.ppd")),
             qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("IRaster"), QStringLiteral("imaging-raster.ppd")),
             qPrintable(bed.lastError()));
    QVERIFY2(bed.addFixtureQueue(QStringLiteral("ISparline"), QStringLiteral("imaging-sparline-named.ppd")),
             qPrintable(bed.lastError()));
}

void TestImagingTab::cleanupTestCase()
{
    bed.stop();
    homeEnv.reset();
}

// The shown dialog must already list IColor, which proves it read the bed's queues before any case
// selects one.
void TestImagingTab::init()
{
    userDir = std::make_unique<TestUserDir>();
    QVERIFY(SettingsStore::writeConsent(true));
    dialog = std::make_unique<JorDialog>();
    dialog->show();
    QVERIFY(rowOf(table(), QStringLiteral("IColor")) >= 0);
}

// The dialog is destroyed first, then the process-wide model and settings file are reset, and the
// user directory goes last.
void TestImagingTab::cleanup()
{
    dialog.reset();
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    userDir.reset();
}

void TestImagingTab::tabInItsPlaceWithItsWidgets()
{
    ImagingTab *tab = imaging();
    QVERIFY(tab);
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    // The Imaging tab sits directly after Finishing, and its index in allTabs equals its index in
    // the tab widget.
    QCOMPARE(tabs->indexOf(tab), tabs->indexOf(dialog->finishingTabPtr()) + 1);
    QCOMPARE(dialog->allTabs().indexOf(tab), tabs->indexOf(tab));
    QCOMPARE(tab->tabName(), QStringLiteral("Imaging"));
    // With no printer selected yet, the tab is present but disabled.
    QVERIFY(!tabs->isTabEnabled(tabs->indexOf(tab)));

    const QStringList labels{"lblPrintQuality", "lblTrap", "iconTrapping", "lblResolution",
                             "lblAdjustment",   "lblJCSCREENMODE", "lblCrep", "lblRCM", "lblCIE"};
    for (const QString &name : labels)
        QVERIFY2(findByName<QLabel>(tab, name), qPrintable(name));
    for (const char *name : {"cmbBxTrap", "cmbBxResolution", "cmbBxSprl", "cmbBxJCSCREENMODE", "cmbBxCrep",
                             "cmbBxRCM", "cmbBxCIE"})
        QVERIFY2(findByName<ComboBoxEx>(tab, name), name);
    for (const char *name : {"chkBxGBTn", "chkBxJMoirePrevention", "chkBxSmoothing", "chkBxJCGlossMode"})
        QVERIFY2(findByName<QCheckBox>(tab, name), name);
    // Both lookup forms, by C string and by QString, must find the same Settings button.
    QCOMPARE(findByName<QPushButton>(tab, "butAdjustment"), findByName<QPushButton>(tab, QStringLiteral("butAdjustment")));
    QCOMPARE(findByName<QPushButton>(tab, QStringLiteral("butAdjustment"))->text(), QStringLiteral("Settings..."));
    auto *colour = findByName<JorButtonGroup>(tab, "butGroupColorModelImaging");
    QCOMPARE(colour, tab->colorModeSelector());
    QCOMPARE(colour->buttonTexts(), (QStringList{"Full color", "Black & white"}));
    auto *sparline = findByName<JorButtonGroup>(tab, "butGroupSprl");
    QCOMPARE(sparline->buttonTexts(), (QStringList{"Off", "On"}));
    QCOMPARE(sparline->titleText(), QStringLiteral("Sparline:"));

    // The level combo is registered as cSprl, while the label registry keys Sprl to the button
    // group. Cadj has a label entry (the adjustment row) but no control, and Resolution has a
    // control but no label.
    QCOMPARE(QSet<QString>(tab->controls().keyBegin(), tab->controls().keyEnd()),
             (QSet<QString>{"JSCREENMODE", "Trap", "ColorModel", "GBTn", "JMoirePrevention", "Resolution",
                            "Smoothing", "cSprl", "JCGlossmode", "Crep", "RCM", "CIE"}));
    QCOMPARE(QSet<QString>(tab->labels().keyBegin(), tab->labels().keyEnd()),
             (QSet<QString>{"JSCREENMODE", "Trap", "ColorModel", "GBTn", "JMoirePrevention", "Smoothing",
                            "JCGlossmode", "Crep", "RCM", "CIE", "Sprl", "Cadj"}));
    QCOMPARE(tab->labels().value("Sprl"), static_cast<QWidget *>(sparline));
    QCOMPARE(tab->controls().value("cSprl"), static_cast<QWidget *>(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxSprl"))));
    // Both adjustment dialogs already exist as children of the tab before any printer is chosen.
    QCOMPARE(tab->findChild<adjustmentDialog *>()->parent(), tab);
    QCOMPARE(tab->findChild<monoDialog *>()->parent(), tab);

    select("IColor");
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(tab)));
    auto *trap = findByName<ComboBoxEx>(tab, "cmbBxTrap");
    QCOMPARE(itemTexts(trap), (QStringList{"Off", "Low", "High"}));
    // IColor's PPD gives three trapping levels and defaults to 600 dpi; the Settings button and
    // the full-colour selector are live.
    QCOMPARE(findByName<ComboBoxEx>(tab, "cmbBxResolution")->currentText(), QStringLiteral("600 dpi"));
    QVERIFY(findByName<QPushButton>(tab, QStringLiteral("butAdjustment"))->isEnabled());
    QCOMPARE(colour->checkedText(), QStringLiteral("Full color"));
}

void TestImagingTab::sparlineWithLevels()
{
    select("IColor");
    ImagingTab *tab = imaging();
    JorButtonGroup *group = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupSprl"));
    ComboBoxEx *levels = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxSprl"));

    // PPD default Off: Off shown, the level combo shown but disabled.
    QCOMPARE(group->checkedText(), QStringLiteral("Off"));
    QVERIFY(!levels->isHidden());
    QVERIFY(!levels->isEnabled());
    // Level 3, at index 2, is preselected even while the combo is disabled, so On has a level to
    // mark.
    QCOMPARE(itemTexts(levels), (QStringList{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"}));
    QCOMPARE(levels->currentIndex(), 2);
    QCOMPARE(collected().value("Sprl"), QStringLiteral("Off"));

    // On marks whatever level the combo shows, here index 2 = Level3; picking index 0 then marks
    // and collects Level1.
    click(tab, group, "On");
    QCOMPARE(markedKey("Sprl"), QStringLiteral("Level3"));
    QVERIFY(levels->isEnabled());
    levels->setCurrentIndex(0);
    QCOMPARE(markedKey("Sprl"), QStringLiteral("Level1"));
    QCOMPARE(collected().value("Sprl"), QStringLiteral("Level1"));

    click(tab, group, "Off");
    // Off puts the combo back to index 2, so the next On marks Level3 again and not the Level1
    // chosen before.
    QCOMPARE(levels->currentIndex(), 2);
    QVERIFY(!levels->isEnabled());
    QCOMPARE(markedKey("Sprl"), QStringLiteral("Off"));
    QCOMPARE(collected().value("Sprl"), QStringLiteral("Off"));

    click(tab, group, "On");
    QCOMPARE(markedKey("Sprl"), QStringLiteral("Level3"));
    QCOMPARE(collected().value("Sprl"), QStringLiteral("Level3"));
}

void TestImagingTab::storedLevelIsShownAndSent()
{
    select("IColor");
    // A stored Level4 turns the group On and puts the combo at index 3, since Level1 is index 0.
    reloadFrom({{"Sprl", "Level4"}});
    ImagingTab *tab = imaging();
    QCOMPARE(findByName<JorButtonGroup>(tab, QStringLiteral("butGroupSprl"))->checkedText(), QStringLiteral("On"));
    QCOMPARE(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxSprl"))->currentIndex(), 3);
    QVERIFY(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxSprl"))->isEnabled());
    QCOMPARE(markedKey("Sprl"), QStringLiteral("Level4"));

    apply();
    QCOMPARE(bed.queueDefaults("IColor").value("Sprl"), QStringLiteral("Level4"));
    QCOMPARE(storedValue(currentSettingsFile, "Sprl"), QStringLiteral("Level4"));
}

void TestImagingTab::sparlineOnOff()
{
    // IMono's Sparline has only Off and On: the level combo stays hidden, and On is marked and
    // sent as the key On.
    select("IMono");
    ImagingTab *tab = imaging();
    JorButtonGroup *group = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupSprl"));
    QCOMPARE(group->checkedText(), QStringLiteral("Off"));
    QVERIFY(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxSprl"))->isHidden());

    click(tab, group, "On");
    QCOMPARE(markedKey("Sprl"), QStringLiteral("On"));
    QVERIFY(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxSprl"))->isHidden());
    QCOMPARE(collected().value("Sprl"), QStringLiteral("On"));
    apply();
    QCOMPARE(bed.queueDefaults("IMono").value("Sprl"), QStringLiteral("On"));

    // The raster printer's PPD default is On.
    select("IRaster");
    // The tab is not rebuilt between printers; the same group picks up the new PPD's default.
    QCOMPARE(findByName<JorButtonGroup>(tab, QStringLiteral("butGroupSprl"))->checkedText(), QStringLiteral("On"));
    QCOMPARE(markedKey("Sprl"), QStringLiteral("On"));
    QVERIFY(findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxSprl"))->isHidden());
}

void TestImagingTab::policyForcesSparlineOn_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("forced");
    // IColor's Sparline has six choices (Off plus five levels), so forcing On marks the middle
    // level Level3; IMono's two choices give the plain key On.
    QTest::newRow("six choices") << "IColor" << "Level3";
    QTest::newRow("two choices") << "IMono" << "On";
}

void TestImagingTab::policyForcesSparlineOn()
{
    QFETCH(QString, queue);
    QFETCH(QString, forced);
    select(queue);
    ImagingTab *tab = imaging();
    JorButtonGroup *group = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupSprl"));
    QCOMPARE(group->checkedText(), QStringLiteral("Off"));

    // The print-management policy forbids Off.
    currentModel->markChoiceByKey("NWDSparline", "On");
    QVERIFY(currentModel->findOption("Sprl")->choices().first()->isConstrained());
    dialog->setConstraints();
    QCOMPARE(group->checkedText(), QStringLiteral("On"));
    QVERIFY(!group->isEnabled());
    QCOMPARE(markedKey("Sprl"), forced);
    QCOMPARE(collected().value("Sprl"), forced);
    QCOMPARE(titleColor(group),
             group->normalTitleColor());
    // not a conflict: Apply stays possible
    QVERIFY(dialog->buttons()->button(QDialogButtonBox::Apply)->isEnabled());

    // The policy lifted: the group can be used again.
    currentModel->markChoiceByKey("NWDSparline", "Off");
    dialog->setConstraints();
    QVERIFY(group->isEnabled());
    QCOMPARE(group->checkedText(), QStringLiteral("On"));
}

void TestImagingTab::printerWithoutColorModel()
{
    // A PPD without ColorModel leaves both selectors at Black & white and locked, and Gray is
    // collected. Only the monochrome adjustment is sent, as Madj False.
    select("IMono");
    ImagingTab *tab = imaging();
    JorButtonGroup *colour = tab->colorModeSelector();
    QCOMPARE(colour->checkedText(), QStringLiteral("Black & white"));
    QVERIFY(!colour->isEnabled());
    QCOMPARE(titleColor(colour),
             colour->normalTitleColor());
    QCOMPARE(dialog->generalTabPtr()->colorGroup()->checkedText(), QStringLiteral("Black & white"));
    QCOMPARE(collected().value("ColorModel"), QStringLiteral("Gray"));
    // The colour values are left out, the monochrome ones are sent.
    QVERIFY(!collected().contains("Cadj"));
    QCOMPARE(collected().value("Madj"), QStringLiteral("False"));

    // Madj makes the adjustment entry usable; it opens the monochrome dialog.
    QVERIFY(findByName<QPushButton>(tab, QStringLiteral("butAdjustment"))->isEnabled());
    QVERIFY(findByName<QLabel>(tab, QStringLiteral("lblAdjustment"))->isEnabled());
    // Nothing is changed inside the dialog; openAdjustment rejects it, and only which dialog
    // opened is checked.
    QDialog *opened = openAdjustment([](QDialog *) {});
    QCOMPARE(opened, static_cast<QDialog *>(tab->findChild<monoDialog *>()));

    apply();
    QCOMPARE(storedValue(currentSettingsFile, "ColorModel"), QStringLiteral("Gray"));
    // the PPD has no ColorModel: lpoptions does not get one
    QVERIFY(!bed.queueDefaults("IMono").contains("ColorModel"));
}

void TestImagingTab::printerWithoutResolution()
{
    select("IColor");
    ComboBoxEx *resolution = findByName<ComboBoxEx>(imaging(), QStringLiteral("cmbBxResolution"));
    // The combo shows display texts while the collected value is the PPD key: "600 dpi" goes out
    // as 600dpi.
    QCOMPARE(itemTexts(resolution), (QStringList{"600 dpi", "1200 dpi"}));
    QCOMPARE(collected().value("Resolution"), QStringLiteral("600dpi"));

    select("IMono");
    // Without a Resolution option, the combo holds one fixed 600 dpi entry and is disabled while
    // its label stays enabled. Nothing is collected, stored or written to lpoptions for it.
    QCOMPARE(itemTexts(resolution), QStringList{"600 dpi"});
    QVERIFY(!resolution->isEnabled());
    QVERIFY(findByName<QLabel>(imaging(), "lblResolution")->isEnabled());
    QVERIFY(!collected().contains("Resolution"));
    apply();
    QVERIFY(storedValue(currentSettingsFile, "Resolution").isEmpty());
    QVERIFY(!bed.queueDefaults("IMono").contains("Resolution"));
}

void TestImagingTab::rasterFilterTakesNoAdjustment_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("sent");
    QTest::newRow("PostScript filter") << "IColor" << true;
    QTest::newRow("raster filter") << "IRaster" << false;
}

// Confirming the colour dialog with slider 250 marks Cadj True on both queues. On IColor, fCaHr
// goes out as 2.5 and CaHr as 2.0; on IRaster, none of the colour or monochrome adjustment keys is
// collected.
void TestImagingTab::rasterFilterTakesNoAdjustment()
{
    QFETCH(QString, queue);
    QFETCH(bool, sent);
    select(queue);
    ImagingTab *tab = imaging();
    QDialog *opened = openAdjustment([tab](QDialog *) {
        adjustmentDialog *colour = tab->findChild<adjustmentDialog *>();
        customBox(colour)->setChecked(true);
        sliderFor(colour, "CaHr")->setValue(250);
        buttons(colour)->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(opened, static_cast<QDialog *>(tab->findChild<adjustmentDialog *>()));
    QCOMPARE(markedKey("Cadj"), QStringLiteral("True"));

    const OptionValueMap values = collected();
    // HueIndex, Madj and fMalt are left out for the raster queue as well, even though only the
    // colour dialog was used.
    QCOMPARE(values.contains("Cadj"), sent);
    QCOMPARE(values.contains("CaHr"), sent);
    QCOMPARE(values.contains("fCaHr"), sent);
    QCOMPARE(values.contains("HueIndex"), sent);
    QCOMPARE(values.contains("Madj"), sent);
    QCOMPARE(values.contains("fMalt"), sent);
    if (sent) {
        QCOMPARE(values.value("Cadj"), QStringLiteral("True"));
        QCOMPARE(values.value("CaHr"), QStringLiteral("2.0"));
        QCOMPARE(values.value("fCaHr"), QStringLiteral("2.5"));
    }
    apply();
    QCOMPARE(bed.queueDefaults(queue).contains("CaHr"), sent);
    // The exclusion holds through Apply: the raster queue gets no CaHr in lpoptions and no fCaHr
    // in the settings file.
    QCOMPARE(storedValue(currentSettingsFile, "fCaHr").isEmpty(), !sent);
}

void TestImagingTab::colourSelectorsFollowEachOther()
{
    select("IColor");
    ImagingTab *tab = imaging();
    GeneralTab *basic = dialog->generalTabPtr();
    JorButtonGroup *general = basic->colorGroup();
    JorButtonGroup *own = tab->colorModeSelector();
    adjustmentDialog *colour = tab->findChild<adjustmentDialog *>();
    monoDialog *mono = tab->findChild<monoDialog *>();

    // Both adjustments hold saved values.
    reloadFrom({{"Cadj", "True"}, {"CaColorSpace", "0"}, {"fCaHr", "2.5"}, {"Madj", "True"}, {"fMalt", "4"}});
    QCOMPARE(sliderFor(colour, "CaHr")->value(), 250);
    QCOMPARE(brightnessSliderWidget(mono)->value(), 40);

    // Black & white on the Basic tab: the Imaging selector follows and the
    // colour adjustment is reset; the monochrome one keeps its values.
    click(basic, general, "Black & white");
    QCOMPARE(own->checkedText(), QStringLiteral("Black & white"));
    QCOMPARE(markedKey("ColorModel"), QStringLiteral("Gray"));
    QCOMPARE(markedKey("Cadj"), QStringLiteral("False"));
    QCOMPARE(sliderFor(colour, "CaHr")->value(), 0);
    // The reset also clears the colour dialog's saved list (entry 1 back to 0.0), not only the
    // slider, while the mono slider keeps its 40.
    QCOMPARE(colour->savedValueList().at(1).second, 0.0);
    QCOMPARE(brightnessSliderWidget(mono)->value(), 40);
    QCOMPARE(collected().value("ColorModel"), QStringLiteral("Gray"));

    // Full color on the Imaging tab: the Basic selector follows and the
    // monochrome adjustment is reset.
    click(tab, own, "Full color");
    QCOMPARE(general->checkedText(), QStringLiteral("Full color"));
    QCOMPARE(markedKey("ColorModel"), QStringLiteral("CMYK"));
    QCOMPARE(markedKey("Madj"), QStringLiteral("False"));
    QCOMPARE(brightnessSliderWidget(mono)->value(), 0);
    QCOMPARE(collected().value("ColorModel"), QStringLiteral("CMYK"));

    // Full color on the Basic tab resets the monochrome adjustment too.
    customBox(mono)->setChecked(true);
    brightnessSliderWidget(mono)->setValue(-20);
    mono->saveSettings();
    click(basic, general, "Full color");
    QCOMPARE(own->checkedText(), QStringLiteral("Full color"));
    QCOMPARE(brightnessSliderWidget(mono)->value(), 0);

    // Any other sender resets the colour adjustment and touches no selector.
    customBox(colour)->setChecked(true);
    sliderFor(colour, "Cast")->setValue(300);
    colour->saveSettings();
    // Any sender other than the two selectors resets the colour adjustment, including its custom
    // box, and leaves both selectors on Full color.
    ColourSignalSource other;
    connect(&other, SIGNAL(colorchanged()), dialog.get(), SLOT(toggleColorMode()));
    emit other.colorchanged();
    QCOMPARE(sliderFor(colour, "Cast")->value(), 0);
    QVERIFY(!customBox(colour)->isChecked());
    QCOMPARE(own->checkedText(), QStringLiteral("Full color"));
    QCOMPARE(general->checkedText(), QStringLiteral("Full color"));

    // The Settings button follows the selector.
    click(tab, own, "Black & white");
    // The Settings button opens the monochrome dialog while Black & white is checked, and the
    // colour dialog while Full color is checked.
    QCOMPARE(openAdjustment([](QDialog *) {}), static_cast<QDialog *>(mono));
    click(tab, own, "Full color");
    QCOMPARE(openAdjustment([](QDialog *) {}), static_cast<QDialog *>(colour));
}

void TestImagingTab::adjustmentTravelsThroughApply()
{
    select("IColor");
    ImagingTab *tab = imaging();
    // Hue index 3 is stored as HueIndex 3 and is shown as Green after reload; the text -1.25 puts
    // the CaHg slider at -125.
    openAdjustment([tab](QDialog *) {
        adjustmentDialog *colour = tab->findChild<adjustmentDialog *>();
        customBox(colour)->setChecked(true);
        hueBox(colour)->setCurrentIndex(3);
        lineEditFor(colour, "CaHg")->setText("-1.25");
        sliderFor(colour, "Cact")->setValue(300);
        buttons(colour)->button(QDialogButtonBox::Ok)->click();
    });
    apply();

    const QString settings = currentSettingsFile;
    QCOMPARE(storedValue(settings, "Cadj"), QStringLiteral("True"));
    QCOMPARE(storedValue(settings, "CaColorSpace"), QStringLiteral("0"));
    QCOMPARE(storedValue(settings, "HueIndex"), QStringLiteral("3"));
    QCOMPARE(storedValue(settings, "fCaHg"), QStringLiteral("-1.25"));
    // The fine keys keep the exact value (fCaHg -1.25, fCact 3), while the plain keys written to
    // both places carry CaHg -1.0 and Cact 3.0.
    QCOMPARE(storedValue(settings, "CaHg"), QStringLiteral("-1.0"));
    QCOMPARE(storedValue(settings, "fCact"), QStringLiteral("3"));
    const QHash<QString, QString> queue = bed.queueDefaults("IColor");
    QCOMPARE(queue.value("Cadj"), QStringLiteral("True"));
    QCOMPARE(queue.value("CaHg"), QStringLiteral("-1.0"));
    QCOMPARE(queue.value("Cact"), QStringLiteral("3.0"));
    // settings of the panel's own are not PPD options
    QVERIFY(!queue.contains("HueIndex"));
    QVERIFY(!queue.contains("fCaHg"));

    // Another printer and back: the dialog shows the stored values again.
    select("IMono");
    select("IColor");
    adjustmentDialog *colour = tab->findChild<adjustmentDialog *>();
    QVERIFY(customBox(colour)->isChecked());
    QCOMPARE(hueBox(colour)->currentText(), QStringLiteral("Green"));
    QCOMPARE(sliderFor(colour, "CaHg")->value(), -125);
    QCOMPARE(sliderFor(colour, "Cact")->value(), 300);
    QCOMPARE(markedKey("Cadj"), QStringLiteral("True"));
}

// A printer whose only imaging option is Sparline, with levels that are
// not called "LevelN": the tab is there, shows the PPD's default level and
// sends only levels the PPD has.
void TestImagingTab::sparlineLevelsOfTheirOwnNames()
{
    select(QStringLiteral("ISparline"));
    ImagingTab *tab = imaging();
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    QVERIFY(tab->isAvailable());
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(tab)));
    tabs->setCurrentWidget(tab);
    auto *group = findByName<JorButtonGroup>(tab, QStringLiteral("butGroupSprl"));
    auto *levels = findByName<ComboBoxEx>(tab, QStringLiteral("cmbBxSprl"));
    QCOMPARE(group->checkedText(), QStringLiteral("On"));
    QVERIFY(levels->isVisible() && levels->isEnabled());
    QStringList texts;
    for (int i = 0; i < levels->count(); ++i)
        texts << levels->itemText(i);
    QCOMPARE(texts, (QStringList{"Light", "Medium", "Strong"}));
    QCOMPARE(levels->currentText(), QStringLiteral("Medium"));
    QCOMPARE(markedKey("Sprl"), QStringLiteral("Medium"));
    QCOMPARE(collected().value("Sprl"), QStringLiteral("Medium"));

    levels->setCurrentIndex(levels->findText("Strong"));
    QCOMPARE(markedKey("Sprl"), QStringLiteral("Strong"));
    click(tab, group, QStringLiteral("Off"));
    QCOMPARE(markedKey("Sprl"), QStringLiteral("Off"));
    QCOMPARE(collected().value("Sprl"), QStringLiteral("Off"));
    click(tab, group, QStringLiteral("On"));
    const QStringList keys{"Light", "Medium", "Strong"};
    // After Off and On, the marked level must be one of the PPD's own keys and match the combo's
    // text; no LevelN name may be made up.
    QVERIFY(keys.contains(markedKey("Sprl")));
    QCOMPARE(levels->currentText(), markedKey("Sprl"));
    levels->setCurrentIndex(0);
    QCOMPARE(collected().value("Sprl"), QStringLiteral("Light"));
    apply();
    QCOMPARE(bed.queueDefaults("ISparline").value("Sprl"), QStringLiteral("Light"));
    QCOMPARE(storedValue(currentSettingsFile, "Sprl"), QStringLiteral("Light"));

    // A stored Strong restores On and the Strong level, and Strong is what is collected.
    reloadFrom({{"Sprl", "Strong"}});
    QCOMPARE(group->checkedText(), QStringLiteral("On"));
    QCOMPARE(levels->currentText(), QStringLiteral("Strong"));
    QCOMPARE(collected().value("Sprl"), QStringLiteral("Strong"));
}

// Values edited in an adjustment dialog and then cancelled are not what
// Apply sends.
void TestImagingTab::cancelledAdjustmentIsNotApplied()
{
    select(QStringLiteral("IColor"));
    const OptionValueMap before = collected();
    // The dialog is cancelled after a custom value of 450 is set, so the colour keys Apply
    // collects must equal those read before it opened.
    QDialog *opened = openAdjustment([](QDialog *dialog) {
        auto *adjustment = qobject_cast<adjustmentDialog *>(dialog);
        QVERIFY(adjustment);
        customBox(adjustment)->setChecked(true);
        sliderFor(adjustment, "CaHr")->setValue(450);
        buttons(adjustment)->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(opened);
    const OptionValueMap after = collected();
    for (const char *key : {"Cadj", "CaColorSpace", "CaHr", "fCaHr"})
        QCOMPARE(after.value(key), before.value(key));
    apply();
    // Through Apply, fCaHr in the settings file still equals the value collected before the dialog
    // opened.
    QCOMPARE(storedValue(currentSettingsFile, "fCaHr"), before.value("fCaHr"));
}

QTEST_MAIN(TestImagingTab)
#include "tst_imagingtab.moc"
