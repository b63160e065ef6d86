/*
 * Splits settings and profile files into lines. For each line it keeps the bytes, the range of its
 * body and a decoded entry of limited length, split into key and value. next reads one physical
 * line per call, in chunks, so a very long line never becomes more than one Line. readBytes and
 * readFile drive next over a whole buffer with the bytes kept, and find and isProfile search the
 * result. A byte order mark is skipped only on the first line, which is why m_first persists
 * across calls.
 */
#include "profiles/SettingsFileReader.h"

#include <QBuffer>
#include <QFile>

const QString SettingsFileReader::profileMarker = QStringLiteral("[Profile]");
const QString SettingsFileReader::descriptionKey = QStringLiteral("ProfileDescription");

namespace {

// Bytes of a line kept for decoding its first maxEntryLength characters:
// no UTF-16 unit takes more than three bytes of UTF-8.
const int kMaxEntryBytes = 3 * SettingsFileReader::maxEntryLength + 4;
const char kByteOrderMark[] = "\xEF\xBB\xBF";
const int kByteOrderMarkSize = int(sizeof kByteOrderMark) - 1;

// The text of a line's bytes: a NUL byte ends it.
QString decode(const QByteArray &bytes)
{
    // Text after a NUL is dropped, so the bytes "a=b", NUL, "c" decode as "a=b".
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), nul < 0 ? bytes.size() : nul);
}

} // namespace

QString SettingsFileReader::Line::wholeValue() const
{
    const QString text = decode(body());
    const int equals = text.indexOf(QLatin1Char('='));
    // The result is null, not empty, when the body has no "=".
    return equals < 0 ? QString() : text.mid(equals + 1);
}

SettingsFileReader::SettingsFileReader(QIODevice *device, bool keepBytes)
    : m_device(device)
    , m_keepBytes(keepBytes)
{
}

bool SettingsFileReader::next(Line *line)
{
    QByteArray kept;
    bool any = false;
    // A line longer than limit arrives in several chunks, gathered by the loop until one ends in
    // "\n" or the device has nothing left.
    const int limit = kMaxEntryBytes + kByteOrderMarkSize + 2;
    for (;;) {
        const QByteArray chunk = m_device->readLine(limit);
        if (chunk.isEmpty())
            break;
        any = true;
        // Without kept bytes, only the first limit bytes are stored: room for the mark, the entry
        // and a line end. The rest is read and dropped, so it never starts a line of its own.
        if (m_keepBytes)
            kept += chunk;
        else if (kept.size() < limit)
            kept += chunk.left(limit - kept.size());
        if (chunk.endsWith('\n'))
            break;
    }
    if (!any)
        return false;

    int size = kept.size();
    // Only a final "\n", with an optional "\r" before it, is trimmed: "k=v\r\n" gives the body
    // "k=v", while a "\r" inside the line stays part of it.
    if (size > 0 && kept.at(size - 1) == '\n') {
        --size;
        if (size > 0 && kept.at(size - 1) == '\r')
            --size;
    }
    int start = 0;
    if (m_first && kept.startsWith(kByteOrderMark))
        start = kByteOrderMarkSize;
    m_first = false;

    line->bytes = kept;
    line->bodyStart = start;
    line->bodySize = qMax(0, size - start);
    // With maxEntryLength 1024, at most 3076 body bytes are decoded and the text is cut to 1024
    // characters; a body of 2000 ASCII bytes gives an entry of its first 1024.
    line->entry = decode(kept.mid(start, qMin(line->bodySize, kMaxEntryBytes))).left(maxEntryLength);
    splitEntry(line->entry, &line->key, &line->value);
    return true;
}

QVector<SettingsFileReader::Line> SettingsFileReader::readBytes(const QByteArray &content)
{
    QByteArray copy = content;
    // The copy gives QBuffer a non-const array to read from.
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    SettingsFileReader reader(&buffer, true);
    QVector<Line> lines;
    Line line;
    while (reader.next(&line))
        lines.append(line);
    return lines;
}

bool SettingsFileReader::readFile(const QString &path, QVector<Line> *lines)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    *lines = readBytes(content);
    return true;
}

bool SettingsFileReader::isProfile(const QVector<Line> &lines)
{
    for (const Line &line : lines) {
        if (line.isProfileMarker())
            return true;
    }
    return false;
}

const SettingsFileReader::Line *SettingsFileReader::find(const QVector<Line> &lines, const QString &key)
{
    for (const Line &line : lines) {
        // A line without "=" has a null value and is skipped, even when its whole text equals key.
        if (!line.value.isNull() && line.key == key)
            return &line;
    }
    return nullptr;
}

void SettingsFileReader::splitEntry(const QString &entry, QString *key, QString *value)
{
    const int equals = entry.indexOf(QLatin1Char('='));
    if (equals < 0) {
        *key = entry;
        *value = QString();
    } else {
        *key = entry.left(equals);
        *value = entry.mid(equals + 1);
        // A line that ends right after "=" has an empty value, not none.
        if (value->isNull())
            *value = QLatin1String("");
    }
}
