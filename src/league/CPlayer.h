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

#include "league/PlayerStatus.h"
#include "platform/Archive.h"
#include "platform/CTime.h"
#include "platform/Types.h"

class League;
class CFixture;
enum class Competition;

// One bowler of the league, or one robot: a vacancy player whose scores come from one of the
// league's four vacancy rules. Fixtures and teams refer to a player by m_Number, the player
// database by m_UniqueId. Besides the stored details and season figures the record carries what
// the evaluation works out for each competition (suffix S scratch, H handicap).
class CPlayer : public Serializable {
public:
    static constexpr const char* kClassName = "CPlayer";
    // A venue id is one byte: the per-venue figures have room for every id.
    static constexpr int kVenueIdCount = 256;
    static constexpr int kMaxGames = 4;
    static constexpr int kAwardGroups = 5;      // Male, Female, Junior, the three together, everyone
    static constexpr int kAwardLists = 4;       // high game and series, scratch and handicap
    static constexpr int kAwardCategories = 4;  // all, A, B, C
    static constexpr BYTE kMaxRobotNumber = 4;
    static constexpr BYTE kMaxAverageCategory = 3;
    static constexpr BYTE kMaxMonth = 12;

    // One side and position of a fixture the player bowled in.
    struct SubstituteHistoryEntry {
        QString m_DateText;
        int m_Games = 0;
        int m_Pins = 0;
        CTime m_Date;
    };

    // The archive's constructor: every figure 0, every string empty.
    CPlayer() = default;
    // A new bowler of the league.
    CPlayer(const QString& fullName, WORD number)
        : m_Number(number), m_FullName(fullName), m_Status(PlayerStatus::Male), m_Average(kNewPlayerAverage) {}
    CPlayer(const CPlayer&) = default;
    CPlayer& operator=(const CPlayer&) = default;
    ~CPlayer() override = default;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    void MakeFullName();
    void GetCategoryText(QString& text) const;
    // Tenths of a pin; 0 when the entering average may not be used, unless forced.
    WORD GetEnteringAverage(BOOL force) const;
    // The average of one competition; refreshes m_Average and, when their rules apply, the
    // reference of the maximum-drop rule and the 'Most Improved' base. Inline, below the class.
    inline double CalcAverage(Competition competition, int minGames);
    // Whether CalcAverage may still set a figure besides m_Average: the drop rule's reference or the
    // 'Most Improved' base, each taken once from the average of the moment. When it may not, only the
    // last of a run of CalcAverage calls leaves anything behind. Inline, below the class.
    inline bool AverageMayLatch(Competition competition) const;
    // Appends a game score to the competition's rolling window, which keeps his last m_WindowSize
    // scores; nothing while he has no rolling average.
    void PushScore(Competition competition, WORD score);
    // His season highs of one competition, those he bowled as a substitute included unless the league
    // keeps its stored highs only.
    WORD GetHighGame(Competition competition) const;
    WORD GetHighSeries(Competition competition) const;
    // TRUE when the player is in one of the rectangles where he was last drawn, each taken from
    // logical (twips) to device units first.
    BOOL HitTest(const QTransform& logicalToDevice, const QPoint& point) const;
    double GetAverageChange();
    double GetPercentGamesPlayed(Competition competition, int round) const;
    // Clears the figures of one competition, at the start of a split.
    void ResetStatistics(Competition competition);
    // Clears the four season highs of one competition, the highs by game and their venues.
    void ClearHighs(Competition competition);
    // TRUE when blindBit marks the game as blind and the player, a human bowler, has reached the league's
    // blind-game limit: the score sheet then asks whether to change him (CFixture::CheckBlindLimits).
    BOOL CheckBlindGameLimit(DWORD blindBit) const;
    void AddAverageBusterPoints(int score, const CFixture* fixture, int average);
    void BuildSubstituteHistory();
    // Every bowler's history of the league at once, as BuildSubstituteHistory gives each.
    static void BuildSubstituteHistories(League& league);
    void DumpSubstituteHistory() const;

    League* m_League = nullptr;
    // The last game scores of each competition, oldest first.
    QVector<WORD> m_WindowS;
    QVector<WORD> m_WindowH;
    BOOL m_RollingAverage = FALSE;
    WORD m_WindowSize = 0;
    WORD m_AwardCount = 0;
    BYTE m_RobotNumber = 0;  // 0 a bowler, 1 to 4 the vacancy rule of a robot
    BOOL m_ImprovedBaseLocked = FALSE;
    WORD m_ImprovedBase = 0;  // tenths
    WORD m_Number = 0;
    WORD m_Pin = 0;
    DWORD m_UniqueId = 0;  // key of the player database record
    WORD m_TeamNumber = 0;
    QString m_FullName;
    QString m_Surname;
    QString m_Forename;
    QString m_Address1;
    QString m_Address2;
    QString m_Address3;
    QString m_Address4;
    QString m_Postcode;
    QString m_PhoneHome;
    QString m_PhoneWork;
    QString m_PhoneMobile;
    QString m_User1;
    QString m_User2;
    QString m_AssociationNumber;
    BYTE m_BirthDay = 0;  // above 31, or a year of 0, means no date
    BYTE m_BirthMonth = 0;
    WORD m_BirthYear = 0;
    BYTE m_ExpiryDay = 0;
    BYTE m_ExpiryMonth = 0;
    WORD m_ExpiryYear = 0;
    WORD m_GamesS = 0;
    WORD m_WinsS = 0;  // half units
    WORD m_WinsH = 0;
    WORD m_PinsS = 0;
    WORD m_PinsH = 0;
    WORD m_HandicapPins = 0;
    WORD m_Status = 0;   // PlayerStatus bits
    WORD m_Average = 0;  // whole pins, truncated
    BYTE m_HandicapRound = 0;
    double m_StartAverage = 0.0;
    int m_Handicap = 0;
    // Per game of a match: [game][0] the highest scratch game, [game][1] the highest handicap game.
    std::array<std::array<WORD, 2>, kMaxGames> m_HighByGame{};
    WORD m_HighGameScratch = 0;
    WORD m_HighGameHcap = 0;
    WORD m_HighSeriesScratch = 0;
    WORD m_HighSeriesHcap = 0;
    std::array<BYTE, 4> m_HighVenue{};
    WORD m_CalcHighGameScratch = 0;
    WORD m_CalcHighGameHcap = 0;
    WORD m_CalcHighSeriesScratch = 0;
    WORD m_CalcHighSeriesHcap = 0;
    WORD m_AvgBusterPosition = 0;
    WORD m_RoundAvgBusterPosition = 0;
    std::array<WORD, 4> m_PlainPositions{};
    std::array<std::array<std::array<WORD, kAwardCategories>, kAwardLists>, kAwardGroups> m_AwardPositions{};
    // Where the player's name was last drawn: left(), top(), right() and bottom() are the edges in
    // twips, top and bottom in either order (see HitTestRects).
    QList<QRect> m_Rects;
    std::int32_t m_Arrears = 0;  // hundredths owed, kept by the arrears dialogs
    int m_RankPosition = 0;
    // Set by the custom player statistics table as it prepares: the player's number in its list, and
    // whether its team line counted the player. Not stored.
    int m_ListNumber = 0;
    BOOL m_CountedInTeamLine = FALSE;
    int m_AverageBusterPoints = 0;
    int m_RoundAverageBusterPoints = 0;
    int m_GamesOverAverageH = 0;
    int m_GamesOverAverageS = 0;
    BYTE m_AverageCategory = 0;  // 0 none, 1 A, 2 B, 3 C
    DWORD m_Dword1 = 0;          // reserved, carried unchanged
    BYTE m_MembershipType = 0;
    WORD m_DropBaseAverage = 0;  // tenths; 0 until set
    WORD m_BlindGamesH = 0;
    WORD m_BlindGamesS = 0;
    int m_JuniorOrder = 0;
    int m_JuniorCategory = 0;
    QString m_JuniorCategoryName;
    WORD m_GamesH = 0;
    WORD m_EnteringAverageStored = 0;  // tenths
    WORD m_StoredImprovedBase = 0;     // tenths
    WORD m_EnteringAverage = 0;        // tenths
    std::vector<SubstituteHistoryEntry> m_SubstituteHistory;
    // A venue's figures are seldom wanted: kept after the season figures every match adds to, which they
    // would otherwise spread over many more cache lines. Most leagues have no venues, and the season reset
    // clears the arrays only once a match at a venue has added to them (m_VenueFiguresSet).
    bool m_VenueFiguresSet = false;
    std::array<int, kVenueIdCount> m_VenuePinsS{};
    std::array<int, kVenueIdCount> m_VenuePinsH{};
    std::array<WORD, kVenueIdCount> m_VenueGamesS{};
    std::array<WORD, kVenueIdCount> m_VenueGamesH{};

private:
    static constexpr WORD kNewPlayerAverage = 5;

    // The figures each competition keeps of its own, which a split starts again.
    struct CompetitionFigures {
        WORD CPlayer::*games;
        WORD CPlayer::*pins;
        WORD CPlayer::*wins;
        WORD CPlayer::*highGame;
        WORD CPlayer::*highSeries;
        WORD CPlayer::*calcHighGame;
        WORD CPlayer::*calcHighSeries;
        int highGameSlot;  // of m_HighVenue
        int highSeriesSlot;
        int byGame;  // the entry of m_HighByGame
        std::array<int, kVenueIdCount> CPlayer::*venuePins;
        std::array<WORD, kVenueIdCount> CPlayer::*venueGames;
        int CPlayer::*gamesOverAverage;
        WORD CPlayer::*blindGames;
        QVector<WORD> CPlayer::*window;
    };
    static const CompetitionFigures& FiguresOf(Competition competition);

    // CalcAverage under every rule.
    double CalcAverageInFull(Competition competition, int minGames);
    // Whether his pins over his games alone decide CalcAverage(competition, minGames): both are counted, no
    // window, no entering average and no drop rule has a say, and no figure can latch.
    inline bool AverageIsPinsOverGames(Competition competition, int minGames) const;

    bool EnteringAverageUsable() const;
};
