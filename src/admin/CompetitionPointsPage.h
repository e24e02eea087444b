#pragma once

#include <array>

#include "admin/CompetitionSetup.h"
#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Points": the points one competition gives per game and series, for individual duels and for the
// team, typed in whole points and kept in half points, with the totals a match can give.
class CompetitionPointsPage : public LiveEditing<PropertyPage> {
public:
    static constexpr int kColumns = 5;  // G1 to G4, then the series
    static constexpr int kSeries = 4;
    static constexpr int kIdIndividual = 1021;
    static constexpr int kIdTeam = 1022;
    static constexpr int kIdCycleOpponents = 1023;
    static constexpr int kIdMostWins = 1024;
    static constexpr int kIdBlindsCannotWin = 1025;
    static constexpr std::array<int, kColumns> kIdIndividualPoints{1002, 1003, 1004, 1005, 1006};
    static constexpr std::array<int, kColumns> kIdTeamPoints{1007, 1008, 1009, 1010, 1011};
    static constexpr std::array<int, kColumns> kIdHeadings{1041, 1042, 1043, 1044, 1045};
    static constexpr int kIdIndividualTotal = 1046;
    static constexpr int kIdTeamTotal = 1047;
    static constexpr int kIdBonus = 1048;
    static constexpr int kIdMaxPoints = 1049;

    CompetitionPointsPage(const CompetitionSetup& competition, int templateId);

    BOOL m_IndividualOn = FALSE;
    BOOL m_TeamOn = FALSE;
    std::array<int, kColumns> m_Individual{};  // whole points
    std::array<int, kColumns> m_Team{};
    BOOL m_CycleOpponents = FALSE;
    BOOL m_MostWins = FALSE;
    BOOL m_BlindsCannotWin = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void RefreshEnabling() override;

private:
    static DialogTemplate MakeTemplate(int templateId);
    // The byte a points edit writes: a game entry of m_GamePoints or the row's series setting.
    BYTE& Setting(bool team, int column) const;

    const CompetitionSetup& m_Competition;
};
