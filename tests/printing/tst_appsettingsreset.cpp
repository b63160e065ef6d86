// The reset of other applications' print settings against a temporary
// home tree; the search's time limit and the file systems it leaves out.
#include "printing/AppSettingsReset.h"
#include "support/EnvOverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exercises AppSettingsReset, which searches a home directory for other applications' print
// setting files, deletes them, and rewrites a page setup file and an office registry file instead
// of deleting those two. A Tree fixture builds a temporary home with targets, decoys and symbolic
// links leading out of it, and checkOutsideUntouched confirms that nothing outside was changed.
// Other slots cover fragment matching, network file system names and magic numbers, a mount table
// that keeps remote mounts out of the search, a search clock that cuts the search short, and the
// home directory lookup. Passing this switch makes main run a reset with no home at all, whose
// exit code noHomeEndsTheProcess checks.
const char *const noHomeChildSwitch = "--reset-without-home";

// The exact bytes pageSetupText gives for A4. resetForPageSize and homePathIsNotMatched also
// expect this text in the rewritten page setup file.
const QByteArray a4PageSetup =
    "[Page Setup]\n"
    "PPDName=A4\n"
    "DisplayName=A4\n"
    "Width=210\n"
    "Height=297\n"
    "MarginTop=3.5277777777777777\n"
    "MarginBottom=3.5277777777777777\n"
    "MarginLeft=4.2333333333333325\n"
    "MarginRight=4.2333333333333325\n"
    "Orientation=portrait\n";

// The Collate line in the first item and the unprefixed name="Collate" line in the last item
// should change, while the UseSystemPrintDialog line must keep its false. In the last item both
// <value> and <old> hold false, so every false on a matching line is turned to true.
const QByteArray registryBefore =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Print/Option/Writer\"><prop oor:name=\"Collate\" "
    "oor:op=\"fuse\"><value>false</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"UseSystemPrintDialog\" "
    "oor:op=\"fuse\"><value>false</value></prop></item>\n"
    "<item oor:path=\"/x\"><prop name=\"Collate\"><value>false</value><old>false</old></prop></item>\n"
    "</oor:items>\n";

const QByteArray registryAfter =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Print/Option/Writer\"><prop oor:name=\"Collate\" "
    "oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"UseSystemPrintDialog\" "
    "oor:op=\"fuse\"><value>false</value></prop></item>\n"
    "<item oor:path=\"/x\"><prop name=\"Collate\"><value>true</value><old>true</old></prop></item>\n"
    "</oor:items>\n";

// Creates missing parent directories, truncates, requires every byte to be written, and then sets
// the permission bits with chmod, so the mode is exactly the one passed whatever the umask is.
// Returns false if any step fails.
bool writeFile(const QString &path, const QByteArray &contents, mode_t mode = 0644)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = file.write(contents) == contents.size();
    file.close();
    return ok && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The "<missing>" sentinel keeps a deleted file from comparing equal to an expected empty
// contents, which resetForPageSize relies on.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// lstat reports on the path itself without following a link. The mask keeps the permission and
// special bits, and 0 is returned when lstat fails.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// True only when the path is itself a link, which confirms that a link was neither removed nor
// replaced by a regular file.
bool isSymlink(const QString &path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

class TstAppSettingsReset : public QObject {
    Q_OBJECT

    // A home tree with every kind of target, decoys and links that point
    // out of it; `outside` holds the link targets.
    struct Tree {
        // Owns the whole tree, including `outside`, which is removed when the Tree is destroyed.
        QTemporaryDir base;
        QString home;
        QString outside;
        // Each setup step is chained with &&, so the first failure skips the rest and leaves ok
        // false; every test checks ok before using the tree.
        bool ok = false;
        explicit Tree(const QString &homeName = QStringLiteral("home"))
        {
            home = base.path() + QLatin1Char('/') + homeName;
            outside = base.path() + QStringLiteral("/outside");
            ok = base.isValid() && QDir().mkpath(home) && QDir().mkpath(outside);
            ok = ok && writeFile(at(".config/gedit/gedit-print-settings"), "[Print Settings]\nn-copies=3\n");
            // Mode 0640, and 0600 for the registry file below, let resetForPageSize confirm that a
            // rewrite keeps the file's mode.
            ok = ok && writeFile(at(".config/gedit/gedit-page-setup"), "[Page Setup]\nPPDName=Letter\n", 0640);
            // The decoy names contain a fragment, but ".tmp" keeps them from matching, so they
            // must keep their "decoy" contents.
            ok = ok && writeFile(at(".config/gedit/gedit-print-settings.tmp"), "decoy");
            ok = ok && writeFile(at(".config/gedit/gedit-page-setup.tmp"), "decoy");
            ok = ok && writeFile(at(".config/evince/print-settings"), "[Print Settings]\n");
            ok = ok && writeFile(at(".config/eog/eog-print-settings.ini"), "[Print Settings]\n");
            ok = ok && writeFile(at(".config/libreoffice/4/user/registrymodifications.xcu"), registryBefore, 0600);
            // both fragments: the first of the list wins, so it is deleted
            ok = ok && writeFile(at("old/gedit-page-setup/gedit-print-settings"), "both");
            ok = ok && writeFile(at("notes.txt"), "keep");
            // The viewer fragment is "evince/print-settings", so this file, with no such directory
            // above it, must stay.
            ok = ok && writeFile(at("Documents/print-settings"), "keep: no evince/ before it");
            // links named like targets, pointing out of the tree
            ok = ok && writeFile(outside + "/victim-settings", "outside");
            ok = ok && writeFile(outside + "/victim-page-setup", "outside");
            ok = ok && writeFile(outside + "/linked-dir/gedit-print-settings", "outside");
            ok = ok && writeFile(outside + "/user/registrymodifications.xcu", registryBefore);
            ok = ok && QDir().mkpath(at(".config/evince2/evince"));
            // A link whose path matches the viewer fragment but leads to a file outside; it must
            // not be deleted or followed.
            ok = ok && QFile::link(outside + "/victim-settings", at(".config/evince2/evince/print-settings"));
            ok = ok && QDir().mkpath(at("links"));
            // The links below cover a page setup name linked to an outside file, a directory link
            // leading to an outside file that matches a fragment, and a link to the outside
            // directory that holds a registry file under user/. The search must not write through
            // any of them.
            ok = ok && QFile::link(outside + "/victim-page-setup", at("links/gedit-page-setup"));
            ok = ok && QFile::link(outside + "/linked-dir", at("links/gedit"));
            ok = ok && QFile::link(outside, at("links/office"));
        }
        // Joins the relative path under home without normalising it.
        QString at(const QString &relative) const { return home + QLatin1Char('/') + relative; }
    };

    void checkOutsideUntouched(const Tree &tree)
    {
        QCOMPARE(readFile(tree.outside + "/victim-settings"), QByteArray("outside"));
        QCOMPARE(readFile(tree.outside + "/victim-page-setup"), QByteArray("outside"));
        QCOMPARE(readFile(tree.outside + "/linked-dir/gedit-print-settings"), QByteArray("outside"));
        QCOMPARE(readFile(tree.outside + "/user/registrymodifications.xcu"), registryBefore);
        // Only these two links are checked as links; the directory links are checked through the
        // outside contents above.
        QVERIFY(isSymlink(tree.at(".config/evince2/evince/print-settings")));
        QVERIFY(isSymlink(tree.at("links/gedit-page-setup")));
    }

private slots:
    void templates()
    {
        // Template names match case-sensitively ("a4" gives nothing), and custom sizes have no
        // template; both give an empty result.
        QCOMPARE(AppSettingsReset::pageSetupText("A4"), a4PageSetup);
        // The display name need not be the PPD name, and the numbers appear with exactly the
        // digits shown.
        QCOMPARE(AppSettingsReset::pageSetupText("Statement"),
                 QByteArray("[Page Setup]\nPPDName=Statement\nDisplayName=Invoice\nWidth=139.69999694824219\n"
                            "Height=215.89999389648438\nMarginTop=4.2333333333333325\n"
                            "MarginBottom=4.2333333333333325\nMarginLeft=4.2333333333333325\n"
                            "MarginRight=4.2333333333333325\nOrientation=portrait\n"));
        // Margins may differ between sides, as here where top and right differ from bottom and
        // left.
        QCOMPARE(AppSettingsReset::pageSetupText("P8K"),
                 QByteArray("[Page Setup]\nPPDName=P8K\nDisplayName=8K\nWidth=273.04999999999995\n"
                            "Height=393.69999999999999\nMarginTop=3.8805555555555551\n"
                            "MarginBottom=4.2333333333333325\nMarginLeft=4.2333333333333325\n"
                            "MarginRight=3.8805555555555551\nOrientation=portrait\n"));
        // Constructing with a home that does not exist is enough to read the template table, which
        // holds 28 entries.
        AppSettingsReset reset(QStringLiteral("/nonexistent"));
        QCOMPARE(reset.pageSetupTemplates.size(), 28);
        QVERIFY(AppSettingsReset::pageSetupText("Custom.100x150mm").isEmpty());
        QVERIFY(AppSettingsReset::pageSetupText("a4").isEmpty());
    }

    // matchingFragment takes the part of a path below home, with its leading slash, and returns
    // the fragment it matched or an empty string when the path is no target.
    void fragments_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("editor settings") << "/.config/gedit/gedit-print-settings" << "gedit-print-settings";
        QTest::newRow("temporary copy") << "/.config/gedit/gedit-print-settings.tmp" << "";
        QTest::newRow("both, list order") << "/gedit-page-setup/gedit-print-settings" << "gedit-print-settings";
        // Both orders return the editor settings fragment, so the choice follows the order of the
        // fragment list and not the position in the path.
        QTest::newRow("both, reversed") << "/gedit-print-settings/gedit-page-setup" << "gedit-print-settings";
        QTest::newRow("viewer") << "/.config/evince/print-settings" << "evince/print-settings";
        QTest::newRow("viewer, no folder") << "/Documents/print-settings" << "";
        QTest::newRow("images") << "/.config/eog/eog-print-settings.ini" << "eog-print-settings.ini";
        // The office fragment starts with a slash, so the file must sit in a folder named exactly
        // "user"; "myuser" does not match.
        QTest::newRow("office") << "/.config/libreoffice/4/user/registrymodifications.xcu"
                                << "/user/registrymodifications.xcu";
        QTest::newRow("office, directly under home") << "/user/registrymodifications.xcu"
                                                     << "/user/registrymodifications.xcu";
        QTest::newRow("office, other folder") << "/x/myuser/registrymodifications.xcu" << "";
        // ".tmp" anywhere in the path, even in a directory name, excludes the path.
        QTest::newRow(".tmp anywhere") << "/a.tmpdir/gedit-page-setup" << "";
    }

    void fragments()
    {
        QFETCH(QString, path);
        QFETCH(QString, fragment);
        AppSettingsReset reset(QStringLiteral("/home/u"));
        // The path is passed as UTF-8 bytes.
        QCOMPARE(reset.matchingFragment(path.toUtf8()), fragment);
    }

    void collateSwitchedOn()
    {
        QCOMPARE(AppSettingsReset::switchCollateOn(registryBefore), registryAfter);
        // without a final line feed, and a line with the word elsewhere
        QCOMPARE(AppSettingsReset::switchCollateOn("name=\"Collate\" false"),
                 QByteArray("name=\"Collate\" true"));
        // "Collated" does not contain name="Collate" followed by a quote, so the line stays
        // unchanged.
        QCOMPARE(AppSettingsReset::switchCollateOn("name=\"Collated\" false\n"),
                 QByteArray("name=\"Collated\" false\n"));
    }

    // For a custom or empty size the page setup file is expected to exist but be empty; a deleted
    // file would read as "<missing>".
    void resetForPageSize_data()
    {
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<QByteArray>("pageSetup");
        QTest::newRow("A4") << "A4" << a4PageSetup;
        QTest::newRow("custom size") << "Custom.100x150mm" << QByteArray();
        QTest::newRow("no page size") << "" << QByteArray();
    }

    void resetForPageSize()
    {
        QFETCH(QString, pageSize);
        QFETCH(QByteArray, pageSetup);
        Tree tree;
        QVERIFY(tree.ok);

        AppSettingsReset reset(tree.home);
        // search fills foundFiles, keyed by absolute path, with exactly the six real targets; the
        // decoys, the unmatched Documents file and everything reached only through links are left
        // out.
        reset.search();
        QCOMPARE(QSet<QString>(reset.foundFiles.keyBegin(), reset.foundFiles.keyEnd()),
                 (QSet<QString>{tree.at(".config/gedit/gedit-print-settings"),
                                tree.at(".config/gedit/gedit-page-setup"),
                                tree.at(".config/evince/print-settings"),
                                tree.at(".config/eog/eog-print-settings.ini"),
                                tree.at(".config/libreoffice/4/user/registrymodifications.xcu"),
                                tree.at("old/gedit-page-setup/gedit-print-settings")}));
        // The search ran to its end, so apply below treats the found set as complete.
        QVERIFY(!reset.searchCutShort());
        // Deletes the settings files, writes the template (or nothing) into the page setup file,
        // and switches Collate on in the registry file.
        reset.apply(pageSize);

        QVERIFY(!QFileInfo::exists(tree.at(".config/gedit/gedit-print-settings")));
        QVERIFY(!QFileInfo::exists(tree.at(".config/evince/print-settings")));
        QVERIFY(!QFileInfo::exists(tree.at(".config/eog/eog-print-settings.ini")));
        QVERIFY(!QFileInfo::exists(tree.at("old/gedit-page-setup/gedit-print-settings")));

        QCOMPARE(readFile(tree.at(".config/gedit/gedit-page-setup")), pageSetup);
        // The rewrite keeps the file's original mode.
        QCOMPARE(modeOf(tree.at(".config/gedit/gedit-page-setup")), mode_t(0640));
        QCOMPARE(readFile(tree.at(".config/libreoffice/4/user/registrymodifications.xcu")), registryAfter);
        QCOMPARE(modeOf(tree.at(".config/libreoffice/4/user/registrymodifications.xcu")), mode_t(0600));

        QCOMPARE(readFile(tree.at(".config/gedit/gedit-print-settings.tmp")), QByteArray("decoy"));
        QCOMPARE(readFile(tree.at(".config/gedit/gedit-page-setup.tmp")), QByteArray("decoy"));
        QCOMPARE(readFile(tree.at("notes.txt")), QByteArray("keep"));
        QCOMPARE(readFile(tree.at("Documents/print-settings")), QByteArray("keep: no evince/ before it"));
        checkOutsideUntouched(tree);

        // no temporary file is left behind
        const QStringList left = QDir(tree.at(".config/libreoffice/4/user")).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{"registrymodifications.xcu"});
        const QStringList gedit = QDir(tree.at(".config/gedit")).entryList(QDir::Files | QDir::Hidden);
        // gedit-page-setup and the two .tmp decoys remain once the settings file is deleted.
        QCOMPARE(gedit.size(), 3);
    }

    // The home directory's own path is no part of the match: a home whose
    // name holds a fragment (or ".tmp") is searched like any other.
    void homePathIsNotMatched_data()
    {
        QTest::addColumn<QString>("homeName");
        QTest::newRow("fragment in the home path") << "gedit-print-settings-fan";
        QTest::newRow(".tmp in the home path") << "u.tmp";
    }

    // The static entry point takes the page size and the home, here given with a trailing slash.
    // notes.txt must stay, and the real targets are still handled.
    void homePathIsNotMatched()
    {
        QFETCH(QString, homeName);
        Tree tree(homeName);
        QVERIFY(tree.ok);
        AppSettingsReset::resetApplicationPrintSettings("A4", tree.home + "/");
        QCOMPARE(readFile(tree.at("notes.txt")), QByteArray("keep"));
        QVERIFY(!QFileInfo::exists(tree.at(".config/evince/print-settings")));
        QCOMPARE(readFile(tree.at(".config/gedit/gedit-page-setup")), a4PageSetup);
        checkOutsideUntouched(tree);
    }

    void unwritableFileIsLeftAlone()
    {
        // Permission bits do not stop root, so the check would prove nothing.
        if (geteuid() == 0)
            QSKIP("root may write any file");
        Tree tree;
        QVERIFY(tree.ok);
        const QString setup = tree.at(".config/gedit/gedit-page-setup");
        // A read-only page setup file must keep its old contents.
        QVERIFY(::chmod(QFile::encodeName(setup).constData(), 0444) == 0);
        AppSettingsReset::resetApplicationPrintSettings("A4", tree.home);
        QCOMPARE(readFile(setup), QByteArray("[Page Setup]\nPPDName=Letter\n"));
    }

    // Names are not matched by prefix alone: "nfsd", "fusectl" and "rpc_pipefs" look like network
    // names but are local, while "fuse" and its "fuse." subtypes all count as network.
    void networkFileSystemTypes_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("network");
        for (const char *type : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "afs", "coda", "ceph",
                                 "autofs", "fuse", "fuseblk", "fuse.sshfs", "fuse.gvfsd-fuse",
                                 "fuse.glusterfs", "glusterfs", "lustre"})
            QTest::newRow(type) << QByteArray(type) << true;
        // local ones, and control file systems whose names only look alike
        for (const char *type : {"ext4", "xfs", "btrfs", "tmpfs", "overlay", "vfat", "zfs",
                                 "fusectl", "nfsd", "rpc_pipefs", "proc"})
            QTest::newRow(type) << QByteArray(type) << false;
    }

    void networkFileSystemTypes()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, network);
        QCOMPARE(AppSettingsReset::isNetworkFileSystemType(type), network);
    }

    // The labels name the file system each value belongs to. The tmpfs value differs from the 9P
    // value only in its last hex digit, so the comparison must be exact.
    void networkFileSystemMagics_data()
    {
        QTest::addColumn<quint32>("magic");
        QTest::addColumn<bool>("network");
        QTest::newRow("NFS") << quint32(0x6969) << true;
        QTest::newRow("SMB") << quint32(0x517B) << true;
        QTest::newRow("CIFS") << quint32(0xFF534D42) << true;
        QTest::newRow("SMB2") << quint32(0xFE534D42) << true;
        QTest::newRow("FUSE") << quint32(0x65735546) << true;
        QTest::newRow("9P") << quint32(0x01021997) << true;
        QTest::newRow("AFS") << quint32(0x5346414F) << true;
        QTest::newRow("Coda") << quint32(0x73757245) << true;
        QTest::newRow("Ceph") << quint32(0x00C36400) << true;
        QTest::newRow("autofs") << quint32(0x0187) << true;
        QTest::newRow("ext4") << quint32(0xEF53) << false;
        QTest::newRow("tmpfs (next to 9P)") << quint32(0x01021994) << false;
        QTest::newRow("btrfs") << quint32(0x9123683E) << false;
        QTest::newRow("XFS") << quint32(0x58465342) << false;
        QTest::newRow("overlay") << quint32(0x794C7630) << false;
    }

    void networkFileSystemMagics()
    {
        QFETCH(quint32, magic);
        QFETCH(bool, network);
        QCOMPARE(AppSettingsReset::isNetworkFileSystemMagic(magic), network);
    }

    // Directories that the mount table shows as network or FUSE mounts
    // below the home directory are never entered; the home directory
    // itself is searched whatever it is mounted as.
    void networkMountsAreLeftOut()
    {
        // The home itself is listed as an nfs4 mount but is still searched. Below it, "net",
        // "ssh", "share with blank" and "auto" are network, FUSE or automount mounts and are
        // skipped, "local disk" is an ext4 mount and is searched, and "nettle" shares a prefix
        // with "net" but is no mount at all.
        Tree tree;
        QVERIFY(tree.ok);
        const QStringList remote = {"net/.config/evince/print-settings",
                                    "ssh/.config/gedit/gedit-print-settings",
                                    "share with blank/eog-print-settings.ini",
                                    "auto/x/gedit-print-settings"};
        const QStringList local = {"local disk/.config/evince/print-settings",
                                   "nettle/gedit-print-settings"};
        for (const QString &file : remote + local)
            QVERIFY(writeFile(tree.at(file), "cached"));
        QByteArray home = QFile::encodeName(tree.home);
        // The table uses the home as realpath resolves it, as a kernel mount table does; if
        // realpath fails the encoded path is kept.
        if (char *real = ::realpath(home.constData(), nullptr)) {
            home = real;
            ::free(real);
        }
        // The lines follow the mountinfo layout: mount and parent IDs, device, root, mount point,
        // options, optional fields, "-", type, source and super options. Blanks in mount points
        // are written as the octal escape \040, which the reader must decode.
        const QByteArray table =
            "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
            "40 22 0:40 / " + home + " rw shared:5 - nfs4 server:/home rw\n"
            "41 40 0:41 / " + home + "/net rw,relatime shared:6 master:2 - nfs server:/export rw\n"
            "42 40 0:42 / " + home + "/ssh rw - fuse.sshfs u@host: rw,user_id=1000\n"
            "43 40 0:43 / " + home + "/share\\040with\\040blank rw - cifs //srv/share rw\n"
            "44 40 0:44 / " + home + "/auto rw - autofs systemd-1 rw\n"
            "45 40 8:2 / " + home + "/local\\040disk rw - ext4 /dev/sda2 rw\n"
            "46 22 0:46 / " + QFile::encodeName(tree.outside) + " rw - nfs server:/other rw\n";
        const QString tablePath = tree.base.filePath("mountinfo");
        QVERIFY(writeFile(tablePath, table));

        AppSettingsReset reset(tree.home);
        // Makes the search read this table instead of the system's.
        reset.mountTablePath = tablePath;
        reset.search();
        for (const QString &file : remote)
            QVERIFY2(!reset.foundFiles.contains(tree.at(file)), qPrintable(file));
        for (const QString &file : local)
            QVERIFY2(reset.foundFiles.contains(tree.at(file)), qPrintable(file));
        // The home directory, though mounted as nfs4, is searched.
        QVERIFY(reset.foundFiles.contains(tree.at(".config/evince/print-settings")));
        reset.apply("A4");
        // apply touches only what search found: the remote copies keep "cached" and the local
        // targets are gone.
        for (const QString &file : remote)
            QCOMPARE(readFile(tree.at(file)), QByteArray("cached"));
        for (const QString &file : local)
            QVERIFY2(!QFileInfo::exists(tree.at(file)), qPrintable(file));
    }

    // A search that reaches its time limit ends there, and the files it
    // found are treated as after a complete search. The clock advances one
    // millisecond each time the search looks at it.
    void timeLimitCutsTheSearch()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QStringList files;
        for (int i = 0; i < 10; ++i) {
            files << base.filePath(QStringLiteral("d%1/.config/gedit/gedit-print-settings").arg(i));
            QVERIFY(writeFile(files.last(), "cached"));
        }
        AppSettingsReset reset(base.path());
        qint64 now = 1000;
        // The lambda captures `now` by reference; `now` lives until this slot returns, after every
        // search call.
        reset.searchClock = [&now]() { return now++; };
        reset.searchTimeLimit = 40;
        reset.search();
        QVERIFY(reset.searchCutShort());
        const QSet<QString> found(reset.foundFiles.keyBegin(), reset.foundFiles.keyEnd());
        QVERIFY2(!found.isEmpty() && found.size() < files.size(), qPrintable(QString::number(found.size())));
        reset.apply("A4");
        // apply deletes exactly the found files, and every file the search did not reach stays.
        for (const QString &file : files)
            QCOMPARE(QFileInfo::exists(file), !found.contains(file));
    }

    void homeDirectoryFallsBackToPasswd()
    {
        EnvOverride env;
        // A non-empty HOME is returned as it is.
        env.set("HOME", "/somewhere/else");
        QCOMPARE(AppSettingsReset::findHomeDirectory(), QStringLiteral("/somewhere/else"));
        // An empty HOME counts as no HOME, and the passwd entry for the real user ID gives the
        // home.
        env.set("HOME", "");
        const struct passwd *pw = getpwuid(getuid());
        QVERIFY(pw);
        QCOMPARE(AppSettingsReset::findHomeDirectory(), QFile::decodeName(pw->pw_dir));
    }

    // Runs this same binary as a child with an empty HOME and the switch. A normal exit with code
    // 1 shows that the reset ended the process itself, since returning to main would give 0.
    void noHomeEndsTheProcess()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", "");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(noHomeChildSwitch)});
        // Fails if the child hangs past 30 seconds or does not start.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
    }
};

int main(int argc, char **argv)
{
    // The child path runs before any application object or test is created, and only when the
    // switch is the only argument.
    if (argc == 2 && qstrcmp(argv[1], noHomeChildSwitch) == 0) {
        // neither HOME nor a passwd home: the reset must end the process
        AppSettingsReset::passwdHomeLookup = [] { return QString(); };
        AppSettingsReset::resetApplicationPrintSettings(QStringLiteral("A4"));
        // Reached only if the reset returned, which the parent then sees as exit code 0.
        return 0;
    }
    QCoreApplication app(argc, argv);
    TstAppSettingsReset test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appsettingsreset.moc"
