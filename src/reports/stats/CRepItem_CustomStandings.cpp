#include "reports/stats/CRepItem_CustomStandings.h"

#include <vector>

#include "league/FontSlot.h"

namespace {

constexpr BYTE kAlignLeft = 0;
constexpr BYTE kAlignCentre = 1;
constexpr BYTE kAlignRight = 2;

constexpr std::int16_t kDefaultScreenHeight = -15;
constexpr std::int16_t kDefaultHeight = -220;
constexpr BYTE kDefaultPointSize = 11;

// One default column: as it stands in the scratch set and in the handicap set. The widths of each set
// add up to the full printable width of 700 hundredths of an inch.
struct DefaultColumn {
    TeamStatColumn scratchStat;
    const char16_t* scratchHeading;
    TeamStatColumn handicapStat;
    const char16_t* handicapHeading;
    BYTE align;
    WORD width;
};

const std::vector<DefaultColumn>& DefaultColumns() {
    using S = TeamStatColumn;
    static const std::vector<DefaultColumn> columns = {
        {S::Position, u"Pos", S::Position, u"Pos", kAlignLeft, 40},
        {S::Space, u"", S::Space, u"", kAlignLeft, 10},
        {S::TeamName, u"Name", S::TeamName, u"Name", kAlignLeft, 190},
        {S::PointsWon, u"Won", S::PointsWon, u"Won", kAlignCentre, 50},
        {S::PointsLost, u"Lost", S::PointsLost, u"Lost", kAlignCentre, 50},
        {S::Games, u"Gms", S::Games, u"Gms", kAlignCentre, 50},
        {S::Space, u"", S::HcapPinfall, u"PinsH", kAlignRight, 70},
        {S::ScratchPinfall, u"Pins", S::ScratchPinfall, u"PinsS", kAlignRight, 60},
        {S::Space, u"", S::HighGameHcap, u"Hgh", kAlignRight, 50},
        {S::HighGameScr, u"Hgs", S::HighGameScr, u"Hgs", kAlignRight, 40},
        {S::Space, u"", S::HighSeriesHcp, u"Hsh", kAlignRight, 50},
        {S::HighSeriesScr, u"Hss", S::HighSeriesScr, u"Hss", kAlignRight, 40},
    };
    return columns;
}

void SetDefaultSize(CFontData& font, BYTE bold) {
    font.m_ScreenHeight = kDefaultScreenHeight;
    font.m_Height = kDefaultHeight;
    font.m_PointSize = kDefaultPointSize;
    font.m_Bold = bold;
}

}  // namespace

void CRepItem_CustomStandings::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Basis).Io(m_Spare1).Io(m_Spare2).Io(m_Colour1st).Io(m_Colour2nd).Io(m_Colour3rd);
    if (ar.IsLoading()) m_Columns.RemoveAll();
    static const AllowList<CRepItem_CustomItem> columnClasses =
        AllowList<CRepItem_CustomItem>::Of<CRepItem_CustomItem>();
    ar.SerializeList(m_Columns, columnClasses);
    m_HeaderFont.Serialize(ar);
    m_DetailFont.Serialize(ar);
}

void CRepItem_CustomStandings::ApplyDefaultFonts() {
    if (CopyDefaultFont(m_HeaderFont, FontSlot::CustomStandingsHddr))
        CopyDefaultFont(m_DetailFont, FontSlot::CustomStandingsDetail);
}

void CRepItem_CustomStandings::CopyFrom(const CRepItem_CustomStandings& other) {
    if (&other == this) return;
    m_pTeam = other.m_pTeam;
    m_Basis = other.m_Basis;
    m_Colour1st = other.m_Colour1st;
    m_Colour2nd = other.m_Colour2nd;
    m_Colour3rd = other.m_Colour3rd;
    m_Position = other.m_Position;
    m_DefaultsPending = other.m_DefaultsPending;
    m_NewDivision = other.m_NewDivision;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
    m_Columns.RemoveAll();
    for (const CRepItem_CustomItem* column : other.m_Columns)
        m_Columns.Emplace<CRepItem_CustomItem>()->CopyFrom(*column);
}

void CRepItem_CustomStandings::SetDefaultColumns() {
    if (!m_DefaultsPending) return;
    m_DefaultsPending = FALSE;
    m_Columns.RemoveAll();
    m_Colour1st = RGB(128, 0, 0);
    m_Colour2nd = RGB(0, 0, 128);
    m_Colour3rd = RGB(0, 128, 0);
    SetDefaultSize(m_HeaderFont, 1);
    SetDefaultSize(m_DetailFont, 0);
    const StandingsBasis basis = Basis();
    const bool scratch = basis == StandingsBasis::Scratch || basis == StandingsBasis::PyramidScratch;
    for (const DefaultColumn& c : DefaultColumns()) {
        if (scratch)
            m_Columns.Emplace<CRepItem_CustomItem>(c.scratchStat, QString::fromUtf16(c.scratchHeading), c.align,
                                                   c.width);
        else
            m_Columns.Emplace<CRepItem_CustomItem>(c.handicapStat, QString::fromUtf16(c.handicapHeading), c.align,
                                                   c.width);
    }
}
