#pragma once
#include <QByteArray>

// Who may read the user's files. The per-user directory and every file in
// it are the user's alone: the stored secrets in them are only obscured.
// The print system's filter account ("lp") may pass through the directory
// and read the per-printer settings files, which it reads while printing;
// it gets that through a POSIX access control list. Where the file system
// has no access control lists, the directory and the per-printer settings
// files keep the modes they always had (the directory 0775, the files 0666,
// both narrowed by the umask), so that printing still finds them; the
// other files are the user's alone there too.
class UserFileAccess {
public:
    enum class Kind {
        PrinterSettings,   // the filter account may read it
        Private,           // the user's alone
    };

    // The account the print system's filters run as.
    static const char filterAccount[];

    // Tightens the per-user directory at path: the user's alone (the owner
    // keeps the rights it has), the filter account may pass through it.
    // Only a real directory the effective user owns is touched. False when
    // it could not be changed.
    static bool restrictDirectory(const QByteArray &path);
    // Gives the open file fd the access of kind; for a file that replaces
    // another, previousMode is the mode of the replaced file (0 for a new
    // file), kept where access control lists are not supported. False when
    // the mode could not be set.
    static bool restrictFile(int fd, Kind kind, unsigned previousMode);
};
