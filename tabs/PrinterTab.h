#pragma once
#include "printing/InstallableOptionsTab.h"
#include "printing/PrinterDiscovery.h"
#include "ui/Tab.h"
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

// The "Printer" tab: the table of Jorvane queues, the model switch on
// selection, and the installable options of the selected queue.
class PrinterTab : public Tab, public InstallableOptionsTab {
    Q_OBJECT
public:
    // When the first fill of the table reads the status column: at once,
    // or when finishStatusRefresh is called (the main dialog builds its
    // other tabs while lpstat runs).
    enum class StatusFill { AtOnce, Deferred };
    explicit PrinterTab(QWidget *parent, StatusFill statusFill = StatusFill::AtOnce);
    ~PrinterTab() override;

    void setTabName() override;
    QIcon tabIcon() override;
    QIcon constraintTabIcon() override;
    bool isAvailable() override;
    void createControls() override;
    void connectComboBox(QComboBox *comboBox) override;
    void connectCheckBox(QCheckBox *checkBox) override;
    void printerChanging() override;
    // printerChanging asks for a fresh status column: one lpstat run over
    // all rows, started when no other queue has been selected for
    // kStatusDelayMs (startStatusRefresh), which fills the column when
    // lpstat has ended. finishStatusRefresh starts the run if it is still
    // to start, waits for it and fills the column; nothing when none is
    // wanted.
    void startStatusRefresh();
    void finishStatusRefresh();
    static constexpr int kStatusDelayMs = 200;
    // How many lpstat runs the status column has started.
    int statusRunsStarted() const { return statusRuns; }
    void reload() override;
    virtual void refreshMarks();

    bool installedOptionsChanged() const { return m_installedOptionsChanged; }
    void rememberInstalledValues();
    void clearInstalledOptions();
    // First fill of the table (construction) and later rebuilds that keep
    // the selection and the column widths.
    void buildPrinterTable() { fillPrinterTable(StatusFill::AtOnce); }
    void reloadPrinterTable();
    QTableWidget *table() const { return printerTable; }
    QLabel *rootWarningLabel() const { return rootWarning; }
    QPushButton *testPageButtonPtr() const { return testPageButton; }
    // "Print Test Page" is enabled while a printer is selected and no tab
    // shows a conflict (settingsValid); the dialog calls this after every
    // conflict pass.
    void updateTestPageButton();

public slots:
    void changePrinter(int row, int collumn, int prev_row, int prev_collumn);
    void checkForChanges(int value);
    // Prints CUPS's test page on the selected queue with the values all
    // tabs show now, and says what happened.
    void printTestPage();

private:
    QTimer statusDelay;
    bool statusRefreshWanted = false;
    std::unique_ptr<PrinterDiscovery::StatusRun> pendingStatus;
    quint64 statusRunSerial = 0;
    int statusRuns = 0;
    // The table's columns and rows are sized to their contents once the
    // pending status run has filled the status column.
    bool sizeTableAfterStatus = false;
    // Makes run (none: nullptr) the pending status run; a run under way or
    // a refresh still to start is dropped.
    void replaceStatusRun(std::unique_ptr<PrinterDiscovery::StatusRun> run);
    void fillPrinterTable(StatusFill statusFill);
    void buildInstalledOptions();
    void removeInstalledControls();
    void freeRetiredControls();
    QString installedValueOf(QWidget *control) const;

    QTableWidget *printerTable = nullptr;
    QLabel *installedCaption = nullptr;
    QLabel *rootWarning = nullptr;
    QPushButton *testPageButton = nullptr;
    QScrollArea *optionsArea = nullptr;
    QGridLayout *optionsGrid = nullptr;
    int optionRow = 0;
    QHash<QString, QString> savedInstalledValues;
    // The kind, key and text of each installable-option control shown.
    QStringList installedLayout;
    bool m_installedOptionsChanged = false;
    // Controls taken out of the section, freed on the next rebuild.
    QList<QPointer<QWidget>> retiredControls;
};
