// The account-ID list of the Job tab inside the real main dialog on a
// private cupsd: the numeric ordering shared by the table and the combo
// box, the editor's errors, the working copy that Cancel discards, and the
// saved list going out with Apply and coming back on reload.
#include "JobTabDriver.h"

#include "tabs/AccountIdEditorDialog.h"
#include "tabs/AccountIdListDialog.h"

#include <QHeaderView>

namespace {

// Two queues from different fixtures. kPlain serves as the other printer when reselecting, and to
// check that IDs never reach its settings file.
const QString kFull = QStringLiteral("JFull");
const QString kPlain = QStringLiteral("JPlain");

// Item texts in index order, so comparisons check the combo box's order as well as its contents.
QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class TstAccountIds : public QObject {
    Q_OBJECT

private slots:
    // One private cupsd serves every test function; a failed start reports the bed's last error.
    void initTestCase()
    {
        QVERIFY2(d.start({{kFull, "job-full.ppd"}, {kPlain, "job-plain.ppd"}}), qPrintable(d.bed.lastError()));
    }
    void cleanupTestCase() { d.stop(); }
    // Each test starts from a new dialog with kFull selected.
    void init()
    {
        d.openDialog();
        QVERIFY(d.select(kFull));
        // The list is reached with accounting on and "Select account ID".
        JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButJmManagment"), true);
        d.widget<QComboBox>("cmbBxJmManagment")->setCurrentIndex(1);
    }
    void cleanup() { d.closeDialog(); }

    void idsOrderedByNumber();
    void editorErrors();
    void cancelDiscardsWorkingCopy();
    void storedEntriesLoadOnReload();
    void printerChangeClosesTheList();

private:
    // Reached through the Job tab on every call rather than kept in a member.
    AccountIdListDialog *list() const { return d.tab()->accountIdListDialog(); }
    AccountIdEditorDialog *editor() const { return d.tab()->accountIdEditorDialog(); }
    QTableWidget *table() const { return findByName<QTableWidget>(d.tab(), "tblCustomAccountID"); }
    QComboBox *idCombo() const { return d.widget<QComboBox>("cmbBxAccountID"); }
    QPushButton *listButton(const char *name) const { return findByName<QPushButton>(list(), name); }
    QPushButton *listBoxButton(QDialogButtonBox::StandardButton which) const
    {
        return findByName<QDialogButtonBox>(list(), "butBoxCustomAccountID")->button(which);
    }
    // QVERIFY in a void helper returns only from the helper, so a missing, disabled or hidden
    // button fails the test while the caller keeps running.
    void openList()
    {
        QPushButton *open = d.widget<QPushButton>("butAccountID");
        QVERIFY(open && open->isEnabled() && open->isVisibleTo(d.tab()));
        open->click();
        QVERIFY(list()->isVisible());
    }
    // "New" or "Edit", the fields typed, the editor's OK; the messages shown.
    QStringList editId(QPushButton *opener, const QString &id, const QString &description)
    {
        opener->click();
        // A sentinel message makes the caller's comparison with an empty list fail, instead of
        // typing into a hidden editor.
        if (!editor()->isVisible())
            return {QStringLiteral("editor not shown")};
        JobTabDriver::type(editor()->idEdit(), id);
        JobTabDriver::type(editor()->descriptionEdit(), description);
        // Created just before OK, so only the messages OK raises are collected, each as "title:
        // text".
        MessageCatcher catcher;
        editor()->buttonBox()->button(QDialogButtonBox::Ok)->click();
        QStringList shown;
        for (const MessageCatcher::Message &m : catcher.messages)
            shown << m.title + ": " + m.text;
        return shown;
    }
    // Reads one column from top to bottom, in the table's current sort order.
    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < table()->rowCount(); ++row)
            texts << table()->item(row, index)->text();
        return texts;
    }
    bool selectRow(const QString &id)
    {
        const int row = rowOf(table(), id);
        if (row < 0)
            return false;
        table()->setCurrentCell(row, 0);
        return true;
    }

    JobTabDriver d;
};

// IDs are entered as 100, 9, 10. Compared as text, "10" would sort before "9", so the expected 9,
// 10, 100 shows the order is numeric.
void TstAccountIds::idsOrderedByNumber()
{
    openList();
    QVERIFY(table());
    QCOMPARE(list()->windowTitle(), QStringLiteral("Account ID"));
    QVERIFY(!listButton("butEditCustomAccountID")->isEnabled());
    QVERIFY(!listButton("butDeleteCustomAccountID")->isEnabled());
    QPushButton *newButton = listButton("butNewCustomAccountID");
    for (const QString &id : {QStringLiteral("100"), QStringLiteral("9"), QStringLiteral("10")})
        QCOMPARE(editId(newButton, id, "Dept " + id), QStringList());
    QVERIFY(!editor()->isVisible());
    QCOMPARE(column(0), (QStringList{"9", "10", "100"}));
    QCOMPARE(column(1), (QStringList{"Dept 9", "Dept 10", "Dept 100"}));
    // Descending by a click on the header, and the order holds for new rows.
    table()->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(editId(newButton, "99", "Dept 99"), QStringList());
    QCOMPARE(column(0), (QStringList{"100", "99", "10", "9"}));

    // Nothing reaches the saved list before OK.
    QVERIFY(d.tab()->savedAccountIds().isEmpty());
    // OK hands the working list over. The combo box lists the IDs ascending whatever the table's
    // order, and Apply becomes enabled.
    listBoxButton(QDialogButtonBox::Ok)->click();
    QVERIFY(!list()->isVisible());
    QCOMPARE(itemTexts(idCombo()), (QStringList{"9", "10", "99", "100"}));
    QVERIFY(d.button(QDialogButtonBox::Apply)->isEnabled());

    QVERIFY(JobTabDriver::choose(idCombo(), "10"));
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    // Each ID is its own CustomAccountIDStore line, in ascending order; the chosen "10" goes to
    // both CustomAccountID and JmManagment.
    QCOMPARE(d.storedValues(kFull, "CustomAccountIDStore"),
             (QStringList{"9=Dept 9", "10=Dept 10", "99=Dept 99", "100=Dept 100"}));
    QCOMPARE(d.stored(kFull, "CustomAccountID"), QStringLiteral("10"));
    QCOMPARE(d.stored(kFull, "JmManagment"), QStringLiteral("10"));

    // The reload brings back the list, mode index 1 and the chosen ID from the file.
    QVERIFY(d.reselect(kFull, kPlain));
    QCOMPARE(itemTexts(idCombo()), (QStringList{"9", "10", "99", "100"}));
    QCOMPARE(d.widget<QComboBox>("cmbBxJmManagment")->currentIndex(), 1);
    QCOMPARE(idCombo()->currentText(), QStringLiteral("10"));
    // The other printer's file holds none of these IDs.
    QVERIFY(d.select(kPlain));
    QVERIFY(d.tab()->savedAccountIds().isEmpty());
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    QVERIFY(d.storedValues(kPlain, "CustomAccountIDStore").isEmpty());
}

void TstAccountIds::editorErrors()
{
    openList();
    QPushButton *newButton = listButton("butNewCustomAccountID");
    QCOMPARE(editId(newButton, "42", "Sales"), QStringList());

    // A duplicate keeps the editor open with the typed ID, so the user can correct it.
    QCOMPARE(editId(newButton, "42", "Other"), QStringList{"Account ID Error: This Account ID already exists."});
    QVERIFY(editor()->isVisible());
    QCOMPARE(editor()->windowTitle(), QStringLiteral("New Account ID"));
    QCOMPARE(editor()->idEdit()->text(), QStringLiteral("42"));
    editor()->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!editor()->isVisible());

    // An empty ID gives the length error, and the editor again stays open.
    QCOMPARE(editId(newButton, QString(), "Nobody"),
             QStringList{"Account ID Error: Account ID must be 1 to 8 numbers in length"});
    QVERIFY(editor()->isVisible());
    editor()->buttonBox()->button(QDialogButtonBox::Cancel)->click();

    // Editing keeps the ID and changes only the description; a changed ID
    // replaces the old one.
    QVERIFY(selectRow("42"));
    QVERIFY(listButton("butEditCustomAccountID")->isEnabled());
    QCOMPARE(editId(listButton("butEditCustomAccountID"), "42", "Sales and marketing"), QStringList());
    QCOMPARE(editor()->windowTitle(), QStringLiteral("Edit Account ID"));
    QCOMPARE(column(0), QStringList{"42"});
    QCOMPARE(column(1), QStringList{"Sales and marketing"});
    QCOMPARE(editId(newButton, "7", "Support"), QStringList());
    QVERIFY(selectRow("42"));
    // Renaming 42 to an ID that already exists is refused like a new duplicate.
    QCOMPARE(editId(listButton("butEditCustomAccountID"), "7", "Sales"),
             QStringList{"Account ID Error: This Account ID already exists."});
    editor()->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(selectRow("42"));
    // A free new ID replaces 42 rather than adding a row, so the working hash holds only 7 and
    // 4242.
    QCOMPARE(editId(listButton("butEditCustomAccountID"), "4242", "Sales"), QStringList());
    QCOMPARE(d.tab()->workingAccountIds(),
             (QHash<QString, QString>{{"7", "Support"}, {"4242", "Sales"}}));
}

void TstAccountIds::cancelDiscardsWorkingCopy()
{
    // Selecting another queue and back turns these lines into the saved list: IDs 1 and 2.
    QVERIFY(d.writeSettings(kFull, {{"JmManagment", "Default"},
                                    {"CustomAccountIDStore", "1=One"},
                                    {"CustomAccountIDStore", "2=Two"}}));
    QVERIFY(d.reselect(kFull, kPlain));
    JobTabDriver::setChecked(d.widget<JorCheckBoxButton>("chkButJmManagment"), true);
    d.widget<QComboBox>("cmbBxJmManagment")->setCurrentIndex(1);
    openList();
    QCOMPARE(column(0), (QStringList{"1", "2"}));
    QVERIFY(selectRow("1"));
    // Delete and New change only the working copy shown in the table.
    listButton("butDeleteCustomAccountID")->click();
    QCOMPARE(editId(listButton("butNewCustomAccountID"), "3", "Three"), QStringList());
    QCOMPARE(column(0), (QStringList{"2", "3"}));
    // Cancel brings back the saved 1 and 2: in the tab's hash, in the combo box, in a reopened
    // list and in the file written by the next Apply.
    listBoxButton(QDialogButtonBox::Cancel)->click();
    QVERIFY(!list()->isVisible());

    const QHash<QString, QString> saved{{"1", "One"}, {"2", "Two"}};
    QCOMPARE(d.tab()->savedAccountIds(), saved);
    QCOMPARE(itemTexts(idCombo()), (QStringList{"1", "2"}));
    openList();
    QCOMPARE(column(0), (QStringList{"1", "2"}));
    listBoxButton(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    QCOMPARE(d.storedValues(kFull, "CustomAccountIDStore"), (QStringList{"1=One", "2=Two"}));
}

void TstAccountIds::storedEntriesLoadOnReload()
{
    // A repeated ID keeps its last description; the selected ID is one of
    // the saved ones.
    QVERIFY(d.writeSettings(kFull, {{"JmManagment", "77"},
                                    {"CustomAccountID", "77"},
                                    {"CustomAccountIDStore", "5=first"},
                                    {"CustomAccountIDStore", "77=Lab=extra"},
                                    {"CustomAccountIDStore", "5=second"}}));
    QVERIFY(d.reselect(kFull, kPlain));
    // "77=Lab=extra" comes back as "Lab": any text after a second '=' is dropped.
    const QHash<QString, QString> expected{{"5", "second"}, {"77", "Lab"}};
    QCOMPARE(d.tab()->savedAccountIds(), expected);
    QVERIFY(d.widget<JorCheckBoxButton>("chkButJmManagment")->isChecked());
    QCOMPARE(d.widget<QComboBox>("cmbBxJmManagment")->currentIndex(), 1);
    QCOMPARE(itemTexts(idCombo()), (QStringList{"5", "77"}));
    QCOMPARE(idCombo()->currentText(), QStringLiteral("77"));
    // With a saved list and mode index 1, the combo box is shown and the free-text edit is hidden.
    QVERIFY(idCombo()->isVisibleTo(d.tab()));
    QVERIFY(!d.widget<QLineEdit>("lnEditAccountID")->isVisibleTo(d.tab()));
    QVERIFY(d.button(QDialogButtonBox::Apply)->isEnabled());
}

void TstAccountIds::printerChangeClosesTheList()
{
    openList();
    QCOMPARE(editId(listButton("butNewCustomAccountID"), "31", "Lab"), QStringList());
    listButton("butNewCustomAccountID")->click();
    QVERIFY(editor()->isVisible());
    JobTabDriver::type(editor()->idEdit(), "32");

    // The list edits this printer's IDs: another printer closes it and its
    // editor, and drops what was edited.
    QVERIFY(d.select(kPlain));
    QVERIFY(!list()->isVisible());
    QVERIFY(!editor()->isVisible());
    QVERIFY(d.tab()->workingAccountIds().isEmpty());
    // An OK that still arrives stores nothing for this printer.
    listBoxButton(QDialogButtonBox::Ok)->click();
    // The late OK finds an empty working copy, so kPlain's saved list and file stay empty.
    QVERIFY(d.tab()->savedAccountIds().isEmpty());
    QCOMPARE(d.apply(), QStringList{"msgSettingsApplied"});
    QVERIFY(d.storedValues(kPlain, "CustomAccountIDStore").isEmpty());
    // Back on kFull nothing was saved either: 31 existed only in the working copy that the switch
    // dropped.
    QVERIFY(d.select(kFull));
    QVERIFY(d.tab()->savedAccountIds().isEmpty());
}

QTEST_MAIN(TstAccountIds)
#include "tst_accountids.moc"
