#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// The value stored for `key` in a settings or profile file ("KEY=VALUE",
// or "KEY=VALUE;PPD default"): the first such line's value without its
// recorded default; a null string when the file or the key is missing.
inline QString storedValue(const QString &settingsFile, const QString &key)
{
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray prefix = key.toUtf8() + '=';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()).split(';').first());
    }
    return QString();
}
