// The Watermark tab inside the real main dialog, without a print system:
// a fixture PPD becomes the selected printer's model, the dialog runs its
// printer change and conflict passes, and "Apply" is what the dialog hands
// to the settings file and to lpoptions. Covers the attributes remembered
// per text across a reload, the text list, New/Save/Delete, a black-only
// printer, the grey colour mode, the super watermark and the values sent.
#include "app/MessageCatcher.h"
#include "model/TestPpd.h"
#include "support/EnvOverride.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "model/AtomicFile.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "printing/LpoptionsWriter.h"
#include "profiles/SettingsStore.h"
#include "tabs/BookletTab.h"
#include "tabs/JobTab.h"
#include "tabs/GeneralTab.h"
#include "tabs/WatermarkTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/JorButtonGroup.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// Queue name given to every loaded model; it also picks the per-printer settings file and is the
// destination in the lpoptions arguments.
const char *const kQueue = "WQueue";

// Returns the item texts in list order, so a separator item shows up as an empty string at its
// place.
QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// True only when the combo is backed by a QStandardItemModel and the first item with this exact
// text is enabled; a missing text or any other model type gives false.
bool itemEnabled(QComboBox *combo, const QString &text)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    const int index = combo->findText(text);
    return model && index >= 0 && model->item(index)->isEnabled();
}

// The appearance a test sets and reads back: current texts of font, size,
// colour, angle, style, fill and whether the watermark repeats.
struct Look {
    QString font, size, color, angle, style, fill;
    bool repeat = false;
    bool operator==(const Look &o) const
    {
        return font == o.font && size == o.size && color == o.color && angle == o.angle && style == o.style
               && fill == o.fill && repeat == o.repeat;
    }
};

// QtTest finds this overload by argument lookup and uses it to print both sides of a failed
// QCOMPARE on Look; it frees the qstrdup'd buffer itself. The default look prints as "Courier | 72
// pt | Black | 45 degrees | Opaque | Outline | once".
char *toString(const Look &look)
{
    const QStringList parts{look.font, look.size, look.color, look.angle, look.style, look.fill,
                            look.repeat ? QStringLiteral("repeat") : QStringLiteral("once")};
    return qstrdup(parts.join(QLatin1String(" | ")).toUtf8().constData());
}

} // namespace

// Each test slot runs between init() and cleanup(), so every test gets a new user directory,
// message catcher and dialog, and starts with no current model.
class TestWatermarkTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void widgetsNamesAndPlace();
    void attributesRememberedPerTextAcrossReload();
    void newDeleteAndSaveFollowTheText_data();
    void newDeleteAndSaveFollowTheText();
    void storedEntries_data();
    void storedEntries();
    void blackOnlyPrinter();
    void grayColorModeForbidsColors();
    void valuesSentForApply();
    void superWatermark();
    void storedSuperWatermark_data();
    void storedSuperWatermark();
    void startsFromThePrinterDefaults();
    void printerTextOfItsOwnAndFiveColours();
    void attributesRestoredWhenSwitchedOn();
    void customTextWithSemicolonReadBack();
    void controlCharactersRefused_data();
    void controlCharactersRefused();

private:
    WatermarkTab *tab() const { return dialog->watermarkTabPtr(); }
    template <typename T>
    T *widget(const char *name) const
    {
        T *found = findByName<T>(tab(), QLatin1String(name));
        if (!found)
            qWarning("no widget %s", name);
        return found;
    }
    ComboBoxEx *combo(const char *name) const { return widget<ComboBoxEx>(name); }
    // The check box inside the watermark button; clicking it switches the watermark on or off, as
    // the user would.
    QCheckBox *watermarkBox() const { return widget<JorCheckBoxButton>("chkButWatermark")->box(); }
    QString settingsPath() const { return SettingsStore::printerSettingsFilePath(QLatin1String(kQueue)); }

    // Makes the fixture the selected printer with these settings-file
    // lines and lets the dialog run its printer change.
    bool selectPrinter(const QString &fixture, const QByteArray &settings = QByteArray())
    {
        ppd = std::make_unique<TestPpd>(TestPpd::fromFixture(fixture));
        if (!ppd->ppd())
            return false;
        // The loaded model is owned by the TestPpd and lives until the next selection or cleanup.
        OptionModel *model = ppd->load();
        model->setPrinterName(QLatin1String(kQueue));
        // currentModel and currentSettingsFile are process-wide state that the dialog reads during
        // its printer change, so both must be set before printerChanged.
        setCurrentModel(model);
        currentSettingsFile = settingsPath();
        // A printer seen before: the dialog does not write its defaults
        // through lpoptions on selection.
        if (!settings.isNull() || !QFile::exists(settingsPath())) {
            if (!AtomicFile::write(settingsPath(), settings))
                return false;
        }
        dialog->printerChanged(0, 0, -1, -1);
        // Succeeds only if the dialog's printer change left this new model as the current one.
        return currentModel == model;
    }
    // Selects the same printer again from a fresh model, as a user does
    // after closing the panel.
    bool reselect(const QString &fixture)
    {
        // Clears the selection first so the following selectPrinter is a real change to the same
        // queue, not a repeat of the current one.
        dialog->unselectPrinters();
        dialog->printerChanged(-1, 0, 0, 0);
        return selectPrinter(fixture);
    }
    // What Apply writes: the settings file, and the lpoptions arguments.
    QStringList apply()
    {
        // Values come from every tab, not only this one, so options such as ColorModel from the
        // Basic tab are in the map too.
        const OptionValueMap map = LpoptionsWriter::collectAllOptionValues(dialog->allTabs());
        lastMap = map;
        // Writing the file is what makes a later reselect() read the applied values back;
        // lpoptions itself is never run, only its arguments are built against the fixture PPD.
        SettingsStore::writePrinterSettingsFile(settingsPath(), map);
        return LpoptionsWriter::lpoptionsArguments(ppd->ppd(), QLatin1String(kQueue), map);
    }
    void chooseText(const QString &text)
    {
        ComboBoxEx *texts = combo("cmbBxWtxt");
        const int index = texts->findText(text);
        // A failed check here returns from this helper only; QtTest still records the test as
        // failed.
        QVERIFY2(index >= 0, qPrintable(text));
        texts->setCurrentIndex(index);
        // Confirms the combo really shows the requested text after the index change.
        QCOMPARE(texts->currentText(), text);
    }
    void choose(const char *comboName, const QString &text)
    {
        ComboBoxEx *box = combo(comboName);
        // Refuses a disabled list, so a test cannot set a value the user could not pick.
        QVERIFY(box && box->isEnabled());
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    }
    void typeCustomText(const QString &text)
    {
        QLineEdit *edit = widget<QLineEdit>("lnEditCustomWatermark");
        // Clearing first and then typing key by key sends the text through the line edit's own
        // input filtering; an empty text leaves the field cleared.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void click(const char *buttonName)
    {
        auto *button = widget<QPushButton>(buttonName);
        // A click on a disabled button would do nothing silently; the check turns that into a
        // failure.
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    Look look() const
    {
        return {combo("cmbBxWFnt")->currentText(),   combo("cmbBxWsze")->currentText(),
                combo("cmbBxClr")->currentText(),    combo("cmbBxWang")->currentText(),
                combo("cmbBxWtrans")->currentText(), combo("cmbBxWtyp")->currentText(),
                widget<QCheckBox>("chkBxWFlg")->isChecked()};
    }
    void setLook(const Look &wanted)
    {
        choose("cmbBxWFnt", wanted.font);
        choose("cmbBxWsze", wanted.size);
        choose("cmbBxClr", wanted.color);
        choose("cmbBxWang", wanted.angle);
        choose("cmbBxWtrans", wanted.style);
        choose("cmbBxWtyp", wanted.fill);
        auto *repeat = widget<QCheckBox>("chkBxWFlg");
        // Clicking toggles, so it happens only when the state differs from the wanted one.
        if (repeat->isChecked() != wanted.repeat)
            repeat->click();
        // Checked once all seven changes are made, so a later change that undid an earlier one is
        // caught too.
        QCOMPARE(look(), wanted);
    }
    // The texts whose attributes the settings file would remember now.
    QStringList savedTexts() const
    {
        QStringList texts;
        // Each CustomWatermarkStore value is the text, "=", then the attribute numbers; cutting at
        // the last "=" keeps a text such as "A=B" whole: "A=B=0 8 3 23 0 0 1" gives "A=B". The
        // multi-hash gives no stable order, so callers only test membership.
        const QMultiHash<QString, QString> extra(tab()->extraOptionValues());
        const QList<QString> entries = extra.values(QStringLiteral("CustomWatermarkStore"));
        for (const QString &entry : entries)
            texts << entry.left(entry.lastIndexOf(QLatin1Char('=')));
        return texts;
    }
    QString marked(const char *key) const
    {
        jOption *option = currentModel->findOption(QLatin1String(key));
        // The marked choice's key, not its display text ("100" for "100 pt"); empty when the
        // option is absent or nothing is marked.
        return option && option->markedChoice() ? option->markedChoice()->key() : QString();
    }

    // What the full fixture shows for a text that has no remembered attributes.
    const Look defaultLook{"Courier", "72 pt", "Black", "45 degrees", "Opaque", "Outline", false};

    std::unique_ptr<EnvOverride> env;
    // Records every message the dialog shows during a test; cleanup() fails the test when any was
    // recorded.
    std::unique_ptr<MessageCatcher> catcher;
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
    std::unique_ptr<TestPpd> ppd;
    // The map from the most recent apply(), for checks on single values.
    OptionValueMap lastMap;
};

void TestWatermarkTab::initTestCase()
{
    // No print system: nothing answers on this port.
    env = std::make_unique<EnvOverride>();
    // Kept in a member so the override lasts for every test of the run.
    env->set("CUPS_SERVER", "localhost:1");
}

void TestWatermarkTab::init()
{
    userDir = std::make_unique<TestUserDir>();
    // Without consent the settings store would not write, and selectPrinter could not create the
    // settings file.
    QVERIFY(SettingsStore::writeConsent(true));
    QVERIFY(SettingsStore::makeUserDirectory());
    // Process-wide list, cleared so no printer from an earlier test counts as known.
    knownPrinters.clear();
    // Created before the dialog so messages shown while the dialog is built are recorded too.
    catcher = std::make_unique<MessageCatcher>();
    dialog = std::make_unique<JorDialog>();
    // Shown so the widgets take real mouse and key events.
    dialog->show();
}

void TestWatermarkTab::cleanup()
{
    // Nothing on this tab shows a message.
    const QStringList shown = catcher->names();
    catcher.reset();
    dialog.reset();
    // The process-wide model and path are cleared only after the dialog that used them is gone,
    // then the fixture that owns the model is dropped.
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    ppd.reset();
    userDir.reset();
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(' ')));
}

void TestWatermarkTab::widgetsNamesAndPlace()
{
    QVERIFY(tab());
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    // The Watermark tab sits directly after the Job tab.
    QCOMPARE(tabs->indexOf(tab()), tabs->indexOf(dialog->jobTabPtr()) + 1);
    QCOMPARE(tab()->tabName(), QStringLiteral("Watermark"));
    // Disabled while no printer is selected.
    QVERIFY(!tabs->isTabEnabled(tabs->indexOf(tab())));

    for (const char *name : {"lblWatermark", "lblWtxt", "lblWFnt", "lblWSze", "lblWClr", "lblWang", "lblWtrans",
                             "lblWtyp", "lblCustomWatermark", "lblSuperWatermark"})
        QVERIFY2(widget<QLabel>(name), name);
    for (const char *name : {"cmbBxWFnt", "cmbBxWsze", "cmbBxClr", "cmbBxWang", "cmbBxWtrans", "cmbBxWtyp",
                             "cmbBxSuperWatermark"})
        QVERIFY2(combo(name), name);
    for (const char *name : {"butNewCustomWatermark", "butSaveCustomWatermark", "butDeleteCustomWatermark"})
        QVERIFY2(widget<QPushButton>(name), name);
    QVERIFY(widget<JorCheckBoxButton>("chkButWatermark"));
    QVERIFY(widget<JorCheckBoxButton>("chkButSuperWatermark"));
    QVERIFY(widget<QCheckBox>("chkBxWFlg"));
    QCOMPARE(widget<QLabel>("lblCustomWatermark")->text(), QStringLiteral("Custom watermark:"));

    // Option keys the tab maps to widgets; cCustom and cSuper are keys of the tab's own, and the
    // checks below show they are not sent to lpoptions.
    const QStringList keys{"Wren", "Wtxt",   "Wfnt",    "Wsze",   "Wclr",  "Wang",
                           "Wtrans", "Wtyp", "Wflg", "cCustom", "cSuper", "JCSuperWatermark"};
    QCOMPARE(QSet<QString>(tab()->controls().keyBegin(), tab()->controls().keyEnd()),
             QSet<QString>(keys.begin(), keys.end()));
    QCOMPARE(tab()->controls().value("cCustom"), static_cast<QWidget *>(widget<QLineEdit>("lnEditCustomWatermark")));
    QCOMPARE(tab()->controls().value("Wtxt"), static_cast<QWidget *>(combo("cmbBxWtxt")));
    // For Wren and Wflg the label entry is the control itself.
    QCOMPARE(tab()->labels().value("Wren"), tab()->controls().value("Wren"));
    QCOMPARE(tab()->labels().value("Wflg"), tab()->controls().value("Wflg"));

    // The custom text: at most 32 characters, no blank first, no "#".
    QVERIFY(selectPrinter("watermark-full.ppd"));
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(tab())));
    watermarkBox()->click();
    QLineEdit *edit = widget<QLineEdit>("lnEditCustomWatermark");
    QVERIFY(edit->isEnabled());
    // The leading blank and the "#" are dropped, while the inner blank stays: " a#b c" becomes "ab
    // c".
    typeCustomText(QStringLiteral(" a#b c"));
    QCOMPARE(edit->text(), QStringLiteral("ab c"));
    // Forty typed characters leave 32.
    typeCustomText(QString(40, QLatin1Char('x')));
    QCOMPARE(edit->text().size(), 32);
}

void TestWatermarkTab::attributesRememberedPerTextAcrossReload()
{
    QVERIFY(selectPrinter("watermark-full.ppd"));
    ComboBoxEx *texts = combo("cmbBxWtxt");
    // The seven built-in texts of the full fixture, with no separator while there are no texts of
    // the user's own.
    QCOMPARE(itemTexts(texts), (QStringList{"CONFIDENTIAL", "ORIGINAL", "COPY", "DO NOT PHOTOCOPY", "DRAFT",
                                            "FINAL", "PROOF"}));
    // The watermark starts off and its text list is disabled until it is switched on.
    QVERIFY(!watermarkBox()->isChecked());
    QVERIFY(!texts->isEnabled());
    watermarkBox()->click();
    QVERIFY(texts->isEnabled());
    QCOMPARE(look(), defaultLook);

    // A built-in text remembers what was saved with it.
    chooseText("DRAFT");
    const Look draft{"Times", "52 pt", "Red", "-10 degrees", "Transparent", "Filled", true};
    setLook(draft);
    // Save on a built-in text keeps it selected and adds a store entry for it, not a new item.
    click("butSaveCustomWatermark");
    QCOMPARE(texts->currentText(), QStringLiteral("DRAFT"));
    QVERIFY(savedTexts().contains("DRAFT"));
    // COPY has nothing saved, so it shows the default look; going back to DRAFT restores its saved
    // look, and the list still holds seven items.
    chooseText("COPY");
    QCOMPARE(look(), defaultLook);
    chooseText("DRAFT");
    QCOMPARE(look(), draft);
    QCOMPARE(texts->count(), 7);

    // A text of the user's own.
    const Look mine{"Helvetica", "100 pt", "Blue", "90 degrees", "Opaque", "Outline", false};
    setLook(mine);
    typeCustomText("Top Secret!");
    // New adds the typed text as an item, selects it and keeps the look set just before.
    click("butNewCustomWatermark");
    QCOMPARE(texts->currentText(), QStringLiteral("Top Secret!"));
    QCOMPARE(look(), mine);
    // The model follows what the controls show.
    QCOMPARE(marked("Wsze"), QStringLiteral("100"));
    QCOMPARE(marked("Wclr"), QStringLiteral("Blue"));

    // This file is what the reselect below reads back.
    apply();
    QVERIFY(reselect("watermark-full.ppd"));
    texts = combo("cmbBxWtxt");
    QVERIFY(watermarkBox()->isChecked());
    QCOMPARE(texts->currentText(), QStringLiteral("Top Secret!"));
    QCOMPARE(widget<QLineEdit>("lnEditCustomWatermark")->text(), QStringLiteral("Top Secret!"));
    QCOMPARE(look(), mine);
    chooseText("DRAFT");
    QCOMPARE(look(), draft);
    // Choosing a built-in text empties the custom text field.
    QCOMPARE(widget<QLineEdit>("lnEditCustomWatermark")->text(), QString());
    // DRAFT is saved, but listed once; the separator comes before the
    // user's own texts only.
    QCOMPARE(itemTexts(texts), (QStringList{"CONFIDENTIAL", "ORIGINAL", "COPY", "DO NOT PHOTOCOPY", "DRAFT",
                                            "FINAL", "PROOF", "", "Top Secret!"}));
    chooseText("PROOF");
    QCOMPARE(look(), defaultLook);

    // Applying after a reload keeps exactly one entry per text; the text
    // shown is remembered too.
    apply();
    QStringList stored;
    for (const QString &value : lastMap.values("CustomWatermarkStore"))
        stored.append(value.left(value.lastIndexOf('=')));
    stored.sort();
    QCOMPARE(stored, (QStringList{"DRAFT", "PROOF", "Top Secret!"}));
}

void TestWatermarkTab::newDeleteAndSaveFollowTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("newEnabled");
    QTest::addColumn<bool>("deleteEnabled");

    // The first row types nothing, so New and Delete both stay off.
    QTest::newRow("nothing typed") << "" << false << false;
    QTest::newRow("built-in text") << "DRAFT" << false << false;
    // Text matching is case-sensitive, so "Draft" counts as a new text.
    QTest::newRow("built-in text, other case") << "Draft" << true << false;
    // "Mine" is the text the test body creates with New before typing the row's text.
    QTest::newRow("saved text of one's own") << "Mine" << false << true;
    QTest::newRow("new text") << "Mine too" << true << false;
}

void TestWatermarkTab::newDeleteAndSaveFollowTheText()
{
    QFETCH(QString, typed);
    QFETCH(bool, newEnabled);
    QFETCH(bool, deleteEnabled);

    QVERIFY(selectPrinter("watermark-full.ppd"));
    auto *newButton = widget<QPushButton>("butNewCustomWatermark");
    auto *saveButton = widget<QPushButton>("butSaveCustomWatermark");
    auto *deleteButton = widget<QPushButton>("butDeleteCustomWatermark");
    // All three buttons are disabled while the watermark is off.
    QVERIFY(!newButton->isEnabled() && !saveButton->isEnabled() && !deleteButton->isEnabled());
    watermarkBox()->click();
    // Save becomes usable as soon as the watermark is on, even with nothing typed.
    QVERIFY(saveButton->isEnabled());
    typeCustomText("Mine");
    click("butNewCustomWatermark");

    typeCustomText(typed);
    QCOMPARE(newButton->isEnabled(), newEnabled);
    QCOMPARE(deleteButton->isEnabled(), deleteEnabled);
    QVERIFY(saveButton->isEnabled());

    if (deleteEnabled) {
        // Delete removes the item and its store entry and goes back to the first text; a count of
        // 7 means only the built-ins remain, the separator included.
        click("butDeleteCustomWatermark");
        QCOMPARE(combo("cmbBxWtxt")->currentIndex(), 0);
        QVERIFY(!savedTexts().contains(typed));
        QCOMPARE(combo("cmbBxWtxt")->findText(typed), -1);
        QCOMPARE(combo("cmbBxWtxt")->count(), 7);
    } else if (newEnabled) {
        // Save renames the text shown ("Mine") to the text typed.
        click("butSaveCustomWatermark");
        QCOMPARE(combo("cmbBxWtxt")->currentText(), typed);
        QVERIFY(savedTexts().contains(typed));
        QVERIFY(!savedTexts().contains("Mine"));
        QCOMPARE(combo("cmbBxWtxt")->findText("Mine"), -1);
    }
}

void TestWatermarkTab::storedEntries_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("custom");
    QTest::addColumn<QString>("selected");

    // A well-formed entry: the text, "=", then seven space-separated numbers.
    const QByteArray good = "CustomWatermarkStore=Kept=2 3 0 1 1 1 1\n";
    // The entries without "=", with three numbers, with an empty text or padded with 130 blanks
    // are dropped; only Kept survives and is selected.
    QTest::newRow("malformed entries are skipped")
        << good + "CustomWatermarkStore=no equals sign\n"
                  "CustomWatermarkStore=Short=1 2 3\n"
                  "CustomWatermarkStore==0 8 3 23 0 0 1\n"
                  "CustomWatermarkStore=Long=" + QByteArray(130, ' ') + "1 2 3 4 5 6 7\n"
                  "Wren=True;False\nCustomWatermarkSet=Kept\n"
        << QStringList{"Kept"} << "Kept";
    QTest::newRow("equals sign in the text")
        << QByteArray("CustomWatermarkStore=A=B=0 8 3 23 0 0 1\nWren=True;False\nCustomWatermarkSet=A=B\n")
        << QStringList{"A=B"} << "A=B";
    // In this literal each "\\\\" is two bytes in the file, which read back as one backslash: the
    // text is C:\dir.
    QTest::newRow("backslash, stored doubled")
        << QByteArray("CustomWatermarkStore=C:\\\\dir=0 8 3 23 0 0 0\nWren=True;False\n"
                      "CustomWatermarkSet=C:\\\\dir\n")
        << QStringList{"C:\\dir"} << "C:\\dir";
    // The selected text names no stored entry, so the Wtxt line decides and PROOF is shown.
    QTest::newRow("stored text no longer listed")
        << good + "Wren=True;False\nCustomWatermarkSet=Gone\nWtxt=Proof;Confidential\n"
        << QStringList{"Kept"} << "PROOF";
    // The texts of the user's own are ordered by character code, uppercase "Zeta" before lowercase
    // "alpha".
    QTest::newRow("sorted, case-sensitive")
        << QByteArray("CustomWatermarkStore=beta=0 8 3 23 0 0 0\nCustomWatermarkStore=Zeta=0 8 3 23 0 0 0\n"
                      "CustomWatermarkStore=alpha=0 8 3 23 0 0 0\nWren=True;False\n")
        << QStringList{"Zeta", "alpha", "beta"} << "CONFIDENTIAL";
}

void TestWatermarkTab::storedEntries()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, custom);
    QFETCH(QString, selected);
    QVERIFY(selectPrinter("watermark-full.ppd", settings));
    ComboBoxEx *texts = combo("cmbBxWtxt");
    // Skips the seven built-in texts and the separator.
    QCOMPARE(itemTexts(texts).mid(8), custom);
    QCOMPARE(texts->currentText(), selected);
    if (selected == "Kept") {
        const Look kept{"Times", "52 pt", "Red", "-65 degrees", "Transparent", "Filled", true};
        QCOMPARE(look(), kept);
    }
    if (selected == "A=B")
        QVERIFY(widget<QCheckBox>("chkBxWFlg")->isChecked());
    if (selected == "C:\\dir") {
        // Two full write-and-read rounds: the file still holds the backslash doubled exactly once,
        // never doubled again.
        apply();
        // Written back with the backslash doubled, read back with one,
        // as often as it goes round.
        QVERIFY(reselect("watermark-full.ppd"));
        apply();
        QVERIFY(reselect("watermark-full.ppd"));
        QCOMPARE(combo("cmbBxWtxt")->currentText(), QStringLiteral("C:\\dir"));
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("CustomWatermarkStore=C:\\\\dir=0 "), content.constData());
        QVERIFY(!content.contains("C:\\\\\\\\dir"));
        QVERIFY(content.contains("CustomWatermarkSet=C:\\\\dir\n"));
    }
}

void TestWatermarkTab::blackOnlyPrinter()
{
    // One watermark colour, no colour mode, no fill option, three sizes and
    // angles, no super watermark; the watermark is on by default.
    const QByteArray stored = "CustomWatermarkStore=Far=9 99 7 42 5 3 0\nCustomWatermarkSet=Far\nWren=True;True\n";
    QVERIFY(selectPrinter("watermark-mono.ppd", stored));
    JorTabWidget *tabs = dialog->tabWidgetPtr();
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(tab())));
    QVERIFY(watermarkBox()->isChecked());
    QVERIFY(widget<JorCheckBoxButton>("chkButWatermark")->isEnabled());

    ComboBoxEx *colors = combo("cmbBxClr");
    // The colour list still holds its items but is disabled together with its label.
    QCOMPARE(itemTexts(colors), (QStringList{"Gray", "Black"}));
    QCOMPARE(colors->currentText(), QStringLiteral("Black"));
    QVERIFY(!colors->isEnabled());
    QVERIFY(!widget<QLabel>("lblWClr")->isEnabled());
    QVERIFY(!combo("cmbBxWtyp")->isEnabled());
    QVERIFY(!widget<QLabel>("lblWtyp")->isEnabled());
    QVERIFY(combo("cmbBxWsze")->isEnabled());
    QVERIFY(!widget<JorCheckBoxButton>("chkButSuperWatermark")->isEnabled());

    // Every stored index is out of range here: each list shows its default.
    QCOMPARE(combo("cmbBxWtxt")->currentText(), QStringLiteral("Far"));
    QCOMPARE(combo("cmbBxWFnt")->currentText(), QStringLiteral("Helvetica"));
    QCOMPARE(combo("cmbBxWsze")->currentText(), QStringLiteral("60 pt"));
    QCOMPARE(combo("cmbBxWang")->currentText(), QStringLiteral("0 degrees"));
    QCOMPARE(combo("cmbBxWtrans")->currentText(), QStringLiteral("Opaque"));
    // The reset indices of a larger printer fall back the same way.
    chooseText("FINAL");
    QCOMPARE(combo("cmbBxWsze")->currentText(), QStringLiteral("60 pt"));
    QCOMPARE(combo("cmbBxWang")->currentText(), QStringLiteral("0 degrees"));
    QCOMPARE(colors->currentText(), QStringLiteral("Black"));

    const QStringList arguments = apply();
    // The map holds choice keys: "60" for "60 pt", "Final" for FINAL.
    QCOMPARE(lastMap.value("Wsze"), QStringLiteral("60"));
    QCOMPARE(lastMap.value("Wang"), QStringLiteral("0"));
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("Final"));
    // "Black" is no choice of this printer: no colour is sent at all.
    QVERIFY(!lastMap.contains("Wclr"));
    QVERIFY(!lastMap.contains("JCSuperWatermark"));
    // The arguments carry no colour and no fill value at all.
    for (const QString &argument : arguments)
        QVERIFY2(!argument.startsWith("Wclr=") && !argument.startsWith("Wtyp="), qPrintable(argument));
}

void TestWatermarkTab::grayColorModeForbidsColors()
{
    QVERIFY(selectPrinter("watermark-full.ppd"));
    watermarkBox()->click();
    choose("cmbBxClr", "Red");
    QCOMPARE(marked("Wclr"), QStringLiteral("Red"));
    ComboBoxEx *colors = combo("cmbBxClr");
    // With the colour mode left alone, every colour is selectable.
    for (const char *color : {"Red", "Green", "Blue", "Black"})
        QVERIFY2(itemEnabled(colors, color), color);

    // Black & white on the Basic tab, as a user clicks it.
    auto *colorMode = findByName<JorButtonGroup>(dialog->generalTabPtr(), "butGroupColorModelGeneral");
    QVERIFY(colorMode);
    // The push button inside the group is found by its object name, "Black & white".
    QPushButton *gray = findByName<QPushButton>(colorMode, "Black & white");
    QVERIFY(gray && gray->isEnabled());
    QTest::mouseClick(gray, Qt::LeftButton);
    QCOMPARE(marked("ColorModel"), QStringLiteral("Gray"));
    // Grey mode disables the colours but leaves Black, moves the selection to it and marks it in
    // the model, and Apply stays available.
    for (const char *color : {"Red", "Green", "Blue"})
        QVERIFY2(!itemEnabled(colors, color), color);
    QVERIFY(itemEnabled(colors, "Black"));
    QCOMPARE(colors->currentText(), QStringLiteral("Black"));
    QCOMPARE(marked("Wclr"), QStringLiteral("Black"));
    QVERIFY(dialog->buttons()->button(QDialogButtonBox::Apply)->isEnabled());

    apply();
    // The grey mode and the Black watermark are sent together.
    QCOMPARE(lastMap.value("Wclr"), QStringLiteral("Black"));
    QCOMPARE(lastMap.value("ColorModel"), QStringLiteral("Gray"));
}

void TestWatermarkTab::valuesSentForApply()
{
    QVERIFY(selectPrinter("watermark-full.ppd"));
    // Watermark off: no text of one's own, everything at its default.
    QStringList arguments = apply();
    QCOMPARE(lastMap.value("Wren"), QStringLiteral("False"));
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("Confidential"));
    QCOMPARE(lastMap.value("Wsze"), QStringLiteral("72"));
    QCOMPARE(lastMap.value("Wang"), QStringLiteral("45"));
    QCOMPARE(lastMap.value("Wclr"), QStringLiteral("Black"));
    QCOMPARE(lastMap.value("Wflg"), QStringLiteral("False"));
    // Without a super watermark, None is sent.
    QCOMPARE(lastMap.value("JCSuperWatermark"), QStringLiteral("None"));
    // Nothing is stored for the custom text while none was created.
    QVERIFY(!lastMap.contains("CustomWatermarkSet"));
    QVERIFY(!lastMap.contains("CustomWatermarkStore"));
    QVERIFY(arguments.contains("Wren=False"));

    watermarkBox()->click();
    typeCustomText("Top Secret!");
    click("butNewCustomWatermark");
    arguments = apply();
    QCOMPARE(lastMap.value("Wren"), QStringLiteral("True"));
    // The text as typed: the lpoptions writer quotes it, once.
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("Top Secret!"));
    // The store entry is the text, "=", and the seven attribute numbers of the look shown.
    QCOMPARE(lastMap.values("CustomWatermarkStore"), QStringList{"Top Secret!=0 8 3 23 0 0 0"});
    QCOMPARE(lastMap.value("CustomWatermarkSet"), QStringLiteral("Top Secret!"));
    // lpoptions gets the quoted text as one value, in the PPD's order.
    const int wren = arguments.indexOf("Wren=True");
    const int wtxt = arguments.indexOf("Wtxt=\"Top Secret!\"");
    QVERIFY2(wren > 0 && wtxt > wren, qPrintable(arguments.join(' ')));
    // The quoted text is one argument, preceded by its own "-o".
    QCOMPARE(arguments.at(wtxt - 1), QStringLiteral("-o"));
    // The CustomWatermark and cSuper values go only to the settings file, never to lpoptions.
    for (const QString &argument : arguments)
        QVERIFY2(!argument.startsWith("CustomWatermark") && !argument.startsWith("cSuper"), qPrintable(argument));

    // A text typed but not saved goes out as Save keeps it: the printer and
    // the settings file name the same text. Collecting changes nothing the
    // tab shows (a profile saved now leaves it as it is).
    chooseText("COPY");
    typeCustomText("Typed $5 @home");
    const QStringList listed = itemTexts(combo("cmbBxWtxt"));
    const Look shown = look();
    apply();
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("Typed $5 @home"));
    QCOMPARE(lastMap.value("CustomWatermarkSet"), QStringLiteral("Typed $5 @home"));
    QVERIFY(lastMap.values("CustomWatermarkStore").contains(QStringLiteral("Typed $5 @home=0 8 3 23 0 0 0")));
    QCOMPARE(combo("cmbBxWtxt")->currentText(), QStringLiteral("COPY"));
    QCOMPARE(itemTexts(combo("cmbBxWtxt")), listed);
    QCOMPARE(look(), shown);
    QCOMPARE(widget<QLineEdit>("lnEditCustomWatermark")->text(), QStringLiteral("Typed $5 @home"));
    // The model still marks the built-in COPY that the list shows.
    QCOMPARE(marked("Wtxt"), QStringLiteral("Copy"));

    // A built-in text goes out as its choice.
    chooseText("DO NOT PHOTOCOPY");
    apply();
    // The built-in text goes out as its choice key, while CustomWatermarkSet remembers the text as
    // listed.
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("DoNotPhotoCopy"));
    QCOMPARE(lastMap.value("CustomWatermarkSet"), QStringLiteral("DO NOT PHOTOCOPY"));
}

void TestWatermarkTab::superWatermark()
{
    // A stored super watermark switches its button on and enables its list when the printer is
    // selected.
    QVERIFY(selectPrinter("watermark-full.ppd", "JCSuperWatermark=UFTopSecret;None\n"));
    auto *button = widget<JorCheckBoxButton>("chkButSuperWatermark");
    ComboBoxEx *forms = combo("cmbBxSuperWatermark");
    QVERIFY(button->isEnabled());
    QVERIFY(button->isChecked());
    QVERIFY(forms->isEnabled());
    // "None" is what the unchecked button stands for: not in the list.
    QCOMPARE(itemTexts(forms), (QStringList{"Top secret (form)", "Internal (system)"}));
    QCOMPARE(forms->currentText(), QStringLiteral("Top secret (form)"));
    // Picking the second item sends its choice key, and cSuper records the button as on.
    forms->setCurrentIndex(1);
    apply();
    QCOMPARE(lastMap.value("JCSuperWatermark"), QStringLiteral("SFInternal"));
    QCOMPARE(lastMap.value("cSuper"), QStringLiteral("True"));

    // Switching off disables the list, resets it to its first item and marks None in the model.
    button->box()->click();
    QVERIFY(!forms->isEnabled());
    QCOMPARE(forms->currentIndex(), 0);
    QCOMPARE(marked("JCSuperWatermark"), QStringLiteral("None"));
    apply();
    QCOMPARE(lastMap.value("JCSuperWatermark"), QStringLiteral("None"));

    // The None written by the last apply() leaves the button off after a reload.
    QVERIFY(reselect("watermark-full.ppd"));
    QVERIFY(!widget<JorCheckBoxButton>("chkButSuperWatermark")->isChecked());
}

void TestWatermarkTab::storedSuperWatermark_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("shown");
    QTest::newRow("system form SF1") << "SF1" << true << "System form 1";
    QTest::newRow("user form UF1") << "UF1" << true << "User form 1";
    QTest::newRow("none") << "None" << false << "";
}

// A stored super watermark of either kind switches the button on and is
// sent again; none leaves it off.
void TestWatermarkTab::storedSuperWatermark()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    QFETCH(QString, shown);
    // Builds a settings line of the form "JCSuperWatermark=<stored>;None".
    QVERIFY(selectPrinter("watermark-extra.ppd", "JCSuperWatermark=" + stored.toLatin1() + ";None\n"));
    auto *button = widget<JorCheckBoxButton>("chkButSuperWatermark");
    QVERIFY(button->isEnabled());
    QCOMPARE(button->isChecked(), on);
    QCOMPARE(combo("cmbBxSuperWatermark")->isEnabled(), on);
    if (on)
        QCOMPARE(combo("cmbBxSuperWatermark")->currentText(), shown);
    apply();
    // The stored choice is sent unchanged and is marked in the model.
    QCOMPARE(lastMap.value("JCSuperWatermark"), stored);
    QCOMPARE(marked("JCSuperWatermark"), stored);
}

// A printer seen for the first time starts from its own defaults, also
// where they are not the items the maker's usual lists have at those
// places; a text without remembered attributes goes back to them too.
void TestWatermarkTab::startsFromThePrinterDefaults()
{
    // No settings file exists yet, so an empty one is written and the printer's own defaults
    // apply.
    QVERIFY(selectPrinter("watermark-extra.ppd"));
    const Look printerDefaults{"Helvetica", "72 pt", "Black", "45 degrees", "Opaque", "Outline", false};
    QCOMPARE(look(), printerDefaults);
    apply();
    QCOMPARE(lastMap.value("Wclr"), QStringLiteral("Black"));
    QCOMPARE(lastMap.value("Wfnt"), QStringLiteral("Helvetica"));
    QCOMPARE(lastMap.value("Wsze"), QStringLiteral("72"));
    QCOMPARE(lastMap.value("Wang"), QStringLiteral("45"));

    watermarkBox()->click();
    QCOMPARE(look(), printerDefaults);
    // This look is never saved: moving to ORIGINAL shows the printer defaults again, and so does
    // switching off.
    setLook({"Times", "36 pt", "Cyan", "90 degrees", "Transparent", "Filled", true});
    chooseText("ORIGINAL");
    QCOMPARE(look(), printerDefaults);
    QCOMPARE(marked("Wclr"), QStringLiteral("Black"));
    watermarkBox()->click();
    QCOMPARE(look(), printerDefaults);
    apply();
    QCOMPARE(lastMap.value("Wclr"), QStringLiteral("Black"));
}

// A text the printer offers beyond the seven built-in ones is listed once
// and sent as its choice; the colour saved with it is restored on a list
// of five colours.
void TestWatermarkTab::printerTextOfItsOwnAndFiveColours()
{
    // The printer's own eighth text comes after the built-ins, without a separator.
    const QStringList printerTexts{"CONFIDENTIAL", "ORIGINAL", "COPY", "DO NOT PHOTOCOPY", "DRAFT",
                                   "FINAL", "PROOF", "URGENT"};
    QVERIFY(selectPrinter("watermark-extra.ppd"));
    watermarkBox()->click();
    chooseText("URGENT");
    const Look urgent{"Times", "100 pt", "Cyan", "0 degrees", "Transparent", "Filled", true};
    setLook(urgent);
    // Saving the printer's own text does not list it a second time among the user's texts.
    click("butSaveCustomWatermark");
    QCOMPARE(itemTexts(combo("cmbBxWtxt")), printerTexts);
    chooseText("COPY");
    QCOMPARE(look().color, QStringLiteral("Black"));
    chooseText("URGENT");
    QCOMPARE(look(), urgent);
    apply();
    // Sent as its choice key, with the colour restored from its store entry.
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("Urgent"));
    QCOMPARE(lastMap.value("Wclr"), QStringLiteral("Cyan"));

    // After a reload the list is unchanged and URGENT comes back selected with its look.
    QVERIFY(reselect("watermark-extra.ppd"));
    QCOMPARE(itemTexts(combo("cmbBxWtxt")), printerTexts);
    QCOMPARE(combo("cmbBxWtxt")->currentText(), QStringLiteral("URGENT"));
    QCOMPARE(look(), urgent);
    QCOMPARE(marked("Wclr"), QStringLiteral("Cyan"));
}

// Switching the watermark on shows the attributes remembered with the
// text it starts from.
void TestWatermarkTab::attributesRestoredWhenSwitchedOn()
{
    QVERIFY(selectPrinter("watermark-full.ppd"));
    watermarkBox()->click();
    QCOMPARE(combo("cmbBxWtxt")->currentText(), QStringLiteral("CONFIDENTIAL"));
    const Look confidential{"Times", "52 pt", "Red", "-10 degrees", "Transparent", "Filled", true};
    setLook(confidential);
    click("butSaveCustomWatermark");
    // Switching off shows the default look; switching on again restores the look saved with the
    // text it starts from.
    watermarkBox()->click();
    QCOMPARE(look(), defaultLook);
    watermarkBox()->click();
    QCOMPARE(combo("cmbBxWtxt")->currentText(), QStringLiteral("CONFIDENTIAL"));
    QCOMPARE(look(), confidential);
    QCOMPARE(marked("Wclr"), QStringLiteral("Red"));
    apply();
    QCOMPARE(lastMap.value("Wtyp"), QStringLiteral("Filled"));
}

// A ";" in a text of the user's own is text: read back, the text is
// selected again and sent again.
void TestWatermarkTab::customTextWithSemicolonReadBack()
{
    QVERIFY(selectPrinter("watermark-full.ppd"));
    watermarkBox()->click();
    // The ";" is stored and sent as part of the text, and the text is selected again after a
    // reload.
    typeCustomText("Plan;B");
    click("butNewCustomWatermark");
    apply();
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("Plan;B"));
    QVERIFY(reselect("watermark-full.ppd"));
    QCOMPARE(combo("cmbBxWtxt")->currentText(), QStringLiteral("Plan;B"));
    apply();
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("Plan;B"));
    // Cancel brings the recorded defaults up to date; the text stays.
    dialog->reject();
    QVERIFY(reselect("watermark-full.ppd"));
    QCOMPARE(combo("cmbBxWtxt")->currentText(), QStringLiteral("Plan;B"));
    apply();
    QCOMPARE(lastMap.value("Wtxt"), QStringLiteral("Plan;B"));
}

void TestWatermarkTab::controlCharactersRefused_data()
{
    QTest::addColumn<QString>("text");
    // Each row puts its control character right after "Top", at index 3.
    QTest::newRow("line feed") << "Top\nSecret";
    QTest::newRow("tab") << "Top\tSecret";
    QTest::newRow("carriage return") << "Top\rSecret";
    QTest::newRow("escape") << QString("Top") + QChar(0x1b) + "Secret";
}

// A control character can neither be typed nor pasted into the custom
// text: it would break the printer's options apart.
void TestWatermarkTab::controlCharactersRefused()
{
    QFETCH(QString, text);
    QVERIFY(selectPrinter("watermark-full.ppd"));
    watermarkBox()->click();
    auto *edit = widget<QLineEdit>("lnEditCustomWatermark");
    typeCustomText("Top");
    // Typed, key by key.
    const QChar control = text.at(3);
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(control), Qt::NoModifier);
    QCOMPARE(edit->text(), QStringLiteral("Top"));
    // Pasted, whole.
    edit->clear();
    QGuiApplication::clipboard()->setText(text);
    // Confirms the clipboard really holds the text, or the paste check would prove nothing.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    edit->setFocus();
    edit->paste();
    // Only the absence of the control character is checked, not what the field holds after the
    // paste.
    QVERIFY(!edit->text().contains(control));
    apply();
    // The control character reaches neither the value sent nor any store entry.
    QVERIFY(!lastMap.value("Wtxt").contains(control));
    for (const QString &value : lastMap.values("CustomWatermarkStore"))
        QVERIFY(!value.contains(control));
}

// Creates the application object the dialog and clipboard need, then runs every slot in order.
QTEST_MAIN(TestWatermarkTab)
#include "tst_watermarktab.moc"
