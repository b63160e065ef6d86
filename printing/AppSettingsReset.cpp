/*
 * Finds, below a home directory, the print-settings files of several desktop applications and
 * resets them. search() must run before apply(): it walks the tree and fills foundFiles, mapping
 * each full path to the fragment it matched, and apply() acts on each path by that fragment:
 * page-setup files are rewritten from the built-in table for the chosen page size, the .xcu
 * registry file gets its Collate lines switched to true, and every other match is deleted. The
 * walk leaves network and FUSE mounts unread, learning them from the mount table before touching
 * the tree and from each subdirectory's device and file-system magic, and stops once timeIsUp()
 * reports searchTimeLimit reached. resetApplicationPrintSettings runs both steps on a fresh
 * object.
 */
#include "printing/AppSettingsReset.h"
#include "model/AtomicFile.h"

#include <QElapsedTimer>
#include <QFile>

#include <memory>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// One page size: ppdName is the key matched against apply()'s page size; every field is copied
// verbatim into the page-setup file.
struct PageSetupRow {
    const char *ppdName;
    const char *displayName;
    const char *width;
    const char *height;
    const char *marginTop;
    const char *marginBottom;
    const char *marginLeft;
    const char *marginRight;
};

// Millimetres, kept as the exact decimal texts the applications write.
const PageSetupRow pageSetupRows[] = {
    {"A3", "A3", "297", "420", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"SRA3", "SRA3", "319.96944444444443", "449.79166666666663", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"A4", "A4", "210", "297", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"A5", "A5", "148", "210", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"A6", "A6", "105", "148", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"B4", "JB4", "257", "364", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"B5", "JB5", "182", "257", "3.5277777777777777", "3.5277777777777777", "7.4083333333333323", "7.4083333333333323"},
    {"ISOB5", "B5", "176", "250", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"B6", "JB6", "128", "182", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"OficioII", "Oficio II", "215.89999999999998", "330.19999999999999", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"Folio", "Folio", "210", "330", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"Statement", "Invoice", "139.69999694824219", "215.89999389648438", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"P8K", "8K", "273.04999999999995", "393.69999999999999", "3.8805555555555551", "4.2333333333333325", "4.2333333333333325", "3.8805555555555551"},
    {"P16K", "16K", "196.84999999999999", "273.04999999999995", "3.8805555555555551", "4.2333333333333325", "4.2333333333333325", "3.8805555555555551"},
    {"OficioMX", "216 x 340 mm", "215.89999999999998", "340.07777777777773", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"P12X18", "12 x 18", "304.79999999999995", "457.19999999999993", "12.699999999999999", "12.699999999999999", "3.8805555555555551", "3.8805555555555551"},
    {"Letter", "US Letter", "215.89999389648438", "279.39999389648438", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Legal", "US Legal", "215.89999389648438", "355.60000610351562", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Executive", "Executive", "184.14999389648438", "266.70001220703125", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Tabloid", "Ledger 11x17", "279.39999999999998", "431.79999999999995", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"EnvPersonal", "Personal Envelope", "92.074996948242188", "165.10000610351562", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Env9", "#9 Envelope", "98.425003051757812", "225.42500305175781", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Env10", "#10 Envelope", "104.77500152587891", "241.30000305175781", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"EnvMonarch", "Monarch Envelope", "98.425003051757812", "190.5", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"EnvDL", "DL Envelope", "110", "220", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"EnvC5", "C5", "162", "229", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"EnvC4", "C4", "229", "324", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"OficioI", "8.5x13.5", "215.89999999999998", "342.89999999999998", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
};

QString passwdHomeOfRealUser()
{
    // getuid() gives the real user, not the effective one; no passwd entry or no home field gives
    // an empty string.
    const struct passwd *pw = getpwuid(getuid());
    if (!pw || !pw->pw_dir)
        return QString();
    return QFile::decodeName(pw->pw_dir);
}

// Deep enough for any real home tree; keeps the walk within the process's
// descriptor limit.
constexpr int maxDepth = 256;

bool readAllNoFollow(const QString &path, QByteArray *contents)
{
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // The type check is made on the opened descriptor, so the file read is the same one that was
    // checked.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Cleared only after the open and the check pass, so an early failure leaves the caller's
    // buffer as it was; a later read error returns false with part of the file in it.
    contents->clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        contents->append(buffer, int(n));
    }
    ::close(fd);
    return true;
}

// A mount point as /proc/self/mountinfo writes it: blanks, tabs, line
// feeds and backslashes are octal escapes ("\\040").
QByteArray unescapeMountField(const QByteArray &field)
{
    auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // Needs a backslash followed by three octal digits; "a\040b" gives (0<<6)|(4<<3)|0 = 32, a
        // blank, so "a b". Anything shorter is copied unchanged.
        if (field.at(i) == '\\' && i + 3 < field.size() && isOctal(field.at(i + 1))
            && isOctal(field.at(i + 2)) && isOctal(field.at(i + 3))) {
            out += char(((field.at(i + 1) - '0') << 6) | ((field.at(i + 2) - '0') << 3)
                        | (field.at(i + 3) - '0'));
            i += 3;
        } else {
            out += field.at(i);
        }
    }
    return out;
}

bool isRegularFile(const QString &path)
{
    struct stat st;
    // lstat, so a symbolic link counts as not regular and apply() skips a path that became a link
    // after the search.
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// Replaceable lookup used only when HOME is unset or empty; a null pointer gives an empty home.
QString (*AppSettingsReset::passwdHomeLookup)() = passwdHomeOfRealUser;

// The delegating constructor has already run; with neither HOME nor a passwd home the process
// exits with status 1.
AppSettingsReset::AppSettingsReset() : AppSettingsReset(findHomeDirectory())
{
    if (homeDirectory.isEmpty())
        std::exit(1);
}

AppSettingsReset::AppSettingsReset(const QString &home)
{
    init();
    homeDirectory = home;
    // Trailing slashes are removed because walk's relative paths start with "/" and are appended
    // to this; "/home/u//" becomes "/home/u", while a lone "/" is kept.
    while (homeDirectory.size() > 1 && homeDirectory.endsWith(QLatin1Char('/')))
        homeDirectory.chop(1);
}

void AppSettingsReset::init()
{
    // One template per table row, keyed by ppdName, so apply() only looks up the finished text.
    for (const PageSetupRow &row : pageSetupRows)
        pageSetupTemplates.insert(QString::fromLatin1(row.ppdName),
                                  pageSetupText(QString::fromLatin1(row.ppdName)));
    targetNames = QStringList{QStringLiteral("gedit-print-settings"), QStringLiteral("gedit-page-setup"),
                   QStringLiteral("evince/print-settings"), QStringLiteral("eog-print-settings.ini"),
                   QStringLiteral("/user/registrymodifications.xcu")};
    // m_fragments keeps the order of targetNames, so matchingFragment can return targetNames.at(i)
    // for a match at index i.
    for (const QString &name : qAsConst(targetNames))
        m_fragments.append(name.toLatin1());
}

QString AppSettingsReset::findHomeDirectory()
{
    // HOME wins over the passwd entry even when the two differ.
    const QByteArray env = qgetenv("HOME");
    if (!env.isEmpty())
        return QFile::decodeName(env);
    return passwdHomeLookup ? passwdHomeLookup() : QString();
}

QByteArray AppSettingsReset::pageSetupText(const QString &pageSize)
{
    // Only an exact ppdName match builds text; "A4" gives "[Page Setup]", then "PPDName=A4",
    // "DisplayName=A4", "Width=210", "Height=297", the four margins and "Orientation=portrait",
    // one per line. An unknown size gives an empty array.
    for (const PageSetupRow &row : pageSetupRows) {
        if (pageSize != QLatin1String(row.ppdName))
            continue;
        QByteArray text("[Page Setup]\n");
        text += QByteArray("PPDName=") + row.ppdName + '\n';
        text += QByteArray("DisplayName=") + row.displayName + '\n';
        text += QByteArray("Width=") + row.width + '\n';
        text += QByteArray("Height=") + row.height + '\n';
        text += QByteArray("MarginTop=") + row.marginTop + '\n';
        text += QByteArray("MarginBottom=") + row.marginBottom + '\n';
        text += QByteArray("MarginLeft=") + row.marginLeft + '\n';
        text += QByteArray("MarginRight=") + row.marginRight + '\n';
        text += "Orientation=portrait\n";
        return text;
    }
    return QByteArray();
}

QString AppSettingsReset::matchingFragment(const QByteArray &relativePath) const
{
    // Any path holding ".tmp", in a directory name too, matches nothing; otherwise the first
    // fragment found as a substring, in targetNames order, decides.
    if (relativePath.contains(".tmp"))
        return QString();
    for (int i = 0; i < m_fragments.size(); ++i) {
        if (relativePath.contains(m_fragments.at(i)))
            return targetNames.at(i);
    }
    return QString();
}

QByteArray AppSettingsReset::switchCollateOn(const QByteArray &contents)
{
    QByteArray out;
    out.reserve(contents.size() + 64);
    int start = 0;
    while (start < contents.size()) {
        int end = contents.indexOf('\n', start);
        // Each piece includes its line feed, so output and input differ only on changed lines; a
        // last line without a line feed is kept as it is.
        end = end < 0 ? contents.size() : end + 1;
        QByteArray line = contents.mid(start, end - start);
        // Every "false" on a line naming Collate becomes "true", and no other line is touched, so
        // apply() can compare the result with the input to see whether to write.
        if (line.contains("name=\"Collate\""))
            line.replace("false", "true");
        out += line;
        start = end;
    }
    return out;
}

bool AppSettingsReset::isNetworkFileSystemType(const QByteArray &type)
{
    // Remote and cluster file systems, automounts (which mount such file
    // systems on first access) and every FUSE file system: a server or a
    // user-space daemon that stops answering blocks whoever looks inside.
    static const char *const networkTypes[] = {
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "smb2", "ncpfs", "9p", "afs", "coda", "ceph",
        "glusterfs", "lustre", "gpfs", "beegfs", "orangefs", "pvfs2", "ocfs2", "gfs2", "autofs",
        "davfs", "sshfs", "fuse", "fuseblk", "virtiofs", "vboxsf", "vmhgfs"};
    for (const char *network : networkTypes)
        if (type == network)
            return true;
    // Beyond the exact names, any FUSE subtype such as "fuse.sshfs" counts.
    return type.startsWith("fuse.");
}

bool AppSettingsReset::isNetworkFileSystemMagic(quint32 magic)
{
    // Compared with statfs f_type for mount points the mount table did not list.
    static const quint32 networkMagics[] = {
        0x6969,      // NFS
        0x517B,      // SMB
        0xFF534D42,  // CIFS
        0xFE534D42,  // SMB2
        0x564C,      // NCP
        0x01021997,  // 9P
        0x5346414F,  // AFS
        0x6B414653,  // kAFS
        0x73757245,  // Coda
        0x00C36400,  // Ceph
        0x0BD00BD0,  // Lustre
        0x47504653,  // GPFS
        0x7461636F,  // OCFS2
        0x01161970,  // GFS2
        0x0187,      // autofs
        0x65735546,  // FUSE (sshfs, glusterfs, virtiofs ...)
    };
    for (quint32 network : networkMagics)
        if (magic == network)
            return true;
    return false;
}

QSet<QByteArray> AppSettingsReset::networkMountsBelowHome() const
{
    QSet<QByteArray> mounts;
    QByteArray home = QFile::encodeName(homeDirectory);
    // Canonical path, so a home reached through a link still matches the mount points in the
    // table; on failure the given path is used.
    if (char *real = ::realpath(home.constData(), nullptr)) {
        home = real;
        ::free(real);
    }
    // The trailing slash keeps "/home/u" from matching mounts under "/home/uv".
    if (!home.endsWith('/'))
        home += '/';
    QFile table(mountTablePath);
    // An unreadable table gives no skipped paths; the walk then relies on its device and magic
    // checks alone.
    if (!table.open(QIODevice::ReadOnly))
        return mounts;
    // ID PARENT MAJ:MIN ROOT MOUNTPOINT OPTIONS [OPTIONAL...] - TYPE SOURCE ...
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const int separator = fields.indexOf("-");
        // Fields 0 to 5 are fixed, so the "-" separator cannot come before index 6; malformed
        // lines and the empty last line are skipped.
        if (separator < 6 || separator + 1 >= fields.size())
            continue;
        const QByteArray mountPoint = unescapeMountField(fields.at(4));
        // The home directory itself is excluded by the length test. The mount is stored in walk's
        // relative form: home "/home/u/" and mount "/home/u/net" give mid(7) = "/net".
        if (mountPoint.size() > home.size() && mountPoint.startsWith(home)
            && isNetworkFileSystemType(fields.at(separator + 1)))
            mounts.insert(mountPoint.mid(home.size() - 1));
    }
    return mounts;
}

bool AppSettingsReset::timeIsUp()
{
    // Latches: once the limit is reached, every later call returns true for the rest of this
    // search.
    if (!m_cutShort && m_clock() >= searchTimeLimit)
        m_cutShort = true;
    return m_cutShort;
}

void AppSettingsReset::search()
{
    // Results and the time-up flag are reset, so a second search on the same object starts over.
    foundFiles.clear();
    m_cutShort = false;
    if (homeDirectory.isEmpty())
        return;
    if (searchClock) {
        const qint64 start = searchClock();
        // An injected clock is made relative to its value now, so m_clock always gives
        // milliseconds since the search began.
        m_clock = [this, start]() { return searchClock() - start; };
    } else {
        // Held by a shared pointer so that the lambda, and any copy of m_clock, keeps the timer
        // alive.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer]() { return timer->elapsed(); };
    }
    // Read before anything below the home directory is touched: even a
    // stat() of a stale mount point can block.
    m_skipped = networkMountsBelowHome();
    const int fd = ::open(QFile::encodeName(homeDirectory).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (fd < 0)
        return;
    if (fstat(fd, &st) != 0) {
        ::close(fd);
        return;
    }
    QByteArray relative;
    relative.reserve(4096);
    // The descriptor passes to walk, which closes it; home's device is the reference for the first
    // level's mount check.
    walk(fd, st.st_dev, relative, 0);
}

// Lists one directory (the descriptor is consumed). Directories are opened
// relative to their parent with O_NOFOLLOW, so a symbolic link never leads
// the search out of the tree, whatever it is swapped for meanwhile. A
// directory on another device than its parent is a mount point: one of a
// network or FUSE file system that the mount table did not show is left
// unread.
void AppSettingsReset::walk(int dirFd, dev_t device, QByteArray &relativePath, int depth)
{
    // Failure closes the descriptor here because walk owns it from the call on.
    DIR *dir = fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    // relativePath is one buffer shared by every level: each entry truncates back to this length
    // before appending, so in "/a" the entry "b" gives "/a/b", and the truncate at the end gives
    // the caller its path back.
    const int baseLength = relativePath.size();
    // Checked once per entry; when time is up every level stops and foundFiles keeps what was
    // found so far.
    while (!timeIsUp()) {
        const struct dirent *entry = readdir(dir);
        if (!entry)
            break;
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        relativePath.truncate(baseLength);
        relativePath += '/';
        relativePath += name;
        // Tested before any stat or open, so a network mount listed in the table is never touched.
        if (m_skipped.contains(relativePath))
            continue;
        unsigned char type = entry->d_type;
        // Some file systems leave d_type unset; fstatat without following links fills it in, and
        // anything neither directory nor regular file is treated as a link and ignored.
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
        }
        if (type == DT_REG) {
            const QString fragment = matchingFragment(relativePath);
            if (!fragment.isEmpty())
                foundFiles.insert(homeDirectory + QFile::decodeName(relativePath), fragment);
        } else if (type == DT_DIR && depth < maxDepth) {
            const int child = openat(dirfd(dir), name,
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0)
                continue;
            struct stat st;
            struct statfs fs;
            // A child on its parent's device needs no statfs; on another device it is read only
            // when statfs succeeds and shows no network magic.
            if (fstat(child, &st) != 0
                || (st.st_dev != device
                    && (fstatfs(child, &fs) != 0 || isNetworkFileSystemMagic(quint32(fs.f_type))))) {
                ::close(child);
                continue;
            }
            // The child's own device is passed down, so a nested mount is compared with its
            // parent, not with home.
            walk(child, st.st_dev, relativePath, depth + 1);
        }
    }
    relativePath.truncate(baseLength);
    closedir(dir);
}

bool AppSettingsReset::replaceFileContents(const QString &path, const QByteArray &contents)
{
    // A file the user may not write stays as it is.
    if (access(QFile::encodeName(path).constData(), W_OK) != 0)
        return false;
    return AtomicFile::write(path, contents);
}

void AppSettingsReset::apply(const QString &pageSize)
{
    // Looked up once for all page-setup files; a size missing from the table yields an empty
    // array.
    const QByteArray pageSetup = pageSetupTemplates.value(pageSize);
    for (auto it = foundFiles.cbegin(); it != foundFiles.cend(); ++it) {
        const QString &path = it.key();
        const QString &fragment = it.value();
        // Checked again because files may have changed since the search.
        if (!isRegularFile(path))
            continue;
        if (fragment == QLatin1String("gedit-page-setup")) {
            replaceFileContents(path, pageSetup);
        } else if (fragment == QLatin1String("/user/registrymodifications.xcu")) {
            QByteArray contents;
            // Read without following links; an unreadable file is left alone.
            if (!readAllNoFollow(path, &contents))
                continue;
            const QByteArray rewritten = switchCollateOn(contents);
            if (rewritten != contents)
                replaceFileContents(path, rewritten);
        } else {
            ::unlink(QFile::encodeName(path).constData());
        }
    }
}

void AppSettingsReset::resetApplicationPrintSettings(const QString &pageSize)
{
    // Home comes from HOME or the passwd entry; the process exits when neither gives one.
    AppSettingsReset reset;
    reset.search();
    reset.apply(pageSize);
}

void AppSettingsReset::resetApplicationPrintSettings(const QString &pageSize, const QString &home)
{
    // The given home is used as is; an empty one makes search() return at once, so apply() does
    // nothing.
    AppSettingsReset reset(home);
    reset.search();
    reset.apply(pageSize);
}
