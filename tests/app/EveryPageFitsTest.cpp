#include <gtest/gtest.h>

#include <QDate>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "app/EveryPageFixture.h"
#include "displays/Displays.h"
#include "league/CFontData.h"
#include "league/CPlayer.h"
#include "league/Competition.h"
#include "league/FontSlot.h"
#include "league/NameTables.h"
#include "platform/QtReportDc.h"

// Every page of every display, drawn through the real text metrics of the Liberation faces onto an image
// as the printer would draw it: nothing drawn over anything else, nothing outside the margins, and on the
// sample league every name whole and in its own face. A long-names league shows that the names that do
// not fit are condensed or shortened into their slots; pages asked for, and any page with faults, are
// kept in the build folder to be looked at (long-names-*.png).
namespace {

using namespace every_page;

// The sample's names wider than the column their table gives them: the default player table's name column
// (a quarter of the line one across) and the three-column fixture list's thirds of the line, which the
// longest pair of names of a round overfills once its columns stand an em apart and its lane numbers two
// blanks from the names; and the one-across player table's "Gms", which stands a blank clear of "Diff"
// only a little condensed, with the captions beside it, condensed alike. Condensed, never shortened.
const TextRule kSampleRule{
    false,
    false,
    {QStringLiteral(" Jasper Dunmore (c)"), QStringLiteral("Midnight Gutters"), QStringLiteral("Harbour Gutters"),
     QStringLiteral("Crimson Spares"), QStringLiteral("Velvet Spares"), QStringLiteral("Lucky Strikers"),
     QStringLiteral("Silver Strikers"), QStringLiteral("Copper Hooks"), QStringLiteral("Gms"), QStringLiteral("Hcp"),
     QStringLiteral("Avg"), QStringLiteral("Pins"), QStringLiteral("Hgs"), QStringLiteral("Hss")}};
// Every kind of item with its own names: nothing shortened. The legacy three-column player statistics
// condense their captions ("Hcp", "Gms", "Pins") and, by team, the names beside them ("Dermot Dunmore",
// "*Jasper Dunmore", "Midnight Gutters"); the three-across custom player table its captions; the round
// highs their longest heading ("Rnd 12 Hi Team Series Hcp.").
const TextRule kEveryItemRule{false, true, {}};

TEST_F(EveryPageFitsTest, TheSampleLeaguePrintsEveryNameWholeAndNothingOverAnything) {
    OpenSample(false);
    TextRule rule = kSampleRule;
    rule.headings = ColumnHeadings(doc);
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(rule, QStringLiteral("sample-pages"))));
}

TEST_F(EveryPageFitsTest, LongNamesKeepToTheirSlotsOnEveryPage) {
    OpenSample(true);
    TextRule rule;
    checkNames = true;
    rule.headings = ColumnHeadings(doc);
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(rule, QStringLiteral("long-names"))));
}

// A league whose layouts hold every kind of layout item, each drawing the most columns it can: with its
// own names no name is narrowed or shortened, no heading cut and no figure near another; with long names
// every text keeps to its slot, the headings and figures still whole and apart.
TEST_F(EveryPageFitsTest, EveryItemKindPrintsItsOwnNamesWhole) {
    OpenEveryItemLeague(false);
    TextRule rule = kEveryItemRule;
    rule.headings = ColumnHeadings(doc);
    ASSERT_TRUE(rule.headings.contains(QStringLiteral("Gms")));
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(rule, QStringLiteral("every-item"))));
}

TEST_F(EveryPageFitsTest, EveryItemKindKeepsLongNamesToTheirSlots) {
    OpenEveryItemLeague(true);
    TextRule rule;
    checkNames = true;
    rule.headings = ColumnHeadings(doc);
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(rule, QStringLiteral("every-item-long"))));
}

// The same with the league's names surname first: the forename part, shortened, stands last.
TEST_F(EveryPageFitsTest, EveryItemKindTellsBowlersApartSurnameFirst) {
    OpenEveryItemLeague(true, true);
    checkNames = true;
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(TextRule{}, QStringLiteral("surname-first-long"))));
}

// Every bowler's sheet and every display of the sample and of the every-item league (whose bowlers on no
// team list their numbers as floating substitutes), with those numbers and addresses.
TEST_F(EveryPageFitsTest, InternationalNumbersAndLongAddressesPrintWhole) {
    OpenSample(false);
    GiveInternationalContacts(doc);
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(kPostedRule, QStringLiteral("contacts"))));
}

TEST_F(EveryPageFitsTest, FloatingSubstitutesKeepInternationalNumbersWhole) {
    OpenEveryItemLeague(false);
    GiveInternationalContacts(doc);
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(kPostedRule, QStringLiteral("contacts-every-item"))));
}

// Where a page puts each text, in which face, size, weight, slant and stretch, and each rule: measured
// through the real metrics without painting.
class PlacesDc : public QtReportDc {
public:
    explicit PlacesDc(QPainter& idle) : QtReportDc(idle, true) {}
    QStringList placed;
    // Each text with the baseline it stands on.
    std::vector<std::pair<QString, int>> baselines;

protected:
    void PaintText(int x, int y, const QString& text, const ReportRect*) override {
        const ReportFont& font = Font();
        baselines.emplace_back(text, y - GetTextMetrics().ascent);
        placed << QStringLiteral("%1,%2 \"%3\" %4 %5 w%6%7 stretch %8")
                      .arg(x)
                      .arg(y)
                      .arg(text, font.faceName)
                      .arg(font.height)
                      .arg(font.weight)
                      .arg(font.italic ? QStringLiteral(" italic") : QString())
                      .arg(font.stretch);
    }
    void PaintLine(QPoint from, QPoint to) override {
        placed << QStringLiteral("line %1,%2 %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    }
    void PaintPolyline(std::span<const QPoint> points) override {
        placed << QStringLiteral("polyline %1").arg(points.size());
    }
    void PaintRectangle(const ReportRect& r) override {
        placed << QStringLiteral("box %1,%2 %3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    }
    void PaintFill(const ReportRect& r, const ReportBrush&) override {
        placed << QStringLiteral("fill %1,%2 %3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    }
};

// A display of the menus looks as its own settings say after two layouts of other heading fonts were shown
// and the league's own current layout chosen again: the league's page heading and the League Details'
// officers take no font from the layout drawn last, only from the layout that is current.
TEST_F(EveryPageFitsTest, EveryDisplayAfterTwoLayoutsOfOtherHeadingFontsDrawsAsAlone) {
    OpenSample(false);
    for (const auto& [face, points, italic] :
         {std::tuple{"Times New Roman", 16, true}, std::tuple{"Courier New", 8, false}}) {
        std::unique_ptr<CRepForm> layout = CreateDefaultReport(doc);
        layout->m_Name = QStringLiteral("%1 %2").arg(QLatin1String(face)).arg(points);
        layout->m_HeadingFont.m_FaceName = QLatin1String(face);
        SetPoints(layout->m_HeadingFont, points);
        layout->m_HeadingFont.m_Italic = italic ? 1 : 0;
        doc.m_ReportForms.AddTail(std::move(layout));
    }
    CRepForm* const own = doc.m_pCurrentReport;
    ASSERT_EQ(own, doc.m_ReportForms.GetHead());
    auto everyPage = [&] {
        QStringList drawn;
        QPainter idle;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            PlacesDc dc(idle);
            view.OnDraw(dc);
            drawn << QStringLiteral("== page %1").arg(page) << dc.placed;
        }
        return drawn;
    };
    // Each display as a person reaches it, through its command.
    auto show = [&](const DisplayCase& display) {
        if (display.answers) display.answers(host);
        EXPECT_TRUE(router.Dispatch(display.command)) << display.name;
    };
    QStringList faults;
    for (const DisplayCase& display : DisplayCases()) {
        // The recap sheets set the league's round back, a choice of the person's that the displays after show.
        if (display.shows == DisplayMode::RecapSheets || display.shows == DisplayMode::CurrentReport) continue;
        show(display);
        const QStringList alone = everyPage();
        for (int f = 1; f < doc.m_ReportForms.GetCount(); ++f) {
            doc.m_pCurrentReport = doc.m_ReportForms[f];
            view.ShowDisplay(DisplayMode::CurrentReport);
            everyPage();
        }
        doc.m_pCurrentReport = own;
        show(display);
        const QStringList after = everyPage();
        for (qsizetype i = 0; i < std::max(alone.size(), after.size()); ++i) {
            const QString a = i < alone.size() ? alone[i] : QStringLiteral("(nothing)");
            const QString b = i < after.size() ? after[i] : QStringLiteral("(nothing)");
            if (a == b) continue;
            faults << QStringLiteral("%1: alone `%2`, after the layouts `%3`").arg(QLatin1String(display.name), a, b);
            break;
        }
    }
    EXPECT_TRUE(NoFaults(faults));
}

// A player card's surname in the name font and the forename after it in the detail font stand on one
// baseline, whichever of the two is the taller.
TEST_F(EveryPageFitsTest, APlayerCardsForenameStandsOnItsSurnamesBaseline) {
    OpenSample(false);
    QStringList surnames;
    for (const CPlayer* player : doc.m_Players) surnames << player->m_Surname;
    const DisplayCase& list = *std::find_if(DisplayCases().begin(), DisplayCases().end(),
                                            [](const DisplayCase& c) { return c.shows == DisplayMode::PlayerList; });
    for (const auto& [names, details] : {std::pair{16, 12}, std::pair{12, 16}}) {
        SCOPED_TRACE(QStringLiteral("names %1 pt, details %2 pt").arg(names).arg(details).toStdString());
        for (const auto& [slot, points] :
             {std::pair{FontSlot::PlayerListNames, names}, std::pair{FontSlot::PlayerListDets, details}}) {
            std::unique_ptr<CFontData>& font = doc.m_pFontSlots[static_cast<std::size_t>(slot)];
            if (!font) font = std::make_unique<CFontData>();
            SetPoints(*font, points);
        }
        if (list.answers) list.answers(host);
        ASSERT_TRUE(router.Dispatch(list.command));
        int cards = 0;
        QPainter idle;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            PlacesDc dc(idle);
            view.OnDraw(dc);
            // The forename is drawn right after its surname.
            for (std::size_t i = 0; i + 1 < dc.baselines.size(); ++i) {
                if (!surnames.contains(dc.baselines[i].first.trimmed())) continue;
                ++cards;
                EXPECT_NEAR(dc.baselines[i + 1].second, dc.baselines[i].second, 1)
                    << dc.baselines[i].first.toStdString() << dc.baselines[i + 1].first.toStdString();
            }
        }
        EXPECT_GE(cards, surnames.size());
    }
}

// The displays of a league built as the benchmarks build theirs: it has no venues and no juniors, whose
// commands are not offered; the fixture list by round of many rounds adds nothing the list by team does
// not show.
bool BenchDisplay(const QString& display) {
    return !display.startsWith(QLatin1String("venue")) && !display.startsWith(QLatin1String("junior")) &&
           !display.startsWith(QLatin1String("fixtures by round")) && display != QLatin1String("fixtures outstanding");
}

// The largest league the program is made for (fifty teams of five, four games, 98 rounds): its series with
// handicap pass a thousand, its player sheets and full team details run over more than one page.
TEST_F(EveryPageFitsTest, TheLargestLeagueKeepsEveryFigureApartOnEveryPage) {
    OpenBenchLeague(kLargestLeague);
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(kPostedRule, QStringLiteral("largest"), BenchDisplay)));
}

// The largest league's standings with the general fonts at 12 pt bold, copied into every slot as "Set All Hddr
// Fonts" and "Set All Dets Fonts" copy them, and so into the standings table: the table that ends a page ends
// above the bottom margin, its texts and its rules alike, and its rows run on to the next page.
TEST_F(EveryPageFitsTest, TheLargestStandingsEndEachPageAboveTheBottomMarginAtTwelvePointBold) {
    OpenBenchLeague(kLargestLeague);
    for (const int general : {FontSlot::GeneralHeader, FontSlot::GeneralDetail}) {
        CFontData& font = *doc.m_pFontSlots[static_cast<std::size_t>(general)];
        SetPoints(font, 12);
        font.m_Bold = 1;
        const auto& slots = general == FontSlot::GeneralHeader ? kHeaderFontSlots : kDetailFontSlots;
        for (const int slot : slots) doc.m_pFontSlots[static_cast<std::size_t>(slot)]->Copy(font);
    }
    for (CRepItem* item : doc.m_pCurrentReport->m_Items) item->ApplyDefaultFonts();
    ASSERT_TRUE(router.Dispatch(ID_VIEW_STANDINGS));
    // The first paint lays the display out and counts its pages.
    PageTexts(1);
    ASSERT_GE(view.m_PageCount, 2);
    QStringList faults;
    for (int page = 1; page <= view.m_PageCount; ++page) {
        view.m_CurrentPage = page;
        QImage image = BlankReportPage();
        QStringList pageFaults;
        {
            TextKeepingDc dc(image, true);
            view.OnDraw(dc);
            pageFaults = PageFaults(dc.painted, kPostedRule, dc.uprights);
            if (dc.lowestRule < kMarginBottom)
                pageFaults << QStringLiteral("a rule down to y %1, below the margin at %2")
                                  .arg(dc.lowestRule)
                                  .arg(kMarginBottom);
        }
        const QString kept =
            KeepPage(image, QStringLiteral("largest-standings-12pt-bold-p%1.png").arg(page), !pageFaults.isEmpty());
        for (const QString& fault : pageFaults) faults << QStringLiteral("page %1 (%2): %3").arg(page).arg(kept, fault);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// A small four-game handicap league whose bowlers' series with handicap pass a thousand: every display.
TEST_F(EveryPageFitsTest, AFourGameLeaguesThousandSeriesStandApart) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 14});
    const bool thousand = std::any_of(doc.m_Players.begin(), doc.m_Players.end(), [](const CPlayer* player) {
        return player->GetHighSeries(Competition::Handicap) >= 1000;
    });
    ASSERT_TRUE(thousand);
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(kPostedRule, QStringLiteral("four-games"), BenchDisplay)));
}

// A bowler's sheet and a team's full details of a 98-round season carry their tables over to the next
// page: every row of the season printed once, in order, none below the margin.
TEST_F(EveryPageFitsTest, ALongSeasonCarriesSheetsOverToTheNextPage) {
    OpenBenchLeague(kLargestLeague);
    host.ExpectDialog<CDlg_Select_Players>(
        [](CDlg_Select_Players& d) { PickRows(d, CDlg_Select_Players::kIdList, {0}); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    std::vector<QStringList> pages = RowDatesByPage();
    ASSERT_GE(pages.size(), 2U);
    // In date order over the pages, none twice: a row a blind game left empty takes no line, so the
    // bowler's count is not the season's.
    QDate last;
    int rows = 0;
    for (const QStringList& dates : pages) {
        EXPECT_FALSE(dates.isEmpty());
        for (const QString& text : dates) {
            const QDate date = QDate::fromString(text, QStringLiteral("dd MMM yy"));
            ASSERT_TRUE(date.isValid()) << text.toStdString();
            EXPECT_TRUE(!last.isValid() || last < date) << text.toStdString();
            last = date;
            ++rows;
        }
    }
    EXPECT_GT(rows, doc.m_CurrentRound * 9 / 10);
    QStringList all;

    host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) { PickRows(d, CDlg_Select_Teams::kIdList, {0}); });
    ASSERT_TRUE(router.Dispatch(ID_TEAM_FULL_DETAILS));
    pages = RowDatesByPage();
    ASSERT_GE(pages.size(), 2U);
    // A team bowls every match of the season, each on its own row.
    for (const QStringList& dates : pages) all << dates;
    EXPECT_EQ(all.size(), doc.m_CurrentRound);
    EXPECT_EQ(all.removeDuplicates(), 0);
}

}  // namespace
