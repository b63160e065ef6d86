#pragma once
#include <QString>
#include <QStringList>
#include <QTableWidgetItem>

// A cell of the account-ID table. Numeric texts order by value (the
// shorter text first, then character by character), so that 9 comes
// before 10 and 100; other texts order as plain text.
class CustomAccountIdItem : public QTableWidgetItem {
public:
    explicit CustomAccountIdItem(const QString &text);

    bool operator<(const QTableWidgetItem &other) const override;

    // The ordering of the table, for two texts.
    static bool lessThan(const QString &left, const QString &right);
    // The IDs in the order the table and the account-ID combo list them.
    static QStringList ordered(QStringList ids);
};
