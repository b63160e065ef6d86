#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

class QIODevice;

// The one reader of the per-printer settings files and the profile files,
// which share a format: UTF-8 text, one entry per line (ended by "\n" or
// "\r\n", the last line maybe by nothing), the entry's key being the text
// before its first "=" and its value everything after it; a line without
// "=" is all key. An entry is at most maxEntryLength characters: the rest
// of a longer line is skipped, never taken for an entry of its own, and so
// is the rest of a line after a NUL byte. A byte
// order mark before the first line is no part of it. Bytes that are no
// UTF-8 read as U+FFFD in the entry, while the line's own bytes can be
// kept to copy the line unchanged.
class SettingsFileReader {
public:
    // The first line of a profile file; a file with a line that is exactly
    // this text is a profile file.
    static const QString profileMarker;
    // The key of a profile's description entry.
    static const QString descriptionKey;
    static const int maxEntryLength = 1024;

    struct Line {
        // The whole line as it is in the file: a byte order mark, the body
        // and the line end (empty unless the bytes were kept).
        QByteArray bytes;
        // Where the body (without mark and line end) lies in bytes.
        int bodyStart = 0;
        int bodySize = 0;
        // The body's first maxEntryLength characters.
        QString entry;
        QString key;
        // Null when the line has no "=".
        QString value;

        QByteArray body() const { return bytes.mid(bodyStart, bodySize); }
        QByteArray lineEnd() const { return bytes.mid(bodyStart + bodySize); }
        // The value of the whole line, also beyond maxEntryLength (needs
        // the kept bytes).
        QString wholeValue() const;
        bool isProfileMarker() const { return entry == profileMarker; }
    };

    // Reads lines from device; keepBytes keeps each line's bytes whole
    // (else only as much as its entry needs).
    explicit SettingsFileReader(QIODevice *device, bool keepBytes = false);
    // The next line; false at the end of the file or on a read error.
    bool next(Line *line);

    // Every line of content, its bytes kept: a plain function of the bytes.
    static QVector<Line> readBytes(const QByteArray &content);
    // Every line of the file at path, bytes kept; false when the file
    // cannot be opened or read.
    static bool readFile(const QString &path, QVector<Line> *lines);
    // Whether one of the lines is the profile marker.
    static bool isProfile(const QVector<Line> &lines);
    // The first line with key, or null.
    static const Line *find(const QVector<Line> &lines, const QString &key);
    // Splits an entry at its first "=".
    static void splitEntry(const QString &entry, QString *key, QString *value);

private:
    QIODevice *m_device;
    bool m_keepBytes;
    bool m_first = true;
};
