#pragma once
// A PPD given as the fuzzer's bytes, opened by libcups.
#include "model/PpdBytes.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

inline ppd_file_t *openPpd(const uint8_t *data, size_t size)
{
    return PpdBytes::open(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
}
