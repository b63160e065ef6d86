// netwarden-standin: a local stand-in for the NetWarden print-management
// server with one account, for trying the panel's login.
//
//   netwarden-standin [--port N] [--user NAME] [--password TEXT] [--dir DIR]
//
// Generates a self-signed certificate with the openssl command in DIR (a
// temporary directory by default), listens on 127.0.0.1 and prints
// "listening on https://127.0.0.1:PORT" once it is ready. The account's
// answer restricts colour and duplex printing.
#include "NetWardenStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char kDemoPolicies[] =
    "{\"Policies\":{\"JE.FullColorPrint\":\"ON\",\"JE.MonoPrint\":\"OFF\","
    "\"DR.DuplexRestriction\":\"PV.On\",\"DR.SparlineRestriction\":\"PV.Off\"}}";

// SIGTERM and SIGINT end the event loop through a pipe, so that the
// temporary certificate directory is removed on the way out.
int signalPipe[2] = {-1, -1};

void noteSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(signalPipe[1], &byte, 1);
    (void)written;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("netwarden-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the NetWarden print-management server."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any)."),
                                        QStringLiteral("N"), QStringLiteral("9094"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("The account's user name."),
                                        QStringLiteral("NAME"), QStringLiteral("demo"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("The account's password."),
                                            QStringLiteral("TEXT"), QStringLiteral("tallix"));
    const QCommandLineOption dirOption(QStringLiteral("dir"),
                                       QStringLiteral("Directory for the certificate (default: temporary)."),
                                       QStringLiteral("DIR"));
    parser.addOptions({portOption, userOption, passwordOption, dirOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "netwarden-standin: invalid port\n");
        return 2;
    }

    QTemporaryDir temporary;
    const QString dir = parser.isSet(dirOption) ? parser.value(dirOption) : temporary.path();
    QString error;
    NetWardenStandIn server;
    if (!NetWardenStandIn::generateCertificate(dir, QStringLiteral("netwarden"), QStringLiteral("localhost"), &error)
        || !server.loadCertificate(dir + QStringLiteral("/netwarden.crt"), dir + QStringLiteral("/netwarden.key"),
                                   &error)) {
        std::fprintf(stderr, "netwarden-standin: %s\n", qPrintable(error));
        return 1;
    }
    server.setResponder(NetWardenStandIn::accountResponder(parser.value(userOption), parser.value(passwordOption),
                                                           QByteArray(kDemoPolicies)));
    if (!server.listenOnLoopback(quint16(port))) {
        std::fprintf(stderr, "netwarden-standin: cannot listen on 127.0.0.1:%u: %s\n", port,
                     qPrintable(server.errorString()));
        return 1;
    }
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGTERM, noteSignal);
        std::signal(SIGINT, noteSignal);
    }
    std::printf("listening on https://127.0.0.1:%u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return app.exec();
}
