/*
 * Scans each UTF-16 unit and reports the first C0, DEL or C1 control character.
 */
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
