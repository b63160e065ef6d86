#include "app/JorDialog.h"

#include "app/AboutDialog.h"
#include "app/HelpDialog.h"
#include "app/JorTabWidget.h"
#include "app/TelemetryDialog.h"
#include "app/Translation.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "printing/LpoptionsWriter.h"
#include "printing/PasswordPrompt.h"
#include "printing/PrinterDiscovery.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileSaveDialog.h"
#include "profiles/SettingsStore.h"
#include "tabs/BookletTab.h"
#include "tabs/FinishingTab.h"
#include "tabs/GeneralTab.h"
#include "tabs/ImagingTab.h"
#include "tabs/JobTab.h"
#include "tabs/NWDTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/PublishingTab.h"
#include "tabs/WatermarkTab.h"
#include "ui/IconFile.h"
#include "ui/JorButtonGroup.h"
#include "ui/Tab.h"
#include "ui/TextFit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QWindow>

#include <cstdlib>
#include <unistd.h>

namespace {

// Conflict passes that keep changing values stop after this many extra passes.
const int kMaxExtraPasses = 10;

// The dialog's size at normal fonts and scale 1; larger fonts or scales
// make it as large as its content needs, up to the screen's free area.
const QSize kNormalSize(800, 735);

void makeButtonPassive(QPushButton *button)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setDefault(false);
}

} // namespace

JorDialog::JorDialog(QWidget *parent, Start start)
    : QDialog(parent)
{
    computeUserDirectory();
    if (geteuid() == 0) {
        QMessageBox refusal(QMessageBox::Warning, tr("Printdeck"),
                            tr("Please do not run %1 as root.").arg(tr("Printdeck")), QMessageBox::Ok);
        refusal.setObjectName(QStringLiteral("msgRunAsRoot"));
        refusal.exec();
        std::exit(0);
    }
    if (start == Start::Interactive && !SettingsStore::consentFileExists()) {
        TelemetryDialog consent(this);
        consent.exec();
    }

    setFixedSize(kNormalSize);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *grid = new QGridLayout(this);
    applyBackground();
    // Style sheets are set before the widgets they style exist: set on a
    // filled dialog or tab widget, a sheet polishes every widget under it
    // once more, which is most of the cost of opening the dialog.
    setStyleSheet(QStringLiteral("ComboBoxEx { padding-left: 4px } "));

    // The tab widget comes first so that addTab can place every tab in it
    // as it is created.
    tabWidget = new JorTabWidget(this);
    tabWidget->setAccessibleName(QStringLiteral("tabWidgetMain"));
    tabWidget->setTabPosition(QTabWidget::West);
    tabWidget->setIconSize(QSize(30, 30));
    tabWidget->applyLook();
    // The tab area scrolls when the screen cannot show all of it; the
    // buttons below it stay in reach. It takes the tab widget while that is
    // empty: moving a filled one polishes every widget in it again.
    tabScroller = new QScrollArea(this);
    tabScroller->setFrameShape(QFrame::NoFrame);
    tabScroller->setWidgetResizable(true);
    tabScroller->setFocusPolicy(Qt::NoFocus);
    tabScroller->viewport()->setAutoFillBackground(false);
    tabScroller->setWidget(tabWidget);
    tabWidget->setAutoFillBackground(false);
    sharedTabs = new QList<Tab *>;

    // The status column's lpstat run goes on while the other tabs are
    // built; the column is filled before the constructor returns.
    printerTab = new PrinterTab(this, PrinterTab::StatusFill::Deferred);
    addTab(printerTab);
    generalTab = new GeneralTab(this);
    addTab(generalTab);
    bookletTab = new BookletTab(this);
    addTab(bookletTab);
    finishingTab = new FinishingTab(this);
    addTab(finishingTab);
    imagingTab = new ImagingTab(this);
    addTab(imagingTab);
    publishingTab = new PublishingTab(this);
    addTab(publishingTab);
    jobTab = new JobTab(this);
    addTab(jobTab);
    watermarkTab = new WatermarkTab(this);
    addTab(watermarkTab);
    nwdTab = new NWDTab(this);
    addTab(nwdTab);

    saveAsButton = new QPushButton(tr("Save As..."), this);
    saveAsButton->setAccessibleName(QStringLiteral("butSaveAs"));
    saveAsButton->setEnabled(false);
    makeButtonPassive(saveAsButton);
    profilesButton = new QPushButton(tr("Profiles") + QStringLiteral("..."), this);
    profilesButton->setAccessibleName(QStringLiteral("butProfiles"));
    profilesButton->setEnabled(false);
    makeButtonPassive(profilesButton);

    connect(profilesButton, &QPushButton::clicked, this, [this] {
        profileDialogPtr()->fillProfileTable();
        profileDialogPtr()->show();
    });
    connect(saveAsButton, &QPushButton::clicked, this, [this] { profileSaveDialogPtr()->show(); });

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttonBox->setAccessibleName(QStringLiteral("butBoxMain"));
    buttonBox->setFocusPolicy(Qt::NoFocus);
    Translation::translateButtons(buttonBox);
    for (QAbstractButton *button : buttonBox->buttons())
        makeButtonPassive(static_cast<QPushButton *>(button));
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &JorDialog::accept);
    connect(buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &JorDialog::slotButtonApply);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &JorDialog::reject);

    helpButton = new QPushButton(QStringLiteral("?"), this);
    helpButton->setAccessibleName(QStringLiteral("butHelp"));
    helpButton->setFixedWidth(32);
    makeButtonPassive(helpButton);
    connect(tabWidget, &QTabWidget::currentChanged, this, &JorDialog::tabSelected);
    connect(helpButton, &QPushButton::clicked, this, [this] { helpDialogPtr()->exec(); });

    aboutButton = new QPushButton(tr("About"), this);
    aboutButton->setAccessibleName(QStringLiteral("butAbout"));
    aboutButton->setFixedWidth(100);
    makeButtonPassive(aboutButton);
    connect(aboutButton, &QPushButton::clicked, this, [this] { aboutDialogPtr()->exec(); });

    grid->addWidget(tabScroller, 1, 1, 1, 8);
    grid->addWidget(saveAsButton, 2, 6, 1, 2, Qt::AlignRight);
    grid->addWidget(profilesButton, 2, 8, 1, 1);
    grid->addItem(new QSpacerItem(1, 50), 4, 1, 1, 3);
    grid->addWidget(aboutButton, 4, 1, 1, 1, Qt::AlignBottom);
    grid->addWidget(helpButton, 4, 2, 1, 1, Qt::AlignBottom | Qt::AlignHCenter);
    grid->addWidget(buttonBox, 4, 4, 1, 6, Qt::AlignBottom | Qt::AlignRight);

    setWindowTitle(tr("Printdeck"));

    buttonBox->button(QDialogButtonBox::Ok)->clearFocus();
    // The button box makes its first accept button the dialog's default
    // button whenever it is shown, and the dialog keeps that button as the
    // one every focus change returns the default to: it must never see
    // that event.
    buttonBox->installEventFilter(this);
    constraintPassDepth = 0;
    printerTab->finishStatusRefresh();
    fitToContent();
}

JorDialog::~JorDialog()
{
    delete sharedTabs;
}

void JorDialog::addTab(Tab *tab)
{
    tabs.append(tab);
    sharedTabs->append(tab);
    // A tab may leave its title to setTabName (which reload calls later).
    tab->setTabName();
    const int index = tabWidget->addTab(tab, tab->tabIcon(), tab->tabName());
    conflictIconShown.insert(tab, false);
    tabWidget->setTabAvailable(index, tab->isAvailable());
    tab->describeControls();
}

HelpDialog *JorDialog::helpDialogPtr()
{
    if (!helpDialog) {
        helpDialog = new HelpDialog(this);
        tabSelected();
    }
    return helpDialog;
}

ProfileDialog *JorDialog::profileDialogPtr()
{
    if (!profileDialog)
        profileDialog = new ProfileDialog(this, this);
    return profileDialog;
}

ProfileSaveDialog *JorDialog::profileSaveDialogPtr()
{
    if (!profileSaveDialog)
        profileSaveDialog = new ProfileSaveDialog(this, this);
    return profileSaveDialog;
}

AboutDialog *JorDialog::aboutDialogPtr()
{
    if (!aboutDialog)
        aboutDialog = new AboutDialog(this);
    return aboutDialog;
}

QWidget *JorDialog::tabPageParent() const
{
    return tabWidget ? tabWidget->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void JorDialog::enableTabsByAvailability()
{
    for (Tab *tab : qAsConst(tabs))
        tabWidget->setTabAvailable(tabWidget->indexOf(tab), tab->isAvailable());
}

void JorDialog::showMessage(const QString &objectName, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    box.setObjectName(objectName);
    box.exec();
}

bool JorDialog::checkPrintersChanged()
{
    ++printerChecks;
    const QSet<QString> fresh = PrinterDiscovery::currentPrinterNames();
    if (fresh == knownPrinters)
        return false;
    const QSet<QString> removed = QSet<QString>(knownPrinters).subtract(fresh);
    const bool selectionLost = !currentModel || removed.contains(currentModel->printerName());
    if (printerTab)
        printerTab->reloadPrinterTable();
    else
        knownPrinters = fresh;
    if (selectionLost)
        dropLostSelection();
    return true;
}

void JorDialog::dropLostSelection()
{
    unselectPrinters();
    showMessage(QStringLiteral("msgPrintersChanged"), tr("Error"),
                tr("It looks like your installed printers have changed.\nReloading list now."));
}

QStringList JorDialog::shownChoiceMismatches() const
{
    QStringList mismatches;
    for (Tab *tab : qAsConst(*sharedTabs)) {
        for (const QString &mismatch : tab->shownChoiceMismatches())
            mismatches << QStringLiteral("%1: %2").arg(QString::fromLatin1(tab->metaObject()->className()), mismatch);
    }
    return mismatches;
}

bool JorDialog::applySettings()
{
    if (!currentModel)
        return false;
    // What Apply sends is collected from the controls; the conflict checks
    // ran on the model. Both must agree, or the user is shown one thing
    // while another reaches CUPS.
    if (Tab::shownChoiceCheckEnabled()) {
        const QStringList mismatches = shownChoiceMismatches();
        if (!mismatches.isEmpty())
            qFatal("Apply: controls show other choices than the model holds:\n%s",
                   qPrintable(mismatches.join(QLatin1Char('\n'))));
    }
    const LpoptionsWriter::Result result =
        LpoptionsWriter::writeTolpoptions(currentModel->printerName(), *sharedTabs);
    if (result == LpoptionsWriter::Result::Applied)
        return true;
    if (result == LpoptionsWriter::Result::Refused) {
        showMessage(QStringLiteral("msgApplyRefused"), tr("Error"),
                    tr("A setting contains a line break, tab or other control character. "
                       "Nothing was applied."));
        return false;
    }
    showMessage(QStringLiteral("msgApplyError"), tr("Error"),
                tr("Error: Printer does not exist or lpoptions failed."));
    tabWidget->setCurrentIndex(0);
    if (!checkPrintersChanged() && currentModel
        && !knownPrinters.contains(currentModel->printerName())) {
        // Apply reloads the printer table before writing, so the check
        // finds the list unchanged although the selected queue is gone;
        // knownPrinters then holds the names the check has just fetched.
        dropLostSelection();
    }
    return false;
}

void JorDialog::writeTolpoptions()
{
    applySettings();
}

void JorDialog::setConstraints()
{
    if (!currentModel)
        return;
    if (inConstraintRun) {
        passRequested = true;
        return;
    }
    inConstraintRun = true;
    constraintPassDepth = 0;
    for (;;) {
        passRequested = false;
        const bool changed = runConstraintPass();
        if (!currentModel || !(changed || passRequested) || constraintPassDepth >= kMaxExtraPasses)
            break;
        ++constraintPassDepth;
    }
    constraintPassDepth = 0;
    passRequested = false;
    inConstraintRun = false;
    // Once per run: it asks the print system for its destinations.
    checkPrintersChanged();
}

bool JorDialog::runConstraintPass()
{
    for (Tab *tab : qAsConst(tabs))
        tab->setConstraintsShown(false);

    bool changed = false;
    for (Tab *tab : qAsConst(tabs)) {
        if (tab->enableOptions())
            changed = true;
    }

    for (Tab *tab : qAsConst(tabs)) {
        if (!tab->isAvailable())
            continue;
        tab->prepareConstraints();
        tab->clearConstraintMarks();
        tab->showConstraintMarks();
        // The icon is only replaced when the tab's state changed: making
        // icons from their files on every pass is what costs.
        const bool conflict = tab->hasConstraints();
        if (conflictIconShown.value(tab) != conflict) {
            conflictIconShown.insert(tab, conflict);
            tabWidget->setTabIcon(tabWidget->indexOf(tab), conflict ? tab->constraintTabIcon() : tab->tabIcon());
        }
    }
    bool ok = true;
    for (Tab *tab : qAsConst(tabs)) {
        if (tab->hasConstraints())
            ok = false;
    }

    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(ok);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ok);
    saveAsButton->setEnabled(ok);
    settingsValid = ok;
    if (printerTab)
        printerTab->updateTestPageButton();
    return changed;
}

void JorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    for (QAbstractButton *button : buttonBox->buttons())
        makeButtonPassive(static_cast<QPushButton *>(button));
    // Buttons on the tabs are pressed with Space or Return while they have
    // the focus; none of them becomes the dialog's default button.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    fitToContent();
}

bool JorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == buttonBox && event->type() == QEvent::Show)
        return true;
    return QDialog::eventFilter(watched, event);
}

void JorDialog::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter finish typing in a field or press the focused
    // control; a key that no control took does nothing here. It never
    // presses OK, Cancel or Apply.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A button of a tab that has the focus is pressed, as Space would.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        if (focused && focused->isEnabled() && focused->isVisible() && !buttonBox->buttons().contains(focused))
            focused->animateClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void JorDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    applyBackground();
}

void JorDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToContent();
}

void JorDialog::applyBackground()
{
    const QSize forSize = size().expandedTo(QSize(1, 1));
    if (forSize == backgroundSize)
        return;
    backgroundSize = forSize;
    QPalette pal = palette();
    if (JorTabWidget::isDarkPalette(pal)) {
        // The light picture would leave the light text of a dark theme
        // unreadable: the theme's own window colour stays.
        pal.setBrush(QPalette::All, QPalette::Window, QApplication::palette(this).brush(QPalette::Window));
    } else {
        QPixmap background = IconFile::pixmap(QStringLiteral(":/icons/background"));
        // Used at its own size; a dialog made larger by its fonts gets it
        // stretched instead of repeated.
        if (background.width() < width() || background.height() < height())
            background = background.scaled(size().expandedTo(background.size()), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
        pal.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    }
    setPalette(pal);
}

void JorDialog::fitToContent()
{
    if (!tabScroller)
        return;
    TextFit::widenFixedControls(this);
    // Style sheets and fonts count only once the widgets are polished.
    ensurePolished();
    // The tab area holds the largest page; with a larger font at the size
    // the pages ask for, so that no field is squeezed below its text. It
    // never shrinks while the dialog lives: no page moves the window or
    // the pane when it is shown or refilled.
    const bool larger = TextFit::fontIsLarger();
    QSize tabArea = tabWidget->minimumSizeHint();
    if (larger)
        tabArea = tabArea.expandedTo(tabWidget->sizeHint());
    tabArea = tabArea.expandedTo(tabWidget->minimumSize());
    // The offscreen platform's screen is made up (800 x 600): it sets no
    // bound, so that headless runs and screenshots show the whole panel.
    QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    QSize screenBound;
    if (screen && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QSize frame = frameGeometry().size() - geometry().size();
        if (!isVisible() || frame.isEmpty())
            frame = QSize(8, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
        screenBound = screen->availableGeometry().size() - frame;
    }
    // The pane's minimum is raised to the whole tab area below to measure
    // what the window needs, and lowered again: when the window cannot give
    // it all, that lays out and repaints the whole window twice. With the
    // same tab area, font, screen and layout as the last fit left them the
    // result is the same, and nothing is done.
    FitInputs inputs{tabArea, larger, screenBound, layout()->totalMinimumSize(), size()};
    if (inputs == lastFit)
        return;
    tabWidget->setMinimumSize(tabArea);
    tabScroller->setMinimumSize(tabArea);
    layout()->invalidate();
    const QSize needed = layout()->totalMinimumSize();
    // 800 x 735 at the normal font; a larger font takes what it needs.
    QSize wanted = larger ? needed.expandedTo(kNormalSize) : kNormalSize;
    if (screenBound.isValid())
        wanted = wanted.boundedTo(screenBound);
    // What the window cannot give comes off the tab area, which scrolls.
    const QSize deficit = (needed - wanted).expandedTo(QSize(0, 0));
    tabScroller->setMinimumSize((tabArea - deficit).expandedTo(QSize(0, 0)));
    if (wanted != size() || minimumSize() != maximumSize())
        setFixedSize(wanted);
    if (isVisible()) {
        // Kept on the screen when it grew.
        const QRect free = screen ? screen->availableGeometry() : QRect();
        QRect frameRect = frameGeometry();
        if (free.isValid() && !free.contains(frameRect)) {
            frameRect.moveRight(qMin(frameRect.right(), free.right()));
            frameRect.moveBottom(qMin(frameRect.bottom(), free.bottom()));
            frameRect.moveLeft(qMax(frameRect.left(), free.left()));
            frameRect.moveTop(qMax(frameRect.top(), free.top()));
            move(frameRect.topLeft());
        }
    }
    inputs.layoutMinimum = layout()->totalMinimumSize();
    inputs.windowSize = size();
    lastFit = inputs;
}

void JorDialog::installableOptionsWritten()
{
    if (printerTab)
        printerTab->rememberInstalledValues();
}

OptionValueMap JorDialog::collectAllOptionValues()
{
    return LpoptionsWriter::collectAllOptionValues(*sharedTabs);
}

void JorDialog::toggleColorMode()
{
    JorButtonGroup *generalSelector = generalTab ? generalTab->colorGroup() : nullptr;
    JorButtonGroup *imagingSelector = imagingTab ? imagingTab->colorModeSelector() : nullptr;
    QObject *source = sender();

    if (source && source == generalSelector) {
        const int index = generalSelector->checkedIndex();
        if (imagingSelector && index >= 0)
            imagingSelector->setButton(index);
        if (imagingTab)
            imagingTab->clearDialogSettings(index);
    } else if (source && source == imagingSelector) {
        const int index = imagingSelector->checkedIndex();
        if (generalSelector && index >= 0)
            generalSelector->setButton(index);
    } else if (imagingTab) {
        imagingTab->clearDialogSettings(1);
    }
}

void JorDialog::togglePublishingFronAndBackLabel()
{
    if (!currentOption(QStringLiteral("BackCvrM")) || !publishingTab)
        return;
    publishingTab->updateCoverSideLabels();
}

void JorDialog::accept()
{
    slotButtonApply();
    if (acceptAllowed)
        QDialog::accept();
}

void JorDialog::unselectPrinters()
{
    setCurrentModel(nullptr);
    if (printerTab)
        printerTab->clearInstalledOptions();
    enableTabsByAvailability();
}

bool JorDialog::authorizeInstallableOptions(const QString &optionText)
{
    // The prompt clears acceptAllowed while it is open and sets it again,
    // with the Printer tab's saved values, only when the options were written.
    PasswordPrompt prompt(this, optionText);
    prompt.setObjectName(QStringLiteral("dlgPasswordPrompt"));
    prompt.exec();
    return prompt.authorized();
}

void JorDialog::slotButtonApply()
{
    acceptAllowed = true;
    if (printerTab)
        printerTab->reloadPrinterTable();
    if (!currentModel) {
        showMessage(QStringLiteral("msgSelectPrinter"), QString(), tr("Select a printer."));
        acceptAllowed = false;
        return;
    }
    if (printerTab && printerTab->installedOptionsChanged()) {
        QString optionText;
        const QHash<QString, QString> installed = printerTab->collectOptionValues();
        for (auto it = installed.constBegin(); it != installed.constEnd(); ++it)
            optionText += it.key() + QLatin1Char('=') + it.value() + QLatin1Char(' ');
        if (!authorizeInstallableOptions(optionText))
            return;
    }
    if (!applySettings()) {
        // The error has been shown; OK keeps the dialog open so that the
        // settings are not lost.
        acceptAllowed = false;
        return;
    }
    QMessageBox success(QMessageBox::NoIcon, tr("Success"), tr("Settings applied."), QMessageBox::Ok, this);
    success.setObjectName(QStringLiteral("msgSettingsApplied"));
    success.setMinimumSize(100, 100);
    success.exec();
}

void JorDialog::printerChanged(int row, int collumn, int previousRow, int previousColumn)
{
    Q_UNUSED(collumn);
    Q_UNUSED(previousColumn);
    if (row == previousRow)
        return;
    const SettingsStore::ReadBatch readOnce;
    saveAsButton->setEnabled(false);
    profilesButton->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);

    if (!currentModel) {
        if (printerTab)
            printerTab->clearConstraintMarks();
        setWindowTitle(tr("Printdeck"));
        checkPrintersChanged();
        return;
    }

    switchTabsToPrinter();

    if (!SettingsStore::printerSettingsFileExists(currentModel->printerName()))
        writeTolpoptions();
    setConstraints();

    // What the conflict passes decided holds: a conflict in the loaded
    // settings keeps OK, Apply and "Save As..." disabled.
    saveAsButton->setEnabled(settingsValid);
    profilesButton->setEnabled(true);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(settingsValid);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(settingsValid);
    fitToContent();
}

void JorDialog::switchTabsToPrinter()
{
    if (!currentModel)
        return;
    for (Tab *tab : qAsConst(tabs))
        tab->printerChanging();
    setWindowTitle(tr("Printdeck") + QStringLiteral(" - ") + currentModel->printerName());
    enableTabsByAvailability();

    inPrinterChange = true;
    profileChanged();
    inPrinterChange = false;
}

void JorDialog::profileChanged()
{
    if (!currentModel)
        return;
    const SettingsStore::ReadBatch readOnce;
    currentModel->unmarkAll();
    for (Tab *tab : qAsConst(tabs)) {
        const bool enabled = tabWidget->isTabEnabled(tabWidget->indexOf(tab));
        if (tab == printerTab) {
            if (inPrinterChange)
                tab->reload();
            else
                printerTab->refreshMarks();
        } else if (enabled) {
            tab->reload();
        } else {
            tab->tabDisabled();
        }
        tab->describeControls();
    }
}

void JorDialog::reject()
{
    if (!currentSettingsFile.isEmpty() && currentModel)
        SettingsStore::refreshRecordedDefaults(currentSettingsFile);
    QDialog::reject();
}

void JorDialog::tabSelected()
{
    auto *tab = qobject_cast<Tab *>(tabWidget->currentWidget());
    if (tab && helpDialog)
        helpDialog->showPageForTab(tab->tabName());
}
