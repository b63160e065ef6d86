#include "ui/IconFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

QString IconFile::fileName(const QString &name)
{
    if (!name.startsWith(QLatin1String(":/")) || name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return name;
    const QString withSuffix = name + QStringLiteral(".png");
    return QFile::exists(withSuffix) ? withSuffix : name;
}

namespace {

// A bundle picture read as PNG without asking the image plugins: with the
// format left open QImageReader loads every plugin to ask it.
QPixmap readPng(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

namespace {

// A bundle name the bundle lacks: no picture. Left to QPixmap, the failed
// read loads every image plugin first.
bool missingFromBundle(const QString &name)
{
    return name.startsWith(QLatin1String(":/")) && !QFile::exists(name);
}

} // namespace

QIcon IconFile::icon(const QString &name)
{
    const QString file = fileName(name);
    if (file == name)
        return QIcon(name);
    QIcon icon;
    icon.addPixmap(readPng(file));
    // As QIcon does for a file: on a screen of scale 2 the picture drawn
    // at twice the size, when there is one.
    if (qApp && qApp->devicePixelRatio() > 1) {
        const QString twice = file.left(file.size() - 4) + QStringLiteral("@2x.png");
        if (QFile::exists(twice))
            icon.addPixmap(readPng(twice));
    }
    return icon;
}

QPixmap IconFile::pixmap(const QString &name)
{
    if (missingFromBundle(name))
        return QPixmap();
    const QString file = fileName(name);
    return file == name ? QPixmap(name) : readPng(file);
}
