// The recap (score) sheet drawn: the grid in either layout with its optional filled-in bowlers,
// opponents, officers' lanes, player table and note.
#include <QRect>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/PlayerAverage.h"
#include "platform/MeasuringDc.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNameForms.h"
#include "reports/PrintInfo.h"
#include "reports/ReportFontUse.h"
#include "reports/TableGivesWay.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/MatchLanes.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kPercent = 100;
constexpr int kLineBase = 115;
constexpr int kThickPen = 18;
constexpr int kThinPen = 9;
constexpr int kHalfWidth = 5040;
constexpr int kSheetWidth = 10080;
constexpr int kSheetLeft = 720;
constexpr int kRightHalfLeft = 5760;
constexpr int kHandicapWidth = 480;
constexpr int kGameWidth = 540;
constexpr int kStackedHandicapWidth = 540;
constexpr int kNoOpponentsGap = 72;

// The room of a text drawn from x on a line of a sheet: up to `bound` (the edge of its cell, less its
// padding) or, sooner, the start of one of the right-aligned texts drawn after it, less `gap`.
int RoomBefore(ReportDc& dc, int x, int bound, int gap, std::initializer_list<std::pair<int, QString>> rightAligned) {
    for (const auto& [right, text] : rightAligned)
        if (!text.isEmpty()) bound = std::min(bound, right - dc.GetTextExtent(text).width() - gap);
    return bound - x;
}

// One total row: the label at the right of the name cell, the text at its left, and which points the
// row is for (0 none, 1 scratch, 2 handicap).
struct TotalRow {
    const char* label;
    const char* text;
    int points;
};

std::vector<TotalRow> TotalRows(const ShownLeague& shown, bool stacked) {
    const char* scratchText = stacked ? "Pts SCR" : "Pts";
    const char* handicapText = stacked ? "Pts HCP" : "Pts";
    std::vector<TotalRow> rows = {{"Total Scr", "Signed", 0}};
    if (shown.m_HandicapLeague) {
        rows.push_back({"Total Hcp", "", 0});
        rows.push_back({"Total H+S", "", 0});
    }
    if (shown.m_ScratchLeague || !shown.m_HandicapLeague) rows.push_back({"Points Scr", scratchText, 1});
    if (shown.m_HandicapLeague) rows.push_back({"Points hcp", handicapText, 2});
    return rows;
}

int Games(const ShownLeague& shown) {
    return std::clamp(static_cast<int>(shown.m_GamesPerMatch), 1, CFixture::kMaxGames);
}

// The number of matches with a BYE team before this one in its round.
int ByeMatchesBefore(const ShownLeague& shown, const CFixture& match) {
    int byes = 0;
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture == &match) break;
        if (fixture->m_Round == match.m_Round && fixture->IsByeMatch()) ++byes;
    }
    return byes;
}

void Box(ReportDc& dc, int x, int top, int width, int height) {
    CRepItem::DrawBox(dc, x, top, width, height);
}

// A prefilled side's team handicap of each game, then their sum, as the "Total Hcp" row prints them.
std::vector<QString> TeamHandicapFigures(const CFixture& match, int side, int games) {
    const auto& handicaps = side == 0 ? match.m_TeamHandicapA : match.m_TeamHandicapB;
    std::vector<QString> figures;
    int sum = 0;
    for (int i = 0; i < games; ++i) {
        sum += handicaps[static_cast<std::size_t>(i)];
        figures.push_back(QString::number(handicaps[static_cast<std::size_t>(i)]));
    }
    figures.push_back(QString::number(sum));
    return figures;
}

}  // namespace

// Row measures of the two fonts: text height t, pad p and the row t + 2p, positive twips.
struct CRepItem_ScoreSheet::Measures {
    int games = 3;
    int tH = 0, pH = 0, rowH = 0;
    int tN = 0, pN = 0, rowN = 0;
    bool handicap = false;      // the league runs the handicap competition
    bool teamHandicap = false;  // and handicaps its teams, not its bowlers
    bool prefilled = false;
    bool nextRound = false;
    std::array<int, 2> lines{};  // bowler lines of each team
};

int CRepItem_ScoreSheet::SideBySideNameWidth(int games) {
    return kHalfWidth - kHandicapWidth - (games + 1) * kGameWidth;
}

int CRepItem_ScoreSheet::StackedColumnUnit(int games) {
    static constexpr std::array<int, 5> kUnits = {1080, 1080, 864, 720, 576};
    return kUnits[static_cast<std::size_t>(std::clamp(games, 1, 4))];
}

int CRepItem_ScoreSheet::StackedNameWidth(int games) {
    return kSheetWidth - kStackedHandicapWidth - (2 * games + 3) * StackedColumnUnit(games);
}

CRepItem_ScoreSheet::Measures CRepItem_ScoreSheet::Measure() const {
    Measures m;
    const ShownLeague& shown = *m_Shown;
    m.games = Games(shown);
    auto measures = [&](const CFontData& font, int& t, int& p, int& row) {
        const int height = std::abs(font.m_Height);
        t = (kLineBase + (font.m_Bold ? 2 : 0) + (font.m_Underline ? 2 : 0)) * height / kPercent;
        p = t / 8;
        row = t + 2 * p;
    };
    measures(m_HeaderFont, m.tH, m.pH, m.rowH);
    measures(m_NameFont, m.tN, m.pN, m.rowN);
    m.handicap = shown.m_HandicapLeague != FALSE;
    m.teamHandicap = shown.m_TeamHandicap != FALSE;
    m.prefilled = m.teamHandicap && m_PrintTeamAverage;
    m.nextRound = m_PrintNextOpponents && m_pFixture && m_pFixture->m_Round < shown.m_NumRounds;
    for (int side = 0; side < CFixture::kSides; ++side) {
        const CTeam* team = shown.FindTeam(side == CFixture::kSideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB);
        m.lines[static_cast<std::size_t>(side)] =
            m_AllowSpaceAllPlayers && team ? static_cast<int>(team->m_Members.size()) : m_PlayerLines;
    }
    if (m_PrintedSideBySide) m.lines[0] = m.lines[1] = std::max(m.lines[0], m.lines[1]);
    return m;
}

int CRepItem_ScoreSheet::GridHeight(const Measures& m) const {
    const int totals = static_cast<int>(TotalRows(*m_Shown, !m_PrintedSideBySide).size());
    if (m_PrintedSideBySide) return 2 * m.rowH + (m.lines[0] + totals + (m.nextRound ? 1 : 0)) * m.rowN;
    int height = m.rowH;
    for (int side = 0; side < CFixture::kSides; ++side)
        height += m.rowH + (m.lines[static_cast<std::size_t>(side)] + totals) * m.rowN + m.rowN + m.rowN / 2;
    return height;
}

// The height follows the rows the drawing steps by, so sheets packed by height never overlap.
int CRepItem_ScoreSheet::GetHeight(ReportDc& dc) {
    // A sheet without a match (the style itself) is measured as any item that does not measure itself.
    if (!m_Shown || !m_pFixture) return CRepItem::GetHeight(dc);
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_NameFont);
    ChooseLayout(dc);
    const Measures m = Measure();
    int height = -GridHeight(m);
    if (!m_PrintNextOpponents) height -= kNoOpponentsGap;
    if (m_PrintPlayerStats && m_pPlayerStats) height += m_pPlayerStats->GetHeight(dc);
    if (m_PrintLanes) height -= m.tN;
    if (m_PrintNote && m_pNote) height += m_pNote->GetHeight(dc);
    return height;
}

const CFixture& CRepItem_ScoreSheet::PrintedMatch() const {
    const ShownLeague& shown = *m_Shown;
    if (!(shown.m_TeamHandicap && m_PrintTeamAverage)) return *m_pFixture;
    // Built once per drawing: every part of the sheet holds on to the same copy while it draws.
    auto& copy = const_cast<std::unique_ptr<CFixture>&>(m_PrefilledMatch);
    if (copy) return *copy;
    copy = std::make_unique<CFixture>(*m_pFixture);
    const int players = std::clamp(static_cast<int>(copy->m_PlayersPerTeam), 1, CFixture::kMaxPlayersPerTeam);
    for (int side = 0; side < CFixture::kSides; ++side) {
        // A side that has bowled keeps the line-up it bowled with.
        if (copy->HasBowled(side)) continue;
        const CTeam* team = shown.FindTeam(side == CFixture::kSideA ? copy->m_TeamA : copy->m_TeamB);
        if (!team) continue;
        for (int i = 0; i < players && i < team->m_Members.size(); ++i) {
            CPlayer* player = shown.FindPlayer(team->m_Members[i]);
            if (!player) continue;
            if (side == CFixture::kSideA)
                copy->SetPlayerA(i, player);
            else
                copy->SetPlayerB(i, player);
        }
    }
    copy->AssignHandicaps();
    return *copy;
}

QString CRepItem_ScoreSheet::FirstLaneText() const {
    if (m_OverrideLane) return QString::number(m_OverrideLane);
    return LaneText(FirstLaneOfMatch(*m_Shown, *m_pFixture, m_ByeMatchesBefore));
}

QString CRepItem_ScoreSheet::SecondLaneText() const {
    if (m_OverrideLane) return QString::number(m_OverrideLane + 1);
    return LaneText(SecondLaneOfMatch(*m_Shown, *m_pFixture, m_ByeMatchesBefore));
}

QString CRepItem_ScoreSheet::OpponentsText(int side) const {
    ShownLeague& shown = *m_Shown;
    const QString prefix = QStringLiteral("Opponents next round: ");
    const WORD teamNumber = side == CFixture::kSideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB;
    const CFixture* next = shown.FindFixtureOfTeam(teamNumber, m_pFixture->m_Round + 1);
    if (!next) return prefix + QStringLiteral("Unknown");
    const bool isA = next->m_TeamA == teamNumber;
    const CTeam* opponent = shown.FindTeam(isA ? next->m_TeamB : next->m_TeamA);
    if (!opponent) return prefix + QStringLiteral("Unknown");
    shown.BuildLaneTable(next->m_VenueId);
    const int byes = ByeMatchesBefore(shown, *next);
    const auto lane = isA ? SecondLaneOfMatch(shown, *next, byes) : FirstLaneOfMatch(shown, *next, byes);
    const QString text =
        prefix + QStringLiteral("%1 - %2 %3 ").arg(opponent->m_Name, QStringLiteral("Lane"), LaneText(lane));
    // The grid's own lanes are read again from the table of this match's venue.
    shown.BuildLaneTable(m_pFixture->m_VenueId);
    return text;
}

namespace {

const CPlayer* LinePlayer(const ShownLeague& shown, const CFixture& match, int side, int line) {
    const CTeam* team = shown.FindTeam(side == CFixture::kSideA ? match.m_TeamA : match.m_TeamB);
    if (!team || line >= team->m_Members.size()) return nullptr;
    return shown.FindPlayer(team->m_Members[line]);
}

}  // namespace

QString CRepItem_ScoreSheet::LineName(int side, int line) const {
    const CPlayer* player = LinePlayer(*m_Shown, *m_pFixture, side, line);
    return player ? player->m_FullName : QString();
}

QString CRepItem_ScoreSheet::LineHandicap(int side, int line) const {
    const ShownLeague& shown = *m_Shown;
    if (!shown.m_HandicapLeague || shown.m_TeamHandicap) return QString();
    const CPlayer* player = LinePlayer(shown, *m_pFixture, side, line);
    return player ? QString::number(player->m_Handicap) : QString();
}

QString CRepItem_ScoreSheet::LineAverage(int side, int line) const {
    const ShownLeague& shown = *m_Shown;
    CPlayer* player = const_cast<CPlayer*>(LinePlayer(shown, *m_pFixture, side, line));
    if (!player) return QString();
    int average = 0;
    const int players = std::clamp(static_cast<int>(m_pFixture->m_PlayersPerTeam), 1, CFixture::kMaxPlayersPerTeam);
    if (shown.m_TeamHandicap && line < players) {
        average = PrintedMatch().m_Average[0][static_cast<std::size_t>(side)][static_cast<std::size_t>(line)];
    } else {
        average = static_cast<int>(player->CalcAverage(OwnCompetition(shown), shown.m_GamesWithEnteringAverage));
    }
    const bool entering = shown.m_HandicapLeague && player->GetEnteringAverage(FALSE) != 0 &&
                          player->m_GamesH < shown.m_GamesWithEnteringAverage &&
                          shown.m_EnteringAverageCutoffRound != 0 &&
                          shown.m_RecapSheetRound < shown.m_EnteringAverageCutoffRound;
    return QStringLiteral("%1%2").arg(entering ? QLatin1Char('e') : QLatin1Char(' ')).arg(average);
}

namespace {

// The hit rectangles the names of a pass that only measures would add are taken back.
class KeptHitRects {
public:
    explicit KeptHitRects(ShownLeague& shown) : m_Shown(shown) {
        for (const CPlayer* player : shown.m_Players) m_Players.push_back(player->m_Rects.size());
        for (const CTeam* team : shown.m_Teams) m_Teams.push_back(team->m_Rects.size());
    }
    ~KeptHitRects() {
        std::size_t i = 0;
        for (CPlayer* player : m_Shown.m_Players) player->m_Rects.resize(m_Players[i++]);
        i = 0;
        for (CTeam* team : m_Shown.m_Teams) team->m_Rects.resize(m_Teams[i++]);
    }
    KeptHitRects(const KeptHitRects&) = delete;
    KeptHitRects& operator=(const KeptHitRects&) = delete;

private:
    ShownLeague& m_Shown;
    std::vector<qsizetype> m_Players;
    std::vector<qsizetype> m_Teams;
};

// A column's caption kept inside its cell, ending at `right`: condensed where it is too wide, and where
// even that is not enough, its short form ("G1" for "Gm 1"), so that no caption runs through a rule.
void DrawCellCaption(ReportDc& dc, int right, int y, const QString& caption, const QString& shortCaption, int room) {
    CRepItem::FittedText fitted = CRepItem::FitText(dc, caption, room);
    if (fitted.text != caption && !shortCaption.isEmpty()) fitted = CRepItem::FitText(dc, shortCaption, room);
    CRepItem::DrawFitted(dc, right - fitted.width, y, fitted);
}

// A total row's text from `textX` ("Signed", "Pts") and its label ending at `labelEnd` ("Total Scr"), a
// word space apart: whole where they fit, else narrowed alike; where even that is not enough the label,
// the row's caption, keeps its narrowest form and the text gives way. The text first, the label second.
std::pair<CRepItem::FittedText, CRepItem::FittedText> FitTotalRowTexts(ReportDc& dc, int textX, int labelEnd,
                                                                       const QString& text, const QString& label) {
    const int room = labelEnd - textX - dc.GetTextExtent(QStringLiteral(" ")).width();
    const int textWidth = dc.GetTextExtent(text).width();
    const int labelWidth = dc.GetTextExtent(label).width();
    if (text.isEmpty() || textWidth + labelWidth <= room)
        return {CRepItem::FittedText{text, dc.Font().stretch, textWidth},
                CRepItem::FittedText{label, dc.Font().stretch, labelWidth}};
    const int labelNarrowest = NarrowestWidth(dc, label);
    if (NarrowestWidth(dc, text) + labelNarrowest <= room) return FitSideBySide(dc, text, label, room);
    const int labelSlot = std::min(room, labelNarrowest);
    return {CRepItem::FitText(dc, text, room - labelSlot), CRepItem::FitText(dc, label, labelSlot)};
}

// A figure right-aligned in its cell: its padding from the right rule, less where the cell is too
// narrow for the figure and both paddings, so that the figure stays clear of both rules.
void DrawFigureInCell(ReportDc& dc, int cellRight, int cellWidth, int pad, int y, const QString& figure) {
    if (figure.isEmpty()) return;
    const int width = dc.GetTextExtent(figure).width();
    CRepItem::DrawTextRightAligned(dc, cellRight - std::clamp((cellWidth - width) / 2, 0, pad), y, figure);
}

// A team handicap too wide for its game cell with a blank each side: kept whole, condensed where it must
// (the layout widens the cell or is stacked where even 75 % is too wide), inside the cell's paddings.
void DrawHandicapInCell(ReportDc& dc, int cellRight, int cellWidth, int pad, int y, const QString& figure) {
    const CRepItem::FittedText fitted = CRepItem::FitText(dc, figure, cellWidth - 2 * pad);
    CRepItem::DrawFitted(dc, cellRight - pad - fitted.width, y, fitted);
}

}  // namespace

// A bowler may stand on his line of the grid and in the player table below it, in slots of other
// widths and fonts: the sheet is measured through first, so that he prints in the one shortest form the
// bowler rule gives him in any of them.
void CRepItem_ScoreSheet::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pFixture) return;
    ChooseLayout(dc);
    OneFormPerBowler names;
    {
        const KeptHitRects kept(*m_Shown);
        MeasuringDc measuring(dc);
        DrawSheet(measuring, names);
    }
    names.StopGathering();
    DrawSheet(dc, names);
}

void CRepItem_ScoreSheet::DrawSheet(ReportDc& dc, OneFormPerBowler& names) {
    ShownLeague& shown = *m_Shown;
    shown.m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    KeepFontAndColour keep(dc);
    const ReportPen pen = dc.Pen();
    const Measures m = Measure();
    int y = m_Y;
    const bool bothTeams = shown.FindTeam(m_pFixture->m_TeamA) && shown.FindTeam(m_pFixture->m_TeamB);
    if (bothTeams) {
        shown.BuildLaneTable(m_pFixture->m_VenueId);
        // The match may have changed since the last drawing: the prefilled copy is made afresh.
        m_PrefilledMatch.reset();
        y = m_PrintedSideBySide ? DrawSideBySide(dc, m, y, names) : DrawStacked(dc, m, y, names);
    }
    dc.SelectPen(pen);
    if (!m_PrintNextOpponents) y -= kNoOpponentsGap;
    const int x = kSheetLeft;
    if (m_PrintPlayerStats && m_pPlayerStats) {
        m_pPlayerStats->m_Shown = m_Shown;
        m_pPlayerStats->m_X = x;
        m_pPlayerStats->m_Y = y;
        y += m_pPlayerStats->GetHeight(dc);
        m_pPlayerStats->m_NameForms = &names;
        m_pPlayerStats->Draw(dc, PrintInfo{});
        m_pPlayerStats->m_NameForms = nullptr;
    }
    if (m_PrintLanes) {
        SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
        auto officerLane = [&](int index, const QString& known, const QString& unknown) -> QString {
            const BYTE team = shown.m_OfficerTeams[static_cast<std::size_t>(index)];
            if (team == 0) return unknown;
            const CFixture* match = shown.FindFixtureOfTeam(team, m_pFixture->m_Round);
            QString lane = QString::number(ShownLeague::kNoLane);
            if (match) {
                shown.BuildLaneTable(match->m_VenueId);
                const int byes = ByeMatchesBefore(shown, *match);
                lane = LaneText(match->m_TeamA == team ? FirstLaneOfMatch(shown, *match, byes)
                                                       : SecondLaneOfMatch(shown, *match, byes));
            }
            return QStringLiteral("%1 %2 ").arg(known, lane);
        };
        DrawTextClipped(
            dc, x, y, officerLane(0, QStringLiteral("Secretary on lane"), QStringLiteral("Secretary's lane unknown")));
        DrawTextRightAligned(
            dc, kSheetLeft + kSheetWidth, y,
            officerLane(1, QStringLiteral("Treasurer on lane"), QStringLiteral("Treasurer's lane unknown")));
        shown.BuildLaneTable(m_pFixture->m_VenueId);
        y -= m.tN;
    }
    if (m_PrintNote && m_pNote) {
        m_pNote->m_Shown = m_Shown;
        m_pNote->m_X = x;
        m_pNote->m_Y = y;
        m_pNote->Draw(dc, PrintInfo{});
    }
}

void CRepItem_ScoreSheet::DrawTitleRow(ReportDc& dc, const Measures& m, const CFixture& match, int top,
                                       const QString& right) {
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    Box(dc, kSheetLeft, top, kSheetWidth, m.rowH);
    const QString date = match.m_DateDue.Format(QStringLiteral("%d %b %y  %I:%M %p"));
    DrawTextClipped(dc, kSheetLeft + m.pH, top - m.pH, date);
    // The league's name stays centred between the date and the round.
    const int centre = kRightHalfLeft;
    const int dateEnd = kSheetLeft + m.pH + dc.GetTextExtent(date).width() + m.pH;
    const int rightStart = (kSheetLeft + kSheetWidth) - m.pH - dc.GetTextExtent(right).width() - m.pH;
    const FittedText league = FitText(dc, m_Shown->m_LeagueName, 2 * std::min(centre - dateEnd, rightStart - centre));
    DrawFitted(dc, centre - league.width / 2, top - m.pH, league);
    DrawTextRightAligned(dc, (kSheetLeft + kSheetWidth) - m.pH, top - m.pH, right);
}

// A column of figures under a caption is as wide as its widest figure and its caption at the narrowest,
// each within its padding, and never narrower than the grid gives it: at a larger font the name column
// gives way, not a figure or a caption crossing a rule.
int CRepItem_ScoreSheet::FigureColumnWidth(ReportDc& dc, const Measures& m, int base, const QString& caption,
                                           const std::function<QString(int, int)>& figure) {
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    int need = caption.isEmpty() ? 0 : NarrowestWidth(dc, caption) + 2 * m.pH;
    if (m_FillInNames && figure) {
        SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
        for (int side = 0; side < CFixture::kSides; ++side)
            for (int line = 0; line < m.lines[static_cast<std::size_t>(side)]; ++line)
                need = std::max(need, dc.GetTextExtent(figure(side, line)).width() + 2 * m.pN);
    }
    return std::max(base, need);
}

// Where a side's heading puts its texts, in twips: each is an end before the cell's padding.
struct CRepItem_ScoreSheet::HeadingPlaces {
    int left = 0;     // of the name cell
    int nameEnd = 0;  // of the room the name has when no caption comes sooner
    int handicapEnd = 0;
    QString handicapCaption;
    // Whether the name gives way to a handicap caption wider than its own cell.
    bool nameClearsHandicap = true;
    int averageEnd = 0;
    // Whether the heading rules the handicap cell off from the name's: a caption there keeps inside it.
    bool handicapCellApart = false;
};

void CRepItem_ScoreSheet::DrawSideHeading(ReportDc& dc, const Measures& m, const CFixture& match, int side, int top,
                                          const QString& lead, const HeadingPlaces& at) {
    const CTeam* team = m_Shown->FindTeam(side == CFixture::kSideA ? match.m_TeamA : match.m_TeamB);
    QString name = lead + (team ? team->m_Name : QString());
    if (m.prefilled)
        name += QStringLiteral(" [%1 %2]")
                    .arg(QStringLiteral("Avg"))
                    .arg(side == 0 ? match.m_TeamAverageA[0] : match.m_TeamAverageB[0]);
    const QString handicap = m.handicap && !m.teamHandicap ? at.handicapCaption : QString();
    const QString average = m_FillInNames ? QStringLiteral("Avg") : QString();
    const int x = at.left + m.pH;
    // The name stands a word space at least clear of the captions after it, at any font.
    const int gap = std::max(m.pH, dc.GetTextExtent(QStringLiteral(" ")).width());
    DrawTeamName(dc, x, top - m.pH, team, name,
                 std::max(1, RoomBefore(dc, x, at.nameEnd - m.pH, gap,
                                        {{at.handicapEnd - m.pH, at.nameClearsHandicap ? handicap : QString()},
                                         {at.averageEnd - m.pH, average}})));
    // The caption keeps inside its own cell, condensed where it must.
    if (!handicap.isEmpty() && at.nameEnd < at.handicapEnd)
        DrawCellCaption(dc, at.handicapEnd - m.pH, top - m.pH, handicap, QString(),
                        at.handicapEnd - at.nameEnd - 2 * m.pH);
    else if (!handicap.isEmpty())
        DrawTextRightAligned(dc, at.handicapEnd - m.pH, top - m.pH, handicap);
    if (!average.isEmpty() && handicap.isEmpty() && at.handicapCellApart && at.averageEnd == at.handicapEnd &&
        at.nameEnd < at.handicapEnd)
        DrawCellCaption(dc, at.averageEnd - m.pH, top - m.pH, average, QString(),
                        at.handicapEnd - at.nameEnd - 2 * m.pH);
    else if (!average.isEmpty())
        DrawTextRightAligned(dc, at.averageEnd - m.pH, top - m.pH, average);
}

int CRepItem_ScoreSheet::SideBySideHandicapWidth(ReportDc& dc, const Measures& m) {
    if (!m.handicap || m.teamHandicap) return kHandicapWidth;
    return FigureColumnWidth(dc, m, kHandicapWidth, QStringLiteral("Hcp"),
                             [this](int side, int line) { return LineHandicap(side, line); });
}

void CRepItem_ScoreSheet::ChooseLayout(ReportDc& dc) {
    m_PrintedSideBySide = m_SideBySide != 0;
    if (!m_PrintedSideBySide || !m_Shown || !m_pFixture) return;
    LayoutMeasuring measuring(dc, *m_Shown);
    m_PrintedSideBySide = SideBySideHolds(measuring.Dc());
    // The drawing makes its own copy of a prefilled match.
    m_PrefilledMatch.reset();
}

// A half of the sheet at a larger font may be too narrow for a name (two "Marg.…" of different teams), a
// total row's texts ("Match P…") or a team's handicaps: a secretary would rather have the sheet stacked,
// one team above the other, where every line has most of the page's width, than names nobody can tell.
bool CRepItem_ScoreSheet::SideBySideHolds(ReportDc& dc) {
    const ShownLeague& shown = *m_Shown;
    if (!shown.FindTeam(m_pFixture->m_TeamA) || !shown.FindTeam(m_pFixture->m_TeamB)) return true;
    const Measures m = Measure();
    const int hcpW = SideBySideHandicapWidth(dc, m);
    // Both halves are alike: the left one is measured.
    const int nameRight = kSheetLeft + SideBySideNameWidth(m.games) - (hcpW - kHandicapWidth);
    const int hcpRight = nameRight + hcpW;
    SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
    if (m_FillInNames)
        for (int side = 0; side < CFixture::kSides; ++side)
            for (int line = 0; line < m.lines[static_cast<std::size_t>(side)]; ++line) {
                const CPlayer* player = LinePlayer(shown, *m_pFixture, side, line);
                if (!player) continue;
                const int averageEnd = (m.teamHandicap ? hcpRight : nameRight) - m.pN;
                const int slot =
                    RoomBefore(dc, kSheetLeft + m.pN, nameRight - m.pN, m.pN, {{averageEnd, LineAverage(side, line)}});
                if (!BowlerNameHolds(dc, shown, *player, LineName(side, line), slot)) return false;
            }
    const CFixture& match = PrintedMatch();
    const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
    const std::vector<TotalRow> rows = TotalRows(shown, false);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int side = 0; side < CFixture::kSides; ++side) {
            QString text = QString::fromLatin1(rows[r].text);
            if (r == 0 && match.HasBowled(side)) text = QStringLiteral("Match Played");
            if (text.isEmpty()) continue;
            const int textX = kSheetLeft + (rows[r].points ? kGameWidth : 0) + m.pN;
            const int room = hcpRight - m.pN - textX - blank;
            if (NarrowestWidth(dc, text) + NarrowestWidth(dc, QString::fromLatin1(rows[r].label)) > room) return false;
        }
    if (m.prefilled)
        for (int side = 0; side < CFixture::kSides; ++side)
            for (const QString& figure : TeamHandicapFigures(match, side, m.games))
                if (NarrowestWidth(dc, figure) > kGameWidth - 2 * m.pN) return false;
    return true;
}

int CRepItem_ScoreSheet::DrawSideBySide(ReportDc& dc, const Measures& m, int top, OneFormPerBowler& names) {
    const ShownLeague& shown = *m_Shown;
    const CFixture& match = PrintedMatch();
    const ReportPen thick{PenStyle::Solid, kThickPen, RGB(0, 0, 0)};
    const ReportPen thin{PenStyle::Solid, kThinPen, RGB(0, 0, 0)};
    const int g = m.games;
    const bool separate = m.handicap && !m.teamHandicap;
    const int hcpW = SideBySideHandicapWidth(dc, m);
    const int nameW = SideBySideNameWidth(g) - (hcpW - kHandicapWidth);
    const int gameW = kGameWidth;
    const std::array<int, 2> halves = {kSheetLeft, kRightHalfLeft};
    auto nameRight = [&](int left) { return left + nameW; };
    auto hcpRight = [&](int left) { return left + nameW + hcpW; };
    auto gameLeft = [&](int left, int i) { return left + nameW + hcpW + i * gameW; };
    // The cells of one row of a half: name (and handicap), games and series.
    auto cells = [&](int left, int rowTop, int height, bool nameCells) {
        if (nameCells) {
            if (separate) {
                Box(dc, left, rowTop, nameW, height);
                Box(dc, left + nameW, rowTop, hcpW, height);
            } else {
                Box(dc, left, rowTop, nameW + hcpW, height);
            }
        }
        for (int i = 0; i <= g; ++i) Box(dc, gameLeft(left, i), rowTop, gameW, height);
    };
    auto useName = [&] { SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage); };

    // 1. Title row.
    dc.SelectPen(thick);
    DrawTitleRow(dc, m, match, top,
                 QStringLiteral("Round %1/%2  Lanes %3/%4")
                     .arg(match.m_Round)
                     .arg(shown.m_NumRounds)
                     .arg(FirstLaneText(), SecondLaneText()));
    // 2. Headings.
    int y = top - m.rowH;
    for (int side = 0; side < CFixture::kSides; ++side) {
        const int left = halves[static_cast<std::size_t>(side)];
        cells(left, y, m.rowH, true);
        HeadingPlaces at;
        at.left = left;
        at.nameEnd = nameRight(left);
        at.handicapEnd = hcpRight(left);
        at.handicapCaption = QStringLiteral("Hcp");
        at.averageEnd = m.teamHandicap ? hcpRight(left) : nameRight(left);
        at.handicapCellApart = separate;
        DrawSideHeading(dc, m, match, side, y, QString(), at);
        // The caption may use the cell's left padding, never its rule.
        const int room = gameW - m.pH - m.pH / 2;
        for (int i = 0; i < g; ++i)
            DrawCellCaption(dc, gameLeft(left, i + 1) - m.pH, y - m.pH, QStringLiteral("Gm %1").arg(i + 1),
                            QStringLiteral("G%1").arg(i + 1), room);
        DrawCellCaption(dc, gameLeft(left, g + 1) - m.pH, y - m.pH, QStringLiteral("Ser"), QString(), room);
    }
    // 3. Bowler lines.
    y -= m.rowH;
    const int lines = m.lines[0];
    Box(dc, kSheetLeft, y, kHalfWidth, lines * m.rowN);
    Box(dc, kSheetLeft, y, kSheetWidth, lines * m.rowN);
    dc.SelectPen(thin);
    useName();
    for (int line = 0; line < lines; ++line) {
        const int rowTop = y - line * m.rowN;
        for (int side = 0; side < CFixture::kSides; ++side) {
            const int left = halves[static_cast<std::size_t>(side)];
            cells(left, rowTop, m.rowN, true);
            if (!m_FillInNames) continue;
            const int averageEnd = (m.teamHandicap ? hcpRight(left) : nameRight(left)) - m.pN;
            names.Draw(
                dc, left + m.pN, rowTop - m.pN, LinePlayer(shown, *m_pFixture, side, line), LineName(side, line),
                RoomBefore(dc, left + m.pN, nameRight(left) - m.pN, m.pN, {{averageEnd, LineAverage(side, line)}}));
            if (separate) DrawTextRightAligned(dc, hcpRight(left) - m.pN, rowTop - m.pN, LineHandicap(side, line));
            DrawTextRightAligned(dc, (m.teamHandicap ? hcpRight(left) : nameRight(left)) - m.pN, rowTop - m.pN,
                                 LineAverage(side, line));
        }
    }
    // 4. Total rows.
    y -= lines * m.rowN;
    const std::vector<TotalRow> rows = TotalRows(shown, false);
    dc.SelectPen(thick);
    Box(dc, kSheetLeft, y, kSheetWidth, static_cast<int>(rows.size()) * m.rowN);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int rowTop = y - static_cast<int>(r) * m.rowN;
        for (int side = 0; side < CFixture::kSides; ++side) {
            const int left = halves[static_cast<std::size_t>(side)];
            cells(left, rowTop, m.rowN, false);
            QString text = QString::fromLatin1(rows[r].text);
            if (r == 0 && match.HasBowled(side)) text = QStringLiteral("Match Played");
            const int textX = left + (rows[r].points ? gameW : 0) + m.pN;
            const int labelEnd = hcpRight(left) - m.pN;
            const auto [fittedText, fittedLabel] =
                FitTotalRowTexts(dc, textX, labelEnd, text, QString::fromLatin1(rows[r].label));
            DrawFitted(dc, labelEnd - fittedLabel.width, rowTop - m.pN, fittedLabel);
            if (rows[r].points) Box(dc, left, rowTop, gameW, m.rowN);
            DrawFitted(dc, textX, rowTop - m.pN, fittedText);
            if (m.prefilled && QString::fromLatin1(rows[r].label) == QStringLiteral("Total Hcp")) {
                const std::vector<QString> figures = TeamHandicapFigures(match, side, g);
                for (int i = 0; i <= g; ++i) {
                    // Where the handicap has room it stands as it always has; a wider one is kept whole,
                    // condensed into its cell clear of the rules (the layout is stacked where it cannot be).
                    const QString spaced = QStringLiteral(" ") + figures[static_cast<std::size_t>(i)];
                    if (dc.GetTextExtent(spaced).width() <= gameW) {
                        DrawTextClipped(dc, gameLeft(left, i), rowTop, spaced);
                        continue;
                    }
                    DrawHandicapInCell(dc, gameLeft(left, i + 1), gameW, m.pN, rowTop,
                                       figures[static_cast<std::size_t>(i)]);
                }
            }
        }
    }
    y -= static_cast<int>(rows.size()) * m.rowN;
    // 5. The next round's opponents.
    if (m.nextRound) {
        DrawTextClipped(dc, halves[0] + m.pN, y - m.pN, OpponentsText(CFixture::kSideA),
                        halves[1] - halves[0] - 2 * m.pN);
        DrawTextClipped(dc, halves[1] + m.pN, y - m.pN, OpponentsText(CFixture::kSideB),
                        (kSheetLeft + kSheetWidth) - halves[1] - m.pN);
        y -= m.rowN;
    }
    return y;
}

int CRepItem_ScoreSheet::DrawStacked(ReportDc& dc, const Measures& m, int top, OneFormPerBowler& names) {
    const ShownLeague& shown = *m_Shown;
    const CFixture& match = PrintedMatch();
    const ReportPen thick{PenStyle::Solid, kThickPen, RGB(0, 0, 0)};
    const ReportPen thin{PenStyle::Solid, kThinPen, RGB(0, 0, 0)};
    const int g = m.games;
    const int w = StackedColumnUnit(g);
    const bool separateLines = m.handicap && !m.teamHandicap;
    const std::function<QString(int, int)> lineHandicap = [this](int side, int line) {
        return LineHandicap(side, line);
    };
    const std::function<QString(int, int)> seriesHandicap = [this, g](int side, int line) {
        const QString single = LineHandicap(side, line);
        return single.isEmpty() ? QString() : QString::number(g * single.toInt());
    };
    // With team handicaps the heading's handicap cell holds "Avg".
    const int hcpW =
        separateLines ? FigureColumnWidth(dc, m, kStackedHandicapWidth, QStringLiteral(" Hcp"), lineHandicap)
        : m.handicap && m_FillInNames ? FigureColumnWidth(dc, m, kStackedHandicapWidth, QStringLiteral("Avg"), {})
                                      : kStackedHandicapWidth;
    // Columns after the name and handicap: g games, g without heading, then Scr, Hcp and Total.
    const int scrColumn = 2 * g;
    const int hcpColumn = 2 * g + 1;
    const int totalColumn = 2 * g + 2;
    std::vector<int> widths(static_cast<std::size_t>(totalColumn + 1), w);
    widths[static_cast<std::size_t>(scrColumn)] = FigureColumnWidth(dc, m, w, QStringLiteral("Scr "), {});
    widths[static_cast<std::size_t>(hcpColumn)] =
        FigureColumnWidth(dc, m, w, QStringLiteral("Hcp "), separateLines ? seriesHandicap : nullptr);
    widths[static_cast<std::size_t>(totalColumn)] = FigureColumnWidth(dc, m, w, QStringLiteral("Total"), {});
    // A prefilled sheet's team handicaps stand in the game cells and the handicap column: those widen to
    // hold them whole where even condensed to 75 % they do not fit, the name column giving way.
    if (m.prefilled) {
        SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
        for (int side = 0; side < CFixture::kSides; ++side) {
            const std::vector<QString> figures = TeamHandicapFigures(match, side, g);
            for (int i = 0; i <= g; ++i) {
                const int k = i < g ? i : hcpColumn;
                const int need = NarrowestWidth(dc, figures[static_cast<std::size_t>(i)]) + 2 * m.pN;
                widths[static_cast<std::size_t>(k)] = std::max(widths[static_cast<std::size_t>(k)], need);
            }
        }
    }
    int grown = hcpW - kStackedHandicapWidth;
    for (const int columnWidth : widths) grown += columnWidth - w;
    const int nameW = StackedNameWidth(g) - grown;
    const int left = kSheetLeft;
    const int width = kSheetWidth;
    const int nameRight = left + nameW;
    const int hcpRight = left + nameW + hcpW;
    std::vector<int> edges{hcpRight};
    for (const int columnWidth : widths) edges.push_back(edges.back() + columnWidth);
    auto column = [&](int i) { return edges[static_cast<std::size_t>(i)]; };
    auto columnWidth = [&](int i) { return widths[static_cast<std::size_t>(i)]; };
    auto cells = [&](int rowTop, int height, bool separateName) {
        if (separateName) {
            Box(dc, left, rowTop, nameW, height);
            Box(dc, nameRight, rowTop, hcpW, height);
        } else {
            Box(dc, left, rowTop, nameW + hcpW, height);
        }
        for (int i = 0; i <= totalColumn; ++i) Box(dc, column(i), rowTop, columnWidth(i), height);
    };
    auto useHeader = [&] { SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage); };
    auto useName = [&] { SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage); };

    dc.SelectPen(thick);
    DrawTitleRow(dc, m, match, top, QStringLiteral("Round %1/%2").arg(match.m_Round).arg(shown.m_NumRounds));
    int y = top - m.rowH;
    const std::vector<TotalRow> rows = TotalRows(shown, true);
    for (int side = 0; side < CFixture::kSides; ++side) {
        // Heading.
        dc.SelectPen(thick);
        useHeader();
        cells(y, m.rowH, m.handicap);
        const int averageRight = !m.handicap || m.teamHandicap ? hcpRight : nameRight;
        HeadingPlaces at;
        at.left = left;
        at.nameEnd = m.handicap ? nameRight : hcpRight;
        at.handicapEnd = hcpRight;
        at.handicapCaption = QStringLiteral(" Hcp");
        // The lanes and the name have always run up to the name cell's own edge here.
        at.nameClearsHandicap = false;
        at.averageEnd = averageRight;
        at.handicapCellApart = m.handicap;
        DrawSideHeading(dc, m, match, side, y,
                        QStringLiteral("Lane %1  ").arg(side == 0 ? FirstLaneText() : SecondLaneText()), at);
        for (int i = 0; i < g; ++i)
            DrawTextRightAligned(dc, column(i + 1) - w / 3 - m.pH, y - m.pH, QString::number(i + 1));
        for (const auto& [i, caption] :
             {std::pair{scrColumn, QStringLiteral("Scr ")}, std::pair{hcpColumn, QStringLiteral("Hcp ")},
              std::pair{totalColumn, QStringLiteral("Total")}})
            DrawCellCaption(dc, column(i + 1) - m.pH, y - m.pH, caption, QString(), columnWidth(i) - 2 * m.pH);
        y -= m.rowH;
        // Bowler lines.
        const int lines = m.lines[static_cast<std::size_t>(side)];
        Box(dc, left, y, width, lines * m.rowN);
        dc.SelectPen(thin);
        useName();
        for (int line = 0; line < lines; ++line) {
            const int rowTop = y - line * m.rowN;
            cells(rowTop, m.rowN, separateLines);
            if (!m_FillInNames) continue;
            names.Draw(dc, left + m.pN, rowTop - m.pN, LinePlayer(shown, *m_pFixture, side, line), LineName(side, line),
                       RoomBefore(dc, left + m.pN, (separateLines ? nameRight : hcpRight) - m.pN, m.pN,
                                  {{averageRight - m.pN, LineAverage(side, line)}}));
            if (separateLines) {
                const QString handicap = LineHandicap(side, line);
                DrawTextRightAligned(dc, hcpRight - m.pN, rowTop - m.pN, handicap);
                DrawFigureInCell(dc, column(hcpColumn + 1), columnWidth(hcpColumn), m.pN, rowTop - m.pN,
                                 seriesHandicap(side, line));
            }
            DrawTextRightAligned(dc, averageRight - m.pN, rowTop - m.pN, LineAverage(side, line));
        }
        y -= lines * m.rowN;
        // Total rows.
        dc.SelectPen(thick);
        Box(dc, left, y, width, static_cast<int>(rows.size()) * m.rowN);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int rowTop = y - static_cast<int>(r) * m.rowN;
            const QString label = QString::fromLatin1(rows[r].label);
            if (rows[r].points == 0) {
                for (int i = 0; i <= totalColumn; ++i) {
                    if (i >= g && i < scrColumn) continue;
                    const bool hatched =
                        (label == QStringLiteral("Total Scr") && (i == hcpColumn || i == totalColumn)) ||
                        (label == QStringLiteral("Total Hcp") && (i == scrColumn || i == totalColumn)) ||
                        (label == QStringLiteral("Total H+S") && (i == scrColumn || i == hcpColumn));
                    if (hatched)
                        dc.FillRect(ReportRect{column(i), rowTop, column(i + 1), rowTop - m.rowN},
                                    ReportBrush{BrushStyle::DiagonalCross, RGB(0, 0, 0)});
                    Box(dc, column(i), rowTop, columnWidth(i), m.rowN);
                }
            } else {
                for (int i = 0; i < g; ++i) Box(dc, column(i) + 4 * m.pN, rowTop - m.pN, w - 8 * m.pN, m.tN);
                const int extra = rows[r].points == 1 ? scrColumn : totalColumn;
                Box(dc, column(extra) + 4 * m.pN, rowTop - m.pN, columnWidth(extra) - 8 * m.pN, m.tN);
                Box(dc, left, rowTop, w, m.rowN);
            }
            useName();
            QString text = QString::fromLatin1(rows[r].text);
            if (r == 0 && match.HasBowled(side)) text = QStringLiteral("Match Played");
            const int textX = left + (rows[r].points ? w : 0) + m.pN;
            const auto [fittedText, fittedLabel] = FitTotalRowTexts(dc, textX, hcpRight - m.pN, text, label);
            DrawFitted(dc, hcpRight - m.pN - fittedLabel.width, rowTop - m.pN, fittedLabel);
            DrawFitted(dc, textX, rowTop - m.pN, fittedText);
            if (m.prefilled && label == QStringLiteral("Total Hcp")) {
                const std::vector<QString> figures = TeamHandicapFigures(match, side, g);
                for (int i = 0; i <= g; ++i) {
                    const int k = i < g ? i : hcpColumn;
                    // As it always has where a blank each side fits; else in the cell's paddings.
                    const QString spaced = QStringLiteral(" %1 ").arg(figures[static_cast<std::size_t>(i)]);
                    if (dc.GetTextExtent(spaced).width() <= columnWidth(k))
                        DrawTextRightAligned(dc, column(k + 1), rowTop, spaced);
                    else
                        DrawHandicapInCell(dc, column(k + 1), columnWidth(k), m.pN, rowTop,
                                           figures[static_cast<std::size_t>(i)]);
                }
            }
        }
        y -= static_cast<int>(rows.size()) * m.rowN;
        if (m.nextRound) DrawTextClipped(dc, left + m.pN, y - m.pN, OpponentsText(side), width - 2 * m.pN);
        y -= m.rowN + m.rowN / 2;
    }
    return y;
}
