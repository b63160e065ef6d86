#pragma once
#include "ui/Tab.h"

class ComboBoxEx;
class JorButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class OptionChoice;
class adjustmentDialog;
class monoDialog;

// The "Imaging" tab: print quality and colour. Trapping, gloss mode, CIE
// optimization, halftone screen, resolution, the Sparline toner saving
// with its levels, colour or black and white, colour reproduction and
// conversion, refinement, grey with black toner, moire prevention, and the
// entry to the colour and monochrome adjustment dialogs.
class ImagingTab : public Tab {
    Q_OBJECT
public:
    explicit ImagingTab(QWidget *parent);

    void setTabName() override;
    void createControls() override;
    QIcon tabIcon() override;
    QIcon constraintTabIcon() override;
    bool isAvailable() override;
    void reload() override;
    QHash<QString, QString> collectOptionValues() override;
    QHash<QString, QString> extraOptionValues() override;
    void clearConstraintMarks() override;
    void printerChanging() override;

    // The colour-mode selector ("Full color" 0, "Black & white" 1) that the
    // main dialog keeps in step with the Basic tab's.
    JorButtonGroup *colorModeSelector() const { return colorButtons; }

public slots:
    void sparlineButtonToggled();
    void sparlineComboBoxChanged();
    void showAdjustmentDialog();
    bool enableOptions() override;
    bool enableOptionsForButtonGroup(JorButtonGroup *button_group, jOption *option) override;
    void clearDialogSettings(int selection);
    void clearDialogSettings();

private:
    void syncSparline();
    // The Sparline choice the group and the level list show: the off
    // choice, the single "on" choice, or the level listed.
    OptionChoice *sparlineChoiceShown() const;
    void syncColorMode();
    void showMonochromeOnly();
    // Sets the level combo without passing the change on.
    void setLevelIndex(int index);

    adjustmentDialog *colorDialog = nullptr;
    monoDialog *monochromeAdjustmentDialog = nullptr;
    QLabel *printQualityLabel = nullptr;
    QLabel *trapLabel = nullptr;
    QLabel *printQualityIcon = nullptr;
    ComboBoxEx *trapCombo = nullptr;
    JorButtonGroup *colorButtons = nullptr;
    QCheckBox *greyCheck = nullptr;
    QCheckBox *moireCheck = nullptr;
    QLabel *resolutionLabel = nullptr;
    ComboBoxEx *resolutionCombo = nullptr;
    QCheckBox *refinementCheck = nullptr;
    ComboBoxEx *levelCombo = nullptr;
    JorButtonGroup *sparlineButtons = nullptr;
    QCheckBox *glossCheck = nullptr;
    QLabel *adjustmentLabel = nullptr;
    QLabel *adjustmentIcon = nullptr;
    QPushButton *adjustmentButton = nullptr;
    QLabel *halftoneLabel = nullptr;
    ComboBoxEx *halftoneCombo = nullptr;
    QLabel *reproductionLabel = nullptr;
    ComboBoxEx *reproductionCombo = nullptr;
    QLabel *conversionLabel = nullptr;
    ComboBoxEx *conversionCombo = nullptr;
    QLabel *cieLabel = nullptr;
    ComboBoxEx *cieCombo = nullptr;
};
