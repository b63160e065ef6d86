// The lpstat output splitter: the first line holds the queue names
// (separated by blanks), the rest is the output of one "lpstat -p" run.
// Every queue answered is one of the names, and its lines begin with a
// heading that holds the name as a word.
#include "printing/PrinterDiscovery.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const int end = input.indexOf('\n');
    const QByteArray head = end < 0 ? input : input.left(end);
    const QByteArray output = end < 0 ? QByteArray() : input.mid(end + 1);
    QSet<QString> names;
    for (const QByteArray &word : head.split(' ')) {
        if (!word.isEmpty())
            names.insert(QString::fromUtf8(word));
    }

    const QList<QByteArray> outputLines = output.split('\n');
    const QHash<QString, QByteArray> lines = PrinterDiscovery::statusLinesByQueue(output, names);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        if (!names.contains(it.key()))
            abort();
        const QByteArray heading = it.value().split('\n').first();
        if (heading.isEmpty() || heading.at(0) == ' ' || heading.at(0) == '\t' || !outputLines.contains(heading))
            abort();
        const QList<QByteArray> words = heading.split(' ');
        if (!words.contains(it.key().toUtf8()) && !words.contains(it.key().toLocal8Bit()))
            abort();
    }
    PrinterDiscovery::statusWordFor(QString::fromUtf8(output));
    return 0;
}
