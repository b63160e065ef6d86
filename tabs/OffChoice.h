#pragma once
#include "model/OptionChoice.h"
#include "model/jOption.h"

#include <QComboBox>
#include <QSignalBlocker>

// The choice of an option that stands for its feature being off, found by
// key ("None", "Off", "False", in that order) wherever the PPD lists it;
// null when the option has none.
inline OptionChoice *offChoiceOf(jOption *option)
{
    if (!option)
        return nullptr;
    for (const char *key : {"None", "Off", "False"}) {
        if (OptionChoice *choice = option->findChoice(QLatin1String(key)))
            return choice;
    }
    return nullptr;
}

// Whether the option offers anything besides its off choice.
inline bool offersOnChoice(jOption *option)
{
    if (!option)
        return false;
    OptionChoice *off = offChoiceOf(option);
    const QList<OptionChoice *> choices = option->choices();
    for (OptionChoice *choice : choices) {
        if (choice != off)
            return true;
    }
    return false;
}

// Puts the combo box back on the option's off choice (its first item when
// the list does not show that choice), with its signals blocked. Answers
// the index now current.
inline int resetComboToOff(QComboBox *combo, jOption *option)
{
    const QSignalBlocker blocker(combo);
    int index = -1;
    if (OptionChoice *off = offChoiceOf(option))
        index = combo->findText(off->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
    return combo->currentIndex();
}
