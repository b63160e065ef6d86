#pragma once
#include "model/ChoiceRef.h"
#include "model/CupsPpd.h"
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class OptionModel;

// The rule sources of the constraint engine: the PPD's *UIConstraints,
// *NonUIConstraints and *cupsUIConstraints, the built-in rule tables that
// tie the panel's own options to the printer's, the priority table and the
// derived pairs. Each function is one stage of OptionModel::loadFromPpd and
// relies on the stages before it.
//
// The PPD's rules are read as the PPD format (and libcups) reads them: an
// entry that names an option without a choice stands for every choice of
// that option except "None", "False" and "Off"; "*CustomPageSize True"
// stands for the page size "Custom"; an entry on PageRegion stands for the
// same choice of PageSize (the region is marked once at load, the page size
// follows the user); a *cupsUIConstraints value of two entries is a pair
// like a *UIConstraints entry, one of three a three-option rule.
//
// What stays by design, and differs from libcups's ppdConflicts:
// - Priorities decide which side of a pair is greyed: a marked choice
//   forbids its partner only when the partner's option is as weak as its
//   own or weaker. libcups flags both sides.
// - Rules act at load on the PPD defaults before priorities exist, so a
//   pair between two defaults forbids in both directions until one side is
//   marked again.
// - A three-option rule greys only its target, the entry of the weakest
//   option; libcups flags all three. Rules of four or more entries, and
//   rules naming the PPD's fold, staple or punch choices (which become the
//   panel's fold, staple and punch modes), are the panel's own reading.
// - Marking ManualFeed does not unmark InputSlot, nor the reverse.
// - Keywords compare case-sensitively.
// - The panel's tables add rules of their own (the cover and insert media
//   pairs derived from MediaType/Duplex entries, the built-in, derived and
//   folding-tray rules), and the Coll/JCCollate1 entries are skipped.
// - A PageRegion entry without a choice names nothing.
// - A rule whose entries without a choice would stand for more than 65536
//   pairs or 4096 three-option rules is dropped (libcups judges such
//   entries without expanding them; no printer needs that many).
class ConstraintRules {
public:
    using Entry = QPair<QString, QString>;

    // *UIConstraints and *NonUIConstraints, with the Coll/JCCollate1 skip
    // and the MediaType/Duplex expansion onto the cover and insert media
    // options.
    static void addPpdPairs(OptionModel &model, ppd_file_t *ppd);
    // Fold inheritance, fold exclusion, punch and staple intersections.
    static void addFinishingRules(OptionModel &model);
    // Cover, insert and interleaving rules, with the inserter rules.
    static void addCoverRules(OptionModel &model);
    static void addJobRule(OptionModel &model);
    static void addBuiltInPairs(OptionModel &model);
    static void applyPriorities(OptionModel &model);
    // *cupsUIConstraints (pairs and three-option rules), rewritten onto the
    // panel's fold, staple and punch modes.
    static void addPpdGroups(OptionModel &model, ppd_file_t *ppd);
    static void addBuiltInGroups(OptionModel &model);
    static void addDerivedPairs(OptionModel &model);

    // The (option, choice) entries of one *cupsUIConstraints value, after
    // rewriting; the choice is empty for an entry that names none.
    static QList<Entry> parseGroupValue(const QString &value);
    // The panel mode of a FldA choice ("Bifold" -> "cBiFld" ...), or a null
    // string.
    static QString foldModeKey(const QString &foldChoice);

    // The model's choices that one side of a PPD rule stands for (see
    // above); empty when it names nothing.
    static QVector<ChoiceRef> ruleSide(OptionModel &model, ppd_file_t *ppd, const char *option,
                                       const char *choice);

private:
    static void addPairs(OptionModel &model, const QVector<ChoiceRef> &a, const QVector<ChoiceRef> &b);
    static void addIntersectionRule(OptionModel &model, const char *ppdKey, const char *modeKey);
    static void derivePairs(OptionModel &model, const char *sourceKey, const char *sourceChoice,
                            const char *targetKey, const char *targetChoice);
};
