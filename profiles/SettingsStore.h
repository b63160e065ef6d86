#pragma once
#include "model/OptionValueMap.h"
#include "profiles/SettingsFileReader.h"
#include "profiles/UserFileAccess.h"
#include <QString>
#include <QStringList>
#include <QVector>

// The per-user files: queue settings files, profile files and the consent
// file "Settings". Every writer replaces its file atomically: the new
// content goes to a temporary file in the same directory, which then takes
// the file's name, so a crash or a full disk leaves the previous file whole.
//
// The per-user directory is only used while nobody else could have planted
// it (DirectoryTrustWalk); otherwise nothing is written into it, and the
// readers see no file in it. The directory and every file written into it
// are the user's alone, but for the print system's filter account, which
// may read the per-printer settings files (UserFileAccess); a directory or
// file of an earlier version is tightened when it is next written.
//
// Every reader goes through SettingsFileReader: one entry per line,
// however long the line; only its first 1024 characters are read, the
// rest of a longer line is skipped.
class SettingsStore {
public:
    // While a ReadBatch lives, readStoredValue and readStoredValues read
    // the current settings file once and answer from what they read for as
    // long as the file is unchanged (a write or any change of the file
    // reads it again); without one, every call reads the file.
    class ReadBatch {
    public:
        ReadBatch();
        ~ReadBatch();
        ReadBatch(const ReadBatch &) = delete;
        ReadBatch &operator=(const ReadBatch &) = delete;
    };

    // Creates the per-user directory level by level (mode 0775), with the
    // checks above.
    static bool makeUserDirectory();
    static bool printerSettingsFileExists(const QString &queue);
    // The settings file of a queue: "<queue>.cfg" in the per-user
    // directory. When a profile holds that name (the queue was added after
    // the profile was saved), the queue's settings go to ".<queue>.cfg",
    // a name no profile can take; they stay there once they are there.
    static QString printerSettingsFilePath(const QString &queue);
    // Refuses (false) to replace a profile file.
    static bool writePrinterSettingsFile(const QString &path, const OptionValueMap &map);
    static bool writeProfileFile(const QString &path, const OptionValueMap &map,
                                 const QString &description);
    static QString escapeForStore(const QString &key, const QString &value);
    static QString readStoredValue(const QString &key);
    static QString storedValueFor(const QString &key, const QString &raw);
    static QStringList readStoredValues(const QString &key);
    // Rewrites the lines whose recorded PPD default is no longer the
    // model's; every other line is kept byte for byte, and a file in which
    // no line changes is not rewritten.
    static void refreshRecordedDefaults(const QString &path);
    static QStringList readProfileKeys(const QString &path);
    // Whether one of the file's lines is exactly "[Profile]".
    static bool isProfileFile(const QString &path);
    // Every line of a settings or profile file, with its bytes; false when
    // it cannot be read or lies in a per-user directory that must not be
    // used.
    static bool readSettingsFile(const QString &path, QVector<SettingsFileReader::Line> *lines);
    // Replaces a file of the per-user directory atomically, readable as
    // kind says.
    static bool writeUserFile(const QString &path, const QByteArray &data, UserFileAccess::Kind kind);

    // Consent file: "Settings" in the per-user directory.
    static QString consentFilePath();
    // Replaces the consent file with "Telemetry=True\n" / "Telemetry=False\n".
    static bool writeConsent(bool yes);

    // Creates only the last level of the per-user directory (its parent must
    // exist), with the same checks as makeUserDirectory.
    static bool makeUserDirectoryLevel();
    // Whether the per-user directory exists and may be used (nothing is created).
    static bool userDirectoryIsSafe();
    // Whether path names a file inside the per-user directory.
    static bool isInUserDirectory(const QString &path);
    // Whether the consent file exists in a usable per-user directory.
    static bool consentFileExists();
    // The recorded answer: true when the consent file contains
    // "Telemetry=True", and also when it cannot be read (first start).
    static bool readConsent();
};
