// The list items with names as long as secretaries type them (31-character teams, 38-character bowlers),
// drawn through the Qt metrics of the Liberation faces as the printer draws them: nothing over anything
// else, nothing outside the margins, a shortened name clear of what follows it, and a bowler shortened
// only after his forename went to its initial. A page with faults, or every page when asked for, is kept
// in the build folder (list-slots-*.png) to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_TeamDets.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "sample/SampleLeague.h"
#include "shown/DisplayMode.h"
#include "support/NoFaults.h"
#include "support/RenderedPage.h"

namespace {

const QString kDots = QStringLiteral("\u2026");
constexpr int kMarginTop = -kReportLeftEdge;  // the same half inch all round
constexpr int kMarginBottom = -kReportPageHeight + kReportLeftEdge;
// What a shortened name keeps free before the next text on its line: a blank of a small condensed face.
constexpr int kShortenedGap = 25;

bool SameLine(const PaintedText& a, const PaintedText& b) {
    return a.ink.top() <= b.ink.bottom() && b.ink.top() <= a.ink.bottom();
}

// What is wrong with a page: texts whose ink meets, texts outside the margins, a shortened text that
// runs up against the next one on its line.
QStringList PageFaults(const std::vector<PaintedText>& placed) {
    QStringList faults;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PaintedText& a = placed[i];
        if (a.ink.left() < kReportLeftEdge || a.ink.right() >= kReportRightEdge || a.ink.bottom() >= kMarginTop ||
            a.ink.top() < kMarginBottom)
            faults << QStringLiteral("outside the margins: \"%1\"").arg(a.text);
        for (std::size_t j = 0; j < placed.size(); ++j) {
            const PaintedText& b = placed[j];
            if (j > i && !(a.text == b.text && a.ink == b.ink) && a.ink.intersects(b.ink))
                faults << QStringLiteral("\"%1\" over \"%2\"").arg(a.text, b.text);
            if (j != i && a.text.contains(kDots) && SameLine(a, b) && b.ink.left() > a.ink.right() &&
                b.ink.left() - a.ink.right() < kShortenedGap)
                faults << QStringLiteral("\"%1\" runs up to \"%2\"").arg(a.text, b.text);
        }
    }
    return faults;
}

class ListItemSlots : public ::testing::Test {
protected:
    ListItemSlots() {
        doc.OnNewDocument();
        SampleLeagueShape shape = SampleShape();
        shape.unattached = 5;
        BuildSampleLeague(doc, shape);
        int t = 0;
        for (CTeam* team : doc.m_Teams)
            team->m_Name = QStringLiteral("Harbourside Gutter Gang Bowl %1").arg(++t, 2, 10, QLatin1Char('0'));
        int p = 0;
        for (CPlayer* player : doc.m_Players) {
            player->m_Forename = QStringLiteral("Jacqueline");
            player->m_Surname = QStringLiteral("Jonesborough-Wetherby-V%1").arg(++p, 3, 10, QLatin1Char('0'));
            player->MakeFullName();
            player->m_PhoneHome = QStringLiteral("01632 960%1").arg(p, 3, 10, QLatin1Char('0'));
            player->m_PhoneWork = player->m_PhoneHome;
            player->m_PhoneMobile = QStringLiteral("07700 900%1").arg(p, 3, 10, QLatin1Char('0'));
        }
        doc.CountFixturesPerRound();
        Evaluate(doc);
        doc.m_Printing = TRUE;
    }

    // A layout of the items, shown as the current report.
    void ShowLayout(std::vector<std::unique_ptr<CRepItem>> items) {
        auto form = std::make_unique<CRepForm>();
        form->m_Name = QStringLiteral("Slots");
        for (auto& item : items) {
            item->m_Shown = &doc;
            item->ApplyDefaultFonts();
            form->m_Items.AddTail(std::move(item));
        }
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    }

    // Every page of a display, drawn and kept as list-slots-<name>-p<n>.png; the faults found, page by page,
    // and the texts of every page.
    QStringList CheckPages(const char* name, const std::function<int(ReportDc&)>& layout,
                           const std::function<void(ReportDc&, const PrintInfo&)>& draw) {
        QStringList faults;
        pages.clear();
        int count = 1;
        for (int page = 1; page <= count; ++page) {
            QImage image = BlankReportPage();
            {
                TextKeepingDc dc(image, true);
                count = layout(dc);
                draw(dc, PrintInfo{page, count});
                pages.push_back(std::move(dc.painted));
            }
            const QStringList pageFaults = PageFaults(pages.back());
            const QString kept =
                KeepPage(image, QStringLiteral("list-slots-%1-p%2.png").arg(name).arg(page), !pageFaults.isEmpty());
            for (const QString& fault : pageFaults)
                faults << QStringLiteral("%1, page %2 (%3): %4").arg(QLatin1String(name)).arg(page).arg(kept, fault);
        }
        return faults;
    }
    QStringList CheckLayout(const char* name) {
        return CheckPages(
            name, [&](ReportDc& dc) { return LayoutReport(doc, dc); },
            [&](ReportDc& dc, const PrintInfo& info) { DrawReportPage(doc, dc, info); });
    }

    // The drawn texts that are a bowler's name.
    std::vector<PaintedText> BowlerNames() const {
        std::vector<PaintedText> names;
        for (const auto& page : pages)
            for (const PaintedText& text : page)
                if (text.text.contains(QStringLiteral("Jones"))) names.push_back(text);
        return names;
    }

    CQuorvelDoc doc;
    std::vector<std::vector<PaintedText>> pages;
};

TEST_F(ListItemSlots, ResultsSummariesKeepEveryNameClearOfTheFigures) {
    std::vector<std::unique_ptr<CRepItem>> items;
    for (const bool matchHigh : {false, true})
        for (const bool handicap : {false, true}) {
            auto summary = std::make_unique<CRepItem_ResultSummary>();
            summary->m_WithMatchHigh = matchHigh ? TRUE : FALSE;
            summary->m_HandicapPoints = handicap ? TRUE : FALSE;
            summary->m_ScratchPoints = handicap ? FALSE : TRUE;
            items.push_back(std::move(summary));
        }
    ShowLayout(std::move(items));
    EXPECT_TRUE(NoFaults(CheckLayout("results-summary")));
    // The match high series names its bowler by surname.
    const std::vector<PaintedText> names = BowlerNames();
    ASSERT_FALSE(names.empty());
    for (const PaintedText& name : names)
        EXPECT_TRUE(name.text.startsWith(QStringLiteral("J. "))) << name.text.toStdString();
}

// Six rounds of fixtures in three columns, one team's name far longer than the rest: every round's
// columns stand where the others' do, so a name is treated alike on every line it takes the same place on.
TEST_F(ListItemSlots, ThreeColumnFixturesKeepTheirColumnsFromRoundToRound) {
    int t = 0;
    // The others all as wide as each other (figures are), so that the long name's neighbours leave it the
    // same room on every full line.
    for (CTeam* team : doc.m_Teams) team->m_Name = QStringLiteral("Pinheads %1").arg(++t, 2, 10, QLatin1Char('0'));
    doc.m_Teams[2]->m_Name = QStringLiteral("Harbourside Gutter Gang Bowlers");
    doc.m_FixtureColumns = 3;
    std::vector<std::unique_ptr<CRepItem>> items;
    for (int round = 0; round < 6; ++round) items.push_back(std::make_unique<CRepItem_FixWeek>());
    ShowLayout(std::move(items));
    EXPECT_TRUE(NoFaults(CheckLayout("fixtures-3-columns")));

    // The lanes of each match, "first second", stand either side of their column's centre line: the first
    // ends a gap before it, the second starts a gap after it. Lines of three matches, by their tops.
    std::map<int, std::vector<int>> centres;
    std::vector<const PaintedText*> longName;  // on lines of three matches
    for (const auto& page : pages) {
        std::map<int, std::vector<const PaintedText*>> lanes;
        for (const PaintedText& text : page) {
            bool digits = false;
            text.text.toInt(&digits);
            if (digits) lanes[text.ink.bottom()].push_back(&text);
        }
        for (auto& [top, line] : lanes) {
            if (line.size() != 6) continue;
            std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->ink.left() < b->ink.left(); });
            std::vector<int> middle;
            for (std::size_t k = 0; k < 6; k += 2)
                middle.push_back((line[k]->ink.right() + 1 + line[k + 1]->ink.left()) / 2);
            centres[static_cast<int>(centres.size())] = middle;
            for (const PaintedText& text : page)
                if (text.text.startsWith(QStringLiteral("Harbourside")) && SameLine(text, *line[0]))
                    longName.push_back(&text);
        }
    }
    ASSERT_GE(centres.size(), 6U);
    for (const auto& [line, middle] : centres) EXPECT_EQ(middle, centres.begin()->second) << "line " << line;
    // On a full line the long name is drawn alike wherever it takes the same place: a first team's name ends
    // at the same x, a second team's starts there.
    EXPECT_GE(longName.size(), 3U);
    for (const PaintedText* a : longName)
        for (const PaintedText* b : longName)
            if (a->ink.left() == b->ink.left() || a->ink.right() == b->ink.right()) {
                EXPECT_EQ(a->text, b->text) << a->ink.left() << " " << b->ink.left();
            }
}

TEST_F(ListItemSlots, FloatingSubstitutesKeepTheirNamesAndNumbersToTheirColumns) {
    for (const bool twoPerLine : {false, true}) {
        SCOPED_TRACE(twoPerLine);
        std::vector<std::unique_ptr<CRepItem>> items;
        auto floaters = std::make_unique<CRepItem_Floaters>();
        floaters->m_TwoPerLine = twoPerLine ? TRUE : FALSE;
        items.push_back(std::move(floaters));
        ShowLayout(std::move(items));
        EXPECT_TRUE(NoFaults(CheckLayout(twoPerLine ? "floaters-two-per-line" : "floaters-one-per-line")));
        const std::vector<PaintedText> names = BowlerNames();
        EXPECT_EQ(names.size(), 5U);
        // The forename gives way first; the surnames, alike but for their ends, keep those ends.
        std::set<QString> distinct;
        for (const PaintedText& name : names) {
            EXPECT_TRUE(name.text.startsWith(QStringLiteral("J. Jonesboro"))) << name.text.toStdString();
            distinct.insert(name.text);
        }
        EXPECT_EQ(distinct.size(), names.size());
    }
}

TEST_F(ListItemSlots, ShortTeamDetailsKeepEveryNameToItsSlot) {
    for (CTeam* team : doc.m_Teams) {
        auto* item = doc.DisplayItems(DisplayMode::ItemList).Emplace<CRepItem_TeamDets>();
        item->m_Shown = &doc;
        item->m_pTeam = team;
    }
    doc.m_RecapSheetsPerPage = 3;
    EXPECT_TRUE(NoFaults(CheckPages(
        "team-details", [&](ReportDc& dc) { return LayoutItemList(doc, dc); },
        [&](ReportDc& dc, const PrintInfo& info) { DrawItemListPage(doc, dc, info); })));
    // Each bowler is told apart by his surname: the forename gave way first.
    for (const PaintedText& name : BowlerNames())
        EXPECT_TRUE(name.text.contains(QStringLiteral("J. Jonesborough"))) << name.text.toStdString();
}

// The legacy player statistics team by team, in two and three columns: the captions of columns that stand
// closer than the captions are wide are narrowed, each a blank clear of the one before.
TEST_F(ListItemSlots, TeamDetailsInColumnsKeepTheirCaptionsApart) {
    for (const bool twoColumns : {true, false}) {
        SCOPED_TRACE(twoColumns);
        std::vector<std::unique_ptr<CRepItem>> items;
        auto stats = std::make_unique<CRepItem_PlayerStats>();
        stats->m_ByTeam = TRUE;
        stats->m_TwoColumns = twoColumns ? TRUE : FALSE;
        stats->m_Basis = 1;
        items.push_back(std::move(stats));
        ShowLayout(std::move(items));
        EXPECT_TRUE(NoFaults(CheckLayout(twoColumns ? "team-columns-2" : "team-columns-3")));
        int captionLines = 0;
        for (const auto& page : pages) {
            std::map<int, std::vector<const PaintedText*>> lines;
            for (const PaintedText& text : page)
                if (text.text == QStringLiteral("Avg") || text.text == QStringLiteral("Pins") ||
                    text.text == QStringLiteral("Gms") || text.text == QStringLiteral("Hcp"))
                    lines[text.ink.bottom()].push_back(&text);
            for (auto& [top, line] : lines) {
                ++captionLines;
                std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->ink.left() < b->ink.left(); });
                for (std::size_t k = 1; k < line.size(); ++k)
                    EXPECT_GE(line[k]->ink.left() - line[k - 1]->ink.right(), kShortenedGap)
                        << line[k - 1]->text.toStdString() << " " << line[k]->text.toStdString();
            }
        }
        EXPECT_GT(captionLines, 0);
    }
}

// The player list's name is the surname in one face and the forename after it in another: both are
// condensed alike until the whole name fits before the telephone numbers, and the forename is never
// dropped while the surname is drawn at full width.
TEST_F(ListItemSlots, PlayerListNarrowsTheWholeNameBeforeGivingUpTheForename) {
    CPlayer* player = doc.m_Players.GetHead();
    player->m_Forename = QStringLiteral("Quintessa");
    player->m_Surname = QStringLiteral("Quillington-Ravensworth-Hale");
    player->MakeFullName();
    doc.m_PlayerListColumns = {TRUE, TRUE, TRUE};
    EXPECT_TRUE(NoFaults(CheckPages(
        "player-list", [&](ReportDc& dc) { return LayoutPlayerList(doc, dc); },
        [&](ReportDc& dc, const PrintInfo& info) { DrawPlayerPage(doc, dc, info); })));
    const PaintedText* surname = nullptr;
    const PaintedText* forename = nullptr;
    for (const auto& page : pages)
        for (const PaintedText& text : page) {
            if (text.text.startsWith(QStringLiteral("Quillington"))) surname = &text;
            if (text.text.startsWith(QStringLiteral("Quintessa"))) forename = &text;
        }
    ASSERT_NE(surname, nullptr);
    ASSERT_NE(forename, nullptr);
    EXPECT_EQ(surname->text, QStringLiteral("Quillington-Ravensworth-Hale "));
    EXPECT_EQ(forename->text, QStringLiteral("Quintessa"));
    EXPECT_EQ(surname->stretch, forename->stretch);
    EXPECT_LT(surname->stretch, kFontStretchNormal);
    // The 38-character names of the others are not cut either.
    for (const auto& page : pages)
        for (const PaintedText& text : page) EXPECT_FALSE(text.text.contains(kDots)) << text.text.toStdString();
}

}  // namespace
