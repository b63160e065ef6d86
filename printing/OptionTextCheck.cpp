#include "printing/OptionTextCheck.h"

bool OptionTextCheck::hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            return true;
    }
    return false;
}

QStringList OptionTextCheck::keysWithControlCharacters(const OptionValueMap &map)
{
    QStringList keys;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if ((hasControlCharacter(it.key()) || hasControlCharacter(it.value())) && !keys.contains(it.key()))
            keys.append(it.key());
    }
    keys.sort();
    return keys;
}
