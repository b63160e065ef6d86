// Robustness on real-world input: every PPD that comes with the print
// system's filter package (cups-filters), read in place (plain or
// gzip-compressed), loads into a consistent model.
#include "model/ConstraintRules.h"
#include "model/CupsPpd.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/jOption.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// Root directory searched recursively for PPDs; each test row is named by its path relative to
// this root.
const char *const kPpdRoot = "/usr/share/ppd/cupsfilters";

// Formats a reference as "option=choice" for failure messages; both pointers must be non-null.
QString name(const ChoiceRef &ref)
{
    return ref.option->key() + QLatin1Char('=') + ref.choice->key();
}

} // namespace

class TestRealPpds : public QObject {
    Q_OBJECT

private slots:
    // Matches *.ppd, *.ppd.gz and *.PPD in all subdirectories, following symlinks, and sorts the
    // list so rows come in a stable order from run to run.
    void loads_data()
    {
        QTest::addColumn<QString>("path");
        QStringList paths;
        QDirIterator it(QString::fromLatin1(kPpdRoot),
                        {QStringLiteral("*.ppd"), QStringLiteral("*.ppd.gz"), QStringLiteral("*.PPD")},
                        QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            paths << it.next();
        paths.sort();
        // An empty directory fails outright rather than letting the test pass with zero rows.
        if (paths.isEmpty())
            QFAIL("no PPD under /usr/share/ppd/cupsfilters (scripts/setup.sh installs the cups-filters package)");
        // The row name drops the root and its slash, so "/usr/share/ppd/cupsfilters/x/y.ppd"
        // becomes "x/y.ppd".
        for (const QString &path : qAsConst(paths))
            QTest::newRow(qPrintable(path.mid(int(strlen(kPpdRoot)) + 1))) << path;
    }

    void loads()
    {
        QFETCH(QString, path);
        // ppdOpenFile from CUPS opens the file directly, whether it is plain or gzip-compressed.
        ppd_file_t *ppd = ppdOpenFile(QFile::encodeName(path).constData());
        if (!ppd) {
            // On failure ppdLastError gives the parse status and the line it stopped at, and both
            // go into the failure message.
            int line = 0;
            const ppd_status_t status = ppdLastError(&line);
            QFAIL(qPrintable(QStringLiteral("cannot open: %1 (line %2)").arg(QString::fromUtf8(ppdErrorString(status))).arg(line)));
        }
        // QVERIFY and QCOMPARE return early from the test, so the unique_ptr calls ppdClose on
        // every exit path, including failures.
        const std::unique_ptr<ppd_file_t, void (*)(ppd_file_t *)> closer(ppd, ppdClose);
        OptionModel model;
        model.loadFromPpd(ppd);

        // Every PPD, whatever its contents, is expected to produce a model that has an option
        // keyed NWDToggle.
        QVERIFY(model.findOption(QStringLiteral("NWDToggle")));
        const QHash<QString, QString> defaults = model.ppdDefaults();
        // Each option must be found again by its own key, and its marked state must match its
        // default state.
        for (jOption *option : model.allOptions()) {
            QVERIFY(option);
            QCOMPARE(model.findOption(option->key()), option);
            // With a default, the default is marked and ppdDefaults maps the option key to the
            // default's key; without one, nothing is marked and ppdDefaults has no entry for the
            // key.
            if (option->defaultChoice()) {
                QVERIFY2(option->markedChoice() == option->defaultChoice(), qPrintable(option->key()));
                QCOMPARE(defaults.value(option->key()), option->defaultChoice()->key());
            } else {
                QVERIFY2(!option->markedChoice(), qPrintable(option->key()));
                QVERIFY(!defaults.contains(option->key()));
            }
            for (OptionChoice *choice : option->choices()) {
                QCOMPARE(choice->owner(), option);
                const ChoiceRef self(option, choice);
                // Pairwise rules are stored on both choices.
                for (const ChoiceRef &ref : choice->conflicts()) {
                    // Every conflict target must be complete, belong to this model and point back
                    // at this choice.
                    QVERIFY(ref.option && ref.choice);
                    QCOMPARE(model.findOption(ref.option->key()), ref.option);
                    QCOMPARE(ref.choice->owner(), ref.option);
                    QVERIFY2(ref.choice->hasConflict(self),
                             qPrintable(name(self) + QStringLiteral(" / ") + name(ref)));
                }
                // Groups: three refs by ascending priority, stored on each.
                for (const ConstraintGroup &group : choice->groups()) {
                    // Each group holds exactly three refs, in non-decreasing option priority,
                    // includes this choice, and is stored on every one of its members.
                    QCOMPARE(group.size(), 3);
                    bool member = false;
                    for (int i = 0; i < 3; ++i) {
                        member = member || group.at(i) == self;
                        if (i > 0)
                            QVERIFY(group.at(i - 1).option->priority() <= group.at(i).option->priority());
                        QVERIFY(group.at(i).choice->groups().contains(group));
                    }
                    QVERIFY(member);
                }
                // Only marked choices constrain, and only their partners.
                for (const ChoiceRef &ref : choice->activeConstraints()) {
                    QCOMPARE(ref.option->markedChoice(), ref.choice);
                    QVERIFY(choice->hasConflict(ref));
                }
                // An active group stored on a choice must target that same choice.
                for (const ConstraintGroup &group : choice->activeGroups())
                    QCOMPARE(group.target(), self);
            }
        }

        // Every *UIConstraints entry became the rules of the choices it
        // stands for.
        for (int i = 0; i < ppd->num_consts; ++i) {
            const ppd_const_t &c = ppd->consts[i];
            const QString o1 = QString::fromLatin1(c.option1), o2 = QString::fromLatin1(c.option2);
            // The Coll/JCCollate1 pair, in either order, is left out of the cross-check.
            if ((o1 == QLatin1String("Coll") && o2 == QLatin1String("JCCollate1"))
                || (o1 == QLatin1String("JCCollate1") && o2 == QLatin1String("Coll")))
                continue;
            // ruleSide turns one side of the entry into zero or more choice refs; every pairing
            // across the two sides must be a stored conflict.
            const QVector<ChoiceRef> side1 = ConstraintRules::ruleSide(model, ppd, c.option1, c.choice1);
            const QVector<ChoiceRef> side2 = ConstraintRules::ruleSide(model, ppd, c.option2, c.choice2);
            for (const ChoiceRef &a : side1) {
                for (const ChoiceRef &b : side2) {
                    // A pair that resolves to the same choice on both sides is not required to
                    // conflict with itself.
                    if (a.choice != b.choice)
                        QVERIFY2(a.choice->hasConflict(b), qPrintable(name(a) + " / " + name(b)));
                }
            }
            // A named choice that exists is always read (PageRegion as PageSize).
            if (*c.choice1 && *c.choice2 && model.findOption(o1) && model.findOption(o2)
                && model.findOption(o1)->findChoice(QString::fromLatin1(c.choice1))
                && model.findOption(o2)->findChoice(QString::fromLatin1(c.choice2)) && o1 != QLatin1String("PageRegion")
                && o2 != QLatin1String("PageRegion"))
                QVERIFY2(!side1.isEmpty() && !side2.isEmpty(), qPrintable(o1 + " / " + o2));
        }

        // With every mark cleared, no choice may still report itself as constrained.
        model.unmarkAll();
        for (jOption *option : model.allOptions()) {
            for (OptionChoice *choice : option->choices())
                QVERIFY(!choice->isConstrained());
        }
    }
};

// Runs the test without creating a GUI application object.
QTEST_GUILESS_MAIN(TestRealPpds)
#include "tst_realppds.moc"
