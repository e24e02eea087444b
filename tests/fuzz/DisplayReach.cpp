// Replays the display seeds through the display target, as the fuzzer runs them, and fails naming every
// kind of layout item that no seed drew a text of, or none at 8, 16 or 24 points, every high-score table
// that drew no venue, and each form of its own (a summary's match high, a stacked recap sheet, a recap
// sheet's player table with its headings on a line of their own, a player card's labelled values, a name
// holding a direction control, a bowler's and a team's name cut in its middle, the floating substitutes two
// a line, the player cards one a line and a card's details moved below its telephone numbers, the points
// report's two teams fitted side by side, the measured widths kept started again) no seed drew: a seed set
// that leaves a kind out never lets the fuzzer start from it.
//     display_fuzz_reach <seed folders or files>...
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "DisplayDrawn.h"
#include "Replay.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/BowlerNames.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Page.h"
#include "reports/CRepItem_line.h"
#include "reports/LayoutItemClasses.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_Fiddles.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_ResultSummary.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_Standings.h"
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
        if (item->m_Page != page) continue;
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
        if (const auto* cards = dynamic_cast<const CRepItem_AllPlayer*>(item);
            cards && (cards->ColumnDrop(dc, cards->m_pPlayerLeft, false) > 0 ||
                      cards->ColumnDrop(dc, cards->m_pPlayerRight, true) > 0))
            g_Reached.insert(kCardColumnDropped);
        for (const RecordedCall& call : dc.Calls())
            if (!call.text.isEmpty()) g_Heights[item->GetClassName()].insert(std::abs(call.state.font.height));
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
    for (const std::string& form : {kSummaryMatchHigh, kStackedRecap, kRecapTableHeadings, kLabelledValues,
                                    kDirectionControl, kBowlerMiddleCut, kTeamMiddleCut, kFloatersTwoALine,
                                    kCardsOneAcross, kCardColumnDropped, kTeamsSideBySide, kWidthsStartedAgain})
        wanted.insert(form);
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
