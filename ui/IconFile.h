#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

// Icons and pictures by their resource name (":/icons/tab-printer"). The
// bundle holds every picture under its name and under the name with
// ".png"; the latter is read, as PNG, where it exists. Given a name
// without a suffix, QIcon finds out the file's type from its contents
// through the MIME database (loading it takes longer than building a tab),
// and QImageReader left to find the format loads every image plugin to
// ask it. Other names (files outside the bundle) are used as they are.
class IconFile {
public:
    static QIcon icon(const QString &name);
    static QPixmap pixmap(const QString &name);
    // The name under which the picture is loaded.
    static QString fileName(const QString &name);
};
