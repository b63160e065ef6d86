#pragma once
#include <QByteArray>
#include <QMap>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>

// Clears the cached print settings of a few desktop applications (a text
// editor, a document viewer, an image viewer and an office suite) so that
// they pick up the queue defaults just applied: their print-settings files
// in the home directory are deleted, the editor's page setup is rewritten
// for the applied page size and the office suite's collation default is
// switched on.
//
// Only regular files below the home directory are touched; symbolic links
// are never followed, neither while searching nor while changing a file.
// The search does not enter network or FUSE file systems mounted below the
// home directory (a stale mount would block it for good), and it ends
// after a time limit; the files found until then are treated all the same.
class AppSettingsReset {
public:
    // The home directory is HOME, else the password database entry of the
    // real user id; without either the process ends with exit status 1.
    AppSettingsReset();
    explicit AppSettingsReset(const QString &home);

    // One complete run for the current user.
    static void resetApplicationPrintSettings(const QString &pageSize);
    // The same below the given home directory.
    static void resetApplicationPrintSettings(const QString &pageSize, const QString &home);

    // HOME, else the passwd home of the real user id; empty when neither.
    static QString findHomeDirectory();
    // The page-setup text for a PPD page-size name; empty when there is no
    // template for the size.
    static QByteArray pageSetupText(const QString &pageSize);
    // The first fragment of targetNames that occurs in the path (taken
    // relative to the home directory, beginning with "/"); empty when none
    // matches or the path contains ".tmp".
    QString matchingFragment(const QByteArray &relativePath) const;
    // Rewrites the office suite's registry file contents: in every line
    // containing name="Collate" each "false" becomes "true".
    static QByteArray switchCollateOn(const QByteArray &contents);

    // Whether a file-system type as /proc/self/mountinfo names it ("nfs4",
    // "fuse.sshfs" ...) is a network or FUSE file system.
    static bool isNetworkFileSystemType(const QByteArray &type);
    // The same for a statfs() f_type.
    static bool isNetworkFileSystemMagic(quint32 magic);

    void search();
    void apply(const QString &pageSize);

    // The longest time the search may take (ms).
    int searchTimeLimit = 30000;
    // Milliseconds since an arbitrary start; empty: the steady clock.
    std::function<qint64()> searchClock;
    // The mount table the search reads to find the file systems it leaves
    // out.
    QString mountTablePath = QStringLiteral("/proc/self/mountinfo");
    // Whether the last search ended at the time limit.
    bool searchCutShort() const { return m_cutShort; }

    QString homeDirectory;
    QStringList targetNames;
    // path of a found file -> the fragment it matched
    QMultiHash<QString, QString> foundFiles;
    QMap<QString, QByteArray> pageSetupTemplates;

    // Where the passwd lookup comes from; replaceable so that the no-home
    // case can be exercised.
    static QString (*passwdHomeLookup)();

private:
    void init();
    void walk(int dirFd, dev_t device, QByteArray &relativePath, int depth);
    bool timeIsUp();
    // Places below the home directory (relative, beginning with "/")
    // where a network or FUSE file system is mounted.
    QSet<QByteArray> networkMountsBelowHome() const;
    // Replaces the file at path (apply() has found it a regular file) with
    // contents, keeping its mode.
    static bool replaceFileContents(const QString &path, const QByteArray &contents);

    QList<QByteArray> m_fragments;
    QSet<QByteArray> m_skipped;
    std::function<qint64()> m_clock;
    bool m_cutShort = false;
};
