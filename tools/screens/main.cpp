// printdeck-screens: renders the main dialog with every tab in front, for
// one PPD and one language, into PNG files, so that the layout can be
// looked at in every language without a print system or a display.
//
//   printdeck-screens [--dark] [--lang CODE] PPD-FILE OUTPUT-DIR
//
// --dark draws with the dark colours of a dark desktop theme, to see that
// the panel stays readable there.
// CODE is a locale name such as de_DE (default: the system locale); the
// whole locale follows it, the catalogue as well as the texts the panel
// picks by the system locale. Without QT_QPA_PLATFORM it draws offscreen,
// with the desktop font the panel gets on an X display without a desktop
// theme (the offscreen platform has none of its own); QT_FONT_DPI and
// QT_SCALE_FACTOR work as for the panel. The queue is not real: nothing is
// written to CUPS, and the files the panel keeps go to a per-user
// directory of its own that is removed again at the end; the caller's own
// directory is not touched.
#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "app/Translation.h"
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "ui/PanelStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The locale named on the command line, before the application reads the
// environment.
QByteArray localeArgument(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0)
            return QByteArray(argv[i + 1]);
    }
    return QByteArray();
}

// Removes the stand-in per-user directory when the program ends.
struct ScratchUser {
    QString directory;
    ~ScratchUser()
    {
        if (!directory.isEmpty())
            QDir(directory).removeRecursively();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray lang = localeArgument(argc, argv);
    if (!lang.isEmpty()) {
        // The system locale is what the panel asks for its language.
        const QByteArray name = lang.contains('.') ? lang : lang + ".UTF-8";
        qputenv("LC_ALL", name);
        qputenv("LANG", name);
        qunsetenv("LANGUAGE");
    }

    QApplication app(argc, argv);
    QApplication::setStyle(new PanelStyle(QStringLiteral("Fusion")));
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    QStringList args = QCoreApplication::arguments().mid(1);
    if (!args.isEmpty() && args.first() == QLatin1String("--dark")) {
        args.removeFirst();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(60, 60, 64));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
        QApplication::setPalette(dark);
    }
    QString locale = Translation::systemLocaleName();
    if (args.size() >= 2 && args.first() == QLatin1String("--lang")) {
        locale = args.at(1);
        args = args.mid(2);
    }
    if (args.size() != 2) {
        std::fputs("usage: printdeck-screens [--dark] [--lang CODE] PPD-FILE OUTPUT-DIR\n", stderr);
        return 2;
    }
    QLocale::setDefault(QLocale(locale));
    QTranslator translator;
    if (translator.load(Translation::catalogueFor(locale)))
        QCoreApplication::installTranslator(&translator);

    // No print system: the printer table stays empty.
    qputenv("CUPS_SERVER", "localhost:1");
    ppd_file_t *ppd = ppdOpenFile(QFile::encodeName(args.at(0)).constData());
    if (!ppd) {
        std::fprintf(stderr, "printdeck-screens: cannot open %s\n", qPrintable(args.at(0)));
        return 1;
    }
    const QString outDir = args.at(1);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "printdeck-screens: cannot create %s\n", qPrintable(outDir));
        ppdClose(ppd);
        return 1;
    }

    // A per-user directory of its own, with the consent question answered.
    ScratchUser scratch;
    qputenv("USER", QByteArray("printdeck-screens-") + QByteArray::number(qint64(getpid())));
    computeUserDirectory();
    if (QFileInfo::exists(userDirectory) || !SettingsStore::makeUserDirectoryLevel()
        || !SettingsStore::writeConsent(false)) {
        std::fprintf(stderr, "printdeck-screens: cannot make %s\n", qPrintable(userDirectory));
        ppdClose(ppd);
        return 1;
    }
    scratch.directory = userDirectory;

    int status = 0;
    {
        JorDialog dialog;
        auto *model = new OptionModel;
        model->loadFromPpd(ppd);
        ppdClose(ppd);
        model->setPrinterName(QStringLiteral("screens"));
        setCurrentModel(model);
        // An (empty) settings file keeps the first selection from writing
        // defaults to a queue that does not exist.
        currentSettingsFile = userDirectory + QStringLiteral("screens.cfg");
        QFile settings(currentSettingsFile);
        if (settings.open(QIODevice::WriteOnly))
            settings.close();
        dialog.printerChanged(0, 0, -1, 0);
        dialog.show();

        JorTabWidget *tabs = dialog.tabWidgetPtr();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            const QString file = QStringLiteral("%1/%2-%3.png").arg(outDir, locale).arg(i);
            if (!dialog.grab().save(file)) {
                std::fprintf(stderr, "printdeck-screens: cannot write %s\n", qPrintable(file));
                status = 1;
            } else {
                std::printf("%s\t%s\n", qPrintable(file), qPrintable(tabs->tabText(i)));
            }
        }
        setCurrentModel(nullptr);
        currentSettingsFile.clear();
    }
    return status;
}
