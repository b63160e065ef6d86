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

    // Line breaks of a description as the two characters "\" "n", as the
    // profile file keeps it on one line, and back.
    static QString encodeDescription(const QString &description);
    static QString decodeDescription(const QString &stored);
    // The stored "ProfileDescription" value of a profile file (encoded).
    static QString readDescription(const QString &path);

    // Gives the profile oldName the name newName and the description. The
    // file with the new content replaces its target in one step; only then
    // is the old file removed. False, with the old profile untouched, when
    // the new file cannot be written. When the old file cannot be removed
    // after the new one was written, *oldKept is set (both files remain).
    static bool renameProfile(const QString &oldName, const QString &newName,
                              const QString &description, bool *oldKept = nullptr);
    // Removes the profile file of name. False when it is still there.
    static bool removeProfile(const QString &name);
};
