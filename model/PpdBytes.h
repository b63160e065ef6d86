#pragma once
#include "model/CupsPpd.h"

#include <QByteArray>

// A PPD given as bytes, opened by libcups. libcups reads PPDs from a file
// descriptor: the bytes go to an anonymous memory file, so that exactly
// these bytes are parsed, whatever happens to the file they came from.
class PpdBytes {
public:
    // The parsed PPD (close it with ppdClose), or null when the bytes are
    // no PPD or the memory file cannot be made.
    static ppd_file_t *open(const QByteArray &bytes);
};
