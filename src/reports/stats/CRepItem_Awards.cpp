#include "reports/stats/CRepItem_Awards.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"

namespace {

// The item gained its fonts in this version.
constexpr int kVersionFonts = 41;

constexpr WORD kFromRoundMask = 0x7FFF;
constexpr WORD kExcludeResignedBit = 0x8000;

constexpr BYTE kIndividualStyleBit = 0x01;
constexpr BYTE kAllAwardsBit = 0x02;
constexpr BYTE kPrintTitleBit = 0x04;
constexpr BYTE kCurrentRoundOnlyBit = 0x08;
constexpr int kColumnUnusedShift = 4;

constexpr BYTE kAllRoundsBit = 0x01;
constexpr BYTE kFirstAwardOnlyBit = 0x02;
constexpr BYTE kHighestAwardOnlyBit = 0x04;

BYTE Bit(BOOL flag, unsigned bit) {
    return flag ? static_cast<BYTE>(bit) : BYTE{0};
}

BOOL Flag(BYTE bits, unsigned bit) {
    return (bits & bit) ? TRUE : FALSE;
}

}  // namespace

void CRepItem_Awards::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_SexFilter);
    for (BYTE& sex : m_ColumnSex) ar.Io(sex);
    for (WORD& id : m_ColumnAwardId) ar.Io(id);
    ar.Io(m_AwardId);
    if (ar.IsStoring()) {
        // A first round above 32767 would otherwise turn into the resignation flag.
        m_FromRound &= kFromRoundMask;
        ar << static_cast<WORD>(m_FromRound | (m_ExcludeResigned ? kExcludeResignedBit : 0));
    } else {
        WORD from = 0;
        ar >> from;
        m_FromRound = from & kFromRoundMask;
        m_ExcludeResigned = (from & kExcludeResignedBit) ? TRUE : FALSE;
    }
    ar.Io(m_ToRound).Io(m_NumberToList);
    if (ar.IsStoring()) {
        BYTE flagsA = Bit(m_IndividualStyle, kIndividualStyleBit) | Bit(m_AllAwards, kAllAwardsBit) |
                      Bit(m_PrintTitle, kPrintTitleBit) | Bit(m_CurrentRoundOnly, kCurrentRoundOnlyBit);
        for (std::size_t i = 0; i < kColumnCount; ++i) flagsA |= Bit(m_ColumnUnused[i], 1u << (kColumnUnusedShift + i));
        ar << flagsA;
        ar << static_cast<BYTE>(Bit(m_AllRounds, kAllRoundsBit) | Bit(m_FirstAwardOnly, kFirstAwardOnlyBit) |
                                Bit(m_HighestAwardOnly, kHighestAwardOnlyBit));
    } else {
        BYTE flagsA = 0;
        BYTE flagsB = 0;
        ar >> flagsA >> flagsB;
        m_IndividualStyle = Flag(flagsA, kIndividualStyleBit);
        m_AllAwards = Flag(flagsA, kAllAwardsBit);
        m_PrintTitle = Flag(flagsA, kPrintTitleBit);
        m_CurrentRoundOnly = Flag(flagsA, kCurrentRoundOnlyBit);
        for (std::size_t i = 0; i < kColumnCount; ++i) m_ColumnUnused[i] = Flag(flagsA, 1u << (kColumnUnusedShift + i));
        m_AllRounds = Flag(flagsB, kAllRoundsBit);
        m_FirstAwardOnly = Flag(flagsB, kFirstAwardOnlyBit);
        m_HighestAwardOnly = Flag(flagsB, kHighestAwardOnlyBit);
    }
    if (!FieldPresent(ar, kVersionFonts)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
}

void CRepItem_Awards::ApplyDefaultFonts() {
    if (CopyDefaultFont(m_HeaderFont, FontSlot::AwardsHddr)) CopyDefaultFont(m_DetailFont, FontSlot::AwardsDets);
}

void CRepItem_Awards::CopyFrom(const CRepItem_Awards& other) {
    CopyKindAndPage(other);
    m_ColumnAwardId = other.m_ColumnAwardId;
    m_SexFilter = other.m_SexFilter;
    m_ColumnSex = other.m_ColumnSex;
    m_AwardId = other.m_AwardId;
    m_AllAwards = other.m_AllAwards;
    m_IndividualStyle = other.m_IndividualStyle;
    m_AllRounds = other.m_AllRounds;
    m_FirstAwardOnly = other.m_FirstAwardOnly;
    m_HighestAwardOnly = other.m_HighestAwardOnly;
    m_FromRound = other.m_FromRound;
    m_ToRound = other.m_ToRound;
    m_NumberToList = other.m_NumberToList;
    m_ColumnUnused = other.m_ColumnUnused;
    m_PrintTitle = other.m_PrintTitle;
    m_CurrentRoundOnly = other.m_CurrentRoundOnly;
    m_ExcludeResigned = other.m_ExcludeResigned;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
}
