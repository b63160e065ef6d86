#include "tabs/PageListCheck.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// Single page numbers are read with saturation at this value, which is far
// beyond any page (and beyond an int, so such a number is no valid page).
const qint64 kRangeEndCap = Q_INT64_C(1000000000000000);
// Range ends are kept as digit strings and compared as such, so that two
// different huge ends never count as the same page; pages of up to this
// many digits are held as integers.
const int kSmallDigits = 16;

enum class Token { Number, Hyphen };

// One comma-separated part of the input, as the checks see it.
struct Part {
    enum Kind { Empty, Single, Range, OpenRange } kind = Empty;
    // Single: the page
    qint64 first = 0;
    // Range: the digits of both ends, leading zeros removed ("0" for zero)
    QStringRef low;
    QStringRef high;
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

// The digits without their leading zeros; "0" when all are zeros.
QStringRef significantDigits(const QString &text, int start, int length)
{
    while (length > 1 && text.at(start) == QLatin1Char('0')) {
        ++start;
        --length;
    }
    return QStringRef(&text, start, length);
}

// Compares two numbers given as significant digits.
int compareNumbers(const QStringRef &a, const QStringRef &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// high - low + 1 for significant digits with low <= high, saturated at
// limit (any value above limit reads as limit + 1).
qint64 rangeSpan(const QStringRef &low, const QStringRef &high, qint64 limit)
{
    // Ends that differ in length by two digits or more are at least 90
    // pages apart.
    if (high.size() - low.size() > 1)
        return limit + 1;
    // The difference, digit by digit from the right; only its value up to
    // the limit matters, so it is read from the left with saturation.
    QVector<int> digits(high.size());
    int borrow = 0;
    for (int i = high.size() - 1, j = low.size() - 1; i >= 0; --i, --j) {
        int d = (high.at(i).unicode() - '0') - borrow - (j >= 0 ? low.at(j).unicode() - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        digits[i] = d < 0 ? d + 10 : d;
    }
    qint64 value = 0;
    for (int d : qAsConst(digits)) {
        value = value * 10 + d;
        if (value >= limit)
            return limit + 1;
    }
    return value + 1;
}

// The number one above the given digits.
QString incremented(const QString &digits)
{
    QString next = digits;
    int i = next.size() - 1;
    while (i >= 0 && next.at(i) == QLatin1Char('9'))
        next[i--] = QLatin1Char('0');
    if (i < 0)
        next.prepend(QLatin1Char('1'));
    else
        next[i] = QChar(next.at(i).unicode() + 1);
    return next;
}

// The distinct pages found so far: those of up to kSmallDigits digits as
// integers, the few longer ones as digit strings.
struct PageSet {
    QSet<qint64> small;
    QSet<QString> huge;

    int size() const { return small.size() + huge.size(); }
    void insert(qint64 page) { small.insert(page); }
    void insert(const QString &digits)
    {
        if (digits.size() <= kSmallDigits) {
            small.insert(digits.toLongLong());
            return;
        }
        huge.insert(digits);
    }
};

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
bool readPart(const QString &source, int begin, int end, bool isLast, bool severalParts, Part *part)
{
    const QChar *text = source.constData();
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
            part->low = significantDigits(source, starts[0], lengths[0]);
            part->high = significantDigits(source, starts[2], lengths[2]);
            if (compareNumbers(part->low, part->high) > 0)
                std::swap(part->low, part->high);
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
        if (!readPart(text, begin, end, index == commas, severalParts, &part)) {
            result.outcome = Outcome::BadInput;
            return result;
        }
        parts.append(part);
        begin = end + 1;
    }

    // The distinct pages. More than maxPages of them is an answer of its
    // own, so the set never grows past maxPages + 1 entries and a range
    // wider than maxPages pages is never expanded. Range ends are compared
    // as digit strings, whatever their size.
    PageSet pages;
    for (const Part &part : qAsConst(parts)) {
        if (part.kind == Part::Single) {
            pages.insert(part.first);
        } else if (part.kind == Part::Range) {
            const qint64 span = rangeSpan(part.low, part.high, maxPages);
            if (span > maxPages) {
                result.outcome = Outcome::TooManyPages;
                return result;
            }
            if (part.high.size() <= kSmallDigits) {
                const qint64 low = part.low.toLongLong();
                for (qint64 page = low; page < low + span; ++page)
                    pages.insert(page);
            } else {
                QString page = part.low.toString();
                for (qint64 i = 0; i < span; ++i, page = incremented(page))
                    pages.insert(page);
            }
        }
        if (pages.size() > maxPages) {
            result.outcome = Outcome::TooManyPages;
            return result;
        }
    }

    if (pages.size() == 0) {
        result.outcome = Outcome::NoPages;
        return result;
    }
    QVector<qint64> sorted(pages.small.cbegin(), pages.small.cend());
    std::sort(sorted.begin(), sorted.end());
    // Only the ends of the list matter for the limits; a huge page is
    // above every limit.
    const bool hasSmall = !sorted.isEmpty();
    if (hasSmall && sorted.first() < lowestPageBothFrontSides && frontCoverBothSides) {
        result.outcome = Outcome::BelowThree;
        return result;
    }
    if (!pages.huge.isEmpty() || (hasSmall && (sorted.last() > highestPage || sorted.first() < lowestPage))) {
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
