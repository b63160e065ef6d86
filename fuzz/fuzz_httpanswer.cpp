// The NetWarden login client's reader of HTTP answers: whatever the server
// sends and however the bytes are split into reads, the reader comes to the
// same end with the same body, and stays within its bounds.
#include "tabs/HttpAnswerReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

const int kMaxHeader = 256;
const int kMaxBody = 1024;

HttpAnswerReader::Outcome finish(HttpAnswerReader &reader)
{
    return reader.outcome() == HttpAnswerReader::NeedMore ? reader.connectionClosed() : reader.outcome();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses how the rest is cut into reads.
    const unsigned step = data[0] % 7 + 1;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qint64 length = qint64(size - 1);

    HttpAnswerReader whole(kMaxHeader, kMaxBody);
    whole.read(bytes, length);
    const HttpAnswerReader::Outcome wholeEnd = finish(whole);

    HttpAnswerReader pieces(kMaxHeader, kMaxBody);
    for (qint64 at = 0; at < length; at += step)
        pieces.read(bytes + at, qMin<qint64>(step, length - at));
    const HttpAnswerReader::Outcome piecesEnd = finish(pieces);

    if (wholeEnd == HttpAnswerReader::NeedMore || wholeEnd != piecesEnd)
        abort();
    if (whole.body() != pieces.body() || whole.status() != pieces.status())
        abort();
    if (whole.body().size() > kMaxBody)
        abort();
    if (wholeEnd == HttpAnswerReader::Complete && (whole.status() < 200 || whole.status() >= 400))
        abort();
    return 0;
}
