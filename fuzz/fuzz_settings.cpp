// A settings or profile file of any content, read through the settings
// store's readers (stored values, repeated values, profile keys) and the
// rewriter of recorded PPD defaults, with a selected printer whose PPD
// has defaults so that recorded defaults are compared.
#include "MemoryPpd.h"
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace {

const char kPpd[] =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"JVFUZZ.PPD\"\n"
    "*Manufacturer: \"Jorvane\"\n*Product: \"(VELD Fuzz)\"\n*ModelName: \"Jorvane VELD Fuzz\"\n"
    "*ShortNickName: \"Jorvane VELD Fuzz\"\n*NickName: \"Jorvane VELD Fuzz\"\n*PSVersion: \"(3010.000) 0\"\n"
    "*OpenGroup: General/General\n"
    "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"\"\n*PageSize Letter/Letter: \"\"\n*CloseUI: *PageSize\n"
    "*OpenUI *Duplex/Duplex: PickOne\n*DefaultDuplex: None\n"
    "*Duplex None/Off: \"\"\n*Duplex DuplexNoTumble/Long edge: \"\"\n*CloseUI: *Duplex\n"
    "*CloseGroup: General\n";


QTemporaryDir *g_dir = nullptr;
QString g_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_dir = new QTemporaryDir;
    if (!g_dir->isValid())
        abort();
    g_path = g_dir->filePath(QStringLiteral("queue.cfg"));
    ppd_file_t *ppd = openPpd(reinterpret_cast<const uint8_t *>(kPpd), sizeof kPpd - 1);
    if (!ppd)
        abort();
    auto *model = new OptionModel;
    model->loadFromPpd(ppd);
    ppdClose(ppd);
    setCurrentModel(model);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(g_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    currentSettingsFile = g_path;

    // Every key the file names, and a few the panel always asks for.
    QStringList keys = SettingsStore::readProfileKeys(g_path);
    keys << QStringLiteral("PageSize") << QStringLiteral("Duplex") << QStringLiteral("CustomWatermarkStore")
         << QStringLiteral("ProfileDescription");
    for (const QString &key : qAsConst(keys)) {
        const QString value = SettingsStore::readStoredValue(key);
        const QStringList values = SettingsStore::readStoredValues(key);
        // A key that has a value is found among the repeated values too.
        if (!value.isEmpty() && values.isEmpty())
            abort();
    }
    SettingsStore::refreshRecordedDefaults(g_path);
    currentSettingsFile.clear();
    return 0;
}
