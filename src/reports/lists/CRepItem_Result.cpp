#include "reports/lists/CRepItem_Result.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FixtureCounting.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kSheetWidth = 10080;
constexpr int kHalf = 5040;  // side B's columns stand this much right of side A's
constexpr int kGap = 22;     // below every rule
constexpr int kRowPercent = 115;
constexpr int kPercent = 100;
constexpr std::int16_t kSheetFontHeight = -160;  // 8 points
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Column anchors of side A, measured from the sheet's left edge.
constexpr int kTeamName = 110;
constexpr int kWithdrawnEnd = 3272;
constexpr int kDateEnd = 5018;
constexpr int kPlayerName = 72;
// Room kept free between a name and the next thing on its line.
constexpr int kSlotGap = 72;
constexpr int kSubstituteName = 44;
constexpr int kHandicapEnd = 1652;
constexpr std::array<int, 4> kGameEnd = {2027, 2687, 3347, 4007};
constexpr std::array<int, 4> kHcpScoreEnd = {2312, 2972, 3632, 4292};
constexpr std::array<int, 4> kTeamHcpEnd = {2170, 2830, 3490, 4150};
constexpr int kSeriesEnd = 4718;
constexpr int kHcpSeriesEnd = 5018;
constexpr int kMatchTotalEnd = 4733;
constexpr int kTeamHcpSumEnd = 4876;
constexpr int kLabelX = 5084;
constexpr int kLegendX = 5062;
constexpr int kRuleFrom = 1655;
constexpr std::array<int, 5> kGridLines = {1655, 2315, 2975, 3635, 4295};

// The games of one position a side played, each with the row it stands on: row 0 for the game-1
// bowler, row k for the k-th bowler who came in later (a bowler who comes back keeps his row).
struct LineUp {
    std::array<int, CFixture::kMaxGames> row{};
    int changes = 0;
};

LineUp LineUpOf(const CFixture& fixture, int side, int position, int games) {
    LineUp lineUp;
    std::array<WORD, CFixture::kMaxGames> seen{};
    int distinct = 0;
    for (int g = 0; g < games; ++g) {
        const WORD id = fixture.PlayerId(g, side, position);
        const auto end = seen.begin() + distinct;
        const auto found = std::find(seen.begin(), end, id);
        if (found == end) seen[static_cast<std::size_t>(distinct++)] = id;
        lineUp.row[static_cast<std::size_t>(g)] = static_cast<int>(found - seen.begin());
    }
    lineUp.changes = std::max(distinct - 1, 0);
    return lineUp;
}

// The substitutes of one position: how many rows they take (one per different substitute).
int SubstituteCount(const CFixture& fixture, int side, int position) {
    return side == CFixture::kSideA ? fixture.CountSubstitutesA(position) : fixture.CountSubstitutesB(position);
}

bool HasSubstitute(const CFixture& fixture, int side, int position, int game) {
    return (fixture.SlotFlags(side, position) & FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, game)) != 0;
}

QString PlayerName(const ShownLeague& shown, WORD id) {
    const CPlayer* player = shown.FindPlayer(id);
    return player ? player->m_FullName : QStringLiteral("???");
}

// A default report font slot's font, or the plain default when the league has none in the slot.
CFontData SlotFont(const ShownLeague& shown, int slot) {
    const CFontData* font = shown.m_pFontSlots[static_cast<std::size_t>(slot)].get();
    return font ? *font : CFontData();
}

// The room of a bowler's name starting at `start` (from the side's left edge): up to the handicap drawn
// after it, or without handicaps up to the widest first game, with a gap before it.
int NameRoom(ReportDc& dc, const QString& handicap, int start) {
    const int next = handicap.isEmpty() ? kGameEnd[0] - dc.GetTextExtent(QStringLiteral("000")).width()
                                        : kHandicapEnd - dc.GetTextExtent(handicap).width();
    return next - kSlotGap - start;
}

}  // namespace

struct CRepItem_Result::Plan {
    const ShownLeague* shown = nullptr;
    const CFixture* fixture = nullptr;
    int players = 1;  // P
    int games = 1;    // G
    bool showHandicap = false;
    bool playerHandicaps = false;
    bool twoCompetitions = false;
    bool bonus = false;
    std::array<bool, 2> bowled{};
    std::array<bool, 2> withdrawn{};
    std::array<std::array<LineUp, CFixture::kMaxPlayersPerTeam>, 2> lineUps{};
    std::array<int, 2> substitutes{};  // summed over the positions
    int substituteRows = 0;            // S
    int row = 0;                       // r, negative
    int gap = 0;                       // g, positive

    int RowsOfPosition(int position) const {
        return 1 + std::max(lineUps[0][static_cast<std::size_t>(position)].changes,
                            lineUps[1][static_cast<std::size_t>(position)].changes);
    }
    bool TotalsRow() const { return players > 1 || !shown->m_HandicapLeague; }
    bool ScratchPointsRow() const { return !showHandicap || twoCompetitions; }
    // A game that stays out of its bowler's figures is marked on the sheet.
    bool Marked(int side, int position, int game) const { return !CountsForBowler(*fixture, side, position, game); }
    // The sheet's height: every row and gap the drawing steps by, so nothing is drawn below it.
    int Height() const {
        int height = -gap + row;  // header
        for (int p = 0; p < players; ++p) height += -gap + RowsOfPosition(p) * row;
        height -= gap;
        if (TotalsRow()) height += row - gap;
        if (showHandicap) height += 2 * (row - gap) + row;
        if (ScratchPointsRow()) height += row;
        if (bonus) height += row;
        return height + substituteRows * row;
    }
};

CRepItem_Result::Plan CRepItem_Result::MakePlan() const {
    Plan plan;
    plan.shown = m_Shown;
    plan.fixture = m_pFixture;
    const ShownLeague& shown = *m_Shown;
    const CFixture& f = *m_pFixture;
    plan.players = std::clamp(static_cast<int>(f.m_PlayersPerTeam), 1, CFixture::kMaxPlayersPerTeam);
    plan.games = std::clamp(static_cast<int>(shown.m_GamesPerMatch), 1, CFixture::kMaxGames);
    const bool scratchPositionRound = f.m_PositionRound && f.m_PositionRoundScratch;
    plan.showHandicap = shown.m_HandicapLeague && !(scratchPositionRound && !shown.m_PositionGamesBoth);
    plan.playerHandicaps = plan.showHandicap && !shown.m_TeamHandicap;
    plan.twoCompetitions =
        shown.m_HandicapLeague && shown.m_ScratchLeague && (!f.m_PositionRound || shown.m_PositionGamesBoth);
    plan.bonus = !shown.m_BonusRules.IsEmpty();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const std::size_t s = static_cast<std::size_t>(side);
        plan.bowled[s] = f.HasBowled(side);
        const CTeam* team = shown.FindTeam(side == CFixture::kSideA ? f.m_TeamA : f.m_TeamB);
        plan.withdrawn[s] = team && team->m_Folded && team->m_ScoreToRound < f.m_Round;
        for (int p = 0; p < plan.players; ++p) {
            plan.lineUps[s][static_cast<std::size_t>(p)] = LineUpOf(f, side, p, plan.games);
            plan.substitutes[s] += SubstituteCount(f, side, p);
        }
    }
    plan.substituteRows = std::max(plan.substitutes[0], plan.substitutes[1]);
    plan.row = (kRowPercent + (m_Font.m_Bold ? 2 : 0) + (m_Font.m_Underline ? 2 : 0)) * m_Font.m_Height / kPercent;
    plan.gap = kGap;
    return plan;
}

int CRepItem_Result::GetHeight(ReportDc& dc) {
    if (!m_Shown || !m_pFixture) return 0;
    // The sheet's fonts are the general heading face at 8 points, plain and bold.
    if (m_Font.m_TextHeight == 0) {
        CopyDefaultFont(m_Font, FontSlot::GeneralHeader);
        m_Font.m_Height = kSheetFontHeight;
        m_Font.BuildFont(dc);
    }
    if (m_BoldFont.m_TextHeight == 0) {
        CopyDefaultFont(m_BoldFont, FontSlot::GeneralHeader);
        m_BoldFont.m_Height = kSheetFontHeight;
        m_BoldFont.m_Bold = 1;
        m_BoldFont.BuildFont(dc);
    }
    return MakePlan().Height();
}

void CRepItem_Result::DrawSide(ReportDc& dc, const Plan& plan, int side, int firstRowTop, bool& anyMarked) {
    const ShownLeague& shown = *m_Shown;
    const CFixture& f = *m_pFixture;
    const int x0 = m_X + (side == CFixture::kSideB ? kHalf : 0);
    const int threshold = shown.m_GameMarkThreshold;
    const int seriesMark = plan.games * (threshold + 1) - 1;
    int top = firstRowTop;
    for (int p = 0; p < plan.players; ++p) {
        const LineUp& lineUp = plan.lineUps[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
        int opened = -1;
        int series = 0;
        int handicaps = 0;
        for (int g = 0; g < plan.games; ++g) {
            const int rowIndex = lineUp.row[static_cast<std::size_t>(g)];
            const int y = top + rowIndex * plan.row;
            const int handicap =
                f.m_Handicap[static_cast<std::size_t>(g)][static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
            if (rowIndex > opened) {
                opened = rowIndex;
                SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
                dc.SetTextColour(kBlack);
                const WORD id = f.PlayerId(g, side, p);
                DrawBowlerName(dc, x0 + kPlayerName, y, shown.FindPlayer(id), PlayerName(shown, id),
                               NameRoom(dc, plan.playerHandicaps ? QString::number(handicap) : QString(), kPlayerName));
                if (CPlayer* player = shown.FindPlayer(id))
                    player->m_Rects.prepend(
                        QRect(QPoint(x0 + kPlayerName, y), QPoint(x0 + kPlayerName + 2000, y + plan.row)));
                if (plan.playerHandicaps) DrawTextRightAligned(dc, x0 + kHandicapEnd, y, QString::number(handicap));
            }
            const int score =
                f.m_Score[static_cast<std::size_t>(g)][static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
            const bool marked = plan.Marked(side, p, g);
            anyMarked = anyMarked || marked;
            series += score;
            handicaps += handicap;
            SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
            dc.SetTextColour(score > threshold ? kRed : kBlack);
            DrawTextRightAligned(
                dc, x0 + (kGameEnd[static_cast<std::size_t>(g)]), y,
                QStringLiteral("%1%2").arg(score, 3).arg(marked ? QLatin1Char('*') : QLatin1Char(' ')));
            if (plan.playerHandicaps) {
                SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
                dc.SetTextColour(kBlack);
                DrawTextRightAligned(dc, x0 + (kHcpScoreEnd[static_cast<std::size_t>(g)]), y,
                                     QString::number(score + handicap));
            }
        }
        const int seriesY = top + lineUp.changes * plan.row;
        SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(series > seriesMark ? kRed : kBlack);
        DrawTextRightAligned(dc, x0 + kSeriesEnd, seriesY, QStringLiteral("%1").arg(series, 3));
        if (plan.playerHandicaps) {
            SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
            dc.SetTextColour(kBlack);
            DrawTextRightAligned(dc, x0 + kHcpSeriesEnd, seriesY, QStringLiteral("%1").arg(series + handicaps, 3));
        }
        top += plan.RowsOfPosition(p) * plan.row - plan.gap;
    }
    dc.SetTextColour(kBlack);
}

void CRepItem_Result::DrawSubstitutes(ReportDc& dc, const Plan& plan, int firstRowTop) {
    const ShownLeague& shown = *m_Shown;
    const CFixture& f = *m_pFixture;
    const int threshold = shown.m_GameMarkThreshold;
    const int seriesMark = plan.games * (threshold + 1) - 1;
    for (int side = 0; side < CFixture::kSides; ++side) {
        const int x0 = m_X + (side == CFixture::kSideB ? kHalf : 0);
        int y = firstRowTop;
        int rows = 0;
        for (int p = 0; p < plan.players && rows < plan.substitutes[static_cast<std::size_t>(side)]; ++p) {
            int first = -1;
            for (int g = 0; g < plan.games && first < 0; ++g)
                if (HasSubstitute(f, side, p, g)) first = g;
            if (first < 0) continue;
            auto cell = [&](const auto& grid, int g) {
                return grid[static_cast<std::size_t>(g)][static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
            };
            SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
            dc.SetTextColour(kBlue);
            const WORD id = f.SubstituteId(first, side, p);
            DrawBowlerName(
                dc, x0 + kSubstituteName, y, shown.FindPlayer(id), PlayerName(shown, id),
                NameRoom(dc, plan.playerHandicaps ? QString::number(cell(f.m_SubstituteHandicap, first)) : QString(),
                         kSubstituteName));
            if (plan.playerHandicaps)
                DrawTextRightAligned(dc, x0 + kHandicapEnd, y, QString::number(cell(f.m_SubstituteHandicap, first)));
            int series = 0;
            int handicaps = 0;
            for (int g = 0; g < plan.games; ++g) {
                if (!HasSubstitute(f, side, p, g)) continue;
                const int score = cell(f.m_SubstituteScore, g);
                const int handicap = cell(f.m_SubstituteHandicap, g);
                series += score;
                handicaps += handicap;
                SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
                dc.SetTextColour(score > threshold ? kRed : kBlue);
                DrawTextRightAligned(dc, x0 + (kGameEnd[static_cast<std::size_t>(g)]), y,
                                     QStringLiteral("%1 ").arg(score, 3));
                if (plan.playerHandicaps) {
                    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
                    dc.SetTextColour(kBlue);
                    DrawTextRightAligned(dc, x0 + (kHcpScoreEnd[static_cast<std::size_t>(g)]), y,
                                         QString::number(score + handicap));
                }
            }
            SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
            dc.SetTextColour(series > seriesMark ? kRed : kBlue);
            DrawTextRightAligned(dc, x0 + kSeriesEnd, y, QStringLiteral("%1").arg(series, 3));
            if (plan.playerHandicaps) {
                SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
                dc.SetTextColour(kBlue);
                DrawTextRightAligned(dc, x0 + kHcpSeriesEnd, y, QStringLiteral("%1").arg(series + handicaps, 3));
            }
            y += plan.row;
            ++rows;
        }
    }
    dc.SetTextColour(kBlack);
}

void CRepItem_Result::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pFixture) return;
    const ShownLeague& shown = *m_Shown;
    const CFixture& f = *m_pFixture;
    const Plan plan = MakePlan();
    KeepFontAndColour keep(dc);
    const ReportPen pen = dc.SelectPen(ReportPen{});
    dc.SetTextColour(kBlack);
    const int height = plan.Height();
    const int width = kSheetWidth;
    const int bottom = m_Y + height;
    auto rule = [&](int y, int from, int to) {
        dc.MoveTo(from, y);
        dc.LineTo(to, y);
    };
    auto frame = [&] {
        DrawBox(dc, m_X, m_Y, width, -height);
        if (plan.substituteRows > 0) DrawBox(dc, m_X, m_Y, width, -height + plan.substituteRows * plan.row);
    };
    frame();

    // Header: team names, withdrawn marks, the round and the date each side bowled.
    int y = m_Y - plan.gap;
    for (int side = 0; side < CFixture::kSides; ++side) {
        const int x0 = m_X + (side == CFixture::kSideB ? kHalf : 0);
        CTeam* team = shown.FindTeam(side == CFixture::kSideA ? f.m_TeamA : f.m_TeamB);
        const CTime& played = side == CFixture::kSideA ? f.m_DatePlayedA : f.m_DatePlayedB;
        const QString bowledOn =
            QStringLiteral("R%1 %2").arg(f.m_Round).arg(played.Format(QStringLiteral("%d %b %y %H:%M")));
        // The team's name runs up to the withdrawn mark, or else the date, or else the other side's half.
        SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
        int nameEnd = x0 + kHalf - kSlotGap;
        if (plan.bowled[static_cast<std::size_t>(side)])
            nameEnd = x0 + kDateEnd - dc.GetTextExtent(bowledOn).width() - kSlotGap;
        if (plan.withdrawn[static_cast<std::size_t>(side)])
            nameEnd = x0 + kWithdrawnEnd - dc.GetTextExtent(QStringLiteral("[Withdrawn]")).width() - kSlotGap;
        SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        if (team) {
            DrawTextClipped(dc, x0 + kTeamName, y, team->m_Name, nameEnd - x0 - kTeamName);
            team->m_Rects.append(QRect(QPoint(x0 + kTeamName, y), QPoint(x0 + kTeamName + 2000, y + plan.row)));
        }
        SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        if (plan.withdrawn[static_cast<std::size_t>(side)])
            DrawTextRightAligned(dc, x0 + kWithdrawnEnd, y, QStringLiteral(" [Withdrawn]"));
        if (plan.bowled[static_cast<std::size_t>(side)]) DrawTextRightAligned(dc, x0 + kDateEnd, y, bowledOn);
    }
    int lastRule = y + plan.row;
    rule(lastRule, m_X, m_X + width);
    const int centre = m_X + kHalf;
    if (!plan.bowled[0] && !plan.bowled[1]) {
        dc.MoveTo(centre, m_Y);
        dc.LineTo(centre, bottom);
        dc.SelectPen(pen);
        return;
    }
    const int headerRule = lastRule;

    // Bowlers, position by position, each closed by a rule.
    bool anyMarked = false;
    const int firstRowTop = lastRule - plan.gap;
    for (int side = 0; side < CFixture::kSides; ++side)
        if (plan.bowled[static_cast<std::size_t>(side)]) DrawSide(dc, plan, side, firstRowTop, anyMarked);
    for (int p = 0; p < plan.players; ++p) {
        lastRule += -plan.gap + plan.RowsOfPosition(p) * plan.row;
        rule(lastRule, m_X, m_X + width);
    }

    y = lastRule - plan.gap;
    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(kBlack);
    if (anyMarked) DrawTextClipped(dc, m_X + kLegendX, y, QStringLiteral("* = Non qualifying"));
    dc.MoveTo(centre, m_Y);
    dc.LineTo(centre, bottom);

    auto sideRules = [&](int ruleY) {
        rule(ruleY, m_X + kRuleFrom, centre);
        rule(ruleY, centre + kRuleFrom, m_X + width);
    };
    auto perSide = [&](auto&& draw) {
        for (int side = 0; side < CFixture::kSides; ++side)
            if (plan.bowled[static_cast<std::size_t>(side)]) draw(side, m_X + (side == CFixture::kSideB ? kHalf : 0));
    };
    if (plan.TotalsRow()) {
        if (plan.players > 1) {
            SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
            dc.SetTextColour(kBlack);
            perSide([&](int side, int x0) {
                for (int g = 0; g < plan.games; ++g)
                    DrawTextRightAligned(dc, x0 + (kGameEnd[static_cast<std::size_t>(g)]), y,
                                         QString::number(f.GameTotal(side, g, FALSE)));
                DrawTextRightAligned(
                    dc, x0 + kMatchTotalEnd, y,
                    QString::number(side == CFixture::kSideA ? f.GetMatchTotalA(FALSE) : f.GetMatchTotalB(FALSE)));
            });
        }
        y += plan.row;
        sideRules(y);
        y -= plan.gap;
    }
    if (plan.showHandicap) {
        SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        perSide([&](int side, int x0) {
            int sum = 0;
            for (int g = 0; g < plan.games; ++g) {
                const int handicap = f.GameTotal(side, g, TRUE) - f.GameTotal(side, g, FALSE);
                sum += handicap;
                DrawTextRightAligned(dc, x0 + (kTeamHcpEnd[static_cast<std::size_t>(g)]), y, QString::number(handicap));
            }
            DrawTextRightAligned(dc, x0 + kTeamHcpSumEnd, y, QString::number(sum));
        });
        y += plan.row;
        sideRules(y);
        y -= plan.gap;
        SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        perSide([&](int side, int x0) {
            int sum = 0;
            for (int g = 0; g < plan.games; ++g) {
                const int total = f.GameTotal(side, g, TRUE);
                sum += total;
                DrawTextRightAligned(dc, x0 + (kHcpScoreEnd[static_cast<std::size_t>(g)]), y, QString::number(total));
            }
            DrawTextRightAligned(dc, x0 + kHcpSeriesEnd, y, QString::number(sum));
        });
        y += plan.row;
        sideRules(y);
        y -= plan.gap;
    }

    // Points: the labels always, the figures once both sides have bowled.
    SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(kBlack);
    const bool bothBowled = plan.bowled[0] && plan.bowled[1];
    auto pointsRow = [&](const QString& label, bool handicap) {
        DrawTextClipped(dc, m_X + kLabelX, y, label);
        if (bothBowled) {
            for (int side = 0; side < CFixture::kSides; ++side) {
                const int x0 = m_X + (side == CFixture::kSideB ? kHalf : 0);
                const bool a = side == CFixture::kSideA;
                auto format = [&](int v) { return handicap ? FormatHandicapPoints(v) : FormatScratchPoints(v); };
                const int total =
                    handicap
                        ? (a ? f.m_HandicapPointsA + f.m_HandicapPyramidA : f.m_HandicapPointsB + f.m_HandicapPyramidB)
                        : (a ? f.m_ScratchPointsA + f.m_ScratchPyramidA : f.m_ScratchPointsB + f.m_ScratchPyramidB);
                DrawTextRightAligned(dc, x0 + kHandicapEnd, y, format(total));
                const auto& gamePoints = handicap ? (a ? f.m_HandicapGamePointsA : f.m_HandicapGamePointsB)
                                                  : (a ? f.m_ScratchGamePointsA : f.m_ScratchGamePointsB);
                const auto& bonus = a ? f.m_BonusA : f.m_BonusB;
                for (int g = 0; g <= plan.games; ++g) {
                    // Index 4 of the points is the series; the running bonus totals follow the game bonuses.
                    const int index = g < plan.games ? g : 4;
                    const int value = gamePoints[static_cast<std::size_t>(index)] +
                                      (handicap ? 0 : bonus[static_cast<std::size_t>(5 + index)]);
                    DrawTextRightAligned(
                        dc, x0 + (g < plan.games ? kHcpScoreEnd[static_cast<std::size_t>(g)] : kHcpSeriesEnd), y,
                        format(value));
                }
            }
        }
        y += plan.row;
    };
    if (plan.showHandicap) pointsRow(QStringLiteral("Handicap"), true);
    if (plan.ScratchPointsRow()) pointsRow(QStringLiteral("Scratch"), false);

    if (plan.bonus) {
        const int bonusY = bottom - (plan.substituteRows + 1) * plan.row + 15;
        DrawTextClipped(dc, m_X + kLabelX, bonusY, QStringLiteral("Bonus Points"));
        for (int side = 0; side < CFixture::kSides; ++side) {
            const int x0 = m_X + (side == CFixture::kSideB ? kHalf : 0);
            const auto& bonus = side == CFixture::kSideA ? f.m_BonusA : f.m_BonusB;
            for (int g = 0; g <= plan.games; ++g) {
                const int index = g < plan.games ? g : 4;
                DrawTextRightAligned(dc,
                                     x0 + (g < plan.games ? kHcpScoreEnd[static_cast<std::size_t>(g)] : kHcpSeriesEnd),
                                     bonusY, FormatScratchPoints(bonus[static_cast<std::size_t>(5 + index)]));
            }
        }
    }

    // The grid of the game columns, then the frame again over it.
    for (int side = 0; side < CFixture::kSides; ++side)
        for (int x : kGridLines) {
            const int gx = m_X + (x + (side == CFixture::kSideB ? kHalf : 0));
            dc.MoveTo(gx, headerRule);
            dc.LineTo(gx, bottom);
        }
    frame();
    if (plan.substituteRows > 0) DrawSubstitutes(dc, plan, bottom - plan.substituteRows * plan.row);
    dc.SetTextColour(kBlack);
    dc.SelectPen(pen);
}

namespace {

void Empty(HtmlWriter& html, int count = 1) {
    for (int i = 0; i < count; ++i) html.Markup(u"<TD></TD>");
}

// A cell of the bowler rows: an empty text is an empty cell.
void Cell(HtmlWriter& html, const CFontData& font, const QString& text, bool right) {
    if (text.isEmpty())
        Empty(html);
    else if (right)
        CRepItem::WriteHtmlCellRight(html, font, text);
    else
        CRepItem::WriteHtmlCellLeft(html, font, text);
}

}  // namespace

void CRepItem_Result::WriteSideBowlerCells(HtmlWriter& html, const Plan& plan, int side, int position, int row,
                                           bool& anyMarked) {
    const ShownLeague& shown = *m_Shown;
    const CFixture& f = *m_pFixture;
    const CFontData font = SlotFont(shown, FontSlot::ResultsLowScores);
    std::array<QString, 7> cells;
    if (plan.bowled[static_cast<std::size_t>(side)]) {
        const LineUp& lineUp = plan.lineUps[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
        int series = 0;
        int handicaps = 0;
        for (int g = 0; g < plan.games; ++g) {
            const auto s = static_cast<std::size_t>(side);
            const auto p = static_cast<std::size_t>(position);
            const auto gi = static_cast<std::size_t>(g);
            const int score = f.m_Score[gi][s][p];
            const int handicap = f.m_Handicap[gi][s][p];
            series += score;
            handicaps += handicap;
            const bool marked = plan.Marked(side, position, g);
            anyMarked = anyMarked || marked;
            if (lineUp.row[gi] != row) continue;
            if (cells[0].isEmpty()) {
                cells[0] = PlayerName(shown, f.PlayerId(g, side, position));
                if (plan.playerHandicaps) cells[0] += QStringLiteral(" (%1)").arg(handicap);
            }
            cells[gi + 1] = QStringLiteral("%1%2").arg(marked ? QLatin1Char('*') : QLatin1Char(' ')).arg(score, 3);
        }
        if (row == lineUp.changes) {
            if (plan.players > 1) {
                cells[5] = QStringLiteral("%1").arg(series, 3);
                if (plan.playerHandicaps) cells[6] = QStringLiteral("[%1]").arg(series + handicaps, 3);
            } else {
                cells[6] = QStringLiteral("%1").arg(series, 3);
            }
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) Cell(html, font, cells[i], i > 0);
}

void CRepItem_Result::WriteHTML(HtmlWriter& html) {
    if (!m_Shown || !m_pFixture) return;
    const ShownLeague& shown = *m_Shown;
    const CFixture& f = *m_pFixture;
    const Plan plan = MakePlan();
    const CFontData titleFont = SlotFont(shown, FontSlot::ResultsTitle);
    const CFontData nameFont = SlotFont(shown, FontSlot::ResultsName);
    const CFontData rowFont = SlotFont(shown, FontSlot::ResultsLowScores);
    const CFontData totalsFont = SlotFont(shown, FontSlot::ResultsTotals);

    // 1. The header row: names, withdrawn marks, round and date.
    html.Markup(u"<TR>");
    for (int side = 0; side < CFixture::kSides; ++side) {
        const bool a = side == CFixture::kSideA;
        const CTeam* team = shown.FindTeam(a ? f.m_TeamA : f.m_TeamB);
        QString name = team ? team->m_Name : QString();
        if (plan.withdrawn[static_cast<std::size_t>(side)])
            name += a ? QStringLiteral(" [Out]") : QStringLiteral(" [Withdrawn]");
        WriteHtmlCellLeft(html, nameFont, name);
        if (plan.bowled[static_cast<std::size_t>(side)]) {
            const CTime& played = a ? f.m_DatePlayedA : f.m_DatePlayedB;
            WriteHtmlCellLeft(html, titleFont, QStringLiteral("Rnd %1").arg(f.m_Round));
            Empty(html, 3);
            if (plan.players > 1) {
                WriteHtmlCellRight(html, titleFont, played.Format(QStringLiteral("%d ")));
                WriteHtmlCellLeft(html, titleFont, played.Format(QStringLiteral("%b")));
            } else {
                WriteHtmlCellRight(html, titleFont, played.Format(QStringLiteral("%d %b ")));
                Empty(html);
            }
        } else {
            Empty(html, 6);
        }
        if (a) html.Markup(u"\n<TD></TD>\n");
    }
    html.Markup(u"</TR>\n");
    if (!plan.bowled[0] && !plan.bowled[1]) return;

    // 2. One row per line-up row of every position.
    bool anyMarked = false;
    for (int p = 0; p < plan.players; ++p) {
        for (int row = 0; row < plan.RowsOfPosition(p); ++row) {
            html.Markup(u"\n\n<TR>");
            WriteSideBowlerCells(html, plan, CFixture::kSideA, p, row, anyMarked);
            Empty(html);
            WriteSideBowlerCells(html, plan, CFixture::kSideB, p, row, anyMarked);
            html.Markup(u"</TR>");
        }
    }

    // 3. The scratch totals of the bowlers' scores shown.
    if (plan.players > 1) {
        html.Markup(u"<TR>\n");
        WriteHtmlCellLeft(html, totalsFont, QStringLiteral("Scratch Totals"));
        for (int side = 0; side < CFixture::kSides; ++side) {
            if (side == CFixture::kSideB) {
                html.Markup(u"\n<TD></TD>\n");
                if (anyMarked)
                    WriteHtmlCellLeft(html, rowFont, QStringLiteral("* = Non qualifying"));
                else
                    html.Markup(u"\n<TD></TD>\n");
            }
            if (!plan.bowled[static_cast<std::size_t>(side)]) {
                Empty(html, 6);
                continue;
            }
            int sum = 0;
            for (int g = 0; g < CFixture::kMaxGames; ++g) {
                if (g >= plan.games) {
                    Empty(html);
                    continue;
                }
                int total = 0;
                for (int p = 0; p < plan.players; ++p)
                    total += f.m_Score[static_cast<std::size_t>(g)][static_cast<std::size_t>(side)]
                                      [static_cast<std::size_t>(p)];
                sum += total;
                WriteHtmlCellRight(html, totalsFont, QString::number(total));
            }
            WriteHtmlCellRight(html, totalsFont, QString::number(sum));
            Empty(html);
        }
        html.Markup(u"</TR>\n");
    }

    // 4. Handicaps and the totals with handicap.
    if (plan.showHandicap) {
        for (const bool totals : {false, true}) {
            html.Markup(u"<TR>\n");
            for (int side = 0; side < CFixture::kSides; ++side) {
                const auto s = static_cast<std::size_t>(side);
                if (side == CFixture::kSideB) Empty(html);
                if (!plan.bowled[s]) {
                    // Side A's handicap row keeps its label; every other block of a side not bowled is empty.
                    if (side == CFixture::kSideA && !totals)
                        WriteHtmlCellLeft(html, rowFont, QStringLiteral("Handicap"));
                    Empty(html, side == CFixture::kSideA && !totals ? 6 : 7);
                    continue;
                }
                if (side == CFixture::kSideA)
                    WriteHtmlCellLeft(html, rowFont, totals ? QStringLiteral("Totals") : QStringLiteral("Handicap"));
                else
                    Empty(html);
                int sum = 0;
                for (int g = 0; g < CFixture::kMaxGames; ++g) {
                    if (g >= plan.games) {
                        Empty(html);
                        continue;
                    }
                    int handicap = 0;
                    if (shown.m_TeamHandicap) {
                        handicap = side == CFixture::kSideA ? f.m_TeamHandicapA[static_cast<std::size_t>(g)]
                                                            : f.m_TeamHandicapB[static_cast<std::size_t>(g)];
                    } else {
                        for (int p = 0; p < plan.players; ++p)
                            handicap += f.m_Handicap[static_cast<std::size_t>(g)][s][static_cast<std::size_t>(p)];
                    }
                    int value = handicap;
                    if (totals)
                        for (int p = 0; p < plan.players; ++p)
                            value += f.m_Score[static_cast<std::size_t>(g)][s][static_cast<std::size_t>(p)];
                    sum += value;
                    WriteHtmlCellRight(html, rowFont, QString::number(value));
                }
                if (plan.players == 1) {
                    WriteHtmlCellRight(html, rowFont, QString::number(sum));
                    Empty(html);
                } else {
                    Empty(html);
                    if (totals)
                        WriteHtmlCellRight(html, rowFont, QString::number(sum));
                    else
                        WriteHtmlCellLeft(html, rowFont, QString::number(sum));
                }
            }
            html.Markup(u"</TR>\n");
        }
    }

    // 5. Points of each competition.
    const bool bothBowled = plan.bowled[0] && plan.bowled[1];
    auto pointsRow = [&](bool handicap) {
        html.Markup(u"<TR>\n");
        for (int side = 0; side < CFixture::kSides; ++side) {
            const bool a = side == CFixture::kSideA;
            auto format = [&](int v) { return handicap ? FormatHandicapPoints(v) : FormatScratchPoints(v); };
            if (!a) Empty(html);
            const int match = handicap ? (a ? f.m_HandicapPointsA : f.m_HandicapPointsB)
                                       : (a ? f.m_ScratchPointsA : f.m_ScratchPointsB);
            WriteHtmlCellLeft(
                html, rowFont,
                QStringLiteral("%1 %2").arg(handicap ? QStringLiteral("Points (Hcp)") : QStringLiteral("Points (Scr)"),
                                            format(match)));
            const auto& points = handicap ? (a ? f.m_HandicapGamePointsA : f.m_HandicapGamePointsB)
                                          : (a ? f.m_ScratchGamePointsA : f.m_ScratchGamePointsB);
            const auto& bonus = a ? f.m_BonusA : f.m_BonusB;
            auto value = [&](int index) {
                return format(points[static_cast<std::size_t>(index)] +
                              (handicap ? 0 : bonus[static_cast<std::size_t>(5 + index)]));
            };
            for (int g = 0; g < CFixture::kMaxGames; ++g) {
                if (g < plan.games)
                    WriteHtmlCellRight(html, rowFont, value(g));
                else
                    Empty(html);
            }
            const bool series = plan.games > 1;
            if (plan.players == 1 || !handicap) {
                if (series)
                    WriteHtmlCellRight(html, rowFont, value(4));
                else
                    Empty(html);
                Empty(html);
            } else {
                Empty(html);
                if (series)
                    WriteHtmlCellRight(html, rowFont, value(4));
                else
                    Empty(html);
            }
        }
        html.Markup(u"</TR>");
    };
    if (plan.showHandicap && bothBowled) pointsRow(true);
    if (plan.twoCompetitions || (!plan.showHandicap && bothBowled)) pointsRow(false);

    // 6. Two spacer rows.
    for (int i = 0; i < 2; ++i) {
        html.Markup(u"\n<TR>\n");
        Empty(html, 15);
        html.Markup(u"\n</TR>\n");
    }
}
