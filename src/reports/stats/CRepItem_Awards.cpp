#include "reports/stats/CRepItem_Awards.h"

#include <algorithm>
#include <set>
#include <utility>

#include "evaluation/Rankings.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CPlayer.h"
#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/ReportLabels.h"
#include "reports/SexFilter.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_AwardsHeading.h"
#include "reports/stats/ColumnCell.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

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
// Sex filters are read by their low two bits.
constexpr BYTE kSexFilterBits = 0x03;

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
    // The rows of the Hi Awards table are worked out again for the copy.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_Awards::m_ShownRows,
                       &CRepItem_Awards::m_TableCells);
}

void CRepItem_Awards::Prepare(ShownLeague&, ObjectList<CRepItem>& items) {
    PrepareTable();
    ExpandRows(items);
}

void CRepItem_Awards::ExpandRows(ObjectList<CRepItem>& items) {
    if (!m_IndividualStyle || !m_Shown) return;
    ShownLeague& shown = *m_Shown;
    int first = m_FromRound;
    int last = m_ToRound;
    if (m_AllRounds) {
        first = 0;
        last = kLastPossibleRound;
    } else if (m_CurrentRoundOnly) {
        first = shown.m_CurrentRound;
        last = shown.m_CurrentRound;
    }

    if (m_PrintTitle) {
        QString title;
        if (m_AllAwards) {
            title = QStringLiteral("%1  ").arg(QStringLiteral("All Awards"));
        } else {
            const CAwards* category = FindCategory(&shown, m_AwardId);
            title = (category ? category->m_Description : QStringLiteral("Award Removed!")) + QStringLiteral("  ");
        }
        title += QStringLiteral("(%1)   %2 ")
                     .arg(GetCategoryFilterLabel(m_SexFilter & kSexFilterBits), QStringLiteral("Round"));
        if (m_CurrentRoundOnly)
            title += QString::number(shown.m_CurrentRound);
        else if (m_AllRounds)
            title += QStringLiteral("1 %1 %2 %3")
                         .arg(QStringLiteral("thru"), QStringLiteral("Round"))
                         .arg(shown.m_CurrentRound);
        else
            title += QStringLiteral("%1 %2 %3 %4")
                         .arg(m_FromRound)
                         .arg(QStringLiteral("thru"), QStringLiteral("Round"))
                         .arg(m_ToRound);
        auto* line = items.Emplace<CRepItem_AwardsHeading>();
        line->m_Shown = m_Shown;
        line->m_IsTitle = 1;
        line->m_Text = title;
        line->m_Font = m_HeaderFont;
    }
    auto* captions = items.Emplace<CRepItem_AwardsHeading>();
    captions->m_Shown = m_Shown;
    captions->m_Font = m_HeaderFont;

    // The work list holds each category's awards highest score first, so the first one kept per player
    // is that player's highest. A player's listed categories are kept by id: every id its own mark.
    const bool onePerPlayer = m_HighestAwardOnly || m_FirstAwardOnly;
    std::set<std::pair<WORD, WORD>> listed;  // (player number, award id)
    const WORD sexMask = SexFilterMask(m_SexFilter & kSexFilterBits);
    for (CAwardData* award : m_HighestAwardOnly ? shown.m_AwardResultsWork : shown.m_AwardResults) {
        if (award->m_Round == 0) continue;
        // An award whose winner has left the league has no one to show.
        CPlayer* winner = shown.FindPlayer(award->m_PlayerNumber);
        if (!winner) continue;
        if (m_ExcludeResigned && (winner->m_Status & PlayerStatus::Resigned)) continue;
        if (!(winner->m_Status & sexMask)) continue;
        if (award->m_Round < first || award->m_Round > last) continue;
        if (!m_AllAwards && award->m_AwardId != m_AwardId) continue;
        if (onePerPlayer && !listed.emplace(winner->m_Number, award->m_AwardId).second) continue;
        auto* line = items.Emplace<CRepItem_AwardsDetail>();
        line->m_Shown = m_Shown;
        line->m_pAward = award;
        line->m_Font = m_DetailFont;
    }
}

const CAwards* CRepItem_Awards::FindCategory(const ShownLeague* shown, WORD id) {
    const CAwards* category = shown ? shown->FindAwardDefinition(id) : nullptr;
    // A deleted category keeps its record only to be reused.
    return category && category->m_Extra1 == 0 ? category : nullptr;
}

QString CRepItem_Awards::GetColumnAwardName(int column) const {
    if (column < 0 || column >= static_cast<int>(kColumnCount)) return QString();
    const CAwards* category = FindCategory(m_Shown, m_ColumnAwardId[static_cast<std::size_t>(column)]);
    return category ? category->m_Description : QStringLiteral("No Award");
}

std::vector<std::size_t> CRepItem_Awards::UsedColumns() const {
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (!m_ColumnUnused[i]) used.push_back(i);
    return used;
}

namespace {

constexpr int kLinePercent = 125;
constexpr int kColumnPitch = 2520;
constexpr int kColumnGap = 288;
constexpr int kThreeColumnGap = 1440;
constexpr int kTwoColumnCentres[] = {3840, 7680};
constexpr int kFourColumnEdges[] = {720, 5616, 5904, 10800};
constexpr int kHitWidth = 2000;
constexpr int kHitHeight = 200;
// The least room kept between a column's texts and the next column's.
constexpr int kSlotGap = 144;
constexpr int kHtmlWidths[] = {50, 80, 90, 100};

// A league that runs one competition shows that one.
void ShowTheLeaguesCompetition(ShownLeague& shown) {
    if (shown.m_HandicapLeague != shown.m_ScratchLeague) ShowCompetition(shown, shown.m_HandicapLeague != FALSE);
}

// The width of a column of the table and the left edges of n columns in use, placed as the high-score
// tables place theirs.
struct ColumnPlaces {
    int width = 0;
    std::vector<int> left;
};

ColumnPlaces PlaceColumns(std::size_t n) {
    ColumnPlaces places;
    const int w = kColumnPitch - kColumnGap;
    places.width = w;
    const int middle = kReportCentreLine - w / 2;
    switch (n) {
        case 1:
            places.left = {middle};
            break;
        case 2:
            places.left = {kTwoColumnCentres[0] - w / 2, kTwoColumnCentres[1] - w / 2};
            break;
        case 3:
            places.left = {middle - w - kThreeColumnGap, middle, middle + w + kThreeColumnGap};
            break;
        case 4:
            places.left = {kFourColumnEdges[0], kFourColumnEdges[1] - w, kFourColumnEdges[2], kFourColumnEdges[3] - w};
            break;
        default:
            break;
    }
    return places;
}

QString CellFigure(const CRepItem_Awards::TableCell& cell) {
    return QStringLiteral("%1 ").arg(cell.count, 3);
}

// Where the room of each column's texts ends: at the next column, less a gap, or at the right margin.
std::vector<int> SlotEnds(const ColumnPlaces& places) {
    std::vector<int> ends;
    for (std::size_t k = 0; k < places.left.size(); ++k)
        ends.push_back(k + 1 < places.left.size() ? places.left[k + 1] - kSlotGap : kReportRightEdge);
    return ends;
}

}  // namespace

void CRepItem_Awards::PrepareTable() {
    for (auto& cells : m_TableCells) cells.clear();
    m_ShownRows = 0;
    if (m_IndividualStyle || !m_Shown) return;
    ShownLeague& shown = *m_Shown;
    // More rows than bowlers would only lay out empty lines, page after page.
    m_ShownRows = std::min<int>(m_NumberToList, shown.m_Players.GetCount());
    ShowTheLeaguesCompetition(shown);
    for (std::size_t i : UsedColumns()) {
        // Each column ranks before the next: the ranking reuses the players' positions.
        const int placed = RankPlayersByAwardCount(shown, m_ColumnAwardId[i],
                                                   SexFilterMask(m_ColumnSex[i] & kSexFilterBits), m_ShownRows);
        for (int place = 1; place <= placed; ++place) {
            const auto holder = std::find_if(shown.m_Players.begin(), shown.m_Players.end(),
                                             [place](const CPlayer* p) { return p->m_RankPosition == place; });
            if (holder == shown.m_Players.end()) break;
            m_TableCells[i].push_back({(*holder)->m_Number, (*holder)->m_FullName, (*holder)->m_AwardCount});
        }
    }
}

int CRepItem_Awards::GetHeight(ReportDc& dc) {
    if (m_IndividualStyle) return 0;
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const int header = ReportLineStep(kLinePercent, m_HeaderFont);
    // The rows and the caption line count whether or not any column is in use.
    return (m_ShownRows + 1) * ReportLineStep(kLinePercent, m_DetailFont) + header + (m_PrintTitle ? header : 0);
}

void CRepItem_Awards::Draw(ReportDc& dc, const PrintInfo&) {
    if (m_IndividualStyle) return;
    KeepFontAndColour keep(dc);
    int y = m_Y;
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    const int header = ReportLineStep(kLinePercent, m_HeaderFont);
    if (m_PrintTitle) {
        DrawTitleCentred(dc, kReportCentreLine, y, QStringLiteral("Awards"), kReportRightEdge - kReportLeftEdge);
        y += header;
    }
    const std::vector<std::size_t> used = UsedColumns();
    if (used.empty()) return;
    const ColumnPlaces places = PlaceColumns(used.size());
    const std::vector<int> ends = SlotEnds(places);
    for (std::size_t k = 0; k < used.size(); ++k) {
        const std::size_t i = used[k];
        DrawNameBeforeFigure(dc, places.left[k], y, GetColumnAwardName(static_cast<int>(i)),
                             places.left[k] + places.width, GetCategoryFilterLabel(m_ColumnSex[i] & kSexFilterBits));
    }
    y += header;
    if (m_Shown) ShowTheLeaguesCompetition(*m_Shown);

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int step = ReportLineStep(kLinePercent, m_DetailFont);
    for (int row = 0; row < m_ShownRows; ++row) {
        for (std::size_t k = 0; k < used.size(); ++k) {
            const std::vector<TableCell>& cells = m_TableCells[used[k]];
            if (row >= static_cast<int>(cells.size())) continue;
            const TableCell& cell = cells[static_cast<std::size_t>(row)];
            const int x = places.left[k];
            DrawFigureThenName(dc, x, y, CellFigure(cell), cell.name, ends[k] - x,
                               m_Shown ? m_Shown->FindPlayer(cell.player) : nullptr);
            // The newest drawing of a name comes first for the right-click.
            if (CPlayer* player = m_Shown ? m_Shown->FindPlayer(cell.player) : nullptr)
                player->m_Rects.prepend(QRect(QPoint(x, y), QPoint(x + kHitWidth, y - kHitHeight)));
        }
        y += step;
    }
}

void CRepItem_Awards::WriteHTML(HtmlWriter& html) {
    if (m_IndividualStyle) return;
    if (m_PrintTitle) {
        html.Markup(u"<P>");
        WriteHtmlDivCentre(html, m_HeaderFont, QStringLiteral("Awards"));
        html.Markup(u"</P>");
    }
    const std::vector<std::size_t> used = UsedColumns();
    if (used.empty()) return;
    html.Markup(QStringLiteral("<CENTER><TABLE COLS=%1 WIDTH=\"%2%\">\n")
                    .arg(used.size())
                    .arg(kHtmlWidths[std::min(used.size(), std::size(kHtmlWidths)) - 1]));
    html.Markup(u"<TR>\n");
    for (std::size_t i : used) {
        WriteHtmlCellLeft(html, m_HeaderFont,
                          GetColumnAwardName(static_cast<int>(i)) + QLatin1Char(' ') +
                              GetCategoryFilterLabel(m_ColumnSex[i] & kSexFilterBits));
    }
    html.Markup(u"</TR>\n");
    if (m_Shown) ShowTheLeaguesCompetition(*m_Shown);
    for (int row = 0; row < m_ShownRows; ++row) {
        html.Markup(u"<TR>\n");
        for (std::size_t i : used) {
            if (row < static_cast<int>(m_TableCells[i].size())) {
                const TableCell& cell = m_TableCells[i][static_cast<std::size_t>(row)];
                WriteHtmlCellLeft(html, m_DetailFont, CellFigure(cell) + cell.name);
            } else {
                html.Markup(u"<TD></TD>\n");
            }
        }
        html.Markup(u"</TR>\n");
    }
    html.Markup(u"</TABLE></CENTER>\n\n");
}
