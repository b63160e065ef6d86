#include "profiles/ProfileFiles.h"

#include "model/AtomicFile.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

const char kProfileHeader[] = "[Profile]";
const char kDescriptionKey[] = "ProfileDescription=";
const char kSuffix[] = ".cfg";

// A name that names exactly one file directly inside the per-user
// directory: not empty, no path separator, not "." or "..".
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..") && !name.contains(QChar(0));
}

bool readLines(const QString &path, QStringList *lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd())
        lines->append(in.readLine());
    return true;
}

} // namespace

QString ProfileFiles::profilePath(const QString &name)
{
    return userDirectory + name + QLatin1String(kSuffix);
}

bool ProfileFiles::isProfileFile(const QString &path)
{
    return SettingsStore::readProfileKeys(path).contains(QLatin1String(kProfileHeader));
}

QStringList ProfileFiles::profileNames()
{
    QStringList names;
    if (userDirectory.isEmpty() || !SettingsStore::userDirectoryIsSafe())
        return names;
    const QDir directory(userDirectory);
    const QFileInfoList files =
        directory.entryInfoList({QStringLiteral("*.cfg")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                                QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (!isProfileFile(file.filePath()))
            continue;
        // Only the ending goes: the row's name must lead back to its file.
        QString name = file.fileName();
        name.chop(int(sizeof kSuffix) - 1);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QStringList ProfileFiles::reservedQueueNames()
{
    QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT");
    if (serverRoot.isEmpty())
        serverRoot = QStringLiteral("/etc/cups");
    QStringList names;
    const QFileInfoList ppds = QDir(serverRoot + QStringLiteral("/ppd")).entryInfoList(QDir::Files);
    for (const QFileInfo &ppd : ppds)
        names.append(ppd.completeBaseName());
    for (const QString &queue : qAsConst(knownPrinters)) {
        if (!names.contains(queue))
            names.append(queue);
    }
    return names;
}

const QStringList &ProfileFiles::factoryDefaultNames()
{
    static const QStringList names{
        QStringLiteral("Factory Default"),
        QStringLiteral("Paramètres du fabricant"),
        QStringLiteral("Werkseinstellung"),
        QStringLiteral("Impostazioni fabbrica"),
        QStringLiteral("Valor predeterminado de fábrica"),
        QStringLiteral("Padrão de fábrica"),
    };
    return names;
}

bool ProfileFiles::isValidInput(const QString &name, const QString &description,
                                const QStringList &reservedNames)
{
    if (name.isEmpty())
        return false;
    const QString simplified = name.simplified();
    for (const QString &factory : factoryDefaultNames()) {
        if (simplified.compare(factory, Qt::CaseInsensitive) == 0)
            return false;
    }
    for (const QString &reserved : reservedNames) {
        if (name.compare(reserved, Qt::CaseInsensitive) == 0)
            return false;
    }
    // A leading "." also refuses "." and "..", which name directories.
    if (name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('"') || c == QLatin1Char('`')
            || c == QLatin1Char(';') || c.category() == QChar::Other_Control)
            return false;
    }
    if (description.size() > kMaxDescriptionLength)
        return false;
    return name.toUtf8().size() <= kMaxNameBytes;
}

QString ProfileFiles::encodeDescription(const QString &description)
{
    QString stored = description;
    stored.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    stored.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    stored.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return stored;
}

QString ProfileFiles::decodeDescription(const QString &stored)
{
    QString description = stored;
    description.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return description;
}

QString ProfileFiles::readDescription(const QString &path)
{
    QStringList lines;
    if (!SettingsStore::userDirectoryIsSafe() || !readLines(path, &lines))
        return QString();
    for (const QString &line : qAsConst(lines)) {
        if (line.startsWith(QLatin1String(kDescriptionKey)))
            return line.mid(int(sizeof kDescriptionKey) - 1);
    }
    return QString();
}

bool ProfileFiles::renameProfile(const QString &oldName, const QString &newName,
                                 const QString &description, bool *oldKept)
{
    if (oldKept)
        *oldKept = false;
    if (!isPlainName(oldName) || !isPlainName(newName) || !SettingsStore::userDirectoryIsSafe())
        return false;
    const QString oldPath = profilePath(oldName);
    const QString newPath = profilePath(newName);
    QStringList lines;
    if (!readLines(oldPath, &lines))
        return false;

    // Only the description entry changes; a value elsewhere that merely
    // mentions the word stays as it is.
    const QString entry = QLatin1String(kDescriptionKey) + encodeDescription(description);
    bool replaced = false;
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String(kDescriptionKey))) {
            line = entry;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        lines.insert(qMin(2, lines.size()), entry);
    QString content;
    for (const QString &line : qAsConst(lines))
        content += line + QLatin1Char('\n');

    if (!AtomicFile::write(newPath, content.toUtf8()))
        return false;
    if (newPath != oldPath && !QFile::remove(oldPath) && QFileInfo::exists(oldPath)) {
        if (oldKept)
            *oldKept = true;
    }
    return true;
}

bool ProfileFiles::removeProfile(const QString &name)
{
    if (!isPlainName(name) || !SettingsStore::userDirectoryIsSafe())
        return false;
    const QString path = profilePath(name);
    QFile::remove(path);
    return !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
}
