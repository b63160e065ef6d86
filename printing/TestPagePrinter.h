#pragma once
#include "model/CupsPpd.h"
#include "model/OptionValueMap.h"
#include <QString>
#include <QStringList>

// Prints CUPS's own test page on a queue with a set of option values (the
// panel's values as it shows them, applied or not). The values go to this
// one job: nothing is stored in lpoptions or in the settings files.
class TestPagePrinter {
public:
    enum class Status {
        Sent,     // lp accepted the job
        Refused,  // an option holds a control character: lp was not run
        Failed    // lp failed, could not be started or did not finish
    };
    struct Result {
        Status status = Status::Failed;
        // Sent: the request ID lp reported ("QUEUE-12").
        QString jobId;
        // Refused: the option key; Failed: what lp said (empty when it
        // could not be run or did not finish).
        QString detail;
    };

    // The test page the CUPS package installs.
    static const QString testPagePath;
    // How long lp may take to start and to finish, each.
    static int timeoutMs;

    // "-d", queue, then "-o", "KEY=VALUE" for each PPD option with a
    // non-empty value, as lpoptions would receive them, then the test page.
    static QStringList lpArguments(ppd_file_t *ppd, const QString &queue, const OptionValueMap &map);
    // Runs lp with those arguments (the queue's PPD fetched from CUPS).
    static Result print(const QString &queue, const OptionValueMap &map);
    // The request ID in lp's report: the queue name, "-" and the job
    // number, in whatever language lp speaks. Empty when there is none.
    static QString requestIdIn(const QString &lpOutput, const QString &queue);
};
