#include "app/LeagueSetupCommands.h"

#include <algorithm>
#include <array>

#include "admin/CDlg_Blind_Score.h"
#include "admin/CDlg_Handicap_Setup.h"
#include "admin/CDlg_Misc_Setup.h"
#include "admin/CDlg_Scratch_Setup.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "document/CQuorvelDoc.h"

namespace {

constexpr std::array<int, 4> kCommands{ID_LEAGUE_BLIND_SCORE_SETUP, ID_LEAGUE_SCRATCH_SETUP, ID_LEAGUE_HANDICAP_SETUP,
                                       ID_LEAGUE_MISC_SETUP};

// The live sheets write the league as they go and mark it modified themselves; however they close, the
// league is evaluated again and shown.
void RunLiveSheet(CQuorvelView& view, Dialog& dlg) {
    dlg.DoModal();
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
}

// A live sheet that is given the league it writes.
template <typename Sheet>
void RunLeagueSheet(CQuorvelView& view) {
    Sheet dlg;
    dlg.m_League = &view.GetDocument();
    RunLiveSheet(view, dlg);
}

// The handicap sheet also brings the figures on show up to date at OK: it is given what is shown and the
// document's flows.
void RunHandicapSetup(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_Handicap_Setup dlg(doc);
    dlg.m_Shown = &doc;
    RunLiveSheet(view, dlg);
}

// The blind settings are edited on working copies, copied back after OK only. OK marks the league
// modified even when nothing changed; the figures follow at the next evaluation.
void RunBlindScoreSetup(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_Blind_Score dlg;
    dlg.m_League = &doc;
    dlg.CopyFrom(doc);
    if (dlg.DoModal() != IDOK) return;
    dlg.CopyTo(doc);
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::KeepScreen);
}

}  // namespace

bool LeagueSetupCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_LEAGUE_BLIND_SCORE_SETUP:
            RunBlindScoreSetup(view);
            return true;
        case ID_LEAGUE_SCRATCH_SETUP:
            RunLeagueSheet<CDlg_Scratch_Setup>(view);
            return true;
        case ID_LEAGUE_HANDICAP_SETUP:
            RunHandicapSetup(view);
            return true;
        case ID_LEAGUE_MISC_SETUP:
            RunLeagueSheet<CDlg_Misc_Setup>(view);
            return true;
        default:
            return false;
    }
}

bool LeagueSetupUpdate(CQuorvelView& view, CmdUI& ui) {
    if (std::find(kCommands.begin(), kCommands.end(), ui.id) == kCommands.end()) return false;
    ui.Enable(view.IsReady());
    return true;
}
