#pragma once
#include "printing/AuthorizationClient.h"
#include "profiles/ProfileHost.h"
#include "ui/TabHost.h"

#include <QDialog>
#include <QHash>
#include <QList>

class AboutDialog;
class BookletTab;
class FinishingTab;
class GeneralTab;
class HelpDialog;
class ImagingTab;
class JobTab;
class JorTabWidget;
class NWDTab;
class PrinterTab;
class ProfileDialog;
class ProfileSaveDialog;
class PublishingTab;
class QDialogButtonBox;
class QPushButton;
class QScrollArea;
class Tab;
class WatermarkTab;

// The panel's main window. Conducts the tabs: tells them when the printer
// or the profile changes, reruns the conflict passes after every control
// change, and applies the settings on Apply and OK.
class JorDialog : public QDialog, public AuthorizationClient, public ProfileHost, public TabHost {
    Q_OBJECT
public:
    // Headless: built for a run without a window (the command line), so
    // the first-start consent question is not asked.
    enum class Start { Interactive, Headless };
    explicit JorDialog(QWidget *parent = nullptr, Start start = Start::Interactive);
    ~JorDialog() override;

    bool acceptAllowed = true;
    // Extra passes run so far in the current conflict run (0..10).
    int constraintPassDepth = 0;

    // What the root-password prompt reports.
    void setAcceptAllowed(bool allowed) override { acceptAllowed = allowed; }
    void installableOptionsWritten() override;

    // What the profile dialogs ask for: the values of all settings tabs.
    OptionValueMap collectAllOptionValues() override;

    JorTabWidget *tabWidgetPtr() const { return tabWidget; }
    QDialogButtonBox *buttons() const { return buttonBox; }
    const QList<Tab *> &allTabs() const { return tabs; }
    PrinterTab *printerTabPtr() const { return printerTab; }
    GeneralTab *generalTabPtr() const { return generalTab; }
    BookletTab *bookletTabPtr() const { return bookletTab; }
    FinishingTab *finishingTabPtr() const { return finishingTab; }
    ImagingTab *imagingTabPtr() const { return imagingTab; }
    PublishingTab *publishingTabPtr() const { return publishingTab; }
    JobTab *jobTabPtr() const { return jobTab; }
    WatermarkTab *watermarkTabPtr() const { return watermarkTab; }
    NWDTab *nwdTabPtr() const { return nwdTab; }
    QPushButton *saveAsButtonPtr() const { return saveAsButton; }
    QPushButton *profilesButtonPtr() const { return profilesButton; }
    // Made when first asked for (the buttons that open them, or a caller).
    ProfileDialog *profileDialogPtr();
    ProfileSaveDialog *profileSaveDialogPtr();
    // Compares the installed destinations with knownPrinters and reloads
    // the printer table when they differ.
    bool checkPrintersChanged();
    // How often checkPrintersChanged has asked the print system so far.
    int printerCheckCount() const { return printerChecks; }

    // The help and About dialogs are made when first asked for.
    HelpDialog *helpDialogPtr();
    AboutDialog *aboutDialogPtr();
    QPushButton *helpButtonPtr() const { return helpButton; }
    QPushButton *aboutButtonPtr() const { return aboutButton; }

    // Appends a tab: to the tab list, the shared list and the tab widget
    // (with its icon and title, enabled by its availability). Every pass
    // of the dialog runs over the tabs added this way, in this order.
    // The constructor adds the panel's tabs; tests add tabs of their own.
    void addTab(Tab *tab);

    // What a printer selection does before it writes anything: tells every
    // tab that the printer changed, enables the tabs by their availability
    // and reloads them from currentModel and the current settings file.
    void switchTabsToPrinter();
    // The tab widget's page stack.
    QWidget *tabPageParent() const override;

public slots:
    void writeTolpoptions();
    void setConstraints() override;
    void toggleColorMode();
    void togglePublishingFronAndBackLabel();
    void accept() override;
    void unselectPrinters();
    void slotButtonApply();
    void printerChanged(int row, int collumn, int previousRow, int previousColumn);
    void profileChanged() override;
    void reject() override;
    void tabSelected();

    // Every enabled control, on every tab, whose shown choice is not the
    // one the model holds ("Class: KEY: shown X, marked Y"); Apply stops on
    // one when Tab::shownChoiceCheckEnabled().
    QStringList shownChoiceMismatches() const;
    // Makes the dialog as large as its content needs at the current fonts
    // and scale (800 x 735 at least), but no larger than the screen's free
    // area; the tab area scrolls when it does not fit.
    void fitToContent();
    QScrollArea *tabScrollArea() const { return tabScroller; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One conflict pass over all tabs; true when a tab changed a value.
    bool runConstraintPass();
    // Runs the writer for the selected queue and reports failures; true
    // when the settings were applied.
    bool applySettings();
    // Writes the Printer tab's installable options as root; true when they
    // were written.
    bool authorizeInstallableOptions(const QString &optionText);
    // A modal message box, child of the dialog, named for tests.
    void showMessage(const QString &objectName, const QString &title, const QString &text);
    // Clears the selection of a printer that is gone and says so.
    void dropLostSelection();
    void enableTabsByAvailability();
    // The window brush: the background picture, or the theme's window
    // colour with a dark palette.
    void applyBackground();

    QPushButton *saveAsButton = nullptr;
    QPushButton *profilesButton = nullptr;
    ProfileDialog *profileDialog = nullptr;
    ProfileSaveDialog *profileSaveDialog = nullptr;
    JorTabWidget *tabWidget = nullptr;
    QScrollArea *tabScroller = nullptr;
    // The dialog size the window brush was made for.
    QSize backgroundSize;
    // What the last fitToContent worked from and what it left: a fit whose
    // inputs are unchanged has nothing to do.
    struct FitInputs {
        QSize tabArea;
        bool larger = false;
        QSize screenBound;
        QSize layoutMinimum;
        QSize windowSize;
        bool operator==(const FitInputs &other) const
        {
            return tabArea == other.tabArea && larger == other.larger
                && screenBound == other.screenBound && layoutMinimum == other.layoutMinimum
                && windowSize == other.windowSize;
        }
    };
    FitInputs lastFit;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *helpButton = nullptr;
    QPushButton *aboutButton = nullptr;
    AboutDialog *aboutDialog = nullptr;
    HelpDialog *helpDialog = nullptr;
    QList<Tab *> tabs;
    PrinterTab *printerTab = nullptr;
    GeneralTab *generalTab = nullptr;
    BookletTab *bookletTab = nullptr;
    FinishingTab *finishingTab = nullptr;
    ImagingTab *imagingTab = nullptr;
    PublishingTab *publishingTab = nullptr;
    JobTab *jobTab = nullptr;
    WatermarkTab *watermarkTab = nullptr;
    NWDTab *nwdTab = nullptr;
    QList<Tab *> *sharedTabs = nullptr;
    bool inPrinterChange = false;
    // A conflict run is in progress; a change made by one of its passes
    // asks for the next pass of the same run instead of starting a run of
    // its own inside it.
    bool inConstraintRun = false;
    int printerChecks = 0;
    // Whether each tab's column entry shows its conflict icon.
    QHash<Tab *, bool> conflictIconShown;
    bool passRequested = false;
};
