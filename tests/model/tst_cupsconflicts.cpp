// The option model against libcups: PPDs are loaded into an OptionModel and
// into libcups, the same random marks are applied to both (jOption /
// ppdMarkOption), and for every choice of every PPD option the model's
// "this choice is forbidden now" is compared with what ppdConflicts says
// when the choice is marked.
//
// Two comparisons are made per choice X of option O:
// - rules: whether some rule of the model that names X is satisfied by the
//   marks (pairs and three-option rules alike, both directions) must equal
//   whether libcups flags O once X is marked. This checks that the model
//   reads the PPD's rules as libcups does.
// - engine: when such a rule forbids X by the model's design (its partner's
//   option is at least as strong, or X is the target of the three-option
//   rule), X must be greyed; when no rule is satisfied, X must not be.
//   Choices held only by rules whose direction the priorities turn away
//   are not compared (libcups flags both sides of a pair and all three
//   entries of a rule).
//
// Differences by design (see model/ConstraintRules.h) are excluded by rule,
// never by case: keywords that match only when case is ignored, the
// Coll/JCCollate1 entries, *cupsUIConstraints of other than two or three
// entries or naming the fold, staple and punch choices, are taken out of
// libcups's rules before comparing; verdicts on the options of the panel's
// own rule tables are left out; PageRegion (marked once at load, its rules
// follow PageSize) and PickMany options are neither marked nor judged;
// ManualFeed and InputSlot, which unmark each other in libcups only, are
// neither marked nor judged when both exist. Each sequence starts from the
// loaded model after every PPD option has been marked again, as the tabs do
// at their first reload (before that the rules act on the defaults as they
// were marked before priorities and three-option rules existed).
//
// Any other disagreement fails with a minimal reproduction: the PPD and the
// marks, shortened while the disagreement stays.
#include "TestPpd.h"
#include "model/CupsPpd.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/jOption.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

#include <memory>
#include <random>

namespace {

const unsigned kSeed = 20261213u;
// Bounded so that the whole run stays well under a minute; the sanitizer
// build (many times slower) runs fewer sequences.
#ifdef PRINTDECK_SANITIZED_BUILD
const int kSequences = 8;
const int kMarksPerSequence = 10;
#else
const int kSequences = 40;
const int kMarksPerSequence = 16;
#endif

const char *const kCorpusDirs[] = {"/usr/share/ppd/cupsfilters"};

// PPD options that the panel's own tables tie to other PPD options (cover
// and insert media, finisher, collation storage, watermark, folding tray,
// booklet): their rules are the panel's, not the PPD's.
const QSet<QString> kTableKeys{"CvrM", "Tmed", "Pmed", "BackCvrM", "Option18", "JCCollate1",
                               "Wren", "Wflg", "Wclr", "FldA", "JCBooklet", "Option22"};

using Mark = QPair<QByteArray, QByteArray>;

QString describe(const QList<Mark> &marks)
{
    QStringList out;
    for (const Mark &mark : marks)
        out << QString::fromLatin1(mark.first + '=' + mark.second);
    return out.isEmpty() ? QStringLiteral("(none)") : out.join(QStringLiteral(", "));
}

struct CupsCloser {
    void operator()(ppd_file_t *ppd) const { ppdClose(ppd); }
};
using CupsPpd = std::unique_ptr<ppd_file_t, CupsCloser>;

bool isFoldChoice(const QByteArray &choice)
{
    return choice == "Bifold" || choice == "Trifold" || choice == "Zfold" || choice == "EngrFold";
}

// Whether an entry's keywords name an option or choice of the PPD only
// when case is ignored (libcups ignores it, the model does not).
bool matchesOnlyIgnoringCase(ppd_file_t *ppd, QByteArray option, QByteArray choice)
{
    if (option.size() > 6 && qstrnicmp(option.constData(), "Custom", 6) == 0
        && qstricmp(choice.constData(), "True") == 0) {
        option = option.mid(6);
        choice = "Custom";
    }
    ppd_option_t *o = ppdFindOption(ppd, option.constData());
    if (!o)
        return false;
    if (option != o->keyword)
        return true;
    if (choice.isEmpty())
        return false;
    ppd_choice_t *c = ppdFindChoice(o, choice.constData());
    return c && choice != c->choice;
}

// The entries of a *cupsUIConstraints value as libcups reads them.
QList<Mark> cupsEntries(const char *value)
{
    QList<Mark> entries;
    const QByteArray text(value);
    int at = text.indexOf('*');
    while (at >= 0) {
        int p = at + 1;
        int start = p;
        while (p < text.size() && !isspace(static_cast<unsigned char>(text.at(p))))
            ++p;
        const QByteArray option = text.mid(start, p - start);
        while (p < text.size() && isspace(static_cast<unsigned char>(text.at(p))))
            ++p;
        QByteArray choice;
        if (p < text.size() && text.at(p) != '*') {
            start = p;
            while (p < text.size() && !isspace(static_cast<unsigned char>(text.at(p))))
                ++p;
            choice = text.mid(start, p - start);
        }
        entries.append(Mark(option, choice));
        at = text.indexOf('*', p);
    }
    return entries;
}

// Takes out of libcups's rules those that the panel reads differently by
// design (before libcups reads its rules at the first ppdConflicts).
void dropDesignedDifferences(ppd_file_t *ppd)
{
    for (int i = 0; i < ppd->num_consts; ++i) {
        ppd_const_t &c = ppd->consts[i];
        const QByteArray o1(c.option1), o2(c.option2);
        const bool collate = (o1 == "Coll" && o2 == "JCCollate1") || (o1 == "JCCollate1" && o2 == "Coll");
        if (collate || matchesOnlyIgnoringCase(ppd, o1, c.choice1) || matchesOnlyIgnoringCase(ppd, o2, c.choice2))
            c.option1[0] = '\0'; // names no option: libcups drops it
    }
    for (ppd_attr_t *attr = ppdFindAttr(ppd, "cupsUIConstraints", nullptr); attr;
         attr = ppdFindNextAttr(ppd, "cupsUIConstraints", nullptr)) {
        if (!attr->value)
            continue;
        const QList<Mark> entries = cupsEntries(attr->value);
        bool drop = entries.size() != 2 && entries.size() != 3;
        for (const Mark &entry : entries) {
            drop = drop || entry.first == "Stpl" || entry.first == "Pnch" || isFoldChoice(entry.second)
                   || matchesOnlyIgnoringCase(ppd, entry.first, entry.second);
        }
        if (drop)
            attr->value[0] = '\0';
    }
}

struct Counts {
    qint64 ruleVerdicts = 0;
    qint64 engineVerdicts = 0;
    qint64 byPriority = 0;  // rule satisfied, direction turned away by design
    qint64 byTables = 0;    // the panel's own rule tables
    qint64 unjudged = 0;    // PageRegion, PickMany, ManualFeed/InputSlot
    qint64 marks = 0;
};

// One disagreement.
struct Finding {
    QByteArray option;
    QByteArray choice;
    QString what;
    bool operator==(const Finding &other) const { return option == other.option && choice == other.choice && what == other.what; }
};

// The PPD loaded into the model and into libcups, with the same marks.
class Comparison {
public:
    explicit Comparison(const QString &path) : m_path(path)
    {
        ppd_file_t *forModel = ppdOpenFile(QFile::encodeName(path).constData());
        if (!forModel)
            return;
        m_model.loadFromPpd(forModel);
        ppdClose(forModel);
        if (!openCups())
            return;

        const bool manualAndSlot = m_model.findOption(QStringLiteral("ManualFeed"))
                                   && m_model.findOption(QStringLiteral("InputSlot"));
        for (jOption *option : m_model.allOptions()) {
            if (!option->isFromPpd())
                continue;
            const QByteArray key = option->key().toLatin1();
            ppd_option_t *cupsOption = ppdFindOption(m_cups.get(), key.constData());
            const bool judged = cupsOption && cupsOption->ui != PPD_UI_PICKMANY && key != "PageRegion"
                                && !(manualAndSlot && (key == "ManualFeed" || key == "InputSlot"))
                                && option->choiceCount() == cupsOption->num_choices;
            if (judged)
                m_judged.append(option);
            else
                m_unjudgedChoices += option->choiceCount();
        }
        // The same marks on both sides: libcups leaves PageRegion and options
        // without a valid default unmarked and marks a custom page size
        // default; the model's marks are the reference.
        for (jOption *option : qAsConst(m_judged)) {
            if (option->markedChoice())
                ppdMarkOption(m_cups.get(), option->key().toLatin1().constData(),
                              option->markedChoice()->key().toLatin1().constData());
        }
        // As the tabs' first reload: every option marked again.
        for (jOption *option : m_model.allOptions()) {
            if (option->markedChoice())
                option->markChoice(option->markedChoice());
        }
        m_ok = inStep();
    }

    bool ok() const { return m_ok; }
    const QList<jOption *> &judged() const { return m_judged; }

    void mark(const Mark &mark)
    {
        m_marks.append(mark);
        ppdMarkOption(m_cups.get(), mark.first.constData(), mark.second.constData());
        m_model.markChoiceByKey(QString::fromLatin1(mark.first), QString::fromLatin1(mark.second));
        m_ok = m_ok && inStep();
    }

    // Compares every choice of every judged option; the first disagreement
    // (if any) goes to finding.
    void compareAll(Counts *counts, Finding *finding)
    {
        counts->unjudged += m_unjudgedChoices;
        for (jOption *option : qAsConst(m_judged)) {
            const QList<OptionChoice *> choices = option->choices();
            for (int i = 0; i < choices.size(); ++i) {
                const QString what = compare(option, i, counts);
                if (!what.isEmpty() && finding->what.isEmpty())
                    *finding = Finding{option->key().toLatin1(), choices.at(i)->key().toLatin1(), what};
            }
        }
    }

    // The disagreement on one choice, or an empty string.
    QString compareOne(const QByteArray &optionKey, const QByteArray &choiceKey)
    {
        Counts unused;
        jOption *option = m_model.findOption(QString::fromLatin1(optionKey));
        if (!option || !m_judged.contains(option))
            return QString();
        const QList<OptionChoice *> choices = option->choices();
        for (int i = 0; i < choices.size(); ++i) {
            if (choices.at(i)->key().toLatin1() == choiceKey)
                return compare(option, i, &unused);
        }
        return QString();
    }

private:
    bool openCups()
    {
        m_cups.reset(ppdOpenFile(QFile::encodeName(m_path).constData()));
        if (!m_cups)
            return false;
        dropDesignedDifferences(m_cups.get());
        ppdMarkDefaults(m_cups.get());
        return true;
    }

    // libcups's side again from the start, after a probe of an option that
    // had no marked choice (libcups cannot unmark one).
    void reopenCups()
    {
        openCups();
        for (jOption *option : qAsConst(m_judged)) {
            if (option->markedChoice())
                ppdMarkOption(m_cups.get(), option->key().toLatin1().constData(),
                              option->markedChoice()->key().toLatin1().constData());
        }
        for (const Mark &mark : qAsConst(m_marks))
            ppdMarkOption(m_cups.get(), mark.first.constData(), mark.second.constData());
    }

    // Whether both sides have the same choice marked for every judged option.
    bool inStep() const
    {
        for (jOption *option : m_judged) {
            const ppd_choice_t *marked = ppdFindMarkedChoice(m_cups.get(), option->key().toLatin1().constData());
            const OptionChoice *ours = option->markedChoice();
            if (!marked != !ours || (ours && ours->key().toLatin1() != marked->choice))
                return false;
        }
        return true;
    }

    // Whether libcups flags the option once its choice `index` is marked.
    bool cupsFlags(jOption *option, int index)
    {
        const QByteArray key = option->key().toLatin1();
        ppd_option_t *cupsOption = ppdFindOption(m_cups.get(), key.constData());
        const ppd_choice_t *before = ppdFindMarkedChoice(m_cups.get(), key.constData());
        const QByteArray previous = before ? QByteArray(before->choice) : QByteArray();
        ppdMarkOption(m_cups.get(), key.constData(), cupsOption->choices[index].choice);
        ppdConflicts(m_cups.get());
        // A rule on PageRegion judges the marked page size but flags the
        // region.
        ppd_option_t *region = key == "PageSize" ? ppdFindOption(m_cups.get(), "PageRegion") : nullptr;
        const bool flagged = cupsOption->conflicted || (region && region->conflicted);
        if (!previous.isNull())
            ppdMarkOption(m_cups.get(), key.constData(), previous.constData());
        else
            reopenCups();
        return flagged;
    }

    QString compare(jOption *option, int index, Counts *counts)
    {
        OptionChoice *choice = option->choiceAt(index);
        // libcups marks the first choice of a key, ignoring case.
        ppd_option_t *cupsOption = ppdFindOption(m_cups.get(), option->key().toLatin1().constData());
        if (ppdFindChoice(cupsOption, cupsOption->choices[index].choice) != &cupsOption->choices[index]) {
            ++counts->unjudged;
            return QString();
        }

        // The model's rules on this choice that the marks satisfy, as if
        // the choice were marked.
        bool satisfied = false;
        bool forbidsByDesign = false;
        bool tables = kTableKeys.contains(option->key());
        const auto marked = [option](const ChoiceRef &ref) {
            return ref.option == option ? false : ref.option->markedChoice() == ref.choice;
        };
        for (const ChoiceRef &ref : choice->conflictRefs()) {
            if (!marked(ref))
                continue;
            satisfied = true;
            tables = tables || kTableKeys.contains(ref.option->key());
            forbidsByDesign = forbidsByDesign || option->priority() >= ref.option->priority();
        }
        for (const ConstraintGroup &group : choice->groupRefs()) {
            bool all = true;
            for (const ChoiceRef &ref : group.refs()) {
                if (ref.choice != choice && !marked(ref))
                    all = false;
            }
            if (!all)
                continue;
            satisfied = true;
            for (const ChoiceRef &ref : group.refs())
                tables = tables || kTableKeys.contains(ref.option->key());
            forbidsByDesign = forbidsByDesign || group.target().choice == choice;
        }
        if (tables) {
            ++counts->byTables;
            return QString();
        }

        const bool flagged = cupsFlags(option, index);
        ++counts->ruleVerdicts;
        if (satisfied != flagged)
            return flagged ? QStringLiteral("libcups flags it, no rule of the model is satisfied")
                           : QStringLiteral("a rule of the model is satisfied, libcups does not flag it");

        const bool greyed = choice->isConstrained();
        if (satisfied && !forbidsByDesign) {
            ++counts->byPriority;
            return QString();
        }
        ++counts->engineVerdicts;
        if (greyed != forbidsByDesign)
            return greyed ? QStringLiteral("the model greys it, no rule forbids it")
                          : QStringLiteral("a rule forbids it, the model does not grey it");
        return QString();
    }

    QString m_path;
    OptionModel m_model;
    CupsPpd m_cups;
    QList<jOption *> m_judged;
    QList<Mark> m_marks;
    int m_unjudgedChoices = 0;
    bool m_ok = false;
};

QStringList corpus()
{
    QStringList paths;
    for (const char *name : {"constraints-format.ppd", "constraints-cups.ppd"})
        paths << TestPpd::fixturePath(QString::fromLatin1(name));
    for (const char *dir : kCorpusDirs) {
        QStringList found;
        QDirIterator it(QString::fromLatin1(dir), {QStringLiteral("*.ppd"), QStringLiteral("*.ppd.gz"), QStringLiteral("*.PPD")},
                        QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            found << it.next();
        found.sort();
        paths += found;
    }
    return paths;
}

// A fixed sequence of marks for one PPD and sequence number.
QList<Mark> randomMarks(const QString &path, int sequence, const QList<jOption *> &options)
{
    std::seed_seq seed{kSeed, unsigned(qHash(QFileInfo(path).fileName(), 0)), unsigned(sequence)};
    std::mt19937 random(seed);
    QList<Mark> marks;
    if (options.isEmpty())
        return marks;
    for (int i = 0; i < kMarksPerSequence; ++i) {
        jOption *option = options.at(int(random() % unsigned(options.size())));
        if (option->choiceCount() == 0)
            continue;
        OptionChoice *choice = option->choiceAt(int(random() % unsigned(option->choiceCount())));
        marks.append(Mark(option->key().toLatin1(), choice->key().toLatin1()));
    }
    return marks;
}

// Whether the disagreement shows after these marks.
bool reproduces(const QString &path, const QList<Mark> &marks, const Finding &finding)
{
    Comparison comparison(path);
    for (const Mark &mark : marks)
        comparison.mark(mark);
    return comparison.ok() && comparison.compareOne(finding.option, finding.choice) == finding.what;
}

// Leaves out every mark that the disagreement does not need.
QList<Mark> shortened(const QString &path, QList<Mark> marks, const Finding &finding)
{
    for (int i = marks.size() - 1; i >= 0; --i) {
        QList<Mark> fewer = marks;
        fewer.removeAt(i);
        if (reproduces(path, fewer, finding))
            marks = fewer;
    }
    return marks;
}

Counts g_total;
int g_ppds = 0;

} // namespace

class TestCupsConflicts : public QObject {
    Q_OBJECT

    QElapsedTimer m_timer;

private slots:
    void initTestCase() { m_timer.start(); }

    void agreesWithLibcups_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList paths = corpus();
        // The fixtures and at least one PPD of the package.
        QVERIFY2(paths.size() > 2, "no PPD of cups-filters (scripts/setup.sh installs it)");
        for (const char *dir : kCorpusDirs) {
            QVERIFY2(!paths.filter(QString::fromLatin1(dir)).isEmpty(),
                     qPrintable(QStringLiteral("no PPD under %1 (scripts/setup.sh installs it)").arg(QLatin1String(dir))));
        }
        for (const QString &path : paths)
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    void agreesWithLibcups()
    {
        QFETCH(QString, path);
        ++g_ppds;
        for (int sequence = 0; sequence < kSequences; ++sequence) {
            Comparison comparison(path);
            QVERIFY2(comparison.ok(), qPrintable(QStringLiteral("cannot load or mark the defaults alike: ") + path));
            const QList<Mark> marks = randomMarks(path, sequence, comparison.judged());
            QList<Mark> applied;
            Finding finding;
            comparison.compareAll(&g_total, &finding);
            for (const Mark &mark : marks) {
                if (!finding.what.isEmpty())
                    break;
                comparison.mark(mark);
                applied.append(mark);
                ++g_total.marks;
                QVERIFY2(comparison.ok(), qPrintable(QStringLiteral("marks differ after ") + describe(applied)));
                comparison.compareAll(&g_total, &finding);
            }
            if (!finding.what.isEmpty()) {
                const QList<Mark> minimal = shortened(path, applied, finding);
                QFAIL(qPrintable(QStringLiteral("%1\n   PPD: %2\n   marks after load: %3\n   choice: %4=%5")
                                     .arg(finding.what, path, describe(minimal),
                                          QString::fromLatin1(finding.option), QString::fromLatin1(finding.choice))));
            }
        }
    }

    void cleanupTestCase()
    {
        qInfo("%d PPDs, %lld marks: %lld verdicts compared on rules, %lld on greying; not compared: "
              "%lld by priorities or targets, %lld of the panel's tables, %lld on options not judged (PageRegion, PickMany, ManualFeed with InputSlot); %lld ms",
              g_ppds, g_total.marks, g_total.ruleVerdicts, g_total.engineVerdicts, g_total.byPriority,
              g_total.byTables, g_total.unjudged, qint64(m_timer.elapsed()));
    }
};

QTEST_APPLESS_MAIN(TestCupsConflicts)
#include "tst_cupsconflicts.moc"
