#pragma once
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ComboBoxEx;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

// The colour adjustment of the Imaging tab: hue, saturation, lightness and
// contrast (HSL) or the three colour-balance levels. Keeps the values that
// OK saved; the controls show them whenever the dialog is opened. The tab
// reads optionValueList() from the controls when it collects its values.
class adjustmentDialog : public QDialog {
    Q_OBJECT
public:
    explicit adjustmentDialog(QWidget *parent);

    // Every adjustment key, in the order of every list of the dialog.
    static const QStringList &adjustmentKeys();
    // A value in slider steps, truncated toward zero; a decimal fraction
    // that binary floating point keeps a hair below its step stays on it.
    static int toSteps(double value);

    // Reads the stored values ("f" + key, "HueIndex") and the on/off
    // options from the current settings file, then shows them.
    void loadSettings();
    // Key -> value text pairs for Apply, read from the controls.
    QList<QPair<QString, QString>> optionValueList() const;

    QList<QPair<QString, double>> savedValueList() const { return savedValues; }
    int savedHueIndex() const { return hueIndex; }

public slots:
    int exec() override;
    void saveSettings();
    void resetStates();
    void checkAdjustmentSettings();
    void hueSelectedChanged(const QString &text);
    void setLineEditText(int value);
    void setSliderValue();
    void markCaColorSpace();
    void clearMasterSliderValue();
    void clearOtherSliderValues();
    void clearHSLSettings();
    void clearColorBalanceSettings();

private:
    void buildWidgets();
    void connectWidgets();
    // Shows the saved values in the controls (first step of exec(), last
    // of loadSettings() and resetStates()).
    void applySavedValues();
    void enableModeControls(bool on);
    // Blocks or releases the signals that a conversion between a slider
    // and its line edit must not pass on.
    void blockConversionSignals(bool block);
    // Sets a line edit's text; the slider follows by the line-edit rule
    // also when the text was already there.
    void showValueText(const QString &key, const QString &text);
    // The slider position a line-edit text stands for.
    int sliderValueForText(const QString &key, const QString &text) const;
    QString keyOfSender() const;

    int scale = 100;
    int hueIndex = 0;
    int blockDepth = 0;
    QHash<QString, QSlider *> sliderByKey;
    QHash<QString, QLineEdit *> lineEditByKey;
    QHash<QString, QLabel *> labelByKey;
    QHash<QString, QString> keyByHueText;
    QList<QPair<QString, double>> savedValues;

    QLabel *iconLabel = nullptr;
    QCheckBox *customCheck = nullptr;
    QRadioButton *hslRadio = nullptr;
    QRadioButton *balanceRadio = nullptr;
    QGroupBox *hueGroup = nullptr;
    QLabel *modifyLabel = nullptr;
    ComboBoxEx *hueSelector = nullptr;
    QGroupBox *levelsGroup = nullptr;
    QHash<QString, QLabel *> rightLabelByKey;
    QDialogButtonBox *buttonBox = nullptr;
};
