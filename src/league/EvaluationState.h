#pragma once

#include <array>
#include <memory>

#include "platform/ObjectList.h"
#include "platform/Types.h"

class CAwardData;
class CTeam;

// The evaluation's work values: worked out afresh by each evaluation from the stored league, never stored.
struct EvaluationState {
    static constexpr int kDivisionCount = 16;

    // Out of line, where the work lists' records are whole.
    EvaluationState();
    ~EvaluationState();
    EvaluationState(const EvaluationState&) = delete;
    EvaluationState& operator=(const EvaluationState&) = delete;

    // What a new league does not inherit of the work values: the floating substitutes' teams and the award
    // work list. The rest is worked out afresh by the next evaluation.
    void ForgetLeague();

    // [0-15] teams per division; [16 + d] teams in the divisions before division d.
    std::array<BYTE, 2 * kDivisionCount> m_DivisionTables{};
    // Per round number: fixtures without a BYE team, and all fixtures.
    std::array<BYTE, 256> m_MatchesPerRound{};
    std::array<BYTE, 256> m_FixturesPerRound{};
    std::array<int, 2> m_PositionRoundWork{};  // points in one match: [0] handicap, [1] scratch

    // ---- Awards ----
    ObjectList<CAwardData> m_AwardResultsWork;  // built by the award evaluation
    // Players who are neither robots nor resigned: rows Male, Female, Junior, all; columns every
    // category, then A, B, C.
    std::array<std::array<int, 4>, 4> m_CategoryCounts{};
    std::array<WORD, 3> m_CategoryInUse{};  // the A, B, C columns of the row of all players

    // ---- Split state of the standings pass ----
    BOOL m_SplitsActive = FALSE;
    int m_NumSplits = 0;

    // ---- Floating substitutes, owned by the league ----
    int m_NumFloatingSubs = 0;
    std::unique_ptr<CTeam> m_pFloatingSubsTeam;              // "Floating Subs": the players without a team
    std::array<std::unique_ptr<CTeam>, 3> m_pFloatingTeams;  // pseudo teams of the rankings

    BOOL m_SeasonComplete = FALSE;
};
