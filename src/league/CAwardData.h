#pragma once

#include <QString>

#include "platform/Archive.h"
#include "platform/Types.h"

class League;

// One issued award: who won which definition, in which match, with what score.
class CAwardData : public Serializable {
public:
    static constexpr const char* kClassName = "CAwardData";
    // Files before this version hold manual awards only, without rule or score.
    static constexpr BYTE kVersionScore = 45;

    CAwardData() = default;
    explicit CAwardData(WORD id) : m_Id(id) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    void Copy(const CAwardData& other);

    // Order of the evaluation work list: award id, score, round, each larger first, then the name key
    // that compares greater.
    BOOL RanksAbove(const CAwardData& other) const;
    // Order of the award list: award id, round, each smaller first, then the name key that compares
    // smaller.
    BOOL RanksBelow(const CAwardData& other) const;
    // The winner's surname, "=", forename; empty when the winner is no longer a player of the league.
    QString GetNameKey() const;

    League* m_League = nullptr;
    WORD m_Id = 0;
    WORD m_Round = 0;  // 0 = not counted
    WORD m_MatchNumber = 0;
    WORD m_AwardId = 0;  // m_Id of the CAwards definition
    WORD m_PlayerNumber = 0;
    WORD m_Average = 0;   // the average the evaluation used; not stored
    WORD m_Game = 0;      // game 1 to 4, 0 for a series
    BYTE m_RuleType = 0;  // the definition's AwardRule; 0 for a manual award
    WORD m_Score = 0;
};
