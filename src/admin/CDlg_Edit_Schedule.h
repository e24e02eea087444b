#pragma once

#include <array>
#include <vector>

#include "platform/Dialog.h"

class CFixture;
class League;

// "League Schedule Edit" (template 262): the pairs of one round taken apart and put together again by
// hand, team by team, into the right lane (side A) and the left lane (side B) of each match. The
// fixtures change as the teams are picked; leaving a rearranged round erases the results of the matches
// that changed, after asking when any held results.
class CDlg_Edit_Schedule : public Dialog {
public:
    static constexpr int kTemplateId = 262;
    static constexpr int kIdPool = 1863;
    static constexpr int kIdRounds = 1864;
    static constexpr int kIdSideA = 1865;
    static constexpr int kIdSideB = 1866;
    static constexpr int kIdRightLane = 1867;
    static constexpr int kIdLeftLane = 1868;
    static constexpr int kIdEdit = 1222;
    static constexpr int kIdReset = 1223;
    // The matches of one round the dialog holds, a row of each lane list apiece: a league holds at most 50
    // teams (LeagueSettings::kMaxMatches, its BYE teams among them), two to a match, so a round has at most
    // 25 matches. A round of more is not offered for editing.
    static constexpr int kScheduleRows = 25;

    CDlg_Edit_Schedule();

    League* m_League = nullptr;
    QString m_RoundText;
    int m_ShownRound = 1;
    BOOL m_Edited = FALSE;
    int m_MatchCount = 0;
    std::array<int, kScheduleRows> m_SavedTeamA{};
    std::array<int, kScheduleRows> m_SavedTeamB{};
    std::array<CFixture*, kScheduleRows> m_Matches{};
    std::vector<BOOL> m_TeamAvailable;  // by team number
    int m_PickMatch = 0;
    int m_PickCount = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    static const DialogTemplate& EditTemplate();
    // A round the editor can take: fixtures there are, at most 25 of them, and not a position round.
    bool Editable(int round) const;
    void ShowRound(int round);
    void OnRoundChange();
    void OnEdit();
    void OnRightLane();
    void OnLeftLane();
    void OnPoolDoubleClick();
    void OnReset();
    // Puts the shown round's pairs back as they were when it was shown.
    void RestorePairs();
    // The shown round is being left: its changed matches lose their results, after asking when they
    // hold any; No puts the pairs back instead.
    void LeaveRound();
    void FillPool();
    // The team chosen in the pool, or 0.
    int PoolChoice();
    void Place(int side, int team);
    bool Available(int team) const;
};
