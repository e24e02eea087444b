#include "reports/stats/CRepItem_best.h"

#include <algorithm>

#include "league/FontSlot.h"

namespace {

constexpr BYTE kScoreKindMask = 0x0F;
// The last score kind with a name (over average).
constexpr BYTE kLastScoreKind = 2;
constexpr BYTE kCurrentRoundOnlyBit = 0x20;
constexpr BYTE kTeamsBit = 0x40;
constexpr WORD kNumberToListMask = 0x3FFF;
constexpr int kGameShift = 14;
constexpr WORD kGameMask = 0x03;

}  // namespace

void CRepItem_best::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_TwoColumns);
    if (ar.IsStoring()) {
        // The packed fields keep only the bits they have, so that one never spills into the next.
        ar << static_cast<BYTE>((m_ScoreKind & kScoreKindMask) | (m_CurrentRoundOnly ? kCurrentRoundOnlyBit : 0) |
                                (m_Teams ? kTeamsBit : 0));
        ar << m_Sex;
        ar << static_cast<WORD>((m_NumberToList & kNumberToListMask) | ((m_Game & kGameMask) << kGameShift));
    } else {
        BYTE flags = 0;
        WORD count = 0;
        ar >> flags >> m_Sex >> count;
        // The kind picks the title's name from a table of three.
        m_ScoreKind = std::min<BYTE>(flags & kScoreKindMask, kLastScoreKind);
        m_CurrentRoundOnly = (flags & kCurrentRoundOnlyBit) ? TRUE : FALSE;
        m_Teams = (flags & kTeamsBit) ? TRUE : FALSE;
        m_NumberToList = count & kNumberToListMask;
        m_Game = static_cast<BYTE>((count >> kGameShift) & kGameMask);
    }
    ar.Io(m_FromRound).Io(m_ToRound);
    m_HeaderFont.Serialize(ar);
    m_DetailFont.Serialize(ar);
}

void CRepItem_best::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::BestStatisticsHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::BestStatisticsDets);
}

void CRepItem_best::CopyFrom(const CRepItem_best& other) {
    CopyKindAndPage(other);
    m_Doc = other.m_Doc;
    m_Generated = other.m_Generated;
    m_RowIndex = other.m_RowIndex;
    m_TwoColumns = other.m_TwoColumns;
    m_ScoreKind = other.m_ScoreKind;
    m_Teams = other.m_Teams;
    m_CurrentRoundOnly = other.m_CurrentRoundOnly;
    m_Sex = other.m_Sex;
    m_Game = other.m_Game;
    m_FromRound = other.m_FromRound;
    m_ToRound = other.m_ToRound;
    m_NumberToList = other.m_NumberToList;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
}
