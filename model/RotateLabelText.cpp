/*
 * Maps the language part of a locale name to a fixed rotation title from a small table, with
 * English as the fallback.
 */
#include "model/RotateLabelText.h"

#include <QLocale>

QString rotateLabelText(const QString &localeName)
{
    static const struct {
        const char *language;
        const char *text; // UTF-8
    } titles[] = {
        {"en", "Rotate 180\u00b0"}, {"fr", "Tourner 180\u00b0"}, {"de", "Rotiert 180\u00b0"},
        {"it", "Ruotato 180\u00b0"}, {"pt", "Girar 180\u00b0"},  {"es", "Girado 180\u00b0"},
    };
    // "de_DE.UTF-8" gives "de"; a name without "_", such as "C", stays whole, matches no row and
    // gets the first, English, entry.
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    for (const auto &title : titles) {
        if (language == QLatin1String(title.language))
            return QString::fromUtf8(title.text);
    }
    return QString::fromUtf8(titles[0].text);
}

QString rotateLabelText()
{
    return rotateLabelText(QLocale::system().name());
}
