#include "ui/IconFile.h"

#include <QFile>

QString IconFile::fileName(const QString &name)
{
    if (!name.startsWith(QLatin1String(":/")) || name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return name;
    const QString withSuffix = name + QStringLiteral(".png");
    return QFile::exists(withSuffix) ? withSuffix : name;
}

QIcon IconFile::icon(const QString &name)
{
    return QIcon(fileName(name));
}

QPixmap IconFile::pixmap(const QString &name)
{
    const QString file = fileName(name);
    return QPixmap(file, file == name ? nullptr : "PNG");
}
