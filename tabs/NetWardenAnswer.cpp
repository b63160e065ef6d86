/*
 * Turns the raw body of a NetWarden login answer into a NetWardenAnswer in one pass: JSON parsing
 * finds the policies, plain substring searches choose the outcome.
 */
#include "tabs/NetWardenAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

NetWardenAnswer NetWardenAnswer::read(const QByteArray &rawBody)
{
    const int nul = rawBody.indexOf('\0');
    // Anything after a NUL byte is dropped, so it can neither name a refusal nor break the JSON
    // parse.
    const QByteArray body = nul < 0 ? rawBody : rawBody.left(nul);
    NetWardenAnswer answer;

    const QJsonValue granted = QJsonDocument::fromJson(body).object().value(QLatin1String("Policies"));
    const bool refused = body.contains("INVALID_USER_NAME_OR_PASSWORD");
    if (granted.isObject() && !refused) {
        answer.policiesDelivered = true;
        const QJsonObject members = granted.toObject();
        const struct {
            const char *member;
            const char *restricted;
            const char *entry;
        } table[] = {
            {"JE.FullColorPrint", "ON", "NWDColorMode"},
            {"DR.SparlineRestriction", "PV.On", "NWDSparline"},
            {"DR.DuplexRestriction", "PV.On", "NWDDuplex"},
        };
        for (const auto &row : table) {
            const QString member = QString::fromLatin1(row.member);
            if (!members.contains(member))
                continue;
            // A value that is no JSON string reads as an empty string, so it gives "Off";
            // "DR.DuplexRestriction":"PV.On" gives NWDDuplex "On", "PV.Off" gives "Off".
            const bool on = members.value(member).toString() == QLatin1String(row.restricted);
            answer.policies.insert(QString::fromLatin1(row.entry), on ? QStringLiteral("On") : QStringLiteral("Off"));
        }
    }

    // A body with "JE.MonoPrint":"ON" and a "Policies" object ends as NoPermission although
    // policiesDelivered stays true.
    if (refused)
        answer.outcome = Refused;
    else if (body.contains("\"JE.MonoPrint\":\"ON\""))
        answer.outcome = NoPermission;
    else if (answer.policiesDelivered)
        answer.outcome = Authenticated;
    else if (body.contains('{'))
        answer.outcome = NoPolicies;
    return answer;
}
