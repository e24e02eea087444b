#include "reports/stats/HighScoreTableItem.h"

#include <algorithm>

#include "league/RecordVersion.h"

namespace {

constexpr BYTE kSexFilterMask = 0x0F;
constexpr BYTE kTeamColumnBit = 0x80;

}  // namespace

void HighScoreTableItem::SerializeTable(Archive& ar, std::array<BOOL, kColumnCount>* teamFlags) {
    SerializeKind(ar);
    ar.Io(m_NumberToList).Io(m_ActiveColumns);
    if (ar.IsLoading()) m_NumberToList = std::min(m_NumberToList, m_MaxNumberToList);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        ar.Io(m_ColCategory[i]).Io(m_ColUnused[i]).Io(m_ColBasis[i]).Io(m_ColStat[i]);
        if (!teamFlags) {
            ar.Io(m_ColSex[i]);
            continue;
        }
        BOOL& team = (*teamFlags)[i];
        if (ar.IsStoring()) {
            m_ColSex[i] &= kSexFilterMask;
            ar << static_cast<BYTE>(m_ColSex[i] | (team ? kTeamColumnBit : 0));
        } else {
            BYTE filter = 0;
            ar >> filter;
            m_ColSex[i] = filter & kSexFilterMask;
            team = (filter & kTeamColumnBit) ? TRUE : FALSE;
        }
    }
    if (!FieldPresent(ar, m_FontsSince)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
}

void HighScoreTableItem::CopyTable(const HighScoreTableItem& other) {
    CopyKindAndPage(other);
    m_NumberToList = other.m_NumberToList;
    m_ActiveColumns = other.m_ActiveColumns;
    m_ColUnused = other.m_ColUnused;
    m_ColBasis = other.m_ColBasis;
    m_ColStat = other.m_ColStat;
    m_ColSex = other.m_ColSex;
    m_ColCategory = other.m_ColCategory;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
}

void HighScoreTableItem::ApplyTableFonts(int headerSlot, int detailSlot) {
    CopyDefaultFont(m_HeaderFont, headerSlot);
    CopyDefaultFont(m_DetailFont, detailSlot);
}
