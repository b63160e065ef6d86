// printdeck-screens: renders the main dialog with every tab in front, for
// one PPD and one catalogue, into PNG files, so that the layout can be
// looked at in every language without a print system.
//
//   printdeck-screens [--lang CODE] PPD-FILE OUTPUT-DIR
//
// CODE is a locale name such as de_DE (default: the system locale). The
// queue is not real: nothing is written to CUPS, and the settings go to a
// per-user directory the caller's USER names. The consent question must
// have been answered for that user ("printdeck --telemetry false").
#include "app/JorDialog.h"
#include "app/JorTabWidget.h"
#include "app/Translation.h"
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QStringList args = QCoreApplication::arguments().mid(1);
    QString locale = Translation::systemLocaleName();
    if (args.size() >= 2 && args.first() == QLatin1String("--lang")) {
        locale = args.at(1);
        args = args.mid(2);
    }
    if (args.size() != 2) {
        std::fputs("usage: printdeck-screens [--lang CODE] PPD-FILE OUTPUT-DIR\n", stderr);
        return 2;
    }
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
    QDir().mkpath(outDir);

    computeUserDirectory();
    if (!SettingsStore::consentFileExists()) {
        std::fputs("printdeck-screens: answer the consent question first (printdeck --telemetry false)\n", stderr);
        return 1;
    }
    JorDialog dialog;
    auto *model = new OptionModel;
    model->loadFromPpd(ppd);
    ppdClose(ppd);
    model->setPrinterName(QStringLiteral("screens"));
    setCurrentModel(model);
    // An (empty) settings file of its own keeps the first selection from
    // writing defaults to a queue that does not exist.
    currentSettingsFile = userDirectory + QStringLiteral("screens.cfg");
    QFile settings(currentSettingsFile);
    if (!settings.exists() && settings.open(QIODevice::WriteOnly))
        settings.close();
    dialog.printerChanged(0, 0, -1, 0);
    dialog.show();

    JorTabWidget *tabs = dialog.tabWidgetPtr();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString file = QStringLiteral("%1/%2-%3.png").arg(outDir, locale).arg(i);
        if (!dialog.grab().save(file))
            std::fprintf(stderr, "printdeck-screens: cannot write %s\n", qPrintable(file));
        else
            std::printf("%s\t%s\n", qPrintable(file), qPrintable(tabs->tabText(i)));
    }
    return 0;
}
