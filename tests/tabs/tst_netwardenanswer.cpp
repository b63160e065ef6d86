// The reading of a NetWarden login answer without widgets or network: the
// outcome that decides message and mark, and the policy entries taken.
#include "tabs/NetWardenAnswer.h"

#include <QtTest>

using Policies = QHash<QString, QString>;
Q_DECLARE_METATYPE(NetWardenAnswer::Outcome)

class TestNetWardenAnswer : public QObject {
    Q_OBJECT

private slots:
    void outcomeAndPolicies_data();
    void outcomeAndPolicies();
};

void TestNetWardenAnswer::outcomeAndPolicies_data()
{
    // The body column holds the raw bytes of one login answer, given to NetWardenAnswer::read
    // unchanged.
    QTest::addColumn<QByteArray>("body");
    // Enum columns need the Q_DECLARE_METATYPE above, or QTest::addColumn and QFETCH cannot carry
    // the value through the data table.
    QTest::addColumn<NetWardenAnswer::Outcome>("outcome");
    QTest::addColumn<bool>("delivered");
    // QCOMPARE on a QHash ignores insertion order, so rows list the expected entries in any order;
    // a key that should be absent must simply be left out.
    QTest::addColumn<Policies>("policies");

    // Expected policies for every row in which no entry is taken, whether or not the answer counts
    // as delivered.
    const Policies none;
    QTest::newRow("all three restricted")
        << QByteArray("{\"Policies\":{\"JE.FullColorPrint\":\"ON\",\"DR.SparlineRestriction\":\"PV.On\","
                      "\"DR.DuplexRestriction\":\"PV.On\"}}")
        << NetWardenAnswer::Authenticated << true
        << Policies{{"NWDColorMode", "On"}, {"NWDSparline", "On"}, {"NWDDuplex", "On"}};
    // Only the exact spellings "ON" and "PV.On" restrict: lower case, other case and a leading
    // blank all yield "Off". The answer still counts as authenticated and delivered.
    QTest::newRow("values compared exactly")
        << QByteArray("{\"Policies\":{\"JE.FullColorPrint\":\"on\",\"DR.SparlineRestriction\":\"PV.ON\","
                      "\"DR.DuplexRestriction\":\" PV.On\"}}")
        << NetWardenAnswer::Authenticated << true
        << Policies{{"NWDColorMode", "Off"}, {"NWDSparline", "Off"}, {"NWDDuplex", "Off"}};
    // A policy member the answer lacks gets no key at all, not an "Off" entry.
    QTest::newRow("absent members stay unnamed") << QByteArray("{\"Policies\":{\"DR.DuplexRestriction\":\"PV.On\"}}")
                                                 << NetWardenAnswer::Authenticated << true
                                                 << Policies{{"NWDDuplex", "On"}};
    // An empty policy object is still a delivered, authenticated answer.
    QTest::newRow("no restriction") << QByteArray("{\"Policies\":{}}") << NetWardenAnswer::Authenticated << true
                                    << none;
    // The explicit size 69 keeps the bytes after the embedded NUL: 39 bytes of JSON, the NUL, and
    // 29 bytes of refusal text. The row expects the reading to stop at the NUL, so the refusal
    // text after it does not count.
    QTest::newRow("text up to the first NUL")
        << QByteArray("{\"Policies\":{\"JE.FullColorPrint\":\"ON\"}}\0INVALID_USER_NAME_OR_PASSWORD", 69)
        << NetWardenAnswer::Authenticated << true << Policies{{"NWDColorMode", "On"}};
    // The error member wins over the empty policy object: refused, and nothing counts as
    // delivered.
    QTest::newRow("refusal with empty policies")
        << QByteArray("{\"Error\":\"INVALID_USER_NAME_OR_PASSWORD\",\"Policies\":{}}") << NetWardenAnswer::Refused
        << false << none;
    // The refusal text is recognised without any JSON around it.
    QTest::newRow("refusal as text") << QByteArray("INVALID_USER_NAME_OR_PASSWORD") << NetWardenAnswer::Refused
                                     << false << none;
    // A mono-print entry next to a colour entry gives NoPermission, yet the policies still count
    // as delivered and the colour entry is taken.
    QTest::newRow("no permission with policies")
        << QByteArray("{\"Policies\":{\"JE.MonoPrint\":\"ON\",\"JE.FullColorPrint\":\"ON\"}}")
        << NetWardenAnswer::NoPermission << true << Policies{{"NWDColorMode", "On"}};
    // With a blank after the colon, this answer is expected to read as authenticated with no
    // entries taken.
    QTest::newRow("no permission with blanks is none")
        << QByteArray("{\"Policies\":{\"JE.MonoPrint\": \"ON\"}}") << NetWardenAnswer::Authenticated << true << none;
    // Each of these four rows has some JSON but no policy object at the top level, and each gives
    // NoPolicies.
    QTest::newRow("policies not an object") << QByteArray("{\"Policies\":[\"JE.FullColorPrint\"]}")
                                            << NetWardenAnswer::NoPolicies << false << none;
    QTest::newRow("data without policies") << QByteArray("{\"Result\":\"OK\"}") << NetWardenAnswer::NoPolicies
                                           << false << none;
    QTest::newRow("broken JSON") << QByteArray("{\"Policies\":{\"JE.FullColorPrint\":\"ON\"}")
                                 << NetWardenAnswer::NoPolicies << false << none;
    QTest::newRow("policies below the top") << QByteArray("[{\"Policies\":{\"JE.FullColorPrint\":\"ON\"}}]")
                                            << NetWardenAnswer::NoPolicies << false << none;
    // Text with neither JSON nor the refusal marker, and an empty body, both give Unspecified.
    QTest::newRow("no data") << QByteArray("OK") << NetWardenAnswer::Unspecified << false << none;
    QTest::newRow("empty") << QByteArray() << NetWardenAnswer::Unspecified << false << none;
}

void TestNetWardenAnswer::outcomeAndPolicies()
{
    QFETCH(QByteArray, body);
    QFETCH(NetWardenAnswer::Outcome, outcome);
    QFETCH(bool, delivered);
    QFETCH(Policies, policies);
    // read is a static function of the bytes alone, so one call per row checks all three results.
    const NetWardenAnswer answer = NetWardenAnswer::read(body);
    QCOMPARE(answer.outcome, outcome);
    QCOMPARE(answer.policiesDelivered, delivered);
    QCOMPARE(answer.policies, policies);
}

// GUI-less main: the reading needs no widgets, so only a core application is created.
QTEST_GUILESS_MAIN(TestNetWardenAnswer)
#include "tst_netwardenanswer.moc"
