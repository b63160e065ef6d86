/*
 * Holds the panel's process-wide state and the helpers that read or replace it; currentOption and
 * setCurrentModel both go through currentModel, which owns the selected printer's model.
 */
#include "model/ProcessState.h"
#include "model/OptionModel.h"

QString userDirectory;
QString currentSettingsFile;
QSet<QString> knownPrinters;
OptionModel *currentModel = nullptr;
bool settingsValid = false;

QString perUserDirectoryFor(const QByteArray &user)
{
    return QStringLiteral("/usr/share/jorvane/%1/").arg(QString::fromLocal8Bit(user));
}

QString computeUserDirectory()
{
    userDirectory = perUserDirectoryFor(qgetenv("USER"));
    return userDirectory;
}

jOption *currentOption(const QString &key)
{
    return currentModel ? currentModel->findOption(key) : nullptr;
}

void setCurrentModel(OptionModel *model)
{
    if (model == currentModel)
        return;
    // The new model is installed before the old one is deleted, and passing the installed model
    // again returns early, so the model in use is never the one freed.
    OptionModel *previous = currentModel;
    currentModel = model;
    delete previous;
}
