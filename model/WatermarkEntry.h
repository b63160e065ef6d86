#pragma once
#include <QString>
#include <QStringList>

// One remembered watermark: its text and the attribute set last used with
// it (the current index in each appearance combo box and whether the
// watermark repeats). An attribute that was never set reads as 0.
//
// Stored form, one "CustomWatermarkStore" value per watermark:
//   TEXT=FONT SIZE COLOR ANGLE STYLE FILL REPEAT
// The text is everything before the last "=", so a text may itself hold
// "=". The settings store doubles every backslash of such a value when it
// writes it; parse() takes the value as read back (still doubled).
class WatermarkEntry {
public:
    enum Attribute { Font, Size, Color, Angle, Style, Fill, Repeat };
    static constexpr int AttributeCount = 7;
    // Longest attribute part (after the last "=") that parse() accepts, in
    // UTF-8 bytes.
    static constexpr int MaxAttributeBytes = 127;

    WatermarkEntry() = default;
    explicit WatermarkEntry(const QString &text) : m_text(text) {}

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    bool has(Attribute attribute) const;
    // The attribute's value, 0 when it was never set.
    int value(Attribute attribute) const;
    void set(Attribute attribute, int value);

    bool operator==(const WatermarkEntry &other) const;
    bool operator!=(const WatermarkEntry &other) const { return !(*this == other); }

    // "TEXT=f s c a st fi r" with every attribute as a decimal number.
    QString storeValue() const;

    // One stored value (backslash pairs still doubled) -> entry. Rejected
    // (false, *entry untouched) when the value has no "=", an empty text,
    // an attribute part longer than MaxAttributeBytes or fewer than seven
    // numbers. A number token that does not begin with digits (after an
    // optional sign) reads as 0; tokens past the seventh are ignored.
    static bool parse(const QString &raw, WatermarkEntry *entry);

    // The seven built-in texts as the printer shows them, and the choice
    // keys they stand for (same order).
    static const QStringList &builtinTexts();
    static const QStringList &builtinKeys();
    static bool isBuiltinText(const QString &text);
    static bool isBuiltinKey(const QString &key);

private:
    QString m_text;
    int m_values[AttributeCount] = {0, 0, 0, 0, 0, 0, 0};
    bool m_present[AttributeCount] = {false, false, false, false, false, false, false};
};
