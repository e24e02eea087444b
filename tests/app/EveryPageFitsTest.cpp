#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "app/BowlerNameFaults.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/FixtureSlotFlags.h"
#include "reports/CRepForm.h"
#include "reports/LayoutItemClasses.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "sample/SampleLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"
#include "support/SavedSample.h"

// Every page of every display, drawn through the real text metrics of the Liberation faces onto an image
// as the printer would draw it: nothing drawn over anything else, nothing outside the margins, and on the
// sample league every name whole and in its own face. A long-names league shows that the names that do
// not fit are condensed or shortened into their slots; its pages are kept in the build folder to be
// looked at (long-names-*.png).
namespace {

constexpr int kMarginTop = -kReportLeftEdge;  // the same half inch all round
constexpr int kMarginBottom = -kReportPageHeight + kReportLeftEdge;

// What a page may do to its texts to fit them: with long names, anything the slots call for; with a
// league's own names, no name shortened and, unless allowed, none condensed; the column headings named
// may be condensed, to keep a blank clear of their neighbours.
struct TextRule {
    bool mayShorten = true;
    bool mayCondense = true;
    QStringList mayBeCondensed;  // texts condensed where condensing is otherwise a fault
};

// What is wrong with one page: texts that overlap, texts outside the margins and the texts condensed or
// shortened that the rule does not allow.
QStringList PageFaults(const std::vector<PaintedText>& placed, const TextRule& rule) {
    QStringList faults;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PaintedText& a = placed[i];
        // The ink's rectangle runs upwards: its top() is the lowest twip, its bottom() the highest.
        if (a.ink.left() < kReportLeftEdge || a.ink.right() >= kReportRightEdge || a.ink.bottom() >= kMarginTop ||
            a.ink.top() < kMarginBottom)
            faults << QStringLiteral("outside the margins: \"%1\" from x %2 to %3, y %4 to %5")
                          .arg(a.text)
                          .arg(a.ink.left())
                          .arg(a.ink.right() + 1)
                          .arg(a.ink.bottom() + 1)
                          .arg(a.ink.top());
        if (!rule.mayCondense && a.stretch != kFontStretchNormal && !rule.mayBeCondensed.contains(a.text))
            faults << QStringLiteral("condensed to %1 %: \"%2\"").arg(a.stretch).arg(a.text);
        if (!rule.mayShorten && a.text.contains(u'\u2026')) faults << QStringLiteral("shortened: \"%1\"").arg(a.text);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const PaintedText& b = placed[j];
            // The same text drawn twice in the same place is one text (a bold line drawn over itself).
            if (a.text == b.text && a.ink == b.ink) continue;
            if (a.ink.intersects(b.ink)) faults << QStringLiteral("\"%1\" over \"%2\"").arg(a.text, b.text);
        }
    }
    return faults;
}

// A display the menus offer beyond the shared table: the three-column fixture list and the outstanding
// matches.
struct ExtraCase {
    const char* name;
    std::vector<int> commands;
    std::function<void(HeadlessHost&)> answers;
};

// Names as long as the records let a secretary type them: 31-character teams, 38- to 40-character
// bowlers, a 60-character association.
const char* const kLongTeams[] = {
    "Harbourside Gutter Gang Bowlers", "Strike Force Veterans Eleven XI", "Wednesday Night Wombling Wonder",
    "Pinsetters Mechanical Mayhem Co", "Eastbridge Thunder Pins Gallery", "Morning Glories Spare Collector",
    "Ten Pin Wizards of Westchurches", "Lucky Split Brigade of Marshcot", "Woolhampton Wanderers' Strikers",
    "Maximum Wood Bowling Syndicates",
};
const char* const kLongForenames[] = {"Jacqueline", "Bartholomew", "Maximiliana", "Christopher", "Alexandrina"};
const char* const kLongSurnames[] = {"Jonesborough-Wetherby-Vance", "Fitzwilliam-Hughes-Mortimer",
                                     "Quillington-Ravensworth-Hale", "Montgomery-Wolstenholme-Ash",
                                     "Worthington-Featherstonehaugh"};
// Teammates who share a surname and the first letters of their forenames (sisters, a married couple),
// beyond Latin-1 too: the first two bowlers of each team.
const char* const kTeammatePairs[][3] = {
    {"Margaret", "Marjorie", "Featherstonehaugh-Cholmondeley"},
    {"\u017Baneta", "\u017Bofia", "\u00D6berg-Featherstonehaugh-Lindqvist"},
    {"Christabel", "Christiana", "Montgomery-Wolstenholme-Ashby"},
};
constexpr int kLongTeamLength = 31;
constexpr int kShortestLongName = 38;
constexpr int kLongestLongName = 40;
constexpr int kLongAssociationLength = 60;

void GiveTeammatePairs(ShownLeague& doc) {
    std::size_t t = 0;
    for (CTeam* team : doc.m_Teams) {
        if (team->m_Members.size() < 2) continue;
        const auto& pair = kTeammatePairs[t++ % std::size(kTeammatePairs)];
        for (const int i : {0, 1}) {
            CPlayer* player = doc.FindPlayer(team->m_Members[i]);
            ASSERT_NE(player, nullptr);
            player->m_Forename = QString::fromUtf8(pair[i]);
            player->m_Surname = QString::fromUtf8(pair[2]);
            player->MakeFullName();
            ASSERT_GE(player->m_FullName.size(), kShortestLongName);
            ASSERT_LE(player->m_FullName.size(), kLongestLongName);
        }
    }
}

void GiveLongNames(ShownLeague& doc) {
    std::size_t t = 0;
    for (CTeam* team : doc.m_Teams) {
        team->m_Name = QString::fromLatin1(kLongTeams[t++ % std::size(kLongTeams)]);
        ASSERT_EQ(team->m_Name.size(), kLongTeamLength);
    }
    std::size_t p = 0;
    for (CPlayer* player : doc.m_Players) {
        player->m_Forename = QString::fromLatin1(kLongForenames[p % std::size(kLongForenames)]);
        for (std::size_t s = p / std::size(kLongForenames);; ++s) {
            player->m_Surname = QString::fromLatin1(kLongSurnames[s % std::size(kLongSurnames)]);
            if (player->m_Forename.size() + 1 + player->m_Surname.size() <= kLongestLongName) break;
        }
        player->MakeFullName();
        ASSERT_GE(player->m_FullName.size(), kShortestLongName);
        ++p;
    }
    doc.m_BowlingAssociation = QStringLiteral("The Eastbridge and Harbourside District Tenpin Bowling Assoc");
    ASSERT_EQ(doc.m_BowlingAssociation.size(), kLongAssociationLength);
    doc.m_SanctionNumber = QStringLiteral("ETA-24-017");
    GiveTeammatePairs(doc);
}

// The bowlers on no team pace a game each in the last round bowled, so that they have figures to show.
void AddPacers(ShownLeague& doc) {
    std::vector<CPlayer*> floating;
    for (CPlayer* player : doc.m_Players)
        if (player->m_TeamNumber == 0) floating.push_back(player);
    ASSERT_FALSE(floating.empty());
    int game = 0;
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round != doc.m_CurrentRound || game >= static_cast<int>(floating.size())) continue;
        constexpr int kPosition = 1;
        fixture->SlotFlags(CFixture::kSideA, kPosition) |=
            FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, game);
        fixture->SubstituteId(game, CFixture::kSideA, kPosition) = floating[static_cast<std::size_t>(game)]->m_Number;
        fixture->m_SubstituteScore[game][CFixture::kSideA][kPosition] = static_cast<WORD>(190 + 10 * game);
        ++game;
    }
    ASSERT_EQ(game, static_cast<int>(floating.size()));
}

template <typename T>
T* AddItem(ShownLeague& doc, CRepForm& form) {
    T* item = form.m_Items.Emplace<T>();
    item->m_Shown = &doc;
    item->ApplyDefaultFonts();
    return item;
}

CRepForm& AddLayout(ShownLeague& doc, const char* name) {
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QString::fromLatin1(name);
    form->m_HeadingFont.m_Bold = 1;
    return *doc.m_ReportForms.AddTail(std::move(form));
}

// The high-score tables four across, with the longest headings their filters give.
void AddHighScoreLayout(ShownLeague& doc) {
    CRepForm& form = AddLayout(doc, "High scores");
    using P = CRepItem_HiPlayers;
    const std::vector<std::array<BYTE, 4>> playerStats = {{P::Game, P::Series, P::Average, P::MostImproved},
                                                          {P::GamesOverAverage, P::MostWins, P::PctWins, P::Game1}};
    for (const auto& stats : playerStats) {
        auto* players = AddItem<P>(doc, form);
        players->m_NumberToList = 8;
        players->m_ColStat = stats;
        players->m_ColBasis = {1, 0, 1, 0};
        players->m_ColSex = {0, 1, 3, 2};
        players->m_ColCategory = {2, 0, 0, 1};
    }
    auto* teams = AddItem<CRepItem_HiTeam>(doc, form);
    teams->m_NumberToList = 8;
    teams->m_ColStat = {CRepItem_HiTeam::Game, CRepItem_HiTeam::Series, CRepItem_HiTeam::Average,
                        CRepItem_HiTeam::PinFall};
    teams->m_ColBasis = {1, 1, 0, 1};
    auto* round = AddItem<CRepItem_HiWeek>(doc, form);
    round->m_NumberToList = 8;
    round->m_ColStat = {0, 1, 0, 1};
    round->m_ColBasis = {1, 1, 0, 1};
    round->m_ColSex = {0, 3, 3, 3};
    round->m_ColCategory = {2, 0, 0, 0};
    round->m_ColTeam = {FALSE, FALSE, TRUE, TRUE};
    for (const BOOL byTeam : {FALSE, TRUE}) {
        auto* best = AddItem<CRepItem_best>(doc, form);
        best->m_Teams = byTeam;
        best->m_TwoColumns = 1;
        best->m_NumberToList = 10;
        best->m_ScoreKind = byTeam ? 1 : 2;
        best->m_FromRound = 1;
        best->m_ToRound = 12;
    }
    AddItem<CRepItem_AvgBusters>(doc, form)->m_NumberToList = 8;
}

// Custom standings of every basis, divisions and all, and the legacy tables of both competitions.
void AddStandingsLayout(ShownLeague& doc) {
    CRepForm& form = AddLayout(doc, "Standings");
    const std::vector<WORD> bases = {
        static_cast<WORD>(StandingsBasis::Scratch),
        static_cast<WORD>(StandingsBasis::Handicap),
        static_cast<WORD>(static_cast<WORD>(StandingsBasis::Combined) | CombinedSource::Scratch |
                          CombinedSource::Handicap | CombinedSource::PyramidScratch | CombinedSource::PyramidHandicap),
        static_cast<WORD>(StandingsBasis::PyramidScratch),
        static_cast<WORD>(StandingsBasis::PyramidHandicap),
    };
    for (const WORD basis : bases) {
        auto* standings = AddItem<CRepItem_CustomStandings>(doc, form);
        standings->m_Basis = basis;
        standings->m_DefaultsPending = TRUE;
        standings->SetDefaultColumns();
    }
    for (const BYTE kind : {0, 1, 2})
        for (const BYTE basis : {0, 1}) {
            auto* legacy = AddItem<CRepItem_Standings>(doc, form);
            legacy->m_StandingsKind = kind;
            legacy->m_Basis = basis;
        }
}

// The player tables three across, and by team.
void AddPlayerLayout(ShownLeague& doc) {
    CRepForm& form = AddLayout(doc, "Player statistics");
    for (const BYTE across : {2, 1, 0}) {
        auto* players = AddItem<CRepItem_CustomPlayerStats>(doc, form);
        players->m_ColumnsAcross = across;
        players->m_ListByTeam = across == 0 ? 1 : 0;
        players->m_TeamAverage = across == 0 ? TRUE : FALSE;
        players->m_DefaultsPending = TRUE;
        players->SetDefaultColumns();
        players->m_HeaderFont.m_Bold = 1;
        // Three across, the figures of the default columns want a smaller face than the one-across
        // table's, as a secretary sets it.
        if (across == 2)
            for (CFontData* font : {&players->m_HeaderFont, &players->m_DetailFont}) {
                font->m_PointSize = 8;
                font->m_Height = -160;
                font->m_ScreenHeight = -11;
                font->m_TextHeight = 0;
            }
    }
    for (const BOOL byTeam : {FALSE, TRUE}) {
        auto* players = AddItem<CRepItem_PlayerStats>(doc, form);
        players->m_ByTeam = byTeam;
        players->m_Basis = 1;
        players->m_SexFilter = 3;
    }
}

// The awards list and the Hi Awards table four across, over award categories the evaluation issues to
// several bowlers.
void AddAwardsLayout(ShownLeague& doc) {
    struct Category {
        WORD id;
        BYTE rule;
        BYTE series;
        WORD low, high;
    };
    for (const Category& c :
         {Category{1, AwardRule::AbsoluteRange, 0, 255, 300}, Category{2, AwardRule::AbsoluteRange, 1, 660, 900},
          Category{3, AwardRule::OverAverage, 0, 70, 300}, Category{4, AwardRule::OverAverage, 1, 130, 900}}) {
        auto* category = doc.m_AwardDefinitions.Emplace<CAwards>();
        category->m_Id = c.id;
        category->m_RuleType = c.rule;
        category->m_Series = c.series;
        category->m_Low = c.low;
        category->m_High = c.high;
        category->MakeDescription();
    }
    CRepForm& form = AddLayout(doc, "Awards");
    auto* table = AddItem<CRepItem_Awards>(doc, form);
    table->m_IndividualStyle = FALSE;
    table->m_ColumnAwardId = {1, 2, 3, 4};
    table->m_ColumnSex = {3, 3, 0, 1};
    table->m_NumberToList = 8;
    table->m_SexFilter = 3;
    auto* list = AddItem<CRepItem_Awards>(doc, form);
    list->m_SexFilter = 3;
}

// Every other kind a layout holds, as a new item of the kind is made, the analysis three across.
void AddOtherItemsLayout(ShownLeague& doc) {
    CRepForm& form = AddLayout(doc, "Every other item");
    for (const LayoutItemClass& kind : LayoutItemClasses()) {
        std::unique_ptr<CRepItem> item = kind.make();
        item->m_Shown = &doc;
        item->ApplyDefaultFonts();
        if (auto* analysis = dynamic_cast<CRepItem_Analysis1*>(item.get())) {
            analysis->m_LeagueDoc = &doc;
            analysis->m_Columns = 2;
        }
        if (auto* summary = dynamic_cast<CRepItem_ResultSummary*>(item.get())) summary->m_HandicapPoints = TRUE;
        form.m_Items.AddTail(std::move(item));
    }
}

class EveryPageFitsTest : public HeadlessUiTest {
protected:
    EveryPageFitsTest() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    // The sample league, or the same league with every name as long as the records let a secretary type
    // it: 30-character team names, 40-character bowlers (the captains among them), a 60-character
    // association with its sanction number.
    void OpenSample(bool longNames) {
        // As `make run` opens it: written to its file and read back.
        const QString error = OpenSavedSample(doc, folder.filePath(QStringLiteral("SampleLeague.tpb")));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        if (longNames) {
            int t = 0;
            for (CTeam* team : doc.m_Teams) {
                team->m_Name = QStringLiteral("Eastbridge Thunder Pins %1").arg(++t, 2, 10, QLatin1Char('0'));
                team->m_Name += QString(30 - team->m_Name.size(), u'x');
            }
            int p = 0;
            for (CPlayer* player : doc.m_Players) {
                player->m_Forename = QStringLiteral("Bartholomew");
                player->m_Surname = QStringLiteral("Fitzwilliam-Montgomery Sm%1").arg(++p, 3, 10, QLatin1Char('0'));
                player->MakeFullName();
            }
            doc.m_BowlingAssociation = QStringLiteral("The Eastbridge and Harbourside District Tenpin Bowling Assn");
            doc.m_SanctionNumber = QStringLiteral("ETA-24-017");
        }
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // The sample league in two divisions, with bowlers on no team (the floating substitutes) who paced a
    // game each, award categories and a layout of each kind of table, every table set to draw the most it can; with
    // long names or its own.
    void OpenEveryItemLeague(bool longNames, bool surnameFirst = false) {
        const QString path = folder.filePath(QStringLiteral("EveryItem.tpb"));
        {
            CQuorvelDoc writer;
            writer.OnNewDocument();
            SampleLeagueShape shape = SampleShape();
            shape.unattached = 3;
            BuildSampleLeague(writer, shape);
            writer.m_Divisions = TRUE;
            writer.m_DivisionBase = 2;
            for (CTeam* team : writer.m_Teams)
                team->m_Division = static_cast<BYTE>(team->m_Number <= writer.m_Teams.GetCount() / 2 ? 1 : 2);
            AddPacers(writer);
            writer.m_SurnameFirst = surnameFirst ? TRUE : FALSE;
            if (longNames) GiveLongNames(writer);
            AddHighScoreLayout(writer);
            AddStandingsLayout(writer);
            AddPlayerLayout(writer);
            AddAwardsLayout(writer);
            AddOtherItemsLayout(writer);
            ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        }
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // Draws every page of the display shown and returns the faults found, page by page; with a file
    // prefix, each page is kept as a PNG too.
    QStringList CheckEveryPage(const QString& name, const TextRule& rule, const QString& pngPrefix) {
        QStringList faults;
        view.m_CurrentPage = 1;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            QImage image = BlankReportPage();
            std::vector<PaintedText> placed;
            {
                TextKeepingDc dc(image, true);
                view.OnDraw(dc);
                placed = std::move(dc.painted);
            }
            QStringList pageFaults = PageFaults(placed, rule);
            if (checkNames) pageFaults << printed_names::BowlerNameFaults(doc, placed);
            for (const QString& fault : pageFaults)
                faults << QStringLiteral("%1, page %2: %3").arg(name).arg(page).arg(fault);
            if (!pngPrefix.isEmpty()) {
                QString file = QStringLiteral("%1-%2-p%3.png").arg(pngPrefix, name).arg(page);
                file.replace(u' ', u'-');
                EXPECT_TRUE(image.save(RenderedPagePath(file))) << file.toStdString();
            }
        }
        return faults;
    }

    QStringList CheckEveryDisplay(const TextRule& rule, const QString& pngPrefix) {
        QStringList faults;
        for (const DisplayCase& display : DisplayCases()) {
            SCOPED_TRACE(display.name);
            if (display.answers) display.answers(host);
            EXPECT_TRUE(router.Dispatch(display.command));
            faults << CheckEveryPage(QLatin1String(display.name), rule, pngPrefix);
        }
        const std::vector<ExtraCase> extras = {
            {"fixtures by round in three columns",
             {ID_FIXTURES_THREE_COLUMNS, ID_FIXTURES_BY_ROUND},
             AcceptListDetails},
            {"fixtures outstanding", {ID_FIXTURES_OUTSTANDING}, {}},
        };
        for (const ExtraCase& extra : extras) {
            SCOPED_TRACE(extra.name);
            if (extra.answers) extra.answers(host);
            // The outstanding matches of the round after the last one bowled.
            const BYTE round = doc.m_CurrentRound;
            if (extra.commands.front() == ID_FIXTURES_OUTSTANDING) doc.m_CurrentRound = static_cast<BYTE>(round + 1);
            for (int command : extra.commands) EXPECT_TRUE(router.Dispatch(command));
            faults << CheckEveryPage(QLatin1String(extra.name), rule, pngPrefix);
            doc.m_CurrentRound = round;
        }
        for (CRepForm* form : doc.m_ReportForms) {
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayState::kDisplayCurrentReport);
            faults << CheckEveryPage(QStringLiteral("layout ") + form->m_Name, rule, pngPrefix);
        }
        return faults;
    }

    // Whether each page's bowler names are checked too (printed_names::BowlerNameFaults).
    bool checkNames = false;
    QTemporaryDir folder;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// The sample's names wider than the column their table gives them: the default player table's name column
// (a quarter of the line one across) and the three-column fixture list's thirds of the line, which the
// longest pair of names of a round overfills; and the one-across player table's "Gms", which stands a
// blank clear of "Diff" only a little condensed. Condensed, never shortened.
const TextRule kSampleRule{
    false,
    false,
    {QStringLiteral(" Jasper Dunmore (c)"), QStringLiteral("Midnight Gutters"), QStringLiteral("Harbour Gutters"),
     QStringLiteral("Crimson Spares"), QStringLiteral("Gms")}};
// Every kind of item with its own names: nothing shortened. The legacy three-column player statistics
// condense their captions ("Hcp", "Gms", "Pins") and, by team, the names beside them ("Dermot Dunmore",
// "*Jasper Dunmore", "Midnight Gutters"); the three-across custom player table its captions; the round
// highs their longest heading ("Rnd 12 Hi Team Series Hcp.").
const TextRule kEveryItemRule{false, true, {}};

TEST_F(EveryPageFitsTest, TheSampleLeaguePrintsEveryNameWholeAndNothingOverAnything) {
    OpenSample(false);
    EXPECT_EQ(CheckEveryDisplay(kSampleRule, QStringLiteral("sample-pages")).join(u'\n').toStdString(), "");
}

TEST_F(EveryPageFitsTest, LongNamesKeepToTheirSlotsOnEveryPage) {
    OpenSample(true);
    checkNames = true;
    EXPECT_EQ(CheckEveryDisplay(TextRule{}, QStringLiteral("long-names")).join(u'\n').toStdString(), "");
}

// A league whose layouts hold every kind of layout item, each drawing the most columns it can: with its
// own names no name is narrowed or shortened, only the column headings named here; with long names every
// text keeps to its slot.
TEST_F(EveryPageFitsTest, EveryItemKindPrintsItsOwnNamesWhole) {
    OpenEveryItemLeague(false);
    EXPECT_EQ(CheckEveryDisplay(kEveryItemRule, QStringLiteral("every-item")).join(u'\n').toStdString(), "");
}

TEST_F(EveryPageFitsTest, EveryItemKindKeepsLongNamesToTheirSlots) {
    OpenEveryItemLeague(true);
    checkNames = true;
    EXPECT_EQ(CheckEveryDisplay(TextRule{}, QStringLiteral("every-item-long")).join(u'\n').toStdString(), "");
}

// The same with the league's names surname first: the forename part, shortened, stands last.
TEST_F(EveryPageFitsTest, EveryItemKindTellsBowlersApartSurnameFirst) {
    OpenEveryItemLeague(true, true);
    checkNames = true;
    EXPECT_EQ(CheckEveryDisplay(TextRule{}, QStringLiteral("surname-first-long")).join(u'\n').toStdString(), "");
}

// Recap sheets with the bowlers' names filled in, side by side with their figures below and one team
// above the other, in both name orders: the rows and the figures give way by the same rule.
TEST_F(EveryPageFitsTest, RecapSheetsFillInLongNamesByTheBowlerRule) {
    for (const bool surnameFirst : {false, true}) {
        OpenEveryItemLeague(true, surnameFirst);
        checkNames = true;
        for (const bool sideBySide : {true, false}) {
            const QString name = QStringLiteral("recap names%1%2")
                                     .arg(surnameFirst ? QStringLiteral(" surname first") : QString(),
                                          sideBySide ? QString() : QStringLiteral(" stacked"));
            SCOPED_TRACE(name.toStdString());
            AcceptRound(host);
            host.ExpectDialog<CDlg_ScoresheetStyle>([sideBySide](CDlg_ScoresheetStyle& d) {
                DialogDriver user(d);
                user.Check(CDlg_ScoresheetStyle::kIdFillInNames);
                // One team above the other, a sheet with the figures below overfills its share of the page.
                user.Check(CDlg_ScoresheetStyle::kIdPlayerStats, sideBySide);
                user.Check(CDlg_ScoresheetStyle::kIdSideBySide, sideBySide);
                user.Click(IDOK);
            });
            host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
            const BYTE round = doc.m_CurrentRound;
            EXPECT_TRUE(router.Dispatch(ID_FIXTURES_RECAP_SHEETS));
            EXPECT_EQ(CheckEveryPage(name, TextRule{}, QStringLiteral("long")).join(u'\n').toStdString(), "");
            doc.m_CurrentRound = round;
        }
    }
}

}  // namespace
