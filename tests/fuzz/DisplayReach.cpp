// Replays the display seeds through the display target, as the fuzzer runs them, and fails naming every
// kind of layout item that no seed drew a text of, or none at 8, 16 or 24 points, every high-score table
// that drew no venue, and each form of its own (a summary's match high and its part carried on past a page, a stacked
// recap sheet, a recap sheet's player table with its headings on a line of their own, a player card's labelled values,
// a name holding a direction control, a bowler's and a team's name cut in its middle, the floating substitutes two a
// line, the player cards one a line and a card's details moved below its telephone numbers, the points report's two
// teams fitted side by side, the measured widths kept started again, a player sheet's round table packed one, two and
// three lines a row and condensed, the general and recap fonts above 12 points, a recap sheet's shorter total texts,
// names on rows of their own and grid split over pages, the recap grid in each of its ways, a tall face's step, a
// right-to-left name in italics, and the long tables' forms of LongTablesReach.h) no seed drew: a seed set that leaves
// a kind out never lets the fuzzer start from it. So too each step by which a player table closes up the figures
// below its names, the legacy standings' figures in halves below theirs, and the floating substitutes' list and a
// legacy player table's team row carried on past a page break (NoteClosedUpTables).
//     display_fuzz_reach <seed folders or files>...
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "DisplayDrawn.h"
#include "LongTablesReach.h"
#include "Replay.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Page.h"
#include "reports/CRepItem_line.h"
#include "reports/LayoutItemClasses.h"
#include "reports/PrintInfo.h"
#include "reports/ReportFontUse.h"
#include "reports/ScoreGraph.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_Fiddles.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "reports/stats/playersheet/PlayerRoundTable.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "shown/DisplayMode.h"

namespace {

// The kinds that drew a text, and the high-score kinds that drew a venue's name.
std::set<std::string> g_Reached;
// By kind, the character heights (twips) of the texts it drew.
std::map<std::string, std::set<int>> g_Heights;

// What a kind that shows venues is called once it has shown one.
std::string WithVenue(const char* kind) {
    return std::string(kind) + " with a venue";
}

// The forms one class draws in ways of their own: the Hi Awards beside the awards list, and each legacy
// standings table (points, pyramid, won and lost).
std::string HiAwards() {
    return std::string(CRepItem_Awards::kClassName) + " as the Hi Awards";
}
std::string LegacyStandings(int kind) {
    return std::string(CRepItem_Standings::kClassName) + " of kind " + std::to_string(kind);
}

// The forms of the displays that only some leagues and choices draw.
const std::string kSummaryMatchHigh = "a results summary with its match high";
const std::string kSummaryCarriedOn = "a results summary carried on past a page break";
const std::string kStackedRecap = "a recap sheet stacked";
const std::string kRecapTableHeadings = "a recap sheet's player table with its headings on a line of their own";
const std::string kLabelledValues = "a player card's labelled values";
const std::string kDirectionControl = "a text holding a direction control";
const std::string kBowlerMiddleCut = "a bowler's name cut in its middle";
const std::string kTeamMiddleCut = "a team's name cut in its middle";
const std::string kFloatersTwoALine = "the floating substitutes two a line";
const std::string kCardsOneAcross = "the player cards one a line";
const std::string kCardColumnDropped = "a player card's details moved below its telephone numbers";
const std::string kTeamsSideBySide = "two teams fitted side by side on a line";
const std::string kWidthsStartedAgain = "the measured widths kept started again";
const std::string kRoundTableLines[] = {"a player sheet's round table packed one line a row",
                                        "a player sheet's round table packed two lines a row",
                                        "a player sheet's round table packed three lines a row"};
const std::string kRoundTableCondensed = "a player sheet's round table with its figures condensed";
const std::string kGeneralFontLarge = "a player sheet in general fonts above 12 points";
const std::string kRecapFontLarge = "a recap sheet in fonts above 12 points";
const std::string kRecapTotalsShorter = "a stacked recap sheet's total rows in their shorter texts";
const std::string kRecapNamesOwnRows = "a recap sheet's bowler names on rows of their own";
const std::string kRecapGridSplit = "a recap grid split over more than two pages";
const std::string kTallFaceStep = "a player table stepped by a tall face's whole cell";
const std::string kItalicRightToLeft = "a right-to-left name in an italic face";

// Each way a recap sheet's grid may print (CRepItem_ScoreSheet::GridWayCount, in the order it gives way).
std::string RecapGridWay(int way) {
    return "a recap grid laid out in its way " + std::to_string(way) + " (" +
           CRepItem_ScoreSheet::GridWayName(way).toStdString() + ")";
}

// Each step by which a player table closes up the figures below a name that still pass the block's edge
// (CRepItem_CustomPlayerStats::CloseUp, from the first that closes them up), and the legacy standings' figures
// in halves below their names.
const char* const kCloseUpNames[] = {"its blank columns giving up their room", "its figures from the block's left",
                                     "its figures in halves", "its figures on as many lines as they need"};
std::string PlayerTableCloseUp(int closeUp) {
    return std::string("a player table closed up: ") + kCloseUpNames[closeUp - 1];
}
const std::string kLegacyStandingsHalves = "a legacy standings table with its figures in halves below the names";
const std::string kFloatersCarriedOn = "the floating substitutes' list carried on past a page break";
const std::string kLegacyTeamRowCarriedOn = "a legacy player table's team row carried on past a page break";

// The ways of giving room that the stacked tables took, as they were prepared for the page drawn.
void NoteClosedUpTables(const CRepItem& item) {
    if (const auto* table = dynamic_cast<const CRepItem_CustomPlayerStats*>(&item);
        table && table->m_CloseUp >= CRepItem_CustomPlayerStats::kBlanksGiveWay &&
        table->m_CloseUp <= CRepItem_CustomPlayerStats::kFiguresAsNeeded)
        g_Reached.insert(PlayerTableCloseUp(table->m_CloseUp));
    if (const auto* standings = dynamic_cast<const CRepItem_Standings*>(&item);
        standings && standings->m_FigureLines == 2)
        g_Reached.insert(kLegacyStandingsHalves);
    if (const auto* floaters = dynamic_cast<const CRepItem_Floaters*>(&item); floaters && floaters->CarriesListOn())
        g_Reached.insert(kFloatersCarriedOn);
    if (const auto* players = dynamic_cast<const CRepItem_PlayerStats*>(&item); players && players->CarriesRowOn())
        g_Reached.insert(kLegacyTeamRowCarriedOn);
}

constexpr int kTwipsPerPoint = 20;
constexpr int kLargestUsualPoints = 12;

bool HoldsDirectionControl(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    });
}

QString WithoutDirectionControls(QString text) {
    text.removeIf([](QChar c) {
        return (c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    });
    return text;
}

// Whether a drawn text holds one of `names` cut in its middle: a start of the name, "…", and the name's end
// (a mark or a venue after it in brackets aside), as the name rules cut a name that differs from another
// only towards its end. A name cut at its end has nothing after its "…".
bool CutInItsMiddle(const QString& drawn, const QStringList& names) {
    constexpr int kLeastStart = 2;
    const QString text = WithoutDirectionControls(drawn);
    const qsizetype cut = text.indexOf(u'\u2026');
    if (cut <= 0) return false;
    QString end = text.mid(cut + 1);
    if (const qsizetype mark = end.indexOf(QStringLiteral(" (")); mark >= 0) end.truncate(mark);
    if (end.isEmpty() || !(end[0].isLetter() || end[0] == u'-')) return false;
    const QString before = text.left(cut);
    for (const QString& name : names) {
        if (!name.endsWith(end) || name.size() <= end.size()) continue;
        for (qsizetype start = kLeastStart; start <= before.size() && start < name.size() - end.size(); ++start)
            if (before.endsWith(name.left(start))) return true;
    }
    return false;
}

// The forms of its own an item drew, by what it is set to draw and what it drew.
void NoteForms(const CQuorvelDoc& doc, const CRepItem& item, const QStringList& texts) {
    const QString drawn = texts.join(u'\n');
    if (const auto* summary = dynamic_cast<const CRepItem_ResultSummary*>(&item);
        summary && summary->m_WithMatchHigh && drawn.contains(QStringLiteral("Match High")))
        g_Reached.insert(kSummaryMatchHigh);
    if (const auto* summary = dynamic_cast<const CRepItem_ResultSummary*>(&item); summary && summary->CarriesTableOn())
        g_Reached.insert(kSummaryCarriedOn);
    if (const auto* sheet = dynamic_cast<const CRepItem_ScoreSheet*>(&item); sheet && !sheet->m_SideBySide)
        g_Reached.insert(kStackedRecap);
    if (const auto* sheet = dynamic_cast<const CRepItem_ScoreSheet*>(&item);
        sheet && sheet->m_PrintPlayerStats && sheet->m_pPlayerStats && sheet->m_pPlayerStats->m_HeadingsOwnLine != 0)
        g_Reached.insert(kRecapTableHeadings);
    if (const auto* list = dynamic_cast<const CRepItem_AllPlayer*>(&item);
        list && list->m_ShowPin && list->m_ShowAssociationType && drawn.contains(QStringLiteral("P.I.N.")) &&
        drawn.contains(QStringLiteral("Membership Type")))
        g_Reached.insert(kLabelledValues);
    if (HoldsDirectionControl(drawn)) g_Reached.insert(kDirectionControl);
    if (const auto* floaters = dynamic_cast<const CRepItem_Floaters*>(&item); floaters && floaters->m_TwoPerLine)
        g_Reached.insert(kFloatersTwoALine);
    if (const auto* cards = dynamic_cast<const CRepItem_AllPlayer*>(&item); cards && cards->m_Way.across == 1)
        g_Reached.insert(kCardsOneAcross);
    // The points report's line fitted in parts: the teams side by side between the round and the adjustments.
    if (dynamic_cast<const CRepItem_Fiddles*>(&item) && texts.size() > 1) g_Reached.insert(kTeamsSideBySide);
    QStringList surnames;
    for (const CPlayer* player : doc.m_Players) surnames << player->m_Surname;
    QStringList teams;
    for (const CTeam* team : doc.m_Teams) teams << team->m_Name;
    for (const QString& text : texts) {
        if (CutInItsMiddle(text, surnames)) g_Reached.insert(kBowlerMiddleCut);
        if (CutInItsMiddle(text, teams)) g_Reached.insert(kTeamMiddleCut);
    }
}

// The way a player sheet's round table took: packed from the left where its date's caption leaves the
// sheet's fixed column, on as many lines a row as the captions of the round, the first game and the series
// take, its figures and their captions condensed alike.
void NoteRoundTable(const RecordingDc& dc) {
    using namespace PlayerRoundTable;
    std::set<int> captionLines;
    bool packed = false;
    for (const RecordedCall& call : dc.Calls()) {
        if (call.text.isEmpty() || call.points.empty()) continue;
        const QPoint at = call.points.front();
        if (call.text == Caption(kDate) && at.x() != ScoreGraph::kDateX) packed = true;
        if (call.text == Caption(kRound) || call.text == Caption(ScoreField(0)) || call.text == Caption(kSeries))
            captionLines.insert(at.y());
        if (call.text == Caption(ScoreField(0)) && call.state.font.stretch < kFontStretchNormal)
            g_Reached.insert(kRoundTableCondensed);
        if (std::abs(call.state.font.height) > kLargestUsualPoints * kTwipsPerPoint)
            g_Reached.insert(kGeneralFontLarge);
    }
    if (packed && !captionLines.empty() && captionLines.size() <= std::size(kRoundTableLines))
        g_Reached.insert(kRoundTableLines[captionLines.size() - 1]);
}

// The forms of a recap sheet of the larger fonts: the total rows' shorter texts stacked ("Match Played" over
// two rows, the halves' "Pts"), a bowler's name alone on its row, the grid split over more pages than a run
// on takes.
void NoteRecapSheet(const CQuorvelDoc& doc, const CRepItem_ScoreSheet& sheet, const RecordingDc& dc) {
    if (sheet.RunOnPages() > 1) g_Reached.insert(kRecapGridSplit);
    if (const int way = sheet.GridWayTaken(); way >= 0) g_Reached.insert(RecapGridWay(way));
    std::map<int, int> textsOnRow;
    for (const RecordedCall& call : dc.Calls())
        if (!call.text.trimmed().isEmpty() && !call.points.empty()) ++textsOnRow[call.points.front().y()];
    for (const RecordedCall& call : dc.Calls()) {
        if (call.text.isEmpty() || call.points.empty()) continue;
        if (std::abs(call.state.font.height) > kLargestUsualPoints * kTwipsPerPoint) g_Reached.insert(kRecapFontLarge);
        if (!sheet.m_SideBySide && (call.text == QStringLiteral("Match") || call.text == QStringLiteral("Played") ||
                                    call.text == QStringLiteral("Pts")))
            g_Reached.insert(kRecapTotalsShorter);
        if (textsOnRow[call.points.front().y()] != 1) continue;
        // A name, in either order, starts with the first letters of its forename or surname.
        constexpr int kLettersOfAName = 3;
        const QString text = WithoutDirectionControls(call.text).trimmed();
        const auto startsAName = [&text](const QString& part) {
            return part.size() >= kLettersOfAName && text.startsWith(part.left(kLettersOfAName));
        };
        if (std::any_of(doc.m_Players.begin(), doc.m_Players.end(), [&](const CPlayer* player) {
                return startsAName(player->m_Forename) || startsAName(player->m_Surname);
            }))
            g_Reached.insert(kRecapNamesOwnRows);
    }
}

// Whether a player table's detail face is tall for its size on the real metrics, where its lines step by
// the whole cell (measured on an image, as the fuzz target draws a first page).
bool TallOnTheRealMetrics(CFontData font) {
    constexpr int kTableLinePercent = 115;
    static QImage image(1, 1, QImage::Format_RGB32);
    QtReportDc dc(image);
    font.m_TextHeight = 0;
    EnsureFontMeasured(dc, font);
    const int step = ReportLineStep(kTableLinePercent, font);
    return StepBelowFont(step, font) != step;
}

// The list a display draws its items from: the player cards, the team statistics and the juniors keep
// theirs under the player sheets', the item list's and the captains list's (DisplayState::DisplayItems).
DisplayMode ItemsModeOf(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::PlayerList:
            return DisplayMode::PlayerDetails;
        case DisplayMode::TeamStatistics:
            return DisplayMode::ItemList;
        case DisplayMode::Juniors:
            return DisplayMode::CaptainsList;
        default:
            return mode;
    }
}

// Each item of the page drawn once more on a context of its own, to tell which kind drew what.
void RecordPage(CQuorvelDoc& doc, int page, int pages) {
    ObjectList<CRepItem>* items = nullptr;
    if (doc.m_DisplayMode == DisplayMode::CurrentReport) {
        if (doc.m_pCurrentReport) items = &doc.m_pCurrentReport->m_Items;
    } else {
        items = &doc.DisplayItems(ItemsModeOf(doc.m_DisplayMode));
    }
    if (!items) return;
    const BowlerRivalsScope rivals(doc);
    for (CRepItem* item : *items) {
        // A recap sheet taller than its page goes on to the pages after it, drawn there as on its own.
        const auto* sheet = dynamic_cast<const CRepItem_ScoreSheet*>(item);
        const bool runsOn = sheet && sheet->RunOnPage() != 0 && page >= sheet->RunOnPage() &&
                            page < sheet->RunOnPage() + sheet->RunOnPages();
        if (item->m_Page != page && !runsOn) continue;
        RecordingDc dc;
        PrintInfo info;
        info.m_CurPage = page;
        info.m_MaxPage = pages;
        item->Draw(dc, info);
        const QStringList texts = dc.Texts();
        if (texts.isEmpty()) continue;
        const QString drawn = texts.join(u'\n');
        g_Reached.insert(item->GetClassName());
        NoteForms(doc, *item, texts);
        NoteClosedUpTables(*item);
        if (const auto* cards = dynamic_cast<const CRepItem_AllPlayer*>(item);
            cards && (cards->ColumnDrop(dc, cards->m_pPlayerLeft, false) > 0 ||
                      cards->ColumnDrop(dc, cards->m_pPlayerRight, true) > 0))
            g_Reached.insert(kCardColumnDropped);
        for (const RecordedCall& call : dc.Calls()) {
            if (call.text.isEmpty()) continue;
            g_Heights[item->GetClassName()].insert(std::abs(call.state.font.height));
            if (call.state.font.italic && HasRightToLeft(call.text)) g_Reached.insert(kItalicRightToLeft);
        }
        long_tables::NoteForms(doc, *item, dc, g_Reached);
        if (dynamic_cast<const CRepItem_Player*>(item)) NoteRoundTable(dc);
        if (const auto* sheet = dynamic_cast<const CRepItem_ScoreSheet*>(item)) NoteRecapSheet(doc, *sheet, dc);
        if (const auto* table = dynamic_cast<const CRepItem_CustomPlayerStats*>(item);
            table && TallOnTheRealMetrics(table->m_DetailFont))
            g_Reached.insert(kTallFaceStep);
        if (const auto* awards = dynamic_cast<CRepItem_Awards*>(item); awards && !awards->m_IndividualStyle)
            g_Reached.insert(HiAwards());
        if (const auto* standings = dynamic_cast<CRepItem_Standings*>(item))
            g_Reached.insert(LegacyStandings(standings->m_StandingsKind));
        if (!dynamic_cast<CRepItem_HiPlayers*>(item) && !dynamic_cast<CRepItem_HiTeam*>(item)) continue;
        for (const CVenue* venue : doc.m_Venues)
            if (!venue->m_Texts[0].isEmpty() && drawn.contains(venue->m_Texts[0]))
                g_Reached.insert(WithVenue(item->GetClassName()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    g_PageDrawn = RecordPage;
    int inputs = 0;
    int failures = ReplayEach(argc, argv, inputs);
    std::printf("the measured widths kept started again %d times\n", QtReportDc::KeptWidthsStartedAgain());
    if (QtReportDc::KeptWidthsStartedAgain() > 0) g_Reached.insert(kWidthsStartedAgain);

    // A new page and a line draw no text; every other kind has something to write.
    std::set<std::string> wanted;
    for (const LayoutItemClass& kind : LayoutItemClasses())
        if (kind.name != std::string(CRepItem_Page::kClassName) && kind.name != std::string(CRepItem_line::kClassName))
            wanted.insert(kind.name);
    wanted.insert(WithVenue(CRepItem_HiPlayers::kClassName));
    wanted.insert(WithVenue(CRepItem_HiTeam::kClassName));
    wanted.insert(HiAwards());
    for (const int kind : {0, 1, 2}) wanted.insert(LegacyStandings(kind));
    for (const std::string& form :
         {kSummaryMatchHigh,   kSummaryCarriedOn,    kStackedRecap,       kRecapTableHeadings, kLabelledValues,
          kDirectionControl,   kBowlerMiddleCut,     kTeamMiddleCut,      kFloatersTwoALine,   kCardsOneAcross,
          kCardColumnDropped,  kTeamsSideBySide,     kWidthsStartedAgain, kRoundTableLines[0], kRoundTableLines[1],
          kRoundTableLines[2], kRoundTableCondensed, kGeneralFontLarge,   kRecapFontLarge,     kRecapTotalsShorter,
          kRecapNamesOwnRows,  kRecapGridSplit,      kTallFaceStep,       kItalicRightToLeft})
        wanted.insert(form);
    for (int way = 0; way < CRepItem_ScoreSheet::GridWayCount(); ++way) wanted.insert(RecapGridWay(way));
    for (int closeUp = CRepItem_CustomPlayerStats::kBlanksGiveWay;
         closeUp <= CRepItem_CustomPlayerStats::kFiguresAsNeeded; ++closeUp)
        wanted.insert(PlayerTableCloseUp(closeUp));
    wanted.insert(kLegacyStandingsHalves);
    wanted.insert(kFloatersCarriedOn);
    wanted.insert(kLegacyTeamRowCarriedOn);
    for (const std::string& form : long_tables::Forms()) wanted.insert(form);
    for (const std::string& kind : g_Reached) {
        std::printf("reached: %s", kind.c_str());
        for (const int height : g_Heights[kind]) std::printf(" %d", height);
        std::printf("\n");
    }
    for (const std::string& kind : wanted)
        if (!g_Reached.contains(kind)) {
            std::printf("never reached: %s\n", kind.c_str());
            ++failures;
        }
    // Each kind that draws a text draws it at the smallest size a table takes, a middle one and the
    // largest: 8, 16 and 24 points.
    for (const LayoutItemClass& kind : LayoutItemClasses())
        for (const int points : {8, 16, 24}) {
            constexpr int kTwipsPerPoint = 20;
            if (!wanted.contains(kind.name) || g_Heights[kind.name].contains(points * kTwipsPerPoint)) continue;
            std::printf("never drawn at %d points: %s\n", points, kind.name);
            ++failures;
        }
    return failures == 0 ? 0 : 1;
}
