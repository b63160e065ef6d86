#include "tabs/PageListCheck.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// Range ends are read with saturation: a range reaching past this many
// pages is far wider than any insert list may be, and the arithmetic
// never overflows.
const qint64 kRangeEndCap = Q_INT64_C(1000000000000000);

enum class Token { Number, Hyphen };

// One comma-separated part of the input, as the checks see it.
struct Part {
    enum Kind { Empty, Single, Range, OpenRange } kind = Empty;
    qint64 first = 0;
    qint64 second = 0;
    bool hasDigit = false;
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of a run of digits; values beyond the cap are the cap.
qint64 saturatedValue(const QChar *digits, int length)
{
    qint64 value = 0;
    for (int i = 0; i < length; ++i) {
        value = value * 10 + (digits[i].unicode() - '0');
        if (value > kRangeEndCap)
            return kRangeEndCap;
    }
    return value;
}

// A single page number: a number that does not fit an int is no valid
// number and counts as page 0 (which no check lets through).
qint64 pageValue(const QChar *digits, int length)
{
    const qint64 value = saturatedValue(digits, length);
    return value > INT_MAX ? 0 : value;
}

// Reads the part [begin, end) of text. Returns false when the part breaks
// the grammar (a malformed range, a part without digit before the last, or
// numbers separated by blanks only).
bool readPart(const QChar *text, int begin, int end, bool isLast, bool severalParts, Part *part)
{
    // Tokens: maximal digit runs and hyphens; blanks only separate them.
    // A valid part has at most three tokens, so only those are kept.
    Token kinds[3] = {Token::Number, Token::Number, Token::Number};
    int starts[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    int tokenCount = 0;
    int numbers = 0;
    int hyphens = 0;
    for (int i = begin; i < end;) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('-')) {
            if (tokenCount < 3) {
                kinds[tokenCount] = Token::Hyphen;
                starts[tokenCount] = i;
                lengths[tokenCount] = 1;
            }
            ++tokenCount;
            ++hyphens;
            ++i;
            continue;
        }
        const int start = i;
        while (i < end && isDigit(text[i]))
            ++i;
        if (tokenCount < 3) {
            kinds[tokenCount] = Token::Number;
            starts[tokenCount] = start;
            lengths[tokenCount] = i - start;
        }
        ++tokenCount;
        ++numbers;
    }

    part->hasDigit = numbers > 0;
    if (severalParts && !isLast && !part->hasDigit)
        return false;

    if (hyphens > 0) {
        const bool closed = tokenCount == 3 && kinds[0] == Token::Number && kinds[1] == Token::Hyphen
                            && kinds[2] == Token::Number;
        if (closed) {
            part->kind = Part::Range;
            part->first = saturatedValue(text + starts[0], lengths[0]);
            part->second = saturatedValue(text + starts[2], lengths[2]);
            return true;
        }
        // An open range "ab-": only as the last part, its start written
        // right at the beginning of the part with two or more digits and
        // no leading zero.
        const bool open = isLast && tokenCount == 2 && kinds[0] == Token::Number
                          && kinds[1] == Token::Hyphen && starts[0] == begin && lengths[0] >= 2
                          && text[starts[0]] != QLatin1Char('0');
        if (open) {
            part->kind = Part::OpenRange;
            return true;
        }
        return false;
    }

    if (numbers == 0) {
        part->kind = Part::Empty;
        return true;
    }
    // Two or more numbers with only blanks between them.
    if (numbers > 1)
        return false;
    part->kind = Part::Single;
    part->first = pageValue(text + starts[0], lengths[0]);
    return true;
}

} // namespace

PageListCheck::Result PageListCheck::check(const QString &text, bool frontCoverBothSides)
{
    Result result;
    if (text.isEmpty()) {
        result.outcome = Outcome::EmptyInput;
        return result;
    }

    const QChar *chars = text.constData();
    const int length = text.size();
    int commas = 0;
    for (int i = 0; i < length; ++i) {
        const QChar c = chars[i];
        if (c == QLatin1Char(','))
            ++commas;
        else if (!isDigit(c) && c != QLatin1Char('-') && c != QLatin1Char(' ')) {
            result.outcome = Outcome::BadInput;
            return result;
        }
    }

    // Grammar of every part first: any fault is the same message, so the
    // pages are only gathered from an input whose parts all read well.
    QVector<Part> parts;
    parts.reserve(commas + 1);
    const bool severalParts = commas > 0;
    int begin = 0;
    for (int index = 0; index <= commas; ++index) {
        int end = begin;
        while (end < length && chars[end] != QLatin1Char(','))
            ++end;
        Part part;
        if (!readPart(chars, begin, end, index == commas, severalParts, &part)) {
            result.outcome = Outcome::BadInput;
            return result;
        }
        parts.append(part);
        begin = end + 1;
    }

    // The distinct pages. More than maxPages of them is an answer of its
    // own, so the set never grows past maxPages + 1 entries and a range
    // wider than maxPages pages is never expanded.
    QSet<qint64> pages;
    for (const Part &part : qAsConst(parts)) {
        if (part.kind == Part::Single) {
            pages.insert(part.first);
        } else if (part.kind == Part::Range) {
            const qint64 low = std::min(part.first, part.second);
            const qint64 high = std::max(part.first, part.second);
            if (high - low + 1 > maxPages) {
                result.outcome = Outcome::TooManyPages;
                return result;
            }
            for (qint64 page = low; page <= high; ++page)
                pages.insert(page);
        }
        if (pages.size() > maxPages) {
            result.outcome = Outcome::TooManyPages;
            return result;
        }
    }

    if (pages.isEmpty()) {
        result.outcome = Outcome::NoPages;
        return result;
    }
    QVector<qint64> sorted(pages.cbegin(), pages.cend());
    std::sort(sorted.begin(), sorted.end());
    const qint64 smallest = sorted.first();
    const qint64 largest = sorted.last();
    if (smallest < lowestPageBothFrontSides && frontCoverBothSides) {
        result.outcome = Outcome::BelowThree;
        return result;
    }
    if (largest > highestPage || smallest < lowestPage) {
        result.outcome = Outcome::OutOfRange;
        return result;
    }
    if (!parts.last().hasDigit) {
        // The text ends in a comma: the user is still typing.
        result.outcome = Outcome::Incomplete;
        return result;
    }

    QStringList numbers;
    numbers.reserve(sorted.size());
    for (qint64 page : qAsConst(sorted))
        numbers.append(QString::number(page));
    result.pageList = numbers.join(QLatin1Char(','));
    result.outcome = Outcome::Accepted;
    return result;
}

const char *PageListCheck::messageFor(Outcome outcome)
{
    switch (outcome) {
    case Outcome::EmptyInput:
        return QT_TRANSLATE_NOOP("PublishingTab", "Please type a page range.");
    case Outcome::BadInput:
        return QT_TRANSLATE_NOOP("PublishingTab", "Please enter your specified pages.");
    case Outcome::TooManyPages:
        return QT_TRANSLATE_NOOP("PublishingTab", "You can only insert up to 50 pages.");
    case Outcome::BelowThree:
        return QT_TRANSLATE_NOOP("PublishingTab", "You can only enter page numbers between 3 and 511");
    case Outcome::OutOfRange:
        return QT_TRANSLATE_NOOP("PublishingTab", "You can only enter page numbers between 2 and 511");
    case Outcome::Accepted:
    case Outcome::Incomplete:
    case Outcome::NoPages:
        break;
    }
    return nullptr;
}
