#pragma once
#include "model/CupsPpd.h"
#include "model/OptionValueMap.h"
#include <QList>
#include <QStringList>

class Tab;

// Turns the tabs' values into the user's lpoptions defaults for a queue.
class LpoptionsWriter {
public:
    // Refused: a key or value holds a control character (nothing written).
    enum class Result { Applied, PrinterMissing, Failed, Refused };

    // Regular values of every tab but the Printer tab, then their extra
    // values as additional values of the same keys.
    static OptionValueMap collectAllOptionValues(const QList<Tab *> &tabs);
    // "-p", queue, then "-o", "KEY=VALUE" for each PPD option (group and
    // option order of the PPD) that has a non-empty value in the map.
    static QStringList lpoptionsArguments(ppd_file_t *ppd, const QString &queue,
                                          const OptionValueMap &map);
    // Steps of Apply except the messages: checks the queue, writes the
    // settings file, runs lpoptions (bounded by timeoutMs), checks the
    // result through libcups and resets other applications' settings.
    // A key or value with a control character (a line feed or tab would
    // start lines of their own in the lpoptions file) is refused before
    // anything is written.
    static Result writeTolpoptions(const QString &queue, const QList<Tab *> &tabs);
    // The first key (in key order) whose key or one of whose values holds
    // a control character; empty when there is none.
    static QString keyWithControlCharacter(const OptionValueMap &map);

    static int timeoutMs;
};
