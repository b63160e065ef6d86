/*
 * Keeps one remembered certificate fingerprint per server in a per-user text file of
 * "key=fingerprint" lines. serverKey() turns a base URL into a lower-case "host:port" key, and
 * fingerprint() turns a certificate into colon-joined upper-case SHA-256 hex. remembered() and
 * remember() look up and rewrite that file through readLines() and splitLine(). Reading yields no
 * lines when the user directory is judged unsafe or the file cannot be opened, so a lookup then
 * returns an empty fingerprint. remember() rewrites the whole file and drops any earlier line for
 * the same key.
 */
#include "tabs/ServerCertificates.h"

#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "profiles/UserFileAccess.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSslCertificate>
#include <QStringList>
#include <QUrl>

namespace {

// The lines of the file, or none when it is missing or unreadable.
QStringList readLines()
{
    QStringList lines;
    // An unsafe user directory is treated like a missing file: no lines, so no server counts as
    // remembered.
    if (!SettingsStore::userDirectoryIsSafe())
        return lines;
    QFile file(ServerCertificates::filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    // Blank lines and surrounding white space are dropped, so "  a:443=AB \n\n" gives the single
    // line "a:443=AB".
    const QList<QByteArray> raw = file.readAll().split('\n');
    for (const QByteArray &line : raw) {
        if (!line.trimmed().isEmpty())
            lines.append(QString::fromUtf8(line.trimmed()));
    }
    return lines;
}

// A fingerprint holds no "=", so the last one ends the server key (which
// may hold any character but white space).
bool splitLine(const QString &line, QString *key, QString *value)
{
    // For example, "host:443=AB:CD" has its "=" at index 8 and splits into "host:443" and "AB:CD".
    const int equals = line.lastIndexOf(QLatin1Char('='));
    // Both -1 (no "=") and 0 (an empty key) reject the line.
    if (equals <= 0)
        return false;
    *key = line.left(equals);
    *value = line.mid(equals + 1);
    return true;
}

} // namespace

QString ServerCertificates::filePath()
{
    return userDirectory + QStringLiteral("NetWardenCertificates");
}

QString ServerCertificates::fingerprint(const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return QString();
    // toHex(':') gives lower-case pairs joined by colons, and toUpper() turns them upper case; the
    // 32 digest bytes become 95 characters.
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString ServerCertificates::serverKey(const QString &baseUrl)
{
    const QUrl url(baseUrl, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    return url.host().toLower() + QLatin1Char(':') + QString::number(url.port(443));
}

QString ServerCertificates::remembered(const QString &serverKey)
{
    if (serverKey.isEmpty())
        return QString();
    QString key;
    QString value;
    const QStringList lines = readLines();
    for (const QString &line : lines) {
        // The first matching line wins; remember() leaves at most one line per key.
        if (splitLine(line, &key, &value) && key == serverKey)
            return value;
    }
    return QString();
}

bool ServerCertificates::remember(const QString &serverKey, const QString &fingerprint)
{
    // A line feed in the key would split the stored line in two. An empty key or fingerprint is
    // refused.
    if (serverKey.isEmpty() || fingerprint.isEmpty() || serverKey.contains(QLatin1Char('\n')))
        return false;
    if (!SettingsStore::makeUserDirectory())
        return false;
    QString content;
    QString key;
    QString value;
    const QStringList lines = readLines();
    for (const QString &line : lines) {
        // Lines without an "=" are dropped, as is the old line of this server. The new line goes
        // last.
        if (splitLine(line, &key, &value) && key != serverKey)
            content += line + QLatin1Char('\n');
    }
    content += serverKey + QLatin1Char('=') + fingerprint + QLatin1Char('\n');
    // Like the stored secrets, the user's alone (0600).
    return SettingsStore::writeUserFile(filePath(), content.toUtf8(), UserFileAccess::Kind::Private);
}
