#pragma once

#include <QString>

#include "league/CFixture.h"
#include "platform/Archive.h"
#include "platform/Types.h"

class CPlayer;
class League;
enum class Competition;

// The kind of a bonus rule, as bits of CBonusPts::m_Rules. A rule with none of OverAverageBy,
// WinningAllPoints and EqualsAverage is a range rule.
namespace BonusRule {
constexpr BYTE Series = 0x01;    // else game
constexpr BYTE Team = 0x02;      // else solo
constexpr BYTE Handicap = 0x04;  // else scratch
constexpr BYTE OverAverageBy = 0x08;
constexpr BYTE WinningAllPoints = 0x10;
constexpr BYTE EqualsAverage = 0x20;
}  // namespace BonusRule

// One bonus-point rule.
class CBonusPts : public Serializable {
public:
    static constexpr const char* kClassName = "CBonusPts";
    static constexpr BYTE kNewRulePoints = 2;  // one point

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    // The rule as the bonus-points page lists it.
    void GetDescription(QString& text) const;
    // The rule's points as the competition holds points: its half points, or hundredths where Petersen
    // points apply, as every other point value there.
    int AwardedPoints(const League& league, Competition competition) const;
    // The rule's points (AwardedPoints) for one bowler's game or series.
    int CalcSoloBonus(CPlayer* player, WORD score, WORD average, Competition competition) const;
    // The rule's points (AwardedPoints) for side A (or side B) of a fixture as a team; each paid cell is
    // written into the side's bonus cells and running totals (CFixture::m_BonusA/B).
    int CalcFixtureBonus(BOOL sideB, CFixture* fixture, Competition competition) const;
    // The same with the side's scratch game totals given, each as CFixture::GameTotal gives it, for a
    // caller that has them at hand.
    int CalcFixtureBonus(BOOL sideB, CFixture* fixture, const std::array<int, CFixture::kMaxGames>& gameTotals,
                         Competition competition) const;

    // CalcSoloBonus in two steps, for a caller that tests every bowler of a match: the rule and the
    // league's settings taken once into a value the compiler keeps in registers, then each human bowler's
    // score against his average.
    struct SoloTest {
        BYTE rules = 0;
        int points = 0;  // AwardedPoints
        int margin = 0;
        int gamesPerMatch = 0;

        int Bonus(WORD score, WORD average) const {
            WORD target = average;
            if (rules & BonusRule::Series) target = static_cast<WORD>(average * gamesPerMatch);
            // Whether a score is over its target is as good as random: worked out without a branch.
            const bool over = (rules & BonusRule::OverAverageBy) != 0 && score > target + margin;
            const bool equal = (rules & BonusRule::EqualsAverage) != 0 && score == target + margin;
            return points & -static_cast<int>(over | equal);
        }
    };
    SoloTest PrepareSoloTest(const League& league, Competition competition) const;

    BYTE m_Rules = 0;                // BonusRule bits
    WORD m_From = 0;                 // lower bound of a range rule
    WORD m_To = 0;                   // upper bound of a range rule, or the margin of an average rule
    BYTE m_Points = kNewRulePoints;  // half points
    DWORD m_Dword1 = 0;              // reserved, carried through the file unchanged
    DWORD m_Dword2 = 0;              // reserved, carried through the file unchanged
    League* m_League = nullptr;      // set by the bonus calculation

private:
    // The margin a score must beat, less one when equalling the average earns over-average points.
    int Margin(const League& league, bool equalGainsApplies) const;
};
