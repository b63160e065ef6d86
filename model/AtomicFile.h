#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// Replaces a file's whole content in one step: the data goes into a
// temporary file beside the target (".pd-XXXXXX.tmp", a short name of its
// own, so that a target whose name is as long as the file system allows
// can still be written), is synced to disk and then renamed over the
// target, so a crash or a full disk never leaves a truncated or empty
// file. Without a preparation a replaced file keeps its permissions and a
// new one gets 0666 narrowed by the umask. On failure the previous file is
// untouched and no temporary file is left behind.
class AtomicFile {
public:
    // Gives the temporary file its permissions (mode, access control list)
    // through its descriptor before it takes the target's name; false
    // abandons the write.
    using Prepare = std::function<bool(int fd)>;

    static bool write(const QString &path, const QByteArray &data, const Prepare &prepare = Prepare());
};
