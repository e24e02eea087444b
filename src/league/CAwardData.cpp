#include "league/CAwardData.h"

#include "league/CPlayer.h"
#include "league/League.h"

void CAwardData::Serialize(Archive& ar) {
    ar.Io(m_Id);
    ar.Io(m_Round);
    ar.Io(m_MatchNumber);
    ar.Io(m_AwardId);
    ar.Io(m_PlayerNumber);
    ar.Io(m_Game);
    if (ar.GetVersion() < kVersionScore) {
        // Only manual awards were stored then, and they carry no score.
        if (ar.IsLoading()) {
            m_RuleType = 0;
            m_Score = 0;
        }
        return;
    }
    ar.Io(m_RuleType);
    ar.Io(m_Score);
}

void CAwardData::Copy(const CAwardData& other) {
    m_League = other.m_League;
    m_Id = other.m_Id;
    m_Round = other.m_Round;
    m_MatchNumber = other.m_MatchNumber;
    m_AwardId = other.m_AwardId;
    m_PlayerNumber = other.m_PlayerNumber;
    m_Average = other.m_Average;
    m_Game = other.m_Game;
    m_RuleType = other.m_RuleType;
    m_Score = other.m_Score;
}

QString CAwardData::GetNameKey() const {
    // A manual award outlives its winner when the player is deleted; it then sorts as a nameless
    // winner rather than failing.
    const CPlayer* winner = m_League ? m_League->FindPlayer(m_PlayerNumber) : nullptr;
    if (!winner) return QString();
    return winner->m_Surname + QLatin1Char('=') + winner->m_Forename;
}

BOOL CAwardData::RanksAbove(const CAwardData& other) const {
    if (m_AwardId != other.m_AwardId) return m_AwardId > other.m_AwardId;
    if (m_Score != other.m_Score) return m_Score > other.m_Score;
    if (m_Round != other.m_Round) return m_Round > other.m_Round;
    // QString orders by UTF-16 code units, case-sensitive.
    return GetNameKey() > other.GetNameKey();
}

BOOL CAwardData::RanksBelow(const CAwardData& other) const {
    if (m_AwardId != other.m_AwardId) return m_AwardId < other.m_AwardId;
    if (m_Round != other.m_Round) return m_Round < other.m_Round;
    return GetNameKey() < other.GetNameKey();
}
