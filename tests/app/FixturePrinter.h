#pragma once
#include "support/TestUserDir.h"

#include "app/JorDialog.h"
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"

#include <QFile>
#include <QString>

// Selects, in the main dialog, a printer whose model is loaded from a
// fixture PPD, without a print system: the queue gets an empty settings
// file of its own in the test's per-user directory, so the selection
// writes nothing to CUPS. False when the PPD or the file cannot be made.
inline bool selectFixturePrinter(JorDialog &dialog, const TestUserDir &userDir, const char *fixture,
                                 const QString &queue)
{
    const QByteArray path = QByteArray(PRINTDECK_FIXTURES_DIR "/") + fixture;
    ppd_file_t *ppd = ppdOpenFile(path.constData());
    if (!ppd)
        return false;
    auto *model = new OptionModel;
    model->loadFromPpd(ppd);
    ppdClose(ppd);
    model->setPrinterName(queue);
    setCurrentModel(model);
    currentSettingsFile = userDir.filePath(queue + QStringLiteral(".cfg"));
    QFile settings(currentSettingsFile);
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    settings.close();
    dialog.printerChanged(0, 0, -1, 0);
    return true;
}
