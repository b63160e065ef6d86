#pragma once
#include <QByteArray>

// Reads one HTTP/1.1 answer as its bytes arrive, within fixed bounds: the
// status line and header fields together (and the trailer of a chunked
// body) at most maxHeaderSize bytes, counted as they arrive, so that a
// header of many short lines ends the answer as early as one endless
// line; the body, after the chunked framing is taken off, at most
// maxBodySize bytes. A body framed by Content-Length, by chunks or by the
// end of the connection is read. Interim answers (1xx) are skipped.
//
// The reader is made for a login answer that is read whole and as sent:
// an answer whose status is 400 or higher ends as soon as its header is
// read (statusError), and so does one whose body is compressed or framed
// otherwise than by chunks (encoded).
class HttpAnswerReader {
public:
    enum Outcome {
        NeedMore,        // the answer goes on
        Complete,        // body() is the whole answer
        HeadersTooLarge,
        BodyTooLarge,
        StatusError,     // status() >= 400; reasonPhrase() says why
        Encoded,         // a Content-Encoding or Transfer-Encoding that is not read
        Malformed,       // not an HTTP/1.x answer, or broken framing
        Truncated,       // the connection ended before the answer did
    };

    HttpAnswerReader(int maxHeaderSize, int maxBodySize);

    // Takes the next bytes of the connection. Once the outcome is no
    // longer NeedMore, further bytes are ignored.
    Outcome read(const char *data, qint64 size);
    // The connection has ended.
    Outcome connectionClosed();
    Outcome outcome() const { return result; }

    int status() const { return statusCode; }
    QByteArray reasonPhrase() const { return reason; }
    const QByteArray &body() const { return content; }
    // Whether any byte of an answer arrived.
    bool started() const { return headerBytes > 0; }

private:
    enum class Phase { StatusLine, Fields, LengthBody, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose };

    // Appends to the current line; true when the line is complete
    // (without its line end in *line).
    bool takeLine(const char *&data, const char *end, int limit, bool countAsHeader, QByteArray *line);
    void statusLine(const QByteArray &line);
    void headerField(const QByteArray &line);
    void headerEnd();
    void chunkSizeLine(const QByteArray &line);
    // Appends up to limit bytes (all with -1) to the body; the count taken.
    qint64 takeBody(const char *&data, const char *end, qint64 limit);
    Outcome fail(Outcome outcome);

    int maxHeader;
    int maxBody;
    Outcome result = NeedMore;
    Phase phase = Phase::StatusLine;
    QByteArray pending;         // the incomplete line so far
    qint64 headerBytes = 0;     // status lines, header fields and trailers so far
    int statusCode = 0;
    QByteArray reason;
    // What the header says of the body.
    qint64 contentLength = -1;
    bool lengthConflict = false;
    bool chunked = false;
    bool encoded = false;
    bool framingField = false; // the last field read was one of the three above
    qint64 remaining = 0;       // of the body or of the current chunk
    QByteArray content;
};
