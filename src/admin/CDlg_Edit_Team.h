#pragma once

#include <QString>
#include <optional>

#include "platform/Dialog.h"

class League;
class CTeam;

// "Edit Teams" (template 205): one team's name, captain and special roles (vacancy, bye, folded,
// filled vacancy with its start round and points), written into the team as the user changes them.
// There is no undo: Cancel keeps what was written, and the opener marks the league modified when
// m_Modified says something changed.
class CDlg_Edit_Team : public Dialog {
public:
    static constexpr int kTemplateId = 205;
    static constexpr int kIdName = 1228;
    static constexpr int kIdCaptain = 1029;
    static constexpr int kIdOmitFromStandings = 1022;
    static constexpr int kIdOmitFromHiStats = 1023;
    static constexpr int kIdBye = 1024;
    static constexpr int kIdFolded = 1025;
    static constexpr int kIdScoreToRound = 1016;
    static constexpr int kIdDeductPoints = 1026;
    static constexpr int kIdVacancyFilled = 1027;
    static constexpr int kIdStartRound = 1017;
    static constexpr int kIdStartPointsWon = 1003;
    static constexpr int kIdStartPointsLost = 1004;

    CDlg_Edit_Team();

    // The team's document, taken from the team when the dialog opens (the league itself otherwise).
    League* m_League = nullptr;
    CTeam* m_pTeam = nullptr;
    BOOL m_Modified = FALSE;

    // Start points as the team holds them: hundredths while Petersen points apply to a competition the
    // league runs, else half points. An emptied field reads as 0; text that is not one number (a point
    // or the locale's mark, digits, an optional sign) reads as nothing. The value is not bounded here:
    // one beyond what the team's word holds (0 to kWordMax) is for the caller to refuse.
    static std::optional<qint64> ParseStartPoints(const QString& text, bool hundredths);
    // The message that refuses a value the field cannot hold: the range, in points.
    static QString StartPointsRangeMessage(bool hundredths);
    static QString FormatStartPoints(int value, bool hundredths);
    static bool StartPointsInHundredths(const League& league);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void FillCaptains();
    void OnCaptainChosen();
    void OnFlagClicked(int id, BOOL& flag);
    void OnByteChanged(int id, BYTE& field);
    void OnVacancyFilled();
    void OnStartPointsLeft(int id, WORD& field);
    void RefreshEnabling();
    bool Hundredths() const;

    QString m_Name;
    int m_CaptainRow = -1;
    int m_ScoreToRound = 0;
    int m_StartRound = 0;
    QString m_StartPointsWon;
    QString m_StartPointsLost;
};
