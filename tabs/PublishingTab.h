#pragma once
#include "ui/Tab.h"

#include <QList>
#include <QPair>

class ComboBoxEx;
class JorCheckBoxButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The "Publishing" tab: cover mode (front, or front and back covers from a
// paper source of their own, each side optionally printed), page insert
// (sheets inserted before listed pages) and transparency interleaving.
// Besides the options of the model it hands the printer's Pins option and
// the "Jm"/"JM" job settings over as extra values, and reads the latter
// back from the stored settings on reload.
class PublishingTab : public Tab {
    Q_OBJECT
public:
    explicit PublishingTab(QWidget *parent);

    void setTabName() override;
    void createControls() override;
    QIcon tabIcon() override;
    QIcon constraintTabIcon() override;
    bool isAvailable() override;
    void reload() override;
    QHash<QString, QString> extraOptionValues() override;
    void clearConstraintMarks() override;
    void prepareConstraints() override;
    bool hasConstraints() override;
    void printerChanging() override;
    void showConstraintMarks() override;
    // Cover mode, page insert and interleaving each need their paper
    // source (CvrM, Pmed, Tmed).
    bool featureOffered(JorCheckBoxButton *button) override;

    // The inserter rule for the side labels: while the cover button is
    // checked, a side label is disabled when its enabled cover combo shows
    // "Inserter tray 1" or "Inserter tray 2", and enabled otherwise.
    void updateCoverSideLabels();

public slots:
    bool enableOptionsForCheckBoxButton(JorCheckBoxButton *checkbox_button, jOption *option) override;

    void checkPageInsertInputText();
    void BlockAllSignals(bool block);
    void coverRadioButtonSelectionChanged();
    void coverModeToggled(bool toggleState);
    void pageInsertToggled(bool on);
    void interleaveToggled(bool on);

private:
    void buildLayout();
    void connectTabControls();
    void syncBackCover();
    void loadCoverSettings();
    void loadPageInsertSettings();
    void loadInterleaveSettings();
    // Sets a control programmatically, with its signals blocked, and marks
    // its option from the new state (no nested conflict pass).
    void setCheckedQuietly(QCheckBox *box, bool checked);
    void setRadioQuietly(QRadioButton *radio);
    // Sets the option key to the choice key in the current model.
    static void setOptionChoice(const QString &key, const QString &choiceKey);
    // Puts a paper-source combo back on its option's off choice (its first
    // item when there is none) and marks the option from it.
    void resetSourceQuietly(ComboBoxEx *combo);
    // Removes the page input mark and its tooltip (a conflict mark of the
    // page-insert title stays).
    void clearPageInputMark();
    // updateCoverSideLabels() for a printer with a back-cover source, the
    // condition under which the main dialog applies it.
    void applyInserterRule();
    QLabel *makeLabel(const QString &text, const char *name);
    QCheckBox *makeCheckBox(const QString &text, const char *name);

    QString pageList;
    bool pageInputBad = false;

    QLabel *coverTitleLabel = nullptr;
    QRadioButton *frontRadio = nullptr;
    QRadioButton *frontBackRadio = nullptr;
    QLabel *printOntoLabel = nullptr;
    QLabel *frontSideLabel = nullptr;
    QCheckBox *frontOutsideBox = nullptr;
    QCheckBox *frontInsideBox = nullptr;
    QLabel *backSideLabel = nullptr;
    QCheckBox *backOutsideBox = nullptr;
    QCheckBox *backInsideBox = nullptr;
    QLabel *frontCoverSourceLabel = nullptr;
    ComboBoxEx *frontCoverCombo = nullptr;
    QLabel *backCoverSourceLabel = nullptr;
    ComboBoxEx *backCoverCombo = nullptr;
    JorCheckBoxButton *coverBut = nullptr;
    QLabel *insertTitleLabel = nullptr;
    QCheckBox *printOntoFrontBox = nullptr;
    QCheckBox *printOntoBackBox = nullptr;
    QLabel *pagesLabel = nullptr;
    QLineEdit *pagesLineEdit = nullptr;
    QLabel *insertSourceLabel = nullptr;
    ComboBoxEx *insertCombo = nullptr;
    JorCheckBoxButton *insertBut = nullptr;
    QLabel *interleaveTitleLabel = nullptr;
    QCheckBox *printOntoBackingBox = nullptr;
    QLabel *backingSourceLabel = nullptr;
    ComboBoxEx *backingCombo = nullptr;
    JorCheckBoxButton *interleaveBut = nullptr;

    // Every label, radio button and check box with its creation text.
    QList<QPair<QWidget *, QString>> creationTexts;
};
