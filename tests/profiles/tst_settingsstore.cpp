/*
 * Exercises the settings store through Qt Test: writing per-printer settings files and profile
 * files, reading stored values singly, as lists and inside a ReadBatch, refreshing recorded
 * defaults after the current model's PPD changes, the consent file, and which per-user directories
 * and file modes are accepted. Each slot gets a fresh TestUserDir from init, and cleanup tears it
 * down after clearing the current model and the global currentSettingsFile. Tests set global
 * inputs before calling SettingsStore: the model via useModel, currentSettingsFile, userDirectory
 * and the USER variable. Because the readers consult those globals, each must be set before the
 * call it affects. The anonymous-namespace helpers read and write raw bytes, list directory
 * entries, cap the file size to act like a full disk, and report modes and access control lists.
 */
#include "profiles/SettingsStore.h"

#include "../model/TestPpd.h"
#include "profiles/SettingsFileReader.h"
#include "model/ProcessState.h"
#include "support/TestUserDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// Makes a model from a fixture PPD the current model; an empty name clears it.
void useModel(const QString &ppdName)
{
    if (ppdName.isEmpty()) {
        setCurrentModel(nullptr);
        return;
    }
    // QVERIFY2 returns from this helper only, so a missing fixture records a failure and leaves
    // the current model as it was.
    const TestPpd ppd = TestPpd::fromFixture(ppdName);
    QVERIFY2(ppd.ppd(), qPrintable(ppdName));
    setCurrentModel(ppd.load());
}

// An unreadable or missing file yields a marker rather than empty bytes, so it never compares
// equal to an expected empty content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void writeRaw(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Truncate makes the file hold exactly content even when it existed and was longer, and the
    // inode stays the same, which batchFollowsTheFile relies on.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(content), qint64(content.size()));
}

QStringList sortedLines(const QByteArray &content)
{
    // Content that ends in a line break splits into a trailing empty string, which sorts first;
    // for "A=1\nB=2\n" the result is "", "A=1", "B=2". That is why the expected lists begin with
    // QString().
    QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    std::sort(lines.begin(), lines.end());
    return lines;
}

QStringList entries(const QString &directory)
{
    // Hidden and system entries are listed too, so a leftover dot file beside a written file shows
    // up in the comparisons that demand a single entry.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                         | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

// Limits the size of files this process may write (like a full disk);
// writes past the limit fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // SIGXFSZ is ignored before the limit is lowered, so an over-long write fails with an
        // error instead of ending the test process.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit changes; the hard limit is kept, which lets the destructor raise the
        // soft limit again without privileges.
        limit.rlim_cur = bytes;
        // When setrlimit fails, active() is false and failedWriteKeepsPreviousFile stops at its
        // QVERIFY instead of testing nothing.
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // Restored when the object leaves scope, which is why the failing writes sit in their own
        // block before the file is read back.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

// The access control list of path in short form with numeric IDs
// ("u::rw-,u:7:r--,g::---,m::r--,o::---"); empty when the file system has
// none.
QString aclText(const QString &path)
{
    // acl_get_file returns null when the file system keeps no access control list, and then the
    // text is empty.
    acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return QString();
    // Abbreviated tags with numeric IDs let the expected strings name the lp account by its uid as
    // returned by filterAccountId. Both the text and the list are freed with acl_free.
    char *text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    const QString result = QString::fromLatin1(text);
    acl_free(text);
    acl_free(acl);
    return result;
}

bool fileSystemHasAcls(const QString &path)
{
    acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (acl)
        acl_free(acl);
    // errno is read only when acl is null, because the || stops early otherwise. Any failure other
    // than "not supported" still counts as a file system with lists.
    return acl || (errno != ENOTSUP && errno != EOPNOTSUPP);
}

QString filterAccountId()
{
    const passwd *account = getpwnam("lp");
    // Empty when there is no lp account; filesClosedToOtherUsers then expects the lists without a
    // named-user entry.
    return account ? QString::number(account->pw_uid) : QString();
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    // Keeps the setuid, setgid and sticky bits along with the permissions. A failed stat gives
    // 07777, so every check that some bits are clear fails, for example (07777 & 0027) != 0.
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(07777);
}

// Reads path as another user through "sudo -n -u user cat" (a rule that
// scripts/test.sh sets up). False in *ran when this process may not do
// that.
bool readAs(const QString &user, const QString &path, QByteArray *content, bool *ran)
{
    // With -n, sudo fails instead of asking for a password; the process is given 30000 ms. Success
    // needs a normal exit with code 0, so a crash or a refusal both count as failure.
    const auto cat = [&user](const QString &file, QByteArray *out) {
        QProcess process;
        process.start(QStringLiteral("sudo"), {QStringLiteral("-n"), QStringLiteral("-u"), user,
                                               QStringLiteral("/usr/bin/cat"), file});
        if (!process.waitForFinished(30000))
            return false;
        if (out)
            *out = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    *ran = cat(QStringLiteral("/dev/null"), nullptr);
    return *ran && cat(path, content);
}

} // namespace

// The slots run in declaration order, and each runs between init and cleanup, so no test sees
// another's files or globals.
class tst_SettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void printerFileFormat_data();
    void printerFileFormat();
    void duplicateKeyWrittenTwiceExtraFirst();
    void storedValue_data();
    void storedValue();
    void batchFollowsTheFile();
    void backslashes_data();
    void backslashes();
    void longLines_data();
    void longLines();
    void lineBreaksInValuesCannotForgeEntries();
    void profileHeaderAndKeys();
    void profileKeysOfHandWrittenFiles_data();
    void profileKeysOfHandWrittenFiles();
    void refreshResetsChangedDefaults();
    void refreshCopiesProfileUnchanged();
    void refreshKeepsBytes_data();
    void refreshKeepsBytes();
    void refreshOfMissingFileCreatesNothing();

    void failedWriteKeepsPreviousFile_data();
    void failedWriteKeepsPreviousFile();
    void readOnlyDirectoryKeepsPreviousFile();
    void writeIntoVanishedDirectoryFails();

    void userDirectoryCreatedLevelByLevel();
    void refusedUserDirectory_data();
    void refusedUserDirectory();
    void userDirectoryDecision_data();
    void userDirectoryDecision();
    void symlinkedUserDirectoryIsNeverUsed();

    void consentFile();
    void testUserDirRemovesLinksNotTargets();

    void readerKeepsEveryByte_data();
    void readerKeepsEveryByte();
    void queueNamedLikeProfile();
    void longestNamesAreWritten();
    void filesClosedToOtherUsers();
    void earlierModesTightenedOnWrite();

private:
    // Owns the test's per-user directory; resetting it in init creates a new one, and resetting it
    // in cleanup removes it.
    std::unique_ptr<TestUserDir> m_user;
};

void tst_SettingsStore::init()
{
    m_user.reset(new TestUserDir);
    // Cleared after the new directory is set up so no reader in the test falls back on a path from
    // an earlier test.
    currentSettingsFile.clear();
}

void tst_SettingsStore::cleanup()
{
    // The model and currentSettingsFile are global, so they are cleared here or the next test
    // would start with this test's state.
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    m_user.reset();
}

void tst_SettingsStore::printerFileFormat_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QStringList>("lines");
    // With a model, each key that has a PPD default gets ";" and that default appended (Duplex
    // gets ";None", PageSize gets ";A4"). CustomJobName has no default in the fixture and is
    // written bare.
    QTest::newRow("model with defaults")
        << QStringLiteral("store-defaults.ppd")
        << QStringList{QString(), QStringLiteral("CustomJobName=Report"),
                       QStringLiteral("Duplex=DuplexNoTumble;None"),
                       QStringLiteral("PageSize=A5;A4")};
    // Without a model no default is recorded, so every value is written as given.
    QTest::newRow("no model") << QString()
                              << QStringList{QString(), QStringLiteral("CustomJobName=Report"),
                                             QStringLiteral("Duplex=DuplexNoTumble"),
                                             QStringLiteral("PageSize=A5")};
}

void tst_SettingsStore::printerFileFormat()
{
    QFETCH(QString, ppd);
    QFETCH(QStringList, lines);
    useModel(ppd);
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
    map.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    map.insert(QStringLiteral("CustomJobName"), QStringLiteral("Report"));

    // The file must be absent before the write, or the later exists check would prove nothing.
    QVERIFY(!SettingsStore::printerSettingsFileExists(QStringLiteral("Office")));
    const QString path = SettingsStore::printerSettingsFilePath(QStringLiteral("Office"));
    // The path is "<queue>.cfg" inside the per-user directory. No profile of that name exists
    // here; queueNamedLikeProfile covers the other case.
    QCOMPARE(path, m_user->filePath(QStringLiteral("Office.cfg")));
    QVERIFY(SettingsStore::writePrinterSettingsFile(path, map));

    const QByteArray content = readFile(path);
    // The last entry also ends in a line break, which sortedLines turns into the leading empty
    // entry.
    QVERIFY(content.endsWith('\n'));
    QCOMPARE(sortedLines(content), lines);
    QVERIFY(SettingsStore::printerSettingsFileExists(QStringLiteral("Office")));
    // Existence is checked per queue name, so a similar name does not match.
    QVERIFY(!SettingsStore::printerSettingsFileExists(QStringLiteral("Office2")));
    // Written in place of the old file, with nothing left beside it.
    map.replace(QStringLiteral("PageSize"), QStringLiteral("A4"));
    QVERIFY(SettingsStore::writePrinterSettingsFile(path, map));
    QVERIFY(readFile(path).contains("PageSize=A4"));
    // No other file, hidden ones included, is left in the directory after the second write.
    QCOMPARE(entries(m_user->path()), QStringList{QStringLiteral("Office.cfg")});
}

void tst_SettingsStore::duplicateKeyWrittenTwiceExtraFirst()
{
    OptionValueMap map;
    // Both inserts of the same key are written; the value inserted last comes out first in the
    // file.
    map.insert(QStringLiteral("CustomWatermarkStore"), QStringLiteral("Draft=1 2 3 4 5 6 7"));
    map.insert(QStringLiteral("CustomWatermarkStore"), QStringLiteral("Copy=7 6 5 4 3 2 1"));
    const QString path = m_user->filePath(QStringLiteral("Q.cfg"));
    QVERIFY(SettingsStore::writePrinterSettingsFile(path, map));
    QCOMPARE(readFile(path), QByteArray("CustomWatermarkStore=Copy=7 6 5 4 3 2 1\n"
                                        "CustomWatermarkStore=Draft=1 2 3 4 5 6 7\n"));
    currentSettingsFile = path;
    // readStoredValues returns every line of the key in file order, and readStoredValue returns
    // only the first of them.
    QCOMPARE(SettingsStore::readStoredValues(QStringLiteral("CustomWatermarkStore")),
             (QStringList{QStringLiteral("Copy=7 6 5 4 3 2 1"),
                          QStringLiteral("Draft=1 2 3 4 5 6 7")}));
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("CustomWatermarkStore")),
             QStringLiteral("Copy=7 6 5 4 3 2 1"));
}

void tst_SettingsStore::storedValue_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Values with recorded defaults, as written under store-defaults.ppd: the part after the last
    // ';' is the PPD default at the time of writing.
    const QByteArray duplexLine("PageSize=A5;A4\nDuplex=DuplexNoTumble;None\n");
    // The recorded None no longer matches the changed fixture's Duplex default, so the current PPD
    // default is returned instead of the stored choice.
    QTest::newRow("PPD default changed: new default wins")
        << QStringLiteral("store-defaults-changed.ppd") << duplexLine << QStringLiteral("Duplex")
        << QStringLiteral("DuplexTumble");
    QTest::newRow("PPD default unchanged: stored value")
        << QStringLiteral("store-defaults.ppd") << duplexLine << QStringLiteral("Duplex")
        << QStringLiteral("DuplexNoTumble");
    QTest::newRow("no recorded default: stored value")
        << QStringLiteral("store-defaults-changed.ppd") << QByteArray("Duplex=DuplexNoTumble\n")
        << QStringLiteral("Duplex") << QStringLiteral("DuplexNoTumble");
    // Without a model nothing is split off, and the ';' and recorded default stay part of the
    // value.
    QTest::newRow("no model: the whole raw value")
        << QString() << duplexLine << QStringLiteral("Duplex")
        << QStringLiteral("DuplexNoTumble;None");
    // "Plan;B;None" splits at its last ';': the recorded default is None, which still matches the
    // fixture, so "Plan;B" is returned.
    QTest::newRow("';' in a value: the recorded default is after the last one")
        << QStringLiteral("store-defaults.ppd") << QByteArray("Duplex=Plan;B;None\n") << QStringLiteral("Duplex")
        << QStringLiteral("Plan;B");
    // CustomJobName has no PPD default, so "a;b" is not split at all.
    QTest::newRow("key without PPD default keeps its ';'")
        << QStringLiteral("store-defaults.ppd") << QByteArray("CustomJobName=a;b\n")
        << QStringLiteral("CustomJobName") << QStringLiteral("a;b");
    QTest::newRow("first line of the key wins")
        << QString() << QByteArray("cX=one\ncX=two\n") << QStringLiteral("cX")
        << QStringLiteral("one");
    QTest::newRow("key is case-sensitive")
        << QString() << QByteArray("duplex=None\n") << QStringLiteral("Duplex") << QString();
    QTest::newRow("value after the first '='")
        << QString() << QByteArray("JmAccount=a=b\n") << QStringLiteral("JmAccount")
        << QStringLiteral("a=b");
    // An empty value reads back as a null string; storedValue checks isNull as well, because
    // QCOMPARE on QString treats null and empty as equal.
    QTest::newRow("empty value is null")
        << QString() << QByteArray("cX=\n") << QStringLiteral("cX") << QString();
    QTest::newRow("line without '=' is all key")
        << QString() << QByteArray("cX\n") << QStringLiteral("cX") << QString();
    QTest::newRow("absent key is null")
        << QStringLiteral("store-defaults.ppd") << duplexLine << QStringLiteral("Wtxt") << QString();
    // The bytes are decoded as UTF-8 into the expected characters.
    QTest::newRow("UTF-8 value") << QString() << QByteArray("CustomJobName=Gr\xc3\xbc\xc3\x9f" "e\n")
                                 << QStringLiteral("CustomJobName") << QStringLiteral("Grüße");
}

void tst_SettingsStore::storedValue()
{
    QFETCH(QString, ppd);
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    useModel(ppd);
    // writeRaw does not create directories, so the per-user directory has to exist first.
    QVERIFY(SettingsStore::makeUserDirectory());
    currentSettingsFile = m_user->filePath(QStringLiteral("Q.cfg"));
    writeRaw(currentSettingsFile, content);

    const QString value = SettingsStore::readStoredValue(key);
    QCOMPARE(value, expected);
    // QString equality does not tell null from empty, so nullness is compared on its own.
    QCOMPARE(value.isNull(), expected.isNull());
    // A batch reads the file once and answers the same, every time.
    const SettingsStore::ReadBatch batch;
    // Two passes inside the batch: the second must give the same answer as the first, from the
    // same read.
    for (int i = 0; i < 2; ++i) {
        const QString batched = SettingsStore::readStoredValue(key);
        QCOMPARE(batched, expected);
        QCOMPARE(batched.isNull(), expected.isNull());
    }
}

// Within one ReadBatch the store still notices when the file is replaced, rewritten in place,
// switched, removed, or when its directory becomes writable by others.
void tst_SettingsStore::batchFollowsTheFile()
{
    QVERIFY(SettingsStore::makeUserDirectory());
    currentSettingsFile = m_user->filePath(QStringLiteral("Q.cfg"));
    const QString key = QStringLiteral("Duplex");
    writeRaw(currentSettingsFile, "Duplex=None\n");

    const SettingsStore::ReadBatch batch;
    QCOMPARE(SettingsStore::readStoredValue(key), QStringLiteral("None"));
    // Replaced by the writer.
    OptionValueMap map;
    map.insert(key, QStringLiteral("DuplexTumble"));
    // The writer replaces the file, and the batch must answer with the new value.
    QVERIFY(SettingsStore::writePrinterSettingsFile(currentSettingsFile, map));
    QCOMPARE(SettingsStore::readStoredValue(key), QStringLiteral("DuplexTumble"));
    // Changed in place, to a text of the same length, at another time.
    writeRaw(currentSettingsFile, "Duplex=DuplexNoTumb\n");
    // The access time is left as it is (UTIME_OMIT), and the modification time is set to 1000
    // seconds, which differs from the time the writer left.
    struct timespec times[2] = {{0, UTIME_OMIT}, {1000, 0}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(currentSettingsFile).constData(), times, 0), 0);
    QCOMPARE(SettingsStore::readStoredValues(key), QStringList{QStringLiteral("DuplexNoTumb")});
    // Another file.
    currentSettingsFile = m_user->filePath(QStringLiteral("R.cfg"));
    writeRaw(currentSettingsFile, "Duplex=DuplexNoTumble\n");
    QCOMPARE(SettingsStore::readStoredValue(key), QStringLiteral("DuplexNoTumble"));
    // Gone.
    QVERIFY(QFile::remove(currentSettingsFile));
    // A removed file gives a null value, not the answer remembered from an earlier read.
    QCOMPARE(SettingsStore::readStoredValue(key), QString());
    // A directory that others may write is not read, even for a file
    // that was read before.
    currentSettingsFile = m_user->filePath(QStringLiteral("Q.cfg"));
    // Back to the first file, which was read earlier in the batch; its current content is
    // returned.
    QCOMPARE(SettingsStore::readStoredValue(key), QStringLiteral("DuplexNoTumb"));
    const QByteArray directory = QFile::encodeName(m_user->path());
    struct stat before;
    QCOMPARE(stat(directory.constData(), &before), 0);
    // The content is changed as well, so a null answer shows that the directory check refused the
    // read, not that the batch kept an old value.
    QCOMPARE(chmod(directory.constData(), 0777), 0);
    writeRaw(currentSettingsFile, "Duplex=None\n");
    QCOMPARE(SettingsStore::readStoredValue(key), QString());
    // The original mode is put back so cleanup can remove the directory.
    QCOMPARE(chmod(directory.constData(), before.st_mode & 07777), 0);
}

void tst_SettingsStore::backslashes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("readBack");
    // In C++ terms the value is C, colon, one backslash, "job", two backslashes, "name".
    const QString value = QStringLiteral("C:\\job\\\\name");
    for (const char *key : {"CustomJobName", "CustomWatermarkStore", "CustomWatermarkSet"}) {
        // For these three keys each backslash is doubled on writing (one becomes two, two become
        // four), and reading halves every pair, giving back the value exactly.
        QTest::newRow(key) << QString::fromLatin1(key) << value
                           << QByteArray(key) + "=C:\\\\job\\\\\\\\name\n" << value;
    }
    // Other keys are stored as they are, and one backslash of each pair is
    // still taken away on reading.
    QTest::newRow("other key") << QStringLiteral("cOther") << value
                               << QByteArray("cOther=C:\\job\\\\name\n")
                               << QStringLiteral("C:\\job\\name");
}

void tst_SettingsStore::backslashes()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QFETCH(QString, readBack);
    useModel(QStringLiteral("store-defaults.ppd"));
    OptionValueMap map;
    map.insert(key, value);
    const QString path = m_user->filePath(QStringLiteral("Q.cfg"));
    QVERIFY(SettingsStore::writePrinterSettingsFile(path, map));
    QCOMPARE(readFile(path), line);
    currentSettingsFile = path;
    QCOMPARE(SettingsStore::readStoredValue(key), readBack);
    // The profile writer escapes the same way.
    QVERIFY(SettingsStore::writeProfileFile(path, map, QStringLiteral("d")));
    QVERIFY(readFile(path).endsWith(line));
    QCOMPARE(SettingsStore::readStoredValue(key), readBack);
}

void tst_SettingsStore::longLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("profileKeys");

    // "CustomJobName=" and 1010 characters make the first 1024 characters.
    const QByteArray head = "CustomJobName=" + QByteArray(1010, 'j');
    // Text past the first 1024 characters is not read as a new entry, so only the second Duplex
    // line counts.
    QTest::newRow("tail of a long line forges nothing")
        << head + "Duplex=Forged\nDuplex=Real\n" << QStringLiteral("Duplex")
        << QStringList{QStringLiteral("Real")}
        << QStringList{QStringLiteral("CustomJobName"), QStringLiteral("Duplex")};
    // The tail of a last line without a line break is ignored in the same way.
    QTest::newRow("tail of a long last line without line end")
        << "Duplex=Real\n" + head + "Duplex=Forged" << QStringLiteral("Duplex")
        << QStringList{QStringLiteral("Real")}
        << QStringList{QStringLiteral("Duplex"), QStringLiteral("CustomJobName")};
    QTest::newRow("tail far beyond the first characters")
        << head + QByteArray(9000, 'k') + "Duplex=Forged\nDuplex=Real\n" << QStringLiteral("Duplex")
        << QStringList{QStringLiteral("Real")}
        << QStringList{QStringLiteral("CustomJobName"), QStringLiteral("Duplex")};
    // The "[Profile]" on a line of its own is a real entry and appears among the profile keys. The
    // one that follows the second head on the same line is tail and is not read.
    QTest::newRow("[Profile] in a tail is not read")
        << head + "\n[Profile]\n" + head + "[Profile]\n" << QStringLiteral("CustomJobName")
        << QStringList{QString::fromLatin1(QByteArray(1010, 'j')),
                       QString::fromLatin1(QByteArray(1010, 'j'))}
        << QStringList{QStringLiteral("CustomJobName"), QStringLiteral("[Profile]"),
                       QStringLiteral("CustomJobName")};
    // Two bytes of UTF-8 per character: the cut is counted in characters.
    QByteArray wide = "CustomJobName=";
    for (int i = 0; i < 1010; ++i)
        wide += "\xc3\xa9";
    QTest::newRow("multi-byte characters")
        << wide + "Duplex=Forged\nDuplex=Real\n" << QStringLiteral("Duplex")
        << QStringList{QStringLiteral("Real")}
        << QStringList{QStringLiteral("CustomJobName"), QStringLiteral("Duplex")};
    // "cLong=" is 6 characters and 1018 more make exactly 1024 before the line break; the break
    // must not count as the start of an extra empty entry. The key is null, so no value is
    // expected.
    QTest::newRow("line of exactly 1024 characters: no empty entry after it")
        << "cLong=" + QByteArray(1018, 'a') + "\nDuplex=Real\n" << QString()
        << QStringList() << QStringList{QStringLiteral("cLong"), QStringLiteral("Duplex")};
    // The 1025th character, 'b', is dropped, and the value keeps exactly 1018 characters.
    QTest::newRow("line of 1025 characters: the last one is dropped")
        << "cLong=" + QByteArray(1018, 'a') + "b\nDuplex=Real\n" << QStringLiteral("cLong")
        << QStringList{QString::fromLatin1(QByteArray(1018, 'a'))}
        << QStringList{QStringLiteral("cLong"), QStringLiteral("Duplex")};
    // The byte order mark and the carriage returns do not become part of keys or values.
    QTest::newRow("CRLF line ends and a byte order mark")
        << QByteArray("\xEF\xBB\xBF" "Duplex=Real\r\ncX=1\r\n") << QStringLiteral("Duplex")
        << QStringList{QStringLiteral("Real")}
        << QStringList{QStringLiteral("Duplex"), QStringLiteral("cX")};
}

// One entry per line however long the line: only its first 1024
// characters are read, and the rest never counts as an entry of its own.
void tst_SettingsStore::longLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QStringList, values);
    QFETCH(QStringList, profileKeys);
    QVERIFY(SettingsStore::makeUserDirectory());
    currentSettingsFile = m_user->filePath(QStringLiteral("Q.cfg"));
    writeRaw(currentSettingsFile, content);

    QCOMPARE(SettingsStore::readStoredValues(key), values);
    QCOMPARE(SettingsStore::readStoredValue(key), values.value(0));
    // Profile keys come from the same per-line reading, so a tail never adds a key.
    QCOMPARE(SettingsStore::readProfileKeys(currentSettingsFile), profileKeys);

    // Cancel: a recorded default in a tail is no recorded default; nothing
    // changes, so the file stays as it was.
    useModel(QStringLiteral("store-defaults-changed.ppd"));
    // The comparison is byte for byte, so even a missing final line break would count as a change.
    SettingsStore::refreshRecordedDefaults(currentSettingsFile);
    QCOMPARE(readFile(currentSettingsFile), content);
}

void tst_SettingsStore::lineBreaksInValuesCannotForgeEntries()
{
    OptionValueMap map;
    // The line break in the value must not start a new entry: the value reads back with a space in
    // its place, and Duplex stays unset.
    map.insert(QStringLiteral("CustomJobName"), QStringLiteral("evil\nDuplex=DuplexTumble"));
    const QString path = m_user->filePath(QStringLiteral("Q.cfg"));
    // The description's CR LF pair must not start a new entry either, so PageSize stays unset.
    QVERIFY(SettingsStore::writeProfileFile(path, map, QStringLiteral("one\r\nPageSize=A5")));
    currentSettingsFile = path;
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("Duplex")), QString());
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("PageSize")), QString());
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("CustomJobName")),
             QStringLiteral("evil Duplex=DuplexTumble"));
    // Exactly four line breaks: the three header lines and the single entry, with nothing split
    // into extra lines.
    QCOMPARE(readFile(path).count('\n'), 4);
}

void tst_SettingsStore::profileHeaderAndKeys()
{
    useModel(QStringLiteral("store-defaults.ppd"));
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
    map.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    const QString path = m_user->filePath(QStringLiteral("Draft copies.cfg"));
    QVERIFY(SettingsStore::writeProfileFile(path, map, QStringLiteral("Office; two-sided")));

    const QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
    // Five lines ending in a line break give six parts, the last one empty.
    QCOMPARE(lines.size(), 6);
    // The header is "[Profile]", then the current model's name in brackets, then the description,
    // which is written even though it holds a ';'.
    QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("[Profile]"),
                                           QStringLiteral("[Jorvane VELD S100]"),
                                           QStringLiteral("ProfileDescription=Office; two-sided")}));
    // Profile entries never carry a recorded default.
    QStringList entriesOnly = lines.mid(3);
    std::sort(entriesOnly.begin(), entriesOnly.end());
    // No ";default" suffix, although the model would add one to these keys in a printer settings
    // file.
    QCOMPARE(entriesOnly, (QStringList{QString(), QStringLiteral("Duplex=DuplexTumble"),
                                       QStringLiteral("PageSize=A5")}));

    QStringList keys = SettingsStore::readProfileKeys(path);
    // Keys come in file order: "[Profile]" first, then ProfileDescription. The bracketed model
    // line yields no key.
    QCOMPARE(keys.mid(0, 2),
             (QStringList{QStringLiteral("[Profile]"), QStringLiteral("ProfileDescription")}));
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, (QStringList{QStringLiteral("Duplex"), QStringLiteral("PageSize"),
                                QStringLiteral("ProfileDescription"),
                                QStringLiteral("[Profile]")}));

    // A printer settings file has no header.
    const QString printerPath = m_user->filePath(QStringLiteral("Office.cfg"));
    QVERIFY(SettingsStore::writePrinterSettingsFile(printerPath, map));
    // Under the same model, the printer file gives no "[Profile]" key.
    QVERIFY(!SettingsStore::readProfileKeys(printerPath).contains(QStringLiteral("[Profile]")));
}

void tst_SettingsStore::profileKeysOfHandWrittenFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("profile") << QByteArray("[Profile]\n[M]\nProfileDescription=x\nDuplex=None\n")
                             << QStringList{QStringLiteral("[Profile]"),
                                            QStringLiteral("ProfileDescription"),
                                            QStringLiteral("Duplex")};
    // "JmA=1=2" gives no key, "B=" gives B, and "=C" gives an empty key.
    QTest::newRow("two '=' give nothing")
        << QByteArray("JmA=1=2\nB=\n=C\n")
        << QStringList{QStringLiteral("B"), QString()};
    // The whole line, '=' included, is returned as one key, and it does not count as a profile
    // header.
    QTest::newRow("[Profile] inside a line is taken whole")
        << QByteArray("x[Profile]y=1\n")
        << QStringList{QStringLiteral("x[Profile]y=1")};
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void tst_SettingsStore::profileKeysOfHandWrittenFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keys);
    QVERIFY(SettingsStore::makeUserDirectory());
    const QString path = m_user->filePath(QStringLiteral("P.cfg"));
    writeRaw(path, content);
    QCOMPARE(SettingsStore::readProfileKeys(path), keys);
    // A file that does not exist gives an empty list.
    QCOMPARE(SettingsStore::readProfileKeys(m_user->filePath(QStringLiteral("none.cfg"))),
             QStringList());
}

void tst_SettingsStore::refreshResetsChangedDefaults()
{
    useModel(QStringLiteral("store-defaults.ppd"));
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
    map.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    map.insert(QStringLiteral("CustomJobName"), QStringLiteral("a;b"));
    const QString path = m_user->filePath(QStringLiteral("Office.cfg"));
    // Written under store-defaults.ppd: Duplex and PageSize carry their recorded defaults None and
    // A4.
    QVERIFY(SettingsStore::writePrinterSettingsFile(path, map));

    useModel(QStringLiteral("store-defaults-changed.ppd"));
    SettingsStore::refreshRecordedDefaults(path);
    QCOMPARE(sortedLines(readFile(path)),
             (QStringList{QString(), QStringLiteral("CustomJobName=a;b"),
                          QStringLiteral("Duplex=DuplexTumble;DuplexTumble"),
                          QStringLiteral("PageSize=A5;A4")}));
    currentSettingsFile = path;
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("Duplex")),
             QStringLiteral("DuplexTumble"));
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("PageSize")), QStringLiteral("A5"));
    // The rewrite leaves no second file behind.
    QCOMPARE(entries(m_user->path()), QStringList{QStringLiteral("Office.cfg")});
}

void tst_SettingsStore::refreshCopiesProfileUnchanged()
{
    useModel(QStringLiteral("store-defaults.ppd"));
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
    map.insert(QStringLiteral("CustomWatermarkSet"), QStringLiteral("Do;not;copy"));
    const QString path = m_user->filePath(QStringLiteral("Mine.cfg"));
    QVERIFY(SettingsStore::writeProfileFile(path, map, QStringLiteral("Mine; for drafts")));
    const QByteArray before = readFile(path);

    useModel(QStringLiteral("store-defaults-changed.ppd"));
    SettingsStore::refreshRecordedDefaults(path);
    // Profile entries carry no recorded default, so a changed PPD gives the refresh nothing to
    // rewrite, even with ';' in values.
    QCOMPARE(readFile(path), before);
    QCOMPARE(entries(m_user->path()), QStringList{QStringLiteral("Mine.cfg")});
}

void tst_SettingsStore::refreshKeepsBytes_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Latin-1 byte and CRLF kept, changed line rewritten")
        << QStringLiteral("store-defaults-changed.ppd")
        << QByteArray("CustomJobName=caf\xe9\r\nDuplex=DuplexNoTumble;None\r\nPageSize=A5;A4")
        << QByteArray("CustomJobName=caf\xe9\r\nDuplex=DuplexTumble;DuplexTumble\r\nPageSize=A5;A4");
    QTest::newRow("changed last line without line end")
        << QStringLiteral("store-defaults-changed.ppd")
        << QByteArray("PageSize=A5;A4\nDuplex=DuplexNoTumble;None")
        << QByteArray("PageSize=A5;A4\nDuplex=DuplexTumble;DuplexTumble\n");
    QTest::newRow("byte order mark kept on a rewritten first line")
        << QStringLiteral("store-defaults-changed.ppd")
        << QByteArray("\xEF\xBB\xBF" "Duplex=DuplexNoTumble;None\n")
        << QByteArray("\xEF\xBB\xBF" "Duplex=DuplexTumble;DuplexTumble\n");
    QTest::newRow("nothing changed")
        << QStringLiteral("store-defaults.ppd")
        << QByteArray("CustomJobName=caf\xe9\r\nDuplex=DuplexNoTumble;None\r\n\r\n")
        << QByteArray();
    QTest::newRow("profile with CRLF")
        << QStringLiteral("store-defaults-changed.ppd")
        << QByteArray("[Profile]\r\n[M]\r\nProfileDescription=a;b\r\nDuplex=DuplexNoTumble\r\n")
        << QByteArray();
}

// Cancel rewrites only the lines whose recorded default is out of date; every
// other line keeps its bytes, and a file without such a line is not touched
// at all (same inode, same modification time).
void tst_SettingsStore::refreshKeepsBytes()
{
    QFETCH(QString, ppd);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    useModel(ppd);
    QVERIFY(SettingsStore::makeUserDirectory());
    const QString path = m_user->filePath(QStringLiteral("Office.cfg"));
    writeRaw(path, content);
    const QByteArray name = QFile::encodeName(path);
    // A fixed old time, so a rewrite would show as a different modification time.
    const utimbuf old{1000000000, 1000000000};
    QCOMPARE(utime(name.constData(), &old), 0);
    struct stat before;
    QCOMPARE(stat(name.constData(), &before), 0);

    SettingsStore::refreshRecordedDefaults(path);
    struct stat after;
    QCOMPARE(stat(name.constData(), &after), 0);
    if (expected.isNull()) {
        QCOMPARE(readFile(path), content);
        // The same inode and modification time prove the file was neither replaced nor written.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtime, before.st_mtime);
    } else {
        QCOMPARE(readFile(path), expected);
    }
    QCOMPARE(entries(m_user->path()), QStringList{QStringLiteral("Office.cfg")});
}

void tst_SettingsStore::refreshOfMissingFileCreatesNothing()
{
    useModel(QStringLiteral("store-defaults.ppd"));
    QVERIFY(SettingsStore::makeUserDirectory());
    // The refresh of an absent file must create nothing, not even an empty file.
    SettingsStore::refreshRecordedDefaults(m_user->filePath(QStringLiteral("Gone.cfg")));
    QCOMPARE(entries(m_user->path()), QStringList());
}

void tst_SettingsStore::failedWriteKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("printer settings file") << QStringLiteral("printer");
    QTest::newRow("profile file") << QStringLiteral("profile");
    QTest::newRow("refresh on Cancel") << QStringLiteral("refresh");
    QTest::newRow("consent file") << QStringLiteral("consent");
}

void tst_SettingsStore::failedWriteKeepsPreviousFile()
{
    QFETCH(QString, operation);
    useModel(QStringLiteral("store-defaults.ppd"));
    const bool consent = operation == QLatin1String("consent");
    // consentFilePath lies in the per-user directory, so the entries check below holds for all
    // four operations.
    const QString path = consent ? SettingsStore::consentFilePath()
                                 : m_user->filePath(QStringLiteral("Office.cfg"));
    const QString fileName = QFileInfo(path).fileName();

    // The previous content: for the refresh a file it has to rewrite.
    OptionValueMap old;
    old.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
    // The long value makes the previous file far larger than the 8-byte limit, so no write of it
    // can fit.
    old.insert(QStringLiteral("CustomJobName"), QString(3000, QLatin1Char('j')));
    if (consent)
        QVERIFY(SettingsStore::writeConsent(false));
    else
        QVERIFY(SettingsStore::writePrinterSettingsFile(path, old));
    const QByteArray before = readFile(path);
    // The changed PPD leaves Duplex's recorded None out of date, so the refresh must try to
    // rewrite the file and fails.
    if (operation == QLatin1String("refresh"))
        useModel(QStringLiteral("store-defaults-changed.ppd"));

    OptionValueMap big;
    big.insert(QStringLiteral("CustomJobName"), QString(8000, QLatin1Char('n')));
    {
        // No room for more than a few bytes: as if the disk were full.
        FileSizeLimit limit(8);
        QVERIFY(limit.active());
        if (operation == QLatin1String("printer"))
            QVERIFY(!SettingsStore::writePrinterSettingsFile(path, big));
        else if (operation == QLatin1String("profile"))
            QVERIFY(!SettingsStore::writeProfileFile(path, big, QStringLiteral("big")));
        else if (operation == QLatin1String("refresh"))
            SettingsStore::refreshRecordedDefaults(path);
        else
            QVERIFY(!SettingsStore::writeConsent(true));
    }
    // After a failed write the previous bytes are intact, and no partial file is left beside them.
    QCOMPARE(readFile(path), before);
    QCOMPARE(entries(m_user->path()), QStringList{fileName});
}

void tst_SettingsStore::readOnlyDirectoryKeepsPreviousFile()
{
    // As root the directory's mode does not stop the write, so the failure this test needs could
    // not happen.
    if (geteuid() == 0)
        QSKIP("permission bits do not stop root; the file size limit case covers failed writes");
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    const QString path = m_user->filePath(QStringLiteral("Office.cfg"));
    QVERIFY(SettingsStore::writePrinterSettingsFile(path, map));
    const QByteArray before = readFile(path);
    // Owner read and search only: nothing can be created or renamed in the directory, so the
    // second write must fail.
    QVERIFY(QFile::setPermissions(m_user->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    map.replace(QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
    const bool written = SettingsStore::writePrinterSettingsFile(path, map);
    // Write permission is restored before the checks, so a failing QVERIFY cannot leave a
    // directory that cleanup cannot empty.
    QFile::setPermissions(m_user->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(readFile(path), before);
    QCOMPARE(entries(m_user->path()), QStringList{QStringLiteral("Office.cfg")});
}

void tst_SettingsStore::writeIntoVanishedDirectoryFails()
{
    QString path;
    {
        QTemporaryDir gone;
        QVERIFY(gone.isValid());
        path = gone.filePath(QStringLiteral("Office.cfg"));
    }
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    QVERIFY(!SettingsStore::writePrinterSettingsFile(path, map));
    QVERIFY(!SettingsStore::writeProfileFile(path, map, QString()));
    // The failed writers must not create the missing directory.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
}

void tst_SettingsStore::userDirectoryCreatedLevelByLevel()
{
    // "<name>/inner": the level-by-level writer creates both, the one-level
    // variant (consent) only when the parent exists.
    qputenv("USER", (m_user->userName() + QStringLiteral("/inner")).toLocal8Bit());
    const QString inner = computeUserDirectory();
    QCOMPARE(inner, m_user->path() + QStringLiteral("inner/"));
    // Neither level exists yet. The one-level creator refuses because the parent is missing, and
    // so does writeConsent.
    QVERIFY(!SettingsStore::userDirectoryIsSafe());
    QVERIFY(!SettingsStore::makeUserDirectoryLevel());
    QVERIFY(!QFileInfo::exists(m_user->path()));
    QVERIFY(!SettingsStore::writeConsent(true));

    QVERIFY(SettingsStore::makeUserDirectory());
    QVERIFY(SettingsStore::userDirectoryIsSafe());
    for (const QString &level : {m_user->path(), inner}) {
        struct stat st;
        // lstat, so a symbolic link would not pass as a directory; each level must also belong to
        // the effective user.
        QCOMPARE(lstat(QFile::encodeName(level).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, geteuid());
    }
    // A second call on the existing levels also succeeds.
    QVERIFY(SettingsStore::makeUserDirectory());
    QVERIFY(SettingsStore::writeConsent(true));
    QCOMPARE(readFile(inner + QStringLiteral("Settings")), QByteArray("Telemetry=True\n"));
}

void tst_SettingsStore::refusedUserDirectory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link to another directory") << QStringLiteral("symlink");
    QTest::newRow("directory of another user") << QStringLiteral("foreign");
    QTest::newRow("shared parent (empty USER)") << QStringLiteral("parent");
    QTest::newRow("regular file") << QStringLiteral("file");
}

void tst_SettingsStore::refusedUserDirectory()
{
    QFETCH(QString, kind);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // The per-user directory without its trailing slash, so symlink, mkdir and writeRaw create the
    // entry itself.
    const QByteArray userPath = QFile::encodeName(m_user->path().chopped(1));

    if (kind == QLatin1String("symlink")) {
        QCOMPARE(symlink(QFile::encodeName(elsewhere.path()).constData(), userPath.constData()), 0);
    } else if (kind == QLatin1String("foreign")) {
        if (geteuid() != 0)
            QSKIP("only root can make a directory that another user owns");
        QCOMPARE(mkdir(userPath.constData(), 0775), 0);
        // The directory is handed to a different user and group.
        QCOMPARE(chown(userPath.constData(), 65534, 65534), 0);
    } else if (kind == QLatin1String("parent")) {
        // The per-user directory of an empty user name is the parent that
        // everybody may write into (and root owns).
        qputenv("USER", QByteArray());
        // With an empty name the path ends in "//", so the per-user directory is the shared parent
        // itself.
        QCOMPARE(computeUserDirectory(), QStringLiteral("/usr/share/jorvane//"));
    } else {
        writeRaw(m_user->path().chopped(1), QByteArray("not a directory"));
    }

    // In all four cases, creating, checking and every writer fail.
    QVERIFY(!SettingsStore::makeUserDirectory());
    QVERIFY(!SettingsStore::makeUserDirectoryLevel());
    QVERIFY(!SettingsStore::userDirectoryIsSafe());
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    QVERIFY(!SettingsStore::writePrinterSettingsFile(
        SettingsStore::printerSettingsFilePath(QStringLiteral("Q")), map));
    QVERIFY(!SettingsStore::writeProfileFile(userDirectory + QStringLiteral("P.cfg"), map,
                                             QStringLiteral("d")));
    QVERIFY(!SettingsStore::writeConsent(true));

    // Nothing was created through the link in the target directory.
    QCOMPARE(entries(elsewhere.path()), QStringList());
    for (const char *name : {"Q.cfg", "P.cfg", "Settings"})
        QVERIFY2(!QFileInfo::exists(userDirectory + QLatin1String(name)), name);
    if (kind == QLatin1String("foreign"))
        QCOMPARE(entries(m_user->path()), QStringList());
}

void tst_SettingsStore::userDirectoryDecision_data()
{
    // Steps that build the case under a fresh temporary directory ("@" stands
    // for it): "dir PATH MODE", "link PATH TARGET", "file PATH",
    // "chown-link PATH UID" (root only), and last "user PATH", the per-user
    // directory. "root-link" uses the system's root-owned /var/lock link.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("usable");

    QTest::newRow("new directory") << QStringList{"user u"} << true;
    QTest::newRow("missing levels are created") << QStringList{"user a/b/u"} << true;
    QTest::newRow("existing directory of the user")
        << QStringList{"dir u 0700", "user u"} << true;
    QTest::newRow("relative link of the user above")
        << QStringList{"dir real 0755", "link l real", "user l/u"} << true;
    QTest::newRow("absolute link of the user above")
        << QStringList{"dir real 0755", "link l @/real", "user l/u"} << true;
    QTest::newRow("chain of links above")
        << QStringList{"dir real 0755", "link a ../real", "dir d 0755", "link d/b ../a",
                       "user d/b/u"}
        << true;
    // A directory everyone may write into is accepted as a parent only when its sticky bit is set;
    // 0777 without it is refused below.
    QTest::newRow("sticky parent writable by everyone")
        << QStringList{"dir open 01777", "user open/u"} << true;
    QTest::newRow("link owned by root above (/var/lock)") << QStringList{"root-link"} << true;

    QTest::newRow("per-user directory is a link")
        << QStringList{"dir real 0755", "link u real", "user u"} << false;
    // The trailing "." still resolves through the link, and it is refused all the same.
    QTest::newRow("per-user directory is a link, named with a trailing dot")
        << QStringList{"dir real 0755", "link u real", "user u/."} << false;
    QTest::newRow("per-user directory writable by everyone")
        << QStringList{"dir u 0777", "user u"} << false;
    QTest::newRow("per-user directory is a file") << QStringList{"file u", "user u"} << false;
    QTest::newRow("parent writable by everyone")
        << QStringList{"dir open 0777", "user open/u"} << false;
    QTest::newRow("level further up writable by everyone")
        << QStringList{"dir open 0777", "dir open/mid 0755", "user open/mid/u"} << false;
    QTest::newRow("link above into a directory writable by everyone")
        << QStringList{"dir open 0777", "link l open", "user l/u"} << false;
    QTest::newRow("link above inside a directory writable by everyone")
        << QStringList{"dir open 0777", "dir real 0755", "link open/l ../real", "user open/l/u"}
        << false;
    // The two links point at each other, so the path never resolves.
    QTest::newRow("loop of links above")
        << QStringList{"link a b", "link b a", "user a/u"} << false;
    // A link owned by another user above the per-user directory is refused, while links of root or
    // of the user are followed.
    QTest::newRow("link of another user above")
        << QStringList{"dir real 0755", "link l real", "chown-link l 65534", "user l/u"} << false;
}

// Which per-user directories are used: what another user could have planted
// is refused, links of root or of the user above it are followed.
void tst_SettingsStore::userDirectoryDecision()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, usable);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString root = base.path();
    QString cleanupPath = root;
    // "@x" becomes the base path followed by x, and any other path is taken relative to the base.
    const auto at = [&root](const QString &relative) {
        return QFile::encodeName(relative.startsWith(QLatin1Char('@'))
                                     ? root + relative.mid(1)
                                     : root + QLatin1Char('/') + relative);
    };

    for (const QString &step : qAsConst(steps)) {
        const QStringList w = step.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("dir")) {
            // mkdir's mode is reduced by the umask, so chmod sets the exact mode the step names,
            // sticky bit included.
            QCOMPARE(mkdir(at(w[1]).constData(), 0700), 0);
            QCOMPARE(chmod(at(w[1]).constData(), mode_t(w[2].toUInt(nullptr, 8))), 0);
        } else if (w[0] == QLatin1String("link")) {
            // An "@" target becomes an absolute link into the base; any other target is stored as
            // given, so a relative link resolves from the link's own directory.
            const QByteArray target = w[2].startsWith(QLatin1Char('@')) ? at(w[2])
                                                                        : QFile::encodeName(w[2]);
            QCOMPARE(symlink(target.constData(), at(w[1]).constData()), 0);
        } else if (w[0] == QLatin1String("file")) {
            writeRaw(QString::fromLocal8Bit(at(w[1])), QByteArray("x"));
        } else if (w[0] == QLatin1String("chown-link")) {
            if (geteuid() != 0)
                QSKIP("only root can make a link that another user owns");
            // lchown changes the link itself, not its target; gid -1 leaves the group as it is.
            QCOMPARE(lchown(at(w[1]).constData(), uid_t(w[2].toUInt()), gid_t(-1)), 0);
        } else if (w[0] == QLatin1String("user")) {
            // The global per-user directory is set directly, with the trailing slash the store's
            // paths use.
            userDirectory = QString::fromLocal8Bit(at(w[1])) + QLatin1Char('/');
        } else if (w[0] == QLatin1String("root-link")) {
            struct stat link;
            struct stat target;
            // The case needs /var/lock to be a root-owned link to a sticky directory this process
            // may write into; otherwise it is skipped.
            if (lstat("/var/lock", &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid != 0
                || stat("/var/lock", &target) != 0 || !(target.st_mode & S_ISVTX)
                || access("/var/lock", W_OK | X_OK) != 0)
                QSKIP("/var/lock is no root-owned link to a directory everyone may write in");
            // The per-user directory is then created outside the base, so it is removed explicitly
            // below.
            cleanupPath = QStringLiteral("/var/lock/") + m_user->userName();
            userDirectory = cleanupPath + QLatin1Char('/');
        }
    }

    // All outcomes are collected before the cleanup and before any QCOMPARE returns early, so a
    // directory under /var/lock is not left behind.
    const bool made = SettingsStore::makeUserDirectory();
    const bool safe = SettingsStore::userDirectoryIsSafe();
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    const QString path = SettingsStore::printerSettingsFilePath(QStringLiteral("Q"));
    const bool written = SettingsStore::writePrinterSettingsFile(path, map);
    const bool exists = QFileInfo::exists(path);
    currentSettingsFile = path;
    const QString read = SettingsStore::readStoredValue(QStringLiteral("Duplex"));
    // The base is removed by QTemporaryDir; only a directory outside it needs removeTree.
    if (cleanupPath != root)
        QVERIFY(TestUserDir::removeTree(cleanupPath));

    // Creating, checking, writing, the file's existence and reading must all agree with the
    // expected decision.
    QCOMPARE(made, usable);
    QCOMPARE(safe, usable);
    QCOMPARE(written, usable);
    QCOMPARE(exists, usable);
    QCOMPARE(read, usable ? QStringLiteral("None") : QString());
}

void tst_SettingsStore::symlinkedUserDirectoryIsNeverUsed()
{
    // Files planted in the directory a link points to are not read either.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // The planted printer file holds a value and a recorded default that would show if it were
    // read or refreshed.
    const QByteArray planted("Duplex=DuplexTumble\n[Profile]\nDuplex=None;X\n");
    writeRaw(elsewhere.filePath(QStringLiteral("Q.cfg")), planted);
    writeRaw(elsewhere.filePath(QStringLiteral("Settings")), QByteArray("Telemetry=False\n"));
    // The link takes the per-user directory's name, pointing at the directory with the planted
    // files.
    QCOMPARE(symlink(QFile::encodeName(elsewhere.path()).constData(),
                     QFile::encodeName(m_user->path().chopped(1)).constData()),
             0);

    useModel(QStringLiteral("store-defaults.ppd"));
    const QString path = SettingsStore::printerSettingsFilePath(QStringLiteral("Q"));
    // The file can be reached through the link, but it does not count as existing.
    QVERIFY(!SettingsStore::printerSettingsFileExists(QStringLiteral("Q")));
    currentSettingsFile = path;
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("Duplex")), QString());
    QCOMPARE(SettingsStore::readStoredValues(QStringLiteral("Duplex")), QStringList());
    QCOMPARE(SettingsStore::readProfileKeys(path), QStringList());
    SettingsStore::refreshRecordedDefaults(path);
    // The refresh under a model must leave the planted file's bytes untouched.
    QCOMPARE(readFile(elsewhere.filePath(QStringLiteral("Q.cfg"))), planted);
    QVERIFY(!SettingsStore::consentFileExists());
    // Consent reads as given when there is no usable file, so the planted "Telemetry=False" is
    // ignored.
    QVERIFY(SettingsStore::readConsent());
    QCOMPARE(entries(elsewhere.path()),
             (QStringList{QStringLiteral("Q.cfg"), QStringLiteral("Settings")}));
}

void tst_SettingsStore::consentFile()
{
    QVERIFY(!SettingsStore::consentFileExists());
    // With no file, consent reads as given.
    QVERIFY(SettingsStore::readConsent());
    QCOMPARE(SettingsStore::consentFilePath(), m_user->filePath(QStringLiteral("Settings")));

    QVERIFY(SettingsStore::writeConsent(false));
    QVERIFY(SettingsStore::consentFileExists());
    QCOMPARE(readFile(SettingsStore::consentFilePath()), QByteArray("Telemetry=False\n"));
    QVERIFY(!SettingsStore::readConsent());
    // The shorter line replaces the longer one whole.
    QVERIFY(SettingsStore::writeConsent(true));
    QCOMPARE(readFile(SettingsStore::consentFilePath()), QByteArray("Telemetry=True\n"));
    QVERIFY(SettingsStore::readConsent());
    // Rewriting the consent file leaves no other file beside it.
    QCOMPARE(entries(m_user->path()), QStringList{QStringLiteral("Settings")});
}

void tst_SettingsStore::testUserDirRemovesLinksNotTargets()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    writeRaw(elsewhere.filePath(QStringLiteral("keep.txt")), QByteArray("keep"));
    QVERIFY(SettingsStore::makeUserDirectory());
    QVERIFY(QDir().mkpath(m_user->filePath(QStringLiteral("sub/deeper"))));
    writeRaw(m_user->filePath(QStringLiteral("sub/deeper/file")), QByteArray("x"));
    QCOMPARE(symlink(QFile::encodeName(elsewhere.path()).constData(),
                     QFile::encodeName(m_user->filePath(QStringLiteral("sub/link"))).constData()),
             0);
    // Owner read and search only, so removeTree must get past a directory it cannot write into
    // before it can empty it.
    QVERIFY(QFile::setPermissions(m_user->filePath(QStringLiteral("sub")),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    QVERIFY(TestUserDir::removeTree(m_user->path()));
    QVERIFY(!QFileInfo::exists(m_user->path()));
    // The link was removed, and the file it pointed to is still there.
    QCOMPARE(readFile(elsewhere.filePath(QStringLiteral("keep.txt"))), QByteArray("keep"));
}

void tst_SettingsStore::readerKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");

    // "-" stands for no value (a line without "=").
    QTest::newRow("LF and CRLF") << QByteArray("A=1\r\nB=2\n") << QStringList{"A", "B"}
                                 << QStringList{"1", "2"};
    QTest::newRow("byte order mark, no final line end")
        << QByteArray("\xEF\xBB\xBF[Profile]\nB=") << QStringList{"[Profile]", "B"}
        << QStringList{"-", ""};
    // A NUL ends the entry (the rest of the line is no entry either).
    QTest::newRow("NUL and bytes that are no UTF-8")
        << QByteArray("A=x\0B=y\nB=\xff\xfe\n", 13) << QStringList{"A", "B"}
        << QStringList{"x", QString(2, QChar(0xFFFD))};
    QTest::newRow("lone CR stays in the entry") << QByteArray("A=1\rB=2\n") << QStringList{"A"}
                                               << QStringList{"1\rB=2"};
    QTest::newRow("long line: the entry is cut, the bytes are not")
        << "A=" + QByteArray(3000, 'x') + "\nB=2\n" << QStringList{"A", "B"}
        << QStringList{QString(1022, QLatin1Char('x')), "2"};
    QTest::newRow("empty lines") << QByteArray("\n\r\n") << QStringList{"", ""}
                                 << QStringList{"-", "-"};
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
}

// The one reader of settings and profile files: its lines put together
// give back the file byte for byte, whatever the file holds.
void tst_SettingsStore::readerKeepsEveryByte()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    const QVector<SettingsFileReader::Line> lines = SettingsFileReader::readBytes(content);
    QByteArray joined;
    QStringList readKeys;
    QStringList readValues;
    for (const SettingsFileReader::Line &line : lines) {
        joined += line.bytes;
        readKeys << line.key;
        // Null values are shown as "-" so they can be told apart from empty ones in the
        // comparison.
        readValues << (line.value.isNull() ? QStringLiteral("-") : line.value);
    }
    // Joining the raw bytes of all lines must rebuild the input exactly, BOM, CR, NUL and tails
    // included.
    QCOMPARE(joined, content);
    QCOMPARE(readKeys, keys);
    QCOMPARE(readValues, values);
    // In every row, the file counts as a profile exactly when one of its keys is "[Profile]".
    QCOMPARE(SettingsFileReader::isProfile(lines), keys.contains(QStringLiteral("[Profile]")));
}

// A queue added after a profile of the same name was saved: the profile
// file is never read or written as the queue's settings; the queue's
// settings go to a name no profile can take and stay there.
void tst_SettingsStore::queueNamedLikeProfile()
{
    useModel(QStringLiteral("store-defaults.ppd"));
    OptionValueMap profileValues;
    profileValues.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
    const QString profile = m_user->filePath(QStringLiteral("Office.cfg"));
    QVERIFY(SettingsStore::writeProfileFile(profile, profileValues, QStringLiteral("mine")));
    const QByteArray saved = readFile(profile);

    const QString queueFile = SettingsStore::printerSettingsFilePath(QStringLiteral("Office"));
    // With a profile named Office present, the queue's file moves to a dot-prefixed name beside
    // it.
    QCOMPARE(queueFile, m_user->filePath(QStringLiteral(".Office.cfg")));
    QVERIFY(!SettingsStore::printerSettingsFileExists(QStringLiteral("Office")));

    OptionValueMap queueValues;
    queueValues.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    // Also a caller that names the profile's file cannot overwrite it.
    QVERIFY(!SettingsStore::writePrinterSettingsFile(profile, queueValues));
    QVERIFY(SettingsStore::writePrinterSettingsFile(queueFile, queueValues));
    QVERIFY(SettingsStore::printerSettingsFileExists(QStringLiteral("Office")));
    QCOMPARE(readFile(profile), saved);
    currentSettingsFile = queueFile;
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("Duplex")), QStringLiteral("None"));
    currentSettingsFile = profile;
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));

    // Once aside, the queue's settings stay there after the profile went.
    QVERIFY(QFile::remove(profile));
    // Once the dot file exists it stays the queue's path, even with the profile gone.
    QCOMPARE(SettingsStore::printerSettingsFilePath(QStringLiteral("Office")), queueFile);
    QVERIFY(SettingsStore::printerSettingsFileExists(QStringLiteral("Office")));

    // A queue's own file (of this or an earlier version) is read where it
    // is, also when an aside file of the same queue exists.
    writeRaw(m_user->filePath(QStringLiteral("Lab.cfg")), "Duplex=DuplexTumble;None\n");
    writeRaw(m_user->filePath(QStringLiteral(".Lab.cfg")), "Duplex=None;None\n");
    // Lab.cfg holds no profile header, so it stays the queue's file and the dot file is ignored.
    QCOMPARE(SettingsStore::printerSettingsFilePath(QStringLiteral("Lab")),
             m_user->filePath(QStringLiteral("Lab.cfg")));
    // With neither file present, the plain name is used.
    QCOMPARE(SettingsStore::printerSettingsFilePath(QStringLiteral("New")),
             m_user->filePath(QStringLiteral("New.cfg")));
}

// Names as long as a profile name may be (251 bytes and ".cfg": the file
// system's limit of 255) are written and replaced, with nothing left
// beside them.
void tst_SettingsStore::longestNamesAreWritten()
{
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    // 125 characters of two UTF-8 bytes each plus one ASCII byte give 251 bytes; with ".cfg" that
    // makes 255.
    QString name = QString(125, QChar(0xE9)) + QLatin1Char('x');
    QCOMPARE(name.toUtf8().size(), 251);
    const QString profile = m_user->filePath(name + QStringLiteral(".cfg"));
    const QString printer = m_user->filePath(QString(251, QLatin1Char('q')) + QStringLiteral(".cfg"));
    // The second round replaces existing files of the longest length, and the entries check shows
    // that nothing besides the two files remains.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(SettingsStore::writeProfileFile(profile, map, QStringLiteral("d")));
        QVERIFY(SettingsStore::writePrinterSettingsFile(printer, map));
    }
    QStringList expected{QFileInfo(profile).fileName(), QFileInfo(printer).fileName()};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(entries(m_user->path()), expected);
    QVERIFY(readFile(profile).startsWith("[Profile]\n"));
}

// The per-user directory and its files are closed to other users; the
// print system's filter account may pass the directory and read the
// per-printer settings files, nothing else.
void tst_SettingsStore::filesClosedToOtherUsers()
{
    useModel(QStringLiteral("store-defaults.ppd"));
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    const QString printer = SettingsStore::printerSettingsFilePath(QStringLiteral("Q"));
    const QString profile = m_user->filePath(QStringLiteral("P.cfg"));
    QVERIFY(SettingsStore::writePrinterSettingsFile(printer, map));
    QVERIFY(SettingsStore::writeProfileFile(profile, map, QStringLiteral("d")));
    QVERIFY(SettingsStore::writeConsent(true));
    // The directory itself, without the trailing slash, for stat and the access-list calls.
    const QString directory = m_user->path().chopped(1);

    const QString lp = filterAccountId();
    const bool acls = fileSystemHasAcls(directory);
    // Nothing for others; the group bits show the list's mask.
    for (const QString &path : {directory, printer, profile, SettingsStore::consentFilePath()}) {
        // Without access lists the directory and the printer file keep bits that let the filter
        // account in, so only the other paths are checked then.
        if (acls || (path != directory && path != printer))
            QVERIFY2((modeOf(path) & 0027) == 0, qPrintable(path));
    }
    if (!acls) {
        qInfo("no access control lists here: the directory and the per-printer file keep their modes");
    } else if (lp.isEmpty()) {
        // Without an lp account the lists hold no named-user entry and no mask.
        QCOMPARE(aclText(directory), QStringLiteral("u::rwx,g::---,o::---"));
        QCOMPARE(aclText(printer), QStringLiteral("u::rw-,g::---,o::---"));
    } else {
        // The lp account may only search the directory and only read the per-printer file; the
        // mask bits match those rights.
        QCOMPARE(aclText(directory), QStringLiteral("u::rwx,u:%1:--x,g::---,m::--x,o::---").arg(lp));
        QCOMPARE(aclText(printer), QStringLiteral("u::rw-,u:%1:r--,g::---,m::r--,o::---").arg(lp));
        QCOMPARE(aclText(profile), QStringLiteral("u::rw-,g::---,o::---"));
        QCOMPARE(aclText(SettingsStore::consentFilePath()), QStringLiteral("u::rw-,g::---,o::---"));
    }
    // Profiles and the consent file are 0600 whether or not the file system keeps access lists.
    QCOMPARE(modeOf(profile), mode_t(0600));
    QCOMPARE(modeOf(SettingsStore::consentFilePath()), mode_t(0600));

    // Real read attempts as a second unprivileged user and as the filter
    // account.
    bool ran = false;
    QByteArray content;
    for (const QString &path : {printer, profile, SettingsStore::consentFilePath()}) {
        // Without access lists the per-printer file may be readable by others, so no refusal is
        // expected there.
        if (!acls && path == printer)
            continue;
        // The read must fail and leave content empty; content stays empty too when the sudo probe
        // already failed.
        QVERIFY2(!readAs(QStringLiteral("printdeck-other"), path, &content, &ran) && content.isEmpty(),
                 qPrintable(path));
        // Without a sudo rule, further attempts would say nothing, so the loop stops.
        if (!ran)
            break;
    }
    if (ran && !lp.isEmpty() && acls) {
        QVERIFY(readAs(QStringLiteral("lp"), printer, &content, &ran));
        // The filter account reads exactly the bytes that were written.
        QCOMPARE(content, readFile(printer));
        // The filter account may not read the profile or the consent file.
        QVERIFY(!readAs(QStringLiteral("lp"), profile, &content, &ran));
        QVERIFY(!readAs(QStringLiteral("lp"), SettingsStore::consentFilePath(), &content, &ran));
    }
    if (!ran)
        qInfo("no sudo rule to read as printdeck-other and lp (scripts/test.sh sets one up as root)");
}

// A directory and files of an earlier version (0755, 0644) are tightened
// the first time the panel writes them, not when it only reads them.
void tst_SettingsStore::earlierModesTightenedOnWrite()
{
    useModel(QStringLiteral("store-defaults.ppd"));
    const QString directory = m_user->path().chopped(1);
    QVERIFY(QDir().mkdir(directory));
    QVERIFY(chmod(QFile::encodeName(directory).constData(), 0755) == 0);
    const QString printer = m_user->filePath(QStringLiteral("Q.cfg"));
    const QString profile = m_user->filePath(QStringLiteral("P.cfg"));
    writeRaw(printer, "Duplex=DuplexTumble;None\n");
    writeRaw(profile, "[Profile]\n[M]\nProfileDescription=\nDuplex=None\n");
    for (const QString &path : {printer, profile})
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0644) == 0);

    currentSettingsFile = printer;
    QCOMPARE(SettingsStore::readStoredValue(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    // userDirectoryIsSafe accepts the earlier 0755 directory, and only reading leaves its mode as
    // it was.
    QVERIFY(SettingsStore::userDirectoryIsSafe());
    QCOMPARE(modeOf(directory), mode_t(0755));

    // Cancel rewrites the changed line: the printer file is tightened.
    useModel(QStringLiteral("store-defaults-changed.ppd"));
    SettingsStore::refreshRecordedDefaults(printer);
    // The changed PPD makes the refresh rewrite Duplex's line, which is the write that tightens
    // the modes.
    QVERIFY(readFile(printer) != "Duplex=DuplexTumble;None\n");
    // With access lists the group bits show the mask, search only (0010). Without them the
    // directory keeps its earlier 0755, so 0055 remains.
    QCOMPARE(modeOf(directory) & 0077, fileSystemHasAcls(directory) ? mode_t(0010) : mode_t(0055));
    // The printer file's group bits likewise show the read-only mask (0040). Without lists it
    // keeps its earlier 0644, so 0044 remains.
    QCOMPARE(modeOf(printer) & 0077, fileSystemHasAcls(directory) ? mode_t(0040) : mode_t(0044));
    // The profile stays as it was until it is written.
    QCOMPARE(modeOf(profile), mode_t(0644));
    OptionValueMap map;
    map.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    QVERIFY(SettingsStore::writeProfileFile(profile, map, QString()));
    // Writing the profile sets it to 0600.
    QCOMPARE(modeOf(profile), mode_t(0600));
}

// Runs the slots without creating an application object; the moc include after it supplies the
// meta-object for a Q_OBJECT class defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
