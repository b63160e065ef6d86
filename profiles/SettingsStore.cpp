#include "profiles/SettingsStore.h"

#include "model/AtomicFile.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/DirectoryTrustWalk.h"
#include "profiles/SettingsFileReader.h"
#include "profiles/UserFileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>

namespace {

// The entries of the file that stored values are read from, kept while a
// ReadBatch is open. Loading the tabs asks for one value per option: the
// file is read (and its directory walked) once, and the entries are used
// while the file at the path is still the one that was read: the same
// device, inode, size, modification and change times.
struct StoredEntries {
    QString path;
    struct stat identity {};
    QVector<QPair<QString, QString>> entries; // key, value, in file order
    bool filled = false;
};

StoredEntries storedEntries;
int readBatchDepth = 0;

// Walks the per-user directory (see DirectoryTrustWalk); a writer's walk
// also tightens the directory itself to the user and the filter account.
bool prepareUserDirectory(DirectoryTrustWalk::Mode mode)
{
    const QByteArray raw = userDirectory.toLocal8Bit();
    if (!DirectoryTrustWalk::walk(raw, mode))
        return false;
    if (mode != DirectoryTrustWalk::Mode::CheckOnly)
        UserFileAccess::restrictDirectory(raw);
    return true;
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

// Replaces the file at path with data, readable as kind says.
bool writeFile(const QString &path, const QByteArray &data, UserFileAccess::Kind kind)
{
    storedEntries = StoredEntries();
    struct stat st;
    const unsigned previousMode =
        (lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)) ? st.st_mode : 0;
    return AtomicFile::write(path, data, [kind, previousMode](int fd) {
        return UserFileAccess::restrictFile(fd, kind, previousMode);
    });
}

// What scanLines found out about the file it read.
struct ScannedFile {
    struct stat identity {}; // of the file opened, taken before reading
    bool regular = false;
    bool whole = false; // read to its end
};

// Calls visit(line) for every line of the file at path until visit
// returns false. False when the file may not or cannot be read.
template <typename Visit>
bool scanLines(const QString &path, Visit visit, ScannedFile *scanned = nullptr)
{
    if (path.isEmpty() || !mayRead(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (scanned)
        scanned->regular = fstat(file.handle(), &scanned->identity) == 0 && S_ISREG(scanned->identity.st_mode);
    SettingsFileReader reader(&file);
    SettingsFileReader::Line line;
    while (reader.next(&line)) {
        if (!visit(line))
            break;
    }
    if (scanned)
        scanned->whole = file.atEnd();
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
           && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The entries of the file at path, read anew unless a batch is open and
// holds them for the unchanged file. Null when the file may not or cannot
// be read.
const StoredEntries *entriesOf(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat now;
    if (readBatchDepth > 0 && storedEntries.filled && storedEntries.path == path
        && stat(encoded.constData(), &now) == 0 && sameFile(now, storedEntries.identity))
        return &storedEntries;

    storedEntries = StoredEntries();
    ScannedFile scanned;
    const bool read = scanLines(
        path,
        [](const SettingsFileReader::Line &line) {
            storedEntries.entries.append(qMakePair(line.key, line.value));
            return true;
        },
        &scanned);
    if (!read)
        return nullptr;
    storedEntries.path = path;
    storedEntries.identity = scanned.identity;
    // Only a regular file read whole under an open batch is kept.
    storedEntries.filled = scanned.regular && readBatchDepth > 0 && scanned.whole;
    return &storedEntries;
}

} // namespace

SettingsStore::ReadBatch::ReadBatch()
{
    ++readBatchDepth;
}

SettingsStore::ReadBatch::~ReadBatch()
{
    if (--readBatchDepth == 0)
        storedEntries = StoredEntries();
}

bool SettingsStore::makeUserDirectory()
{
    return prepareUserDirectory(DirectoryTrustWalk::Mode::CreateAll);
}

bool SettingsStore::makeUserDirectoryLevel()
{
    return prepareUserDirectory(DirectoryTrustWalk::Mode::CreateLast);
}

bool SettingsStore::userDirectoryIsSafe()
{
    return prepareUserDirectory(DirectoryTrustWalk::Mode::CheckOnly);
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
    const QString own = userDirectory + queue + QStringLiteral(".cfg");
    // A profile may hold the name of a queue added after it was saved: the
    // queue then keeps its settings under a name no profile can take (a
    // profile name never starts with "."), and the profile stays as it is.
    const QString aside = userDirectory + QLatin1Char('.') + queue + QStringLiteral(".cfg");
    if (!mayRead(own))
        return own;
    const bool ownExists = fileExists(own);
    const bool ownIsProfile = ownExists && isProfileFile(own);
    if (ownExists && !ownIsProfile)
        return own;
    // Once moved aside the settings stay there, also after the profile
    // was renamed or deleted.
    if (ownIsProfile || fileExists(aside))
        return aside;
    return own;
}

bool SettingsStore::isProfileFile(const QString &path)
{
    bool profile = false;
    scanLines(path, [&profile](const SettingsFileReader::Line &line) {
        profile = line.isProfileMarker();
        return !profile;
    });
    return profile;
}

bool SettingsStore::readSettingsFile(const QString &path, QVector<SettingsFileReader::Line> *lines)
{
    lines->clear();
    return !path.isEmpty() && mayRead(path) && SettingsFileReader::readFile(path, lines);
}

bool SettingsStore::writeUserFile(const QString &path, const QByteArray &data, UserFileAccess::Kind kind)
{
    if (!mayWrite(path))
        return false;
    return writeFile(path, data, kind);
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
    // A profile's file is never overwritten with a queue's settings.
    if (isProfileFile(path))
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
    return writeFile(path, content.toUtf8(), UserFileAccess::Kind::PrinterSettings);
}

bool SettingsStore::writeProfileFile(const QString &path, const OptionValueMap &map,
                                     const QString &description)
{
    if (!mayWrite(path))
        return false;
    const QString modelName = currentModel ? currentModel->modelName() : QString();
    QString content = SettingsFileReader::profileMarker + QStringLiteral("\n[") + oneLine(modelName)
                      + QStringLiteral("]\n") + SettingsFileReader::descriptionKey + QLatin1Char('=')
                      + oneLine(description) + QLatin1Char('\n');
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        content += entryText(it.key(), it.value()) + QLatin1Char('\n');
    return writeFile(path, content.toUtf8(), UserFileAccess::Kind::Private);
}

QString SettingsStore::storedValueFor(const QString &key, const QString &raw)
{
    const QString fallback = currentDefaults().value(key);
    QString value;
    QString recorded;
    if (!fallback.isEmpty()) {
        const int semicolon = raw.lastIndexOf(QLatin1Char(';'));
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
    const StoredEntries *stored = entriesOf(currentSettingsFile);
    if (!stored)
        return QString();
    for (const auto &entry : stored->entries) {
        if (entry.first == key)
            return storedValueFor(key, entry.second);
    }
    return QString();
}

QStringList SettingsStore::readStoredValues(const QString &key)
{
    QStringList values;
    const StoredEntries *stored = entriesOf(currentSettingsFile);
    if (!stored)
        return values;
    for (const auto &entry : stored->entries) {
        if (entry.first == key)
            values.append(entry.second);
    }
    return values;
}

void SettingsStore::refreshRecordedDefaults(const QString &path)
{
    QVector<SettingsFileReader::Line> lines;
    if (!readSettingsFile(path, &lines))
        return;

    // Lines that keep their value are copied byte for byte (whatever their
    // encoding and line end); a file in which nothing changes is left alone.
    const QHash<QString, QString> defaults = currentDefaults();
    QByteArray refreshed;
    bool changed = false;
    for (const SettingsFileReader::Line &line : qAsConst(lines)) {
        const QString fallback = defaults.value(line.key);
        const int semicolon = line.entry.lastIndexOf(QLatin1Char(';'));
        // Only a key with a PPD default carries a recorded default; a ";"
        // in any other value (a profile description, a job name) is text.
        if (semicolon < 0 || fallback.isEmpty() || line.entry.mid(semicolon + 1) == fallback) {
            refreshed += line.bytes;
            continue;
        }
        refreshed += line.bytes.left(line.bodyStart);
        refreshed += (line.key + QLatin1Char('=') + fallback + QLatin1Char(';') + fallback).toUtf8();
        const QByteArray end = line.lineEnd();
        refreshed += end.isEmpty() ? QByteArray("\n") : end;
        changed = true;
    }
    if (changed && mayWrite(path)) {
        const bool profile = SettingsFileReader::isProfile(lines);
        writeFile(path, refreshed,
                  profile ? UserFileAccess::Kind::Private : UserFileAccess::Kind::PrinterSettings);
    }
}

QStringList SettingsStore::readProfileKeys(const QString &path)
{
    QStringList keys;
    scanLines(path, [&keys](const SettingsFileReader::Line &line) {
        if (line.entry.contains(SettingsFileReader::profileMarker)) {
            keys.append(line.entry);
        } else {
            const QStringList parts = line.entry.split(QLatin1Char('='));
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
    return writeFile(consentFilePath(),
                     yes ? QByteArrayLiteral("Telemetry=True\n") : QByteArrayLiteral("Telemetry=False\n"),
                     UserFileAccess::Kind::Private);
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
