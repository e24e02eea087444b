#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/FontPlaces.h"
#include "league/CJuniorReport.h"
#include "sample/SampleLeague.h"
#include "support/DrawnFaces.h"
#include "support/HeadlessUiTest.h"
#include "support/MixedTownLeague.h"
#include "support/RenderedPage.h"

// A league named in many scripts, every font its pages take set to one face in one style (and in the league's
// own face also as a secretary sets a few of them): each display and layout drawn alone, in a context that has
// drawn nothing, and again after all the others in one run, in several orders, prints every letter in the same
// face, and no letter an installed face has as a box.
namespace {

using namespace every_page;

const char16_t kArabicLayout[] = u"\u0623\u0639\u0644\u0649 \u0627\u0644\u0646\u062A\u0627\u0626\u062C";

// The names of a league whose secretary, bowlers and venues write in many scripts: beside the accented
// Latin, Hebrew, Arabic, Vietnamese, Greek and Cyrillic names the every-page tests give, Japanese teams,
// bowlers, a venue and an officer, and a league, an association, officers and layouts named in the others.
void GiveManyScriptNames(CQuorvelDoc& writer) {
    GiveHardNames(writer);
    GiveNamesInOtherScripts(writer);
    ASSERT_GE(writer.m_Teams.GetCount(), 8);
    const std::pair<int, const char16_t*> teams[] = {
        {0, u"\u6771\u4EAC\u30DC\u30A6\u30EA\u30F3\u30B0\u5036\u697D\u90E8 \u6728\u66DC\u30EA\u30FC\u30B0"},
        {1, u"\u5927\u962A\u30B9\u30C8\u30E9\u30A4\u30AB\u30FC\u30BA"},
        {2, u"\u0391\u03B5\u03C4\u03BF\u03AF \u0398\u03B5\u03C3\u03C3\u03B1\u03BB\u03BF\u03BD\u03AF\u03BA\u03B7\u03C2"},
        {5, u"C\u00E2u l\u1EA1c b\u1ED9 Bowling H\u00E0 N\u1ED9i"},
        {6, u"\u0417\u0432\u0451\u0437\u0434\u044B \u041A\u0443\u0437\u043D\u0435\u0446\u043E\u0432\u0430"},
        {7, u"\u00D8lstykke Bowlingklub \u00C6r\u00F8"}};
    for (const auto& [team, name] : teams) writer.m_Teams[team]->m_Name = QString::fromUtf16(name);
    // A bowler of each Japanese team, surname first as the names are written.
    const std::pair<const char16_t*, const char16_t*> bowlers[] = {{u"\u592A\u90CE", u"\u5C71\u7530"},
                                                                   {u"\u82B1\u5B50", u"\u4F50\u85E4"}};
    for (int t = 0; t < 2; ++t) {
        CPlayer* player = writer.FindPlayer(writer.m_Teams[t]->m_Members[0]);
        ASSERT_NE(player, nullptr);
        player->m_Forename = QString::fromUtf16(bowlers[t].first);
        player->m_Surname = QString::fromUtf16(bowlers[t].second);
        player->MakeFullName();
    }
    writer.m_LeagueName = QString::fromUtf16(u"Gi\u1EA3i Bowling M\u00F9a H\u00E8 \u590F\u5B63\u30EA\u30FC\u30B0");
    writer.m_BowlingAssociation = QString::fromUtf16(
        u"\u0410\u0441\u0441\u043E\u0446\u0438\u0430\u0446\u0438\u044F \u0431\u043E\u0443\u043B\u0438\u043D\u0433"
        u"\u0430");
    writer.m_PresidentName = QString::fromUtf16(
        u"\u0393\u03B5\u03CE\u03C1\u03B3\u03B9\u03BF\u03C2 \u03A0\u03B1\u03C0\u03B1\u03B4\u03CC"
        u"\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2");
    writer.m_SecretaryName = QString::fromUtf16(u"\u9234\u6728 \u4E00\u90CE");
    writer.m_VicePresidentName = QString::fromUtf16(u"\u0639\u0645\u0631 \u0627\u0644\u0641\u0627\u0631\u0648\u0642");
    writer.m_TreasurerName = QString::fromUtf16(u"\u05D9\u05D5\u05E1\u05E3 \u05DB\u05D4\u05DF");
    CVenue& venue = *writer.m_Venues[0];
    venue.m_Texts[0] = QString::fromUtf16(u"\u6771\u4EAC\u30DC\u30A6\u30EA\u30F3\u30B0\u30BB\u30F3\u30BF\u30FC");
    venue.m_Texts[1] = QString::fromUtf16(u"\u6E0B\u8C37\u533A\u795E\u5357 1-2-3");
    // The layouts, each named in a script of its own: the first, the league's standings, in Arabic.
    const char16_t* const layouts[] = {kArabicLayout,
                                       u"\u05D8\u05D1\u05DC\u05EA \u05D4\u05DC\u05D9\u05D2\u05D4",
                                       u"\u9078\u624B\u6210\u7E3E\u8868",
                                       u"\u0392\u03C1\u03B1\u03B2\u03B5\u03AF\u03B1",
                                       u"\u0412\u0441\u0435 \u043E\u0441\u0442\u0430\u043B\u044C\u043D\u044B\u0435",
                                       u"B\u1EA3ng x\u1EBFp h\u1EA1ng"};
    for (int f = 0; f < writer.m_ReportForms.GetCount(); ++f)
        writer.m_ReportForms[f]->m_Name = QString::fromUtf16(layouts[f % std::size(layouts)]);
}

// How the league's fonts are set: every font in one style, or as a secretary leaves or sets a few of them.
struct FontSet {
    const char* name;
    void (*apply)(CQuorvelDoc& doc, const QString& face);
};

void SetStyle(CFontData& font, const QString& face, bool bold, bool italic) {
    font.m_FaceName = face;
    font.m_Bold = bold ? 1 : 0;
    font.m_Italic = italic ? 1 : 0;
    font.m_TextHeight = 0;
}

// Every font the league's pages take: the general fonts and every table's, the venues', the juniors' and the
// recap sheet's, and each layout's heading; the items of the layouts take the league's fonts afresh after.
std::vector<CFontData*> EveryFont(CQuorvelDoc& doc) {
    std::vector<CFontData*> fonts;
    for (const FontPlace& place : FontPlaces(doc)) fonts.push_back(&place.font(doc));
    for (std::unique_ptr<CFontData>& font : doc.m_JuniorReport.m_Fonts) {
        if (!font) font = std::make_unique<CFontData>();
        fonts.push_back(font.get());
    }
    return fonts;
}

// Every font at the size it has, in the face and style.
void SetEveryFont(CQuorvelDoc& doc, const QString& face, bool bold, bool italic) {
    for (CFontData* font : EveryFont(doc)) SetStyle(*font, face, bold, italic);
    ApplyDefaultFontsToLayouts(doc);
}

// The general detail font and every table's detail font ("Set All Dets Fonts") italic, the rest as they are.
void SetDetailFontsItalic(CQuorvelDoc& doc, const QString&) {
    EveryFont(doc);
    doc.m_pFontSlots[FontSlot::GeneralDetail]->m_Italic = 1;
    for (const int slot : kDetailFontSlots) doc.m_pFontSlots[static_cast<std::size_t>(slot)]->m_Italic = 1;
    ApplyDefaultFontsToLayouts(doc);
}

// The fixture lists' title, headings and details at 7 pt italic.
void SetFixturesSmallItalic(CQuorvelDoc& doc, const QString&) {
    EveryFont(doc);
    for (const int slot : {FontSlot::FixturesByWeekHddr, FontSlot::FixturesByWeekDets, FontSlot::FixturesByTeamHddr,
                           FontSlot::FixturesByTeamDets, FontSlot::FixturesTitle}) {
        CFontData& font = *doc.m_pFontSlots[static_cast<std::size_t>(slot)];
        SetPoints(font, 7);
        font.m_Italic = 1;
    }
}

// Each font in another style and size, as a secretary who set them one by one leaves them: a page then draws
// each style at sizes the others draw too, and a letter a style lacks is looked for in the other styles at
// sizes the page draws in them.
void SetEveryStyleAndSize(CQuorvelDoc& doc, const QString& face) {
    const std::vector<CFontData*> fonts = EveryFont(doc);
    constexpr int kPoints[] = {8, 10, 12};
    for (std::size_t f = 0; f < fonts.size(); ++f) {
        SetStyle(*fonts[f], face, f % 4 == 1 || f % 4 == 3, f % 4 >= 2);
        SetPoints(*fonts[f], kPoints[f / 4 % std::size(kPoints)]);
    }
    ApplyDefaultFontsToLayouts(doc);
}

// One case: a face every font is set to, and how.
struct FontCase {
    const char* face;
    FontSet set;
};

void SetRegular(CQuorvelDoc& doc, const QString& face) {
    SetEveryFont(doc, face, false, false);
}
void SetBold(CQuorvelDoc& doc, const QString& face) {
    SetEveryFont(doc, face, true, false);
}
void SetItalic(CQuorvelDoc& doc, const QString& face) {
    SetEveryFont(doc, face, false, true);
}
void SetBoldItalic(CQuorvelDoc& doc, const QString& face) {
    SetEveryFont(doc, face, true, true);
}

// Every font in each style, and each in another style and size.
std::vector<FontCase> EveryStyleOf(const char* face) {
    return {{face, {"regular", SetRegular}},
            {face, {"bold", SetBold}},
            {face, {"italic", SetItalic}},
            {face, {"bold italic", SetBoldItalic}},
            {face, {"every style and size", SetEveryStyleAndSize}}};
}

// The league's default face, which is not installed and is drawn in the face Qt substitutes for it: besides
// the styles, its fonts as a new league has them and as a secretary changes a few of them.
std::vector<FontCase> DefaultFaceCases() {
    const char* const face = "Arial";
    std::vector<FontCase> cases = EveryStyleOf(face);
    cases.push_back({face, {"the league's fonts", [](CQuorvelDoc&, const QString&) {}}});
    cases.push_back({face, {"detail fonts italic", SetDetailFontsItalic}});
    cases.push_back({face, {"fixtures 7 pt italic", SetFixturesSmallItalic}});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<FontCase>& info) {
    std::string name;
    for (const char* c = info.param.set.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// A context that keeps, for each text it paints, how many text items its device holds after it.
class TextEndsDc : public QtReportDc {
public:
    explicit TextEndsDc(TextItemDevice& device) : QtReportDc(device, true), m_Device(device) {}
    std::vector<std::pair<QString, std::size_t>> texts;

protected:
    void PaintText(int x, int y, const QString& text, const ReportRect* clip) override {
        QtReportDc::PaintText(x, y, text, clip);
        texts.emplace_back(text, m_Device.Items().size());
    }

private:
    TextItemDevice& m_Device;
};

// One text a page printed and the faces of its letters.
struct DrawnText {
    int page = 0;
    QString text;
    DrawnFaces faces;
};

// The league opened from its file as the program opens it, in a view of its own.
struct OpenedLeague {
    explicit OpenedLeague(const QString& path) : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        opened = doc.OnOpenDocument(path);
        if (!opened) return;
        Evaluate(doc);
        view.OnInitialUpdate();
    }
    // Shows the display or layout of that name, as a person reaches it.
    bool Show(const QString& display, HeadlessHost& host) {
        bool shown = false;
        ShowEveryDisplayOf(
            doc, router, view, host, [&](const QString& name) { return name == display; },
            [&](const QString&, const CRepForm*) { shown = true; });
        return shown;
    }
    // Every page of the display shown, drawn through the Qt context as the printer draws it: each text and the
    // faces of its letters, read in the thread that drew them once the last page is drawn.
    std::vector<DrawnText> DrawEveryPage() {
        TextItemDevice device;
        std::vector<std::pair<int, std::pair<QString, std::size_t>>> ends;
        view.m_CurrentPage = 1;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            TextEndsDc dc(device);
            view.OnDraw(dc);
            for (auto& text : dc.texts) ends.emplace_back(page, std::move(text));
        }
        std::vector<DrawnText> drawn;
        const std::span<const TextItemDevice::Item> items(device.Items());
        std::size_t from = 0;
        for (const auto& [page, end] : ends) {
            drawn.push_back({page, end.first, FacesOfItems(items.subspan(from, end.second - from))});
            from = end.second;
        }
        return drawn;
    }

    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
    bool opened = false;
};

// The names of every display the menus offer and of every layout of the league, as they are shown.
QStringList DisplayNames(const QString& path, HeadlessHost& host) {
    OpenedLeague league(path);
    QStringList names;
    ShowEveryDisplayOf(league.doc, league.router, league.view, host,
                       [&](const QString& name) {
                           names << name;
                           return false;
                       },
                       {});
    return names;
}

// Where the child run that draws a display alone in a process of its own finds its league and its display, and
// writes what it drew.
constexpr char kChildLeague[] = "QUORVEL_LEAGUE_FACES_LEAGUE";
constexpr char kChildDisplay[] = "QUORVEL_LEAGUE_FACES_DISPLAY";
constexpr char kChildOut[] = "QUORVEL_LEAGUE_FACES_OUT";

QDataStream& operator<<(QDataStream& out, const DrawnText& text) {
    return out << text.page << text.text << text.faces.faces << text.faces.boxes;
}
QDataStream& operator>>(QDataStream& in, DrawnText& text) {
    return in >> text.page >> text.text >> text.faces.faces >> text.faces.boxes;
}

// The differences of a display drawn after others (or in another process) from it drawn alone, text by text,
// each with the faces of its letters both ways.
QStringList Differences(const QString& display, const std::vector<DrawnText>& alone,
                        const std::vector<DrawnText>& other) {
    QStringList faults;
    if (alone.size() != other.size())
        faults << QStringLiteral("%1: %2 texts alone, %3 now").arg(display).arg(alone.size()).arg(other.size());
    for (std::size_t t = 0; t < std::min(alone.size(), other.size()); ++t) {
        const DrawnText& a = alone[t];
        const DrawnText& b = other[t];
        if (a.page == b.page && a.text == b.text && a.faces == b.faces) continue;
        faults << QStringLiteral("%1, page %2: \"%3\"\n    alone: %4\n    now: \"%5\" %6%7")
                      .arg(display)
                      .arg(a.page)
                      .arg(a.text, a.faces.faces.join(QStringLiteral(", ")), b.text,
                           b.faces.faces.join(QStringLiteral(", ")),
                           b.faces.boxes.isEmpty() ? QString()
                                                   : QStringLiteral("\n    boxes: ") + b.faces.boxes.join(u' '));
    }
    return faults;
}

class LeagueFacesTest : public HeadlessUiTest, public ::testing::WithParamInterface<FontCase> {
protected:
    // The league of many scripts with its fonts set as the case sets them, written to its file.
    QString WriteLeague() {
        const QString path = folder.filePath(QStringLiteral("ManyScripts.tpb"));
        CQuorvelDoc writer;
        BuildEveryItemLeague(writer, false);
        GiveManyScriptNames(writer);
        GetParam().set.apply(writer, QLatin1String(GetParam().face));
        EXPECT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        return path;
    }

    // The display drawn alone: in a thread of its own, whose fonts are all new to it, with every font and face
    // the process found forgotten, from the league opened afresh.
    std::vector<DrawnText> DrawnAlone(const QString& path, const QString& display) {
        std::vector<DrawnText> drawn;
        std::thread alone([&] {
            QtReportDc::ForgetFonts();
            OpenedLeague league(path);
            if (!league.opened || !league.Show(display, host)) {
                ADD_FAILURE() << "could not show " << display.toStdString();
                return;
            }
            drawn = league.DrawEveryPage();
        });
        alone.join();
        return drawn;
    }

    // The display drawn by a run of this program of its own, first thing in the process.
    std::vector<DrawnText> DrawnInAnotherProcess(const QString& path, const QString& display) {
        const QString out = folder.filePath(QStringLiteral("drawn.bin"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildLeague), path);
        environment.insert(QLatin1String(kChildDisplay), display);
        environment.insert(QLatin1String(kChildOut), out);
        QProcess run;
        run.setProcessEnvironment(environment);
        // What the run says is shown only when it fails: its "[ RUN ]" line would otherwise stand last in this
        // run's output, where a crash of this case should leave this case's name.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=DISABLED_LeagueFacesChild.DrawsTheDisplayNamed"),
                   QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_brief=1")});
        EXPECT_TRUE(run.waitForFinished(-1));
        const QByteArray said = run.readAll();
        EXPECT_TRUE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0) << said.toStdString();
        std::vector<DrawnText> drawn;
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the other run wrote nothing";
            return drawn;
        }
        QDataStream in(&file);
        quint32 count = 0;
        in >> count;
        drawn.resize(count);
        for (DrawnText& text : drawn) in >> text;
        return drawn;
    }

    // Each display and layout of the league drawn alone in a context that has drawn nothing, then again after all
    // the others in one run, in turn, shuffled and reversed, draws every letter in the same face (family and
    // style), and no letter an installed face has as a box; the display named `ownRun` is drawn once more first
    // thing in a run of its own: two runs are two processes, and a drawing alone in a thread of its own draws as
    // one. The league has `layouts` layouts of its own.
    void ExpectTheSameFacesAloneAndAfterTheOthers(const QString& path, int layouts, const QString& ownRun) {
        const QStringList displays = DisplayNames(path, host);
        // Every display the menus offer, the fixtures in three columns and outstanding, and the six layouts.
        ASSERT_EQ(displays.size(), static_cast<qsizetype>(DisplayCases().size() + 2 + layouts));
        QStringList faults;
        std::vector<std::vector<DrawnText>> alone;
        for (const QString& display : displays) {
            alone.push_back(DrawnAlone(path, display));
            EXPECT_FALSE(alone.back().empty()) << display.toStdString();
            for (const DrawnText& text : alone.back())
                if (!text.faces.boxes.isEmpty())
                    faults << QStringLiteral("%1, page %2: \"%3\" alone: boxes for %4")
                                  .arg(display)
                                  .arg(text.page)
                                  .arg(text.text, text.faces.boxes.join(u' '));
        }
        std::vector<std::size_t> order(displays.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::mt19937 random(110);
        for (const char* run : {"in turn", "shuffled", "reversed"}) {
            if (std::string(run) == "shuffled") std::shuffle(order.begin(), order.end(), random);
            if (std::string(run) == "reversed") std::reverse(order.begin(), order.end());
            for (const std::size_t d : order) {
                // The league opened afresh, as the alone drawing opens it: only the fonts are left from before.
                OpenedLeague league(path);
                ASSERT_TRUE(league.opened);
                ASSERT_TRUE(league.Show(displays[d], host));
                for (const QString& difference : Differences(displays[d], alone[d], league.DrawEveryPage()))
                    faults << QLatin1String(run) + QStringLiteral(" after the others: ") + difference;
            }
        }
        const qsizetype own = displays.indexOf(ownRun);
        ASSERT_GE(own, 0) << ownRun.toStdString();
        for (const QString& difference : Differences(displays[own], alone[static_cast<std::size_t>(own)],
                                                     DrawnInAnotherProcess(path, displays[own])))
            faults << QStringLiteral("in a run of its own: ") + difference;
        // At most ten, each with both lists of faces.
        if (faults.size() > 10) faults = faults.mid(0, 10) << QStringLiteral("... and %1 more").arg(faults.size() - 10);
        EXPECT_TRUE(NoFaults(faults));
    }

    QTemporaryDir folder;
};

// The league of many scripts, every font set as the case sets it: each display and layout drawn alone in a
// context that has drawn nothing, then again after all the others in one run, in turn, shuffled and reversed,
// draws every letter in the same face (family and style), and no letter an installed face has as a box. The
// layout named in Arabic is drawn once more first thing in a run of its own: two runs are two processes, and a
// drawing alone in a thread of its own draws as one.
TEST_P(LeagueFacesTest, EveryPageDrawsItsLettersInTheSameFacesAloneAndAfterTheOthers) {
    ExpectTheSameFacesAloneAndAfterTheOthers(WriteLeague(), 6,
                                             QStringLiteral("layout ") + QString::fromUtf16(kArabicLayout));
}

INSTANTIATE_TEST_SUITE_P(DefaultFace, LeagueFacesTest, ::testing::ValuesIn(DefaultFaceCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(InstalledSerif, LeagueFacesTest, ::testing::ValuesIn(EveryStyleOf("Liberation Serif")),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(InstalledSans, LeagueFacesTest, ::testing::ValuesIn(EveryStyleOf("DejaVu Sans")), CaseName);
INSTANTIATE_TEST_SUITE_P(InstalledMono, LeagueFacesTest, ::testing::ValuesIn(EveryStyleOf("DejaVu Sans Mono")),
                         CaseName);

// ---- A league of a mixed town ----

// Headings in one face, details in a typewriter face, as a new secretary sets them.
void SetHeadingsC059DetailsTypewriter(CQuorvelDoc& doc, const QString&) {
    std::vector<CFontData*> fonts = EveryFont(doc);
    for (CFontData* font : fonts) SetStyle(*font, QStringLiteral("C059"), true, true);
    SetStyle(*doc.m_pFontSlots[FontSlot::GeneralDetail], QStringLiteral("Courier New"), false, false);
    for (const int slot : kDetailFontSlots)
        SetStyle(*doc.m_pFontSlots[static_cast<std::size_t>(slot)], QStringLiteral("Courier New"), false, false);
    ApplyDefaultFontsToLayouts(doc);
}

// Each kind of face in every style: the default face (not installed), a serif, a sans and a typewriter face
// that are; a Japanese face without the simplified Chinese letters, italic; and headings and details in two.
std::vector<FontCase> TownCases() {
    std::vector<FontCase> cases;
    for (const char* face : {"Arial", "DejaVu Serif", "Liberation Sans", "Liberation Mono"})
        for (const FontCase& c : EveryStyleOf(face))
            if (std::string(c.set.name) != "every style and size") cases.push_back(c);
    cases.push_back({"IPAGothic", {"italic", SetItalic}});
    cases.push_back({"C059", {"headings C059 details typewriter", SetHeadingsC059DetailsTypewriter}});
    return cases;
}

std::string TownCaseName(const ::testing::TestParamInfo<FontCase>& info) {
    std::string name;
    for (const char* c = info.param.face; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name + CaseName(info);
}

// The mixed town's league, with a layout of each kind of table, its fonts set by `setFonts`, written to `path`.
void WriteMixedTown(const QString& path, const std::function<void(CQuorvelDoc&)>& setFonts) {
    CQuorvelDoc writer;
    writer.OnNewDocument();
    SampleLeagueShape shape = SampleShape();
    shape.teams = kMixedTownTeams;
    BuildSampleLeague(writer, shape);
    AddEveryItemLayouts(writer);
    ASSERT_TRUE(GiveMixedTownNames(writer));
    setFonts(writer);
    EXPECT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
}

class MixedTownTest : public LeagueFacesTest {
protected:
    QString WriteTown() {
        const QString path = folder.filePath(QStringLiteral("MixedTown.tpb"));
        WriteMixedTown(path, [](CQuorvelDoc& doc) { GetParam().set.apply(doc, QLatin1String(GetParam().face)); });
        return path;
    }
};

// The mixed town's league, every font set as the case sets it: every display and layout draws each letter in
// the same face alone and after the others in several orders, and every letter an installed face has as a
// glyph; the first layout once more first thing in a run of its own.
TEST_P(MixedTownTest, EveryPageDrawsItsLettersInTheSameFacesAloneAndAfterTheOthers) {
    const QString path = WriteTown();
    OpenedLeague league(path);
    ASSERT_TRUE(league.opened);
    ASSERT_GT(league.doc.m_ReportForms.GetCount(), 0);
    ExpectTheSameFacesAloneAndAfterTheOthers(path, static_cast<int>(league.doc.m_ReportForms.GetCount()),
                                             QStringLiteral("layout ") + league.doc.m_ReportForms[0]->m_Name);
}

INSTANTIATE_TEST_SUITE_P(Town, MixedTownTest, ::testing::ValuesIn(TownCases()), TownCaseName);

// For a person to look at: the mixed town's league in the face and style named in the environment
// (QUORVEL_TOWN_FACE, QUORVEL_TOWN_BOLD, QUORVEL_TOWN_ITALIC), the first display whose name holds
// QUORVEL_TOWN_DISPLAY shown first thing after opening and every page of it drawn as the printer draws it, kept
// as PNGs in the build folder. Disabled: run by hand with --gtest_also_run_disabled_tests and QUORVEL_KEEP_PAGES=1.
TEST(DISABLED_MixedTownPages, DrawsTheDisplayNamedFirstAfterOpening) {
    const QString face = qEnvironmentVariable("QUORVEL_TOWN_FACE", QStringLiteral("Arial"));
    const QString wanted = qEnvironmentVariable("QUORVEL_TOWN_DISPLAY");
    if (wanted.isEmpty()) GTEST_SKIP() << "no display named";
    const bool bold = qEnvironmentVariableIsSet("QUORVEL_TOWN_BOLD");
    const bool italic = qEnvironmentVariableIsSet("QUORVEL_TOWN_ITALIC");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("MixedTown.tpb"));
    WriteMixedTown(path, [&](CQuorvelDoc& doc) { SetEveryFont(doc, face, bold, italic); });
    HeadlessHost host;
    const ScopedUiHost installed(host);
    QString display;
    for (const QString& name : DisplayNames(path, host))
        if (display.isEmpty() && name.contains(wanted, Qt::CaseInsensitive)) display = name;
    ASSERT_FALSE(display.isEmpty()) << wanted.toStdString();
    std::thread first([&] {
        QtReportDc::ForgetFonts();
        OpenedLeague league(path);
        ASSERT_TRUE(league.opened);
        ASSERT_TRUE(league.Show(display, host));
        for (int page = 1; page <= league.view.m_PageCount; ++page) {
            league.view.m_CurrentPage = page;
            QImage image = BlankReportPage();
            {
                QtReportDc dc(image, true);
                league.view.OnDraw(dc);
            }
            KeepPage(image, QStringLiteral("town/%1 %2%3%4 p%5.png")
                                .arg(face, display, bold ? QStringLiteral(" bold") : QString(),
                                     italic ? QStringLiteral(" italic") : QString())
                                .arg(page));
        }
    });
    first.join();
}

// The other run of LeagueFacesTest: draws the display named in its environment of the league named there, first
// thing in its process, and writes what it drew. Disabled, so that only that test runs it.
TEST(DISABLED_LeagueFacesChild, DrawsTheDisplayNamed) {
    const QString path = qEnvironmentVariable(kChildLeague);
    const QString display = qEnvironmentVariable(kChildDisplay);
    if (path.isEmpty() || display.isEmpty()) GTEST_SKIP() << "run by LeagueFacesTest";
    HeadlessHost host;
    const ScopedUiHost installed(host);
    OpenedLeague league(path);
    ASSERT_TRUE(league.opened);
    ASSERT_TRUE(league.Show(display, host));
    const std::vector<DrawnText> drawn = league.DrawEveryPage();
    QFile file(qEnvironmentVariable(kChildOut));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out << static_cast<quint32>(drawn.size());
    for (const DrawnText& text : drawn) out << text;
    ExpectHostScriptDone(host);
}

}  // namespace
