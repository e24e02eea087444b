#pragma once

#include <array>

#include "league/SubstituteLine.h"
#include "platform/Dialog.h"
#include "platform/Types.h"

class CPlayer;
class League;

// "Substitutes, Pacers, Incomplete games" (template 223): one position of one side, game by game: the
// bowler, handicap and score, whether the game is non-qualifying and whether its bowler is a pacer.
// RunSubstitutesDialog presets it from a line and copies the result back on OK; the
// bowler lists write the line's player numbers at once.
class CDlg_Substitutes : public Dialog {
public:
    static constexpr int kTemplateId = 223;
    static constexpr int kGames = 4;
    static constexpr std::array<int, kGames> kIdNonQual{1610, 1614, 1618, 1622};
    static constexpr std::array<int, kGames> kIdRow{1631, 1632, 1633, 1634};
    static constexpr std::array<int, kGames> kIdPlayer{1611, 1615, 1619, 1623};
    static constexpr std::array<int, kGames> kIdHandicap{1358, 1359, 1360, 1361};
    static constexpr std::array<int, kGames> kIdScore{1612, 1616, 1620, 1624};
    static constexpr std::array<int, kGames> kIdPacer{1613, 1617, 1621, 1625};
    static constexpr int kIdSamePlayer = 1023;
    static constexpr int kIdFromFloatingSubs = 1024;
    static constexpr int kIdFromTeam = 1026;
    static constexpr int kIdFromLeague = 1027;
    // The league file keeps one unsigned byte of a handicap.
    static constexpr int kMaxHandicap = 255;

    CDlg_Substitutes();

    League* m_League = nullptr;
    BOOL m_HandicapEntry = FALSE;
    BYTE m_TeamNumber = 0;
    SubstituteLine* m_pLine = nullptr;
    std::array<BOOL, kGames> m_NonQual{};
    std::array<int, kGames> m_GameHandicap{};
    std::array<unsigned, kGames> m_GameScore{};
    std::array<BOOL, kGames> m_Pacer{};
    BOOL m_SamePlayerAllGames = FALSE;
    BOOL m_FromFloatingSubs = FALSE;
    BOOL m_FromTeam = TRUE;
    BOOL m_FromLeague = FALSE;

    // A handicap as the dialog can take it: none below 0, none past what the league file keeps.
    static int PresetHandicap(int handicap);

    void RefillPlayerLists();
    void OnPlayerSelChange(int game);
    void OnNonQual(int game);
    void OnFromFloatingSubs();
    void OnFromTeam();
    void OnFromLeague();

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& SubstitutesTemplate();
    int GamesInPlay() const;
    // The line has one bowler in every game in play.
    bool OneBowlerEveryGame() const;
    unsigned MaxScore() const;
    // Selects the entry of the game's list carrying the player, adding one when the list has none.
    void SelectPlayer(int game, const CPlayer* player);
    // One source box clicked: `chosen` is that source's member; the others are cleared and the lists
    // refilled, unless the box refuses to be unticked.
    void ChooseSource(BOOL& chosen, bool mayUntick);
};

// The substitutes of one position of a score sheet, edited on the line; TRUE when confirmed, with the
// line's scores, pacer and non-qualifying marks taken from the dialog; FALSE leaves it unused.
BOOL RunSubstitutesDialog(League& league, SubstituteLine* line);
