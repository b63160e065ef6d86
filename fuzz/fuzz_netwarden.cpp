// The NetWarden login answer: whatever the server sends, the outcome and
// the policies agree with each other, and only the three panel switches
// are ever set, to "On" or "Off".
#include "tabs/NetWardenAnswer.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), int(size));
    const NetWardenAnswer answer = NetWardenAnswer::read(body);
    static const QSet<QString> switches{QStringLiteral("NWDColorMode"), QStringLiteral("NWDSparline"),
                                        QStringLiteral("NWDDuplex")};
    if (answer.outcome == NetWardenAnswer::Refused && answer.policiesDelivered)
        abort();
    if (!answer.policiesDelivered && !answer.policies.isEmpty())
        abort();
    if (answer.policiesDelivered && answer.outcome != NetWardenAnswer::Authenticated
        && answer.outcome != NetWardenAnswer::NoPermission)
        abort();
    for (auto it = answer.policies.cbegin(); it != answer.policies.cend(); ++it) {
        if (!switches.contains(it.key()) || (it.value() != QLatin1String("On") && it.value() != QLatin1String("Off")))
            abort();
    }
    // Reading is a function of the bytes up to the first NUL.
    const int nul = body.indexOf('\0');
    if (nul >= 0) {
        const NetWardenAnswer prefix = NetWardenAnswer::read(body.left(nul));
        if (prefix.outcome != answer.outcome || prefix.policies != answer.policies)
            abort();
    }
    return 0;
}
