/*
 * Picks one of three paths for the process, in a fixed order. The telemetry switch comes first and
 * ends the process. The profile switches come next and run headless. Otherwise the dialog starts
 * with the panel style, the window icon and the system-locale translation.
 */
#include "app/JorDialog.h"
#include "app/ProfileCommand.h"
#include "app/Translation.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "ui/IconFile.h"
#include "ui/PanelStyle.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include <cstring>

namespace {

// "--telemetry VALUE" / "-t VALUE": records the consent answer without any
// window. Returns true when the switch was found (the process then ends).
bool handleTelemetrySwitch(int argc, char **argv)
{
    int found = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--telemetry") == 0 || std::strcmp(argv[i], "-t") == 0) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return false;
    // With the switch as the last argument nothing is recorded, yet the process still ends with
    // status 0.
    if (found + 1 >= argc)
        return true;
    computeUserDirectory();
    SettingsStore::makeUserDirectoryLevel();
    const char *value = argv[found + 1];
    // Any value other than True, true, False or false is ignored, with exit status 0.
    if (std::strcmp(value, "True") == 0 || std::strcmp(value, "true") == 0)
        SettingsStore::writeConsent(true);
    else if (std::strcmp(value, "False") == 0 || std::strcmp(value, "false") == 0)
        SettingsStore::writeConsent(false);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (handleTelemetrySwitch(argc, argv))
        return 0;
    // Parsed before any QApplication exists, because the headless run builds its own one on the
    // offscreen platform.
    const ProfileCommand::Request request = ProfileCommand::parse(argc, argv);
    if (request.action != ProfileCommand::Action::None)
        return ProfileCommand::run(request, argc, argv);

    QApplication app(argc, argv);
    QApplication::setStyle(new PanelStyle(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(IconFile::icon(QStringLiteral(":/icons/appicon_ze")));

    QTranslator translator;
    if (translator.load(Translation::catalogueFor(Translation::systemLocaleName())))
        QApplication::installTranslator(&translator);

    int status = 0;
    {
        JorDialog dialog;
        dialog.show();
        status = app.exec();
    }
    QApplication::removeTranslator(&translator);
    return status;
}
