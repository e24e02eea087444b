#include "reports/stats/CRepItem_Awards.h"

#include "league/CQuorvelDoc.h"
#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "reports/ReportLabels.h"
#include "reports/SexFilter.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_AwardsHeading.h"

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

// "All rounds" lists the awards of any round.
constexpr WORD kLastPossibleRound = 999;
constexpr unsigned kListedMaskBits = 32;

BYTE Bit(BOOL flag, unsigned bit) {
    return flag ? static_cast<BYTE>(bit) : BYTE{0};
}

BOOL Flag(BYTE bits, unsigned bit) {
    return (bits & bit) ? TRUE : FALSE;
}

// The bit of an award category in a player's m_AwardsListedMask; categories 32 apart share one.
DWORD ListedBit(WORD awardId) {
    return DWORD{1} << ((awardId + kListedMaskBits - 1) % kListedMaskBits);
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

void CRepItem_Awards::ExpandRows(ObjectList<CRepItem>& items) {
    if (!m_IndividualStyle || !m_Doc) return;
    CQuorvelDoc& doc = *m_Doc;
    int first = m_FromRound;
    int last = m_ToRound;
    if (m_AllRounds) {
        first = 0;
        last = kLastPossibleRound;
    } else if (m_CurrentRoundOnly) {
        first = doc.m_CurrentRound;
        last = doc.m_CurrentRound;
    }

    if (m_PrintTitle) {
        QString title;
        if (m_AllAwards) {
            title = QStringLiteral("%1  ").arg(QStringLiteral("All Awards"));
        } else {
            const CAwards* category = doc.FindAwardDefinition(m_AwardId);
            title = (category ? category->m_Description : QString()) + QStringLiteral("  ");
        }
        title += QStringLiteral("(%1)   %2 ").arg(GetCategoryFilterLabel(m_SexFilter), QStringLiteral("Round"));
        if (m_CurrentRoundOnly)
            title += QString::number(doc.m_CurrentRound);
        else if (m_AllRounds)
            title += QStringLiteral("1 %1 %2 %3")
                         .arg(QStringLiteral("thru"), QStringLiteral("Round"))
                         .arg(doc.m_CurrentRound);
        else
            title += QStringLiteral("%1 %2 %3 %4")
                         .arg(m_FromRound)
                         .arg(QStringLiteral("thru"), QStringLiteral("Round"))
                         .arg(m_ToRound);
        auto* line = items.Emplace<CRepItem_AwardsHeading>();
        line->m_Doc = m_Doc;
        line->m_IsTitle = 1;
        line->m_Text = title;
        line->m_Font = m_HeaderFont;
    }
    auto* captions = items.Emplace<CRepItem_AwardsHeading>();
    captions->m_Doc = m_Doc;
    captions->m_Font = m_HeaderFont;

    for (CPlayer* player : doc.m_Players) player->m_AwardsListedMask = 0;
    // The work list holds each category's awards highest score first, so the first one kept per player
    // is that player's highest.
    const bool onePerPlayer = m_HighestAwardOnly || m_FirstAwardOnly;
    const WORD sexMask = SexFilterMask(m_SexFilter);
    for (CAwardData* award : m_HighestAwardOnly ? doc.m_AwardResultsWork : doc.m_AwardResults) {
        if (award->m_Round == 0) continue;
        // An award whose winner has left the league has no one to show.
        CPlayer* winner = doc.FindPlayer(award->m_PlayerNumber);
        if (!winner) continue;
        if (m_ExcludeResigned && (winner->m_Status & PlayerStatus::Resigned)) continue;
        if (!(winner->m_Status & sexMask)) continue;
        if (award->m_Round < first || award->m_Round > last) continue;
        if (!m_AllAwards && award->m_AwardId != m_AwardId) continue;
        if (onePerPlayer) {
            const DWORD bit = ListedBit(award->m_AwardId);
            if (winner->m_AwardsListedMask & bit) continue;
            winner->m_AwardsListedMask |= bit;
        }
        auto* line = items.Emplace<CRepItem_AwardsDetail>();
        line->m_Doc = m_Doc;
        line->m_pAward = award;
        line->m_Font = m_DetailFont;
    }
}
