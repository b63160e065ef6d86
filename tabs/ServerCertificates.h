#pragma once
#include <QString>

class QSslCertificate;

// The certificates of the NetWarden servers the user has logged in to,
// one per server and port, kept as SHA-256 fingerprints in the file
// "NetWardenCertificates" of the per-user directory (one "host:port=
// fingerprint" line each). A server whose certificate is remembered must
// present the same certificate again before a password is sent to it.
class ServerCertificates {
public:
    static QString filePath();
    // The fingerprint as shown to the user: the SHA-256 digest of the
    // certificate in upper-case hex pairs joined by colons.
    static QString fingerprint(const QSslCertificate &certificate);
    // "host:port" of a base URL such as "https://host:port"; the port
    // defaults to 443. Empty when the URL names no host.
    static QString serverKey(const QString &baseUrl);
    // The remembered fingerprint of that server, empty when there is none.
    static QString remembered(const QString &serverKey);
    // Remembers (or replaces) the fingerprint of that server; the file is
    // replaced atomically and is readable by the user alone. False when it cannot be written.
    static bool remember(const QString &serverKey, const QString &fingerprint);
};
