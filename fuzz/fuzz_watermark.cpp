// The remembered-watermark entry parser: any accepted entry is stored and
// read back unchanged.
#include "model/WatermarkEntry.h"
#include "profiles/SettingsStore.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString raw = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    WatermarkEntry entry;
    if (WatermarkEntry::parse(raw, &entry)) {
        if (entry.text().isEmpty())
            abort();
        // Stored as the settings store writes it, read back as it reads it.
        const QString stored = SettingsStore::escapeForStore(QStringLiteral("CustomWatermarkStore"), entry.storeValue());
        WatermarkEntry again;
        if (!WatermarkEntry::parse(stored, &again) || again != entry)
            abort();
    }
    return 0;
}
