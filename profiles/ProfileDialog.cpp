/*
 * Shows the profiles in a one-column table, with Factory Default first and then each saved
 * profile, beside a read-only tree of the selected row's settings. Selecting a row builds a
 * key-to-text hash, from the current model's PPD defaults for row 0 or from the profile's settings
 * file otherwise. fillDetailsTree then lays that hash out by a fixed section list and leaves out
 * the sections whose marker keys are present. Save, Edit and Delete run their step and then refill
 * the table, which reselects the new row or the one chosen before. OK and Apply record the chosen
 * row's file path and then call the host.
 */
#include "profiles/ProfileDialog.h"

#include "model/CupsPpd.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/RotateLabelText.h"
#include "model/jOption.h"
#include "profiles/ProfileEditDialog.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileHost.h"
#include "profiles/ProfileSaveDialog.h"
#include "profiles/SettingsFileReader.h"
#include "profiles/SettingsStore.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVector>

#include <memory>

namespace {

// These marker keys are put into a details hash from the model line or from the printer's filters;
// they only hide sections and never appear as rows.
const char kGenericMarker[] = "Generic";
const char kJpslMarker[] = "JPSL";

// One row of the details: an option key and its label (translated in the
// ProfileDialog context; null for the rotation title, which comes from
// rotateLabelText; "Tallix" is shown as it is).
struct DetailRow {
    QString key;
    const char *label;
};

// A top-level node of the tree, shown only when at least one of its rows has text.
struct DetailSection {
    const char *title;
    // This is false only for the last section, whose title is shown as it is and also labels its
    // one row.
    bool translated;
    QVector<DetailRow> rows;
    // The section is left out when the details carry one of these markers.
    QVector<const char *> leftOutWith;
};

const char kNotTranslated[] = "";

// The sections of the details tree, in their order.
const QVector<DetailSection> &detailSections()
{
    // Built once, on the first call. Titles and labels are untranslated source text, which
    // fillDetailsTree translates with tr in the same context.
    static const QVector<DetailSection> sections{
        {QT_TRANSLATE_NOOP("ProfileDialog", "Profiles"), true,
         {{SettingsFileReader::descriptionKey, QT_TRANSLATE_NOOP("ProfileDialog", "Description")}}, {}},
        {QT_TRANSLATE_NOOP("ProfileDialog", "Basic"), true,
         {{"PageSize", QT_TRANSLATE_NOOP("ProfileDialog", "Print size")},
          {"MediaType", QT_TRANSLATE_NOOP("ProfileDialog", "Media type")},
          {"InputSlot", QT_TRANSLATE_NOOP("ProfileDialog", "Source")},
          {"OutputBin", QT_TRANSLATE_NOOP("ProfileDialog", "Destination")},
          {"Coll", QT_TRANSLATE_NOOP("ProfileDialog", "Collate")},
          {"Duplex", QT_TRANSLATE_NOOP("ProfileDialog", "Duplex")}},
         {}},
        {QT_TRANSLATE_NOOP("ProfileDialog", "Layout"), true,
         {{"JCBooklet", QT_TRANSLATE_NOOP("ProfileDialog", "Booklet")}}, {kJpslMarker}},
        {QT_TRANSLATE_NOOP("ProfileDialog", "Finishing"), true,
         {{"Sep", QT_TRANSLATE_NOOP("ProfileDialog", "Separation")},
          {"FldA", QT_TRANSLATE_NOOP("ProfileDialog", "Folding mode")},
          {"FldB", QT_TRANSLATE_NOOP("ProfileDialog", "Folding side")},
          {"FldC", QT_TRANSLATE_NOOP("ProfileDialog", "Folding direction")},
          {"FldD", QT_TRANSLATE_NOOP("ProfileDialog", "Folding method")},
          {"ZFldC", QT_TRANSLATE_NOOP("ProfileDialog", "Z-Folding direction")},
          {"ZFldD", QT_TRANSLATE_NOOP("ProfileDialog", "Z-Folding method")},
          {"BiFldB", QT_TRANSLATE_NOOP("ProfileDialog", "Bi-Folding side")},
          {"BFpS", QT_TRANSLATE_NOOP("ProfileDialog", "Bi-Fold folding method")},
          {"Stpl", QT_TRANSLATE_NOOP("ProfileDialog", "Staple")},
          {"Scnt", QT_TRANSLATE_NOOP("ProfileDialog", "Staple method")},
          {"Pnch", QT_TRANSLATE_NOOP("ProfileDialog", "Punch")},
          {"Rotate", nullptr}},
         {kJpslMarker}},
        {QT_TRANSLATE_NOOP("ProfileDialog", "Imaging"), true,
         {{"Trap", QT_TRANSLATE_NOOP("ProfileDialog", "Trapping")},
          {"JCGlossmode", QT_TRANSLATE_NOOP("ProfileDialog", "Gloss mode")},
          {"CIE", QT_TRANSLATE_NOOP("ProfileDialog", "CIE optimization")},
          {"JSCREENMODE", QT_TRANSLATE_NOOP("ProfileDialog", "Halftone screen")},
          {"Resolution", QT_TRANSLATE_NOOP("ProfileDialog", "Resolution")},
          {"Sprl", QT_TRANSLATE_NOOP("ProfileDialog", "Sparline")},
          {"CaColorSpace", QT_TRANSLATE_NOOP("ProfileDialog", "HSL/Color Balance")},
          {"Cadj", QT_TRANSLATE_NOOP("ProfileDialog", "Color adjustment")},
          {"Madj", QT_TRANSLATE_NOOP("ProfileDialog", "Monochrome adjustment")},
          {"ColorModel", QT_TRANSLATE_NOOP("ProfileDialog", "Color mode")},
          {"Crep", QT_TRANSLATE_NOOP("ProfileDialog", "Color reproduction")},
          {"RCM", QT_TRANSLATE_NOOP("ProfileDialog", "Color conversion")},
          {"Smoothing", QT_TRANSLATE_NOOP("ProfileDialog", "JIR")},
          {"GBTn", QT_TRANSLATE_NOOP("ProfileDialog", "Print grays with black toner")},
          {"JMoirePrevention", QT_TRANSLATE_NOOP("ProfileDialog", "Moire Prevention")}},
         {}},
        {QT_TRANSLATE_NOOP("ProfileDialog", "Publishing"), true,
         {{"JmCoverModeEnabled", QT_TRANSLATE_NOOP("ProfileDialog", "Cover mode")},
          {"JmPageInsertEnabled", QT_TRANSLATE_NOOP("ProfileDialog", "Page insert")},
          {"JmIntLvEnabled", QT_TRANSLATE_NOOP("ProfileDialog", "Transparency interleaving")}},
         {kJpslMarker, kGenericMarker}},
        {QT_TRANSLATE_NOOP("ProfileDialog", "Job"), true,
         {{"JCCollate1", QT_TRANSLATE_NOOP("ProfileDialog", "Job settings")},
          {"JmManagment", QT_TRANSLATE_NOOP("ProfileDialog", "Job accounting")},
          {"CustomJobName", QT_TRANSLATE_NOOP("ProfileDialog", "Job name")},
          {"EMailNotification", QT_TRANSLATE_NOOP("ProfileDialog", "Job e-mail notification")},
          {"UserLogin", QT_TRANSLATE_NOOP("ProfileDialog", "User login")}},
         {kJpslMarker}},
        {QT_TRANSLATE_NOOP("ProfileDialog", "Watermark"), true,
         {{"Wren", QT_TRANSLATE_NOOP("ProfileDialog", "Watermark")},
          {"Wtxt", QT_TRANSLATE_NOOP("ProfileDialog", "Text")}},
         {kJpslMarker}},
        {"Tallix", false, {{"NWD_enabled", kNotTranslated}}, {kJpslMarker}},
    };
    return sections;
}

// Its row is shown as Off even when the details lack the key.
const char kNwdKey[] = "NWD_enabled";

// The model of a maker's PPD, or null when it cannot be opened.
std::unique_ptr<OptionModel> modelFromPpd(const QString &path)
{
    // The PPD is closed again before returning. An empty path or a PPD that fails to open gives
    // null, and detailText then reports an error text.
    if (path.isEmpty())
        return nullptr;
    ppd_file_t *ppd = ppdOpenFile(QFile::encodeName(path).constData());
    if (!ppd)
        return nullptr;
    auto model = std::make_unique<OptionModel>();
    model->loadFromPpd(ppd);
    ppdClose(ppd);
    return model;
}

// In a QDialog push buttons are auto-default, so without this, Enter would click whichever of
// these buttons has focus.
void makeButtonPassive(QPushButton *button)
{
    button->setAutoDefault(false);
    button->setDefault(false);
}

} // namespace

// Assignable; modelPpdPath reads it on each call.
QString ProfileDialog::modelPpdDirectory = QStringLiteral("/usr/share/jorvane/ppd9.1/");

ProfileDialog::ProfileDialog(QWidget *parent, ProfileHost *host)
    : QDialog(parent)
    , host(host)
{
    setObjectName(QStringLiteral("dlgProfiles"));
    setWindowTitle(tr("Profiles"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Window-modal, so only the parent window is blocked while the dialog is open.
    setWindowModality(Qt::WindowModal);

    saveDialog = new ProfileSaveDialog(this, host);
    saveDialog->setWindowTitle(tr("Save Profiles"));
    editDialog = new ProfileEditDialog(this);
    editDialog->setWindowTitle(tr("Edit Profile"));

    selectLabel = new QLabel(tr("Select profile:"), this);
    selectLabel->setAccessibleName(QStringLiteral("lblSelectProfile"));

    // One column, no headers, whole-row single selection and no in-place editing: the table only
    // picks a profile.
    table = new QTableWidget(0, 1, this);
    table->setAccessibleName(QStringLiteral("tblProfiles"));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    // With the buttons beside it the dialog keeps its minimum of 450 x 500.
    table->setMinimumWidth(350);

    saveButton = new QPushButton(tr("Save") + QStringLiteral("..."), this);
    saveButton->setAccessibleName(QStringLiteral("butProfileSave"));
    editButton = new QPushButton(tr("Edit..."), this);
    editButton->setAccessibleName(QStringLiteral("butProfileEdit"));
    deleteButton = new QPushButton(tr("Delete"), this);
    deleteButton->setAccessibleName(QStringLiteral("butProfileDelete"));
    for (QPushButton *button : {saveButton, editButton, deleteButton})
        makeButtonPassive(button);
    editButton->setEnabled(false);
    deleteButton->setEnabled(false);

    tree = new QTreeWidget(this);
    tree->setAccessibleName(QStringLiteral("treeProfileDetails"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("Item"), tr("Detail")});
    tree->setMinimumHeight(250);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);

    buttonBox = new QDialogButtonBox(this);
    buttonBox->setAccessibleName(QStringLiteral("butBoxProfiles"));
    buttonBox->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttonBox->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    applyButton = buttonBox->addButton(tr("Apply"), QDialogButtonBox::ApplyRole);
    makeButtonPassive(applyButton);

    // Rows start at 1. The table spans rows 2 to 7 beside the three buttons, and the tree, line
    // and button box span both columns below it.
    auto *grid = new QGridLayout(this);
    grid->addWidget(selectLabel, 1, 1);
    grid->addWidget(table, 2, 1, 6, 1);
    grid->addWidget(saveButton, 2, 2);
    grid->addWidget(editButton, 3, 2);
    grid->addWidget(deleteButton, 4, 2);
    grid->addWidget(tree, 8, 1, 1, 2);
    grid->addWidget(line, 9, 1, 1, 2);
    grid->addWidget(buttonBox, 10, 1, 1, 2, Qt::AlignRight);
    // SetFixedSize sizes the dialog to its layout and keeps the user from resizing it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(450, 500);

    // The signal passes the new row and column, then the previous ones, in the order of row_end,
    // col_end, row_start, col_start.
    connect(table, &QTableWidget::currentCellChanged, this, &ProfileDialog::loadDetailsFromCell);
    // OK loads the selected profile as Apply does and then closes the dialog.
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] {
        loadAndApply();
        close();
    });
    connect(applyButton, &QPushButton::clicked, this, &ProfileDialog::loadAndApply);
    // Each action ends in fillProfileTable, so names that were saved, renamed or removed show at
    // once, and a new name becomes the selection.
    connect(saveButton, &QPushButton::clicked, this, [this] {
        saveDialog->exec();
        fillProfileTable();
    });
    connect(editButton, &QPushButton::clicked, this, [this] {
        launchProfileEditDialog();
        fillProfileTable();
    });
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        deleteProfile();
        fillProfileTable();
    });
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ProfileDialog::reject);
}

ProfileDialog::~ProfileDialog() = default;

// Example: "[Model 9 B/W]" loses its brackets and becomes "Model_9_B/W", then
// "Model_9_Monochrome", which gives modelPpdDirectory + "Model_9_Monochrome.ppd". Spaces must
// become underscores before "_JPDL" and "_JPSL" can match, and the two slash-holding names are
// replaced before the slash check below.
QString ProfileDialog::modelPpdPath(const QString &modelLine)
{
    QString name = modelLine;
    name.remove(QLatin1Char('['));
    name.remove(QLatin1Char(']'));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.remove(QLatin1String("_JPDL"));
    name.replace(QLatin1String("B/W"), QLatin1String("Monochrome"));
    name.replace(QLatin1String("ZE/VELD"), QLatin1String("ZE"));
    name.remove(QLatin1String("_JPSL"));
    // The model line comes from a file: it names a file of the directory
    // and nothing outside it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return QString();
    return modelPpdDirectory + name + QStringLiteral(".ppd");
}

QString ProfileDialog::currentRowName() const
{
    // When there is no current row (-1), the item is null and the name is empty.
    const QTableWidgetItem *item = table->item(table->currentRow(), 0);
    return item ? item->text() : QString();
}

QString ProfileDialog::profilePathOfRow(int row) const
{
    if (row == 0)
        return userDirectory;
    const QTableWidgetItem *item = table->item(row, 0);
    // A row past the end has no item and gives an empty path.
    return item ? ProfileFiles::profilePath(item->text()) : QString();
}

void ProfileDialog::show()
{
    saveButton->setEnabled(settingsValid);
    QDialog::show();
}

void ProfileDialog::fillProfileTable()
{
    // This name and the old names below are taken before the table is cleared.
    const QString remembered = currentRowName();
    QStringList before;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem *item = table->item(row, 0))
            before.append(item->text());
    }

    // Signals are blocked so that clearing and refilling the table does not run
    // loadDetailsFromCell on half-filled rows; the details are loaded once, at the end.
    table->blockSignals(true);
    table->clearContents();
    table->setRowCount(0);
    QStringList names{tr("Factory Default")};
    names += ProfileFiles::profileNames();
    table->setRowCount(names.size());
    for (int row = 0; row < names.size(); ++row)
        table->setItem(row, 0, new QTableWidgetItem(names.at(row)));

    // A profile just saved or renamed is the one row that is new; else the
    // row selected before stays selected.
    int selected = -1;
    // Example: with old names Factory Default, A, B and new names Factory Default, A, C (B
    // renamed), row 2 is selected. After B is deleted, no name is new and B is not found, so row 0
    // is chosen. On the first fill the table was empty, every name is new, and row 0 wins.
    for (int row = 0; row < names.size() && selected < 0; ++row) {
        if (!before.contains(names.at(row)))
            selected = row;
    }
    if (selected < 0)
        selected = names.indexOf(remembered);
    if (selected < 0)
        selected = 0;
    table->setCurrentCell(selected, 0);
    loadDetailsFromCell(selected, 0, -1, -1);
    table->blockSignals(false);
}

void ProfileDialog::loadDetailsFromCell(int row_end, int col_end, int row_start, int col_start)
{
    Q_UNUSED(col_end);
    Q_UNUSED(row_start);
    Q_UNUSED(col_start);
    tree->clear();
    // row_end is -1 when the table has no current cell; then the tree stays empty and both buttons
    // are disabled.
    const bool exists = row_end >= 0 && row_end < table->rowCount();
    // Row 0, the Factory Default, can be neither edited nor deleted.
    editButton->setEnabled(exists && row_end != 0);
    deleteButton->setEnabled(exists && row_end != 0);
    if (exists)
        fillDetailsTree(detailTable(row_end));
}

void ProfileDialog::loadProfile()
{
    const int row = table->currentRow();
    if (row < 0 || row >= table->rowCount())
        return;
    // Only the path is recorded here; no file is read.
    currentSettingsFile = profilePathOfRow(row);
}

void ProfileDialog::loadAndApply()
{
    // The path is set before the host is called.
    loadProfile();
    if (host) {
        host->profileChanged();
        host->setConstraints();
    }
}

void ProfileDialog::deleteProfile()
{
    const int row = table->currentRow();
    // Row 0 and no selection (-1) are ignored, since the Factory Default has no profile to delete.
    if (row <= 0 || row >= table->rowCount())
        return;
    const QString name = currentRowName();
    // The path is taken before removal so that it can be compared with the loaded file afterwards.
    const QString path = profilePathOfRow(row);
    // On failure a message names the profile, and the loaded file is left as it was.
    if (!ProfileFiles::removeProfile(name)) {
        QMessageBox box(QMessageBox::NoIcon, tr("Delete Profile"),
                        tr("The profile \"%1\" could not be deleted.").arg(name), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgProfileDeleteFailed"));
        box.exec();
        return;
    }
    // The loaded profile is gone: the printer's own settings are read
    // again. Deleting another profile leaves the loaded one loaded.
    if (currentSettingsFile == path) {
        // Without a current model no printer file is known, so the path is left empty.
        currentSettingsFile = currentModel ? SettingsStore::printerSettingsFilePath(currentModel->printerName())
                                           : QString();
    }
}

void ProfileDialog::launchProfileEditDialog()
{
    const int row = table->currentRow();
    if (row <= 0 || row >= table->rowCount())
        return;
    const QString name = currentRowName();
    // The description read from the row's file is decoded before the edit dialog shows it.
    const QString description =
        ProfileFiles::decodeDescription(ProfileFiles::readDescription(profilePathOfRow(row)));
    editDialog->setProfile(name, description);
    editDialog->exec();
}

QHash<QString, QString> ProfileDialog::detailTable(int row) const
{
    return row == 0 ? factoryDefaultDetails() : profileDetails(profilePathOfRow(row));
}

QHash<QString, QString> ProfileDialog::factoryDefaultDetails() const
{
    QHash<QString, QString> details;
    // Each option's default choice text is stored under the option key. Without a current model,
    // only the four fixed keys below are set.
    if (currentModel) {
        const QList<jOption *> options = currentModel->allOptions();
        for (const jOption *option : options) {
            if (const OptionChoice *choice = option->defaultChoice())
                details.insert(option->key(), choice->text());
        }
        // These markers hide the same sections that a profile's model line hides.
        if (currentModel->hasRasterOrPdfFilter())
            details.insert(QLatin1String(kGenericMarker), QStringLiteral("True"));
        if (currentModel->hasJpslFilter())
            details.insert(QLatin1String(kJpslMarker), QStringLiteral("True"));
    }
    // These four are set last, so they read Off even where an option with the same key has a
    // default.
    for (const char *key : {"JmCoverModeEnabled", "JmPageInsertEnabled", "JmIntLvEnabled", "UserLogin"})
        details.insert(QLatin1String(key), tr("Off"));
    return details;
}

QHash<QString, QString> ProfileDialog::profileDetails(const QString &path) const
{
    QHash<QString, QString> details;
    QVector<SettingsFileReader::Line> lines;
    SettingsStore::readSettingsFile(path, &lines);

    // The model line is the first bracketed entry the pattern accepts that does not contain
    // "Profile".
    static const QRegularExpression modelPattern(
        QStringLiteral("^\\[Jorvane.*\\]$|^\\[ZE.*\\]$|^\\[Valmonte.*\\]$"));
    QString modelLine;
    for (const SettingsFileReader::Line &line : qAsConst(lines)) {
        if (modelPattern.match(line.entry).hasMatch() && !line.entry.contains(QLatin1String("Profile"))) {
            modelLine = line.entry;
            break;
        }
    }
    // With no model line, or a PPD that cannot be opened, the model is null, and detailText turns
    // every value, the description included, into the "ERROR 3" text.
    const std::unique_ptr<OptionModel> model =
        modelLine.isEmpty() ? nullptr : modelFromPpd(modelPpdPath(modelLine));
    // Here the markers come from the model line, where factoryDefaultDetails takes them from the
    // printer's filters.
    if (modelLine.contains(QLatin1String(kGenericMarker)))
        details.insert(QLatin1String(kGenericMarker), QStringLiteral("True"));
    if (modelLine.contains(QLatin1String(kJpslMarker)))
        details.insert(QLatin1String(kJpslMarker), QStringLiteral("True"));

    for (const SettingsFileReader::Line &line : qAsConst(lines)) {
        // Lines whose value is null carry no setting.
        if (line.value.isNull())
            continue;
        // A key written twice holds its extra value first, which is also
        // the value the tabs read.
        if (details.contains(line.key))
            continue;
        // A description may be longer than the part of a line the tabs read.
        const QString value =
            line.key == SettingsFileReader::descriptionKey ? line.wholeValue() : line.value;
        details.insert(line.key, detailText(model.get(), line.key, value));
    }
    return details;
}

QString ProfileDialog::detailText(const OptionModel *model, const QString &key, const QString &value) const
{
    if (!model)
        return tr("ERROR 3");
    // A value that is a choice of a PPD option shows that choice's text. A PPD option with an
    // unknown value goes to the cases below and otherwise to "ERROR 1". A key the PPD lacks is
    // matched by name further down and otherwise ends in "ERROR 2".
    if (const jOption *option = model->findOption(key)) {
        if (const OptionChoice *choice = option->findChoice(value))
            return choice->text();
        if (key == QLatin1String("JCCollate1")) {
            if (value == QLatin1String("Custom1"))
                return tr("Private print");
            if (value == QLatin1String("Custom2"))
                return tr("Custom box");
        } else if (key == QLatin1String("JmManagment")) {
            // Example: JmManagment holding "Default" gives "ERROR 1"; any other value that is not
            // a choice gives "On".
            return value == QLatin1String("Default") ? tr("ERROR 1") : tr("On");
        } else if (key == QLatin1String("JobName")) {
            return value == QLatin1String("off") ? tr("ERROR 1") : tr("On");
        } else if (key == QLatin1String("Wtxt")) {
            return tr("Custom watermark");
        }
        // This is also reached for JCCollate1 values other than Custom1 and Custom2.
        return tr("ERROR 1");
    }
    // These keys are not PPD options: "True" shows On, and anything else shows Off.
    if (key == QLatin1String("JmCoverModeEnabled") || key == QLatin1String("JmPageInsertEnabled")
        || key == QLatin1String("JmIntLvEnabled") || key == QLatin1String("UserLogin"))
        return value == QLatin1String("True") ? tr("On") : tr("Off");
    if (key == SettingsFileReader::descriptionKey)
        return value;
    if (key == QLatin1String("EMailNotification"))
        return value == QLatin1String("off") ? tr("Off") : value;
    if (key == QLatin1String("CustomJobName"))
        return tr("On");
    if (key == QLatin1String(kNwdKey))
        return value == QLatin1String("ON") ? tr("On") : tr("Off");
    // A ColorModel key that the PPD lacks shows Black & white whatever its value.
    if (key == QLatin1String("ColorModel"))
        return tr("Black & white");
    return tr("ERROR 2");
}

void ProfileDialog::fillDetailsTree(const QHash<QString, QString> &details)
{
    for (const DetailSection &section : detailSections()) {
        bool leftOut = false;
        // A single marker that is present hides the whole section.
        for (const char *marker : section.leftOutWith) {
            if (details.contains(QLatin1String(marker)))
                leftOut = true;
        }
        if (leftOut)
            continue;

        QList<QTreeWidgetItem *> children;
        for (const DetailRow &row : section.rows) {
            const QString &key = row.key;
            QString text;
            // NWD_enabled is the only row that is shown without a value, and it then reads Off.
            if (details.contains(key))
                text = details.value(key);
            else if (key == QLatin1String(kNwdKey))
                text = tr("Off");
            else
                continue;
            // The description is decoded for display, in the same way as for the edit dialog.
            if (key == SettingsFileReader::descriptionKey)
                text = ProfileFiles::decodeDescription(text);
            QString label;
            // Labels are chosen in this order: rotateLabelText for the null label, then the
            // section title for the untranslated section, then tr of the row label in this class's
            // context.
            if (!row.label)
                label = rotateLabelText();
            else if (!section.translated)
                label = QLatin1String(section.title);
            else
                label = tr(row.label);
            children.append(new QTreeWidgetItem(QStringList{label, text}));
        }
        // A section with no row that has text is not added.
        if (children.isEmpty())
            continue;
        auto *item = new QTreeWidgetItem(
            QStringList{section.translated ? tr(section.title) : QLatin1String(section.title)});
        item->addChildren(children);
        tree->addTopLevelItem(item);
    }
    // The tree is shown fully expanded, with the item column fitted to its longest label.
    tree->expandAll();
    tree->resizeColumnToContents(0);
}
