// The Basic and Layout tabs against fixture PPDs (no print system needed).
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "support/WidgetLookup.h"
#include "tabs/BookletTab.h"
#include "tabs/GeneralTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Stands in for the main dialog: the tabs connect to these slots by name.
class FakeDialog : public QWidget {
    Q_OBJECT
public:
    // Each counter goes up once per call of its slot; cases read them to prove that a widget
    // change reached the dialog slot the tab connected by name.
    int constraintCalls = 0;
    int colorModeCalls = 0;
    int coverLabelCalls = 0;
public slots:
    void setConstraints() { ++constraintCalls; }
    void toggleColorMode() { ++colorModeCalls; }
    void togglePublishingFronAndBackLabel() { ++coverLabelCalls; }
};

class TstGeneralTab : public QObject {
    Q_OBJECT

private:
    // Opens a fixture PPD by path under PRINTDECK_FIXTURES_DIR, fills a new OptionModel from it,
    // names the printer Q1 and makes the model current. It answers false only when the PPD cannot
    // be opened, in which case the current model is left unchanged.
    static bool selectPrinter(const QString &fixture)
    {
        const QByteArray path = QFile::encodeName(QStringLiteral(PRINTDECK_FIXTURES_DIR "/") + fixture);
        ppd_file_t *ppd = ppdOpenFile(path.constData());
        if (!ppd)
            return false;
        auto *model = new OptionModel;
        model->loadFromPpd(ppd);
        model->setPrinterName(QStringLiteral("Q1"));
        ppdClose(ppd);
        setCurrentModel(model);
        return true;
    }

    // Reads the title label's foreground colour from the active palette; cases compare it with
    // normalTitleColor to show that a group is not marked as in conflict.
    static QColor titleColor(JorButtonGroup *group)
    {
        QLabel *title = group->titleLabelWidget();
        return title->palette().color(QPalette::Active, title->foregroundRole());
    }

    // Item texts in index order, so a comparison also checks the order of the entries.
    static QStringList items(QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

private slots:
    // Some cases build the tabs under no dialog at all.
    void initTestCase() { Tab::allowTabsWithoutDialog(true); }
    // Each case starts with no settings file path, and cleanup drops the current model, so one
    // case's printer or stored values cannot feed another case's reload.
    void init() { currentSettingsFile.clear(); }
    void cleanup() { setCurrentModel(nullptr); }

    // Built without any printer selected: this checks only what the constructor creates and
    // registers, not values from a PPD.
    void widgetsAndRegistrations()
    {
        FakeDialog dialog;
        GeneralTab tab(&dialog);
        const QStringList names{"lblPageSize", "lblMediaType", "lblInputSlot", "lblOutputBin"};
        for (const QString &name : names)
            QVERIFY2(findByName<QLabel>(&tab, name), qPrintable(name));
        auto *size = findByName<ComboBoxEx>(&tab, "cmbBxPageSize");
        QVERIFY(size);
        QCOMPARE(size->width(), 215);
        QVERIFY(findByName<JorButtonGroup>(&tab, "butGroupCol"));
        QVERIFY(findByName<JorButtonGroup>(&tab, "butGroupDuplex"));
        auto *color = findByName<JorButtonGroup>(&tab, "butGroupColorModelGeneral");
        QVERIFY(color);
        QCOMPARE(color->buttonTexts(), (QStringList{"Full color", "Black & white"}));
        // The controls registry is keyed by option keyword, seven in all. ColorModel has a control
        // but no label entry, and for Duplex the label entry is the button group itself.
        QCOMPARE(QSet<QString>(tab.controls().keyBegin(), tab.controls().keyEnd()),
                 (QSet<QString>{"PageSize", "MediaType", "InputSlot", "OutputBin", "Coll", "Duplex",
                                "ColorModel"}));
        QVERIFY(!tab.labels().contains("ColorModel"));
        QCOMPARE(tab.labels().value("Duplex"), tab.controls().value("Duplex"));

        // Tab order through the four boxes and the collate buttons.
        auto *type = findByName<ComboBoxEx>(&tab, "cmbBxMediaType");
        auto *source = findByName<ComboBoxEx>(&tab, "cmbBxInputSlot");
        auto *bin = findByName<ComboBoxEx>(&tab, "cmbBxOutputBin");
        auto *collate = findByName<JorButtonGroup>(&tab, "butGroupCol");
        // The focus chain runs size, media type, source, destination, then the first and second
        // collate buttons; a change in widget creation order would break this.
        QCOMPARE(size->nextInFocusChain(), static_cast<QWidget *>(type));
        QCOMPARE(type->nextInFocusChain(), static_cast<QWidget *>(source));
        QCOMPARE(source->nextInFocusChain(), static_cast<QWidget *>(bin));
        QCOMPARE(bin->nextInFocusChain(), static_cast<QWidget *>(collate->button(0)));
        QCOMPARE(collate->button(0)->nextInFocusChain(), static_cast<QWidget *>(collate->button(1)));
    }

    void reloadFillsFromThePpd()
    {
        QVERIFY(selectPrinter("jorvane-color-finisher.ppd"));
        FakeDialog dialog;
        GeneralTab tab(&dialog);
        tab.reload();
        // The tab's name stays Basic regardless of the PPD.
        QCOMPARE(tab.tabName(), QStringLiteral("Basic"));
        // fixed captions, whatever the PPD calls the options
        QCOMPARE(findByName<QLabel>(&tab, "lblPageSize")->text(), QStringLiteral("Print size:"));
        QCOMPARE(findByName<QLabel>(&tab, "lblInputSlot")->text(), QStringLiteral("Source:"));
        QCOMPARE(findByName<QLabel>(&tab, "lblOutputBin")->text(), QStringLiteral("Destination:"));
        QCOMPARE(findByName<QLabel>(&tab, "lblMediaType")->text(), QStringLiteral("Media Type:"));

        auto *size = findByName<ComboBoxEx>(&tab, "cmbBxPageSize");
        // These are the fixture PPD's defaults, shown after reload: Letter paper, duplex Off and
        // colour Full color with the colour group enabled.
        QCOMPARE(size->currentText(), QStringLiteral("Letter"));
        auto *duplex = findByName<JorButtonGroup>(&tab, "butGroupDuplex");
        QCOMPARE(duplex->checkedText(), QStringLiteral("Off"));
        auto *color = findByName<JorButtonGroup>(&tab, "butGroupColorModelGeneral");
        QVERIFY(color->isEnabled());
        QCOMPARE(color->checkedText(), QStringLiteral("Full color"));
    }

    // A PPD with CustomPageSize gives the PageSize option an extra Custom choice in the model, but
    // the size combo must not list it.
    void customPageSizeHasNoItem()
    {
        QVERIFY(selectPrinter("jorvane-color-finisher.ppd"));
        jOption *pageSize = currentModel->findOption("PageSize");
        QVERIFY(pageSize);
        OptionChoice *custom = pageSize->findChoice("Custom");
        QVERIFY2(custom, "the fixture's CustomPageSize gives a Custom choice");

        GeneralTab tab(nullptr);
        tab.reload();
        auto *size = findByName<ComboBoxEx>(&tab, "cmbBxPageSize");
        const QStringList shown = items(size);
        // Exactly one choice is left out: with, for example, seven PageSize choices including
        // Custom, the combo shows six, and none of them has Custom's text.
        QCOMPARE(shown.size(), pageSize->choiceCount() - 1);
        QVERIFY(!shown.contains(custom->text()));
        QVERIFY(shown.contains("A4"));
    }

    // Three ways a printer can leave no free colour choice; each must end with Black & white
    // checked, the group disabled and its title in the normal colour.
    void colorGroupWithoutFreeChoice_data()
    {
        QTest::addColumn<QString>("fixture");
        // one ColorModel choice; no ColorModel (and no Duplex) at all
        QTest::newRow("monochrome") << "jorvane-mono-minimal.ppd";
        // its one choice is called "Grayscale": no button has that text
        QTest::newRow("monochrome, other wording") << "basic-mono-grayscale.ppd";
        QTest::newRow("no colour option") << "basic-fold-only.ppd";
    }

    void colorGroupWithoutFreeChoice()
    {
        QFETCH(QString, fixture);
        QVERIFY(selectPrinter(fixture));
        FakeDialog dialog;
        GeneralTab tab(&dialog);
        auto *color = findByName<JorButtonGroup>(&tab, "butGroupColorModelGeneral");

        // Two rounds show that a second reload, made after the group was already set to Black &
        // white, gives the same result as the first.
        for (int round = 0; round < 2; ++round) {
            tab.reload();
            QCOMPARE(color->checkedText(), QStringLiteral("Black & white"));
            QVERIFY(!color->isEnabled());
            QCOMPARE(titleColor(color), color->normalTitleColor());

            // a constraint pass of the dialog
            tab.clearConstraintMarks();
            tab.enableOptions();
            QCOMPARE(color->checkedText(), QStringLiteral("Black & white"));
            QVERIFY(!color->isEnabled());
            QCOMPARE(titleColor(color), color->normalTitleColor());
        }
    }

    void duplexGroupWithoutDuplexOption()
    {
        QVERIFY(selectPrinter("basic-fold-only.ppd"));
        GeneralTab tab(nullptr);
        auto *duplex = findByName<JorButtonGroup>(&tab, "butGroupDuplex");
        // A non-default button is checked first, so reload has to reset the group to Off rather
        // than keep the stale selection.
        duplex->selectByText("Short edge");
        tab.reload();
        QCOMPARE(duplex->checkedText(), QStringLiteral("Off"));
        QVERIFY(!duplex->isEnabled());
        QCOMPARE(titleColor(duplex), duplex->normalTitleColor());
        // no option: nothing to collect for it
        QVERIFY(!tab.collectOptionValues().contains("Duplex"));
    }

    // One page-size choice is written under five keywords, so that each of them carries the same
    // size key.
    void pageSizeFansOut()
    {
        QVERIFY(selectPrinter("jorvane-color-finisher.ppd"));
        FakeDialog dialog;
        GeneralTab tab(&dialog);
        tab.reload();
        auto *size = findByName<ComboBoxEx>(&tab, "cmbBxPageSize");
        size->setCurrentIndex(size->findText("A3"));
        QCOMPARE(currentModel->findOption("PageSize")->markedChoice()->key(), QStringLiteral("A3"));
        // Changing the combo marks the model at once and makes the tab call the dialog's
        // setConstraints slot at least once.
        QVERIFY(dialog.constraintCalls > 0);

        const QHash<QString, QString> values = tab.collectOptionValues();
        for (const char *key : {"PageSize", "PageRegion", "ImageableArea", "PaperDimension", "MediaSize"})
            QCOMPARE(values.value(key), QStringLiteral("A3"));
        // Collected values are PPD keys, not button texts: duplex shown as Off goes out as None,
        // and Full color as CMYK.
        QCOMPARE(values.value("Duplex"), QStringLiteral("None"));
        QCOMPARE(values.value("ColorModel"), QStringLiteral("CMYK"));
        QCOMPARE(values.value("Coll"), QStringLiteral("True"));
        QCOMPARE(values.value("InputSlot"), QStringLiteral("Auto"));
    }

    void dialogConnections()
    {
        QVERIFY(selectPrinter("jorvane-color-finisher.ppd"));
        FakeDialog dialog;
        GeneralTab tab(&dialog);
        tab.reload();
        auto *color = findByName<JorButtonGroup>(&tab, "butGroupColorModelGeneral");
        // button(1) is Black & white; one click calls toggleColorMode exactly once and marks the
        // ColorModel choice Gray.
        color->button(1)->click();
        QCOMPARE(dialog.colorModeCalls, 1);
        QCOMPARE(currentModel->findOption("ColorModel")->markedChoice()->key(), QStringLiteral("Gray"));

        auto *type = findByName<ComboBoxEx>(&tab, "cmbBxMediaType");
        // Choosing the Labels media type makes one call of the dialog's cover-label slot.
        type->setCurrentIndex(type->findText("Labels"));
        QCOMPARE(dialog.coverLabelCalls, 1);
    }

    // Availability is read from the current model at the time of the call: the same GeneralTab
    // object, built with no printer, reports itself available once a model is set.
    void unavailableWithoutPrinter()
    {
        setCurrentModel(nullptr);
        GeneralTab general(nullptr);
        BookletTab booklet(nullptr);
        QVERIFY(!general.isAvailable());
        QVERIFY(!booklet.isAvailable());
        QVERIFY(selectPrinter("jorvane-mono-minimal.ppd"));
        QVERIFY(general.isAvailable());
    }

    // The expected results per fixture: whether the Layout tab is available, whether the booklet
    // group and the fold box are enabled, and whether the fold box is checked after reload.
    void layoutTabAvailability_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("bookletEnabled");
        QTest::addColumn<bool>("foldEnabled");
        QTest::addColumn<bool>("foldChecked");
        QTest::newRow("neither") << "jorvane-mono-minimal.ppd" << false << false << false << false;
        QTest::newRow("fold only") << "basic-fold-only.ppd" << true << false << true << true;
        QTest::newRow("both") << "jorvane-color-finisher.ppd" << true << true << true << false;
    }

    void layoutTabAvailability()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, available);
        QFETCH(bool, bookletEnabled);
        QFETCH(bool, foldEnabled);
        QFETCH(bool, foldChecked);
        QVERIFY(selectPrinter(fixture));
        FakeDialog dialog;
        BookletTab tab(&dialog);
        QCOMPARE(tab.isAvailable(), available);
        // booklet binding needs two-sided printing on the finisher model
        currentModel->markChoiceByKey("Duplex", "DuplexNoTumble");
        tab.reload();
        QCOMPARE(tab.tabName(), QStringLiteral("Layout"));
        auto *booklet = findByName<JorButtonGroup>(&tab, "butGroupJCBooklet");
        auto *fold = findByName<QCheckBox>(&tab, "chkBxFold");
        QVERIFY(booklet && fold);
        QCOMPARE(booklet->isEnabled(), bookletEnabled);
        QCOMPARE(fold->isEnabled(), foldEnabled);
        QCOMPARE(fold->isChecked(), foldChecked);
        if (foldEnabled) {
            // the fold box follows the option
            fold->setChecked(!foldChecked);
            QCOMPARE(currentModel->findOption("Fold")->markedChoice()->key(),
                     foldChecked ? QStringLiteral("False") : QStringLiteral("True"));
            QCOMPARE(tab.collectOptionValues().value("Fold"),
                     foldChecked ? QStringLiteral("False") : QStringLiteral("True"));
            QVERIFY(dialog.constraintCalls > 0);
        }
    }

    void bookletClickMarksTheModel()
    {
        QVERIFY(selectPrinter("jorvane-color-finisher.ppd"));
        FakeDialog dialog;
        BookletTab tab(&dialog);
        tab.reload();
        auto *booklet = findByName<JorButtonGroup>(&tab, "butGroupJCBooklet");
        // After reload with one-sided printing, Off is checked and the group is disabled, yet it
        // is not shown as a conflict.
        QCOMPARE(booklet->checkedText(), QStringLiteral("Off"));
        // one-sided: both bindings are forbidden, the group is disabled
        // with its title in the normal colour
        QVERIFY(!booklet->isEnabled());
        QCOMPARE(titleColor(booklet), booklet->normalTitleColor());

        // Marking DuplexNoTumble and running enableOptions lifts the restriction without a reload;
        // button(2) is the Right binding, marked and collected under the key Right.
        currentModel->markChoiceByKey("Duplex", "DuplexNoTumble");
        tab.enableOptions();
        QVERIFY(booklet->isEnabled());
        booklet->button(2)->click();
        QCOMPARE(currentModel->findOption("JCBooklet")->markedChoice()->key(), QStringLiteral("Right"));
        QCOMPARE(tab.collectOptionValues().value("JCBooklet"), QStringLiteral("Right"));
    }
};

QTEST_MAIN(TstGeneralTab)
#include "tst_generaltab.moc"
