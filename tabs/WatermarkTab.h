#pragma once
#include "model/WatermarkEntry.h"
#include "ui/Tab.h"

#include <QHash>

class ComboBoxEx;
class JorCheckBoxButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Watermark" tab: whether a watermark is printed, its text (one of
// the printer's built-in texts or one of the user's own) and its
// appearance, plus the printer's super watermark. Remembers the appearance
// last used with each text in the printer's settings and restores it when
// the text is chosen again.
class WatermarkTab : public Tab {
    Q_OBJECT
public:
    explicit WatermarkTab(QWidget *parent);

    void setTabName() override;
    void createControls() override;
    void beforeReload() override;
    QIcon tabIcon() override;
    QIcon constraintTabIcon() override;
    bool isAvailable() override;
    void reload() override;
    QHash<QString, QString> collectOptionValues() override;
    QHash<QString, QString> extraOptionValues() override;
    void printerChanging() override;
    // The watermark with "Wren"; the super watermark when
    // "JCSuperWatermark" offers anything besides "None".
    bool featureOffered(JorCheckBoxButton *button) override;

    // Fills customWatermarks from the stored "CustomWatermarkStore"
    // entries (or from the printer's defaults), then refills the texts.
    void loadCustomWatermarks();
    // Rebuilds the part of the text combo after the separator and selects
    // the stored text.
    void refillWatermarkTexts();
    // sectionOff: the watermark was switched off, every attribute goes back
    // to its default and the text to the first one.
    void resetWatermarkAttributes(bool sectionOff);
    void updateWatermarkButtons();

    static bool isBuiltinWatermarkText(const QString &text);

signals:
    // Connected to the main dialog's conflict pass.
    void conflictPassRequested();

public slots:
    void toggleWatermarkSection(bool checked);
    void toggleSuperWatermark(bool checked);
    void handleCustomWatermarkTextEdit();
    void createNewCustomWatermark();
    void deleteCustomWatermark();
    void handleWatermarkSelection(const QString &selection);
    void editCustomWatermark();

    bool enableOptionsForCheckBoxButton(JorCheckBoxButton *checkbox_button, jOption *option) override;
    bool enableOptionsForCheckBox(QCheckBox *check_box, jOption *option) override;

private:
    // The appearance combo and option key of an attribute (none for repeat).
    ComboBoxEx *comboFor(WatermarkEntry::Attribute attribute) const;
    static QString keyFor(WatermarkEntry::Attribute attribute);
    bool hasOption(const QString &key) const;
    // A text the printer offers itself: a built-in text or any other text
    // of its own text choices. Such a text is sent as its choice, never as
    // a custom text, and is never listed a second time after the separator.
    bool isPrinterText(const QString &text) const;
    // A text of the user's own that is shown after the separator.
    bool isCustomText(const QString &text) const;
    int separatorIndex() const;
    // Selects index when the combo has it; otherwise the item of the
    // option's default choice, else the first item. Signals stay blocked;
    // the option is marked from the result unless marking is off.
    void setAttributeIndex(WatermarkEntry::Attribute attribute, int index, bool mark);
    void setRepeat(bool on, bool mark);
    WatermarkEntry currentAttributes(const QString &text) const;
    // Makes text (when not empty) the current item of the text combo with
    // its signals blocked; when the current text is no longer `before`,
    // shows the new text's attributes and marks the text option. Asks the
    // dialog for a conflict pass when passAfter is set.
    void showSelection(const QString &text, const QString &before, bool passAfter);
    // Save: stores the current attributes under the custom text (or the
    // current text), dropping the current text's entry, and selects it.
    void saveAttributes(bool passAfter);
    // The name the shown attributes are saved under: the typed one when
    // the edit accepts it, else the selected one.
    QString nameToSave() const;
    // Asks the main dialog for a conflict pass (not while reloading).
    void requestConflictPass();
    // The attribute sets and the selected text as Save would leave them
    // now, without changing the tab.
    void savedState(QHash<QString, WatermarkEntry> *entries, QString *selected) const;
    void setSuperWatermarkAtReload();
    void setWatermarkButtonAtReload();
    void enableSectionWidgets(bool checked);
    // Without a colour mode the colour list shows "Black".
    void showBlackOnly();
    void retranslateFixedTexts();

    QLabel *sectionTitle = nullptr;
    JorCheckBoxButton *watermarkButton = nullptr;
    QLabel *textLabel = nullptr;
    ComboBoxEx *textCombo = nullptr;
    QLabel *fontLabel = nullptr;
    ComboBoxEx *fontCombo = nullptr;
    QLabel *sizeLabel = nullptr;
    ComboBoxEx *sizeCombo = nullptr;
    QLabel *colorLabel = nullptr;
    ComboBoxEx *colorCombo = nullptr;
    QLabel *angleLabel = nullptr;
    ComboBoxEx *angleCombo = nullptr;
    QLabel *styleLabel = nullptr;
    ComboBoxEx *styleCombo = nullptr;
    QLabel *fillLabel = nullptr;
    ComboBoxEx *fillCombo = nullptr;
    QLabel *customLabel = nullptr;
    QLineEdit *customEdit = nullptr;
    QCheckBox *repeatCheck = nullptr;
    QPushButton *newButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *deleteButton = nullptr;
    JorCheckBoxButton *superButton = nullptr;
    QLabel *superLabel = nullptr;
    ComboBoxEx *superCombo = nullptr;

    QHash<QString, WatermarkEntry> customWatermarks;
    // The section state last applied by toggleWatermarkSection.
    bool sectionChecked = false;
    bool reloading = false;
};
