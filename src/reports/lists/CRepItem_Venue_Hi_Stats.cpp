#include "reports/lists/CRepItem_Venue_Hi_Stats.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>
#include <variant>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/VenueHighList.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Venue_Hi_Stats::CRepItem_Venue_Hi_Stats() : CRepItem(RepItemKind::VenueHiStats) {}

namespace {

constexpr int kCentre = 5760;
constexpr int kNameDrop = 144;
constexpr int kLeftScoreRight = 1440;
constexpr int kLeftTextX = 1584;
constexpr int kColumnsLeft = 3600;
constexpr int kColumnsWidth = 7200;
constexpr int kColumnGap = 72;
constexpr int kPlainLinePercent = 115;

struct Section {
    const char16_t* leftTitle;
    const char16_t* rightTitle;
    int leftList;
    int rightList;
    const char16_t* dateFormat;
};

constexpr Section kSections[] = {
    {u"Hi Team Game Scatch", u"Hi Team Series Scatch", VenueHighList::TeamScratchGame, VenueHighList::TeamScratchSeries,
     u"(%d %b %y)"},
    {u"Hi Game Scatch", u"Hi Series Scatch", VenueHighList::PlayerScratchGame, VenueHighList::PlayerScratchSeries,
     u"(%d %b %y)"},
    {u"Hi Team Game Handicap", u"Hi Team Series Handicap", VenueHighList::TeamHandicapGame,
     VenueHighList::TeamHandicapSeries, u"%d %b %y"},
    {u"Hi Game Handicap", u"Hi Series Handicap", VenueHighList::PlayerHandicapGame, VenueHighList::PlayerHandicapSeries,
     u"(%d %b %y)"},
};
constexpr int kScratchSections = 2;
constexpr int kAllSections = static_cast<int>(std::size(kSections));

// A block's tables: their score columns are at least this wide, and the right one starts on the centre line.
constexpr int kScoreColumn = kLeftScoreRight - kReportLeftEdge;
// From a score to its name, at the least.
constexpr int kScoreToText = kLeftTextX - kLeftScoreRight;

void SelectPlain(ReportDc& dc, const CFontData& font) {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
}

QString SubjectName(const CVenue::HighSubject& who) {
    if (const auto* team = std::get_if<CTeam*>(&who)) return *team ? (*team)->m_Name : QString();
    if (const auto* player = std::get_if<CPlayer*>(&who)) return *player ? (*player)->m_FullName : QString();
    return QString();
}

// Whether the rule that fitted a name cut it short with "…" (a bowler's forename gone to its initial is no cut).
bool CutShort(const QString& name, const CRepItem::FittedText& fitted) {
    const QChar cut(u'\u2026');
    return fitted.text.count(cut) > name.count(cut);
}

// A name on a whole line of its own from the margin, as it stands there: on that one line in the form its rule
// gives it (a bowler's forename perhaps to its initial) where that keeps it uncut, as a cut could print it as
// another team or bowler; else broken between its words over as many lines as it needs, each within the slot at
// the narrowest stretch but for a word wider than the slot alone, which is cut at its end when drawn, and on no
// more than `mostLines`, the last of them cut at its end where the name needs more. None for a name of one word
// that the line cannot hold, which no break helps: its rule cuts it on its one line.
std::vector<QString> NameOverLines(ReportDc& dc, const CVenue::HighSubject& who, int slot, int mostLines) {
    const QString name = SubjectName(who);
    auto oneLineUncut = [&]() -> std::optional<std::vector<QString>> {
        const auto* bowler = std::get_if<CPlayer*>(&who);
        const auto* team = std::get_if<CTeam*>(&who);
        const CRepItem::FittedText fitted = bowler && *bowler ? FitBowlerName(dc, *bowler, name, slot)
                                            : team && *team   ? FitTeamName(dc, *team, name, slot)
                                                              : CRepItem::FitText(dc, name, slot);
        if (CutShort(name, fitted)) return std::nullopt;
        return std::vector<QString>{fitted.text};
    };
    auto overWords = [&]() -> std::optional<std::vector<QString>> {
        std::vector<QString> lines = WordLines(dc, name, slot);
        if (lines.size() < 2) return std::nullopt;
        // The words past the lines a page holds go on the last of them, which is then cut at its end.
        const auto most = static_cast<std::size_t>(std::max(1, mostLines));
        if (lines.size() > most) {
            const QStringList rest(lines.begin() + static_cast<std::ptrdiff_t>(most) - 1, lines.end());
            lines.resize(most - 1);
            lines.push_back(rest.join(u' '));
        }
        return lines;
    };
    auto oneLineCut = [] { return std::vector<QString>{}; };
    return FirstFormThatHolds(oneLineUncut, overWords, oneLineCut);
}

}  // namespace

int CRepItem_Venue_Hi_Stats::RowsFor(BYTE venueStatsCount) {
    // Nothing in the program sets the count, so 0 is what every league holds: it lists full tables.
    return venueStatsCount == 0 ? kMaxRows : std::min<int>(venueStatsCount, kMaxRows);
}

int CRepItem_Venue_Hi_Stats::AverageTenths(const CPlayer& player, BYTE venueId) {
    const int games = player.m_VenueGamesS[venueId];
    return games != 0 ? player.m_VenuePinsS[venueId] * 10 / games : 0;
}

void CRepItem_Venue_Hi_Stats::RefreshFromDocument() {
    if (!m_Shown) return;
    m_HeadingFont = m_Shown->m_VenueHeaderFont;
    m_DetailFont = m_Shown->m_VenueDetailFont;
    if (!m_LineMode) m_Rows = RowsFor(m_Shown->m_VenueStatsCount);
}

void CRepItem_Venue_Hi_Stats::MeasureDetailFont(ReportDc& dc) {
    KeepFontAndColour keep(dc);
    EnsureFontMeasured(dc, m_DetailFont);
}

int CRepItem_Venue_Hi_Stats::HeadingStep() const {
    return ReportLineStep(kPlainLinePercent, m_HeadingFont);
}

int CRepItem_Venue_Hi_Stats::DetailStep() const {
    return ReportLineStep(kPlainLinePercent, m_DetailFont);
}

int CRepItem_Venue_Hi_Stats::SectionsOfLeague() const {
    return m_Shown && m_Shown->m_HandicapLeague ? kAllSections : kScratchSections;
}

int CRepItem_Venue_Hi_Stats::RowsListed() const {
    return std::clamp(m_Rows, 0, kMaxRows);
}

// A section listing no rows still counts as one, so that it has a place in the count.
int CRepItem_Venue_Hi_Stats::RowsPerSection() const {
    return std::max(1, RowsListed());
}

int CRepItem_Venue_Hi_Stats::FirstRow(const BlockLayout& block) const {
    return std::clamp(m_FirstRow, 0, block.Tiers(SectionsOfLeague()) * RowsPerSection());
}

int CRepItem_Venue_Hi_Stats::EndRow(const BlockLayout& block) const {
    const int rows = block.Tiers(SectionsOfLeague()) * RowsPerSection();
    return m_EndRow < 0 ? rows : std::clamp(m_EndRow, FirstRow(block), rows);
}

// Side by side as set out, where every name the block lists keeps there the letters that tell it from the
// league's others; else each section's tables one above the other, each name having the line from its table's
// score to the margin; else each name on a whole line of its own above its score.
CRepItem_Venue_Hi_Stats::BlockLayout CRepItem_Venue_Hi_Stats::LayOutBlock(ReportDc& dc) const {
    constexpr BlockWay kBlockWays[] = {BlockWay::SideBySide, BlockWay::Stacked, BlockWay::NamesALine};
    return FirstWayThatHolds(
        kBlockWays, [&](BlockWay way) { return LayOutBlock(dc, way); },
        [&](BlockWay, const BlockLayout& block) { return NamesHold(dc, block); });
}

// The score columns as wide as the venue's widest score, the names a word space after them at the least;
// each title kept whole over its table, on further lines where even condensed it does not fit. A name on a
// line of its own, and the titles over it, start at the margin. At the default fonts everything stands where
// it always has.
CRepItem_Venue_Hi_Stats::BlockLayout CRepItem_Venue_Hi_Stats::LayOutBlock(ReportDc& dc, BlockWay way) const {
    BlockLayout block;
    block.nameALine = way == BlockWay::NamesALine;
    block.stacked = way != BlockWay::SideBySide;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    int widest = 0;
    const int rows = std::clamp(m_Rows, 0, kMaxRows);
    if (m_pVenue)
        for (int list = 0; list < CVenue::kHighTables; ++list)
            for (int k = 0; k < rows; ++k)
                if (!std::holds_alternative<std::monostate>(m_pVenue->m_HighWho[list][k]))
                    widest = std::max(widest, TextWidth(dc, QString::number(m_pVenue->m_HighScore[list][k])));
    const int gap = ScoreToText(dc);
    const int scoreColumn = std::max(kScoreColumn, widest);
    block.scoreRight = {kReportLeftEdge + scoreColumn, (block.stacked ? kReportLeftEdge : kCentre) + scoreColumn};
    block.textX = block.nameALine ? std::array<int, 2>{kReportLeftEdge, kReportLeftEdge}
                                  : std::array<int, 2>{block.scoreRight[0] + gap, block.scoreRight[1] + gap};
    SelectReportFont(dc, m_HeadingFont, m_HeadingFont.m_Height, QString());
    block.titleRoom = {block.stacked ? kReportRightEdge - block.textX[0]
                                     : block.textX[1] - std::max(kColumnGap, EmWidth(dc)) - block.textX[0],
                       kReportRightEdge - block.textX[1]};
    for (const Section& section : kSections) {
        auto& titles = block.titles.emplace_back();
        const QString texts[] = {QString::fromUtf16(section.leftTitle), QString::fromUtf16(section.rightTitle)};
        for (std::size_t side = 0; side < 2; ++side)
            titles[side] = NarrowestWidth(dc, texts[side]) <= block.titleRoom[side]
                               ? std::vector<QString>{texts[side]}
                               : WordLines(dc, texts[side], block.titleRoom[side]);
    }
    block.namesOverLines = BreakNamesOverLines(dc, block);
    return block;
}

std::vector<std::array<CRepItem_Venue_Hi_Stats::NamesOverLines, 2>> CRepItem_Venue_Hi_Stats::BreakNamesOverLines(
    ReportDc& dc, const BlockLayout& block) const {
    std::vector<std::array<NamesOverLines, 2>> sections(std::size(kSections));
    if (!block.nameALine || !m_pVenue || !m_Shown) return sections;
    LayoutMeasuring measuring(dc, *m_Shown);
    ReportDc& on = measuring.Dc();
    const int room = CRepItem_Heading::PageRoomBelow(on, *m_Shown);
    SelectPlain(on, m_DetailFont);
    for (std::size_t s = 0; s < sections.size(); ++s)
        for (std::size_t side = 0; side < 2; ++side) {
            const int list = side == 0 ? kSections[s].leftList : kSections[s].rightList;
            // Names a line stand stacked: each table is a tier of its own.
            const auto tier = static_cast<int>(2 * s + side);
            for (int k = 0; k < RowsListed(); ++k)
                sections[s][side][static_cast<std::size_t>(k)] = NameOverLines(
                    on, m_pVenue->m_HighWho[list][k], kReportContentWidth, MostNameLines(room, block, tier, k));
        }
    return sections;
}

// Below the tier's titles on a page of its own, and the venue's name over the block's first row, which never
// leaves it, a name's lines leave room for its score on the line below them and the cell of a face tall for its
// size under that.
int CRepItem_Venue_Hi_Stats::MostNameLines(int room, const BlockLayout& block, int tier, int row) const {
    const int step = DetailStep();
    if (step >= 0) return std::numeric_limits<int>::max();  // a font of no height: its lines take no room
    const int above = TitlesHeight(block, tier) + (tier == 0 && row == 0 ? NameHeight() : 0);
    const int below = StepBelowFont(step, m_DetailFont) - step;
    return std::max(1, (room - above - step - below) / step);
}

int CRepItem_Venue_Hi_Stats::SubjectEnd(ReportDc& dc, const BlockLayout& block, int section, int side, int row) const {
    if (side == 1 || block.stacked) return kReportRightEdge;
    const Section& sections = kSections[section];
    const CVenue& venue = *m_pVenue;
    if (std::holds_alternative<std::monostate>(venue.m_HighWho[sections.rightList][row])) return block.textX[1];
    return block.scoreRight[1] - dc.GetTextExtent(QString::number(venue.m_HighScore[sections.rightList][row])).width() -
           std::max(kColumnGap, EmWidth(dc));
}

bool CRepItem_Venue_Hi_Stats::NamesHold(ReportDc& dc, const BlockLayout& block) const {
    if (!m_pVenue || !m_Shown) return true;
    LayoutMeasuring measuring(dc, *m_Shown);
    ReportDc& on = measuring.Dc();
    SelectPlain(on, m_DetailFont);
    for (int s = 0; s < SectionsOfLeague(); ++s)
        for (int side = 0; side < 2; ++side) {
            const Section& section = kSections[s];
            const int list = side == 0 ? section.leftList : section.rightList;
            for (int k = 0; k < RowsListed(); ++k) {
                const CVenue::HighSubject& who = m_pVenue->m_HighWho[list][k];
                const int slot = SubjectEnd(on, block, s, side, k) - block.textX[static_cast<std::size_t>(side)];
                const QString name = SubjectName(who);
                if (const auto* team = std::get_if<CTeam*>(&who); team && *team) {
                    if (!TeamNameHolds(on, **team, name, slot)) return false;
                } else if (const auto* bowler = std::get_if<CPlayer*>(&who); bowler && *bowler) {
                    if (!BowlerNameHolds(on, measuring.OfLeague(), **bowler, name, slot)) return false;
                }
            }
        }
    return true;
}

int CRepItem_Venue_Hi_Stats::NameHeight() const {
    return -kNameDrop + HeadingStep();
}

int CRepItem_Venue_Hi_Stats::TitlesHeight(const BlockLayout& block, int tier) const {
    const auto& titles = block.titles[static_cast<std::size_t>(block.SectionOf(tier))];
    std::size_t lines = 0;
    for (int side = block.FirstSide(tier); side < block.EndSide(tier); ++side)
        lines = std::max(lines, titles[static_cast<std::size_t>(side)].size());
    return static_cast<int>(lines) * HeadingStep();
}

int CRepItem_Venue_Hi_Stats::RowsHeight(const BlockLayout& block, int tier, int first, int end) const {
    const int listed = RowsListed();
    int lines = 0;
    for (int row = std::min(first, listed); row < std::min(end, listed); ++row) lines += block.RowLines(tier, row);
    int height = TitlesHeight(block, tier) + lines * DetailStep();
    // The blank line after the tier; rows a piece ends on before the tier's end take the cell of a face tall
    // for its size instead, so that their letters keep above the page's foot.
    if (end == RowsPerSection())
        height += HeadingStep();
    else if (end > first && first < listed)
        height += StepBelowFont(DetailStep(), m_DetailFont) - DetailStep();
    return height;
}

int CRepItem_Venue_Hi_Stats::TierHeight(const BlockLayout& block, int tier) const {
    return RowsHeight(block, tier, 0, RowsPerSection());
}

std::vector<int> CRepItem_Venue_Hi_Stats::PageBreaks(ReportDc& dc, int room) {
    std::vector<int> breaks;
    RefreshFromDocument();
    if (m_LineMode || !m_pVenue || m_pVenue->m_MatchesPlayed == 0) return breaks;
    MeasureDetailFont(dc);
    const BlockLayout block = LayOutBlock(dc);
    const int perTier = RowsPerSection();
    int used = NameHeight();
    for (int tier = 0; tier < block.Tiers(SectionsOfLeague()); ++tier) {
        const int height = TierHeight(block, tier);
        if (tier > 0 && used + height < room) {
            breaks.push_back(tier * perTier);
            used = 0;
        }
        if (used + height >= room) {
            used += height;
            continue;
        }
        // Taller than a page of its own (large fonts): as many rows as fit, the rest under its titles again.
        int first = 0;
        for (int row = 1; row < perTier; ++row) {
            if (used + RowsHeight(block, tier, first, row + 1) >= room) continue;
            breaks.push_back(tier * perTier + row);
            used = 0;
            first = row;
        }
        used += RowsHeight(block, tier, first, perTier);
    }
    return breaks;
}

int CRepItem_Venue_Hi_Stats::GetHeight(ReportDc& dc) {
    RefreshFromDocument();
    if (m_LineMode) {
        CFontData& font = m_pPlayer ? m_DetailFont : m_HeadingFont;
        {
            KeepFontAndColour keep(dc);
            EnsureFontMeasured(dc, font);
        }
        int height = ReportLineStep(kPlainLinePercent, font);
        if (height == 0) height = font.m_TextHeight;
        // The last line ends below the cell of a face tall for its size, so that its letters keep above what
        // follows, the page's foot included.
        const int last = StepBelowFont(height, font);
        if (m_Shown->m_Venues.IsEmpty()) return last;
        KeepFontAndColour keep(dc);
        EnsureFontMeasured(dc, m_DetailFont);
        const VenueColumns columns = Columns(dc);
        // The captions stand on as many lines as the columns take.
        if (!m_pPlayer) return (columns.Lines(m_Shown->m_Venues.GetCount()) - 1) * height + last;
        SelectPlain(dc, m_DetailFont);
        return (LineRows(dc, columns) - 1) * height + last;
    }
    // The block measures what it draws: the name, then each tier's titles, rows and a blank line.
    if (!m_pVenue || m_pVenue->m_MatchesPlayed == 0) return NameHeight() + HeadingStep();
    MeasureDetailFont(dc);
    const BlockLayout& block = m_Block.Keep(LayOutBlock(dc));
    int height = FirstRow(block) == 0 ? NameHeight() : 0;
    ForEachTierShown(block, [&](int tier, int first, int end) { height += RowsHeight(block, tier, first, end); });
    return height;
}

void CRepItem_Venue_Hi_Stats::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    KeepFontAndColour keep(dc);
    if (m_LineMode)
        DrawLine(dc);
    else
        DrawBlock(dc);
}

void CRepItem_Venue_Hi_Stats::DrawBlock(ReportDc& dc) {
    if (!m_pVenue) return;
    const CVenue& venue = *m_pVenue;
    int y = m_Y;
    // The first piece of a block draws from its first row, whatever way the block takes.
    if (m_FirstRow <= 0) {
        SelectPlain(dc, m_HeadingFont);
        // The name a secretary typed keeps within the margins.
        if (!venue.m_Texts[0].isEmpty())
            DrawTitleCentred(dc, kCentre, m_Y - kNameDrop, venue.m_Texts[0], kReportContentWidth);
        y = m_Y + NameHeight();
        if (venue.m_MatchesPlayed == 0) {
            DrawTextCentred(dc, kCentre, y, QStringLiteral("No Matches Played."));
            return;
        }
    }
    const BlockLayout block = m_Block.Take([&] { return LayOutBlock(dc); });
    *m_DrawnStacked = block.stacked;
    *m_DrawnNamesALine = block.nameALine;
    *m_DrawnNameOverLines = false;
    *m_DrawnDateOnScoreLine = false;
    ForEachTierShown(block, [&](int tier, int first, int end) { y = DrawTier(dc, block, tier, first, end, y); });
}

int CRepItem_Venue_Hi_Stats::DrawTier(ReportDc& dc, const BlockLayout& block, int tier, int first, int end, int y) {
    const CVenue& venue = *m_pVenue;
    const int s = block.SectionOf(tier);
    const Section& section = kSections[s];
    SelectPlain(dc, m_HeadingFont);
    const auto& titles = block.titles[static_cast<std::size_t>(s)];
    for (int side = block.FirstSide(tier); side < block.EndSide(tier); ++side) {
        const auto at = static_cast<std::size_t>(side);
        int lineY = y;
        for (const QString& line : titles[at]) {
            DrawTextClipped(dc, block.textX[at], lineY, line, block.titleRoom[at]);
            lineY += HeadingStep();
        }
    }
    y += TitlesHeight(block, tier);
    SelectPlain(dc, m_DetailFont);
    const QString format = QString::fromUtf16(section.dateFormat);
    for (int k = first; k < std::min(end, RowsListed()); ++k) {
        const int rowLines = block.RowLines(tier, k);
        for (int side = block.FirstSide(tier); side < block.EndSide(tier); ++side) {
            const auto at = static_cast<std::size_t>(side);
            const int list = side == 0 ? section.leftList : section.rightList;
            const CVenue::HighSubject& who = venue.m_HighWho[list][k];
            if (std::holds_alternative<std::monostate>(who)) continue;
            // A name on lines of its own has its score on the line below them.
            const int scoreY = y + (rowLines - 1) * DetailStep();
            DrawTextRightAligned(dc, block.scoreRight[at], scoreY, QString::number(venue.m_HighScore[list][k]));
            const int slot = SubjectEnd(dc, block, s, side, k) - block.textX[at];
            const auto& lines = block.namesOverLines[static_cast<std::size_t>(s)][at][static_cast<std::size_t>(k)];
            if (lines.empty()) {
                DrawSubject(dc, who, venue.m_HighFixture[list][k], format, block.textX[at], y, slot);
                continue;
            }
            // The score's line holds the date, where it has to, from where a name beside its score would start.
            const ScoreLine scoreLine{scoreY, block.scoreRight[at] + ScoreToText(dc)};
            const bool dateOnScoreLine = DrawSubjectOverLines(dc, who, lines, venue.m_HighFixture[list][k], format,
                                                              block.textX[at], y, slot, scoreLine);
            *m_DrawnDateOnScoreLine = *m_DrawnDateOnScoreLine || dateOnScoreLine;
            *m_DrawnNameOverLines = *m_DrawnNameOverLines || lines.size() > 1;
        }
        y += rowLines * DetailStep();
    }
    return end == RowsPerSection() ? y + HeadingStep() : y;
}

// The date is whole or left out whole; a bowler's name gives way first, by the bowler rule, a team's by the
// team rule. Where the name could move its neighbours, the name and the date are isolated, so that the name
// reads in its own direction and the date as written, after it.
void CRepItem_Venue_Hi_Stats::DrawSubject(ReportDc& dc, const CVenue::HighSubject& who, const CFixture* match,
                                          const QString& format, int x, int y, int slot) const {
    const QString date = match ? match->m_DatePlayed.Format(format) : QString();
    const bool isolate = NeedsIsolating(SubjectName(who));
    const QString shownDate = isolate ? AsTyped(date) : date;
    const QString mark = date.isEmpty() ? QString() : QStringLiteral("  ") + shownDate;
    const QString name = FieldOfLine(SubjectName(who), isolate && !date.isEmpty());
    const CPlayer* const* bowler = std::get_if<CPlayer*>(&who);
    const CTeam* const* team = std::get_if<CTeam*>(&who);
    auto fit = [&](const QString& field, const QString& dated, std::optional<TeamNameForm>* form) {
        return bowler ? FitBowlerName(dc, *bowler, field + dated, slot)
               : team ? FitTeamName(dc, *team, field + dated, slot, form)
                      : FitTextWithMark(dc, field, dated, slot);
    };
    // With its date where the name keeps the form that tells it from the league's others beside the whole
    // date; else the name alone.
    auto withItsDate = [&]() -> std::optional<FittedText> {
        std::optional<TeamNameForm> form;
        FittedText fitted = fit(name, mark, &form);
        if (mark.isEmpty() || (!bowler && !team)) return fitted;
        if (!fitted.text.endsWith(mark)) return std::nullopt;
        const bool holds =
            bowler ? BowlerNameHolds(dc, *m_Shown, **bowler, name + mark, slot) : !form || form->toldApart;
        if (!holds) return std::nullopt;
        return fitted;
    };
    auto alone = [&] { return fit(SubjectName(who), QString(), nullptr); };
    DrawFitted(dc, x, y, FirstFormThatHolds(withItsDate, alone));
}

// Each line but the last alone; the date after the last, two blanks apart, where the two fit the line together at
// the narrowest stretch; else, a bowler's name on one line, beside the shorter form his rule gives it uncut (his
// forename to the letters that tell him apart); else on the score's line after the score, up to the name's end,
// where it fits there at the narrowest stretch; else left out whole: a mark gives way before the name it stands
// beside is cut. A word wider than the line is cut at its end. Where the name could move its neighbours, the date
// is isolated after it.
bool CRepItem_Venue_Hi_Stats::DrawSubjectOverLines(ReportDc& dc, const CVenue::HighSubject& who,
                                                   const std::vector<QString>& lines, const CFixture* match,
                                                   const QString& format, int x, int y, int slot,
                                                   const ScoreLine& scoreLine) const {
    const QString date = match ? match->m_DatePlayed.Format(format) : QString();
    const bool isolate = NeedsIsolating(SubjectName(who));
    const QString mark = QStringLiteral("  ") + (isolate ? AsTyped(date) : date);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i, y += DetailStep())
        DrawFitted(dc, x, y, FitText(dc, FieldOfLine(lines[i], false), slot));
    const QString& last = lines.back();
    auto withItsDate = [&]() -> std::optional<FittedText> {
        if (date.isEmpty()) return std::nullopt;
        return FitCondensed(dc, FieldOfLine(last, isolate) + mark, slot);
    };
    auto besideAShorterForm = [&]() -> std::optional<FittedText> {
        const CPlayer* const* bowler = std::get_if<CPlayer*>(&who);
        if (date.isEmpty() || lines.size() != 1 || !bowler || !*bowler) return std::nullopt;
        const QString named = FieldOfLine(SubjectName(who), isolate) + mark;
        FittedText fitted = FitBowlerName(dc, *bowler, named, slot);
        if (CutShort(named, fitted) || !fitted.text.endsWith(mark)) return std::nullopt;
        return fitted;
    };
    std::optional<FittedText> dated = withItsDate();
    if (!dated) dated = besideAShorterForm();
    if (dated) {
        DrawFitted(dc, x, y, *dated);
        return false;
    }
    DrawFitted(dc, x, y, FitText(dc, FieldOfLine(last, false), slot));
    if (date.isEmpty()) return false;
    const auto onTheScoreLine = FitCondensed(dc, date, x + slot - scoreLine.dateX);
    if (!onTheScoreLine) return false;
    DrawFitted(dc, scoreLine.dateX, scoreLine.y, *onTheScoreLine);
    return true;
}

int CRepItem_Venue_Hi_Stats::ScoreToText(ReportDc& dc) {
    return std::max(kScoreToText, TextWidth(dc, QStringLiteral(" ")));
}

CRepItem_Venue_Hi_Stats::VenueColumns CRepItem_Venue_Hi_Stats::Columns(ReportDc& dc) const {
    const int venues = std::max(1, m_Shown->m_Venues.GetCount());
    KeepFontAndColour keep(dc);
    SelectPlain(dc, m_DetailFont);
    // An average and a blank before it at the least: a large font's blank outgrows the gap.
    const int widest =
        TextWidth(dc, QStringLiteral("000.0")) + std::max(kColumnGap, TextWidth(dc, QStringLiteral(" ")));
    // Each column its share of the room the report gives the averages, where an average fits it.
    auto stored = [&]() -> std::optional<VenueColumns> {
        const int width = kColumnsWidth / venues;
        if (widest > width) return std::nullopt;
        return VenueColumns{width, venues, kColumnsLeft + venues * width, 0};
    };
    // Else the columns as wide as an average needs, ending at the margin, on one line where they fit it.
    auto widened = [&]() -> std::optional<VenueColumns> {
        if (static_cast<long long>(venues) * widest > kReportContentWidth) return std::nullopt;
        return VenueColumns{widest, venues, kReportRightEdge, 1};
    };
    // Else as many as the line holds, the rest on the lines below.
    auto onLinesBelow = [&] {
        return VenueColumns{widest, std::max(1, std::min(venues, kReportContentWidth / widest)), kReportRightEdge, 2};
    };
    return FirstFormThatHolds(stored, widened, onLinesBelow);
}

void CRepItem_Venue_Hi_Stats::DrawLine(ReportDc& dc) {
    const int venues = m_Shown->m_Venues.GetCount();
    if (venues == 0) return;  // no venues, no columns
    const VenueColumns columns = Columns(dc);
    *m_DrawnColumnsWay = columns.way;
    if (!m_pPlayer) {
        SelectPlain(dc, m_HeadingFont);
        // The captions stand a blank apart at the least: a large font's blank outgrows the gap.
        const int gap = std::max(kColumnGap, TextWidth(dc, QStringLiteral(" ")));
        const int step = ReportLineStep(kPlainLinePercent, m_HeadingFont);
        for (int i = 0; i < venues; ++i)
            DrawTextRightAligned(dc, columns.ColumnEnd(i), m_Y + columns.Line(i) * step,
                                 m_Shown->m_Venues[i]->m_Texts[0], columns.width - gap);
        return;
    }
    SelectPlain(dc, m_DetailFont);
    const FittedText name = FitLineName(dc, columns);
    DrawFitted(dc, m_X, m_Y, name);
    const int y = m_Y + (AveragesBelowName(dc, columns) ? DetailStep() : 0);
    for (int i = 0; i < venues; ++i) {
        m_pVenue = m_Shown->m_Venues[i];
        const int average = AverageTenths(*m_pPlayer, m_pVenue->m_Id);
        if (average == 0) continue;
        DrawTextRightAligned(dc, columns.ColumnEnd(i), y + columns.Line(i) * DetailStep(),
                             QString::asprintf("%3d.%d", average / 10, average % 10));
    }
}

int CRepItem_Venue_Hi_Stats::LineNameSlot(ReportDc& dc, const VenueColumns& columns) const {
    // The name runs up to the widest average of the first venue's column, a blank short of it at the least.
    const int gap = std::max(kColumnGap, TextWidth(dc, QStringLiteral(" ")));
    return columns.ColumnEnd(0) - TextWidth(dc, QStringLiteral("000.0")) - gap - m_X;
}

// Beside the name where the name keeps in its room the form that tells the bowler from the league's others; on
// the line below where it needs more, the name then having the line to itself. In the detail font.
bool CRepItem_Venue_Hi_Stats::AveragesBelowName(ReportDc& dc, const VenueColumns& columns) const {
    auto averagesBeside = [&]() -> std::optional<bool> {
        const int slot = LineNameSlot(dc, columns);
        const FittedText name = FitBowlerName(dc, m_pPlayer, m_pPlayer->m_FullName, slot);
        if (name.width > slot || !BowlerNameHolds(dc, *m_Shown, *m_pPlayer, m_pPlayer->m_FullName, slot))
            return std::nullopt;
        return false;
    };
    auto averagesBelow = [] { return true; };
    return FirstFormThatHolds(averagesBeside, averagesBelow);
}

int CRepItem_Venue_Hi_Stats::LineRows(ReportDc& dc, const VenueColumns& columns) const {
    const int venues = std::max(1, m_Shown->m_Venues.GetCount());
    return (AveragesBelowName(dc, columns) ? 1 : 0) + columns.Lines(venues);
}

CRepItem::FittedText CRepItem_Venue_Hi_Stats::FitLineName(ReportDc& dc, const VenueColumns& columns) const {
    const int slot = AveragesBelowName(dc, columns) ? kReportRightEdge - m_X : LineNameSlot(dc, columns);
    return FitBowlerName(dc, m_pPlayer, m_pPlayer->m_FullName, slot);
}
