// Loading an OptionModel from PPDs: every load stage, the panel options and
// every rule table, on the fixture PPDs and on small PPDs made per case.
#include "TestPpd.h"
#include "model/ConstraintRules.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "model/jOption.h"

#include <QtTest>

#include <memory>

namespace {

// Formats a reference as "Option=Choice", the form every expected list in these tests uses; for
// example, the Duplex option with its DuplexTumble choice gives "Duplex=DuplexTumble". Both
// pointers of the reference are dereferenced, so it expects a reference that names an existing
// option and choice.
QString name(const ChoiceRef &ref)
{
    return ref.option->key() + QLatin1Char('=') + ref.choice->key();
}

// Keeps the order of the references, so a QCOMPARE against an expected list checks the order of
// the conflicts as well as their content.
QStringList names(const QList<ChoiceRef> &refs)
{
    QStringList out;
    for (const ChoiceRef &ref : refs)
        out << name(ref);
    return out;
}

// Lists a group's references in the group's own order; tests such as ppdGroupForms rely on that
// order, with the weakest option last.
QStringList names(const ConstraintGroup &group)
{
    QStringList out;
    for (const ChoiceRef &ref : group.refs())
        out << name(ref);
    return out;
}

// Turns each group into its list of names and keeps the groups in order, so both the number of
// groups and their sequence are compared.
QList<QStringList> names(const QList<ConstraintGroup> &groups)
{
    QList<QStringList> out;
    for (const ConstraintGroup &group : groups)
        out << names(group);
    return out;
}

// Takes the list by value and sorts the copy. It is used where only the content of a result
// matters and its order does not.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Returns nullptr when either the option or the choice is absent, so callers can test for absence
// without dereferencing a null pointer.
OptionChoice *choiceOf(const OptionModel &model, const QString &key, const QString &choice)
{
    jOption *option = model.findOption(key);
    return option ? option->findChoice(choice) : nullptr;
}

// A missing choice yields the single entry "<missing>" instead of a crash. A comparison with any
// expected list, including an empty one, then fails and shows which lookup went wrong.
QStringList conflictsOf(const OptionModel &model, const QString &key, const QString &choice)
{
    OptionChoice *c = choiceOf(model, key, choice);
    return c ? names(c->conflicts()) : QStringList{QStringLiteral("<missing>")};
}

// Gives false both when the choice does not exist and when it exists but is not constrained. Where
// that difference matters, the tests check that the choice exists separately.
bool constrained(const OptionModel &model, const QString &key, const QString &choice)
{
    OptionChoice *c = choiceOf(model, key, choice);
    return c && c->isConstrained();
}

// Keeps the model's option order, which several tests compare exactly: PPD options first, then
// panel options.
QStringList keysOf(const QList<jOption *> &options)
{
    QStringList out;
    for (jOption *option : options)
        out << option->key();
    return out;
}

// For every option: key, marked choice and the constrained choices.
QStringList markState(const OptionModel &model)
{
    // Each line reads "Key:Marked c1 c2 ...", with "-" when nothing is marked, followed by every
    // constrained choice in choice order. For example, "Duplex:None" means None is marked and no
    // Duplex choice is greyed.
    QStringList out;
    for (jOption *option : model.allOptions()) {
        QString line = option->key() + QLatin1Char(':')
            + (option->markedChoice() ? option->markedChoice()->key() : QStringLiteral("-"));
        for (OptionChoice *choice : option->choices()) {
            if (choice->isConstrained())
                line += QLatin1Char(' ') + choice->key();
        }
        out << line;
    }
    // Sorting makes the snapshot independent of option order, so two loads compare by their mark
    // and constraint state alone.
    out.sort();
    return out;
}

// A Duplex option with the default None and the off, long-edge and short-edge choices. Several
// small PPDs below share it so that rules naming Duplex choices find them.
const QByteArray kDuplex = TestPpd::pickOne("Duplex", "None", {"None", "DuplexNoTumble", "DuplexTumble"});

// Builds a PPD from the given text and loads it. It returns nullptr when no PPD handle results, so
// every caller checks it with QVERIFY before use. The caller owns the model through the
// unique_ptr.
std::unique_ptr<OptionModel> loadBody(const QByteArray &body)
{
    TestPpd ppd = TestPpd::fromBody(body);
    if (!ppd.ppd())
        return nullptr;
    return std::unique_ptr<OptionModel>(ppd.load());
}

// A PPD with an option for every PPD key of the priority table and of the
// built-in pairs (and what makes every panel option of these tables), so that
// each table entry names an existing option. No *UIConstraints: every
// conflict comes from the built-in tables.
QByteArray everyRuleKeyBody()
{
    // Options that only need to exist get the two placeholder choices A and B, with A as the
    // default.
    const QList<QByteArray> ab{"A", "B"};
    QByteArray options;
    // These keys are only looked up by the priority table or matched by key. WTyp, Wtyp and wtyp
    // differ only in case, so the priorities test can show that keys are compared
    // case-sensitively.
    for (const char *key :
         {"Option17", "Option8", "Option18", "Option19", "Option20", "Option21", "Option22",
          "Option23", "Option25", "Option26", "Option27", "Option28", "Option01", "InputSlot",
          "PageSize", "Crep", "Wang", "JCBooklet", "Wtrans", "Cadj", "Resolution", "RCM", "JIR",
          "GBTn", "JMoirePrevention", "JCGlossmode", "CaHueMaster", "CaHr", "CaHy", "CaHg",
          "CaHc", "CaHb", "CaHm", "Cast", "Cabt", "Cact", "CaCR", "CaMG", "CaYB", "Fold", "Sep",
          "cPnch", "Rotate", "WTyp", "Wtyp", "wtyp", "OutputBin", "JmManagment"})
        options += TestPpd::pickOne(key, "A", ab);
    // These options carry the exact choices that the built-in rules name. For example, FldA's four
    // fold choices make the fold panel options, and Duplex, ColorModel and Sprl give the pairs
    // with the panel toggles.
    options += TestPpd::pickOne("Option24", "True", {"True", "False"})
               + TestPpd::pickOne("FldA", "None", {"None", "Bifold", "Trifold", "Zfold", "EngrFold"})
               + TestPpd::pickOne("Pnch", "None", {"None", "2Hole"})
               + TestPpd::pickOne("Stpl", "None", {"None", "Left"})
               + TestPpd::pickOne("Duplex", "None", {"None", "DuplexNoTumble", "DuplexTumble"})
               + TestPpd::pickOne("MediaType", "Plain", {"Plain", "Labels", "Transparency"})
               + TestPpd::pickOne("Coll", "True", {"True", "False"})
               + TestPpd::pickOne("Sprl", "Off", {"Off", "Level1"})
               + TestPpd::pickOne("ColorModel", "CMYK", {"Gray", "CMYK", "RGB"})
               + TestPpd::pickOne("Wren", "False", {"True", "False"})
               + TestPpd::pickOne("Wflg", "False", {"True", "False"})
               + TestPpd::pickOne("Wclr", "Black", {"Black", "Red", "Green", "Blue"})
               + TestPpd::pickOne("JCCollate1", "None", {"None", "Hold"})
               + TestPpd::pickOne("JCSuperWatermark", "None", {"None", "On"});
    // The cover and insert media options get a None and a Plain choice, so that they exist for the
    // priority table.
    for (const char *key : {"CvrM", "BackCvrM", "Pmed", "Tmed"})
        options += TestPpd::pickOne(key, "None", {"None", "Plain"});
    // A single group holds every option. The trailing attributes each bring in one panel option
    // (user login, email notification, custom job name, private print, custom box), as
    // privatePrintAttribute shows.
    return TestPpd::group("All", options) + "*SupportsUserLogin: True\n"
           "*JobFinishNotice: True\n*SupportsCustomJobName: True\n"
           "*SupportsPrivatePrint: True\n*SupportsCustomBox: True\n";
}

} // namespace

// Two models are shared by many tests: the colour PPD and the PPD that has every rule key. Every
// test that marks choices at run time loads its own model, so the shared ones keep the state they
// had at load. Each loaded model is owned by a unique_ptr and freed when the test case ends.
class TestOptionModel : public QObject {
    Q_OBJECT

    std::unique_ptr<OptionModel> m_color;
    // Every key of the rule tables (everyRuleKeyBody).
    std::unique_ptr<OptionModel> m_every;

private slots:
    // A failed check in initTestCase makes QtTest skip every test function, so a PPD that does not
    // open stops the run at this point and does not show up as many unrelated failures.
    void initTestCase()
    {
        TestPpd ppd = TestPpd::fromFixture(QStringLiteral("jorvane-color-finisher.ppd"));
        QVERIFY2(ppd.ppd(), "colour fixture does not open");
        m_color.reset(ppd.load());
        m_every = loadBody(everyRuleKeyBody());
        QVERIFY2(m_every, "the PPD with every rule key does not open");
    }

    // The colour PPD's filter lines set neither flag, and a model has no printer name until
    // setPrinterName is called. The mono PPD sets the raster-or-PDF flag only.
    void namesAndFilters()
    {
        QCOMPARE(m_color->modelName(), QStringLiteral("Jorvane VELD C7150"));
        QVERIFY(!m_color->hasRasterOrPdfFilter());
        QVERIFY(!m_color->hasJpslFilter());
        QVERIFY(m_color->printerName().isEmpty());

        TestPpd mono = TestPpd::fromFixture(QStringLiteral("jorvane-mono-minimal.ppd"));
        QVERIFY(mono.ppd());
        std::unique_ptr<OptionModel> model(mono.load());
        QCOMPARE(model->modelName(), QStringLiteral("Jorvane VELD M2040"));
        QVERIFY(model->hasRasterOrPdfFilter());
        QVERIFY(!model->hasJpslFilter());
    }

    // Each row loads a PPD made only of *cupsFilter lines. With two lines, each flag is set by
    // whichever line warrants it, so the rows show that the flags add up and do not replace one
    // another.
    void filterFlags_data()
    {
        QTest::addColumn<QByteArray>("filters");
        QTest::addColumn<bool>("rasterOrPdf");
        QTest::addColumn<bool>("jpsl");
        QTest::newRow("postscript") << QByteArray("*cupsFilter: \"application/vnd.cups-postscript 0 jorfilter_H\"\n") << false << false;
        QTest::newRow("raster") << QByteArray("*cupsFilter: \"application/vnd.cups-raster 0 jorfilter_ras_H\"\n") << true << false;
        QTest::newRow("pdf") << QByteArray("*cupsFilter: \"application/vnd.cups-pdf 0 jorfilter_pdf_H\"\n") << true << false;
        QTest::newRow("jpsl") << QByteArray("*cupsFilter: \"application/vnd.cups-postscript 0 jorfilter_jpsl_H\"\n") << false << true;
        QTest::newRow("two lines") << QByteArray("*cupsFilter: \"application/vnd.cups-postscript 0 jorfilter_jpsl_H\"\n"
                                                 "*cupsFilter: \"application/vnd.cups-raster 0 jorfilter_ras_H\"\n")
                                   << true << true;
        // With no filter line at all, both flags stay false.
        QTest::newRow("none") << QByteArray() << false << false;
    }

    void filterFlags()
    {
        QFETCH(QByteArray, filters);
        QFETCH(bool, rasterOrPdf);
        QFETCH(bool, jpsl);
        // A PPD that has filter lines but no group or option still loads into a model.
        auto model = loadBody(filters);
        QVERIFY(model);
        QCOMPARE(model->hasRasterOrPdfFilter(), rasterOrPdf);
        QCOMPARE(model->hasJpslFilter(), jpsl);
    }

    // Checks the options read from the colour PPD, their texts and defaults, and the order the
    // model gives its options.
    void ppdOptionsAndDefaults()
    {
        jOption *duplex = m_color->findOption(QStringLiteral("Duplex"));
        QVERIFY(duplex);
        QVERIFY(duplex->isFromPpd());
        QCOMPARE(duplex->text(), QStringLiteral("Two-sided"));
        // Lists the choices as "key/text" in the order the PPD declares them.
        QStringList texts;
        for (OptionChoice *choice : duplex->choices())
            texts << choice->key() + QLatin1Char('/') + choice->text();
        QCOMPARE(texts, (QStringList{"None/Off", "DuplexNoTumble/Long edge", "DuplexTumble/Short edge"}));
        // findChoiceByText looks a choice up by its display text and returns the choice whose key
        // is then compared.
        QCOMPARE(m_color->findOption("ColorModel")->findChoiceByText("Black & white")->key(), QStringLiteral("Gray"));
        QCOMPARE(m_color->findOption("JCBooklet")->findChoiceByText("Right edge binding")->key(), QStringLiteral("Right"));
        QCOMPARE(m_color->findOption("Coll")->findChoiceByText("Off")->key(), QStringLiteral("False"));
        // libcups adds the custom size to PageSize and PageRegion.
        QVERIFY(m_color->findOption("PageSize")->hasChoice("Custom"));

        // Every PPD option marks its default; the defaults table has it.
        const QHash<QString, QString> defaults = m_color->ppdDefaults();
        // Counts the PPD options so that the defaults table can be checked to hold exactly one
        // entry for each of them.
        int fromPpd = 0;
        for (jOption *option : m_color->allOptions()) {
            // Panel options have neither a default nor a mark, and the defaults table never lists
            // them.
            if (!option->isFromPpd()) {
                QVERIFY2(!option->defaultChoice() && !option->markedChoice(), qPrintable(option->key()));
                QVERIFY(!defaults.contains(option->key()));
                continue;
            }
            ++fromPpd;
            // At load, each PPD option marks its default choice, and the defaults table records
            // the default's key.
            QVERIFY2(option->defaultChoice(), qPrintable(option->key()));
            QCOMPARE(option->markedChoice(), option->defaultChoice());
            QCOMPARE(defaults.value(option->key()), option->defaultChoice()->key());
        }
        QCOMPARE(defaults.size(), fromPpd);
        // Spot checks of two defaults: StackerA for Option18 and "45" for Wang.
        QCOMPARE(defaults.value("Option18"), QStringLiteral("StackerA"));
        QCOMPARE(defaults.value("Wang"), QStringLiteral("45"));

        // PPD order first, then the panel's own options, NetWarden last.
        const QStringList keys = keysOf(m_color->allOptions());
        // The first four keys follow the PPD's order, and the four network toggles always close
        // the list.
        QCOMPARE(keys.mid(0, 4), (QStringList{"PageSize", "PageRegion", "MediaType", "InputSlot"}));
        QCOMPARE(keys.mid(keys.size() - 4), (QStringList{"NWDToggle", "NWDDuplex", "NWDSparline", "NWDColorMode"}));
    }

    // The PPD texts here are Latin-1 bytes. The model must return them as the same characters,
    // which are spelled below as UTF-8 bytes.
    void latin1TextsBecomeUtf8()
    {
        auto model = loadBody(TestPpd::group("General",
            "*OpenUI *JQuality/Qualit\xe9: PickOne\n*DefaultJQuality: Fine\n"
            "*JQuality Fine/Tr\xe8s fin: \"\"\n*JQuality Draft/\xc9" "bauche: \"\"\n*CloseUI: *JQuality\n"));
        QVERIFY(model);
        jOption *quality = model->findOption("JQuality");
        QVERIFY(quality);
        // QString::fromUtf8 of the UTF-8 spelling gives the characters that the Latin-1 text must
        // have become.
        QCOMPARE(quality->text(), QString::fromUtf8("Qualit\xc3\xa9"));
        QCOMPARE(quality->findChoice("Fine")->text(), QString::fromUtf8("Tr\xc3\xa8s fin"));
        // The UTF-8 literal is split at the same place, and for the same escape reason, as the PPD
        // text above.
        QCOMPARE(quality->findChoice("Draft")->text(), QString::fromUtf8("\xc3\x89" "bauche"));
    }

    // When a PageSize or PageRegion default starts with "Custom", in any letter case, the model
    // falls back to Letter if Letter is offered and otherwise has no default. The option key must
    // match exactly: "Pagesize" keeps its CustomA default. Other options keep a Custom-prefixed
    // default if it is a choice, and a default that names no choice leaves the option without one.
    void customPageSizeDefault_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // null: no default
        const QByteArray withLetter = TestPpd::pickOne("PageSize", "Custom.8.5x11in", {"A4", "Letter"});
        const QByteArray withoutLetter = TestPpd::pickOne("PageSize", "Custom.8.5x11in", {"A4", "A5"});
        QTest::newRow("custom, Letter offered") << TestPpd::group("General", withLetter) << "PageSize" << "Letter";
        QTest::newRow("custom, no Letter") << TestPpd::group("General", withoutLetter) << "PageSize" << QString();
        // "custom.210x297mm" is in lower case, which shows that the prefix test ignores case, and
        // it applies to PageRegion as well as PageSize.
        QTest::newRow("lower-case region") << TestPpd::group("General", TestPpd::pickOne("PageRegion", "custom.210x297mm", {"A4", "Letter"}))
                                         << "PageRegion" << "Letter";
        // Even a default of exactly "Custom" that is offered as a choice is replaced by Letter.
        QTest::newRow("plain Custom choice") << TestPpd::group("General", TestPpd::pickOne("PageSize", "Custom", {"Custom", "Letter"}))
                                           << "PageSize" << "Letter";
        QTest::newRow("other option keeps Custom") << TestPpd::group("General", TestPpd::pickOne("MediaType", "CustomGloss", {"Plain", "CustomGloss", "Letter"}))
                                                 << "MediaType" << "CustomGloss";
        QTest::newRow("key case matters") << TestPpd::group("General", TestPpd::pickOne("Pagesize", "CustomA", {"CustomA", "Letter"}))
                                        << "Pagesize" << "CustomA";
        QTest::newRow("default not offered") << TestPpd::group("General", TestPpd::pickOne("Duplex", "Simplex", {"None", "DuplexTumble"}))
                                           << "Duplex" << QString();
    }

    // Loads one small PPD per row and checks the default, the mark and the defaults table of the
    // named option.
    void customPageSizeDefault()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        auto model = loadBody(body);
        QVERIFY(model);
        jOption *option = model->findOption(key);
        QVERIFY(option);
        // Without a default, nothing is marked and the defaults table has no entry. defaultKey is
        // then the option key followed by "NULL"; for Duplex that is "DuplexNULL".
        if (expected.isNull()) {
            QVERIFY(!option->defaultChoice());
            QVERIFY(!option->markedChoice());
            QVERIFY(!model->ppdDefaults().contains(key));
            QCOMPARE(option->defaultKey(), key + QStringLiteral("NULL"));
        } else {
            // With a default, the default key is the expected choice, the mark equals the default,
            // and the defaults table holds the same key.
            QCOMPARE(option->defaultKey(), expected);
            QCOMPARE(option->markedChoice(), option->defaultChoice());
            QCOMPARE(model->ppdDefaults().value(key), expected);
        }
    }

    // A PPD without groups still gets the panel options that its attributes bring and the four
    // network toggles.
    void ppdWithoutGroups()
    {
        auto model = loadBody("*cupsFilter: \"application/vnd.cups-postscript 0 jorfilter_H\"\n"
                              "*SupportsUserLogin: True\n");
        QVERIFY(model);
        // Attributes alone bring their panel option; everything else needs options.
        QCOMPARE(keysOf(model->allOptions()),
                 (QStringList{"cUserLogin", "NWDToggle", "NWDDuplex", "NWDSparline", "NWDColorMode"}));
        // Even an empty body loads. It yields only the four toggles, an empty defaults table and
        // no installable options.
        auto bare = loadBody(QByteArray());
        QVERIFY(bare);
        QCOMPARE(keysOf(bare->allOptions()), (QStringList{"NWDToggle", "NWDDuplex", "NWDSparline", "NWDColorMode"}));
        QVERIFY(bare->ppdDefaults().isEmpty());
        QVERIFY(bare->installableOptions().isEmpty());
    }

    // Coll=False and JCCollate1 never name each other in either direction, although Coll=False
    // still has other conflicts such as Sep=Set.
    void collateStorageSkip()
    {
        const QStringList coll = conflictsOf(*m_color, "Coll", "False");
        QVERIFY(coll.filter("JCCollate1=").isEmpty());
        QVERIFY(coll.contains("Sep=Set"));
        // Checks each of JCCollate1's four choices, None included, for a conflict with any Coll
        // choice.
        for (const char *choice : {"None", "Proof", "Hold", "Store"})
            QVERIFY(conflictsOf(*m_color, "JCCollate1", choice).filter("Coll=").isEmpty());
    }

    void mediaDuplexExpansion()
    {
        // "*MediaType Transparency *Duplex" names every two-sided choice;
        // "*MediaType Labels *Duplex DuplexTumble" one.
        const QStringList transparency{"CvrM=Transparency", "Pmed=Transparency", "BackCvrM=Transparency",
                                       "MediaType=Transparency"};
        const QStringList labels{"CvrM=Labels", "Pmed=Labels", "BackCvrM=Labels"};
        // The long-edge choice gets the Transparency entries and the cover entries for Labels, but
        // not MediaType=Labels, because the Labels rule names only DuplexTumble.
        QCOMPARE(conflictsOf(*m_color, "Duplex", "DuplexNoTumble"), transparency + labels);
        // (and the two-entry *cupsUIConstraints with Thick)
        QCOMPARE(conflictsOf(*m_color, "Duplex", "DuplexTumble"),
                 transparency + labels + QStringList({"MediaType=Labels", "MediaType=Thick"}));
        // In the other direction, Transparency is paired with both two-sided choices because its
        // rule names Duplex without a choice.
        QCOMPARE(conflictsOf(*m_color, "MediaType", "Transparency").filter("Duplex="),
                 (QStringList{"Duplex=DuplexNoTumble", "Duplex=DuplexTumble"}));
        // A cover medium gets both two-sided choices and also NWDDuplex=On, which it receives
        // through the network duplex toggle.
        QCOMPARE(conflictsOf(*m_color, "CvrM", "Transparency"),
                 (QStringList{"Duplex=DuplexNoTumble", "Duplex=DuplexTumble", "NWDDuplex=On"}));
    }

    // The order of the two entries in a rule does not matter. A Duplex entry without a choice
    // covers both two-sided choices, and one with a choice covers only that choice. The cover
    // options are added only when they offer the same medium, so Thick adds none, and only
    // MediaType expands, never InputSlot.
    void mediaDuplexExpansionDirections_data()
    {
        QTest::addColumn<QByteArray>("constraint");
        QTest::addColumn<QStringList>("tumble");
        QTest::addColumn<QStringList>("noTumble");
        // These are the two cover options that this body defines, and both offer Labels.
        const QStringList covers{"CvrM=Labels", "Tmed=Labels"};
        QTest::newRow("media first, no duplex choice") << QByteArray("*UIConstraints: *MediaType Labels *Duplex\n")
                                                       << covers + QStringList{"MediaType=Labels"}
                                                       << covers + QStringList{"MediaType=Labels"};
        QTest::newRow("duplex first, no duplex choice") << QByteArray("*UIConstraints: *Duplex *MediaType Labels\n")
                                                        << covers + QStringList{"MediaType=Labels"}
                                                        << covers + QStringList{"MediaType=Labels"};
        QTest::newRow("with a duplex choice") << QByteArray("*UIConstraints: *MediaType Labels *Duplex DuplexTumble\n")
                                              << covers + QStringList{"MediaType=Labels"} << covers;
        // Neither cover option offers Thick, so the rule stays a MediaType pair only.
        QTest::newRow("medium no cover takes") << QByteArray("*UIConstraints: *MediaType Thick *Duplex\n")
                                               << QStringList{"MediaType=Thick"} << QStringList{"MediaType=Thick"};
        QTest::newRow("other options") << QByteArray("*UIConstraints: *InputSlot Labels *Duplex\n")
                                       << QStringList{"InputSlot=Labels"} << QStringList{"InputSlot=Labels"};
    }

    void mediaDuplexExpansionDirections()
    {
        QFETCH(QByteArray, constraint);
        QFETCH(QStringList, tumble);
        QFETCH(QStringList, noTumble);
        // The body gives each option the media named by the rules. BackCvrM and Pmed are left out
        // so that the expansion can be seen to skip options that are absent.
        const QByteArray body = TestPpd::group("General",
            kDuplex + TestPpd::pickOne("MediaType", "Plain", {"Plain", "Labels", "Thick"})
                + TestPpd::pickOne("InputSlot", "Auto", {"Auto", "Labels"})
                + TestPpd::pickOne("CvrM", "None", {"None", "Labels"})
                + TestPpd::pickOne("Tmed", "None", {"None", "Labels"}))
            + constraint;
        // Each row loads a fresh model built from the shared body plus that row's single rule.
        auto model = loadBody(body);
        QVERIFY(model);
        // NWDDuplex (4) takes over the cover media (8) but not MediaType (3).
        QCOMPARE(conflictsOf(*model, "Duplex", "DuplexTumble").filter("NWD", Qt::CaseSensitive), QStringList());
        QCOMPARE(conflictsOf(*model, "Duplex", "DuplexTumble"), tumble);
        QCOMPARE(conflictsOf(*model, "Duplex", "DuplexNoTumble"), noTumble);
        // The off choice is never named by an entry without a choice.
        const QStringList none = conflictsOf(*model, "Duplex", "None");
        QVERIFY(none.filter("MediaType=").isEmpty() && none.filter("InputSlot=").isEmpty());
        // BackCvrM and Pmed are absent: nothing is made up for them.
        QVERIFY(!model->findOption("Pmed"));
    }

    // Both defaults are marked at load before any priority applies. The conflicting defaults
    // therefore constrain each other until one of them is marked again.
    void defaultsActBothWaysUntilRemarked()
    {
        // ColorModel=Gray and Duplex=DuplexNoTumble are the defaults and are also the two sides of
        // the one rule.
        auto model = loadBody(TestPpd::group("General",
            TestPpd::pickOne("ColorModel", "Gray", {"CMYK", "Gray"})
                + TestPpd::pickOne("Duplex", "DuplexNoTumble", {"None", "DuplexNoTumble"}))
            + "*UIConstraints: *ColorModel Gray *Duplex DuplexNoTumble\n");
        QVERIFY(model);
        // A lower number is a stronger option: ColorModel at 2 outranks Duplex at 5.
        QCOMPARE(model->findOption("ColorModel")->priority(), 2);
        QCOMPARE(model->findOption("Duplex")->priority(), 5);
        QVERIFY(constrained(*model, "Duplex", "DuplexNoTumble"));
        QVERIFY(constrained(*model, "ColorModel", "Gray"));
        // Marked again once the priorities exist, the weaker Duplex lets go.
        model->markChoiceByKey("Duplex", "DuplexNoTumble");
        // Once Duplex is marked again, only the weaker side stays greyed: Gray is free and
        // DuplexNoTumble is constrained.
        QVERIFY(!constrained(*model, "ColorModel", "Gray"));
        QVERIFY(constrained(*model, "Duplex", "DuplexNoTumble"));
    }

    // Lists every panel option's key with its display text. Each key also names its row.
    void panelOptions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        const char *const table[][2] = {
            {"cBiFld", "Bi-fold Mode"}, {"cTriFld", "Tri-fold Mode"}, {"cTriFldZ", "Z-fold Mode"},
            {"cEngrFld", "Engineering-fold Mode"}, {"cHole", "Punch Mode"}, {"cStpl", "Staple Mode"},
            {"cCovBut", "Cover mode"}, {"cCovTRad", "Cover mode front"}, {"cCovBRad", "Cover mode front and back"},
            {"cCovPOFO", "Cover mode front outside"}, {"cCovPOFI", "Cover mode front inside"},
            {"cCovPOBO", "Cover mode back outside"}, {"cCovPOBI", "Cover mode back inside"},
            {"cInsBut", "Page insert mode"}, {"cInsPrnF", "Page insert print onto front"},
            {"cInsPrnB", "Page insert print onto back"}, {"cIntBut", "Transparency interleaving mode"},
            {"cIntPrn", "Transparency print onto backing"}, {"cJobStore", "Job storage"},
            {"cJobAccount", "Job accounting"}, {"cUserLogin", "User login"}, {"cEmail", "Email notification"},
            {"cJobName", "Custom job name"}, {"cPrivatePrint", "Private print"}, {"cCustomBox", "Custom box"},
            {"cSuper", "Super Watermark"}, {"NWDToggle", "Netwarden"}, {"NWDDuplex", "Net Duplex"},
            {"NWDSparline", "Net Sparlyne"}, {"NWDColorMode", "Net Color Mode"},
        };
        for (const auto &row : table)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    // Every panel option lies outside the PPD, starts with no default and no mark, and offers
    // exactly two choices.
    void panelOptions()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        jOption *option = m_color->findOption(key);
        QVERIFY(option);
        QCOMPARE(option->text(), text);
        QVERIFY(!option->isFromPpd());
        QVERIFY(!option->defaultChoice());
        QVERIFY(!option->markedChoice());
        QStringList choices;
        for (OptionChoice *choice : option->choices())
            choices << choice->key() + QLatin1Char('/') + choice->text();
        // The network toggles use Off and On, and the other panel options use False and True; in
        // both cases the choice texts equal the keys.
        if (key.startsWith(QLatin1String("NWD")))
            QCOMPARE(choices, (QStringList{"Off/Off", "On/On"}));
        else
            QCOMPARE(choices, (QStringList{"False/False", "True/True"}));
        // The colour PPD's private print attribute brings in cPrivatePrint, never the "e" form
        // that other attribute values produce.
        QVERIFY(!m_color->findOption("ePrivatePrint"));
    }

    // The mono PPD gets no panel option except the four toggles, and has none of the finisher
    // options.
    void monoHasOnlyItsOwn()
    {
        TestPpd mono = TestPpd::fromFixture(QStringLiteral("jorvane-mono-minimal.ppd"));
        std::unique_ptr<OptionModel> model(mono.load());
        QCOMPARE(keysOf(model->allOptions()),
                 (QStringList{"PageSize", "PageRegion", "ColorModel", "Duplex", "Sprl",
                              "NWDToggle", "NWDDuplex", "NWDSparline", "NWDColorMode"}));
        QVERIFY(model->installableOptions().isEmpty());
        // Sprl=Off meets only its pair with NWDSparline=On, since no other rule names it.
        QCOMPARE(conflictsOf(*model, "Sprl", "Off"), QStringList{"NWDSparline=On"});
        // NWDColorMode=On conflicts only with NWDToggle=Off here, because the pairs with
        // ColorModel name only choices that this PPD lacks.
        QCOMPARE(conflictsOf(*model, "NWDColorMode", "On"), QStringList{"NWDToggle=Off"});
        // The default long-edge duplex forbids A5.
        QVERIFY(constrained(*model, "PageSize", "A5"));
        // The off duplex choice is free, since only the long-edge default takes part in the A5
        // rule.
        QVERIFY(!constrained(*model, "Duplex", "None"));
    }

    // For private print, the value True (also in quotes) gives cPrivatePrint, False gives nothing,
    // and any other value, lower-case "true" included, gives ePrivatePrint. A specifier is
    // ignored, and only the first of several attributes counts.
    void privatePrintAttribute_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("True") << QByteArray("*SupportsPrivatePrint: True\n") << QStringList{"cPrivatePrint"};
        QTest::newRow("False") << QByteArray("*SupportsPrivatePrint: False\n") << QStringList();
        QTest::newRow("other value") << QByteArray("*SupportsPrivatePrint: Box\n") << QStringList{"ePrivatePrint"};
        QTest::newRow("quoted True") << QByteArray("*SupportsPrivatePrint: \"True\"\n") << QStringList{"cPrivatePrint"};
        QTest::newRow("lower-case true") << QByteArray("*SupportsPrivatePrint: true\n") << QStringList{"ePrivatePrint"};
        QTest::newRow("with a specifier") << QByteArray("*SupportsPrivatePrint Queue/Queue: True\n") << QStringList{"cPrivatePrint"};
        // The first attribute says False, so no option is made even though the second says True.
        QTest::newRow("first one counts") << QByteArray("*SupportsPrivatePrint A: False\n*SupportsPrivatePrint B: True\n")
                                          << QStringList();
        QTest::newRow("absent") << QByteArray() << QStringList();
        // Only existence counts for the others, whatever the value.
        QTest::newRow("other job attributes") << QByteArray("*SupportsUserLogin: False\n*JobFinishNotice: \"\"\n"
                                                            "*SupportsCustomJobName Any: True\n*SupportsCustomBox: False\n")
                                              << QStringList{"cUserLogin", "cEmail", "cJobName", "cCustomBox"};
    }

    // Loads a PPD made of the row's attributes and compares the resulting panel options.
    void privatePrintAttribute()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QStringList, options);
        auto model = loadBody(attributes);
        QVERIFY(model);
        QStringList keys = keysOf(model->allOptions());
        // Keeps the keys that start with c or e, the panel options made from attributes. The
        // network toggles start with N and drop out, and these bodies define no PPD options.
        keys = keys.filter(QRegularExpression("^(c|e)"));
        QCOMPARE(keys, options);
    }

    // Each fold mode conflicts with Option24=False, then with the PPD rules of its own FldA
    // choice, then with the other three fold modes, so at most one fold mode can be on.
    void foldInheritanceAndExclusion()
    {
        QCOMPARE(conflictsOf(*m_color, "cBiFld", "True"),
                 (QStringList{"Option24=False", "MediaType=Transparency", "Stpl=Left",
                              "cTriFld=True", "cTriFldZ=True", "cEngrFld=True"}));
        QCOMPARE(conflictsOf(*m_color, "cTriFld", "True"),
                 (QStringList{"Option24=False", "MediaType=Transparency", "Pnch=2Hole",
                              "cBiFld=True", "cTriFldZ=True", "cEngrFld=True"}));
        QCOMPARE(conflictsOf(*m_color, "cTriFldZ", "True"),
                 (QStringList{"Option24=False", "MediaType=Thick", "cBiFld=True", "cTriFld=True", "cEngrFld=True"}));
        QCOMPARE(conflictsOf(*m_color, "cEngrFld", "True"),
                 (QStringList{"Option24=False", "PageSize=Statement", "cBiFld=True", "cTriFld=True", "cTriFldZ=True"}));
        // The False choice of a fold mode takes part in none of these rules.
        QCOMPARE(conflictsOf(*m_color, "cBiFld", "False"), QStringList());
    }

    // Without Option24 in the PPD, only the bi-fold and tri-fold modes are made here, and the fold
    // modes lose the Option24=False conflict.
    void foldWithoutOption24()
    {
        // The Z-fold and Tri-fold rules name MediaType Thick. The three-entry rule names a Z-fold
        // mode that is never made.
        auto model = loadBody(TestPpd::group("Finishing",
            TestPpd::pickOne("FldA", "None", {"None", "Bifold", "Trifold", "Zfold", "EngrFold"})
                + TestPpd::pickOne("OutputBin", "Tray", {"Tray", "FLDTRAY", "FDStackerA"})
                + TestPpd::pickOne("PageSize", "A4", {"A4", "A3"})
                + TestPpd::pickOne("MediaType", "Plain", {"Plain", "Thick"}))
            + "*UIConstraints: *FldA Zfold *MediaType Thick\n"
              "*UIConstraints: *FldA Trifold *MediaType Thick\n"
              "*cupsUIConstraints z: \"*FldA Zfold *PageSize A3 *OutputBin FLDTRAY\"\n");
        QVERIFY(model);
        QVERIFY(model->findOption("cBiFld"));
        QVERIFY(model->findOption("cTriFld"));
        QVERIFY(!model->findOption("cTriFldZ"));
        QVERIFY(!model->findOption("cEngrFld"));
        // Bi-fold has no PPD rule, so it keeps only the exclusion with the other fold mode that
        // exists.
        QCOMPARE(conflictsOf(*model, "cBiFld", "True"), QStringList{"cTriFld=True"});
        // Tri-fold inherits MediaType=Thick from its FldA rule, ahead of the exclusion.
        QCOMPARE(conflictsOf(*model, "cTriFld", "True"), (QStringList{"MediaType=Thick", "cBiFld=True"}));
        // No folding-tray groups, and the Z-fold rule names a missing mode.
        for (OptionChoice *choice : model->findOption("OutputBin")->choices())
            QVERIFY(choice->groups().isEmpty());
    }

    // Each panel mode gets its installable option's off choice, followed by the conflicts shared
    // by every punch or staple choice of the PPD.
    void punchAndStapleIntersections()
    {
        QCOMPARE(conflictsOf(*m_color, "cHole", "True"), (QStringList{"Option21=False", "MediaType=Transparency"}));
        QCOMPARE(conflictsOf(*m_color, "cStpl", "True"), (QStringList{"Option18=None", "MediaType=Transparency"}));
    }

    // The panel choice inherits only the conflicts that every non-None choice has. In the first
    // row, 2Hole has Labels and A5, 3Hole has A5 and Labels, and 4Hole has Labels and Thick, so
    // only MediaType=Labels is common to all three.
    void punchIntersectionCases_data()
    {
        QTest::addColumn<QByteArray>("choices");
        QTest::addColumn<QByteArray>("constraints");
        QTest::addColumn<QStringList>("expected");
        const QByteArray threePunches = TestPpd::pickOne("Pnch", "None", {"None", "2Hole", "3Hole", "4Hole"});
        QTest::newRow("one shared choice")
            << threePunches
            << QByteArray("*UIConstraints: *Pnch 2Hole *MediaType Labels\n*UIConstraints: *Pnch 2Hole *PageSize A5\n"
                          "*UIConstraints: *Pnch 3Hole *PageSize A5\n*UIConstraints: *Pnch 3Hole *MediaType Labels\n"
                          "*UIConstraints: *Pnch 4Hole *MediaType Labels\n*UIConstraints: *Pnch 4Hole *MediaType Thick\n")
            << QStringList{"MediaType=Labels"};
        // The conflict of None is not in the intersection, and the three holes share A5.
        QTest::newRow("None does not count")
            << threePunches
            << QByteArray("*UIConstraints: *Pnch 2Hole *PageSize A5\n*UIConstraints: *Pnch 3Hole *PageSize A5\n"
                          "*UIConstraints: *Pnch 4Hole *PageSize A5\n*UIConstraints: *Pnch None *MediaType Thick\n")
            << QStringList{"PageSize=A5"};
        // With None as the only choice there is nothing to intersect, so the result is empty.
        QTest::newRow("only None") << TestPpd::pickOne("Pnch", "None", {"None"})
                                   << QByteArray("*UIConstraints: *Pnch None *PageSize A5\n") << QStringList();
        // 3Hole has no conflict, so the intersection is empty even though 2Hole and 4Hole share
        // A5.
        QTest::newRow("a choice without conflicts empties the set")
            << threePunches
            << QByteArray("*UIConstraints: *Pnch 2Hole *PageSize A5\n*UIConstraints: *Pnch 4Hole *PageSize A5\n")
            << QStringList();
        // With a single punch choice, all of its conflicts pass, whichever side of the rule it
        // stands on.
        QTest::newRow("single punch") << TestPpd::pickOne("Pnch", "None", {"None", "2Hole"})
                                      << QByteArray("*UIConstraints: *Pnch 2Hole *PageSize A5\n*UIConstraints: *MediaType Thick *Pnch 2Hole\n")
                                      << QStringList{"PageSize=A5", "MediaType=Thick"};
    }

    // Runs each row twice: once as punch options and once with every Pnch renamed to Stpl, so that
    // the same intersection rule is checked for staples.
    void punchIntersectionCases()
    {
        QFETCH(QByteArray, choices);
        QFETCH(QByteArray, constraints);
        QFETCH(QStringList, expected);
        QByteArray stapleChoices = choices;
        stapleChoices.replace("Pnch", "Stpl");
        QByteArray stapleConstraints = constraints;
        stapleConstraints.replace("Pnch", "Stpl");
        // These shared options give every rule's PageSize and MediaType choices something to refer
        // to.
        const QByteArray common = TestPpd::pickOne("PageSize", "A4", {"A4", "A5"})
            + TestPpd::pickOne("MediaType", "Plain", {"Plain", "Labels", "Thick"});
        auto punch = loadBody(TestPpd::group("Finishing", choices + common) + constraints);
        QVERIFY(punch);
        // Both results are compared sorted, since only the content of the intersection is checked.
        QCOMPARE(sorted(conflictsOf(*punch, "cHole", "True")), sorted(expected));
        auto staple = loadBody(TestPpd::group("Finishing", stapleChoices + common) + stapleConstraints);
        QVERIFY(staple);
        QCOMPARE(sorted(conflictsOf(*staple, "cStpl", "True")), sorted(expected));
    }

    // Pairs among the cover, insert and interleave modes and the inserter media, each stored on
    // the colour PPD's choices.
    void coverRules_data()
    {
        QTest::addColumn<QString>("keyA");
        QTest::addColumn<QString>("choiceA");
        QTest::addColumn<QString>("keyB");
        QTest::addColumn<QString>("choiceB");
        const char *const table[][4] = {
            {"cCovBut", "False", "cCovPOFI", "True"}, {"cCovBut", "False", "cCovPOFO", "True"},
            {"cCovBut", "False", "cCovPOBI", "True"}, {"cCovBut", "False", "cCovPOBO", "True"},
            {"cCovBRad", "False", "cCovPOBI", "True"}, {"cCovBRad", "False", "cCovPOBO", "True"},
            {"cInsBut", "False", "cInsPrnF", "True"}, {"cInsBut", "False", "cInsPrnB", "True"},
            {"cIntBut", "False", "cIntPrn", "True"}, {"cCovBut", "True", "cIntBut", "True"},
            {"cInsBut", "True", "cIntBut", "True"},
            {"CvrM", "Inserter1", "cCovPOFI", "True"}, {"CvrM", "Inserter1", "cCovPOFO", "True"},
            {"CvrM", "Inserter2", "cCovPOFI", "True"}, {"CvrM", "Inserter2", "cCovPOFO", "True"},
            {"BackCvrM", "Inserter1", "cCovPOBI", "True"}, {"BackCvrM", "Inserter2", "cCovPOBO", "True"},
            {"Pmed", "Inserter1", "cInsPrnF", "True"}, {"Pmed", "Inserter2", "cInsPrnB", "True"},
            {"Tmed", "Inserter1", "cIntPrn", "True"}, {"Tmed", "Inserter2", "cIntPrn", "True"},
            {"cJobAccount", "True", "cUserLogin", "True"},
        };
        for (const auto &row : table)
            QTest::addRow("%s=%s/%s=%s", row[0], row[1], row[2], row[3])
                << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                << QString::fromLatin1(row[2]) << QString::fromLatin1(row[3]);
    }

    // Each pair must appear on both choices, so the rule works whichever side is marked first.
    void coverRules()
    {
        QFETCH(QString, keyA);
        QFETCH(QString, choiceA);
        QFETCH(QString, keyB);
        QFETCH(QString, choiceB);
        QVERIFY(conflictsOf(*m_color, keyA, choiceA).contains(keyB + "=" + choiceB));
        QVERIFY(conflictsOf(*m_color, keyB, choiceB).contains(keyA + "=" + choiceA));
    }

    // Gives exact lists where the whole set of conflicts matters, not just one member.
    void coverRuleLists()
    {
        QCOMPARE(conflictsOf(*m_color, "cCovBut", "False"),
                 (QStringList{"cCovPOFI=True", "cCovPOFO=True", "cCovPOBI=True", "cCovPOBO=True"}));
        // CvrM=Inserter1 also carries Option28=False, which comes before the cover mode pairs.
        QCOMPARE(conflictsOf(*m_color, "CvrM", "Inserter1"),
                 (QStringList{"Option28=False", "cCovPOFI=True", "cCovPOFO=True"}));
        // The front cover mode has no conflict of its own.
        QCOMPARE(conflictsOf(*m_color, "cCovTRad", "True"), QStringList());
        // Job accounting meets user login and the network toggle's On choice.
        QCOMPARE(conflictsOf(*m_color, "cJobAccount", "True"), (QStringList{"cUserLogin=True", "NWDToggle=On"}));

        // Without the inserter the media may be printed on.
        auto model = loadBody(TestPpd::group("Publishing",
            TestPpd::pickOne("CvrM", "None", {"None", "Inserter1"})
                + TestPpd::pickOne("Tmed", "None", {"None", "Inserter1"})));
        QVERIFY(model);
        QVERIFY(model->findOption("cCovPOFI"));
        // In this small PPD, neither the inserter media nor the interleave printing pick up their
        // inserter pairs. The print mode still needs its button.
        QCOMPARE(conflictsOf(*model, "CvrM", "Inserter1"), QStringList());
        QCOMPARE(conflictsOf(*model, "cIntPrn", "True"), QStringList{"cIntBut=False"});
    }

    // The built-in pairs that every PPD gets as long as both named options and choices exist.
    void builtInPairs_data()
    {
        QTest::addColumn<QString>("keyA");
        QTest::addColumn<QString>("choiceA");
        QTest::addColumn<QString>("keyB");
        QTest::addColumn<QString>("choiceB");
        const char *const table[][4] = {
            {"cCovPOFI", "True", "Duplex", "None"}, {"cCovPOBO", "True", "Duplex", "None"},
            {"cInsPrnB", "True", "Duplex", "None"},
            {"MediaType", "Plain", "cIntBut", "True"}, {"MediaType", "Labels", "cIntBut", "True"},
            {"cCovBut", "True", "Coll", "False"}, {"cInsBut", "True", "Coll", "False"},
            {"cIntBut", "True", "Coll", "False"}, {"cJobStore", "True", "Coll", "False"},
            {"cSuper", "True", "Coll", "False"},
            {"NWDToggle", "Off", "NWDDuplex", "On"}, {"NWDToggle", "Off", "NWDSparline", "On"},
            {"NWDToggle", "Off", "NWDColorMode", "On"}, {"NWDDuplex", "On", "Duplex", "None"},
            {"NWDSparline", "On", "Sprl", "Off"}, {"NWDColorMode", "On", "ColorModel", "CMYK"},
            {"NWDColorMode", "On", "ColorModel", "RGB"},
            {"NWDToggle", "On", "cJobAccount", "True"}, {"NWDToggle", "On", "cUserLogin", "True"},
            {"NWDToggle", "On", "cJobStore", "True"}, {"NWDToggle", "On", "cCovBut", "True"},
            {"NWDToggle", "On", "cInsBut", "True"}, {"NWDToggle", "On", "cIntBut", "True"},
            {"Wren", "False", "Wflg", "True"}, {"ColorModel", "Gray", "Wclr", "Red"},
            {"ColorModel", "Gray", "Wclr", "Green"}, {"ColorModel", "Gray", "Wclr", "Blue"},
        };
        for (const auto &row : table)
            QTest::addRow("%s=%s/%s=%s", row[0], row[1], row[2], row[3])
                << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                << QString::fromLatin1(row[2]) << QString::fromLatin1(row[3]);
    }

    // Every built-in pair, stored on both of its choices, on a PPD without
    // *UIConstraints of its own.
    void builtInPairs()
    {
        // The same pair is looked up on the PPD that has every rule key, which has no
        // *UIConstraints, so each hit must come from the built-in tables.
        QFETCH(QString, keyA);
        QFETCH(QString, choiceA);
        QFETCH(QString, keyB);
        QFETCH(QString, choiceB);
        // Uses contains rather than an exact list because other built-in pairs also land on these
        // choices.
        QVERIFY(conflictsOf(*m_every, keyA, choiceA).contains(keyB + "=" + choiceB));
        QVERIFY(conflictsOf(*m_every, keyB, choiceB).contains(keyA + "=" + choiceA));
    }

    // A pair is added only when the PPD offers the named choice. Transparency is never paired with
    // the interleave button, and RGB is paired only where ColorModel offers it.
    void builtInPairExceptions()
    {
        QCOMPARE(conflictsOf(*m_color, "MediaType", "Transparency").filter("cIntBut"), QStringList());
        // Transparency has no conflict at all on the PPD without *UIConstraints.
        QCOMPARE(conflictsOf(*m_every, "MediaType", "Transparency"), QStringList());
        QCOMPARE(conflictsOf(*m_color, "NWDColorMode", "On"), (QStringList{"NWDToggle=Off", "ColorModel=CMYK"}));
        // The PPD with every key offers RGB, so a third pair appears, in the order of the table.
        QCOMPARE(conflictsOf(*m_every, "NWDColorMode", "On"),
                 (QStringList{"NWDToggle=Off", "ColorModel=CMYK", "ColorModel=RGB"}));
        // Switching the network toggle on conflicts with each job feature once, in a fixed order.
        QCOMPARE(conflictsOf(*m_color, "NWDToggle", "On"),
                 (QStringList{"cJobAccount=True", "cUserLogin=True", "cJobStore=True",
                              "cCovBut=True", "cInsBut=True", "cIntBut=True"}));
    }

    // Priority by option key, where a lower number is stronger. Keys missing from the table get
    // 99, the weakest.
    void priorities_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("priority");
        const QList<QPair<int, QStringList>> table{
            {0, {"Option17", "NWDToggle"}},
            {1, {"NWDSparline", "NWDColorMode", "Option8", "Option18", "Option19", "Option20", "Option21",
                 "Option22", "Option23", "Option24", "Option25", "Option26", "Option27", "Option28", "Option01"}},
            {2, {"InputSlot", "ColorModel", "Wren"}},
            {3, {"PageSize", "MediaType", "Crep", "Wclr", "Wang"}},
            {4, {"NWDDuplex", "JCBooklet"}},
            {5, {"Wflg", "Wtrans", "Cadj", "Duplex", "Sprl", "Resolution", "RCM"}},
            {6, {"cBiFld", "cTriFld", "cTriFldZ", "cEngrFld", "cHole", "JIR", "GBTn", "JMoirePrevention",
                 "JCGlossmode", "CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm", "Cast",
                 "Cabt", "Cact", "CaCR", "CaMG", "CaYB", "Fold", "FldA", "Sep", "Stpl", "cStpl", "Pnch",
                 "cPnch", "Rotate", "WTyp", "Wtyp"}},
            {7, {"cCovBut", "cIntBut", "cInsBut", "JCCollate1", "cJobAccount", "cUserLogin", "cJobStore"}},
            {8, {"cCovTRad", "cCovBRad", "cCovPOFO", "cCovPOFI", "cCovPOBO", "cCovPOBI", "cInsPrnF",
                 "cInsPrnB", "cIntPrn", "CvrM", "BackCvrM", "Pmed", "Tmed", "cSuper"}},
            {9, {"OutputBin", "JCSuperWatermark"}},
            {10, {"Coll"}},
            // Not in the table; keys compare case-sensitively.
            {99, {"JmManagment", "cEmail", "cJobName", "cPrivatePrint", "cCustomBox", "wtyp"}},
        };
        // Each key becomes a row named after it, paired with its level.
        for (const auto &level : table) {
            for (const QString &key : level.second)
                QTest::newRow(qPrintable(key)) << key << level.first;
        }
    }

    // Reads the priority from the PPD that has every rule key, where each key listed in the table
    // exists.
    void priorities()
    {
        QFETCH(QString, key);
        QFETCH(int, priority);
        jOption *option = m_every->findOption(key);
        QVERIFY(option);
        QCOMPARE(option->priority(), priority);
    }

    // Rows of the value of a three-entry rule and the entries parsed from it. A fold choice maps
    // to its fold mode under any key. A Stpl or Pnch entry maps to its panel mode even with None
    // or with no choice, unless its choice is a fold. Words after the choice, empty stars, blanks,
    // tabs and text before the first star are ignored.
    void cupsGroupParsing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("plain") << "*Duplex DuplexTumble *PageSize A5 *Sprl Level1"
                               << QStringList{"Duplex=DuplexTumble", "PageSize=A5", "Sprl=Level1"};
        QTest::newRow("folds") << "*FldA Bifold *X Trifold *Y Zfold *Z EngrFold"
                               << QStringList{"cBiFld=True", "cTriFld=True", "cTriFldZ=True", "cEngrFld=True"};
        // Pnch None still becomes cHole=True, and Stpl Bifold becomes the bi-fold mode because the
        // fold choice wins over the key.
        QTest::newRow("staple and punch") << "*Stpl Left *Pnch None *Stpl Bifold"
                                          << QStringList{"cStpl=True", "cHole=True", "cBiFld=True"};
        // An entry without a choice keeps its key with an empty choice, shown as "Duplex=".
        QTest::newRow("option without choice") << "*Duplex *MediaType Labels"
                                               << QStringList{"Duplex=", "MediaType=Labels"};
        QTest::newRow("staple without choice") << "*Stpl *MediaType Labels" << QStringList{"cStpl=True", "MediaType=Labels"};
        QTest::newRow("text before the first star") << "Sep Job *Rotate True" << QStringList{"Rotate=True"};
        QTest::newRow("blanks and tabs") << "  *Sep\tJob   extra ** *Rotate  True  "
                                         << QStringList{"Sep=Job", "Rotate=True"};
        // An empty value yields no entries.
        QTest::newRow("empty") << "" << QStringList();
    }

    void cupsGroupParsing()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, entries);
        QStringList out;
        // Each entry is a key and a choice, with the choice empty when the entry has none.
        for (const auto &entry : ConstraintRules::parseGroupValue(value))
            out << entry.first + QLatin1Char('=') + entry.second;
        QCOMPARE(out, entries);
    }

    // Three-entry rules become groups stored on the choices they name. Panel mode entries stand in
    // for the PPD's staple, punch and fold choices.
    void cupsGroups()
    {
        const QStringList stapleLabels{"PageSize=A4", "MediaType=Labels", "cStpl=True"};
        const QStringList foldThick{"MediaType=Thick", "cTriFld=True", "OutputBin=FLDTRAY"};
        const QStringList punchGloss{"MediaType=Color", "cHole=True", "JCGlossmode=True"};
        const QStringList economy{"PageSize=A5", "Duplex=DuplexTumble", "Sprl=Level1"};
        // The labels group names A4, Labels and the staple mode, in that order.
        QCOMPARE(names(choiceOf(*m_color, "MediaType", "Labels")->groups()), QList<QStringList>{stapleLabels});
        QCOMPARE(names(choiceOf(*m_color, "cTriFld", "True")->groups()), QList<QStringList>{foldThick});
        QCOMPARE(names(choiceOf(*m_color, "JCGlossmode", "True")->groups()), QList<QStringList>{punchGloss});
        // The punch and gloss group is stored on both the gloss choice and the punch mode.
        QCOMPARE(names(choiceOf(*m_color, "cHole", "True")->groups()), QList<QStringList>{punchGloss});
        // 5 / 3 / 5: the stronger entry first, the later of the equal ones is the target.
        QCOMPARE(names(choiceOf(*m_color, "Sprl", "Level1")->groups()), QList<QStringList>{economy});
        // Four entries (an entry without a choice counts): dropped. Two
        // entries: a pair.
        QCOMPARE(names(choiceOf(*m_color, "Duplex", "DuplexTumble")->groups()), QList<QStringList>{economy});
        // Sep=Job has no group.
        QVERIFY(choiceOf(*m_color, "Sep", "Job")->groups().isEmpty());
        // The two-entry *cupsUIConstraints with Thick became a plain pair on the short-edge
        // choice.
        QVERIFY(conflictsOf(*m_color, "Duplex", "DuplexTumble").contains("MediaType=Thick"));
        // Thick holds exactly one group.
        QVERIFY(choiceOf(*m_color, "MediaType", "Thick")->groups().size() == 1);
        // The PPD's own staple and fold choices are never part of a group.
        QVERIFY(choiceOf(*m_color, "Stpl", "Center")->groups().isEmpty());
        // The PPD's own punch choice never holds a group.
        QVERIFY(choiceOf(*m_color, "Pnch", "2Hole")->groups().isEmpty());
    }

    // The PPD's own rules read as the PPD format (and libcups) reads them:
    // an option without a choice stands for its choices that are not off,
    // PageRegion for PageSize, *CustomPageSize True for the page size
    // "Custom", and a *cupsUIConstraints of two entries is a pair.
    void ppdRuleForms_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("choice");
        // Conflicts with the PPD's options, in the order they were added.
        QTest::addColumn<QStringList>("conflicts");
        // Names the two PPD files the rows read; each row loads a fresh model from its file.
        const QString format = QStringLiteral("constraints-format.ppd");
        const QString cups = QStringLiteral("constraints-cups.ppd");
        // A rule naming Duplex without a choice reaches both two-sided choices from either side.
        QTest::newRow("option without a choice, either side")
            << format << "MediaType" << "Labels" << QStringList{"Duplex=DuplexNoTumble", "Duplex=DuplexTumble"};
        QTest::newRow("the off choice is not named") << format << "Duplex" << "None" << QStringList();
        QTest::newRow("both sides without a choice, NonUIConstraints")
            << format << "JVTone" << "Light" << QStringList{"JVGloss=True", "OutputBin=Rear"};
        QTest::newRow("off in lower case") << format << "JVTone" << "off" << QStringList();
        QTest::newRow("False is off") << format << "JVGloss" << "False" << QStringList();
        QTest::newRow("PageRegion stands for PageSize")
            << format << "PageSize" << "Env10" << QStringList{"Duplex=DuplexTumble"};
        QTest::newRow("PageRegion to a slot") << format << "PageSize" << "A5" << QStringList{"InputSlot=Tray2"};
        QTest::newRow("no rule stays on PageRegion") << format << "PageRegion" << "Env10" << QStringList();
        // A PageRegion entry without a choice names nothing, so only the JVTone choices remain.
        QTest::newRow("PageRegion without a choice names nothing")
            << format << "OutputBin" << "Rear" << QStringList{"JVTone=Light", "JVTone=Strong"};
        QTest::newRow("CustomPageSize True")
            << format << "PageSize" << "Custom"
            << QStringList{"InputSlot=Tray1", "Duplex=DuplexNoTumble", "Duplex=DuplexTumble"};
        QTest::newRow("two-entry cupsUIConstraints") << cups << "MediaType" << "Thick" << QStringList{"Duplex=DuplexTumble"};
        QTest::newRow("two entries, one without a choice")
            << cups << "MediaType" << "Labels" << QStringList{"Duplex=DuplexNoTumble", "Duplex=DuplexTumble"};
        QTest::newRow("two entries, first without a choice")
            << cups << "JVTone" << "Strong" << QStringList{"Resolution=1200dpi"};
        QTest::newRow("two entries on PageRegion") << cups << "PageSize" << "Legal" << QStringList{"OutputBin=Rear"};
        QTest::newRow("two entries on CustomPageSize") << cups << "PageSize" << "Custom" << QStringList{"InputSlot=Tray2"};
        // A *cupsUIConstraints with a single entry adds no pair.
        QTest::newRow("one entry adds nothing") << cups << "Resolution" << "300dpi" << QStringList();
    }

    // Only the conflicts with PPD options are kept, since built-in and panel pairs also land on
    // these choices. The order of the kept conflicts is compared too.
    void ppdRuleForms()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, option);
        QFETCH(QString, choice);
        QFETCH(QStringList, conflicts);
        TestPpd ppd = TestPpd::fromFixture(fixture);
        QVERIFY(ppd.ppd());
        std::unique_ptr<OptionModel> model(ppd.load());
        OptionChoice *c = choiceOf(*model, option, choice);
        QVERIFY(c);
        QStringList fromPpd;
        for (const ChoiceRef &ref : c->conflicts()) {
            if (ref.option->isFromPpd())
                fromPpd << name(ref);
        }
        QCOMPARE(fromPpd, conflicts);
    }

    void ppdGroupForms()
    {
        TestPpd ppd = TestPpd::fromFixture(QStringLiteral("constraints-cups.ppd"));
        QVERIFY(ppd.ppd());
        std::unique_ptr<OptionModel> model(ppd.load());
        // PageRegion stands for PageSize; ordered by priority, weakest last.
        QCOMPARE(names(choiceOf(*model, "OutputBin", "Tray3")->groups()),
                 (QList<QStringList>{{"PageSize=A5", "Duplex=DuplexNoTumble", "OutputBin=Tray3"},
                                     {"InputSlot=Tray1", "PageSize=Letter", "OutputBin=Tray3"}}));
        // An entry without a choice: one rule per choice that is not off.
        QCOMPARE(names(choiceOf(*model, "Resolution", "300dpi")->groups()),
                 (QList<QStringList>{{"MediaType=Thick", "Resolution=300dpi", "JVTone=Light"},
                                     {"MediaType=Thick", "Resolution=300dpi", "JVTone=Strong"}}));
        // The off choice of JVTone is not expanded, so no group reaches it.
        QVERIFY(choiceOf(*model, "JVTone", "Off")->groups().isEmpty());
        // Four entries: dropped, and not read as three.
        QVERIFY(choiceOf(*model, "PageSize", "Letter")->groups().size() == 1);
        // The Rear output bin held only the four-entry rule, which is dropped, so it has no group.
        QVERIFY(choiceOf(*model, "OutputBin", "Rear")->groups().isEmpty());
    }

    // Entries without a choice multiply; a rule standing for more pairs or
    // three-option rules than the bounds is dropped, one at the bound kept.
    void expansionBounds_data()
    {
        // Each row gives JA, JB and JC the same number of choices.
        QTest::addColumn<int>("choices");
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<bool>("kept");
        // Both entries lack a choice, so the rule stands for 256 x 256 = 65536 pairs, which is
        // still kept.
        QTest::newRow("256 x 256 pairs") << 256 << QByteArray("*UIConstraints: *JA *JB\n") << true;
        // 257 x 257 = 66049 pairs exceeds the bound, so the whole rule is dropped.
        QTest::newRow("257 x 257 pairs") << 257 << QByteArray("*UIConstraints: *JA *JB\n") << false;
        // Three entries without a choice give 16^3 = 4096 three-option rules, which are kept.
        QTest::newRow("16^3 rules") << 16 << QByteArray("*cupsUIConstraints: \"*JA *JB *JC\"\n") << true;
        // 17^3 = 4913 three-option rules are too many, so nothing is added.
        QTest::newRow("17^3 rules") << 17 << QByteArray("*cupsUIConstraints: \"*JA *JB *JC\"\n") << false;
    }

    void expansionBounds()
    {
        QFETCH(int, choices);
        QFETCH(QByteArray, rule);
        QFETCH(bool, kept);
        QList<QByteArray> keys;
        // Makes choice keys from C0 up to C(n-1).
        for (int i = 0; i < choices; ++i)
            keys << "C" + QByteArray::number(i);
        QByteArray options;
        // All three options share those choices and have the default C0.
        for (const char *key : {"JA", "JB", "JC"})
            options += TestPpd::pickOne(key, "C0", keys);
        auto model = loadBody(TestPpd::group("General", options) + rule);
        QVERIFY(model);
        // JB's last choice is reached by any expansion of the rule, so whether it holds anything
        // tells whether the rule was kept at all.
        OptionChoice *last = choiceOf(*model, "JB", "C" + QString::number(choices - 1));
        QVERIFY(last);
        QCOMPARE(!last->conflicts().isEmpty() || !last->groups().isEmpty(), kept);
    }

    // The rules at work: the demo's fault (labels and envelopes with
    // two-sided printing) and the page size followed by PageRegion rules.
    void ppdRuleFormsAtWork()
    {
        TestPpd ppd = TestPpd::fromFixture(QStringLiteral("constraints-format.ppd"));
        QVERIFY(ppd.ppd());
        std::unique_ptr<OptionModel> model(ppd.load());
        // Marking each default again makes the priorities apply to the marks made at load, as
        // defaultsActBothWaysUntilRemarked shows.
        for (jOption *option : model->allOptions()) {
            if (option->markedChoice())
                option->markChoice(option->markedChoice());
        }
        QVERIFY(!constrained(*model, "Duplex", "DuplexTumble"));
        // Labels conflicts with a Duplex entry that has no choice, so both two-sided choices are
        // greyed but the off choice is not.
        model->markChoiceByKey("MediaType", "Labels");
        QVERIFY(constrained(*model, "Duplex", "DuplexNoTumble"));
        QVERIFY(constrained(*model, "Duplex", "DuplexTumble"));
        QVERIFY(!constrained(*model, "Duplex", "None"));
        // Switching back to Plain releases the short-edge choice.
        model->markChoiceByKey("MediaType", "Plain");
        QVERIFY(!constrained(*model, "Duplex", "DuplexTumble"));
        // The region was marked Letter at load; the rule follows the page size.
        model->markChoiceByKey("PageSize", "Env10");
        // Env10 conflicts only with the short-edge choice, through the PageRegion rule applied to
        // PageSize.
        QVERIFY(constrained(*model, "Duplex", "DuplexTumble"));
        QVERIFY(!constrained(*model, "Duplex", "DuplexNoTumble"));
        model->markChoiceByKey("PageSize", "Letter");
        QVERIFY(!constrained(*model, "Duplex", "DuplexTumble"));
        // The Custom size comes from *CustomPageSize True and reaches the long-edge choice as
        // well.
        model->markChoiceByKey("PageSize", "Custom");
        QVERIFY(constrained(*model, "Duplex", "DuplexNoTumble"));
        // InputSlot (2) is stronger than PageSize (3): the slot greys the size.
        QVERIFY(!constrained(*model, "InputSlot", "Tray1"));
        model->markChoiceByKey("PageSize", "Letter");
        model->markChoiceByKey("InputSlot", "Tray1");
        // With InputSlot=Tray1 marked, only the Custom page size is greyed.
        QVERIFY(constrained(*model, "PageSize", "Custom"));
        QVERIFY(!constrained(*model, "PageSize", "A4"));
        // JVTone (99) is as weak as JVGloss (99): any tone forbids gloss.
        model->markChoiceByKey("JVTone", "Strong");
        QVERIFY(constrained(*model, "JVGloss", "True"));
        QVERIFY(!constrained(*model, "JVGloss", "False"));
        // The lower-case "off" choice counts as off, so gloss is allowed again.
        model->markChoiceByKey("JVTone", "off");
        QVERIFY(!constrained(*model, "JVGloss", "True"));
    }

    // Built-in groups join the PPD's own group. The PPD group comes first, then the built-in ones
    // in the order of their table.
    void builtInGroups()
    {
        const QList<QStringList> staple{
            {"PageSize=A4", "MediaType=Labels", "cStpl=True"},
            {"Option22=False", "JCBooklet=Left", "cStpl=True"},
            {"Option22=False", "JCBooklet=Right", "cStpl=True"},
            {"PageSize=Statement", "JCBooklet=None", "cStpl=True"},
            {"PageSize=A5", "JCBooklet=None", "cStpl=True"},
        };
        QCOMPARE(names(choiceOf(*m_color, "cStpl", "True")->groups()), staple);
        // The PPD's fold and thickness group leads, followed by four bi-fold sizes and then the
        // tri-fold and Z-fold sizes: 1 + 4 + 4 = 9 groups.
        QList<QStringList> foldTray{{"MediaType=Thick", "cTriFld=True", "OutputBin=FLDTRAY"}};
        for (const char *size : {"B4", "A3", "Tabloid", "Legal"})
            foldTray << QStringList{QStringLiteral("PageSize=") + size, "FldA=Bifold", "OutputBin=FLDTRAY"};
        for (const char *fold : {"Trifold", "Zfold"}) {
            for (const char *size : {"A3", "Tabloid"})
                foldTray << QStringList{QStringLiteral("PageSize=") + size, QStringLiteral("FldA=") + fold, "OutputBin=FLDTRAY"};
        }
        QCOMPARE(names(choiceOf(*m_color, "OutputBin", "FLDTRAY")->groups()), foldTray);
        // Stacker A gets only the bi-fold group, and stacker B gets both bi-fold and tri-fold.
        QCOMPARE(names(choiceOf(*m_color, "OutputBin", "FDStackerA")->groups()),
                 (QList<QStringList>{{"Option24=False", "FldA=Bifold", "OutputBin=FDStackerA"}}));
        QCOMPARE(names(choiceOf(*m_color, "OutputBin", "FDStackerB")->groups()),
                 (QList<QStringList>{{"Option24=False", "FldA=Bifold", "OutputBin=FDStackerB"},
                                     {"Option24=False", "FldA=Trifold", "OutputBin=FDStackerB"}}));
    }

    // A derived choice takes on the conflicts of the choice it stands for with weaker options.
    // Option18=None takes on the staple, storage and collate features, and NWDDuplex=On takes on
    // the two-sided choices' media conflicts.
    void derivedPairs()
    {
        QCOMPARE(conflictsOf(*m_color, "Option18", "None"),
                 (QStringList{"Stpl=Left", "Stpl=Right", "Stpl=Dual", "Stpl=Center", "cStpl=True",
                              "Sep=Set", "cCovBut=True", "cInsBut=True", "cIntBut=True", "cJobStore=True",
                              "cSuper=True", "JCCollate1=Proof", "JCCollate1=Hold", "JCCollate1=Store",
                              "cPrivatePrint=True", "cCustomBox=True"}));
        QCOMPARE(conflictsOf(*m_color, "NWDDuplex", "On"),
                 (QStringList{"NWDToggle=Off", "Duplex=None", "CvrM=Transparency", "Pmed=Transparency",
                              "BackCvrM=Transparency", "CvrM=Labels", "Pmed=Labels", "BackCvrM=Labels"}));
        // Option18 with a stacker fitted has no conflict.
        QCOMPARE(conflictsOf(*m_color, "Option18", "StackerA"), QStringList());
    }

    // A derived choice takes over only the conflicts with options strictly
    // weaker than its own: Option18 (1) from Coll=False, NWDDuplex (4) from
    // both two-sided choices.
    void derivedPairThreshold_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("conflict");
        QTest::addColumn<bool>("derived");
        // InputSlot at 2 is weaker than Option18 at 1, so the pair with Coll=False is derived.
        QTest::newRow("Option18=None: InputSlot 2 > 1") << "Option18=None" << "InputSlot=Tray2" << true;
        // Option19 has the same priority 1 as Option18, so nothing is derived.
        QTest::newRow("Option18=None: Option19 1 = 1") << "Option18=None" << "Option19=True" << false;
        QTest::newRow("NWDDuplex=On: Sprl 5 > 4") << "NWDDuplex=On" << "Sprl=Level1" << true;
        QTest::newRow("NWDDuplex=On: JCBooklet 4 = 4") << "NWDDuplex=On" << "JCBooklet=Left" << false;
        // MediaType at 3 is stronger than NWDDuplex at 4, so its conflict stays on Duplex alone.
        QTest::newRow("NWDDuplex=On: MediaType 3 < 4") << "NWDDuplex=On" << "MediaType=Labels" << false;
    }

    void derivedPairThreshold()
    {
        QFETCH(QString, target);
        QFETCH(QString, conflict);
        QFETCH(bool, derived);
        // Every rule is a pair whose first side is Coll=False or a two-sided choice, so each
        // derived conflict can be traced to one rule.
        auto model = loadBody(
            TestPpd::group("All",
                TestPpd::pickOne("Coll", "True", {"True", "False"})
                + TestPpd::pickOne("Option18", "Finisher", {"None", "Finisher"})
                + TestPpd::pickOne("Option19", "False", {"True", "False"})
                + TestPpd::pickOne("InputSlot", "Auto", {"Auto", "Tray2"}) + kDuplex
                + TestPpd::pickOne("JCBooklet", "None", {"None", "Left"})
                + TestPpd::pickOne("Sprl", "Off", {"Off", "Level1"})
                + TestPpd::pickOne("MediaType", "Plain", {"Plain", "Labels"}))
            + "*UIConstraints: *Coll False *Option19 True\n"
              "*UIConstraints: *Coll False *InputSlot Tray2\n"
              "*UIConstraints: *Duplex DuplexTumble *JCBooklet Left\n"
              "*UIConstraints: *Duplex DuplexNoTumble *Sprl Level1\n"
              "*UIConstraints: *Duplex DuplexTumble *MediaType Labels\n");
        QVERIFY(model);
        // The target is "Key=Choice", split into the option and choice for the lookup.
        const QStringList t = target.split('=');
        QCOMPARE(conflictsOf(*model, t[0], t[1]).contains(conflict), derived);
    }

    // Installable options come in a fixed key order, not in PPD order. The small PPD declares
    // Option28 first, yet it comes last.
    void installableOptions()
    {
        QCOMPARE(keysOf(m_color->installableOptions()),
                 (QStringList{"Option17", "Option8", "Option18", "Option19", "Option20", "Option01", "Option21",
                              "Option22", "Option23", "Option24", "Option25", "Option26", "Option27", "Option28"}));
        auto model = loadBody(TestPpd::group("InstallableOptions",
            TestPpd::pickOne("Option28", "False", {"True", "False"})
                + TestPpd::pickOne("Option8", "False", {"True", "False"})
                + TestPpd::pickOne("Option01", "False", {"True", "False"})));
        QVERIFY(model);
        QCOMPARE(keysOf(model->installableOptions()), (QStringList{"Option8", "Option01", "Option28"}));
    }

    // Marking at run time through the loaded rules.
    void runTimeMarking()
    {
        TestPpd ppd = TestPpd::fromFixture(QStringLiteral("jorvane-color-finisher.ppd"));
        std::unique_ptr<OptionModel> model(ppd.load());
        OptionModel &m = *model;

        // The folding stacker groups.
        m.markChoiceByKey("Option24", "False");
        m.markChoiceByKey("FldA", "Bifold");
        QVERIFY(constrained(m, "OutputBin", "FDStackerA"));
        QVERIFY(constrained(m, "OutputBin", "FDStackerB"));
        // Putting Option24 back to True breaks the group and frees stacker A.
        m.markChoiceByKey("Option24", "True");
        QVERIFY(!constrained(m, "OutputBin", "FDStackerA"));
        m.markChoiceByKey("FldA", "None");

        // NetWarden dominates the job features, not the other way round.
        m.markChoiceByKey("cUserLogin", "True");
        QVERIFY(!constrained(m, "NWDToggle", "On"));
        // Switching the network toggle on greys the job features, even though user login was
        // marked first.
        m.markChoiceByKey("NWDToggle", "On");
        QVERIFY(constrained(m, "cUserLogin", "True"));
        QVERIFY(constrained(m, "cJobStore", "True"));
        m.markChoiceByKey("NWDToggle", "Off");
        QVERIFY(!constrained(m, "cUserLogin", "True"));
        // With the toggle off, the network duplex toggle is constrained through the pair between
        // them.
        QVERIFY(constrained(m, "NWDDuplex", "On"));

        // Booklet stapling needs the booklet stapler.
        m.markChoiceByKey("JCBooklet", "Left");
        m.markChoiceByKey("Option22", "False");
        QVERIFY(constrained(m, "cStpl", "True"));
        m.markChoiceByKey("JCBooklet", "None");
        QVERIFY(!constrained(m, "cStpl", "True"));

        // Derived: no finisher forbids job storage; storage never forbids the finisher.
        m.markChoiceByKey("JCCollate1", "Hold");
        QVERIFY(!constrained(m, "Option18", "None"));
        m.markChoiceByKey("Option18", "None");
        QVERIFY(constrained(m, "JCCollate1", "Hold"));
        QVERIFY(constrained(m, "cStpl", "True"));

        // unmarkAll must clear every constraint, down to the last choice of every option.
        m.unmarkAll();
        for (jOption *option : m.allOptions()) {
            for (OptionChoice *choice : option->choices())
                QVERIFY2(!choice->isConstrained(), qPrintable(option->key() + "=" + choice->key()));
        }
    }

    void reloadGivesFreshModel()
    {
        TestPpd first = TestPpd::fromFixture(QStringLiteral("jorvane-color-finisher.ppd"));
        // A raw pointer, since ownership passes to setCurrentModel below.
        auto *model = first.load();
        // Snapshot of the mark state at load, to compare with the reloaded model.
        const QStringList atLoad = markState(*model);
        const QHash<QString, QString> defaults = model->ppdDefaults();
        // Makes this model the current one before changing it.
        setCurrentModel(model);
        model->markChoiceByKey("NWDToggle", "On");
        model->markChoiceByKey("Duplex", "DuplexTumble");
        model->markChoiceByKey("Option18", "None");
        model->setPrinterName("veld");
        // The marks above must have changed the state; otherwise the comparisons after reloading
        // would prove nothing.
        QVERIFY(markState(*model) != atLoad);

        TestPpd again = TestPpd::fromFixture(QStringLiteral("jorvane-color-finisher.ppd"));
        auto *reloaded = again.load();
        setCurrentModel(reloaded); // frees the first model
        // currentModel now points at the new model.
        QCOMPARE(currentModel, reloaded);
        QCOMPARE(markState(*reloaded), atLoad);
        // The reloaded model has the same defaults, no printer name, and marks equal to its
        // defaults.
        QCOMPARE(reloaded->ppdDefaults(), defaults);
        QVERIFY(reloaded->printerName().isEmpty());
        for (jOption *option : reloaded->allOptions())
            QCOMPARE(option->markedChoice(), option->defaultChoice());

        // Loading again into the same object starts from nothing as well.
        reloaded->markChoiceByKey("NWDToggle", "On");
        // Loading the same PPD into this object throws away the mark made just before.
        reloaded->loadFromPpd(again.ppd());
        QCOMPARE(markState(*reloaded), atLoad);
        // The option count matches the shared colour model, so reloading adds no duplicates.
        QCOMPARE(reloaded->allOptions().size(), m_color->allOptions().size());
        // Setting a null model leaves no current model.
        setCurrentModel(nullptr);
        QVERIFY(!currentModel);
    }

    // A keyword in two groups (libcups keeps both) and a PPD option that
    // bears a panel option's key: the later option replaces the earlier,
    // and nothing keeps pointing at the one that went.
    void clashingKeys()
    {
        // Dup is defined in groups A and B, and NWDToggle is also a PPD option. Late's earlier
        // default names no choice and its later default is A; Late2 is the other way round.
        auto model = loadBody(
            TestPpd::group("A", TestPpd::pickOne("Dup", "X", {"X", "Y"}) + TestPpd::pickOne("NWDToggle", "On", {"On", "Off"}))
            + TestPpd::group("B", TestPpd::pickOne("Dup", "Z", {"Z", "Y"}) + TestPpd::pickOne("Other", "None", {"None", "Q"})
                                      + TestPpd::pickOne("Late", "Gone", {"A", "B"}) + TestPpd::pickOne("Late2", "A", {"A"}))
            + TestPpd::group("C", TestPpd::pickOne("Late", "A", {"A", "B"}) + TestPpd::pickOne("Late2", "Gone", {"A"}))
            + "*UIConstraints: *Dup Y *NWDToggle On\n*UIConstraints: *Dup Y *Other Q\n"
              "*UIConstraints: *Dup X *Other Q\n"
              "*cupsUIConstraints clash: \"*Dup Y *NWDToggle On *Other Q\"\n");
        QVERIFY(model);
        jOption *dup = model->findOption("Dup");
        QVERIFY(dup);
        // The text of Dup is its key.
        QCOMPARE(dup->text(), QStringLiteral("Dup"));
        QCOMPARE(keysOf(model->allOptions()).count("Dup"), 1);
        // Dup keeps only the later definition: its two choices and its default Z.
        QCOMPARE(dup->choices().size(), 2);
        QCOMPARE(dup->defaultKey(), QStringLiteral("Z"));
        QCOMPARE(model->ppdDefaults().value("Dup"), QStringLiteral("Z"));
        QCOMPARE(model->ppdDefaults().value("Late"), QStringLiteral("A"));
        // The later Late2 has no default of its own: the earlier one's is gone too.
        QVERIFY(!model->ppdDefaults().contains("Late2"));
        QVERIFY(!model->findOption("Late2")->defaultChoice());

        // The panel option keeps NWDToggle: it does not come from the PPD, it starts with Off and
        // it has no default.
        jOption *toggle = model->findOption("NWDToggle");
        QVERIFY(!toggle->isFromPpd());
        QCOMPARE(toggle->choices().first()->key(), QStringLiteral("Off"));
        QVERIFY(!model->ppdDefaults().contains("NWDToggle"));
        // Dup=Y conflicts only with Other=Q. Neither the pair with NWDToggle nor the rule with X,
        // which the later Dup lacks, gives a pair.
        QCOMPARE(conflictsOf(*model, "Dup", "Y"), QStringList{"Other=Q"});
        QCOMPARE(conflictsOf(*model, "Other", "Q"), QStringList{"Dup=Y"});
        // Rules name the panel option once it has taken the key over.
        QCOMPARE(names(choiceOf(*model, "NWDToggle", "On")->groups()),
                 (QList<QStringList>{{"NWDToggle=On", "Dup=Y", "Other=Q"}}));
        // Every conflict must name the option that findOption returns for its key, never one that
        // was replaced.
        for (jOption *option : model->allOptions()) {
            for (OptionChoice *choice : option->choices()) {
                for (const ChoiceRef &ref : choice->conflicts())
                    QCOMPARE(model->findOption(ref.option->key()), ref.option);
            }
        }
        // Marking Dup=Y greys Other=Q through the pair that remains.
        model->markChoiceByKey("Dup", "Y");
        QVERIFY(constrained(*model, "Other", "Q"));
    }

    // A null PPD leaves the model with no options at all, not even the network toggles that an
    // empty PPD still gets.
    void nullPpd()
    {
        OptionModel model;
        model.loadFromPpd(nullptr);
        QVERIFY(model.allOptions().isEmpty());
    }

    // Frees the shared models before QtTest exits.
    void cleanupTestCase()
    {
        m_color.reset();
        m_every.reset();
    }
};

// Runs the tests with a QCoreApplication and no GUI application; the generated moc file must be
// included because the class is declared in this file.
QTEST_GUILESS_MAIN(TestOptionModel)
#include "tst_optionmodel.moc"
