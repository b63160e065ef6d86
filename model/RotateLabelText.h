#pragma once
#include <QString>

// The title of the 180-degree rotation setting, chosen by the language part
// of a locale name (the part before "_", as in "de" of "de_DE.UTF-8").
// Deliberately not translated through the catalogues: the Finishing tab and
// the profile dialogs show the same words for the same locale.
QString rotateLabelText(const QString &localeName);

// The same for the system locale.
QString rotateLabelText();
