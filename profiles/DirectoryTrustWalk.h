#pragma once
#include <QByteArray>

// Decides whether a directory may hold the user's files, walking its path
// from "/" level by level, and creates missing levels on the way when
// asked. Refused is what another user could have planted or could replace:
// symbolic links on the way are followed only when root or the user owns
// them (an installation may link a shared directory elsewhere), no
// directory passed may be writable by everyone without the sticky bit, and
// the directory itself must be a real directory (never a link) owned by
// the effective user and not writable by everyone.
class DirectoryTrustWalk {
public:
    enum class Mode {
        CheckOnly,     // create nothing
        CreateLast,    // create only the last level
        CreateAll,     // create every missing level (mode 0775)
    };

    // Longest path that is walked.
    static const int maxPathLength = 256;

    // Whether the directory at path (absolute, local 8-bit) may be used,
    // after creating levels as mode says.
    static bool walk(const QByteArray &path, Mode mode);
};
