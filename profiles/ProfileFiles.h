#pragma once
#include <QString>
#include <QStringList>

// The profile files of the per-user directory: their names and paths, the
// rules a profile name must follow, and the file operations behind the
// profile dialogs. A profile name is the base name of a file directly
// inside the per-user directory: "<name>.cfg".
class ProfileFiles {
public:
    // Most profile files the save dialog allows.
    static const int kMaxProfiles = 25;
    // Longest name in UTF-8 bytes (with ".cfg" it still fits a file name).
    static const int kMaxNameBytes = 251;
    static const int kMaxDescriptionLength = 1024;

    // The per-user directory + name + ".cfg".
    static QString profilePath(const QString &name);
    // Whether the file is a profile file: one of its lines is "[Profile]".
    static bool isProfileFile(const QString &path);
    // Names of the profile files of the per-user directory ("*.cfg" that
    // are profile files), sorted ignoring case.
    static QStringList profileNames();

    // Names a profile may not take: the installed queues, whose settings
    // files share the naming of profile files. The base names of the PPDs
    // in the CUPS server's "ppd" directory ("/etc/cups/ppd", or the one
    // below CUPS_SERVERROOT when libcups is pointed elsewhere) and the
    // destinations the printer table has seen.
    static QStringList reservedQueueNames();
    // "Factory Default" and its translations.
    static const QStringList &factoryDefaultNames();
    // Whether a name and description may be saved: the name is not empty,
    // is none of the Factory Default names (blanks simplified, case
    // ignored) nor a reserved name (case ignored), does not start with
    // ".", contains none of / " ` ; nor a control character, and is at
    // most kMaxNameBytes bytes in UTF-8; the description has at most
    // kMaxDescriptionLength characters.
    static bool isValidInput(const QString &name, const QString &description,
                             const QStringList &reservedNames);

    // A description as the profile file keeps it on one line: a backslash
    // doubled, a line break as the two characters "\" "n"; and back (a
    // backslash before any other character stands for itself, as in files
    // written before backslashes were doubled).
    static QString encodeDescription(const QString &description);
    static QString decodeDescription(const QString &stored);
    // The stored "ProfileDescription" value of a profile file (encoded).
    static QString readDescription(const QString &path);

    enum class RenameResult {
        Renamed,
        // The new file was written but the old one could not be removed:
        // both remain.
        OldKept,
        // A file of the new name exists (another profile, a queue's
        // settings): nothing was changed.
        NameInUse,
        // The new file could not be written: the old profile is untouched.
        Failed,
    };
    // Gives the profile oldName the name newName and the description. Only
    // the description line changes (one is added after the two header
    // lines when the file has none); every other line is copied byte for
    // byte. The file with the new content takes its name in one step; only
    // then is the old file removed.
    static RenameResult renameProfile(const QString &oldName, const QString &newName,
                                      const QString &description);
    // Removes the profile file of name. False when it is still there.
    static bool removeProfile(const QString &name);
};
