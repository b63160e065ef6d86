// The page-insert list check against a small reference of its grammar,
// written step by step from the rules with regular expressions, so that
// wrong answers are found and not only crashes. The first byte's lowest
// bit says whether both sides of the front cover are printed; the rest is
// the text (UTF-8).
#include "tabs/PageListCheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

using Outcome = PageListCheck::Outcome;
using Big = unsigned __int128;

// The reference reads numbers of up to this many digits (leading zeros
// aside); texts with longer numbers are only checked for crashes.
const int kReferenceDigits = 36;

// Matches the pattern against the whole text by anchoring it. Each distinct pattern is compiled
// once and kept in a function-local static hash that is never cleared.
bool whole(const QString &pattern, const QString &text)
{
    static QHash<QString, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    return it->match(text).hasMatch();
}

// Drops leading zeros and reads the rest as a 128-bit number. A string of zeros gives 0. More than
// kReferenceDigits significant digits answers false; 36 digits always fit in 128 bits. For
// example, "007" gives 7.
bool readBig(const QString &digits, Big *value)
{
    const QString significant = digits.mid(digits.indexOf(QRegularExpression(QStringLiteral("[1-9]"))));
    // The all-zero case is answered here, before `significant` is used.
    if (digits.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) < 0) {
        *value = 0;
        return true;
    }
    if (significant.size() > kReferenceDigits)
        return false;
    Big v = 0;
    for (QChar c : significant)
        v = v * 10 + Big(c.unicode() - '0');
    *value = v;
    return true;
}

// Answers false when the text holds a number the reference cannot read.
bool reference(const QString &text, bool bothFrontSides, Outcome *outcome, QString *pageList)
{
    // Cleared first, so every outcome except Accepted leaves the list empty.
    pageList->clear();
    if (text.isEmpty()) {
        *outcome = Outcome::EmptyInput;
        return true;
    }
    if (!whole(QStringLiteral("[0-9, -]*"), text)) {
        *outcome = Outcome::BadInput;
        return true;
    }
    // Empty parts are kept, so "3,,5" gives three parts and the empty middle one fails the digit
    // test below.
    const QStringList parts = text.split(QLatin1Char(','));
    const QString closed = QStringLiteral(" *[0-9]+ *- *[0-9]+ *");
    // An open range such as "10-" is allowed only as the last part and adds no pages. It needs at
    // least two digits, so "5-" is BadInput.
    const QString open = QStringLiteral("[1-9][0-9]+ *- *");
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        if (parts[i].contains(QLatin1Char('-')) && !whole(closed, parts[i]) && !(last && whole(open, parts[i]))) {
            *outcome = Outcome::BadInput;
            return true;
        }
        if (parts.size() > 1 && !last && !parts[i].contains(QRegularExpression(QStringLiteral("[0-9]")))) {
            *outcome = Outcome::BadInput;
            return true;
        }
        // Two numbers with blanks only between them, or more.
        if (whole(QStringLiteral(" *[0-9]+( +[0-9]+)+ *"), parts[i])) {
            *outcome = Outcome::BadInput;
            return true;
        }
    }
    // The set sorts and removes duplicates, so "5,3,3" yields the list "3,5".
    std::set<Big> pages;
    const QRegularExpression number(QStringLiteral("[0-9]+"));
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (!part.contains(QLatin1Char('-'))) {
            bool ok = false;
            // A number too large for int gives ok false and counts as page 0, which then ends in
            // BelowThree or OutOfRange.
            const int page = trimmed.toInt(&ok);
            pages.insert(ok ? Big(page) : 0);
        } else if (whole(closed, part)) {
            auto it = number.globalMatch(part);
            Big a = 0, b = 0;
            // The reference gives up on a bound it cannot read, and the caller then checks only
            // for crashes.
            if (!readBig(it.next().captured(), &a) || !readBig(it.next().captured(), &b))
                return false;
            const Big low = a < b ? a : b;
            const Big high = a < b ? b : a;
            // The span is tested before the loop, so a huge range is never walked. "2-60" spans 58
            // and gives TooManyPages; "10-59" spans 49 and passes this test.
            if (high - low >= 50) {
                *outcome = Outcome::TooManyPages;
                return true;
            }
            for (Big page = low; page <= high; ++page)
                pages.insert(page);
        }
    }
    if (pages.empty()) {
        *outcome = Outcome::NoPages;
        return true;
    }
    if (pages.size() > 50) {
        *outcome = Outcome::TooManyPages;
        return true;
    }
    // BelowThree is tested before OutOfRange. With both front sides "2" gives BelowThree; without
    // them "2" passes and "1" gives OutOfRange.
    if (*pages.begin() <= 2 && bothFrontSides) {
        *outcome = Outcome::BelowThree;
        return true;
    }
    if (*pages.rbegin() >= 512 || *pages.begin() <= 1) {
        *outcome = Outcome::OutOfRange;
        return true;
    }
    // A trailing comma, as in "3,4,", leaves a last part without digits.
    if (!parts.last().contains(QRegularExpression(QStringLiteral("[0-9]")))) {
        *outcome = Outcome::Incomplete;
        return true;
    }
    QStringList list;
    // Every page here is below 512, so the quint64 conversion loses nothing.
    for (Big page : pages)
        list << QString::number(quint64(page));
    *pageList = list.join(QLatin1Char(','));
    *outcome = Outcome::Accepted;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool bothFrontSides = data[0] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const PageListCheck::Result result = PageListCheck::check(text, bothFrontSides);
    // Accepted exactly when the list is non-empty; `>` binds tighter than `!=`.
    if (result.accepted() != result.pageList.size() > 0)
        abort();

    Outcome expected;
    QString expectedList;
    if (!reference(text, bothFrontSides, &expected, &expectedList))
        return 0;
    if (result.outcome != expected || result.pageList != expectedList) {
        // Both answers are printed before aborting, so the log shows the disagreeing case.
        fprintf(stderr, "page list \"%s\" (both front sides: %d): check says %d \"%s\", reference %d \"%s\"\n",
                qUtf8Printable(text), int(bothFrontSides), int(result.outcome), qUtf8Printable(result.pageList),
                int(expected), qUtf8Printable(expectedList));
        abort();
    }
    return 0;
}
