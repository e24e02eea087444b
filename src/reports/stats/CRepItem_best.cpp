#include "reports/stats/CRepItem_best.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FixtureSlotFlags.h"
#include "league/FontSlot.h"
#include "league/NameTables.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/SexFilter.h"
#include "reports/stats/CBest.h"
#include "reports/stats/ColumnCell.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_best::CRepItem_best() : CRepItem(RepItemKind::Best) {}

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
        // The kind picks the title's name from a table of three: a kind past it reads as scratch.
        m_ScoreKind = static_cast<BYTE>(flags & kScoreKindMask);
        if (m_ScoreKind > kLastScoreKind) m_ScoreKind = 0;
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
    // A generated row is a copy that still belongs to its league; the list is the layout item's own.
    CopySettings(*this, other);
    m_Shown = other.m_Shown;
    m_Generated = other.m_Generated;
}

namespace {

constexpr BYTE kSexBits = 0x03;
constexpr BYTE kHandicapKind = 1;
constexpr BYTE kOverAverageKind = 2;
constexpr int kTitlePercent = 125;
constexpr int kRowPercent = 115;
constexpr int kHitWidth = 2000;
const QString kDateFormat = QStringLiteral("%b %d %y");
const QString kNoData = QStringLiteral("No Data!");
const QString kNoTeamData = QStringLiteral("No Team Data!");

// Where a row's texts go: the position ends at [0], the name starts at [1], the score ends at [2] and
// the date ends at [3]; twips at 100 %.
constexpr int kOneColumn[4] = {3456, 3600, 6192, 7488};
constexpr int kLeftColumn[4] = {1152, 1296, 3888, 5184};
constexpr int kRightColumn[4] = {6480, 6624, 9216, 10512};

int LeagueGames(const ShownLeague& shown) {
    return std::clamp<int>(shown.m_GamesPerMatch, 0, CFixture::kMaxGames);
}

}  // namespace

void CRepItem_best::ResetList() {
    m_List->assign(m_NumberToList, CBest{});
}

int CRepItem_best::Insert(int score, CPlayer* player, CTeam* team, const CTime& date) {
    // An empty list keeps nothing: no score passes its N-th.
    if (m_List->empty()) return std::numeric_limits<int>::max();
    const auto below =
        std::find_if(m_List->begin(), m_List->end(), [score](const CBest& b) { return b.m_Score < score; });
    if (below != m_List->end()) {
        CBest entry;
        entry.m_Score = score;
        entry.m_pPlayer = player;
        entry.m_pTeam = team;
        entry.m_Date = date;
        m_List->pop_back();
        m_List->insert(below, entry);
    }
    return m_List->back().m_Score;
}

int CRepItem_best::InsertBestPlayer(int score, CPlayer* player, const CTime& date) {
    return Insert(score, player, nullptr, date);
}

int CRepItem_best::InsertBestTeam(int score, CTeam* team, const CTime& date) {
    return Insert(score, nullptr, team, date);
}

void CRepItem_best::ComputeBestPlayers() {
    ResetList();
    if (!m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    using namespace FixtureSlotFlags;
    const WORD mask = SexFilterMask(m_Sex & kSexBits);
    const int games = LeagueGames(shown);
    const int positions = std::clamp<int>(shown.m_PlayersPerTeam, 0, CFixture::kMaxPlayersPerTeam);
    const bool hcp = m_ScoreKind == kHandicapKind;
    const bool overAverage = m_ScoreKind == kOverAverageKind;
    int threshold = 0;
    auto offer = [&](int score, CPlayer* player, const CTime& date) {
        if (score > threshold) threshold = InsertBestPlayer(score, player, date);
    };
    auto inGroup = [mask](const CPlayer* p) { return p && (p->m_Status & mask); };
    auto eligible = [&](const CPlayer* p) { return inGroup(p) && p->m_RobotNumber == 0; };

    const WORD first = FirstRound();
    const WORD last = LastRound();
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round < first || fixture->m_Round > last) continue;
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            if (!fixture->HasBowled(side)) continue;
            const CTime& date = side == CFixture::kSideA ? fixture->m_DatePlayedA : fixture->m_DatePlayedB;
            const auto s = static_cast<std::size_t>(side);
            for (int p = 0; p < positions; ++p) {
                const auto k = static_cast<std::size_t>(p);
                const DWORD flags = fixture->SlotFlags(side, p);
                const bool substitutes = (flags & AllGames(Substitute)) != 0;
                if (m_Game) {
                    // One game of a bowler as the list counts it: with its handicap, or less its average.
                    auto offerGame = [&](CPlayer* bowler, std::size_t g, const auto& scores, const auto& handicaps,
                                         const auto& averages) {
                        int score = scores[g][s][k];
                        if (hcp) score += handicaps[g][s][k];
                        if (overAverage) score -= averages[g][s][k];
                        offer(score, bowler, date);
                    };
                    for (int g = 0; substitutes && g < games; ++g) {
                        const auto gi = static_cast<std::size_t>(g);
                        CPlayer* sub = fixture->m_pSubstitute[s][gi][k];
                        if ((flags & ForGame(Substitute, g)) && inGroup(sub))
                            offerGame(sub, gi, fixture->m_SubstituteScore, fixture->m_SubstituteHandicap,
                                      fixture->m_SubstituteAverage);
                    }
                    for (int g = 0; g < games; ++g) {
                        const auto gi = static_cast<std::size_t>(g);
                        CPlayer* player = fixture->m_pPlayer[s][gi][k];
                        if (!(flags & (ForGame(NonQualifying, g) | ForGame(Blind, g))) && eligible(player))
                            offerGame(player, gi, fixture->m_Score, fixture->m_Handicap, fixture->m_Average);
                    }
                    continue;
                }
                if (substitutes) {
                    int score = side == CFixture::kSideA ? fixture->GetSubstituteSeriesA(p, hcp ? TRUE : FALSE)
                                                         : fixture->GetSubstituteSeriesB(p, hcp ? TRUE : FALSE);
                    if (score != 0 && overAverage)
                        for (int g = 0; g < games; ++g)
                            score -= fixture->m_SubstituteAverage[static_cast<std::size_t>(g)][s][k];
                    CPlayer* sub = fixture->m_pSubstitute[s][0][k];
                    if (inGroup(sub)) offer(score, sub, date);
                }
                if (flags & AllGames(NonQualifying | Blind | ExcludeFromHighs)) continue;
                CPlayer* player = fixture->m_pPlayer[s][0][k];
                if (!eligible(player)) continue;
                int score = 0;
                for (int g = 0; g < games; ++g) {
                    const auto gi = static_cast<std::size_t>(g);
                    score += fixture->m_Score[gi][s][k];
                    if (hcp && !shown.m_TeamHandicap) score += fixture->m_Handicap[gi][s][k];
                    if (overAverage) score -= fixture->m_Average[gi][s][k];
                }
                offer(score, player, date);
            }
        }
    }
}

void CRepItem_best::ComputeBestTeams() {
    ResetList();
    if (!m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    const int games = LeagueGames(shown);
    const bool hcp = m_ScoreKind == kHandicapKind;
    const bool overAverage = m_ScoreKind == kOverAverageKind;
    const WORD first = FirstRound();
    const WORD last = LastRound();
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round < first || fixture->m_Round > last) continue;
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            if (!fixture->HasBowled(side)) continue;
            const bool a = side == CFixture::kSideA;
            CTeam* team = a ? fixture->m_pTeamA : fixture->m_pTeamB;
            if (!team) team = shown.FindTeam(a ? fixture->m_TeamA : fixture->m_TeamB);
            const CTime& date = a ? fixture->m_DatePlayedA : fixture->m_DatePlayedB;
            const std::array<int, 5>& averages = a ? fixture->m_TeamAverageA : fixture->m_TeamAverageB;
            // Over average: the scratch total less the side's team average of that game.
            int series = 0;
            for (int g = 0; g < games; ++g) {
                int total = fixture->GameTotal(side, g, hcp);
                if (overAverage) total -= averages[static_cast<std::size_t>(g)];
                if (m_Game)
                    InsertBestTeam(total, team, date);
                else
                    series += total;
            }
            if (!m_Game) InsertBestTeam(series, team, date);
        }
    }
}

WORD CRepItem_best::FirstRound() const {
    return m_CurrentRoundOnly && m_Shown ? m_Shown->m_CurrentRound : m_FromRound;
}

WORD CRepItem_best::LastRound() const {
    return m_CurrentRoundOnly && m_Shown ? m_Shown->m_CurrentRound : m_ToRound;
}

void CRepItem_best::Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    Prepare();
    m_Way = RowWay::AsSet;
    if (layingOutFor && m_Shown) m_Way = ChooseWay(*layingOutFor, shown);
    const int rows = RowCount();
    for (int i = 0; i < rows; ++i) {
        auto* row = items.Emplace<CRepItem_best>();
        row->CopyFrom(*this);
        row->m_Generated = TRUE;
        row->m_RowIndex = static_cast<WORD>(i);
        FillRow(*row);
    }
}

void CRepItem_best::Prepare() {
    if (!m_Shown) return;
    if (m_Teams)
        ComputeBestTeams();
    else
        ComputeBestPlayers();
}

CRepItem_best::Entry CRepItem_best::EntryAt(int index) const {
    Entry entry;
    if (index < 0 || index >= static_cast<int>(m_List->size())) return entry;
    const CBest& best = (*m_List)[static_cast<std::size_t>(index)];
    if (!best.m_pPlayer && !best.m_pTeam) return entry;
    entry.listed = true;
    entry.position = index + 1;
    entry.team = best.m_pTeam != nullptr;
    entry.number = entry.team ? best.m_pTeam->m_Number : best.m_pPlayer->m_Number;
    entry.name = entry.team ? best.m_pTeam->m_Name : best.m_pPlayer->m_FullName;
    entry.score = best.m_Score;
    entry.date = best.m_Date;
    return entry;
}

void CRepItem_best::FillRow(CRepItem_best& row) const {
    const int i = row.m_RowIndex;
    row.m_Left = EntryAt(i);
    // The right column continues the list after the first half; past N it has nothing.
    const int right = (m_NumberToList + 1) / 2 + i;
    row.m_Right = TwoAcross() && right < m_NumberToList ? EntryAt(right) : Entry{};
}

QString CRepItem_best::TitleText() const {
    const auto [what, rounds] = TitleParts();
    return what + QStringLiteral("  ") + rounds;
}

std::pair<QString, QString> CRepItem_best::TitleParts() const {
    QString by;
    if (m_Teams) {
        by = QStringLiteral("by Team");
    } else {
        static const QString kBySex[] = {QStringLiteral("by Male Bowlers"), QStringLiteral("by Female Bowlers"),
                                         QStringLiteral("by Junior Bowlers"), QStringLiteral("by any Bowler")};
        by = kBySex[m_Sex & kSexBits];
    }
    const QString kind = kBestKindNames[m_ScoreKind < kBestKindCount ? m_ScoreKind : 0];
    QString title = QStringLiteral("%1 %2 ").arg(QStringLiteral("Best")).arg(m_NumberToList) + kind + QLatin1Char(' ') +
                    (m_Game ? QStringLiteral("Game") : QStringLiteral("Series")) + QLatin1Char(' ') + by;
    const WORD first = FirstRound();
    const WORD last = LastRound();
    if (first == last) return {title, QStringLiteral("%1 %2.").arg(QStringLiteral("in Round")).arg(last)};
    return {title, QStringLiteral("%1 %2 %3 %4.")
                       .arg(QStringLiteral("from Round"))
                       .arg(first)
                       .arg(QStringLiteral("to Round"))
                       .arg(last)};
}

std::vector<QString> CRepItem_best::TitleLines(ReportDc& dc) const {
    constexpr int kWidth = kReportRightEdge - kReportLeftEdge;
    const QString title = TitleText();
    // On one line, condensed at the most (the narrowest stretch measured only for a title too wide as it is);
    // else what it lists and its rounds each word by word on lines of their own.
    auto onOneLine = [&]() -> std::optional<std::vector<QString>> {
        if (TextWidth(dc, title) > kWidth && NarrowestWidth(dc, title) > kWidth) return std::nullopt;
        return std::vector<QString>{title};
    };
    auto partByPart = [&] {
        std::vector<QString> lines;
        const auto [what, rounds] = TitleParts();
        for (const QString& part : {what, rounds})
            for (const QString& line : WordLines(dc, part, kWidth)) lines.push_back(line);
        return lines;
    };
    return FirstFormThatHolds(onOneLine, partByPart);
}

int CRepItem_best::RowLines() const {
    switch (m_Way) {
        case RowWay::NameALine:
            return 2;
        case RowWay::DateALine:
            return 3;
        case RowWay::PositionAbove:
            return 4;
        case RowWay::AsSet:
        case RowWay::OneAcross:
            break;
    }
    return 1;
}

int CRepItem_best::GetHeight(ReportDc& dc) {
    if (!m_Generated) {
        EnsureFontMeasured(dc, m_HeaderFont);
        KeepFontAndColour keep(dc);
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, QString());
        const std::vector<QString>& title = m_TitleLines.Keep(TitleLines(dc));
        return static_cast<int>(title.size()) * ReportLineStep(kTitlePercent, m_HeaderFont);
    }
    EnsureFontMeasured(dc, m_DetailFont);
    const int line = ReportLineStep(kRowPercent, m_DetailFont);
    const int lines = RowLines();
    // The list's last line ends below the cell of a face tall for its size, so that its letters keep above what
    // follows.
    const bool lastRow = m_RowIndex + 1 >= RowCount();
    return (lines - 1) * line + (lastRow ? StepBelowFont(line, m_DetailFont) : line);
}

namespace {

// The room a date of the list takes at most: its figures are alike in width, its month's name is not.
int WidestDate(ReportDc& dc) {
    constexpr int kMonths = 12;
    constexpr int kAnyYear = 2000;
    constexpr int kWidestDay = 28;
    constexpr int kNoon = 12;
    int widest = 0;
    for (int month = 1; month <= kMonths; ++month)
        widest = std::max(
            widest, dc.GetTextExtent(CTime(kAnyYear, month, kWidestDay, kNoon, 0, 0).Format(kDateFormat)).width());
    return widest;
}

// A row's column ends at the selected font: a date stands a blank clear of its score at any font, moving
// right as far as the column beside it (or the margin) allows, and beyond that the score and the name
// before it give way. The name starts a blank clear of its position where a large font's blank is wider than
// the room set between them. The same for every row of the list, whatever its own date. A date on a line of
// its own keeps clear of nothing: it ends where set, or as far right as it needs to start inside the margin.
std::array<int, 4> EntryEdges(ReportDc& dc, const int (&stored)[4], int dateLimit, bool dateALine = false) {
    std::array<int, 4> edges = {stored[0], stored[1], stored[2], stored[3]};
    const int dateWidth = WidestDate(dc);
    const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    edges[1] = std::max(edges[1], edges[0] + gap);
    if (dateALine) {
        edges[3] = std::clamp(kReportLeftEdge + dateWidth, edges[3], std::max(edges[3], dateLimit));
        return edges;
    }
    edges[3] = std::max(edges[3], std::min(dateLimit, edges[2] + gap + dateWidth));
    edges[2] = std::min(edges[2], edges[3] - dateWidth - gap);
    return edges;
}

using RowWay = CRepItem_best::RowWay;

// Whether a row's name stands on a line of its own, its figures below it.
bool NameAlone(RowWay way) {
    return way == RowWay::NameALine || way == RowWay::DateALine || way == RowWay::PositionAbove;
}

// Whether a row's date stands on a line of its own below its score.
bool DateAlone(RowWay way) {
    return way == RowWay::DateALine || way == RowWay::PositionAbove;
}

// Where a row's name starts: in its column, or at the left margin below its position.
int NameStart(const std::array<int, 4>& edges, RowWay way) {
    return way == RowWay::PositionAbove ? kReportLeftEdge : edges[1];
}

// The score as it follows a name on its line.
QString ScoreText(int score) {
    return QStringLiteral("  %1").arg(score);
}

// The room of an entry's name: up to its score a blank before it, or on a line of its own up to the margin.
int NameSlot(ReportDc& dc, const std::array<int, 4>& edges, int score, RowWay way) {
    if (NameAlone(way)) return kReportRightEdge - 1 - NameStart(edges, way);
    const int figureX = edges[2] - dc.GetTextExtent(ScoreText(score)).width();
    return std::max(1, figureX - dc.GetTextExtent(QStringLiteral(" ")).width() - edges[1]);
}

// Where the right column's dates may end, and the left column's: a blank clear of the right column's
// positions.
constexpr int kOneColumnDateLimit = kReportRightEdge - 1;
int LeftColumnDateLimit(ReportDc& dc, int numberToList) {
    const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    const int widestPosition = dc.GetTextExtent(QString::number(std::max<int>(1, numberToList))).width();
    return kRightColumn[0] - widestPosition - gap;
}

}  // namespace

void CRepItem_best::DrawEntry(ReportDc& dc, const Entry& entry, const int (&stored)[4], const QString& missing, int y,
                              int line, int dateLimit) const {
    const bool dateALine = DateAlone(m_Way);
    const std::array<int, 4> edges = EntryEdges(dc, stored, dateLimit, dateALine);
    if (!entry.listed) {
        DrawTextRightAligned(dc, edges[2], y, missing);
        return;
    }
    DrawTextRightAligned(dc, edges[0], y, QString::number(entry.position));
    const int nameX = NameStart(edges, m_Way);
    const CPlayer* bowler = !entry.team && m_Shown ? m_Shown->FindPlayer(entry.number) : nullptr;
    const CTeam* team = entry.team && m_Shown ? m_Shown->FindTeam(entry.number) : nullptr;
    // A name a line: the score and the date on the line below it, or the date on the line below the score; the
    // position above a name that takes the whole line.
    const bool nameALine = NameAlone(m_Way);
    const int nameY = m_Way == RowWay::PositionAbove ? y + line : y;
    const int figuresY = nameALine ? nameY + line : nameY;
    const int dateY = dateALine ? figuresY + line : figuresY;
    if (nameALine) {
        const int slot = NameSlot(dc, edges, entry.score, m_Way);
        if (team)
            DrawTeamName(dc, nameX, nameY, team, entry.name, slot);
        else
            DrawBowlerName(dc, nameX, nameY, bowler, entry.name, slot);
        DrawTextRightAligned(dc, edges[2], figuresY, QString::number(entry.score));
    } else {
        DrawNameBeforeFigure(dc, nameX, y, entry.name, edges[2], ScoreText(entry.score), bowler, team);
    }
    if (m_Shown) {
        const QRect rect(QPoint(nameX, nameY), QPoint(nameX + kHitWidth, nameY + line));
        if (entry.team) {
            if (CTeam* team = m_Shown->FindTeam(entry.number)) team->m_Rects.append(rect);
        } else if (CPlayer* player = m_Shown->FindPlayer(entry.number)) {
            player->m_Rects.append(rect);
        }
    }
    DrawTextRightAligned(dc, edges[3], dateY, entry.date.Format(kDateFormat));
}

CRepItem_best::RowWay CRepItem_best::ChooseWay(ReportDc& layingOutFor, const League& league) const {
    LayoutMeasuring measuring(layingOutFor, league);
    ReportDc& dc = measuring.Dc();
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    const std::array<RowWay, 5> offered = {RowWay::AsSet, RowWay::OneAcross, RowWay::NameALine, RowWay::DateALine,
                                           RowWay::PositionAbove};
    // A list set to one across offers no two.
    const std::span<const RowWay> ways = std::span(offered).subspan(m_TwoColumns ? 0 : 1);
    return FirstWayThatHolds(ways, [&](RowWay way) { return NamesHold(dc, league, way); });
}

bool CRepItem_best::NamesHold(ReportDc& dc, const League& league, RowWay way) const {
    const bool two = m_TwoColumns && way == RowWay::AsSet;
    const std::array<int, 4> one = EntryEdges(dc, kOneColumn, kOneColumnDateLimit, DateAlone(way));
    const std::array<int, 4> left = EntryEdges(dc, kLeftColumn, LeftColumnDateLimit(dc, m_NumberToList));
    const std::array<int, 4> right = EntryEdges(dc, kRightColumn, kOneColumnDateLimit);
    const int half = (m_NumberToList + 1) / 2;
    for (int i = 0; i < m_NumberToList; ++i) {
        const Entry entry = EntryAt(i);
        if (!entry.listed || !m_Shown) continue;
        const std::array<int, 4>& edges = !two ? one : i < half ? left : right;
        if (edges[2] - dc.GetTextExtent(QString::number(entry.score)).width() < kReportLeftEdge) return false;
        const int slot = NameSlot(dc, edges, entry.score, way);
        if (entry.team) {
            const CTeam* team = m_Shown->FindTeam(entry.number);
            if (team && !TeamNameHolds(dc, *team, entry.name, slot)) return false;
        } else if (const CPlayer* bowler = m_Shown->FindPlayer(entry.number)) {
            if (!BowlerNameHolds(dc, league, *bowler, entry.name, slot)) return false;
        }
    }
    return true;
}

void CRepItem_best::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    if (!m_Generated) {
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
        const std::vector<QString> title = m_TitleLines.Take([&] { return TitleLines(dc); });
        int y = m_Y;
        for (const QString& line : title) {
            DrawTitleCentred(dc, kReportCentreLine, y, line, kReportRightEdge - kReportLeftEdge);
            y += ReportLineStep(kTitlePercent, m_HeaderFont);
        }
        return;
    }
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int line = ReportLineStep(kRowPercent, m_DetailFont);
    if (!TwoAcross()) {
        DrawEntry(dc, m_Left, kOneColumn, kNoData, m_Y, line, kOneColumnDateLimit);
        return;
    }
    DrawEntry(dc, m_Left, kLeftColumn, kNoTeamData, m_Y, line, LeftColumnDateLimit(dc, m_NumberToList));
    DrawEntry(dc, m_Right, kRightColumn, kNoData, m_Y, line, kOneColumnDateLimit);
}

void CRepItem_best::WriteEntryHtml(HtmlWriter& html, const Entry& entry, const QString& missing) const {
    if (!entry.listed) {
        if (TwoAcross()) {
            WriteHtmlCellRight(html, m_DetailFont, QString());
            WriteHtmlCellLeft(html, m_DetailFont, QString());
            WriteHtmlCellRight(html, m_DetailFont, missing);
            WriteHtmlCellRight(html, m_DetailFont, QString());
        } else {
            WriteHtmlCellCentre(html, m_DetailFont, QString());
            WriteHtmlCellCentre(html, m_DetailFont, QString());
            WriteHtmlCellCentre(html, m_DetailFont, missing);
            WriteHtmlCellCentre(html, m_DetailFont, QString());
        }
        return;
    }
    WriteHtmlCellRight(html, m_DetailFont, QString::number(entry.position));
    WriteHtmlCellLeft(html, m_DetailFont, entry.name);
    WriteHtmlCellRight(html, m_DetailFont, QStringLiteral("  %1").arg(entry.score));
    WriteHtmlCellRight(html, m_DetailFont, entry.date.Format(kDateFormat));
}

void CRepItem_best::WriteHTML(HtmlWriter& html) {
    if (!m_Generated) {
        WriteHtmlDivCentre(html, m_HeaderFont, TitleText());
        html.Markup(TwoAcross() ? u"<center><table width=90%>\n" : u"<center><table width=60%>\n");
        // A list of no rows closes its table here, as no last row will.
        if (RowCount() == 0) html.Markup(u"</TABLE></CENTER>\n");
        return;
    }
    html.Markup(u"<tr>\n");
    if (!TwoAcross()) {
        WriteEntryHtml(html, m_Left, kNoData);
    } else {
        WriteEntryHtml(html, m_Left, kNoTeamData);
        html.Markup(u"<td>&nbsp;</td>");
        html.Markup(u"<td>&nbsp;</td>");
        WriteEntryHtml(html, m_Right, kNoData);
    }
    html.Markup(u"</tr>\n");
    if (m_RowIndex + 1 == RowCount()) html.Markup(u"</TABLE></CENTER>\n");
}
