/*
 * Reads an HTTP/1.x response in pieces. Each call to read takes the next byte range and returns
 * NeedMore until the answer is Complete or has failed. The phase field drives a state machine from
 * the status line through the header fields into one of three body modes: a fixed Content-Length,
 * chunked data followed by a trailer, or reading until connectionClosed. Partial lines wait in
 * pending between calls, and header and body bytes are counted against maxHeader and maxBody. Any
 * failure clears the buffers and sets a result that every later call returns unchanged.
 */
#include "tabs/HttpAnswerReader.h"

#include <QList>

#include <cstring>

namespace {

// A chunk-size line (size and extensions) or the line end after a chunk.
const int kMaxChunkLine = 1024;
// More hex digits than this in a chunk size make it larger than any body.
const int kMaxChunkSizeDigits = 15;

// Whether text is a number of decimal (or hex) digits.
bool isNumber(const QByteArray &text, bool hex)
{
    // Empty text is not a number, so an empty length entry or chunk size is rejected.
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!digit)
            return false;
    }
    return true;
}

// The codings of a Content-Encoding or Transfer-Encoding value, lower case.
QList<QByteArray> codings(const QByteArray &value)
{
    QList<QByteArray> result;
    // Entries are trimmed, lowercased and kept only if non-empty. For example, "gzip, ,Chunked"
    // gives gzip and chunked.
    const QList<QByteArray> parts = value.split(',');
    for (const QByteArray &part : parts) {
        const QByteArray coding = part.trimmed().toLower();
        if (!coding.isEmpty())
            result.append(coding);
    }
    return result;
}

// The number's digits without leading zeros ("0" stays).
QByteArray significant(const QByteArray &digits)
{
    int first = 0;
    // The loop stops one short of the end, so an all-zero input keeps its last digit. For example,
    // "007" gives "7" and "000" gives "0"; empty input stays empty.
    while (first < digits.size() - 1 && digits.at(first) == '0')
        ++first;
    return digits.mid(first);
}

} // namespace

HttpAnswerReader::HttpAnswerReader(int maxHeaderSize, int maxBodySize)
    : maxHeader(maxHeaderSize), maxBody(maxBodySize)
{
}

HttpAnswerReader::Outcome HttpAnswerReader::fail(Outcome outcome)
{
    // The outcome is stored and any partial line and body are dropped, so nothing of a failed
    // answer remains.
    result = outcome;
    pending.clear();
    content.clear();
    return result;
}

bool HttpAnswerReader::takeLine(const char *&data, const char *end, int limit, bool countAsHeader, QByteArray *line)
{
    // Takes bytes up to and including the next newline. Without a newline, the whole rest of the
    // range goes into pending and false is returned, and the line continues on the next read.
    const auto *newline = static_cast<const char *>(std::memchr(data, '\n', size_t(end - data)));
    const char *stop = newline ? newline + 1 : end;
    const qint64 count = stop - data;
    // Counted before anything is kept, so that no line grows past the bound.
    if (countAsHeader) {
        headerBytes += count;
        if (headerBytes > maxHeader) {
            fail(HeadersTooLarge);
            return false;
        }
    } else if (pending.size() + count > limit) {
        fail(Malformed);
        return false;
    }
    pending.append(data, int(count));
    data = stop;
    if (!newline)
        return false;
    *line = pending;
    pending.clear();
    line->chop(1);
    // Both CRLF and a bare LF end a line.
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

qint64 HttpAnswerReader::takeBody(const char *&data, const char *end, qint64 limit)
{
    // A negative limit means no bound other than maxBody. Otherwise at most limit bytes are taken.
    // For example, with remaining 10 and 25 bytes left, 10 are taken and the other 15 stay for the
    // next phase.
    qint64 count = end - data;
    if (limit >= 0 && count > limit)
        count = limit;
    // Compares against the room that is left, so the sum is never formed. On failure 0 is
    // returned, and the changed result stops the read loop.
    if (count > maxBody - content.size()) {
        fail(BodyTooLarge);
        return 0;
    }
    content.append(data, int(count));
    data += count;
    return count;
}

HttpAnswerReader::Outcome HttpAnswerReader::read(const char *data, qint64 size)
{
    const char *end = data + size;
    QByteArray line;
    // One call can cross several phases. Each pass takes part of the range, and the loop ends once
    // the range is used up or the result leaves NeedMore.
    while (result == NeedMore && data < end) {
        switch (phase) {
        case Phase::StatusLine:
            if (takeLine(data, end, 0, true, &line))
                statusLine(line);
            break;
        case Phase::Fields:
            if (takeLine(data, end, 0, true, &line)) {
                if (line.isEmpty())
                    headerEnd();
                else
                    headerField(line);
            }
            break;
        case Phase::LengthBody:
            remaining -= takeBody(data, end, remaining);
            if (result == NeedMore && remaining == 0)
                result = Complete;
            break;
        case Phase::ChunkSize:
            if (takeLine(data, end, kMaxChunkLine, false, &line))
                chunkSizeLine(line);
            break;
        case Phase::ChunkData:
            remaining -= takeBody(data, end, remaining);
            // A chunk does not complete the answer. Its line end must be read first, and then the
            // next size line.
            if (remaining == 0)
                phase = Phase::ChunkEnd;
            break;
        case Phase::ChunkEnd:
            if (takeLine(data, end, kMaxChunkLine, false, &line)) {
                if (!line.isEmpty())
                    fail(Malformed);
                phase = Phase::ChunkSize;
            }
            break;
        case Phase::Trailer:
            // Trailer fields are read like header fields, and ignored.
            if (takeLine(data, end, 0, true, &line) && line.isEmpty())
                result = Complete;
            break;
        case Phase::UntilClose:
            takeBody(data, end, -1);
            break;
        }
    }
    return result;
}

HttpAnswerReader::Outcome HttpAnswerReader::connectionClosed()
{
    // A settled result is returned again. Only a body that runs until close is complete at close;
    // closing in any other phase, including during the headers or within a chunk, gives Truncated.
    if (result != NeedMore)
        return result;
    if (phase == Phase::UntilClose)
        return result = Complete;
    return fail(Truncated);
}

void HttpAnswerReader::statusLine(const QByteArray &line)
{
    // A blank line before the status line is passed over.
    if (line.isEmpty())
        return;
    // "HTTP/1.x 200 Reason"
    const QByteArray code = line.mid(9, 3);
    // Requires "HTTP/1." at the start, a space at index 8, three decimal digits at 9 to 11 and, if
    // more follows, a space at 12. For example, "HTTP/1.1 200 OK" gives 200 with reason "OK", and
    // "HTTP/1.1 200" gives an empty reason.
    if (!line.startsWith("HTTP/1.") || line.size() < 12 || line.at(8) != ' ' || !isNumber(code, false)
        || (line.size() > 12 && line.at(12) != ' ')) {
        fail(Malformed);
        return;
    }
    statusCode = code.toInt();
    // Codes 000 to 099 pass the digit check but are rejected here.
    if (statusCode < 100) {
        fail(Malformed);
        return;
    }
    reason = line.mid(13);
    // The framing state is reset for each status line, because an interim 1xx answer is followed
    // by a new status line and new headers.
    contentLength = -1;
    lengthConflict = false;
    chunked = false;
    encoded = false;
    framingField = false;
    phase = Phase::Fields;
}

void HttpAnswerReader::headerField(const QByteArray &line)
{
    if (line.startsWith(' ') || line.startsWith('\t')) {
        // A folded line continues the field before it: one that frames
        // the body is not taken apart from its continuation.
        if (framingField)
            fail(Malformed);
        return;
    }
    const int colon = line.indexOf(':');
    // Any unfolded line ends the field before it, so only a continuation of Content-Length,
    // Transfer-Encoding or Content-Encoding is refused.
    framingField = false;
    // A line without a colon, or with the colon first, is skipped.
    if (colon <= 0)
        return;
    const QByteArray name = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
        framingField = true;
        // Each entry must be decimal. Equal repeats are accepted, while differing or non-numeric
        // entries set lengthConflict. For example, "5, 5" gives 5 and "5, 6" is a conflict.
        const QList<QByteArray> values = value.split(',');
        for (const QByteArray &entry : values) {
            const QByteArray digits = significant(entry.trimmed());
            if (!isNumber(digits, false)) {
                lengthConflict = true;
                continue;
            }
            // Beyond any body that is read: its exact value does not matter.
            const qint64 length = digits.size() > 15 ? qint64(maxBody) + 1 : digits.toLongLong();
            if (contentLength >= 0 && contentLength != length)
                lengthConflict = true;
            contentLength = length;
        }
    } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
        framingField = true;
        const QList<QByteArray> list = codings(value);
        // Only the first "chunked" sets chunking. A second chunked, or any coding other than
        // identity, or identity after chunked, marks the answer as encoded. For example, "gzip,
        // chunked" sets both flags.
        for (const QByteArray &coding : list) {
            if (coding == "chunked" && !chunked)
                chunked = true;
            else if (coding != "identity" || chunked)
                encoded = true;
        }
    } else if (name.compare("Content-Encoding", Qt::CaseInsensitive) == 0) {
        framingField = true;
        const QList<QByteArray> list = codings(value);
        for (const QByteArray &coding : list) {
            if (coding != "identity")
                encoded = true;
        }
    }
}

void HttpAnswerReader::headerEnd()
{
    if (statusCode < 200) {
        // An interim answer: the real one follows. A switch of protocols
        // was not asked for.
        if (statusCode == 101)
            fail(Malformed);
        phase = Phase::StatusLine;
        return;
    }
    // A 4xx or 5xx answer stops before the body. The result is set directly rather than through
    // fail, so the buffers are not cleared.
    if (statusCode >= 400) {
        result = StatusError;
        return;
    }
    // Checked after the error status, so an encoded error answer still reports StatusError.
    if (encoded) {
        fail(Encoded);
        return;
    }
    // A 204 or 304 answer has no body, whatever its headers say.
    if (statusCode == 204 || statusCode == 304) {
        result = Complete;
        return;
    }
    // Chunking takes priority, so a length conflict or oversized length is not checked when
    // chunked. With neither field, the body runs until the connection closes.
    if (chunked) {
        phase = Phase::ChunkSize;
    } else if (lengthConflict) {
        fail(Malformed);
    } else if (contentLength > maxBody) {
        fail(BodyTooLarge);
    } else if (contentLength == 0) {
        result = Complete;
    } else if (contentLength > 0) {
        content.reserve(int(contentLength));
        remaining = contentLength;
        phase = Phase::LengthBody;
    } else {
        phase = Phase::UntilClose;
    }
}

void HttpAnswerReader::chunkSizeLine(const QByteArray &line)
{
    const int semicolon = line.indexOf(';');
    // Extensions after a semicolon are dropped, and leading zeros are removed before the digits
    // are counted. For example, "1a;x=y" gives 26.
    const QByteArray digits = significant((semicolon < 0 ? line : line.left(semicolon)).trimmed());
    if (!isNumber(digits, true)) {
        fail(Malformed);
        return;
    }
    // Sizes with more than 15 significant hex digits become maxBody + 1 without being parsed, so
    // they fail the check below.
    qint64 size = qint64(maxBody) + 1;
    if (digits.size() <= kMaxChunkSizeDigits)
        size = digits.toLongLong(nullptr, 16);
    // Measured against the room left for the whole body, summed over all chunks.
    if (size > maxBody - content.size()) {
        fail(BodyTooLarge);
        return;
    }
    // A zero-size chunk ends the data, and trailer lines follow up to an empty line.
    if (size == 0) {
        phase = Phase::Trailer;
        return;
    }
    remaining = size;
    phase = Phase::ChunkData;
}
