#pragma once

#include "platform/Dialog.h"

class League;

// What "Expand League" and "Contract League" share: the start round, the rounds offered for the new
// size and the two lines that show the season the command will build.
class LeagueResizeDialog : public Dialog {
public:
    static constexpr int kIdStartRound = 1002;
    static constexpr int kIdRounds = 1029;
    static constexpr int kIdStartLabel = 1439;
    static constexpr int kIdRoundsBefore = 1440;
    static constexpr int kIdSeason = 1441;
    static constexpr int kIdSize = 1442;
    // The league counts its rounds in one byte; entries run while below this many rounds.
    static constexpr int kMaxSeason = 255;
    static constexpr int kOfferBelow = 81;

    League* m_League = nullptr;
    int m_RoundsChoice = 0;  // out: the rounds of the entry chosen
    int m_CycleLength = 0;   // rounds of one round-robin cycle at the new size
    BOOL m_Sync = FALSE;     // in: the schedule rule
    unsigned m_StartRound = 0;

protected:
    explicit LeagueResizeDialog(const DialogTemplate& t);

    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

    // Teams that play at the new size, for the size line.
    virtual int NewTeamCount() const = 0;
    // The season the command builds when `rounds` new rounds are chosen from the start round.
    virtual int SeasonFor(int rounds) const;
    // The first start round the season builds on, start round 0 counting as 1.
    int StartRound() const { return m_StartRound == 0 ? 1 : static_cast<int>(m_StartRound); }
    void OnStartKillFocus();

private:
    // Lists the rounds a season at the new size can have, keeping the chosen number where it stays.
    void FillRounds();
    void ShowSeason();
    int ChosenRounds();
};
