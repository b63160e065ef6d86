// The page-insert list on its own: grammar, limits, normalised list and
// the message of every rejection, including hostile input.
#include "tabs/PageListCheck.h"

#include <QtTest>

namespace {

// The five texts the check must show, word for word; check() compares each row against one of
// these, and onlyRejectionsHaveMessages() requires them in the order EmptyInput, BadInput,
// TooManyPages, BelowThree, OutOfRange.
const QString kEmpty = QStringLiteral("Please type a page range.");
const QString kBad = QStringLiteral("Please enter your specified pages.");
const QString kTooMany = QStringLiteral("You can only insert up to 50 pages.");
const QString kBelowThree = QStringLiteral("You can only enter page numbers between 3 and 511");
const QString kRange = QStringLiteral("You can only enter page numbers between 2 and 511");

// Builds the normal form an accepted list must equal: ascending numbers joined by commas, no
// blanks; pages(2, 5) gives "2,3,4,5", and a from above to gives an empty string.
QString pages(int from, int to)
{
    QStringList list;
    for (int page = from; page <= to; ++page)
        list << QString::number(page);
    return list.join(QLatin1Char(','));
}

// 10^power + offset, in decimal (offset below 10^power).
QString huge(int power, int offset)
{
    // For huge(17, 1) the tail "1" takes one digit, so sixteen zeros pad it to "1" + 16 zeros +
    // "1", eighteen digits in all; huge(25, 0) gives 10^25 itself.
    const QString tail = QString::number(offset);
    return QLatin1Char('1') + QString(power - tail.size(), QLatin1Char('0')) + tail;
}

QString repeated(const QString &piece, int count)
{
    QString text;
    // Reserving once lets the 100000-step loops below build their 200000-character inputs in a
    // single buffer.
    text.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

} // namespace

// QtTest runs check() once per row that check_data() adds, pairing the two by name;
// onlyRejectionsHaveMessages() runs once, on its own.
class TstPageListCheck : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void onlyRejectionsHaveMessages();
};

void TstPageListCheck::check_data()
{
    // Each newRow below must stream its values in exactly this column order and with these types.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bothFrontSides");
    // The message shown; empty when none.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("pageList");

    // Accepted lists and their normal form.
    QTest::newRow("list with range and repeat") << "3,5-7,7" << false << "" << true << "3,5,6,7";
    QTest::newRow("blanks around numbers, hyphen, commas") << "3, 5 - 7 ,7" << false << "" << true << "3,5,6,7";
    QTest::newRow("blanks around every separator")
        << "  3  ,  5  -  7  ,  9  " << false << "" << true << "3,5,6,7,9";
    // A falling range expands in rising order, like any other.
    QTest::newRow("range in falling order") << "7-5" << false << "" << true << "5,6,7";
    QTest::newRow("unsorted with repeats") << "9,3,9,3" << false << "" << true << "3,9";
    QTest::newRow("leading zeros") << "003,010-012" << false << "" << true << "3,10,11,12";
    QTest::newRow("lowest page") << "2" << false << "" << true << "2";
    QTest::newRow("highest page") << "511" << false << "" << true << "511";
    QTest::newRow("both ends") << "511,2" << false << "" << true << "2,511";
    QTest::newRow("page 3 with both front sides") << "3" << true << "" << true << "3";
    // 2-51 is exactly 50 pages, the limit in kTooMany; the rows with 2-52 go one past it.
    QTest::newRow("50 pages in one range") << "2-51" << false << "" << true << pages(2, 51);
    QTest::newRow("50 pages at the top") << "511-462" << false << "" << true << pages(462, 511);
    QTest::newRow("50 pages in two ranges") << "2-26,27-51" << false << "" << true << pages(2, 51);
    // Overlapping ranges count distinct pages, so 50 here, not 50 + 50 + 1.
    QTest::newRow("50 pages counted once") << "2-51,51-2,30" << false << "" << true << pages(2, 51);
    // An open range at the end adds no pages but does not stop the rest being accepted; its start
    // needs two or more digits (see the rejections of "5-" and "010-").
    QTest::newRow("open range as last part") << "3,10-" << false << "" << true << "3";
    QTest::newRow("open range with blanks after its start") << "3,10 - " << false << "" << true << "3";

    // Not accepted, no message.
    QTest::newRow("ends in a comma") << "3,4," << false << "" << false << "";
    QTest::newRow("ends in a comma and blanks") << "3,4,  " << false << "" << false << "";
    QTest::newRow("open range alone") << "10-" << false << "" << false << "";
    QTest::newRow("blanks only") << "   " << false << "" << false << "";

    // Rejections.
    QTest::newRow("empty") << "" << false << kEmpty << false << "";
    // With both front sides the lowest page is 3, and the below-three message wins even when
    // another page (600) is out of range.
    QTest::newRow("page 2 with both front sides") << "2" << true << kBelowThree << false << "";
    QTest::newRow("page 1 with both front sides") << "1,3" << true << kBelowThree << false << "";
    QTest::newRow("page 2 and 600 with both front sides") << "600,2" << true << kBelowThree << false << "";
    QTest::newRow("page 1") << "1" << false << kRange << false << "";
    QTest::newRow("range from 0") << "0-4" << false << kRange << false << "";
    QTest::newRow("page 512") << "512" << false << kRange << false << "";
    QTest::newRow("page 512 with both front sides") << "512" << true << kRange << false << "";
    // The page count is judged before the lower bound: 2-52 holds page 2, yet with both front
    // sides the message is still the one for too many pages.
    QTest::newRow("51 pages in one range") << "2-52" << false << kTooMany << false << "";
    QTest::newRow("51 pages, both front sides") << "2-52" << true << kTooMany << false << "";
    QTest::newRow("51 pages in two ranges") << "2-26,27-52" << false << kTooMany << false << "";
    QTest::newRow("51 single pages") << pages(2, 52) << false << kTooMany << false << "";
    // The count also comes before the range: 100000 is past 511, but 99996 pages are reported as
    // too many.
    QTest::newRow("very wide range") << "5-100000" << false << kTooMany << false << "";
    // The range check applies even though the list ends in a comma, which alone would bring no
    // message.
    QTest::newRow("out of range before the trailing comma") << "3,600," << false << kRange << false << "";
    QTest::newRow("empty part in the middle") << "3,,4" << false << kBad << false << "";
    QTest::newRow("empty first part") << ",3" << false << kBad << false << "";
    QTest::newRow("two numbers and a blank") << "3 4" << false << kBad << false << "";
    // Three or more numbers with blanks only between them are as malformed
    // as two: the same message, not the range message that reading them as
    // one invalid number (page 0) would bring.
    QTest::newRow("three numbers and blanks") << "3 4 5" << false << kBad << false << "";
    QTest::newRow("three numbers, both front sides") << "3 4 5" << true << kBad << false << "";
    QTest::newRow("three numbers in a later part") << "3,4 5 6,7" << false << kBad << false << "";
    QTest::newRow("three numbers as the last part") << "3, 4  5 6 " << false << kBad << false << "";
    QTest::newRow("one-digit open range") << "3,5-" << false << kBad << false << "";
    QTest::newRow("blank before the open range") << "3, 10-" << false << kBad << false << "";
    QTest::newRow("open range with leading zero") << "3,010-" << false << kBad << false << "";
    QTest::newRow("open range not last") << "10-,3" << false << kBad << false << "";
    QTest::newRow("doubled hyphen") << "3--5" << false << kBad << false << "";
    QTest::newRow("two hyphens") << "3-5-7" << false << kBad << false << "";
    QTest::newRow("hyphen first") << "-5" << false << kBad << false << "";
    QTest::newRow("hyphen alone") << "3,-" << false << kBad << false << "";
    QTest::newRow("doubled comma at the end") << "3,4,," << false << kBad << false << "";
    QTest::newRow("letter") << "3,a" << false << kBad << false << "";
    QTest::newRow("semicolon") << "3;4" << false << kBad << false << "";
    QTest::newRow("tab") << "3\t4" << false << kBad << false << "";
    // Only ASCII digits count as digits; another script's digit is a bad character.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("3,\u0663") << false << kBad << false << "";

    // Numbers past the integer range: a single one is no valid number
    // (page 0), a range end stays a huge page.
    QTest::newRow("number past int") << "99999999999" << false << kRange << false << "";
    // The oversized number reads as page 0, which is below three when both front sides are set.
    QTest::newRow("number past int, both front sides") << "99999999999" << true << kBelowThree << false << "";
    QTest::newRow("number past 64 bits") << "3," + QString(40, QLatin1Char('9')) << false << kRange << false
                                         << "";
    // As a range end the 40-digit number keeps its size, so the range spans far more than 50
    // pages.
    QTest::newRow("range to a huge number") << "2-" + QString(40, QLatin1Char('9')) << false << kTooMany
                                            << false << "";
    // Both ends are the same number: one page, so only the range check fails.
    QTest::newRow("narrow range of huge numbers")
        << QString(30, QLatin1Char('9')) + "-" + QString(30, QLatin1Char('9')) << false << kRange << false << "";
    // Range ends past 10^15 are compared as digit strings: a wide range of
    // huge numbers is as many pages as any other.
    const auto range = [](const QString &from, const QString &to) { return from + QLatin1Char('-') + to; };
    // huge(17, 1) to huge(17, 100) is 100 pages, too many; the row with 50 such pages passes the
    // count and fails on range.
    QTest::newRow("100 huge pages") << range(huge(17, 1), huge(17, 100)) << false << kTooMany << false << "";
    QTest::newRow("100 huge pages, falling") << range(huge(40, 100), huge(40, 1)) << true << kTooMany << false << "";
    QTest::newRow("50 huge pages") << range(huge(17, 1), huge(17, 50)) << false << kRange << false << "";
    // 30 + 30 distinct pages make 60, too many; the next row's two ranges cover the same 30 pages,
    // so only the range fails.
    QTest::newRow("30 and 30 huge pages")
        << range(huge(17, 1), huge(17, 30)) + "," + range(huge(17, 31), huge(17, 60)) << false << kTooMany
        << false << "";
    QTest::newRow("30 huge pages twice")
        << range(huge(17, 1), huge(17, 30)) + "," + range(huge(17, 30), huge(17, 1)) << false << kRange << false
        << "";
    // From 10^25 - 1 to 10^25 is two pages even though the digit count changes; stretching the end
    // to 10^25 + 58 makes 60 pages.
    QTest::newRow("huge pages across a power of ten")
        << range(QString(25, QLatin1Char('9')), huge(25, 0)) << false << kRange << false << "";
    QTest::newRow("60 huge pages across a power of ten")
        << range(QString(25, QLatin1Char('9')), huge(25, 58)) << false << kTooMany << false << "";
    // One small page plus nine huge ones is 10 pages, so the range message is shown.
    QTest::newRow("small and huge pages") << "3," + range(huge(17, 1), huge(17, 9)) << false << kRange << false << "";
    // 16 digits on one side, 17 on the other: the same pages counted once.
    QTest::newRow("30 pages with 16 and 17 digits, twice")
        << range(QStringLiteral("9999999999999990"), huge(16, 19)) + ","
               + range(QStringLiteral("9999999999999999"), huge(16, 19))
        << false << kRange << false << "";
    // Forty leading zeros still leave the value 2, so length alone does not make a range end huge.
    QTest::newRow("leading zeros of a long range end")
        << QString(40, QLatin1Char('0')) + "2-51" << false << "" << true << pages(2, 51);

    // Very long input.
    QTest::newRow("200000 repeats of one page") << repeated("3,", 100000) + "3" << false << "" << true << "3";
    QTest::newRow("50000 repeats of 50 pages")
        << repeated("2-51, ", 50000) + "2" << false << "" << true << pages(2, 51);
    // A fault at the very end must be found after 100000 good parts.
    QTest::newRow("long list, letter at the end") << repeated("3,", 100000) + "x" << false << kBad << false << "";
    QTest::newRow("long list, fault at the end") << repeated("3,", 100000) + "4 5" << false << kBad << false
                                                 << "";
    QTest::newRow("commas only") << QString(200000, QLatin1Char(',')) << false << kBad << false << "";
    QTest::newRow("blanks only, long") << QString(200000, QLatin1Char(' ')) << false << "" << false << "";
    QTest::newRow("hyphens only") << QString(200000, QLatin1Char('-')) << false << kBad << false << "";
    // 200000 digits form one oversized number, read as page 0 and so out of range.
    QTest::newRow("200000 digits") << QString(200000, QLatin1Char('7')) << false << kRange << false << "";
    // 19999 distinct pages, far over the limit.
    QTest::newRow("many distinct pages") << pages(2, 20000) << false << kTooMany << false << "";
}

void TstPageListCheck::check()
{
    QFETCH(QString, text);
    QFETCH(bool, bothFrontSides);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    QFETCH(QString, pageList);

    const PageListCheck::Result result = PageListCheck::check(text, bothFrontSides);
    // messageFor gives a null pointer when there is nothing to show; mapping that to an empty
    // QString lets rows write "" for no message.
    const char *shown = PageListCheck::messageFor(result.outcome);
    QCOMPARE(shown ? QString::fromLatin1(shown) : QString(), message);
    QCOMPARE(result.accepted(), accepted);
    // Every rejected row expects an empty list, so a rejection must not leave partial pages
    // behind.
    QCOMPARE(result.pageList, pageList);
}

void TstPageListCheck::onlyRejectionsHaveMessages()
{
    using O = PageListCheck::Outcome;
    // Accepted, Incomplete and NoPages are the outcomes with no message at all.
    for (O outcome : {O::Accepted, O::Incomplete, O::NoPages})
        QVERIFY(!PageListCheck::messageFor(outcome));
    QStringList messages;
    for (O outcome : {O::EmptyInput, O::BadInput, O::TooManyPages, O::BelowThree, O::OutOfRange})
        messages << QString::fromLatin1(PageListCheck::messageFor(outcome));
    QCOMPARE(messages, (QStringList{kEmpty, kBad, kTooMany, kBelowThree, kRange}));
}

// Runs the slots without creating an application object; the moc include that follows is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TstPageListCheck)
#include "tst_pagelistcheck.moc"
