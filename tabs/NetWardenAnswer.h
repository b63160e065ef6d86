#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

// What the body of a NetWarden login answer says, read without widgets or
// network: the outcome that decides both the message the user sees and
// whether the login counts as confirmed, and the policy entries it sets.
//
// The body is read up to its first NUL byte. Searches are plain,
// case-sensitive substring searches; "Policies" is a member of the
// top-level JSON object. Outcomes, strongest first:
// - Refused: the body names "INVALID_USER_NAME_OR_PASSWORD" (whatever
//   else it holds, its policies are not taken);
// - NoPermission: the body holds "JE.MonoPrint":"ON" (its policies, if
//   any, are taken);
// - Authenticated: "Policies" is a JSON object;
// - NoPolicies: the body holds "{" but no usable "Policies";
// - Unspecified: anything else.
class NetWardenAnswer {
public:
    enum Outcome { Unspecified, NoPolicies, Authenticated, NoPermission, Refused };

    static NetWardenAnswer read(const QByteArray &body);

    Outcome outcome = Unspecified;
    // The answer delivered policies that confirm the login (a "Policies"
    // object in an answer that is no refusal).
    bool policiesDelivered = false;
    // "NWDColorMode", "NWDSparline", "NWDDuplex" -> "On" or "Off", for the
    // members the answer names ("JE.FullColorPrint" "ON",
    // "DR.SparlineRestriction" and "DR.DuplexRestriction" "PV.On", compared
    // case-sensitively, mean "On"); empty unless policiesDelivered.
    QHash<QString, QString> policies;
};
