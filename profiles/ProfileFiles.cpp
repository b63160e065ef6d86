/*
 * Maps profile names to files directly inside the per-user directory, decides which names the
 * dialogs may accept, and renames profiles by rewriting their file. profileNames strips ".cfg"
 * from file names, so each listed name leads back to its file through profilePath. isValidInput
 * serves the dialogs, while renameProfile and removeProfile run their own isPlainName check before
 * touching any file. Descriptions are kept on one line through encodeDescription and
 * decodeDescription. renameProfile copies every line except the description unchanged, using the
 * bytes kept by SettingsFileReader.
 */
#include "profiles/ProfileFiles.h"

#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char kSuffix[] = ".cfg";

// A name that names exactly one file directly inside the per-user
// directory: not empty, no path separator, not "." or "..".
bool isPlainName(const QString &name)
{
    // A "/" would lead into another directory. A NUL character cannot be part of a file name.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..") && !name.contains(QChar(0));
}

} // namespace

QString ProfileFiles::profilePath(const QString &name)
{
    // The name is joined as given, without any check; renameProfile and removeProfile check theirs
    // with isPlainName first.
    return userDirectory + name + QLatin1String(kSuffix);
}

bool ProfileFiles::isProfileFile(const QString &path)
{
    return SettingsStore::isProfileFile(path);
}

QStringList ProfileFiles::profileNames()
{
    QStringList names;
    // An empty or refused directory yields no names instead of a listing of some other place.
    if (userDirectory.isEmpty() || !SettingsStore::userDirectoryIsSafe())
        return names;
    const QDir directory(userDirectory);
    // Hidden also lists files whose names start with ".", even though isValidInput would not let a
    // new profile take such a name. Symbolic links are left out.
    const QFileInfoList files =
        directory.entryInfoList({QStringLiteral("*.cfg")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                                QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (!isProfileFile(file.filePath()))
            continue;
        // Only the ending goes: the row's name must lead back to its file.
        QString name = file.fileName();
        // sizeof counts the array's closing NUL, so the chop removes four characters: "Draft.cfg"
        // becomes "Draft".
        name.chop(int(sizeof kSuffix) - 1);
        // A file named just ".cfg" would give an empty name and is left out.
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QStringList ProfileFiles::reservedQueueNames()
{
    // CUPS_SERVERROOT moves the server's configuration directory, so the PPDs are looked up under
    // it when it is set.
    QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT");
    if (serverRoot.isEmpty())
        serverRoot = QStringLiteral("/etc/cups");
    QStringList names;
    const QFileInfoList ppds = QDir(serverRoot + QStringLiteral("/ppd")).entryInfoList(QDir::Files);
    for (const QFileInfo &ppd : ppds)
        names.append(ppd.completeBaseName());
    // contains compares with case here, so two names that differ only in case are both kept;
    // isValidInput compares them ignoring case anyway.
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
    // simplified trims the ends and folds inner runs of blanks, so "  Factory   Default " is
    // refused like "Factory Default". Reserved names, however, are compared with the name as
    // typed.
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
    // Other_Control covers tab, line feed and the other C0 and C1 control characters.
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('"') || c == QLatin1Char('`')
            || c == QLatin1Char(';') || c.category() == QChar::Other_Control)
            return false;
    }
    if (description.size() > kMaxDescriptionLength)
        return false;
    // The limit counts UTF-8 bytes, not characters. A name of 251 ASCII letters passes, but 126
    // characters of "é" take 252 bytes and fail. Together with ".cfg", a name that passes stays
    // within 255 bytes.
    return name.toUtf8().size() <= kMaxNameBytes;
}

QString ProfileFiles::encodeDescription(const QString &description)
{
    QString text = description;
    // "\r\n" is replaced before a lone "\r", so a Windows line end becomes one line break, not
    // two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString stored;
    stored.reserve(text.size() + 8);
    // Doubling backslashes lets a stored backslash followed by n be told apart from an encoded
    // line break. A text holding backslash and n is stored as backslash, backslash, n.
    for (const QChar c : qAsConst(text)) {
        if (c == QLatin1Char('\\'))
            stored += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            stored += QLatin1String("\\n");
        else
            stored += c;
    }
    return stored;
}

QString ProfileFiles::decodeDescription(const QString &stored)
{
    // "\\" is one backslash and "\n" a line break; any other backslash
    // stands for itself, as in descriptions written before backslashes
    // were doubled.
    QString description;
    description.reserve(stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // A null QChar past the end sends a trailing lone backslash to the last branch, where it
        // stays as itself.
        const QChar next = i + 1 < stored.size() ? stored.at(i + 1) : QChar();
        // Skipping the second character with ++i consumes the pair whole: stored backslash,
        // backslash, n decodes to a backslash followed by n, not to a line break.
        if (c == QLatin1Char('\\') && next == QLatin1Char('\\')) {
            description += c;
            ++i;
        } else if (c == QLatin1Char('\\') && next == QLatin1Char('n')) {
            description += QLatin1Char('\n');
            ++i;
        } else {
            description += c;
        }
    }
    return description;
}

QString ProfileFiles::readDescription(const QString &path)
{
    QVector<SettingsFileReader::Line> lines;
    // wholeValue decodes the line body itself, not the entry, which stops after maxEntryLength
    // characters.
    if (!SettingsStore::userDirectoryIsSafe() || !SettingsStore::readSettingsFile(path, &lines))
        return QString();
    const SettingsFileReader::Line *line = SettingsFileReader::find(lines, SettingsFileReader::descriptionKey);
    return line ? line->wholeValue() : QString();
}

ProfileFiles::RenameResult ProfileFiles::renameProfile(const QString &oldName, const QString &newName,
                                                       const QString &description)
{
    // The check is repeated here because the paths are built straight from the arguments, whatever
    // a dialog accepted.
    if (!isPlainName(oldName) || !isPlainName(newName) || !SettingsStore::userDirectoryIsSafe())
        return RenameResult::Failed;
    const QString oldPath = profilePath(oldName);
    const QString newPath = profilePath(newName);
    // Another profile, or any other file, of the new name stays as it is.
    if (newPath != oldPath && (QFileInfo(newPath).exists() || QFileInfo(newPath).isSymLink()))
        return RenameResult::NameInUse;
    QVector<SettingsFileReader::Line> lines;
    // The old file is read in full before anything is written, so a failed read leaves both names
    // untouched.
    if (!SettingsStore::readSettingsFile(oldPath, &lines))
        return RenameResult::Failed;

    // Only the description entry changes; every other line is copied byte
    // for byte, whatever its encoding or line end.
    const QByteArray entry =
        (SettingsFileReader::descriptionKey + QLatin1Char('=') + encodeDescription(description)).toUtf8();
    const SettingsFileReader::Line *old = SettingsFileReader::find(lines, SettingsFileReader::descriptionKey);
    QByteArray content;
    // A file without a description gets one after its two header lines.
    const int insertAt = old ? -1 : qMin(2, lines.size());
    // The loop runs one step past the last line so that an insertAt equal to lines.size() still
    // adds the entry at the end.
    for (int i = 0; i <= lines.size(); ++i) {
        if (i == insertAt) {
            // Without this, a last line that has no line end would run straight into the entry.
            if (!content.isEmpty() && !content.endsWith('\n'))
                content += '\n';
            content += entry + '\n';
        }
        if (i == lines.size())
            break;
        const SettingsFileReader::Line &line = lines.at(i);
        // The pointer comparison picks exactly the line that find returned, the first with that
        // key; later lines with the same key are copied unchanged.
        if (&line == old) {
            const QByteArray end = line.lineEnd();
            // The part before bodyStart, such as a byte order mark, is kept. A last line without a
            // line end gets "\n".
            content += line.bytes.left(line.bodyStart) + entry + (end.isEmpty() ? QByteArray("\n") : end);
        } else {
            content += line.bytes;
        }
    }

    // The new file is written before the old one is removed, so a failure here leaves the old
    // profile as it was.
    if (!SettingsStore::writeUserFile(newPath, content, UserFileAccess::Kind::Private))
        return RenameResult::Failed;
    // OldKept is returned only when the removal failed and the old file is still there; a failed
    // removal of a file that is already gone counts as Renamed.
    if (newPath != oldPath && !QFile::remove(oldPath) && QFileInfo::exists(oldPath))
        return RenameResult::OldKept;
    return RenameResult::Renamed;
}

bool ProfileFiles::removeProfile(const QString &name)
{
    if (!isPlainName(name) || !SettingsStore::userDirectoryIsSafe())
        return false;
    const QString path = profilePath(name);
    // The result of remove is ignored; success means the path is gone. A dangling symbolic link,
    // which exists() does not see, counts as still there.
    QFile::remove(path);
    return !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
}
