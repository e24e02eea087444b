#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "league/EvaluationState.h"
#include "league/LeagueModes.h"
#include "league/LeagueRecords.h"
#include "league/LeagueSettings.h"
#include "league/StoredLayouts.h"
#include "platform/CTime.h"
#include "platform/Types.h"

// The whole stored league: its settings, records and report layouts, with its modes and the evaluation's
// work values. What is worked out from it is declared beside its code (src/evaluation/*.h, the round
// edits, the CSV texts, the schedule). Nothing here asks the user or touches a file, and nothing knows
// what is shown: a record or a dialog that edits the league holds a League*. It can be read and written
// without a document (league/LeagueFile.h).
class League : public LeagueSettings,
               public LeagueRecords,
               public StoredLayouts,
               public LeagueModes,
               public EvaluationState {
public:
    League() = default;
    League(const League&) = delete;
    League& operator=(const League&) = delete;

    // Stored data changed: the document that holds the league marks itself modified (a league on its own
    // has nobody to tell). Records and dialogs call it after each change they make.
    void MarkModified() {
        if (m_OnModified) m_OnModified();
    }
    // Who is told by MarkModified; the document sets itself.
    void SetModifiedHook(std::function<void()> hook) { m_OnModified = std::move(hook); }

    // The league has fixtures and every team it is set up for, BYE teams included.
    BOOL IsLeagueReady() const;

    // ---- Kept from the league's own records when it is read and as it changes (not figures: those are
    // the evaluation's, src/evaluation/Evaluate.h) ----
    // Juniors that are neither robots nor resigned get the first category that fits their age.
    void AssignJuniorCategories();
    void UpdateSplitSeasonState();
    void CountFixturesPerRound();
    // The due date of the round's first fixture; beyond the schedule, the last fixture's plus 100 days.
    void GetRoundDate(WORD round, CTime& date) const;
    // Deals the floating substitutes over the first n + 1 of the three pseudo teams.
    void BuildFloatingSubsTeams(int n);
    // The players without a team in m_pFloatingSubsTeam; returns how many there are.
    int BuildFloatingSubsTeam();

private:
    std::function<void()> m_OnModified;
};
