/*
 * Orders the cells of the account-ID table. When two texts are both all digits and differ in
 * length, the shorter comes first. Any other pair compares as plain QString text. ordered sorts a
 * list by the same rule.
 */
#include "tabs/CustomAccountIdItem.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool isNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

} // namespace

CustomAccountIdItem::CustomAccountIdItem(const QString &text)
    : QTableWidgetItem(text)
{
}

bool CustomAccountIdItem::operator<(const QTableWidgetItem &other) const
{
    return lessThan(text(), other.text());
}

bool CustomAccountIdItem::lessThan(const QString &left, const QString &right)
{
    // For "9" and "10", both are digits and the lengths 1 and 2 differ, so "9" comes first. For
    // "10" and "12", the lengths are equal, so the plain compare decides. An empty text never
    // matches the pattern, so it always takes the plain compare.
    if (isNumber(left) && isNumber(right) && left.size() != right.size())
        return left.size() < right.size();
    return left < right;
}

QStringList CustomAccountIdItem::ordered(QStringList ids)
{
    std::sort(ids.begin(), ids.end(), &CustomAccountIdItem::lessThan);
    return ids;
}
