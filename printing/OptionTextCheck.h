#pragma once
#include <QString>

// Option keys and values go to CUPS's line-based files and to its command
// lines: a line feed, tab or other control character in one of them can
// end the line and start another entry (another queue's options, another
// default printer). Whatever hands options to CUPS refuses such text.
class OptionTextCheck {
public:
    // Whether text holds a control character: U+0000..U+001F, U+007F or
    // U+0080..U+009F.
    static bool hasControlCharacter(const QString &text);
};
