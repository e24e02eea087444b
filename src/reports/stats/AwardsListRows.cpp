// The generated lines of an individual awards list.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_AwardsHeading.h"
#include "reports/stats/ColumnCell.h"
#include "reports/stats/LegacyTables.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kLinePercent = 125;

int AwardsLineHeight(ReportDc& dc, CFontData& font) {
    EnsureFontMeasured(dc, font);
    return ReportLineStep(kLinePercent, font);
}

}  // namespace

int CRepItem_AwardsHeading::GetHeight(ReportDc& dc) {
    return (m_IsTitle ? 1 : m_Layout.Lines()) * AwardsLineHeight(dc, m_Font);
}

bool CRepItem_AwardsDetail::CarryCaptions(bool opensPage) {
    *m_CarriesCaptions = opensPage && m_pAward;
    return *m_CarriesCaptions;
}

int CRepItem_AwardsDetail::GetHeight(ReportDc& dc) {
    return PartHeight(dc, m_Lines->first, LinesEnd());
}

int CRepItem_AwardsDetail::PartHeight(ReportDc& dc, int first, int end) {
    const int captions = *m_CarriesCaptions ? m_Layout.Lines() * AwardsLineHeight(dc, m_CaptionFont) : 0;
    return (end - first) * AwardsLineHeight(dc, m_Font) + captions;
}

std::unique_ptr<CRepItem> CRepItem_AwardsDetail::BreakOff(ReportDc& dc, int room) {
    if (!m_pAward) return nullptr;
    const std::optional<int> fits =
        RowsThatFit(*m_Lines, LinesEnd(), room, [&](int first, int end) { return PartHeight(dc, first, end); });
    if (!fits) return nullptr;
    return CarryRowsOn(*this, *fits, [](CRepItem_AwardsDetail& item) -> RowRange& { return *item.m_Lines; });
}

void CRepItem_AwardsDetail::CopyFrom(const CRepItem_AwardsDetail& other) {
    m_pAward = other.m_pAward;
    m_Font = other.m_Font;
    m_CaptionFont = other.m_CaptionFont;
    m_Layout = other.m_Layout;
}

namespace {

using Way = AwardsListLayout::Way;

constexpr int kNameX = 1152;
constexpr int kAwardX = 4032;
const QString kTableStart = QStringLiteral("<CENTER><TABLE COLS=5 WIDTH=80% >\n");
const QString kTableEnd = QStringLiteral("</TABLE></CENTER>\n\n");

// Selects a line's font and sets its colour.
void SelectLineFont(ReportDc& dc, const CFontData& font) {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
}

// What a detail line shows of its award. Draw and HTML blank a missing score and average differently.
struct AwardLine {
    QString winner;
    QString award;
    QString date;           // empty when the match has gone
    QString score;          // empty for a manual award of no game
    QString average;        // evaluated awards only
    QString averageInHtml;  // whenever the award has one
};

AwardLine DescribeAward(const ShownLeague* shown, const CAwardData& award) {
    AwardLine line;
    if (const CPlayer* winner = shown ? shown->FindPlayer(award.m_PlayerNumber) : nullptr)
        line.winner = winner->m_FullName;
    const CAwards* category = CRepItem_Awards::FindCategory(shown, award.m_AwardId);
    line.award = category ? category->m_Description : QStringLiteral("Award Removed!");
    if (const CFixture* match = shown ? shown->FindFixture(award.m_Round, award.m_MatchNumber) : nullptr) {
        const CTime& played =
            match->IsPlayerInSideA(award.m_PlayerNumber, FALSE) ? match->m_DatePlayedA : match->m_DatePlayedB;
        line.date = played.Format(QStringLiteral("%a %b %d %Y"));
    }
    if (award.m_RuleType != AwardRule::Manual) {
        line.score = award.m_Game != 0 ? QStringLiteral("%1 (%2)").arg(award.m_Score).arg(award.m_Game)
                                       : QString::number(award.m_Score);
        line.average = QString::number(award.m_Average);
    } else if (award.m_Game != 0) {
        // A manual award names the game it was given for, not a score.
        line.score = QString::number(award.m_Game);
    }
    if (award.m_Average != 0) line.averageInHtml = QString::number(award.m_Average);
    return line;
}

// The room of a winner's name: up to the award a blank before it, or on a line of its own up to the margin.
int NameSlot(const AwardsListLayout& layout, int blank) {
    return layout.NameAlone() ? kReportRightEdge - kNameX : kAwardX - kNameX - blank;
}

// Where the award and its caption stand: beside the winner, or on a line below him from where his name
// starts, the whole line theirs and, beside them, the figures'.
int AwardX(const AwardsListLayout& layout) {
    return layout.NameAlone() ? kNameX : kAwardX;
}
int AwardY(const AwardsListLayout& layout, int y, int step) {
    return y + layout.AwardLine() * step;
}

// Where the date, and the score and average, stand: on the lines below where the layout takes them there.
int DateY(const AwardsListLayout& layout, int y, int step) {
    return y + layout.DateLine() * step;
}
int ScoreY(const AwardsListLayout& layout, int y, int step) {
    return y + layout.ScoreLine() * step;
}

// Draws what `draw` draws in the selected font condensed to the layout's figure stretch, the font put back
// after; at full stretch the font is left alone.
template <typename Draw>
void DrawCondensed(ReportDc& dc, const AwardsListLayout& layout, Draw&& draw) {
    if (layout.figureStretch >= kFontStretchNormal) {
        draw();
        return;
    }
    const ReportFont full = dc.Font();
    CondenseSelectedFont(dc, layout.figureStretch);
    draw();
    dc.SelectFont(full);
}

// An award with its date after it on the line, the date whole at the figures' stretch and the award fitted
// to the room before the column's widest date, one cut for the whole column.
void DrawAwardThenDate(ReportDc& dc, int y, const AwardsListLayout& layout, const QString& award, const QString& date) {
    int dateWidth = 0;
    DrawCondensed(dc, layout, [&] { dateWidth = TextWidth(dc, date); });
    DrawNameBeforeFigure(dc, AwardX(layout), y, award, layout.dateRight - std::max(dateWidth, layout.widestDate),
                         QString());
    DrawCondensed(dc, layout, [&] { TextOutUnlessEmpty(dc, layout.dateRight - dateWidth, y, date); });
}

// The first word of a text, which an award cut to its room keeps at least.
QString FirstWord(const QString& text) {
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    return blank < 0 ? trimmed : trimmed.left(blank);
}

}  // namespace

namespace {

constexpr std::size_t kFigures = 3;
constexpr std::array<int, kFigures> kSetEnds = {AwardsListLayout::kSetDateRight, AwardsListLayout::kSetScoreRight,
                                                AwardsListLayout::kSetAverageRight};

// What the list's choice of layout measures once: its widest date, score and average at full stretch, the
// room its awards need to keep their first word and to stand whole, its winners (each once), and the gaps
// its figure columns keep.
struct AwardsListMeasures {
    ReportFont detailFont;
    ReportFont headerFont;
    int detailBlank = 0;
    std::array<QString, kFigures> widest;
    std::vector<std::pair<const CPlayer*, QString>> winners;
    // The figure columns stand at least a blank of either font apart, and clear of the award and its
    // caption; moved from where they were set, an em apart.
    int blankGap = 0;
    int emGap = 0;
    int firstWordLeast = 0;
    int wholeLeast = 0;
};

AwardsListMeasures MeasureAwardsList(ReportDc& dc, const ShownLeague& shown, const CFontData& header,
                                     const CFontData& detail, const std::vector<const CAwardData*>& awards) {
    AwardsListMeasures m;
    SelectReportFont(dc, detail, detail.m_Height, QString());
    m.detailFont = dc.Font();
    m.detailBlank = TextWidth(dc, QStringLiteral(" "));
    const int detailEm = EmWidth(dc);
    std::array<int, kFigures> widestWidth{};
    int firstWordRoom = 0;
    int wholeRoom = 0;
    std::set<WORD> seen;
    for (const CAwardData* award : awards) {
        const AwardLine line = DescribeAward(&shown, *award);
        const std::array<const QString*, kFigures> figures = {&line.date, &line.score, &line.average};
        for (std::size_t i = 0; i < kFigures; ++i)
            if (const int width = TextWidth(dc, *figures[i]); width > widestWidth[i]) {
                widestWidth[i] = width;
                m.widest[i] = *figures[i];
            }
        const QString first = FirstWord(line.award);
        const QString kept = first == line.award.trimmed() ? first : first + QStringLiteral("\u2026");
        firstWordRoom = std::max(firstWordRoom, NarrowestWidth(dc, kept) + m.detailBlank);
        wholeRoom = std::max(wholeRoom, NarrowestWidth(dc, line.award));
        if (const CPlayer* winner = shown.FindPlayer(award->m_PlayerNumber);
            winner && seen.insert(winner->m_Number).second)
            m.winners.emplace_back(winner, line.winner);
    }
    SelectReportFont(dc, header, header.m_Height, QString());
    m.headerFont = dc.Font();
    const int headerBlank = TextWidth(dc, QStringLiteral(" "));
    m.blankGap = std::max(m.detailBlank, headerBlank);
    m.emGap = std::max(EmWidth(dc), detailEm);
    const int awardCaption = TextWidth(dc, QStringLiteral("Award")) + headerBlank;
    m.firstWordLeast = std::max(firstWordRoom + m.detailBlank, awardCaption);
    m.wholeLeast = std::max(wholeRoom + m.detailBlank, awardCaption);
    return m;
}

// Where the figure columns end with their texts at a stretch, or nothing where they cannot stand whole
// between the award (or, on a line of their own, the winner's column) and the margin. Beside the award
// they stand as set where it keeps its first word there, as it always has; moved or condensed only as
// far as every award stays whole.
std::optional<std::vector<int>> PlaceAwardFigures(ReportDc& dc, const AwardsListMeasures& m, Way way, int stretch) {
    static const std::array<QString, kFigures> captions = {QStringLiteral("Date"), QStringLiteral("Score"),
                                                           QStringLiteral("Avg")};
    std::vector<LegacyFigure> figures(kFigures);
    dc.SelectFont(m.headerFont);
    CondenseSelectedFont(dc, stretch);
    for (std::size_t i = 0; i < kFigures; ++i) figures[i] = {kSetEnds[i], TextWidth(dc, captions[i]), 0};
    dc.SelectFont(m.detailFont);
    CondenseSelectedFont(dc, stretch);
    for (std::size_t i = 0; i < kFigures; ++i)
        figures[i].width = std::max(figures[i].width, TextWidth(dc, m.widest[i]));
    AwardsListLayout tried;
    tried.way = way;
    std::optional<std::vector<int>> ends;
    if (tried.AwardBesideDate() && stretch == kFontStretchNormal) {
        ends = PlaceLegacyFigures(figures, AwardX(tried) + m.firstWordLeast, kReportRightEdge, m.blankGap, false);
        if (ends && std::equal(ends->begin(), ends->end(), kSetEnds.begin())) return ends;
    }
    const int left = tried.AwardBesideDate() ? AwardX(tried) + m.wholeLeast : kNameX;
    if (way != Way::DateALine) return PlaceLegacyFigures(figures, left, kReportRightEdge, m.emGap, false);
    // The date on a line of its own, the score and the average on the next; the most giving layout keeps them
    // inside the margin all the same.
    const bool last = stretch == CRepItem::kNarrowestStretch;
    auto placeLine = [&](std::vector<LegacyFigure> line) {
        std::optional<std::vector<int>> placed = PlaceLegacyFigures(line, left, kReportRightEdge, m.emGap, false);
        if (!placed && last)
            placed = PlaceLegacyFigures(line, std::numeric_limits<int>::min() / 2, kReportRightEdge, m.blankGap, true);
        return placed;
    };
    const std::optional<std::vector<int>> date = placeLine({figures[0]});
    const std::optional<std::vector<int>> scores = placeLine({figures[1], figures[2]});
    if (!date || !scores) return std::nullopt;
    return std::vector<int>{date->front(), scores->front(), scores->back()};
}

// Whether every winner keeps the form that tells him apart in the room a way gives his name.
bool WinnersHold(ReportDc& dc, const ShownLeague& shown, const AwardsListMeasures& m, Way way) {
    dc.SelectFont(m.detailFont);
    AwardsListLayout tried;
    tried.way = way;
    const int slot = NameSlot(tried, m.detailBlank);
    return std::all_of(m.winners.begin(), m.winners.end(), [&](const auto& winner) {
        return TextWidth(dc, winner.second) <= slot || BowlerNameHolds(dc, shown, *winner.first, winner.second, slot);
    });
}

}  // namespace

AwardsListLayout ChooseAwardsListLayout(ReportDc& layingOutFor, const ShownLeague& shown, const CFontData& header,
                                        const CFontData& detail, const std::vector<const CAwardData*>& awards) {
    LayoutMeasuring measuring(layingOutFor, shown);
    ReportDc& dc = measuring.Dc();
    const AwardsListMeasures m = MeasureAwardsList(dc, shown, header, detail, awards);
    // The winners' room is the same in both ways that keep them beside their award: each is asked once.
    std::array<std::optional<bool>, 2> winnersHold;
    auto winnersHoldIn = [&](const AwardsListLayout& tried) {
        std::optional<bool>& known = winnersHold[tried.NameAlone() ? 1 : 0];
        if (!known) known = WinnersHold(dc, shown, m, tried.way);
        return *known;
    };

    // Each way at each stretch of its figures, the widest first: the first in which the winners hold and the
    // figures fit; where none does, a name a line with its figures at the narrowest.
    constexpr std::array<Way, 5> kWays = {Way::OneLine, Way::FiguresBelow, Way::NameALine, Way::FiguresALine,
                                          Way::DateALine};
    std::vector<AwardsListLayout> offered;
    for (const Way way : kWays)
        for (int stretch = kFontStretchNormal; stretch >= CRepItem::kNarrowestStretch; stretch -= kStretchStep) {
            AwardsListLayout tried;
            tried.way = way;
            tried.figureStretch = stretch;
            offered.push_back(tried);
        }
    // A way laid out is its figures placed where they stand in it; the last, the date a line at the narrowest,
    // always places them (packed inside the margin where nothing else does).
    struct Placed {
        AwardsListLayout layout;
        bool figuresPlaced = false;
    };
    auto placedIn = [&](const AwardsListLayout& tried) {
        Placed placed{tried};
        const std::optional<std::vector<int>> ends = PlaceAwardFigures(dc, m, tried.way, tried.figureStretch);
        placed.figuresPlaced = ends.has_value();
        if (ends) {
            placed.layout.dateRight = (*ends)[0];
            placed.layout.scoreRight = (*ends)[1];
            placed.layout.averageRight = (*ends)[2];
        }
        return placed;
    };
    AwardsListLayout layout =
        FirstWayThatHolds(offered, placedIn, [&](const AwardsListLayout& tried, const Placed& placed) {
            return placed.figuresPlaced && winnersHoldIn(tried);
        }).layout;
    dc.SelectFont(m.detailFont);
    CondenseSelectedFont(dc, layout.figureStretch);
    layout.widestDate = TextWidth(dc, m.widest[0]);
    return layout;
}

CFontData AwardsCaptionFont(ReportDc& layingOutFor, ShownLeague& shown, const CFontData& header,
                            const CFontData& detail, const AwardsListLayout& layout) {
    LayoutMeasuring measuring(layingOutFor, shown);
    ReportDc& dc = measuring.Dc();
    const int page = CRepItem_Heading::PageRoomBelow(dc, shown);
    // An award's lines, the last one's cell whole: a face whose cell is tall for its size reaches below its step.
    CFontData detailFont = detail;
    const int line = AwardsLineHeight(dc, detailFont);
    const int award = (layout.Lines() - 1) * line + StepClearingCell(line, detailFont.m_TextHeight);
    CFontData measured = header;
    EnsureFontMeasured(dc, measured);
    // The captions leave room for a whole award below them, however tall: an award taller than what they leave
    // carries on between its lines.
    const int asSet = -header.m_Height;
    const int size = CaptionSizeLeavingRoom(asSet, [&](int tried) {
        return layout.Lines() * ReportLineStep(kLinePercent, FontAtSize(measured, tried)) + award >= page;
    });
    return size == asSet ? header : FontAtSize(measured, size);
}

namespace {

// An empty HTML cell still holds a blank.
QString OrBlank(const QString& text) {
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// The list's column captions from y, in the font selected, a line of `step` apart where they take more.
void DrawCaptions(ReportDc& dc, const AwardsListLayout& layout, int y, int step) {
    const int scoreY = ScoreY(layout, y, step);
    CRepItem::DrawTextClipped(dc, kNameX, y, QStringLiteral("Name"));
    CRepItem::DrawTextClipped(dc, AwardX(layout), AwardY(layout, y, step), QStringLiteral("Award"));
    DrawCondensed(dc, layout, [&] {
        CRepItem::DrawTextRightAligned(dc, layout.dateRight, DateY(layout, y, step), QStringLiteral("Date"));
        CRepItem::DrawTextRightAligned(dc, layout.scoreRight, scoreY, QStringLiteral("Score"));
        CRepItem::DrawTextRightAligned(dc, layout.averageRight, scoreY, QStringLiteral("Avg"));
    });
}

}  // namespace

void CRepItem_AwardsHeading::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    SelectLineFont(dc, m_Font);
    if (m_IsTitle) {
        DrawTitleCentred(dc, kReportCentreLine, m_Y, m_Text, kReportRightEdge - kReportLeftEdge);
        return;
    }
    DrawCaptions(dc, m_Layout, m_Y, ReportLineStep(kLinePercent, m_Font));
}

void CRepItem_AwardsHeading::WriteHTML(HtmlWriter& html) {
    if (m_IsTitle) {
        html.Markup(u"<P>");
        WriteHtmlDivCentre(html, m_Font, m_Text);
        html.Markup(u"</P>");
        return;
    }
    html.Markup(kTableStart);
    html.Markup(u"<TR>\n");
    WriteHtmlCellLeft(html, m_Font, QStringLiteral("Name"));
    WriteHtmlCellLeft(html, m_Font, QStringLiteral("Award"));
    WriteHtmlCellRight(html, m_Font, QStringLiteral("Date"));
    WriteHtmlCellRight(html, m_Font, QStringLiteral("Score"));
    WriteHtmlCellRight(html, m_Font, QStringLiteral("Avg."));
    html.Markup(u"</TR>\n");
    html.Markup(kTableEnd);
}

void CRepItem_AwardsDetail::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_pAward) return;
    KeepFontAndColour keep(dc);
    int y = m_Y;
    if (*m_CarriesCaptions) {
        SelectLineFont(dc, m_CaptionFont);
        const int captionStep = ReportLineStep(kLinePercent, m_CaptionFont);
        DrawCaptions(dc, m_Layout, y, captionStep);
        y += m_Layout.Lines() * captionStep;
    }
    SelectLineFont(dc, m_Font);
    const AwardLine line = DescribeAward(m_Shown, *m_pAward);
    const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
    const int step = ReportLineStep(kLinePercent, m_Font);
    // A part a page broke the award into draws its own lines, the first of them at the part's top.
    const int first = m_Lines->first;
    const int end = LinesEnd();
    auto drawsLine = [&](int k) { return k >= first && k < end; };
    auto lineY = [&](int k) { return y + (k - first) * step; };
    if (drawsLine(0))
        DrawBowlerName(dc, kNameX, y, m_Shown ? m_Shown->FindPlayer(m_pAward->m_PlayerNumber) : nullptr, line.winner,
                       NameSlot(m_Layout, blank));
    const int awardLine = m_Layout.AwardLine();
    if (m_Layout.AwardBesideDate()) {
        if (drawsLine(awardLine)) DrawAwardThenDate(dc, lineY(awardLine), m_Layout, line.award, line.date);
    } else {
        // The award has its line to the margin; the date stands below it.
        if (drawsLine(awardLine))
            DrawTextClipped(dc, AwardX(m_Layout), lineY(awardLine), line.award, kReportRightEdge - AwardX(m_Layout));
        if (const int dateLine = m_Layout.DateLine(); drawsLine(dateLine))
            DrawCondensed(dc, m_Layout,
                          [&] { DrawTextRightAligned(dc, m_Layout.dateRight, lineY(dateLine), line.date); });
    }
    if (const int scoreLine = m_Layout.ScoreLine(); drawsLine(scoreLine))
        DrawCondensed(dc, m_Layout, [&] {
            DrawTextRightAligned(dc, m_Layout.scoreRight, lineY(scoreLine), line.score);
            DrawTextRightAligned(dc, m_Layout.averageRight, lineY(scoreLine), line.average);
        });
}

void CRepItem_AwardsDetail::WriteHTML(HtmlWriter& html) {
    if (!m_pAward || CarriesAwardOn()) return;
    const AwardLine line = DescribeAward(m_Shown, *m_pAward);
    html.Markup(kTableStart);
    html.Markup(u"<TR> ");
    WriteHtmlCellLeft(html, m_Font, line.winner);
    WriteHtmlCellLeft(html, m_Font, line.award);
    WriteHtmlCellRight(html, m_Font, line.date);
    WriteHtmlCellRight(html, m_Font, OrBlank(line.score));
    WriteHtmlCellRight(html, m_Font, OrBlank(line.averageInHtml));
    html.Markup(u"</TR>\n");
    html.Markup(kTableEnd);
}
