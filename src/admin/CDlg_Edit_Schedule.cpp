/*
 * Edits the pairings of a round directly in the league's fixtures, with a snapshot of the old team
 * numbers as the way back. ShowRound takes the snapshot, OnEdit puts the round's teams into the
 * pool, and Place writes each pick into the current match. Picks alternate between side A and side
 * B, tracked by m_PickCount, while m_PickMatch is the match being filled. LeaveRound then compares
 * the fixtures with the snapshot to settle what changed, and RestorePairs undoes the lot. While
 * teams are still being placed, the round list and OK are disabled.
 */
#include "admin/CDlg_Edit_Schedule.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/RoundEdits.h"
#include "platform/UiHost.h"

CDlg_Edit_Schedule::CDlg_Edit_Schedule() : Dialog(EditTemplate()) {
    OnSelChange(kIdRounds, [this] { OnRoundChange(); });
    OnClicked(kIdEdit, [this] { OnEdit(); });
    OnClicked(kIdReset, [this] { OnReset(); });
    OnClicked(kIdRightLane, [this] { OnRightLane(); });
    OnClicked(kIdLeftLane, [this] { OnLeftLane(); });
    OnDoubleClick(kIdPool, [this] { OnPoolDoubleClick(); });
}

const DialogTemplate& CDlg_Edit_Schedule::EditTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("League Schedule Edit"), 330, 200)
                                        .ListBox(kIdRounds, 7, 7, 60, 160)
                                        .Button(kIdRightLane, QStringLiteral("Right Lane"), 75, 7, 75, 14)
                                        .ListBox(kIdSideA, 75, 24, 75, 143)
                                        .Button(kIdLeftLane, QStringLiteral("Left Lane"), 156, 7, 75, 14)
                                        .ListBox(kIdSideB, 156, 24, 75, 143)
                                        .ListBox(kIdPool, 240, 7, 83, 160)
                                        .Button(kIdEdit, QStringLiteral("Edit"), 75, 176, 50, 14)
                                        .Button(kIdReset, QStringLiteral("Reset"), 135, 176, 50, 14)
                                        .DefButton(IDOK, QStringLiteral("OK"), 273, 176, 50, 14);
    return t;
}

// The first fixture found for the round decides whether it counts as a position round. A round
// number without fixtures is refused too, so gaps in the numbering do not show up in the list.
// m_League must be set.
bool CDlg_Edit_Schedule::Editable(int round) const {
    int count = 0;
    const CFixture* first = nullptr;
    for (const CFixture* f : m_League->m_Fixtures) {
        if (f->m_Round != round) continue;
        if (!first) first = f;
        ++count;
    }
    return first && !first->m_PositionRound && count <= kScheduleRows;
}

void CDlg_Edit_Schedule::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("League Schedule Edit"));
    if (!m_League) return;
    int highest = 0;
    for (const CFixture* f : m_League->m_Fixtures) highest = std::max<int>(highest, f->m_Round);
    DlgItem rounds = Item(kIdRounds);
    for (int r = 1; r <= highest; ++r) {
        if (!Editable(r)) continue;
        m_RoundText = QStringLiteral("%1 %2").arg(QStringLiteral("Round")).arg(r);
        // Skipped rounds make row and round number differ: if round 3 is left out, the third row
        // stands for round 4. The number is therefore kept as item data.
        rounds.SetItemData(rounds.AddString(m_RoundText), static_cast<ItemData>(r));
    }
    if (rounds.GetCount() == 0) {
        EnableItem(kIdEdit, false);
        EnableItem(kIdReset, false);
        EnableItem(kIdRightLane, false);
        EnableItem(kIdLeftLane, false);
        return;
    }
    rounds.SetCurSel(0);
    ShowRound(static_cast<int>(rounds.GetItemData(0)));
}

// Overwrites the snapshot with whatever the fixtures hold now. Edits to the previous round must be
// settled first, by LeaveRound or RestorePairs, or the old pairs are lost.
void CDlg_Edit_Schedule::ShowRound(int round) {
    m_ShownRound = round;
    DlgItem sideA = Item(kIdSideA);
    DlgItem sideB = Item(kIdSideB);
    sideA.ResetContent();
    sideB.ResetContent();
    Item(kIdPool).ResetContent();
    m_MatchCount = 0;
    for (CFixture* f : m_League->m_Fixtures) {
        // The row limit also guards the fixed-size arrays filled below.
        if (f->m_Round != round || m_MatchCount >= kScheduleRows) continue;
        m_SavedTeamA[m_MatchCount] = f->m_TeamA;
        m_SavedTeamB[m_MatchCount] = f->m_TeamB;
        m_Matches[m_MatchCount++] = f;
        const CTeam* a = m_League->FindTeam(f->m_TeamA);
        const CTeam* b = m_League->FindTeam(f->m_TeamB);
        // A number that finds no team still adds a blank row, so the two lists stay lined up match
        // by match.
        sideA.AddString(a ? a->m_Name : QString());
        sideB.AddString(b ? b->m_Name : QString());
    }
    EnableItem(IDOK, true);
    EnableItem(kIdRounds, true);
    EnableItem(kIdEdit, true);
    EnableItem(kIdReset, false);
    EnableItem(kIdRightLane, false);
    EnableItem(kIdLeftLane, false);
}

void CDlg_Edit_Schedule::OnRoundChange() {
    EnableItem(kIdReset, false);
    // The round being left is settled while m_Matches and the snapshot still describe it;
    // ShowRound replaces both.
    LeaveRound();
    DlgItem rounds = Item(kIdRounds);
    const int row = rounds.GetCurSel();
    if (row >= 0) ShowRound(static_cast<int>(rounds.GetItemData(row)));
}

void CDlg_Edit_Schedule::RestorePairs() {
    for (int m = 0; m < m_MatchCount; ++m) {
        CFixture* f = m_Matches[m];
        // The saved numbers came from these same fields, so narrowing them back loses nothing. The
        // team pointers are looked up again to agree with the numbers.
        f->m_TeamA = static_cast<BYTE>(m_SavedTeamA[m]);
        f->m_TeamB = static_cast<BYTE>(m_SavedTeamB[m]);
        f->m_pTeamA = m_League->FindTeam(f->m_TeamA);
        f->m_pTeamB = m_League->FindTeam(f->m_TeamB);
    }
    m_Edited = FALSE;
}

void CDlg_Edit_Schedule::LeaveRound() {
    if (!m_Edited) return;
    std::vector<CFixture*> changed;
    int played = 0;
    for (int m = 0; m < m_MatchCount; ++m) {
        CFixture* f = m_Matches[m];
        // A match that ended up with its old pair on the same sides keeps its results. Swapped
        // sides count as a change: 3 against 5 turned into 5 against 3 is reset.
        if (f->m_TeamA == m_SavedTeamA[m] && f->m_TeamB == m_SavedTeamB[m]) continue;
        changed.push_back(f);
        if (FixtureHoldsResults(*f)) ++played;
    }
    if (played > 0) {
        const QString question = QStringLiteral("%1 %2").arg(played).arg(
            QStringLiteral("matches already played will be removed!  Continue?"));
        // No is the default button. Answering No restores the whole round, including changed
        // matches that held no results.
        if (MessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
            RestorePairs();
            return;
        }
    }
    // The results belonged to the old pairs: a rearranged match starts again.
    for (CFixture* f : changed) f->Reset();
    m_Edited = FALSE;
}

bool CDlg_Edit_Schedule::Available(int team) const {
    // Makes any number fit to ask about: 0, the "nothing chosen" value of PoolChoice, and numbers
    // past the end of the table are simply not available.
    return team > 0 && team < static_cast<int>(m_TeamAvailable.size()) && m_TeamAvailable[team];
}

void CDlg_Edit_Schedule::OnEdit() {
    Item(kIdSideA).ResetContent();
    Item(kIdSideB).ResetContent();
    int highest = 0;
    for (const CTeam* team : m_League->m_Teams) highest = std::max<int>(highest, team->m_Number);
    // One entry more than the highest number, so a team number indexes the table directly: highest
    // 12 needs 13 entries, with entry 0 unused.
    m_TeamAvailable.assign(static_cast<std::size_t>(highest) + 1, FALSE);
    // A side naming no team (a damaged file) is left out of the pool.
    for (int m = 0; m < m_MatchCount; ++m)
        for (int team : {m_SavedTeamA[m], m_SavedTeamB[m]})
            if (team > 0 && team <= highest && m_League->FindTeam(static_cast<WORD>(team)))
                m_TeamAvailable[team] = TRUE;
    // The round cannot be left through the list or OK while it is partly paired. FillPool opens
    // both again when the last team is placed.
    EnableItem(kIdRounds, false);
    EnableItem(IDOK, false);
    EnableItem(kIdEdit, false);
    EnableItem(kIdReset, true);
    EnableItem(kIdRightLane, true);
    EnableItem(kIdLeftLane, false);
    // An even pick count means side A is next, so picking starts with the right lane of the first
    // match.
    m_PickMatch = 0;
    m_PickCount = 0;
    FillPool();
}

void CDlg_Edit_Schedule::FillPool() {
    DlgItem pool = Item(kIdPool);
    pool.ResetContent();
    std::vector<const CTeam*> teams;
    for (const CTeam* team : m_League->m_Teams)
        if (Available(team->m_Number)) teams.push_back(team);
    // Teams of the same name keep their league order.
    std::stable_sort(teams.begin(), teams.end(), [](const CTeam* a, const CTeam* b) { return a->m_Name < b->m_Name; });
    for (const CTeam* team : teams)
        pool.SetItemData(pool.AddString(team->m_Name), static_cast<ItemData>(team->m_Number));
    // In a round of 3 matches, five picks leave one team, an odd count and match index 2, so the
    // team goes to side B without a click. The odd count matters: with an even one, side A would
    // be next.
    if (teams.size() == 1 && m_PickCount % 2 == 1 && m_PickMatch < m_MatchCount) {
        // The last team has only one place left.
        pool.SetCurSel(0);
        Place(1, teams.front()->m_Number);
        pool.ResetContent();
        EnableItem(kIdRounds, true);
        EnableItem(IDOK, true);
        // Place has just enabled Right Lane for a next match, so the buttons are turned off after
        // it.
        EnableItem(kIdRightLane, false);
        EnableItem(kIdLeftLane, false);
    } else if (teams.empty()) {
        // Reached when the pool runs out on a side A pick, which happens if OnEdit left out a side
        // and the number of teams is odd.
        EnableItem(kIdRounds, true);
        EnableItem(IDOK, true);
        EnableItem(kIdRightLane, false);
        EnableItem(kIdLeftLane, false);
    }
}

int CDlg_Edit_Schedule::PoolChoice() {
    DlgItem pool = Item(kIdPool);
    const int row = pool.GetCurSel();
    return row < 0 ? 0 : static_cast<int>(pool.GetItemData(row));
}

// Takes side 0 for A and anything else for B. The number and the pointer in the fixture are set
// together, and the team leaves the pool table at once. The lane buttons are switched so that the
// other side comes next, and the match advances only after side B. The pool list itself is not
// redrawn here; the callers see to that.
void CDlg_Edit_Schedule::Place(int side, int team) {
    if (m_PickMatch >= m_MatchCount || !Available(team)) return;
    CFixture* f = m_Matches[m_PickMatch];
    CTeam* chosen = m_League->FindTeam(static_cast<WORD>(team));
    m_TeamAvailable[team] = FALSE;
    m_Edited = TRUE;
    ++m_PickCount;
    if (side == 0) {
        f->m_TeamA = static_cast<BYTE>(team);
        f->m_pTeamA = chosen;
        Item(kIdSideA).AddString(chosen ? chosen->m_Name : QString());
        EnableItem(kIdRightLane, false);
        EnableItem(kIdLeftLane, true);
    } else {
        f->m_TeamB = static_cast<BYTE>(team);
        f->m_pTeamB = chosen;
        Item(kIdSideB).AddString(chosen ? chosen->m_Name : QString());
        EnableItem(kIdRightLane, true);
        EnableItem(kIdLeftLane, false);
        ++m_PickMatch;
    }
}

void CDlg_Edit_Schedule::OnRightLane() {
    const int team = PoolChoice();
    // The turn is checked here as well as through the enabled buttons, and a click without a
    // selection yields 0 and does nothing.
    if (m_PickCount % 2 != 0 || !Available(team)) return;
    Place(0, team);
    FillPool();
}

void CDlg_Edit_Schedule::OnLeftLane() {
    const int team = PoolChoice();
    if (m_PickCount % 2 != 1 || !Available(team)) return;
    Place(1, team);
    FillPool();
}

void CDlg_Edit_Schedule::OnPoolDoubleClick() {
    // A double click goes to whichever side is due, so a round can be paired from the pool alone.
    m_PickCount % 2 == 0 ? OnRightLane() : OnLeftLane();
}

void CDlg_Edit_Schedule::OnReset() {
    // Must come before ShowRound, which would otherwise save the half-edited pairs as the ones to
    // go back to.
    RestorePairs();
    ShowRound(m_ShownRound);
}

void CDlg_Edit_Schedule::OnOK() {
    // Answering No to the question puts the old pairs back but does not keep the dialog open.
    LeaveRound();
    Dialog::OnOK();
}

void CDlg_Edit_Schedule::OnCancel() {
    // Escape or the close box: no round stays half paired or with results under other teams.
    if (m_Edited) RestorePairs();
    Dialog::OnCancel();
}
