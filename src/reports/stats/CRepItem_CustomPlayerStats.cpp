#include "reports/stats/CRepItem_CustomPlayerStats.h"

#include <vector>

#include "league/FontSlot.h"

namespace {

constexpr BYTE kListByTeamBit = 0x01;
constexpr int kTeamGapShift = 1;
constexpr BYTE kTeamGapMask = 0x7F;
constexpr BYTE kColumnsAcrossMask = 0x03;
constexpr int kTeamAverageKindShift = 2;
constexpr BYTE kTeamAverageKindMask = 0x1F;
constexpr BYTE kTeamAverageBit = 0x80;
constexpr WORD kSexMaskBits = 0x0FFF;
constexpr WORD kSubsOnlyBit = 0x1000;

constexpr BYTE kDefaultTeamGap = 5;
constexpr BYTE kScratchBasis = 1;
constexpr BYTE kAlignLeft = 0;
constexpr BYTE kAlignRight = 2;

// One default column: its width on a handicap list and on a scratch list (0: not on a scratch list).
struct DefaultColumn {
    PlayerStatColumn stat;
    const char16_t* heading;
    BYTE align;
    WORD handicapWidth;
    WORD scratchWidth;
};

const std::vector<DefaultColumn>& DefaultColumns(BYTE columnsAcross) {
    using S = PlayerStatColumn;
    static const std::vector<DefaultColumn> one = {
        {S::Pin, u"", kAlignRight, 3, 3},
        {S::Space, u"", kAlignLeft, 1, 1},
        {S::Name, u"Name", kAlignLeft, 25, 33},
        {S::Handicap, u"Hcp", kAlignRight, 8, 0},
        {S::AvgPlaying, u"Avg", kAlignRight, 7, 7},
        {S::EnteringAvg, u"Eavg", kAlignRight, 7, 7},
        {S::Difference, u"Diff", kAlignRight, 6, 6},
        {S::Games, u"Gms", kAlignRight, 6, 6},
        {S::ScratchPinfall, u"Pins", kAlignRight, 8, 8},
        {S::HighGameHandicap, u"Hgh", kAlignRight, 7, 0},
        {S::HighGameScratch, u"Hgs", kAlignRight, 6, 13},
        {S::HighSeriesHandicap, u"Hsh", kAlignRight, 7, 0},
        {S::HighSeriesScr, u"Hss", kAlignRight, 6, 13},
    };
    static const std::vector<DefaultColumn> two = {
        {S::Space, u"", kAlignLeft, 1, 1},
        {S::Name, u"Name", kAlignLeft, 35, 45},
        {S::Handicap, u"Hcp", kAlignRight, 10, 0},
        {S::AvgInteger, u"Avg", kAlignRight, 9, 9},
        {S::Games, u"Gms", kAlignRight, 10, 10},
        {S::ScratchPinfall, u"Pins", kAlignRight, 12, 12},
        {S::HighGameScratch, u"Hgs", kAlignRight, 10, 10},
        {S::HighSeriesScr, u"Hss", kAlignRight, 10, 10},
    };
    static const std::vector<DefaultColumn> three = {
        {S::Name, u"Name", kAlignLeft, 46, 56},
        {S::Handicap, u"Hcp", kAlignRight, 10, 0},
        {S::AvgPlaying, u"Avg", kAlignRight, 14, 14},
        {S::Games, u"Gms", kAlignRight, 10, 10},
        {S::ScratchPinfall, u"Pins", kAlignRight, 15, 15},
    };
    static const std::vector<DefaultColumn> none;
    switch (columnsAcross) {
        case 0:
            return one;
        case 1:
            return two;
        case 2:
            return three;
        default:
            return none;
    }
}

}  // namespace

void CRepItem_CustomPlayerStats::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Basis);
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>((m_ListByTeam ? kListByTeamBit : 0) | ((m_TeamGap & kTeamGapMask) << kTeamGapShift));
        ar << static_cast<BYTE>((m_ColumnsAcross & kColumnsAcrossMask) |
                                ((m_TeamAverageKind & kTeamAverageKindMask) << kTeamAverageKindShift) |
                                (m_TeamAverage ? kTeamAverageBit : 0));
        ar << m_SortOrder;
        ar << static_cast<WORD>((m_SexMask & kSexMaskBits) | (m_SubsOnly ? kSubsOnlyBit : 0));
    } else {
        BYTE team = 0;
        BYTE layout = 0;
        WORD sex = 0;
        ar >> team >> layout >> m_SortOrder >> sex;
        m_ListByTeam = team & kListByTeamBit;
        m_TeamGap = (team >> kTeamGapShift) & kTeamGapMask;
        m_ColumnsAcross = layout & kColumnsAcrossMask;
        // The bowlers per line choose the block widths and the font slots.
        if (m_ColumnsAcross > kMaxColumnsAcross) m_ColumnsAcross = 0;
        m_TeamAverageKind = (layout >> kTeamAverageKindShift) & kTeamAverageKindMask;
        m_TeamAverage = (layout & kTeamAverageBit) ? TRUE : FALSE;
        m_SexMask = sex & kSexMaskBits;
        m_SubsOnly = (sex & kSubsOnlyBit) ? TRUE : FALSE;
        m_Columns.RemoveAll();
    }
    static const AllowList<CRepItem_PlayerItem> columnClasses =
        AllowList<CRepItem_PlayerItem>::Of<CRepItem_PlayerItem>();
    ar.SerializeList(m_Columns, columnClasses);
    m_HeaderFont.Serialize(ar);
    m_DetailFont.Serialize(ar);
}

void CRepItem_CustomPlayerStats::ApplyDefaultFonts() {
    static constexpr std::array<std::array<int, 2>, kMaxColumnsAcross + 1> kSlots = {{
        {FontSlot::CustomPlayerStats1ColHddr, FontSlot::CustomPlayerStats1ColDets},
        {FontSlot::CustomPlayerStats2ColHddr, FontSlot::CustomPlayerStats2ColDets},
        {FontSlot::CustomPlayerStats3ColHddr, FontSlot::CustomPlayerStats3ColDets},
    }};
    if (m_ColumnsAcross > kMaxColumnsAcross) return;
    CopyDefaultFont(m_HeaderFont, kSlots[m_ColumnsAcross][0]);
    CopyDefaultFont(m_DetailFont, kSlots[m_ColumnsAcross][1]);
}

void CRepItem_CustomPlayerStats::CopyFrom(const CRepItem_CustomPlayerStats& other) {
    if (&other == this) return;
    m_RowCount = other.m_RowCount;
    m_RowTeams = other.m_RowTeams;
    m_RowPlayers = other.m_RowPlayers;
    m_RowNumbers = other.m_RowNumbers;
    m_Basis = other.m_Basis;
    m_ColumnsAcross = other.m_ColumnsAcross;
    m_SortOrder = other.m_SortOrder;
    m_SexMask = other.m_SexMask;
    m_ListByTeam = other.m_ListByTeam;
    m_TeamGap = other.m_TeamGap;
    m_SubsOnly = other.m_SubsOnly;
    m_TeamAverage = other.m_TeamAverage;
    m_TeamAverageKind = other.m_TeamAverageKind;
    m_DefaultsPending = other.m_DefaultsPending;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
    m_Columns.RemoveAll();
    for (const CRepItem_PlayerItem* column : other.m_Columns)
        m_Columns.Emplace<CRepItem_PlayerItem>()->CopyFrom(*column);
}

void CRepItem_CustomPlayerStats::SetDefaultColumns() {
    if (!m_DefaultsPending) return;
    m_DefaultsPending = FALSE;
    m_TeamGap = kDefaultTeamGap;
    m_Columns.RemoveAll();
    ApplyDefaultFonts();
    const bool scratch = m_Basis == kScratchBasis;
    for (const DefaultColumn& c : DefaultColumns(m_ColumnsAcross)) {
        const WORD width = scratch ? c.scratchWidth : c.handicapWidth;
        if (width == 0) continue;
        m_Columns.Emplace<CRepItem_PlayerItem>(c.stat, QString::fromUtf16(c.heading), c.align, width);
    }
}

int CRepItem_CustomPlayerStats::GetTotalColumnWidth() const {
    int total = 0;
    for (const CRepItem_PlayerItem* column : m_Columns) total += column->m_Width;
    return total;
}
