#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QVector>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Archive.h"
#include "platform/Types.h"

class League;
class CFixture;
class CPlayer;
enum class Competition;

// One team of the league: name and number, roster of player numbers, captain, option switches,
// start points and division, the stored pinfalls and highs, and the standings figures that the
// evaluation fills for each competition (suffix H handicap, S scratch).
class CTeam : public Serializable {
public:
    static constexpr const char* kClassName = "CTeam";

    // Ranking modes of GetRankingKey besides the standings rule codes 1 to 6.
    static constexpr BYTE kRankByPoints = 0;
    static constexpr BYTE kRankByCombinedPercentageWins = 8;

    // The archive's constructor: empty name and roster, every figure 0.
    CTeam() = default;
    CTeam(const QString& name, WORD number) : m_Name(name), m_Number(number) {}
    CTeam(const CTeam&) = default;
    CTeam& operator=(const CTeam&) = default;
    ~CTeam() override = default;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    // The team's standings key for one ranking mode in one competition; larger is better.
    int GetRankingKey(BYTE mode, Competition competition) const;
    // Orders the roster by the league's member order; an order by average takes the averages of one
    // competition.
    void SortMembers(Competition competition);
    // The members who are not robots, in roster order, each as the league's player or null for a number
    // that is no player of the league (such a number counts as a bowler). The lists that walk the bowlers
    // before the robots walk these; the roster keeps its own order, so drawing a list changes nothing.
    std::vector<CPlayer*> HumanMembers() const;
    // How many of them there are.
    int CountHumanMembers() const;
    BOOL AllMembersExist() const;
    // TRUE when the point is in one of the rectangles where the team was last drawn, each taken from
    // logical (twips) to device units first.
    BOOL HitTest(const QTransform& logicalToDevice, const QPoint& point) const;

    League* m_League = nullptr;
    QString m_Name;
    WORD m_Number = 0;
    WORD m_Captain = 0;  // player number, 0 = nobody
    WORD m_GamesH = 0;
    WORD m_GamesS = 0;
    WORD m_SeasonGamesH = 0;
    WORD m_SeasonGamesS = 0;
    int m_PyramidWonH = 0;  // half points
    int m_PyramidWonS = 0;
    int m_PyramidLostH = 0;
    int m_PyramidLostS = 0;
    double m_AverageH = 0.0;
    double m_AverageS = 0.0;
    int m_Points = 0;
    int m_WonH = 0;
    int m_WonS = 0;
    int m_PointsLost = 0;
    int m_LostH = 0;
    int m_LostS = 0;
    WORD m_DrawnS = 0;
    WORD m_DrawnH = 0;
    int m_GamesLostS = 0;  // half units
    int m_GamesLostH = 0;
    int m_GamesWonS = 0;
    int m_GamesWonH = 0;
    BOOL m_DeductPointsFromOpponents = FALSE;  // "Deduct points from opponents"
    BOOL m_Folded = FALSE;
    BOOL m_OptionFlag3 = FALSE;        // dropped by a league contraction: ranked last
    BOOL m_OmitFromHiStats = FALSE;    // "Vacancy - Omit from Hi Stats."
    BOOL m_OmitFromStandings = FALSE;  // "Vacancy - Omit from standings"
    BOOL m_Bye = FALSE;                // "BYE team - no fixtures at all."
    DWORD m_PinsS = 0;
    DWORD m_PinsH = 0;  // with handicap
    int m_HandicapPinsH = 0;
    // Scratch game, handicap game, scratch series, handicap series.
    std::array<WORD, 4> m_TeamHighs{};
    std::array<BYTE, 4> m_HighVenue{};
    WORD m_Options = 0;  // TeamOptions, packed from the switches above when stored
    WORD m_OrderB = 0;
    WORD m_OrderA = 0;
    WORD m_ReportPosition = 0;
    std::array<WORD, 4> m_AwardPositions{};
    // Player numbers of the members, in roster order.
    QVector<WORD> m_Members;
    // Where the team's name was last drawn: left(), top(), right() and bottom() are the edges in
    // twips, top and bottom in either order (see HitTestRects).
    QList<QRect> m_Rects;
    BYTE m_ScoreToRound = 0;  // "Score to Round" of a folded team
    BYTE m_Division = 0;
    std::int32_t m_Arrears = 0;  // hundredths owed by the team as a whole, kept by the arrears dialogs
    int m_PinsAgainstH = 0;
    int m_PinsAgainstS = 0;
    int m_GamesAgainstH = 0;
    int m_GamesAgainstS = 0;
    BYTE m_StartRound = 0;       // "Start Round" of a filled vacancy, 0 = from the start
    WORD m_StartPointsWon = 0;   // half points
    WORD m_StartPointsLost = 0;  // half points
    WORD m_BlindGamesH = 0;
    WORD m_BlindGamesS = 0;
    CFixture* m_pPyramidFixture = nullptr;
    // Stored places nothing reads, carried through the file unchanged.
    BYTE m_ReservedByte = 0;
    WORD m_ReservedWord1 = 0;
    WORD m_ReservedWord2 = 0;
    WORD m_ReservedWord3 = 0;

private:
    void PackOptions();
    void UnpackOptions();
};
