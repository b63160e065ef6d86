#pragma once
#include <QString>
#include <QVector>

// The grammar and the limits of the page-insert list ("3,5-7,10-"): parts
// separated by commas, each a page number or a range "a-b" in either
// order; the last part may also be an open range "ab-" (two or more
// digits, no leading zero or blank), which adds no page. Blanks may stand
// around numbers, hyphens and commas; two or more numbers with only
// blanks between them are malformed. Range ends of any size are compared
// as numbers (a range of huge pages is as many pages as any other); a
// single number that does not fit an int is page 0.
//
// Pure and without widgets: check() runs in time linear in the length of
// the text, whatever the text holds (very long lists, huge numbers, wide
// ranges).
class PageListCheck {
public:
    enum class Outcome {
        Accepted,     // pageList holds the sorted, distinct pages
        Incomplete,   // pages found but the text ends in a comma: no message
        NoPages,      // nothing but empty parts and open ranges: no message
        EmptyInput,   // "Please type a page range."
        BadInput,     // "Please enter your specified pages."
        TooManyPages, // "You can only insert up to 50 pages."
        BelowThree,   // "You can only enter page numbers between 3 and 511"
        OutOfRange,   // "You can only enter page numbers between 2 and 511"
    };

    struct Result {
        Outcome outcome = Outcome::EmptyInput;
        // The pages joined by "," without blanks; empty unless accepted.
        QString pageList;
        // Whether the input is accepted (the page list may be used).
        bool accepted() const { return outcome == Outcome::Accepted; }
    };

    static const int maxPages = 50;
    static const int lowestPage = 2;
    static const int lowestPageBothFrontSides = 3;
    static const int highestPage = 511;

    // frontCoverBothSides: the front cover is printed on its outside and its
    // inside, so that page 2 is not available for an insert.
    static Result check(const QString &text, bool frontCoverBothSides);

    // The English text of the message an outcome shows (translated by the
    // caller in the context "PublishingTab"); null for the outcomes that
    // show no message.
    static const char *messageFor(Outcome outcome);
};
