/*
 * Runs the watermark tab: a checkable section whose text combo picks a printer text or one of the
 * user's custom texts, with font, size, colour, angle, style, fill and repeat controls bound to
 * the W* options, plus a separate super-watermark button and combo. customWatermarks holds the
 * custom texts keyed by text, each WatermarkEntry holding attribute row indices. They are read
 * from the stored "CustomWatermarkStore" values, listed after a separator in the text combo and
 * handed back through extraOptionValues(). Selecting a text applies its entry, or resets the
 * attributes to the printer defaults. Programmatic changes block signals and mark the model
 * explicitly, and the reloading flag suppresses that marking during reload().
 */
#include "tabs/WatermarkTab.h"

#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"
#include "profiles/SettingsStore.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconFile.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Every findText lookup is exact and case sensitive, so "black" does not find "Black".
const Qt::MatchFlags kExact = Qt::MatchExactly | Qt::MatchCaseSensitive;
const int kMaxCustomTextLength = 32;

// An index no list has: setAttributeIndex takes the option's default.
const int kPrinterDefault = -1;

// These are the attributes kept in combos. Repeat is left out because it is a check box that
// setRepeat() handles.
const WatermarkEntry::Attribute kComboAttributes[] = {
    WatermarkEntry::Font, WatermarkEntry::Size,  WatermarkEntry::Color,
    WatermarkEntry::Angle, WatermarkEntry::Style, WatermarkEntry::Fill};

QPushButton *makeButton(QWidget *parent, const QString &text, const char *name)
{
    auto *button = new QPushButton(text, parent);
    button->setAccessibleName(QString::fromLatin1(name));
    // Keeps the button from acting as the default button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

} // namespace

WatermarkTab::WatermarkTab(QWidget *parent) : Tab(parent)
{
    // Order matters: createControls() connects the tab's own handlers before connectControls()
    // connects the base's, so on each signal the tab's handlers run first.
    createControls();
    connectControls();

    auto *appearance = new QGridLayout();
    appearance->addWidget(fontLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    appearance->addWidget(fontCombo, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    appearance->addWidget(sizeLabel, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    appearance->addWidget(sizeCombo, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    appearance->addWidget(colorLabel, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    appearance->addWidget(colorCombo, 3, 0, Qt::AlignLeft | Qt::AlignTop);
    appearance->addWidget(angleLabel, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    appearance->addWidget(angleCombo, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    appearance->setHorizontalSpacing(20);
    appearance->setVerticalSpacing(2);

    auto *buttonRow = new QHBoxLayout();
    buttonRow->addWidget(newButton);
    buttonRow->addWidget(deleteButton);
    buttonRow->addWidget(saveButton);
    buttonRow->addStretch(1);

    QFrame *line = makeLine(QFrame::HLine);

    // Column 0 holds the two check-box buttons, each spanning two rows, and columns 1 and 2 hold
    // the details. Column 3 and row 17 take the stretch, so the controls stay packed at the top
    // left.
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(12);
    grid->addWidget(sectionTitle, 0, 0, 1, 2);
    grid->addWidget(watermarkButton, 1, 0, 2, 1);
    grid->addWidget(textLabel, 1, 1, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(textCombo, 2, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addLayout(appearance, 3, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(styleLabel, 4, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(styleCombo, 5, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(fillLabel, 6, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(fillCombo, 7, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(customLabel, 8, 1, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(customEdit, 9, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(repeatCheck, 10, 1, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addLayout(buttonRow, 11, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(line, 12, 0, 1, 3);
    grid->addWidget(superButton, 13, 0, 2, 1);
    grid->addWidget(superLabel, 13, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(superCombo, 14, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(17, 1);

    // Sets the New, Delete and Save enablement before any printer has been loaded.
    updateWatermarkButtons();
}

void WatermarkTab::setTabName()
{
    tabTitle = tr("Watermark");
    tabTitle = tabName();
}

QIcon WatermarkTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-watermark"));
}

QIcon WatermarkTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-watermark-constraint"));
}

bool WatermarkTab::isAvailable()
{
    return hasAnyRegisteredOption();
}

bool WatermarkTab::isBuiltinWatermarkText(const QString &text)
{
    return WatermarkEntry::isBuiltinText(text);
}

void WatermarkTab::createControls()
{
    const QString colon = QStringLiteral(":");

    sectionTitle = makeCaption(tr("Watermark/Stamp"), "lblWatermark");
    watermarkButton = new JorCheckBoxButton(this, tr("Watermark"), QStringLiteral(":/icons/watermark"));
    watermarkButton->setAccessibleName(QStringLiteral("chkButWatermark"));

    textLabel = makeCaption(tr("Text") + colon, "lblWtxt");
    textCombo = makeBox("cmbBxWtxt", 290, this);
    textLabel->setBuddy(textCombo);
    fontLabel = makeCaption(tr("Font") + colon, "lblWFnt");
    fontCombo = makeBox("cmbBxWFnt", 135, this);
    sizeLabel = makeCaption(tr("Size") + colon, "lblWSze");
    sizeCombo = makeBox("cmbBxWsze", 135, this);
    colorLabel = makeCaption(tr("Color") + colon, "lblWClr");
    colorCombo = makeBox("cmbBxClr", 135, this);
    angleLabel = makeCaption(tr("Angle") + colon, "lblWang");
    angleCombo = makeBox("cmbBxWang", 135, this);
    styleLabel = makeCaption(tr("Style") + colon, "lblWtrans");
    styleCombo = makeBox("cmbBxWtrans", 135, this);
    fillLabel = makeCaption(tr("Fill") + colon, "lblWtyp");
    fillCombo = makeBox("cmbBxWtyp", 135, this);

    customLabel = makeCaption(tr("Custom watermark:"), "lblCustomWatermark");
    customEdit = new QLineEdit(this);
    customEdit->setAccessibleName(QStringLiteral("lnEditCustomWatermark"));
    customEdit->setMaxLength(kMaxCustomTextLength);
    customEdit->setFixedWidth(290);
    // The first character is no blank, and no "#" anywhere. No control
    // character either (a line feed or tab would break the printer's
    // options apart), whether typed or pasted.
    customEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\s#\\p{Cc}][^#\\p{Cc}]*")), customEdit));
    customLabel->setBuddy(customEdit);

    repeatCheck = new QCheckBox(tr("Repeat watermark"), this);
    repeatCheck->setAccessibleName(QStringLiteral("chkBxWFlg"));

    newButton = makeButton(this, tr("New"), "butNewCustomWatermark");
    saveButton = makeButton(this, tr("Save"), "butSaveCustomWatermark");
    deleteButton = makeButton(this, tr("Delete"), "butDeleteCustomWatermark");

    superButton = new JorCheckBoxButton(this, tr("Super watermark"), QStringLiteral(":/icons/super-watermark"));
    superButton->setAccessibleName(QStringLiteral("chkButSuperWatermark"));
    superLabel = makeCaption(tr("Super watermark") + colon, "lblSuperWatermark");
    superCombo = makeBox("cmbBxSuperWatermark", 290, this);

    // Each option key maps to the control that shows it. In the label map below, the watermark
    // button and the repeat box serve as their own labels.
    optionControls.insert(QStringLiteral("Wren"), watermarkButton);
    optionControls.insert(QStringLiteral("Wtxt"), textCombo);
    optionControls.insert(QStringLiteral("Wfnt"), fontCombo);
    optionControls.insert(QStringLiteral("Wsze"), sizeCombo);
    optionControls.insert(QStringLiteral("Wclr"), colorCombo);
    optionControls.insert(QStringLiteral("Wang"), angleCombo);
    optionControls.insert(QStringLiteral("Wtrans"), styleCombo);
    optionControls.insert(QStringLiteral("Wtyp"), fillCombo);
    optionControls.insert(QStringLiteral("Wflg"), repeatCheck);
    optionControls.insert(QStringLiteral("cCustom"), customEdit);
    optionControls.insert(QStringLiteral("cSuper"), superButton);
    optionControls.insert(QStringLiteral("JCSuperWatermark"), superCombo);

    optionLabels.insert(QStringLiteral("Wren"), watermarkButton);
    optionLabels.insert(QStringLiteral("Wtxt"), textLabel);
    optionLabels.insert(QStringLiteral("Wfnt"), fontLabel);
    optionLabels.insert(QStringLiteral("Wsze"), sizeLabel);
    optionLabels.insert(QStringLiteral("Wclr"), colorLabel);
    optionLabels.insert(QStringLiteral("Wang"), angleLabel);
    optionLabels.insert(QStringLiteral("Wtrans"), styleLabel);
    optionLabels.insert(QStringLiteral("Wtyp"), fillLabel);
    optionLabels.insert(QStringLiteral("Wflg"), repeatCheck);
    optionLabels.insert(QStringLiteral("JCSuperWatermark"), superLabel);

    const QList<QWidget *> section{newButton,  saveButton,  deleteButton, textLabel,   textCombo,
                                   fontLabel,  fontCombo,   sizeLabel,    sizeCombo,   colorLabel,
                                   colorCombo, angleLabel,  angleCombo,   styleLabel,  styleCombo,
                                   fillLabel,  fillCombo,   customLabel,  customEdit,  repeatCheck};
    // All detail widgets and the three buttons hang on the watermark button. The super combo hangs
    // on the super button with "None" as its off choice.
    for (QWidget *widget : section)
        watermarkButton->attach(widget, noDefaultOffText);
    superButton->attach(superLabel, noDefaultOffText);
    attachWithOff(superButton, superCombo, QT_TR_NOOP("None"), {QStringLiteral("None")});
    checkBoxButtons.append(watermarkButton);
    checkBoxButtons.append(superButton);

    // These run before the base's marking and conflict pass (connected
    // later by connectControls), so that the pass sees their changes.
    connect(customEdit, &QLineEdit::textChanged, this, &WatermarkTab::handleCustomWatermarkTextEdit);
    connect(newButton, &QPushButton::clicked, this, &WatermarkTab::createNewCustomWatermark);
    connect(deleteButton, &QPushButton::clicked, this, &WatermarkTab::deleteCustomWatermark);
    connect(saveButton, &QPushButton::clicked, this, &WatermarkTab::editCustomWatermark);
    // The handler receives the item's text, not its index, because custom entries are keyed by
    // text.
    connect(textCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { handleWatermarkSelection(textCombo->itemText(index)); });
    connect(watermarkButton, QOverload<bool>::of(&JorCheckBoxButton::toggled), this,
            &WatermarkTab::toggleWatermarkSection);
    connect(superButton, QOverload<bool>::of(&JorCheckBoxButton::toggled), this,
            &WatermarkTab::toggleSuperWatermark);
    connectToDialog(this, SIGNAL(conflictPassRequested()));
}

void WatermarkTab::printerChanging()
{
    setTabName();
    retranslateFixedTexts();
}

void WatermarkTab::retranslateFixedTexts()
{
    // Only the texts that no option supplies are set again here.
    customLabel->setText(tr("Custom watermark:"));
    newButton->setText(tr("New"));
    saveButton->setText(tr("Save"));
    deleteButton->setText(tr("Delete"));
}

void WatermarkTab::beforeReload()
{
    // The conflicts are added only when a model is loaded and it has both the colour mode and the
    // colour option.
    if (!currentModel || !hasOption(QStringLiteral("ColorModel")) || !hasOption(QStringLiteral("Wclr")))
        return;
    // A grey colour mode cannot print coloured watermarks.
    for (const char *color : {"Red", "Green", "Blue"})
        currentModel->addConflict(QStringLiteral("ColorModel"), QStringLiteral("Gray"), QStringLiteral("Wclr"),
                                  QLatin1String(color));
}

void WatermarkTab::reload()
{
    // While reloading is set, the handlers called below neither mark options nor request a
    // conflict pass; loadControls() and markAllOptions() set the model instead.
    reloading = true;
    blockControlSignals(true);
    beforeReload();
    clearConflictTable();
    setTabName();
    clearConstraintMarks();
    updateOptionLabels();
    loadControls();
    setWatermarkButtonAtReload();
    setSuperWatermarkAtReload();

    // The printer's own "Custom" item is removed, and the user's texts come from the store
    // instead.
    customEdit->clear();
    customWatermarks.clear();
    const int customItem = textCombo->findText(tr("Custom"), kExact);
    if (customItem >= 0)
        textCombo->removeItem(customItem);
    // When watermarks are offered but there is no colour option, or it has a single choice, a
    // "Black" item is appended for showBlackOnly() to select.
    jOption *color = currentOption(QStringLiteral("Wclr"));
    if (hasOption(QStringLiteral("Wren")) && (!color || color->choiceCount() == 1))
        colorCombo->addItem(tr("Black"));

    // customWatermarks was cleared above, so the entries are always read afresh here.
    loadCustomWatermarks();
    // Applies the attributes of whichever text the reload left selected, without marking.
    handleWatermarkSelection(textCombo->currentText());
    markAllOptions();
    toggleWatermarkSection(watermarkButton->isChecked());
    enableOptions();
    updateWatermarkButtons();
    blockControlSignals(false);
    reloading = false;
}

bool WatermarkTab::featureOffered(JorCheckBoxButton *button)
{
    if (button == watermarkButton)
        return hasOption(QStringLiteral("Wren"));
    if (button == superButton)
        return offersOnChoice(currentOption(QStringLiteral("JCSuperWatermark")));
    return Tab::featureOffered(button);
}

void WatermarkTab::setWatermarkButtonAtReload()
{
    // Detail controls without an option stay disabled on their own.
    jOption *enable = currentOption(QStringLiteral("Wren"));
    // Without a Wren option, or when the feature is not offered, the button is forced off and
    // disabled.
    if (!enable || !watermarkButton->isFeatureOffered()) {
        watermarkButton->setChecked(false);
        watermarkButton->setEnabled(false);
        return;
    }
    watermarkButton->setEnabled(true);
    // The stored choice is used when it names a choice of the option, and the option's default
    // otherwise. The button is checked only when the resulting key is "True".
    const QString stored = SettingsStore::readStoredValue(enable->key());
    OptionChoice *choice = stored.isEmpty() ? nullptr : enable->findChoice(stored);
    if (!choice)
        choice = enable->defaultChoice();
    watermarkButton->setChecked(choice && choice->key() == QLatin1String("True"));
}

void WatermarkTab::setSuperWatermarkAtReload()
{
    jOption *option = currentOption(QStringLiteral("JCSuperWatermark"));
    if (!option || !superButton->isFeatureOffered()) {
        superButton->setChecked(false);
        superButton->setEnabled(false);
        superButton->set_enabled(false);
        return;
    }
    superButton->setEnabled(true);
    QString stored = SettingsStore::readStoredValue(option->key());
    if (stored.isEmpty() && option->defaultChoice())
        stored = option->defaultChoice()->key();
    // Any stored or default key that contains "UF" or "SF" turns the button on. Any other key,
    // such as "None", leaves it off.
    const bool on = stored.contains(QLatin1String("UF")) || stored.contains(QLatin1String("SF"));
    superButton->setChecked(on);
    superButton->set_enabled(on);
}

bool WatermarkTab::hasOption(const QString &key) const
{
    return currentOption(key) != nullptr;
}

ComboBoxEx *WatermarkTab::comboFor(WatermarkEntry::Attribute attribute) const
{
    // Repeat has no combo and gives nullptr; setAttributeIndex() returns early on it.
    switch (attribute) {
    case WatermarkEntry::Font:
        return fontCombo;
    case WatermarkEntry::Size:
        return sizeCombo;
    case WatermarkEntry::Color:
        return colorCombo;
    case WatermarkEntry::Angle:
        return angleCombo;
    case WatermarkEntry::Style:
        return styleCombo;
    case WatermarkEntry::Fill:
        return fillCombo;
    case WatermarkEntry::Repeat:
        break;
    }
    return nullptr;
}

QString WatermarkTab::keyFor(WatermarkEntry::Attribute attribute)
{
    switch (attribute) {
    case WatermarkEntry::Font:
        return QStringLiteral("Wfnt");
    case WatermarkEntry::Size:
        return QStringLiteral("Wsze");
    case WatermarkEntry::Color:
        return QStringLiteral("Wclr");
    case WatermarkEntry::Angle:
        return QStringLiteral("Wang");
    case WatermarkEntry::Style:
        return QStringLiteral("Wtrans");
    case WatermarkEntry::Fill:
        return QStringLiteral("Wtyp");
    case WatermarkEntry::Repeat:
        return QStringLiteral("Wflg");
    }
    return QString();
}

// A name the printer already offers never counts as custom, even when an entry is stored under it.
bool WatermarkTab::isPrinterText(const QString &text) const
{
    if (isBuiltinWatermarkText(text))
        return true;
    jOption *option = currentOption(QStringLiteral("Wtxt"));
    OptionChoice *choice = option ? option->findChoiceByText(text) : nullptr;
    // The choice that stands for a text of the user's own is no text.
    return choice && choice->key() != QLatin1String("Custom");
}

bool WatermarkTab::isCustomText(const QString &text) const
{
    return !text.isEmpty() && customWatermarks.contains(text) && !isPrinterText(text);
}

// Items after this index are the custom texts, which refillWatermarkTexts() cuts off. The result
// is -1 when the combo has no separator.
int WatermarkTab::separatorIndex() const
{
    for (int i = 0; i < textCombo->count(); ++i) {
        if (textCombo->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
            return i;
    }
    return -1;
}

void WatermarkTab::loadCustomWatermarks()
{
    // Returns early when the entries are already loaded; reload() clears them first.
    if (!customWatermarks.isEmpty())
        return;
    const QStringList stored = SettingsStore::readStoredValues(QStringLiteral("CustomWatermarkStore"));
    if (stored.isEmpty()) {
        jOption *text = currentOption(QStringLiteral("Wtxt"));
        OptionChoice *byDefault = text ? text->defaultChoice() : nullptr;
        // A printer whose default text is one of its own ("Custom.NAME")
        // starts with that text's attributes taken from its defaults.
        const QString key = byDefault ? byDefault->key() : QString();
        // key.size() > 7 makes sure a name follows "Custom.": "Custom.Draft" gives the entry
        // "Draft", while a bare "Custom." gives none.
        if (!key.isEmpty() && !WatermarkEntry::isBuiltinKey(key) && key.startsWith(QLatin1String("Custom."))
            && key.size() > 7) {
            WatermarkEntry entry(key.mid(7));
            for (WatermarkEntry::Attribute attribute : kComboAttributes) {
                jOption *option = currentOption(keyFor(attribute));
                if (option)
                    entry.set(attribute, comboFor(attribute)->findText(option->defaultKey(), kExact));
            }
            jOption *repeat = currentOption(QStringLiteral("Wflg"));
            // Repeat is on unless the default key is exactly "False", which includes the case of
            // no Wflg option at all.
            entry.set(WatermarkEntry::Repeat, repeat && repeat->defaultKey() == QLatin1String("False") ? 0 : 1);
            customWatermarks.insert(entry.text(), entry);
        }
    } else {
        // Entries that cannot be read are skipped; the others still load.
        for (const QString &raw : stored) {
            WatermarkEntry entry;
            if (WatermarkEntry::parse(raw, &entry))
                customWatermarks.insert(entry.text(), entry);
        }
    }
    refillWatermarkTexts();
}

void WatermarkTab::refillWatermarkTexts()
{
    // With signals blocked, removing and adding items does not run handleWatermarkSelection().
    const QSignalBlocker blocker(textCombo);
    const QString previous = textCombo->currentText();
    const int separator = separatorIndex();
    // Cuts the combo back to the printer's items: with 5 items and the separator at 3, indices 4
    // and 3 are removed and 3 items remain.
    if (separator >= 0) {
        while (textCombo->count() > separator)
            textCombo->removeItem(textCombo->count() - 1);
    }

    QStringList custom;
    for (auto it = customWatermarks.cbegin(); it != customWatermarks.cend(); ++it) {
        if (isCustomText(it.key()))
            custom.append(it.key());
    }
    // Sorting fixes the list order, which would otherwise follow the hash order.
    std::sort(custom.begin(), custom.end());
    if (!custom.isEmpty()) {
        textCombo->insertSeparator(textCombo->count());
        textCombo->addItems(custom);
    }
    // The previous text is selected again when it is still listed. A removed custom text leaves
    // the selection wherever the cut put it.
    if (!previous.isEmpty() && textCombo->currentText() != previous) {
        const int index = textCombo->findText(previous, kExact);
        if (index >= 0)
            textCombo->setCurrentIndex(index);
    }

    jOption *text = currentOption(QStringLiteral("Wtxt"));
    if (!text)
        return;
    // A stored selection takes precedence over the printer's default text.
    const QString chosen = SettingsStore::readStoredValue(QStringLiteral("CustomWatermarkSet"));
    if (!chosen.isEmpty()) {
        // A stored text that is no item any more leaves the selection alone.
        const int index = textCombo->findText(chosen, kExact);
        if (index >= 0)
            textCombo->setCurrentIndex(index);
        return;
    }
    OptionChoice *byDefault = text->defaultChoice();
    // Only when no Wtxt value is stored does a default "Custom.NAME" select the item NAME.
    if (SettingsStore::readStoredValue(text->key()).isEmpty() && byDefault
        && !WatermarkEntry::isBuiltinKey(byDefault->key())
        && byDefault->key().startsWith(QLatin1String("Custom."))) {
        const QString name = byDefault->key().mid(7);
        const int index = name.isEmpty() ? -1 : textCombo->findText(name, kExact);
        if (index >= 0)
            textCombo->setCurrentIndex(index);
    }
}

void WatermarkTab::setAttributeIndex(WatermarkEntry::Attribute attribute, int index, bool mark)
{
    ComboBoxEx *combo = comboFor(attribute);
    if (!combo || combo->count() == 0)
        return;
    int target = index;
    // For example, a stored font row 7 on a printer with 5 fonts becomes the row of the default
    // choice's text, or row 0 when that text is not listed.
    if (target < 0 || target >= combo->count()) {
        // An index this printer's list does not have: its default instead.
        target = -1;
        jOption *option = currentOption(keyFor(attribute));
        if (option && option->defaultChoice())
            target = combo->findText(option->defaultChoice()->text(), kExact);
        if (target < 0)
            target = 0;
    }
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(target);
    }
    // With mark false, as during reload, the model keeps what loading set.
    if (mark)
        markOptionFromControl(target, combo);
}

void WatermarkTab::setRepeat(bool on, bool mark)
{
    {
        const QSignalBlocker blocker(repeatCheck);
        repeatCheck->setChecked(on);
    }
    if (mark)
        markOptionFromControl(on ? 1 : 0, repeatCheck);
}

WatermarkEntry WatermarkTab::currentAttributes(const QString &text) const
{
    WatermarkEntry entry(text);
    for (WatermarkEntry::Attribute attribute : kComboAttributes) {
        // Colour is always recorded; the other attributes are set only when the printer has their
        // option.
        if (attribute == WatermarkEntry::Color || hasOption(keyFor(attribute)))
            entry.set(attribute, comboFor(attribute)->currentIndex());
    }
    entry.set(WatermarkEntry::Repeat, repeatCheck->isChecked() ? 1 : 0);
    return entry;
}

void WatermarkTab::resetWatermarkAttributes(bool sectionOff)
{
    const bool mark = !reloading;
    // Every attribute goes back to the printer's own default.
    for (WatermarkEntry::Attribute attribute : kComboAttributes) {
        // Colour is handled below. With sectionOff, every combo is reset even when its option is
        // missing.
        if (attribute != WatermarkEntry::Color && (sectionOff || hasOption(keyFor(attribute))))
            setAttributeIndex(attribute, kPrinterDefault, mark);
    }
    jOption *color = currentOption(QStringLiteral("Wclr"));
    const bool manyColors = color && color->choiceCount() > 1;
    // With at most one colour choice, row 0 is taken, which is the single choice or, when there is
    // no colour option, the appended "Black".
    setAttributeIndex(WatermarkEntry::Color, manyColors ? kPrinterDefault : 0, mark);
    if (sectionOff || hasOption(QStringLiteral("Wflg"))) {
        jOption *repeat = currentOption(QStringLiteral("Wflg"));
        setRepeat(repeat && repeat->defaultKey() == QLatin1String("True"), mark);
    }
    // Turning the section off also clears the custom text and puts the text combo back on its
    // first item.
    if (sectionOff) {
        customEdit->clear();
        {
            const QSignalBlocker blocker(textCombo);
            textCombo->setCurrentIndex(0);
        }
        if (mark)
            markOptionFromControl(textCombo->currentIndex(), textCombo);
    }
}

void WatermarkTab::handleWatermarkSelection(const QString &selection)
{
    const bool mark = !reloading;
    // A custom text fills the edit so it can be renamed or saved; a printer text clears it.
    if (isCustomText(textCombo->currentText()))
        customEdit->setText(selection);
    else
        customEdit->clear();

    // Any text without an entry, printer texts included, gets the printer's default attributes.
    if (!customWatermarks.contains(selection)) {
        resetWatermarkAttributes(false);
    } else {
        const WatermarkEntry entry = customWatermarks.value(selection);
        for (WatermarkEntry::Attribute attribute : kComboAttributes) {
            if (attribute != WatermarkEntry::Color)
                setAttributeIndex(attribute, entry.value(attribute), mark);
        }
        jOption *color = currentOption(QStringLiteral("Wclr"));
        const bool manyColors = color && color->choiceCount() > 1;
        // The stored colour is used only when the entry has one and the printer offers several
        // colours; otherwise row 0 is used.
        setAttributeIndex(WatermarkEntry::Color,
                          entry.has(WatermarkEntry::Color) && manyColors ? entry.value(WatermarkEntry::Color) : 0,
                          mark);
        if (hasOption(QStringLiteral("Wflg")))
            setRepeat(entry.value(WatermarkEntry::Repeat) != 0, mark);
    }
    // For printers without a colour mode, this then overrides the colour with "Black".
    showBlackOnly();
    updateWatermarkButtons();
}

void WatermarkTab::updateWatermarkButtons()
{
    const QString text = customEdit->text();
    const bool on = watermarkButton->isChecked() && hasOption(QStringLiteral("Wtxt"));
    // New needs the section on, a Wtxt option, and valid, non-empty typed text that is not already
    // an item. Delete needs the typed text to be a stored entry. Save needs only the section on.
    newButton->setEnabled(on && !text.isEmpty() && customEdit->hasAcceptableInput()
                          && textCombo->findText(text, kExact) < 0);
    saveButton->setEnabled(on);
    deleteButton->setEnabled(on && !text.isEmpty() && customWatermarks.contains(text));

    // Tab goes from the text edit through the buttons that can be pressed.
    QWidget *previous = customEdit;
    // The chain runs from the edit to each enabled button in the order New, Delete, Save, skipping
    // disabled ones.
    for (QPushButton *button : {newButton, deleteButton, saveButton}) {
        if (!button->isEnabled())
            continue;
        setTabOrder(previous, button);
        previous = button;
    }
}

void WatermarkTab::handleCustomWatermarkTextEdit()
{
    updateWatermarkButtons();
}

void WatermarkTab::showSelection(const QString &text, const QString &before, bool passAfter)
{
    if (!text.isEmpty()) {
        const int index = textCombo->findText(text, kExact);
        if (index >= 0) {
            const QSignalBlocker blocker(textCombo);
            textCombo->setCurrentIndex(index);
        }
    }
    // Comparing with before avoids applying the attributes again when the selection did not
    // change, for example after saving over the current text.
    if (textCombo->currentText() != before) {
        handleWatermarkSelection(textCombo->currentText());
        if (!reloading)
            markOptionFromControl(textCombo->currentIndex(), textCombo);
    }
    updateWatermarkButtons();
    if (passAfter)
        requestConflictPass();
}

void WatermarkTab::requestConflictPass()
{
    if (!reloading)
        emit conflictPassRequested();
}

void WatermarkTab::createNewCustomWatermark()
{
    const QString text = customEdit->text();
    if (text.isEmpty() || !customEdit->hasAcceptableInput() || !hasOption(QStringLiteral("Wtxt")))
        return;
    const QString before = textCombo->currentText();
    // The new entry copies the attributes the controls show now.
    customWatermarks.insert(text, currentAttributes(text));
    refillWatermarkTexts();
    updateWatermarkButtons();
    showSelection(text, before, true);
}

void WatermarkTab::editCustomWatermark()
{
    saveAttributes(true);
}

void WatermarkTab::deleteCustomWatermark()
{
    const QString before = textCombo->currentText();
    // Deletes by the typed text; Delete is enabled only when that text is a stored entry.
    customWatermarks.remove(customEdit->text());
    refillWatermarkTexts();
    updateWatermarkButtons();
    {
        const QSignalBlocker blocker(textCombo);
        // Falls back to the first item. showSelection() with an empty text keeps it and applies it
        // if the selection changed.
        textCombo->setCurrentIndex(0);
    }
    showSelection(QString(), before, true);
}

QString WatermarkTab::nameToSave() const
{
    const QString typed = customEdit->text();
    // An empty or invalid edit falls back to the selected text, so Save then rewrites that entry's
    // attributes.
    return typed.isEmpty() || !customEdit->hasAcceptableInput() ? textCombo->currentText() : typed;
}

void WatermarkTab::saveAttributes(bool passAfter)
{
    if (!hasOption(QStringLiteral("Wtxt")))
        return;
    const QString before = textCombo->currentText();
    const QString name = nameToSave();
    if (name.isEmpty())
        return;
    // Removing the entry of the previous selection renames it: with "Draft" selected and "Final"
    // typed, Save leaves only "Final". With a printer text selected and the edit empty, the
    // attributes are stored under that text, which stays out of the custom list but is applied
    // when it is selected.
    customWatermarks.remove(before);
    customWatermarks.insert(name, currentAttributes(name));
    refillWatermarkTexts();
    updateWatermarkButtons();
    showSelection(name, before, passAfter);
}

void WatermarkTab::toggleWatermarkSection(bool checked)
{
    // sectionChecked lets enableOptionsForCheckBoxButton() notice a button change made without
    // signals.
    sectionChecked = checked;
    const bool mark = !reloading;
    if (checked) {
        // Wren is marked True or False in the model directly, even while reloading.
        if (currentModel && hasOption(QStringLiteral("Wren")))
            currentModel->markChoiceByKey(QStringLiteral("Wren"), QStringLiteral("True"));
    } else {
        resetWatermarkAttributes(true);
        if (currentModel && hasOption(QStringLiteral("Wren")))
            currentModel->markChoiceByKey(QStringLiteral("Wren"), QStringLiteral("False"));
    }

    enableSectionWidgets(checked);

    if (checked) {
        updateWatermarkButtons();
        handleWatermarkSelection(textCombo->currentText());
    } else {
        {
            const QSignalBlocker blocker(textCombo);
            textCombo->setCurrentIndex(0);
        }
        if (mark)
            markOptionFromControl(textCombo->currentIndex(), textCombo);
        updateWatermarkButtons();
    }
}

void WatermarkTab::enableSectionWidgets(bool checked)
{
    // A detail whose option this printer lacks stays disabled.
    const struct {
        QWidget *label;
        QWidget *control;
        const char *key;
    } details[] = {{textLabel, textCombo, "Wtxt"},    {fontLabel, fontCombo, "Wfnt"},
                   {sizeLabel, sizeCombo, "Wsze"},    {angleLabel, angleCombo, "Wang"},
                   {styleLabel, styleCombo, "Wtrans"}, {fillLabel, fillCombo, "Wtyp"},
                   {customLabel, customEdit, "Wtxt"}};
    for (const auto &detail : details) {
        const bool on = checked && hasOption(QLatin1String(detail.key));
        detail.label->setEnabled(on);
        detail.control->setEnabled(on);
    }
    repeatCheck->setEnabled(checked && hasOption(QStringLiteral("Wflg")));

    // Without a colour mode, the colour controls stay disabled and showBlackOnly() selects
    // "Black".
    if (hasOption(QStringLiteral("ColorModel"))) {
        const bool on = checked && hasOption(QStringLiteral("Wclr"));
        colorLabel->setEnabled(on);
        colorCombo->setEnabled(on);
    } else {
        colorLabel->setEnabled(false);
        colorCombo->setEnabled(false);
        showBlackOnly();
    }
}

void WatermarkTab::showBlackOnly()
{
    // A printer without a colour mode prints its watermark in black.
    if (hasOption(QStringLiteral("ColorModel")))
        return;
    const int black = colorCombo->findText(tr("Black"), kExact);
    // Does nothing when there is no "Black" item or it is already selected.
    if (black < 0 || black == colorCombo->currentIndex())
        return;
    {
        const QSignalBlocker blocker(colorCombo);
        colorCombo->setCurrentIndex(black);
    }
    if (!reloading)
        markOptionFromControl(black, colorCombo);
}

void WatermarkTab::toggleSuperWatermark(bool checked)
{
    // Only unchecking does anything: the super combo then moves silently to row 0.
    if (checked || !hasOption(QStringLiteral("JCSuperWatermark")) || superCombo->count() == 0)
        return;
    // The base marks the "None" choice for the unchecked button.
    const QSignalBlocker blocker(superCombo);
    superCombo->setCurrentIndex(0);
}

bool WatermarkTab::enableOptionsForCheckBoxButton(JorCheckBoxButton *checkbox_button, jOption *option)
{
    // The base pass runs first. The section and the super combo then follow whatever state it left
    // the buttons in.
    const bool changed = Tab::enableOptionsForCheckBoxButton(checkbox_button, option);
    // A pass may switch a button without its signals: the section follows.
    if (checkbox_button == watermarkButton && watermarkButton->isChecked() != sectionChecked)
        toggleWatermarkSection(watermarkButton->isChecked());
    else if (checkbox_button == superButton && !superButton->isChecked())
        toggleSuperWatermark(false);
    return changed;
}

bool WatermarkTab::enableOptionsForCheckBox(QCheckBox *check_box, jOption *option)
{
    // The repeat box stands for the choices "True" and "False" by key, as
    // its marking does, whatever their order in the PPD (a PPD Boolean
    // usually lists "True" first).
    if (!check_box || !option || !option->findChoice(QStringLiteral("True"))
        || !option->findChoice(QStringLiteral("False")))
        return Tab::enableOptionsForCheckBox(check_box, option);
    const bool onForbidden = option->findChoice(QStringLiteral("True"))->isConstrained();
    const bool offForbidden = option->findChoice(QStringLiteral("False"))->isConstrained();
    bool changed = false;
    // A forbidden "True" forces the box off; otherwise a forbidden "False" forces it on, and
    // either case disables the box. When both are forbidden, "True" takes precedence.
    if (onForbidden) {
        if (check_box->isChecked()) {
            {
                const QSignalBlocker blocker(check_box);
                check_box->setChecked(false);
            }
            markOptionFromControl(0, check_box);
            changed = true;
        }
        check_box->setEnabled(false);
    } else if (offForbidden) {
        if (!check_box->isChecked()) {
            {
                const QSignalBlocker blocker(check_box);
                check_box->setChecked(true);
            }
            markOptionFromControl(1, check_box);
            changed = true;
        }
        check_box->setEnabled(false);
    } else {
        // Free: enabled while the section is on.
        check_box->setEnabled(check_box != repeatCheck || watermarkButton->isChecked());
    }
    return changed;
}

void WatermarkTab::savedState(QHash<QString, WatermarkEntry> *entries, QString *selected) const
{
    *entries = customWatermarks;
    *selected = textCombo->currentText();
    // With no text option, or the section off, the state is simply the entries and the selection
    // as they are.
    if (!hasOption(QStringLiteral("Wtxt")) || !watermarkButton->isChecked())
        return;
    // As saveAttributes() would leave them, without touching the tab.
    const QString before = textCombo->currentText();
    const QString name = nameToSave();
    if (name.isEmpty())
        return;
    entries->remove(before);
    entries->insert(name, currentAttributes(name));
    *selected = name;
}

QHash<QString, QString> WatermarkTab::collectOptionValues()
{
    // Read-only: a text typed but not yet saved goes out as Save would
    // keep it, so that the printer gets the text the settings file
    // remembers; the tab itself stays as it is (a profile saved from it
    // changes nothing the user sees).
    QHash<QString, WatermarkEntry> entries;
    QString selected;
    savedState(&entries, &selected);
    Tab::collectOptionValues();
    // After the base collects its values, a super button that is enabled but unchecked sends
    // "None".
    if (hasOption(QStringLiteral("JCSuperWatermark")) && superButton->isEnabled() && !superButton->isChecked())
        optionValues.insert(QStringLiteral("JCSuperWatermark"), QStringLiteral("None"));
    if (jOption *text = currentOption(QStringLiteral("Wtxt"))) {
        // A text of the user's own goes out as typed: the lpoptions writer
        // quotes it for the print system, once.
        if (entries.contains(selected) && !isPrinterText(selected))
            optionValues.insert(text->key(), selected);
        else if (OptionChoice *choice = text->findChoiceByText(selected))
            optionValues.insert(text->key(), choice->key());
    }
    return optionValues;
}

QHash<QString, QString> WatermarkTab::extraOptionValues()
{
    QMultiHash<QString, QString> extra;
    if (!hasOption(QStringLiteral("Wtxt")))
        return QHash<QString, QString>();
    QHash<QString, WatermarkEntry> entries;
    QString selected;
    savedState(&entries, &selected);
    // Sorting the texts gives one store value per entry in a fixed order.
    QStringList texts = entries.keys();
    std::sort(texts.begin(), texts.end());
    for (const QString &text : qAsConst(texts))
        extra.insert(QStringLiteral("CustomWatermarkStore"), entries.value(text).storeValue());
    // "CustomWatermarkSet" is added only when the selection is a stored entry;
    // refillWatermarkTexts() selects it again on the next load.
    if (!selected.isEmpty() && entries.contains(selected))
        extra.insert(QStringLiteral("CustomWatermarkSet"), selected);
    // Several "CustomWatermarkStore" values under one key.
    const QHash<QString, QString> values = extra;
    return values;
}
