#pragma once
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSlider;

// The monochrome adjustment of the Imaging tab: brightness and contrast in
// tenths (-10.0 .. 10.0). Keeps the values that OK saved; the controls show
// them whenever the dialog is opened.
class monoDialog : public QDialog {
    Q_OBJECT
public:
    explicit monoDialog(QWidget *parent);

    // Reads "Madj", "fMalt" and "fMact" from the current settings file,
    // then shows them.
    void loadSettings();
    // Key -> value text pairs for Apply, read from the controls.
    QList<QPair<QString, QString>> optionValueList() const;

    QList<QPair<QString, int>> savedValueList() const { return savedValues; }

public slots:
    int exec() override;
    void saveSettings();
    void resetStates();
    void setLineEditText(int value);
    void setSliderValue();
    void toggleAdjustment(bool enabled);

private:
    void applySavedValues();

    QCheckBox *customCheck = nullptr;
    QLabel *brightnessLabel = nullptr;
    QLineEdit *brightnessLineEdit = nullptr;
    QSlider *brightnessSlider = nullptr;
    QLabel *contrastLabel = nullptr;
    QLineEdit *contrastLineEdit = nullptr;
    QSlider *contrastSlider = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QList<QPair<QString, int>> savedValues;
};
