#pragma once
#include "ui/Tab.h"

class ComboBoxEx;
class JorButtonGroup;
class JorCheckBoxButton;
class QFrame;
class QGridLayout;
class QLabel;

// The "Finishing" tab: job separation, folding (bi-fold, tri-fold, Z-fold
// and engineering fold with their sub-settings), stapling, punching and
// 180-degree rotation. The fold, staple and punch picture buttons edit the
// panel's own mode options (cBiFld, cTriFld, cTriFldZ, cEngrFld, cStpl,
// cHole); the fold type FldA itself has no control and is written from the
// four fold buttons.
class FinishingTab : public Tab {
    Q_OBJECT
public:
    explicit FinishingTab(QWidget *parent);

    void setTabName() override;
    void createControls() override;
    QIcon tabIcon() override;
    QIcon constraintTabIcon() override;
    bool isAvailable() override;
    void reload() override;
    QHash<QString, QString> collectOptionValues() override;
    void markCustomConstraint(const QString &key, const QString &value) override;
    void clearConstraintMarks() override;
    bool hasConstraints() override;
    void tabDisabled() override;
    // Folds by the fold types FldA offers (Z-fold and engineering fold
    // also need the folding unit, Option24); stapling when Stpl offers a
    // position; punching when Pnch offers a hole.
    bool featureOffered(JorCheckBoxButton *button) override;

    // Connects the picture buttons to the tab's own slots, then the
    // registered controls through the base.
    virtual void connectSignals();

    // Sets the fold, staple, punch, separation and rotate controls from the
    // model and the stored values.
    void syncFoldButtons();
    void syncStaple();
    void syncPunch();
    void syncSeparation();
    void syncRotate();

public slots:
    void markFold();
    void checkFoldConstraints();
    void toggleStaple(bool toggled);
    void togglePunch(bool toggled);
    void toggleTriFold(bool toggled);
    void toggleBiFold(bool toggled);
    void toggleZFold(bool toggled);
    void hideZFold();
    void hideBiFoldPrintSide();
    void hideZFoldOptions();

    // A constraint pass that switches a picture button must have the same
    // effects on the fold type and the sub-settings as a click.
    bool enableOptionsForCheckBoxButton(JorCheckBoxButton *checkbox_button, jOption *option) override;

private slots:
    // Attached combo boxes that list nothing stay disabled while their
    // button is checked.
    void greyMissingDetails();

private:
    JorCheckBoxButton *makeButton(const QString &text, const QString &icon, const QString &name);
    void buildLayout();
    // What a user's click on a picture button runs besides the base marks.
    void followButton(JorCheckBoxButton *button);
    // Marks the mode options and the fold type from the fold buttons.
    void markFoldButtons();
    // Staple and punch modes from the stored positions when the settings
    // hold no mode of their own.
    void syncUnrecordedModes();
    // Shows the Z-fold and engineering-fold rows when the printer has the
    // folding unit, and places the bi-fold sheets row under the print side
    // when there is one.
    void placeFoldRows();
    void placeZFold();
    void placeBiFoldPrintSide();
    // Puts a detail combo back on its option's off choice.
    void resetDetail(ComboBoxEx *combo);
    static void setRowVisible(QWidget *label, QWidget *combo, bool visible);

    JorButtonGroup *separationButtons = nullptr;
    QGridLayout *mainGrid = nullptr;
    QLabel *triFoldLabel = nullptr;
    JorCheckBoxButton *triFoldCheck = nullptr;
    QLabel *triFoldSideLabel = nullptr;
    ComboBoxEx *triFoldSideCombo = nullptr;
    QLabel *triFoldDirectionLabel = nullptr;
    ComboBoxEx *triFoldDirectionCombo = nullptr;
    QLabel *triFoldSheetsLabel = nullptr;
    ComboBoxEx *triFoldSheetsCombo = nullptr;
    QLabel *zFoldLabel = nullptr;
    JorCheckBoxButton *zFoldCheck = nullptr;
    QLabel *zFoldDirectionLabel = nullptr;
    ComboBoxEx *zFoldDirectionCombo = nullptr;
    QLabel *zFoldSheetsLabel = nullptr;
    ComboBoxEx *zFoldSheetsCombo = nullptr;
    QLabel *engrFoldLabel = nullptr;
    JorCheckBoxButton *engrFoldCheck = nullptr;
    QLabel *biFoldLabel = nullptr;
    JorCheckBoxButton *biFoldCheck = nullptr;
    QLabel *biFoldSideLabel = nullptr;
    ComboBoxEx *biFoldSideCombo = nullptr;
    QLabel *biFoldSheetsLabel = nullptr;
    ComboBoxEx *biFoldSheetsCombo = nullptr;
    QLabel *punchTitle = nullptr;
    QLabel *punchMethodLabel = nullptr;
    JorCheckBoxButton *punchCheck = nullptr;
    ComboBoxEx *punchCombo = nullptr;
    QLabel *stapleTitle = nullptr;
    QLabel *stapleLocationLabel = nullptr;
    JorCheckBoxButton *stapleCheck = nullptr;
    ComboBoxEx *stapleCombo = nullptr;
    QLabel *stapleMethodLabel = nullptr;
    ComboBoxEx *stapleMethodCombo = nullptr;
    JorButtonGroup *rotateButtons = nullptr;
    QFrame *engrFoldSeparator = nullptr;
    bool foldConflict = false;
};
