#include "app/FixtureListCommands.h"

#include <algorithm>
#include <memory>

#include "admin/CDlg_Lane_Override.h"
#include "admin/CDlg_Lane_Print_Dets.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "app/PositionRoundQuestion.h"
#include "designer/CDlg_ScoresheetStyle.h"
#include "document/CDlg_SelectRound.h"
#include "document/CQuorvelDoc.h"
#include "document/PickerLists.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/UiHost.h"
#include "reports/CRepItem_Page.h"
#include "reports/CRepItem_Title.h"
#include "reports/lists/CRepItem_FixTeam.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/MatchLanes.h"
#include "reports/stats/ReportTeamRef.h"
#include "reports/text/FieldDirection.h"
#include "shown/DisplayMode.h"

namespace {

constexpr int kLaneStep = 2;

// Some match up to the current round still waits for a side's result.
bool AnyOutstanding(const CQuorvelDoc& doc) {
    for (const CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round > doc.m_CurrentRound) break;
        if (!PickerLists::IsFullyEntered(*fixture)) return true;
    }
    return false;
}

// The recap sheets of one command: the style, the lane override and the sheets made so far.
class RecapSheetMaker {
public:
    explicit RecapSheetMaker(CQuorvelDoc& doc) : m_Doc(doc) {}

    // The first lane the override proposes (odd), and whether the user wants to override at all.
    void AskOverride() {
        m_NextLane = m_Doc.m_StartLane % 2 == 0 ? m_Doc.m_StartLane + 1 : m_Doc.m_StartLane;
        m_Override =
            MessageBox(QStringLiteral("Override Lane Numbers?"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }
    // Makes the match's sheet and appends it, unless the user leaves the match out. False when the
    // match is an unset position round that stays unset: the command ends.
    bool Add(CFixture& fixture, int byesBefore) {
        if (!AskToSetPositionRound(m_Doc, fixture)) return false;
        auto sheet = std::make_unique<CRepItem_ScoreSheet>(&m_Doc);
        sheet->CopyFrom(*m_Doc.m_pScoreSheetStyle);
        sheet->m_Generated = TRUE;
        sheet->m_pFixture = &fixture;
        sheet->m_ByeMatchesBefore = byesBefore;
        if (sheet->m_PrintPlayerStats && sheet->m_pPlayerStats) {
            sheet->m_pPlayerStats->m_RowTeams[0] = ReportTeamRef::Of(m_Doc, m_Doc.FindTeam(fixture.m_TeamA));
            sheet->m_pPlayerStats->m_RowTeams[1] = ReportTeamRef::Of(m_Doc, m_Doc.FindTeam(fixture.m_TeamB));
        }
        if (m_Override) {
            CDlg_Lane_Override dlg(&m_Doc, &fixture);
            dlg.m_FirstLane = m_NextLane;
            dlg.DoModal();
            if (dlg.m_Cancelled) return true;
            sheet->m_OverrideLane = static_cast<BYTE>(std::clamp(dlg.m_FirstLane, 1, 255));
            m_NextLane = dlg.m_FirstLane + kLaneStep;
        }
        m_Doc.DisplayItems(DisplayMode::RecapSheets).AddTail(std::move(sheet));
        ++m_Added;
        return true;
    }
    int Added() const { return m_Added; }

private:
    CQuorvelDoc& m_Doc;
    bool m_Override = false;
    int m_NextLane = 1;
    int m_Added = 0;
};

// Lets the user change the sheets' style, which is stored with the league; the sheets of a league with
// more players than the style has lines get the lines first. Either change marks the league modified.
void EditStyle(CQuorvelView& view, bool fitPlayers) {
    CQuorvelDoc& doc = view.GetDocument();
    if (!doc.m_pScoreSheetStyle) doc.m_pScoreSheetStyle = std::make_unique<CRepItem_ScoreSheet>(&doc);
    CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
    style.m_Shown = &doc;
    const QByteArray before = StoredScoreSheetStyle(style);
    if (fitPlayers && style.m_PlayerLines < doc.m_PlayersPerTeam) style.m_PlayerLines = doc.m_PlayersPerTeam;
    style.Edit();
    if (StoredScoreSheetStyle(style) != before)
        FinishCommand(view, LeagueChange::StoredData | LeagueChange::KeepScreen);
}

void OnRecapSheets(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_SelectRound picker;
    picker.m_League = &doc;
    picker.m_Played = 0;
    picker.m_ShowAll = TRUE;
    picker.m_Round = doc.m_CurrentRound + 1;
    if (picker.DoModal() != IDOK) return;
    const int round = picker.m_Round;
    doc.DisplayItems(DisplayMode::RecapSheets).RemoveAll();
    doc.m_RecapSheetRound = static_cast<BYTE>(round);
    // The sheets print the averages and handicaps in force before the round, and the round before
    // stays current. One evaluation: a second one gives the same figures.
    view.Services().EvaluateAsOfRound(doc, round - 1);
    EditStyle(view, true);
    RecapSheetMaker maker(doc);
    maker.AskOverride();
    int byes = 0;
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round != round) continue;
        // BYE matches take no lanes: the matches after one move down a pair.
        if (fixture->IsByeMatch()) {
            fixture->m_LaneOffset = -++byes;
            continue;
        }
        fixture->m_LaneOffset = -byes;
        if (!maker.Add(*fixture, byes)) return;
    }
    if (maker.Added() > 0) view.ShowDisplay(DisplayMode::RecapSheets);
}

void OnMakeupRecapSheets(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    // The sheets print today's figures: those of the current round.
    view.Services().EvaluateAsOfRound(doc, doc.m_CurrentRound);
    EditStyle(view, false);
    doc.DisplayItems(DisplayMode::RecapSheets).RemoveAll();
    RecapSheetMaker maker(doc);
    maker.AskOverride();
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round > doc.m_CurrentRound) continue;
        if (fixture->IsByeMatch() || PickerLists::IsFullyEntered(*fixture)) continue;
        // Each make-up sheet takes the lanes of its own round's bye matches.
        if (!maker.Add(*fixture, ByeMatchesBefore(doc, *fixture))) return;
    }
    if (maker.Added() > 0) view.ShowDisplay(DisplayMode::RecapSheets);
}

// Runs the fixture-list dialog; false on Cancel.
bool AskListDetails(CQuorvelDoc& doc, BOOL byTeam, CDlg_Lane_Print_Dets& dlg) {
    if (doc.m_NumRounds == 0 && !doc.m_Fixtures.IsEmpty())
        doc.m_NumRounds = doc.m_Fixtures[doc.m_Fixtures.GetCount() - 1]->m_Round;
    dlg.m_ByTeam = byTeam;
    dlg.m_FirstRound = std::max<unsigned>(doc.m_CurrentRound, 1);
    dlg.m_LastRound = std::max<unsigned>(doc.m_NumRounds, 1);
    if (dlg.DoModal() == IDCANCEL) return false;
    // Marked here, not at the end: the fonts are the league's even when the list that follows is empty.
    if (dlg.m_FontsChanged) doc.MarkModified();
    dlg.m_LastRound = std::min<unsigned>(dlg.m_LastRound, doc.m_NumRounds);
    return true;
}

template <typename T>
T* AddListItem(CQuorvelDoc& doc, const CDlg_Lane_Print_Dets& dlg) {
    T* item = doc.DisplayItems(DisplayMode::Fixtures).Emplace<T>();
    item->m_Shown = &doc;
    item->ApplyDefaultFonts();
    item->m_OmitLanes = dlg.m_OmitLanes;
    item->m_OmitTime = dlg.m_OmitTime;
    return item;
}

void AddFreeDate(CQuorvelDoc& doc, const CDlg_Lane_Print_Dets& dlg, const CFreeWeek& free) {
    auto* item = AddListItem<CRepItem_FreeWeek>(doc, dlg);
    item->m_Date = free.m_Date;
    item->m_Reason = free.m_Reason;
}

void OnFixturesByRound(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_Lane_Print_Dets dlg(&doc);
    if (!AskListDetails(doc, FALSE, dlg)) return;
    doc.DisplayItems(DisplayMode::Fixtures).RemoveAll();
    doc.m_ReportTitle = QStringLiteral("Fixtures by Round");
    bool listing = false;
    for (const CFreeWeek* entry : doc.m_RoundDates) {
        if (entry->m_FreeDate) {
            if (listing) AddFreeDate(doc, dlg, *entry);
            continue;
        }
        if (entry->m_FirstRound > dlg.m_LastRound) break;
        if (!listing && entry->m_FirstRound <= dlg.m_FirstRound && dlg.m_FirstRound <= entry->m_LastRound)
            listing = true;
        if (!listing) continue;
        for (int round = entry->m_FirstRound; round <= entry->m_LastRound; ++round)
            AddListItem<CRepItem_FixWeek>(doc, dlg)->m_Round = static_cast<BYTE>(round);
    }
    view.ShowDisplay(DisplayMode::Fixtures);
}

// The fixture lines of one team in the chosen rounds, with the free dates that fall between them.
void AddTeamFixtures(CQuorvelDoc& doc, const CDlg_Lane_Print_Dets& dlg, const CTeam& team) {
    CTime bound;
    if (dlg.m_FirstRound > 1) {
        for (const CFixture* fixture : doc.m_Fixtures) {
            if (fixture->m_Round != dlg.m_FirstRound) continue;
            bound = fixture->m_DateDue;
            break;
        }
    }
    // The free dates after the bound, in list order; each is listed at most once.
    std::vector<const CFreeWeek*> pending;
    for (const CFreeWeek* entry : doc.m_RoundDates)
        if (entry->m_FreeDate && entry->m_Date > bound) pending.push_back(entry);
    std::size_t next = 0;
    for (unsigned round = dlg.m_FirstRound; round <= dlg.m_LastRound; ++round) {
        int byes = 0;
        for (CFixture* fixture : doc.m_Fixtures) {
            if (fixture->m_Round != round) continue;
            if (fixture->IsByeMatch()) ++byes;
            const bool plays = fixture->m_TeamA == team.m_Number || fixture->m_TeamB == team.m_Number;
            if (!plays && !fixture->m_PositionRound) continue;
            while (next < pending.size() && pending[next]->m_Date < fixture->m_DateDue)
                AddFreeDate(doc, dlg, *pending[next++]);
            auto* line = AddListItem<CRepItem_FixTeam>(doc, dlg);
            line->m_pFixture = fixture;
            line->m_TeamNumber = team.m_Number;
            line->m_ByeMatchesBefore = byes;
            // A position round names the team's match once it is set; nothing more of that round.
            if (fixture->m_PositionRound) break;
        }
    }
    if (next < pending.size()) AddFreeDate(doc, dlg, *pending[next]);
}

void OnFixturesByTeam(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_Lane_Print_Dets dlg(&doc);
    if (!AskListDetails(doc, TRUE, dlg)) return;
    if (doc.SelectTeams() == 0 || !doc.m_pSelectedTeams) return;
    doc.DisplayItems(DisplayMode::Fixtures).RemoveAll();
    bool first = true;
    for (CTeam* team : *doc.m_pSelectedTeams) {
        if (!first) doc.DisplayItems(DisplayMode::Fixtures).Emplace<CRepItem_Page>()->m_Shown = &doc;
        first = false;
        if (const CFontData* font = doc.m_pFontSlots[FontSlot::FixturesTitle].get()) doc.m_HeadingFont = *font;
        auto* title = doc.DisplayItems(DisplayMode::Fixtures).Emplace<CRepItem_Title>();
        title->m_Shown = &doc;
        // A team's name that could move the quote after it is a field of its own in the title.
        title->m_Text = QStringLiteral("%1 '%2'").arg(QStringLiteral("Fixtures for"),
                                                      FieldOfLine(team->m_Name, NeedsIsolating(team->m_Name)));
        title->m_TeamNumber = team->m_Number;
        if (!team->m_Bye) AddTeamFixtures(doc, dlg, *team);
    }
    view.ShowDisplay(DisplayMode::Fixtures);
}

void OnOutstandingFixtures(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.DisplayItems(DisplayMode::Fixtures).RemoveAll();
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round > doc.m_CurrentRound) break;
        if (PickerLists::IsFullyEntered(*fixture)) continue;
        auto* line = doc.DisplayItems(DisplayMode::Fixtures).Emplace<CRepItem_FixTeam>();
        line->m_Shown = &doc;
        line->m_pFixture = fixture;
        line->m_TeamNumber = CRepItem_FixTeam::kNoParticularTeam;
    }
    doc.m_ReportTitle =
        QStringLiteral("%1 %2").arg(QStringLiteral("Outstanding Fixtures as at Round")).arg(doc.m_CurrentRound);
    view.ShowDisplay(DisplayMode::Fixtures);
}

void OnReevaluate(CQuorvelView& view) {
    view.ClearBack();
    view.GetDocument().m_DisplayMode = DisplayMode::CurrentReport;
    FinishCommand(view, LeagueChange::Figures);
}

int ColumnsOf(int id) {
    return id - ID_FIXTURES_ONE_COLUMN + 1;
}

void OnColumns(CQuorvelView& view, int id) {
    CQuorvelDoc& doc = view.GetDocument();
    const auto columns = static_cast<BYTE>(ColumnsOf(id));
    // The columns are stored with the league: a change left unmarked would be lost at close.
    const bool changed = doc.m_FixtureColumns != columns;
    doc.m_FixtureColumns = columns;
    FinishCommand(view, (changed ? LeagueChange::StoredData : LeagueChange::Nothing) | LeagueChange::Figures);
}

}  // namespace

bool FixtureListCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_FIXTURES_RECAP_SHEETS:
            OnRecapSheets(view);
            return true;
        case ID_FIXTURES_MAKEUP_RECAP_SHEETS:
            OnMakeupRecapSheets(view);
            return true;
        case ID_FIXTURES_BY_ROUND:
            OnFixturesByRound(view);
            return true;
        case ID_FIXTURES_BY_TEAM:
            OnFixturesByTeam(view);
            return true;
        case ID_FIXTURES_OUTSTANDING:
            OnOutstandingFixtures(view);
            return true;
        case ID_FIXTURES_REEVALUATE:
            OnReevaluate(view);
            return true;
        case ID_FIXTURES_ONE_COLUMN:
        case ID_FIXTURES_TWO_COLUMNS:
        case ID_FIXTURES_THREE_COLUMNS:
            OnColumns(view, id);
            return true;
        default:
            return false;
    }
}

bool FixtureListUpdate(CQuorvelView& view, CmdUI& ui) {
    const bool ready = view.IsReady();
    switch (ui.id) {
        case ID_FIXTURES_RECAP_SHEETS:
        case ID_FIXTURES_BY_ROUND:
        case ID_FIXTURES_BY_TEAM:
        case ID_FIXTURES_REEVALUATE:
            ui.Enable(ready);
            return true;
        case ID_FIXTURES_MAKEUP_RECAP_SHEETS:
        case ID_FIXTURES_OUTSTANDING:
            ui.Enable(ready && AnyOutstanding(view.GetDocument()));
            return true;
        case ID_FIXTURES_ONE_COLUMN:
        case ID_FIXTURES_TWO_COLUMNS:
        case ID_FIXTURES_THREE_COLUMNS:
            ui.Enable(ready);
            ui.SetCheck(view.GetDocument().m_FixtureColumns == ColumnsOf(ui.id));
            return true;
        default:
            return false;
    }
}
