#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class JorDialog;
class OptionModel;

// The profile operations of the command line, run without a window and
// without a display:
//   --list-profiles                         the user's profile names, one a line
//   --apply-profile NAME --printer QUEUE    loads profile NAME as the
//       profile dialog does, checks it against QUEUE's option model and
//       applies it as Apply does; on a problem nothing is written and each
//       problem is one line on standard error.
// Exit status 0 on success, 1 on any problem.
class ProfileCommand {
    Q_DECLARE_TR_FUNCTIONS(ProfileCommand)
public:
    enum class Action { None, ListProfiles, ApplyProfile, Invalid };
    struct Request {
        Action action = Action::None;
        QString profile;
        QString printer;
        // Action::Invalid: what is wrong with the arguments (translated
        // when the application object exists).
        QString problem;
    };

    // Reads argv[1..argc-1]. Action::None when none of "--list-profiles",
    // "--apply-profile" and "--printer" is present: the panel starts.
    static Request parse(int argc, char **argv);
    // Runs a request whose action is not None and answers the exit status.
    static int run(const Request &request, int argc, char **argv);

    // The line for a marked choice that a marked choice of another option
    // forbids: "KEY=CHOICE: not available with OPTION: CHOICE".
    static QString conflictLine(const QString &key, const QString &choice,
                                const QString &option, const QString &otherChoice);

private:
    static int listProfiles();
    static int applyProfile(const QString &profile, const QString &queue);
    // The problems that keep the loaded profile from being applied to the
    // selected queue, one line each.
    static QStringList problemsOf(const QString &profilePath, JorDialog &dialog);
};
