#include "profiles/SettingsStore.h"
#include "model/AtomicFile.h"

#include "model/OptionModel.h"
#include "model/ProcessState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only the first kMaxLineRead characters of a line are read as its entry;
// the rest of a longer line is skipped, never taken for an entry of its own.
const int kMaxLineRead = 1024;
// Bytes of a line kept for decoding its first kMaxLineRead characters: no
// UTF-16 unit takes more than three bytes of UTF-8.
const int kMaxLineBytes = 3 * kMaxLineRead + 4;
// Longest per-user directory path that is created.
const int kMaxUserDirectoryPath = 256;
// Symbolic links followed on the way to the per-user directory (the
// kernel's own limit).
const int kMaxLinks = 40;

enum class DirectoryMode {
    CheckOnly,     // create nothing
    CreateLast,    // create only the last level
    CreateAll,     // create every missing level
};

// Whether another user could have planted this entry or could replace
// what lies under it.
bool ownedByOthers(const struct stat &st)
{
    return st.st_uid != 0 && st.st_uid != geteuid();
}

// A directory on the way that others may rename entries in: writable by
// everyone without the sticky bit.
bool openToOthers(const struct stat &st)
{
    return (st.st_mode & S_IWOTH) && !(st.st_mode & S_ISVTX);
}

// lstat of path; a missing entry is created as a directory (0775) when
// create is set. Whatever is there afterwards (ours, or a racing
// creator's) is what the caller checks.
bool statLevel(const QByteArray &path, bool create, struct stat *st)
{
    if (lstat(path.constData(), st) == 0)
        return true;
    if (errno != ENOENT || !create)
        return false;
    if (mkdir(path.constData(), 0775) != 0 && errno != EEXIST)
        return false;
    return lstat(path.constData(), st) == 0;
}

// The names of a path; empty ones and "." name no level.
QList<QByteArray> pathComponents(const QByteArray &path)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    parts.removeAll(QByteArray("."));
    return parts;
}

// Walks the per-user directory path from "/" level by level. Symbolic links
// on the way are followed when root or the user owns them (an installation
// may link a shared directory elsewhere); every directory passed must not be
// writable by everyone without the sticky bit. The per-user directory
// itself must be a real directory (never a link), owned by the effective
// user and not writable by everyone. Refused is what another user could
// have planted.
bool prepareUserDirectory(DirectoryMode mode)
{
    const QByteArray raw = userDirectory.toLocal8Bit();
    if (raw.isEmpty() || raw.size() > kMaxUserDirectoryPath || !raw.startsWith('/'))
        return false;
    QList<QByteArray> pending = pathComponents(raw);
    if (pending.isEmpty())
        return false;

    QByteArray current("/");
    struct stat st;
    if (lstat("/", &st) != 0 || openToOthers(st))
        return false;
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray name = pending.takeFirst();
        if (name == "..") {
            // current holds no links, so its parent is the one passed.
            current.truncate(std::max(1, current.lastIndexOf('/')));
            continue;
        }
        const bool last = pending.isEmpty();
        const QByteArray next = current.endsWith('/') ? current + name : current + '/' + name;
        const bool create = mode == DirectoryMode::CreateAll
                            || (mode == DirectoryMode::CreateLast && last);
        if (!statLevel(next, create, &st))
            return false;
        if (S_ISLNK(st.st_mode)) {
            if (last || ownedByOthers(st) || ++links > kMaxLinks)
                return false;
            QByteArray target(PATH_MAX, '\0');
            const ssize_t length = readlink(next.constData(), target.data(), size_t(target.size()));
            if (length <= 0 || length >= target.size())
                return false;
            target.truncate(int(length));
            pending = pathComponents(target) + pending;
            if (target.startsWith('/')) {
                current = "/";
                if (lstat("/", &st) != 0 || openToOthers(st))
                    return false;
            }
            continue;
        }
        if (!S_ISDIR(st.st_mode) || openToOthers(st))
            return false;
        current = next;
    }
    // The level reached (a trailing ".." may have led back up).
    if (lstat(current.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return st.st_uid == geteuid() && !(st.st_mode & S_IWOTH);
}

QHash<QString, QString> currentDefaults()
{
    return currentModel ? currentModel->ppdDefaults() : QHash<QString, QString>();
}

// Text that goes into one line of a settings file: a line break would end
// the entry and start a forged one.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// "key=value" of one stored entry, without the line end.
QString entryText(const QString &key, const QString &value)
{
    return oneLine(key) + QLatin1Char('=') + oneLine(SettingsStore::escapeForStore(key, value));
}

bool fileExists(const QString &path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0;
}

// The file a reader may open: false when it lies in a per-user directory
// that must not be used.
bool mayRead(const QString &path)
{
    return !SettingsStore::isInUserDirectory(path) || SettingsStore::userDirectoryIsSafe();
}

// A writer may write path: the per-user directory is created and checked
// first; a path inside an unusable per-user directory is skipped.
bool mayWrite(const QString &path)
{
    const bool ready = SettingsStore::makeUserDirectory();
    return ready || !SettingsStore::isInUserDirectory(path);
}

void splitLine(const QString &line, QString *key, QString *raw)
{
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) {
        *key = line;
        *raw = QString();
    } else {
        *key = line.left(equals);
        *raw = line.mid(equals + 1);
    }
}

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The entry of one line (given without its line end): only its first
// kMaxLineRead characters count.
QString lineEntry(const QByteArray &body)
{
    return QString::fromUtf8(body.left(kMaxLineBytes)).left(kMaxLineRead);
}

// Splits a line (with its line end, "\n" or "\r\n" or none at the end of
// the file) into its body and its line end.
void splitLineEnd(const QByteArray &line, QByteArray *body, QByteArray *end)
{
    int size = line.size();
    if (size > 0 && line.at(size - 1) == '\n') {
        --size;
        if (size > 0 && line.at(size - 1) == '\r')
            --size;
    }
    *body = line.left(size);
    *end = line.mid(size);
}

// Reads a file entry by entry: one entry per line however long the line
// is; only the first kMaxLineRead characters of a line are kept and the
// rest of it is skipped unread.
class EntryReader {
public:
    explicit EntryReader(QIODevice *device) : m_device(device) {}

    // The next line's entry; false at the end of the file (or on an error).
    bool next(QString *entry)
    {
        QByteArray kept;
        bool any = false;
        for (;;) {
            const QByteArray chunk = m_device->readLine(kMaxLineBytes + 2);
            if (chunk.isEmpty())
                break;
            any = true;
            if (kept.size() < kMaxLineBytes + 2)
                kept += chunk.left(kMaxLineBytes + 2 - kept.size());
            if (chunk.endsWith('\n'))
                break;
        }
        if (!any)
            return false;
        QByteArray body;
        QByteArray end;
        splitLineEnd(kept, &body, &end);
        if (m_first && body.startsWith(kByteOrderMark))
            body.remove(0, int(sizeof kByteOrderMark) - 1);
        m_first = false;
        *entry = lineEntry(body);
        return true;
    }

private:
    QIODevice *m_device;
    bool m_first = true;
};

// Calls visit(entry) for every line of the file at path until visit returns
// false. False when the file may not or cannot be read.
template <typename Visit>
bool scanEntries(const QString &path, Visit visit)
{
    if (path.isEmpty() || !mayRead(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    EntryReader reader(&file);
    QString entry;
    while (reader.next(&entry)) {
        if (!visit(entry))
            break;
    }
    return true;
}

// Calls visit(key, raw) for every line of the current settings file until
// visit returns false.
template <typename Visit>
void scanCurrentSettingsFile(Visit visit)
{
    QString key;
    QString raw;
    scanEntries(currentSettingsFile, [&](const QString &entry) {
        splitLine(entry, &key, &raw);
        return visit(key, raw);
    });
}

} // namespace

bool SettingsStore::makeUserDirectory()
{
    return prepareUserDirectory(DirectoryMode::CreateAll);
}

bool SettingsStore::makeUserDirectoryLevel()
{
    return prepareUserDirectory(DirectoryMode::CreateLast);
}

bool SettingsStore::userDirectoryIsSafe()
{
    return prepareUserDirectory(DirectoryMode::CheckOnly);
}

bool SettingsStore::isInUserDirectory(const QString &path)
{
    if (userDirectory.isEmpty() || path.isEmpty())
        return false;
    const QString directory = QDir::cleanPath(userDirectory) + QLatin1Char('/');
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(directory);
}

QString SettingsStore::printerSettingsFilePath(const QString &queue)
{
    return userDirectory + queue + QStringLiteral(".cfg");
}

bool SettingsStore::printerSettingsFileExists(const QString &queue)
{
    const QString path = printerSettingsFilePath(queue);
    return mayRead(path) && fileExists(path);
}

QString SettingsStore::escapeForStore(const QString &key, const QString &value)
{
    if (key == QLatin1String("CustomJobName") || key == QLatin1String("CustomWatermarkStore")
        || key == QLatin1String("CustomWatermarkSet")) {
        QString escaped = value;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        return escaped;
    }
    return value;
}

bool SettingsStore::writePrinterSettingsFile(const QString &path, const OptionValueMap &map)
{
    if (!mayWrite(path))
        return false;
    const QHash<QString, QString> defaults = currentDefaults();
    QString content;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        content += entryText(it.key(), it.value());
        const QString fallback = defaults.value(it.key());
        if (!fallback.isEmpty())
            content += QLatin1Char(';') + oneLine(fallback);
        content += QLatin1Char('\n');
    }
    return AtomicFile::write(path, content.toUtf8());
}

bool SettingsStore::writeProfileFile(const QString &path, const OptionValueMap &map,
                                     const QString &description)
{
    if (!mayWrite(path))
        return false;
    const QString modelName = currentModel ? currentModel->modelName() : QString();
    QString content = QStringLiteral("[Profile]\n[") + oneLine(modelName)
                      + QStringLiteral("]\nProfileDescription=") + oneLine(description)
                      + QLatin1Char('\n');
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        content += entryText(it.key(), it.value()) + QLatin1Char('\n');
    return AtomicFile::write(path, content.toUtf8());
}

QString SettingsStore::storedValueFor(const QString &key, const QString &raw)
{
    const QString fallback = currentDefaults().value(key);
    QString value;
    QString recorded;
    if (!fallback.isEmpty()) {
        const int semicolon = raw.indexOf(QLatin1Char(';'));
        if (semicolon < 0) {
            value = raw;
        } else {
            value = raw.left(semicolon);
            recorded = raw.mid(semicolon + 1);
        }
    } else {
        value = raw;
        value.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }
    // The PPD's default changed since the value was stored: the new default wins.
    if (!recorded.isEmpty() && recorded != fallback)
        return fallback;
    return value.isEmpty() ? QString() : value;
}

QString SettingsStore::readStoredValue(const QString &key)
{
    QString result;
    scanCurrentSettingsFile([&](const QString &lineKey, const QString &raw) {
        if (lineKey != key)
            return true;
        result = storedValueFor(key, raw);
        return false;
    });
    return result;
}

QStringList SettingsStore::readStoredValues(const QString &key)
{
    QStringList values;
    scanCurrentSettingsFile([&](const QString &lineKey, const QString &raw) {
        if (lineKey == key)
            values.append(raw);
        return true;
    });
    return values;
}

void SettingsStore::refreshRecordedDefaults(const QString &path)
{
    if (path.isEmpty() || !mayRead(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    file.close();

    // Lines that keep their value are copied byte for byte (whatever their
    // encoding and line end); a file in which nothing changes is left alone.
    const QHash<QString, QString> defaults = currentDefaults();
    QByteArray refreshed;
    bool changed = false;
    QString key;
    QString raw;
    for (int start = 0; start < content.size();) {
        const int newline = content.indexOf('\n', start);
        const int end = newline < 0 ? content.size() : newline + 1;
        const QByteArray line = content.mid(start, end - start);
        QByteArray body;
        QByteArray lineEnd;
        splitLineEnd(line, &body, &lineEnd);
        QByteArray mark;
        if (start == 0 && body.startsWith(kByteOrderMark)) {
            mark = kByteOrderMark;
            body.remove(0, mark.size());
        }
        start = end;

        const QString entry = lineEntry(body);
        splitLine(entry, &key, &raw);
        const QString fallback = defaults.value(key);
        const int semicolon = entry.indexOf(QLatin1Char(';'));
        // Only a key with a PPD default carries a recorded default; a ";"
        // in any other value (a profile description, a job name) is text.
        if (semicolon < 0 || fallback.isEmpty() || entry.mid(semicolon + 1) == fallback) {
            refreshed += line;
            continue;
        }
        refreshed += mark;
        refreshed += (key + QLatin1Char('=') + fallback + QLatin1Char(';') + fallback).toUtf8();
        refreshed += lineEnd.isEmpty() ? QByteArray("\n") : lineEnd;
        changed = true;
    }
    if (changed)
        AtomicFile::write(path, refreshed);
}

QStringList SettingsStore::readProfileKeys(const QString &path)
{
    QStringList keys;
    scanEntries(path, [&keys](const QString &entry) {
        if (entry.contains(QLatin1String("[Profile]"))) {
            keys.append(entry);
        } else {
            const QStringList parts = entry.split(QLatin1Char('='));
            if (parts.size() == 2)
                keys.append(parts.first());
        }
        return true;
    });
    return keys;
}

QString SettingsStore::consentFilePath()
{
    return userDirectory + QStringLiteral("Settings");
}

bool SettingsStore::writeConsent(bool yes)
{
    if (!makeUserDirectoryLevel())
        return false;
    return AtomicFile::write(consentFilePath(),
                               yes ? QByteArrayLiteral("Telemetry=True\n")
                                   : QByteArrayLiteral("Telemetry=False\n"));
}

bool SettingsStore::consentFileExists()
{
    return userDirectoryIsSafe() && fileExists(consentFilePath());
}

bool SettingsStore::readConsent()
{
    if (!userDirectoryIsSafe())
        return true;
    QFile file(consentFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return file.readAll().contains("Telemetry=True");
}
