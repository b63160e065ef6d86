#include "profiles/UserFileAccess.h"

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

const char UserFileAccess::filterAccount[] = "lp";

namespace {

enum class AclResult { Set, Unsupported, Failed };

// The permission letters of the owner's bits of mode.
QByteArray ownerPermissions(mode_t mode)
{
    QByteArray text("---");
    if (mode & S_IRUSR)
        text[0] = 'r';
    if (mode & S_IWUSR)
        text[1] = 'w';
    if (mode & S_IXUSR)
        text[2] = 'x';
    return text;
}

// The access control list of the owner's rights (ownerMode's owner bits)
// plus read (files) or search (directories) for the filter account; null
// when the account does not exist.
acl_t aclWithFilterAccount(mode_t ownerMode, bool directory)
{
    const passwd *account = getpwnam(UserFileAccess::filterAccount);
    if (!account)
        return nullptr;
    const QByteArray filter = directory ? "--x" : "r--";
    const QByteArray text = "u::" + ownerPermissions(ownerMode) + ",u:"
                            + QByteArray::number(qulonglong(account->pw_uid)) + ':' + filter
                            + ",g::---,m::" + filter + ",o::---";
    return acl_from_text(text.constData());
}

AclResult setAcl(int fd, acl_t acl)
{
    if (!acl)
        return AclResult::Failed;
    const int rc = acl_set_fd(fd, acl);
    const int error = errno;
    acl_free(acl);
    if (rc == 0)
        return AclResult::Set;
    return (error == ENOTSUP || error == EOPNOTSUPP) ? AclResult::Unsupported : AclResult::Failed;
}

mode_t umaskValue()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Only the owner's rights (mode's owner bits): named entries of an
// inherited or earlier list are dropped too.
bool setOwnerOnly(int fd, mode_t mode)
{
    if (setAcl(fd, acl_from_mode(mode)) == AclResult::Set)
        return true;
    return fchmod(fd, mode) == 0;
}

} // namespace

bool UserFileAccess::restrictDirectory(const QByteArray &path)
{
    // Without a trailing "/", so that a link in the last place is not followed.
    QByteArray directory = path;
    while (directory.size() > 1 && directory.endsWith('/'))
        directory.chop(1);
    const int fd = open(directory.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
    if (ok) {
        // The owner keeps the rights it has (a directory made read-only
        // stays so); the others lose theirs.
        const mode_t owner = st.st_mode & S_IRWXU;
        switch (setAcl(fd, aclWithFilterAccount(owner, true))) {
        case AclResult::Set:
            break;
        case AclResult::Unsupported:
            // The filter still has to reach the per-printer files.
            break;
        case AclResult::Failed:
            ok = setOwnerOnly(fd, owner);
            break;
        }
    }
    close(fd);
    return ok;
}

bool UserFileAccess::restrictFile(int fd, Kind kind, unsigned previousMode)
{
    if (kind == Kind::Private)
        return setOwnerOnly(fd, 0600);
    switch (setAcl(fd, aclWithFilterAccount(0600, false))) {
    case AclResult::Set:
        return true;
    case AclResult::Unsupported:
        return fchmod(fd, previousMode ? mode_t(previousMode & 07777) : (0666 & ~umaskValue())) == 0;
    case AclResult::Failed:
        break;
    }
    return setOwnerOnly(fd, 0600);
}
