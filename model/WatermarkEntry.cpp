/*
 * Keeps one watermark's text with seven integer attributes, each with a presence flag, and
 * converts it to and from the stored "TEXT=n n n n n n n" form. parse() validates the raw value,
 * collapses doubled backslashes and fills a fresh entry through set(), so every attribute of a
 * parsed entry is present. storeValue() writes value(), so an attribute that was never set is
 * written as 0. The built-in text and key lists are parallel: the same index names the same
 * watermark.
 */
#include "model/WatermarkEntry.h"

#include <QVector>

#include <limits>

namespace {

// Guards the arrays: an Attribute cast from an out-of-range int reads as absent and is never
// written.
bool validAttribute(int attribute)
{
    return attribute >= 0 && attribute < WatermarkEntry::AttributeCount;
}

// Leading decimal digits (after an optional sign) as a number; 0 when the
// token does not begin with digits or the number does not fit an int.
int leadingNumber(const QString &token)
{
    int i = 0;
    bool negative = false;
    if (i < token.size() && (token.at(i) == QLatin1Char('-') || token.at(i) == QLatin1Char('+'))) {
        negative = token.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 number = 0;
    bool digits = false;
    for (; i < token.size(); ++i) {
        const QChar c = token.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        digits = true;
        number = number * 10 + (c.unicode() - '0');
        // Checked after each digit, so "99999999999" reads as 0 instead of wrapping; qint64 keeps
        // the product exact up to this check.
        if (number > std::numeric_limits<int>::max())
            return 0;
    }
    if (!digits)
        return 0;
    return int(negative ? -number : number);
}

} // namespace

bool WatermarkEntry::has(Attribute attribute) const
{
    return validAttribute(attribute) && m_present[attribute];
}

int WatermarkEntry::value(Attribute attribute) const
{
    return has(attribute) ? m_values[attribute] : 0;
}

void WatermarkEntry::set(Attribute attribute, int value)
{
    if (!validAttribute(attribute))
        return;
    m_values[attribute] = value;
    m_present[attribute] = true;
}

// Presence is compared as well, so an entry with an unset attribute differs from one set to 0,
// though both give the same storeValue().
bool WatermarkEntry::operator==(const WatermarkEntry &other) const
{
    if (m_text != other.m_text)
        return false;
    for (int i = 0; i < AttributeCount; ++i) {
        const auto attribute = Attribute(i);
        if (has(attribute) != other.has(attribute) || value(attribute) != other.value(attribute))
            return false;
    }
    return true;
}

QString WatermarkEntry::storeValue() const
{
    // An entry with text "DRAFT" and only Size set to 3 gives "DRAFT=0 3 0 0 0 0 0".
    QString out = m_text + QLatin1Char('=');
    for (int i = 0; i < AttributeCount; ++i) {
        if (i > 0)
            out += QLatin1Char(' ');
        out += QString::number(value(Attribute(i)));
    }
    return out;
}

bool WatermarkEntry::parse(const QString &raw, WatermarkEntry *entry)
{
    QString value = raw;
    // Collapses the store's doubled backslashes before "=" is searched, so the stored text is
    // taken as the user typed it.
    value.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    const int equals = value.lastIndexOf(QLatin1Char('='));
    // -1 means no "=", 0 means an empty text; both reject. The last "=" is used, so "A=B=1 2 3 4 5
    // 6 7" keeps "A=B" as text.
    if (equals <= 0)
        return false;
    const QString attributes = value.mid(equals + 1);
    if (attributes.toUtf8().size() > MaxAttributeBytes)
        return false;
    // Empty parts are dropped, so runs of blanks count as one separator; "1  2 3x 4 5 6 7" gives
    // seven tokens, "3x" reading as 3.
    const QVector<QStringRef> tokens = attributes.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.size() < AttributeCount)
        return false;
    WatermarkEntry parsed(value.left(equals));
    for (int i = 0; i < AttributeCount; ++i)
        parsed.set(Attribute(i), leadingNumber(tokens.at(i).toString()));
    if (entry)
        *entry = parsed;
    return true;
}

const QStringList &WatermarkEntry::builtinTexts()
{
    static const QStringList texts{QStringLiteral("CONFIDENTIAL"), QStringLiteral("ORIGINAL"),
                                   QStringLiteral("COPY"),         QStringLiteral("DO NOT PHOTOCOPY"),
                                   QStringLiteral("DRAFT"),        QStringLiteral("FINAL"),
                                   QStringLiteral("PROOF")};
    return texts;
}

const QStringList &WatermarkEntry::builtinKeys()
{
    static const QStringList keys{QStringLiteral("Confidential"), QStringLiteral("Original"),
                                  QStringLiteral("Copy"),         QStringLiteral("DoNotPhotoCopy"),
                                  QStringLiteral("Draft"),        QStringLiteral("Final"),
                                  QStringLiteral("Proof")};
    return keys;
}

bool WatermarkEntry::isBuiltinText(const QString &text)
{
    return builtinTexts().contains(text);
}

bool WatermarkEntry::isBuiltinKey(const QString &key)
{
    return builtinKeys().contains(key);
}
