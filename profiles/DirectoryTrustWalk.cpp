#include "profiles/DirectoryTrustWalk.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Symbolic links followed on the way (the kernel's own limit).
const int kMaxLinks = 40;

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

} // namespace

bool DirectoryTrustWalk::walk(const QByteArray &path, Mode mode)
{
    if (path.isEmpty() || path.size() > maxPathLength || !path.startsWith('/'))
        return false;
    QList<QByteArray> pending = pathComponents(path);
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
        const bool create = mode == Mode::CreateAll || (mode == Mode::CreateLast && last);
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
