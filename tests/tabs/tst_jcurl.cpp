// The NetWarden login client against a local HTTPS server of the tests:
// the request on the wire byte for byte, the reply tags of requests in
// flight, answers in pieces, failures, deleted replies, and the
// remembered server certificate.
#include "support/TestUserDir.h"

#include "NetWardenStandIn.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "tabs/ServerCertificates.h"
#include "tabs/jcurl.h"

#include <QFile>
#include <QSslSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QByteArray kPolicies = QByteArrayLiteral(
    "{\"Policies\":{\"JE.FullColorPrint\":\"ON\",\"DR.DuplexRestriction\":\"PV.On\","
    "\"DR.SparlineRestriction\":\"PV.Off\"}}");

// Where a test's login goes.
enum Target { StandIn, Closing, ClosedPort, PlainHttp, NoHost };

// Finds a loopback port on which nothing listens. A listen on port 0 makes the system pick a free
// port, and closing the probe leaves that port without a listener, so a connection to it is
// refused.
int freeClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// init makes a fresh server, user directory and client for each test, so recorded requests, open
// sockets and remembered certificates do not carry over from one test to the next.
class TestJcurl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestOnTheWire_data();
    void requestOnTheWire();
    void tagsTellRequestsApart();
    void answerInPiecesArrivesWhole_data();
    void answerInPiecesArrivesWhole();
    void failuresEndInOneError_data();
    void failuresEndInOneError();
    void noAnswerNoMessage();
    void answerTextEndsAtNul();
    void framingOfTheAnswer_data();
    void framingOfTheAnswer();
    void hostileAnswersBounded_data();
    void hostileAnswersBounded();
    void timeLimitCountsTheWholeLogin_data();
    void timeLimitCountsTheWholeLogin();
    void ipv6Server();
    void certificateFileOfUnsafeDirectoryIgnored();
    void certificateFileIsTheUsersAlone();
    void changedCertificateRefusedBeforeThePassword();
    void changedCertificateReplacedOnlyWhenAccepted();

private:
    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(server->serverPort()); }
    // Switches the certificate the server presents. QVERIFY2 returns from this helper only, so a
    // failed load is recorded as a failure while the calling test goes on.
    void useCertificate(const QString &name)
    {
        QString error;
        QVERIFY2(server->loadCertificate(certificates.filePath(name + ".crt"), certificates.filePath(name + ".key"),
                                         &error),
                 qPrintable(error));
    }

    // Holds the key pairs made in initTestCase for the whole run; each pair is found by its name
    // plus ".crt" or ".key".
    QTemporaryDir certificates;
    // Held by unique_ptr so that init can build them anew and cleanup can destroy them in a chosen
    // order.
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<NetWardenStandIn> server;
    std::unique_ptr<jcurl> client;
};

// Both certificates are made once for all tests and both for "localhost". Switching between them
// changes the fingerprint the client sees, not the name the certificate is issued for.
void TestJcurl::initTestCase()
{
    QVERIFY(certificates.isValid());
    QString error;
    QVERIFY2(NetWardenStandIn::generateCertificate(certificates.path(), "first", "localhost", &error),
             qPrintable(error));
    QVERIFY2(NetWardenStandIn::generateCertificate(certificates.path(), "second", "localhost", &error),
             qPrintable(error));
}

// The user directory is made before the server and the client. The server starts on the "first"
// certificate, which the certificate tests later replace with "second".
void TestJcurl::init()
{
    userDir = std::make_unique<TestUserDir>();
    server = std::make_unique<NetWardenStandIn>();
    useCertificate("first");
    QVERIFY(server->listenOnLoopback());
    client = std::make_unique<jcurl>();
}

// Destruction runs in the reverse order of creation. The client goes while the server still
// exists, and the user directory goes last.
void TestJcurl::cleanup()
{
    client.reset();
    server.reset();
    userDir.reset();
}

// Each row pairs a user and a password with the exact body the client must send, showing which
// characters are percent-encoded and which stay as they are.
void TestJcurl::requestOnTheWire_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("plain") << "alice" << "secret" << QByteArray("userID=alice&userPWD=secret");
    // Worked example: blank becomes %20, & becomes %26, = becomes %3D and % becomes %25, so "a
    // b&c=d%e" is sent as "a%20b%26c%3Dd%25e".
    QTest::newRow("blanks and delimiters") << "Jo Ann" << "a b&c=d%e"
                                           << QByteArray("userID=Jo%20Ann&userPWD=a%20b%26c%3Dd%25e");
    // ö goes out as its two UTF-8 bytes C3 and B6, and each backslash goes out as %5C. The C++
    // literal "p\\w\\\\d" holds one backslash, then two.
    QTest::newRow("backslash and non-ASCII") << QString::fromUtf8("Jörg") << "p\\w\\\\d"
                                             << QByteArray("userID=J%C3%B6rg&userPWD=p%5Cw%5C%5Cd");
    // a plus sign would read as a blank on a server that decodes a form
    QTest::newRow("plus sign") << "a+b" << "x+y;#" << QByteArray("userID=a%2Bb&userPWD=x%2By;%23");
    // a percent sign and two hex digits are text, not an encoded byte
    QTest::newRow("percent and hex digits") << "%41lice" << "%41%2g%%25"
                                            << QByteArray("userID=%2541lice&userPWD=%2541%252g%25%2525");
    // With an empty password the name userPWD is still sent, followed by nothing, and
    // Content-Length counts only the 19 bytes of that body.
    QTest::newRow("empty password") << "bob" << "" << QByteArray("userID=bob&userPWD=");
}

// Waits for the one message before it reads the recorded request, so the request is complete by
// then. Headers are then checked by value, by count and by order.
void TestJcurl::requestOnTheWire()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, body);
    // A server that reads the body as a form finds the same user and password.
    server->setResponder(NetWardenStandIn::accountResponder(user, password, kPolicies));
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    client->postLogin(baseUrl(), user, password);
    // QTRY_COMPARE keeps the event loop running until the count matches or its default timeout
    // passes. The client's sockets make progress only while events are processed.
    QTRY_COMPARE(messages.count(), 1);

    // Exactly one request for one login: the client neither repeats the POST nor sends anything
    // before it.
    QCOMPARE(server->requests().size(), 1);
    const NetWardenStandIn::Request request = server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost"));
    QCOMPARE(request.header("Content-Type"), QByteArray("text/*"));
    QCOMPARE(request.header("charsets"), QByteArray("utf-8"));
    // Counting as well as reading the header catches a second User-Agent sent next to the one set
    // here.
    QCOMPARE(request.headerCount("User-Agent"), 1);
    QCOMPARE(request.header("User-Agent"), QByteArray("JRW"));
    // Content-Length is the byte length of the encoded body. For example, "J%C3%B6rg" counts nine
    // bytes, not the four characters of the name.
    QCOMPARE(request.header("Content-Length"), QByteArray::number(body.size()));
    QCOMPARE(request.header("Host"), QByteArray("127.0.0.1:") + QByteArray::number(server->serverPort()));
    QCOMPARE(request.header("Accept-Encoding"), QByteArray("identity"));
    QCOMPARE(request.header("Connection"), QByteArray("close"));
    // Collects the field names in the order they arrived. The comparison fails on any header that
    // is extra, missing or moved.
    QList<QByteArray> names;
    for (const auto &field : request.headers)
        names << field.first;
    QCOMPARE(names, (QList<QByteArray>{"Host", "Content-Type", "charsets", "User-Agent", "Accept-Encoding",
                                       "Content-Length", "Connection"}));
    QCOMPARE(request.body, body);
    // The message is the tag, "<", the URL, a blank, the user and ">", followed at once by the
    // body text, with no separator.
    QCOMPARE(messages.first().first().toString(),
             QLatin1Char('<') + baseUrl() + QLatin1Char(' ') + user + QLatin1Char('>') + QString::fromUtf8(kPolicies));
}

// Three logins start before any answer arrives, so three requests are in flight at once. The first
// is held back, so the answers come in an order different from the requests.
void TestJcurl::tagsTellRequestsApart()
{
    // Each user's answer names the user, so that a mix-up would show.
    server->setResponder([](const NetWardenStandIn::Request &request) {
        NetWardenStandIn::Reply reply;
        reply.body = "{\"for\":\"" + request.body + "\"}";
        // the first request is answered last
        if (request.body.startsWith("userID=first"))
            reply.pieces = 2, reply.pauseMs = 300;
        return reply;
    });
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);
    client->postLogin(baseUrl(), "first", "1");
    client->postLogin(baseUrl(), "second", "2");
    // With an empty user the tag still has its blank before ">", giving "<URL >", as the expected
    // set below shows.
    client->postLogin(baseUrl(), "", "3");
    QTRY_COMPARE(messages.count(), 3);
    // A set, because the order of arrival is not fixed. Each answer must still come under the tag
    // of the user whose body it echoes.
    QSet<QString> received;
    for (const QList<QVariant> &arguments : messages)
        received.insert(arguments.first().toString());
    const QString tag = QLatin1Char('<') + baseUrl() + QLatin1Char(' ');
    QCOMPARE(received, (QSet<QString>{tag + "first>{\"for\":\"userID=first&userPWD=1\"}",
                                      tag + "second>{\"for\":\"userID=second&userPWD=2\"}",
                                      tag + ">{\"for\":\"userID=&userPWD=3\"}"}));
    // No error either: a request that is answered late must not be reported as failed.
    QCOMPARE(errors.count(), 0);
    // every reply is gone once its answer has been handed on
    QTRY_VERIFY(client->findChildren<QSslSocket *>().isEmpty());
}

// Rows with a chunk size of 0 are the ones not named chunked. pieces is the number of parts the
// server writes with pauses between them.
void TestJcurl::answerInPiecesArrivesWhole_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<bool>("untilClose");
    QTest::addColumn<int>("pieces");
    QTest::newRow("with a length") << 200 << 0 << false << 1;
    QTest::newRow("with a length, in pieces") << 200 << 0 << false << 4;
    // Chunks of 1000 bytes over a body of some 6 KB make several chunks even when they arrive in
    // one piece.
    QTest::newRow("chunked") << 200 << 1000 << false << 1;
    // chunk sizes, chunk data and line ends torn apart
    QTest::newRow("chunked, in pieces") << 200 << 7 << false << 9;
    // Without a length or chunks, the body ends only when the server closes the connection.
    QTest::newRow("until the connection closes") << 200 << 0 << true << 1;
    QTest::newRow("until the connection closes, in pieces") << 200 << 0 << true << 4;
    // the body of a redirection is the answer; the redirection is not followed
    QTest::newRow("redirection") << 301 << 0 << false << 1;
    // A 204 carries no body, so the message expected is the tag alone.
    QTest::newRow("no content") << 204 << 0 << false << 1;
}

void TestJcurl::answerInPiecesArrivesWhole()
{
    QFETCH(int, status);
    QFETCH(int, chunkSize);
    QFETCH(bool, untilClose);
    QFETCH(int, pieces);
    QByteArray body = kPolicies;
    // Inserting before the last character, the closing brace of the outer object, gives
    // {"Policies":{...},"Padding":"xxx..."} with 6000 x's, so the JSON stays valid and the body is
    // large enough to split.
    body.insert(body.size() - 1, ",\"Padding\":\"" + QByteArray(6000, 'x') + "\"");
    server->setResponder([=](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.status = status;
        reply.body = status == 204 ? QByteArray() : body;
        reply.chunkSize = chunkSize;
        reply.untilClose = untilClose;
        reply.pieces = pieces;
        // A 100 ms pause between pieces lets each piece reach the client as a separate read.
        reply.pauseMs = 100;
        return reply;
    });
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);
    client->postLogin(baseUrl(), "alice", "secret");
    QTRY_COMPARE(messages.count(), 1);
    const QString expected = jcurl::replyTag(baseUrl(), "alice") + QString::fromUtf8(status == 204 ? "" : body);
    QCOMPARE(messages.first().first().toString(), expected);
    QCOMPARE(errors.count(), 0);
    // One request only, so for the 301 row the client did not follow the redirection.
    QCOMPARE(server->requests().size(), 1);
    QTRY_VERIFY(client->findChildren<QSslSocket *>().isEmpty());
}

// The target column holds a Target value as int. text may contain %1, which the test fills in.
void TestJcurl::failuresEndInOneError_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("text");
    // "%1" stands for the URL of the request
    QTest::newRow("HTTP error with a body")
        << 500 << int(StandIn) << "Error transferring %1 - server replied: Internal Server Error";
    // The text after "server replied:" is the reason phrase that matches the status, here "Not
    // Found" for 404.
    QTest::newRow("not found") << 404 << int(StandIn) << "Error transferring %1 - server replied: Not Found";
    QTest::newRow("connection closed without answer") << 200 << int(Closing) << "Connection closed";
    QTest::newRow("nothing listens on the port") << 200 << int(ClosedPort) << "Connection refused";
    QTest::newRow("no TLS on the port") << 200 << int(PlainHttp) << "SSL handshake failed";
    QTest::newRow("no host") << 200 << int(NoHost) << "Host  not found";
}

void TestJcurl::failuresEndInOneError()
{
    QFETCH(int, status);
    QFETCH(int, target);
    QFETCH(QString, text);
    server->setResponder([=](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.status = status;
        reply.body = kPolicies;
        // Only the Closing row has the server drop the connection instead of answering. The other
        // rows answer with the row's status and a body.
        reply.closeWithoutAnswer = target == Closing;
        return reply;
    });
    // a server that answers in plain HTTP
    QTcpServer plain;
    // A listener without TLS, used only by the PlainHttp row.
    QVERIFY(plain.listen(QHostAddress::LocalHost));
    connect(&plain, &QTcpServer::newConnection, this, [&plain]() {
        QTcpSocket *socket = plain.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
            socket->readAll();
            // A plain HTTP answer to a client that opens with a TLS handshake, so the handshake
            // fails instead of a body being read.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
            socket->disconnectFromHost();
        });
    });
    QString base = baseUrl();
    if (target == ClosedPort)
        base = QStringLiteral("https://127.0.0.1:%1").arg(freeClosedPort());
    else if (target == PlainHttp)
        base = QStringLiteral("https://127.0.0.1:%1").arg(plain.serverPort());
    else if (target == NoHost)
        base = QStringLiteral("https://:%1").arg(server->serverPort());
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);
    client->postLogin(base, "alice", "secret");
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
             jcurl::replyTag(base, "alice") + text.arg(base + QLatin1String(jcurl::loginPath)));
    // the connection is dropped although it never delivered an answer
    QTRY_VERIFY(client->findChildren<QSslSocket *>().isEmpty());
    // Still one error after the sockets are gone: tearing the connection down must not report a
    // second failure.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(messages.count(), 0);
}

// A request the server never answers yields nothing until the connection ends. Then exactly one
// error follows.
void TestJcurl::noAnswerNoMessage()
{
    server->setResponder([](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.silent = true;
        return reply;
    });
    QSignalSpy requests(server.get(), &NetWardenStandIn::requestReceived);
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);
    client->postLogin(baseUrl(), "alice", "secret");
    // Waits until the server holds the request, so the 300 ms of silence starts from a request
    // known to be sent.
    QTRY_COMPARE(requests.count(), 1);
    QTest::qWait(300);
    QCOMPARE(messages.count() + errors.count(), 0);
    // when the server gives up, the request ends in an error (it is not
    // tried again)
    server->setResponder([](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.closeWithoutAnswer = true;
        return reply;
    });
    server->closeAll();
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(messages.count(), 0);
}

// The server sends the policies, a NUL byte and a second JSON object. Only the text before the NUL
// may reach the message.
void TestJcurl::answerTextEndsAtNul()
{
    server->setResponder([](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        // The explicit length 16 keeps the NUL and the 15 characters after it; without the length
        // the literal would stop at the NUL.
        reply.body = kPolicies + QByteArray("\0{\"Policies\":{}}", 16);
        return reply;
    });
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    client->postLogin(baseUrl(), "alice", "secret");
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), jcurl::replyTag(baseUrl(), "alice") + QString::fromUtf8(kPolicies));
}

// Each row has raw bytes the server sends unchanged, and exactly one of an expected message and an
// expected error.
void TestJcurl::framingOfTheAnswer_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // A 100 Continue comes before the real status line and must be skipped, not taken as the
    // answer.
    QTest::newRow("interim answer first") << "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\n{}"
                                          << "{}" << QString();
    // An HTTP/1.0 answer whose lines end with a bare LF is still read.
    QTest::newRow("bare line ends") << QByteArray("HTTP/1.0 200 OK\nContent-Length: 2\n\n{}") << "{}" << QString();
    // The answer promises 10 bytes but sends 2 before the connection ends, which is reported as a
    // closed connection, not delivered.
    QTest::newRow("length beyond what is sent") << ok + "Content-Length: 10\r\n\r\n{}" << QString()
                                                << "Connection closed";
    // The zero-size chunk that ends a chunked body never comes.
    QTest::newRow("chunks end before the last one") << ok + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n"
                                                    << QString() << "Connection closed";
    // Bytes without a status line are refused as malformed instead of being taken as a body.
    QTest::newRow("not HTTP") << QByteArray("{\"Policies\":{}}\r\n") << QString() << jcurl::answerMalformed;
    // Two different lengths leave the end of the body unclear, so the answer is refused.
    QTest::newRow("conflicting lengths") << ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}}"
                                         << QString() << jcurl::answerMalformed;
    QTest::newRow("chunk size not hex") << ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n"
                                        << QString() << jcurl::answerMalformed;
    // A size line of 100000 blanks that never ends is refused as malformed instead of being
    // buffered to its end.
    QTest::newRow("endless chunk size line") << ok + "Transfer-Encoding: chunked\r\n\r\n1" + QByteArray(100000, ' ')
                                             << QString() << jcurl::answerMalformed;
    // 400001 in hex is 4,194,305, one byte more than 4 MiB (4,194,304). It is refused from the
    // size line alone, though only "{}" follows.
    QTest::newRow("chunk larger than 4 MiB") << ok + "Transfer-Encoding: chunked\r\n\r\n400001\r\n{}"
                                             << QString() << jcurl::answerTooLarge;
    // The client asked for identity, so a transfer coding other than chunked is refused.
    QTest::newRow("compressed transfer") << ok + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
                                         << QString() << jcurl::answerEncoded;
    // Content-Encoding identity changes nothing, so the answer is delivered.
    QTest::newRow("identity encoding") << ok + "Content-Encoding: identity\r\nContent-Length: 2\r\n\r\n{}"
                                       << "{}" << QString();
    // a folded line must not hide a coding
    QTest::newRow("folded encoding") << ok + "Content-Encoding:\r\n gzip\r\nContent-Length: 2\r\n\r\n{}"
                                     << QString() << jcurl::answerMalformed;
}

void TestJcurl::framingOfTheAnswer()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, message);
    QFETCH(QString, error);
    server->setResponder([raw](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.raw = raw;
        return reply;
    });
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);
    client->postLogin(baseUrl(), "alice", "secret");
    QTRY_COMPARE(messages.count() + errors.count(), 1);
    const QString tag = jcurl::replyTag(baseUrl(), "alice");
    // value() gives an empty value when no signal was caught, so a wrong outcome fails the
    // comparison instead of reading past the list.
    if (error.isEmpty())
        QCOMPARE(messages.value(0).value(0).toString(), tag + message);
    else
        QCOMPARE(errors.value(0).value(0).toString(), tag + error);
    // The socket must be gone whether the answer was delivered or refused.
    QTRY_VERIFY(client->findChildren<QSslSocket *>().isEmpty());
}

// The enum is repeated in hostileAnswersBounded and passed as int. Both copies must list the kinds
// in the same order.
void TestJcurl::hostileAnswersBounded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("error");
    enum { Endless, EndlessSmall, OverCap, AtCap, UnframedOverCap, GzipBomb, HugeHeaders, ManyHeaders };
    QTest::newRow("endless chunked body") << int(Endless) << false << QString(jcurl::answerTooLarge);
    QTest::newRow("endless chunked body, small chunks") << int(EndlessSmall) << false << QString(jcurl::answerTooLarge);
    QTest::newRow("body one byte over 4 MiB") << int(OverCap) << false << QString(jcurl::answerTooLarge);
    // A body of exactly the limit is still delivered, so the limit is inclusive.
    QTest::newRow("body of exactly 4 MiB") << int(AtCap) << true << QString();
    QTest::newRow("body without length over 4 MiB") << int(UnframedOverCap) << false << QString(jcurl::answerTooLarge);
    QTest::newRow("gzip bomb") << int(GzipBomb) << false << QString(jcurl::answerEncoded);
    // Header rows: one line of 64 MiB, and 64 MiB split into short lines. Both must fail on the
    // size of the headers before any body.
    QTest::newRow("64 MB header line") << int(HugeHeaders) << false << QString(jcurl::headersTooLarge);
    QTest::newRow("64 MB of short header lines") << int(ManyHeaders) << false << QString(jcurl::headersTooLarge);
}

void TestJcurl::hostileAnswersBounded()
{
    QFETCH(int, kind);
    QFETCH(bool, delivered);
    QFETCH(QString, error);
    enum { Endless, EndlessSmall, OverCap, AtCap, UnframedOverCap, GzipBomb, HugeHeaders, ManyHeaders };
    // 64 << 20 is 67,108,864 bytes of 'a'. It is built once, before the responder, because a long
    // run of one byte gives a far smaller gzip stream to send.
    const QByteArray bomb = kind == GzipBomb ? NetWardenStandIn::gzipped(64 << 20, 'a') : QByteArray();
    // Captures by reference. The responder is called only while this test waits below, when kind
    // and bomb are still alive.
    server->setResponder([&](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        switch (kind) {
        case Endless:
            reply.endlessChunks = true;
            break;
        case EndlessSmall:
            reply.endlessChunks = true;
            reply.body = QByteArray(64, 'c');
            break;
        case OverCap:
        case AtCap:
        case UnframedOverCap:
            // AtCap sends exactly maxBodySize bytes; OverCap and UnframedOverCap send one more.
            reply.body = QByteArray(jcurl::maxBodySize + (kind == AtCap ? 0 : 1), 'b');
            // UnframedOverCap sends no length, so the client can only count bytes as they arrive.
            reply.untilClose = kind == UnframedOverCap;
            break;
        case GzipBomb:
            reply.contentEncoding = "gzip";
            reply.body = bomb;
            break;
        case HugeHeaders:
        case ManyHeaders:
            reply.body = kPolicies;
            // 64 MiB of header padding, as one 64 MiB line or in 64-byte lines, which is 1,048,576
            // lines.
            reply.headerPadding = 64 << 20;
            reply.headerLineSize = kind == HugeHeaders ? 64 << 20 : 64;
            break;
        }
        return reply;
    });
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);
    client->postLogin(baseUrl(), "alice", "secret");
    // Twenty seconds, because some rows send several megabytes before the client can stop them.
    QTRY_COMPARE_WITH_TIMEOUT(messages.count() + errors.count(), 1, 20000);
    QCOMPARE(messages.count(), delivered ? 1 : 0);
    const QString tag = jcurl::replyTag(baseUrl(), "alice");
    if (delivered) {
        const QString text = messages.first().first().toString();
        QVERIFY(text.startsWith(tag));
        // Each 'b' is one character in the QString, so the text after the tag must be exactly
        // maxBodySize long.
        if (kind == AtCap)
            QCOMPARE(text.size() - tag.size(), jcurl::maxBodySize);
    } else {
        const QString text = errors.first().first().toString();
        QVERIFY(text.startsWith(tag));
        if (!error.isEmpty())
            QCOMPARE(text.mid(tag.size()), error);
    }
    // The client hung up and read no further: the server could send
    // little beyond the limit (what the connection holds in between).
    QTRY_COMPARE(server->openConnections(), 0);
    // For example, reading all 64 MiB of header padding would far exceed four times the body
    // limit, so this bound shows the client stopped reading.
    QVERIFY2(server->sentBytes() < 4 * jcurl::maxBodySize, qPrintable(QString::number(server->sentBytes())));
    QTRY_VERIFY(client->findChildren<QSslSocket *>().isEmpty());
    QCOMPARE(messages.count() + errors.count(), 1);
}

// trickle has the server send pieces instead of staying silent. handshake sends the login to a
// listener that never speaks TLS.
void TestJcurl::timeLimitCountsTheWholeLogin_data()
{
    QTest::addColumn<bool>("trickle");
    QTest::addColumn<bool>("handshake");
    QTest::newRow("never answers") << false << false;
    // each piece in time, the whole too late
    QTest::newRow("answers in slow pieces") << true << false;
    // takes the connection, never begins TLS
    QTest::newRow("handshake never ends") << false << true;
}

void TestJcurl::timeLimitCountsTheWholeLogin()
{
    QFETCH(bool, trickle);
    QFETCH(bool, handshake);
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // The handshake row goes to a plain listener that accepts the connection and sends nothing.
    const QString base =
        handshake ? QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()) : baseUrl();
    server->setResponder([trickle](const NetWardenStandIn::Request &) {
        NetWardenStandIn::Reply reply;
        reply.body = kPolicies;
        reply.silent = !trickle;
        reply.pieces = 5;
        // Five pieces 300 ms apart: each gap is under the 800 ms limit, but the whole takes at
        // least 1200 ms, so only a limit on the whole login can end it.
        reply.pauseMs = 300;
        return reply;
    });
    // 800 ms for the whole login, from its start to the full answer.
    client->setTimeLimit(800);
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);
    client->postLogin(base, "alice", "secret");
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
             jcurl::replyTag(base, "alice") + QString::fromLatin1(jcurl::noAnswerInTime));
    QTRY_COMPARE(server->openConnections(), 0);
    QTRY_VERIFY(client->findChildren<QSslSocket *>().isEmpty());
    // Waits past the time the trickling server needs, so a late answer would show up as a message
    // or a second error.
    QTest::qWait(1500);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(messages.count(), 0);
}

void TestJcurl::ipv6Server()
{
    // A server of its own, listening on the IPv6 loopback with the same "first" certificate.
    NetWardenStandIn six;
    QString error;
    QVERIFY2(six.loadCertificate(certificates.filePath("first.crt"), certificates.filePath("first.key"), &error),
             qPrintable(error));
    // The test is skipped where the system has no IPv6 loopback.
    if (!six.listenOnLoopback(0, true))
        QSKIP("no IPv6 loopback");
    six.setResponder(NetWardenStandIn::accountResponder("alice", "secret", kPolicies));
    const QString base = QStringLiteral("https://[::1]:%1").arg(six.serverPort());
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    // Connected before the login, so the certificate is remembered at the moment the message
    // arrives, using the tag for this URL and user.
    connect(client.get(), &jcurl::messageReady, this, [&](const QString &message) {
        QVERIFY(client->rememberCertificate(jcurl::replyTag(base, "alice")));
        Q_UNUSED(message);
    });
    client->postLogin(base, "alice", "secret");
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), jcurl::replyTag(base, "alice") + QString::fromUtf8(kPolicies));
    // In the Host header an IPv6 address stands in brackets, followed by the port.
    QCOMPARE(six.requests().first().header("Host"), QByteArray("[::1]:") + QByteArray::number(six.serverPort()));
    // The key for remembering has no brackets: "::1:" and the port.
    QCOMPARE(ServerCertificates::remembered(QStringLiteral("::1:%1").arg(six.serverPort())),
             ServerCertificates::fingerprint(six.certificate()));
}

void TestJcurl::certificateFileOfUnsafeDirectoryIgnored()
{
    // Remembers a fingerprint first, so an empty result below can only come from the directory's
    // permissions.
    const QString key = ServerCertificates::serverKey(baseUrl());
    const QString fingerprint = ServerCertificates::fingerprint(server->certificate());
    QVERIFY(ServerCertificates::remember(key, fingerprint));
    QCOMPARE(ServerCertificates::remembered(key), fingerprint);
    // Anyone may put a file of his own into a directory that anyone may
    // write to: what it says is not taken.
    QFile directory(userDir->path());
    // Saves the permissions so they can be restored.
    const QFile::Permissions before = directory.permissions();
    QVERIFY(directory.setPermissions(before | QFile::WriteOther | QFile::ExeOther | QFile::ReadOther));
    const QString seen = ServerCertificates::remembered(key);
    // Restored before any comparison, because a failing QCOMPARE returns at once and would leave
    // the directory open to everyone.
    QVERIFY(directory.setPermissions(before));
    QCOMPARE(seen, QString());
    // Once the permissions are back, the same fingerprint is found, so the file itself was not
    // changed.
    QCOMPARE(ServerCertificates::remembered(key), fingerprint);
}

void TestJcurl::certificateFileIsTheUsersAlone()
{
    // A file of an earlier version, readable by everyone, is tightened when
    // it is next written; what it held of other servers stays.
    QVERIFY(SettingsStore::makeUserDirectory());
    // A line for another server in the key=fingerprint form the file uses.
    const QByteArray other = QByteArrayLiteral("other.example:9094=AA:BB\n");
    QFile old(ServerCertificates::filePath());
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write(other), qint64(other.size()));
    old.close();
    // Also readable by the group and by others.
    QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                               | QFile::ReadGroup | QFile::ReadOther));
    const QString key = ServerCertificates::serverKey(baseUrl());
    const QString fingerprint = ServerCertificates::fingerprint(server->certificate());
    QVERIFY(ServerCertificates::remember(key, fingerprint));
    // After remember, only the owner may read and write the file.
    QCOMPARE(QFile::permissions(ServerCertificates::filePath()),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QFile file(ServerCertificates::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old line stays first and the new line is added after it, each ending in a newline.
    QCOMPARE(file.readAll(), other + (key + '=' + fingerprint + '\n').toUtf8());
}

void TestJcurl::changedCertificateRefusedBeforeThePassword()
{
    server->setResponder(NetWardenStandIn::accountResponder("alice", "secret", kPolicies));
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);
    int questions = 0;
    // Counts questions; none may be asked when postLogin is called without asking.
    connect(client.get(), &jcurl::certificateChanged, this, [&]() { ++questions; });
    const QString server_ = ServerCertificates::serverKey(baseUrl());
    // The key is host, colon and port, taken from the URL.
    QCOMPARE(server_, QStringLiteral("127.0.0.1:%1").arg(server->serverPort()));

    // Nothing remembered yet: a self-signed certificate is accepted.
    QString tag;
    connect(client.get(), &jcurl::messageReady, this, [&](const QString &message) {
        // The tag runs up to and including the first ">", which ends it.
        tag = message.left(message.indexOf('>') + 1);
        QVERIFY(client->rememberCertificate(tag));
    });
    client->postLogin(baseUrl(), "alice", "secret");
    QTRY_COMPARE(messages.count(), 1);
    const QString first = ServerCertificates::fingerprint(server->certificate());
    QCOMPARE(ServerCertificates::remembered(server_), first);
    // 95 characters, matching 32 values of two characters each joined by 31 separators, in the
    // form of the "AA:BB" line above.
    QCOMPARE(first.size(), 32 * 3 - 1);
    QFile file(ServerCertificates::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds exactly one line, for this server.
    QCOMPARE(file.readAll(), (server_ + '=' + first + '\n').toUtf8());
    file.close();

    // The same certificate again: accepted.
    client->postLogin(baseUrl(), "alice", "secret");
    QTRY_COMPARE(messages.count(), 2);

    // Another certificate: refused before the request goes out, for an
    // automatic login without a question.
    useCertificate("second");
    // Clears the recorded requests and notes the received bytes, so that anything sent from here
    // on would show.
    server->clearRequests();
    const qint64 bytesBefore = server->receivedBytes();
    client->postLogin(baseUrl(), "alice", "secret");
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
             jcurl::replyTag(baseUrl(), "alice") + QString::fromLatin1(jcurl::certificateChangedError));
    QCOMPARE(questions, 0);
    QCOMPARE(messages.count(), 2);
    QVERIFY(server->requests().isEmpty());
    // Unchanged byte count: neither the user nor the password reached the server.
    QCOMPARE(server->receivedBytes(), bytesBefore);
    QCOMPARE(ServerCertificates::remembered(server_), first);
    QTRY_VERIFY(client->findChildren<QSslSocket *>().isEmpty());

    // A client of its own (a new start of the panel): the certificate ends
    // the handshake, the connection is never encrypted.
    jcurl fresh;
    QSignalSpy freshErrors(&fresh, &jcurl::errorReady);
    fresh.postLogin(baseUrl(), "alice", "secret");
    // The socket already exists when postLogin returns and is a direct child of the client, so its
    // signals can be watched from the start.
    const QList<QSslSocket *> sockets = fresh.findChildren<QSslSocket *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(sockets.size(), 1);
    QSignalSpy encrypted(sockets.first(), &QSslSocket::encrypted);
    QTRY_COMPARE(freshErrors.count(), 1);
    QCOMPARE(freshErrors.first().first().toString(),
             jcurl::replyTag(baseUrl(), "alice") + QString::fromLatin1(jcurl::certificateChangedError));
    // The connection never became encrypted, so the handshake ended on the changed certificate.
    QCOMPARE(encrypted.count(), 0);
    QVERIFY(server->requests().isEmpty());
    QCOMPARE(server->receivedBytes(), bytesBefore);
}

void TestJcurl::changedCertificateReplacedOnlyWhenAccepted()
{
    server->setResponder(NetWardenStandIn::accountResponder("alice", "secret", kPolicies));
    const QString key = ServerCertificates::serverKey(baseUrl());
    // Remembers the first certificate directly, then switches the server to the second.
    QVERIFY(ServerCertificates::remember(key, ServerCertificates::fingerprint(server->certificate())));
    const QString first = ServerCertificates::remembered(key);
    useCertificate("second");
    const QString second = ServerCertificates::fingerprint(server->certificate());
    QVERIFY(first != second);

    // Read by the handler at each question and changed between logins.
    bool answer = false;
    QStringList asked;
    QList<qint64> receivedWhenAsked;
    // Both objects live in this thread, so the connection is direct and the handler writes
    // *replace before certificateChanged returns to the client.
    connect(client.get(), &jcurl::certificateChanged, this,
            [&](const QString &server_, const QString &remembered, const QString &presented, bool *replace) {
                asked << server_ << remembered << presented;
                // the login waits for the answer: nothing of it has gone out
                receivedWhenAsked << server->receivedBytes();
                *replace = answer;
            });
    connect(client.get(), &jcurl::messageReady, this, [&](const QString &message) {
        client->rememberCertificate(message.left(message.indexOf('>') + 1));
    });
    QSignalSpy messages(client.get(), &jcurl::messageReady);
    QSignalSpy errors(client.get(), &jcurl::errorReady);

    // The user says no: nothing is sent and nothing is replaced.
    client->postLogin(baseUrl(), "alice", "secret", true);
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
             jcurl::replyTag(baseUrl(), "alice") + QString::fromLatin1(jcurl::certificateChangedError));
    QCOMPARE(asked, (QStringList{key, first, second}));
    QVERIFY(server->requests().isEmpty());
    QCOMPARE(ServerCertificates::remembered(key), first);

    // The user says yes: the login goes through and the new certificate
    // is the remembered one from then on.
    answer = true;
    asked.clear();
    client->postLogin(baseUrl(), "alice", "secret", true);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(asked, (QStringList{key, first, second}));
    // Two questions, and at each the server had received nothing, so the login waited for the
    // answer.
    QCOMPARE(receivedWhenAsked, (QList<qint64>{0, 0}));
    QVERIFY(server->receivedBytes() > 0);
    QCOMPARE(server->requests().size(), 1);
    // After the yes the second certificate is the remembered one.
    QCOMPARE(ServerCertificates::remembered(key), second);
    answer = false;
    asked.clear();
    // Called without asking. No question comes, because the certificate presented now matches the
    // remembered one.
    client->postLogin(baseUrl(), "alice", "secret");
    QTRY_COMPARE(messages.count(), 2);
    QVERIFY(asked.isEmpty());
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestJcurl)
#include "tst_jcurl.moc"
