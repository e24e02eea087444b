/*
 * Shows one match's points as two grids, one per side, from figures already stored in the match.
 * OnInitDialog hides what the league does not use, writes the labels, lets ChooseCompetition set
 * the starting competition and ends in FillCells. FillCells formats every text into m_Cells, and
 * DoDataExchange carries the texts to the controls. The three check boxes take the same path: a
 * handler reads the boxes into the members first, then refills. m_Shown and m_pFixture must both
 * be set before the dialog opens.
 */
#include "entry/CDlg_Display_Points.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/DataExchange.h"
#include "reports/CRepItem.h"
#include "reports/ReportPoints.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
// The series sits in column 4, after games 0 to 3, so a loop that skips unused games has to let
// this column through.
constexpr int kSeries = 4;
// A side's point cells: 25 position cells [position][column], then the team's five.
constexpr int kTeamCells = CFixture::kMaxPlayersPerTeam * CDlg_Display_Points::kColumns;
// A side's bonus words: the team's bonus of games 1-4 and series, then the running totals.
constexpr int kBonusTotals = 5;

// Grid geometry in dialog units.
constexpr int kCellWidth = 28;
// The step is 2 units more than the cell width, which is the gap between neighbouring cells.
constexpr int kCellStep = 30;
constexpr int kCellHeight = 12;
constexpr int kRowStep = 13;
constexpr int kFirstRowTop = 48;
constexpr std::array<int, 2> kGridLeft{7, 217};
constexpr int kLabelLeft = 160;
constexpr int kLabelWidth = 54;

}  // namespace

CDlg_Display_Points::CDlg_Display_Points() : Dialog(DisplayPointsTemplate()) {
    OnClicked(kIdHandicap, [this] { OnHandicap(); });
    OnClicked(kIdScratch, [this] { OnScratch(); });
    OnClicked(kIdBonusPoints, [this] { OnBonusPoints(); });
}

const DialogTemplate& CDlg_Display_Points::DisplayPointsTemplate() {
    static const DialogTemplate t = [] {
        constexpr unsigned kField = Style::kReadOnly | Style::kRight | Style::kNoTabStop;
        // Five columns give 4 * 30 + 28 = 148 units, so the left grid ends at 155, the row labels
        // run from 160 to 214 and the right grid starts at 217. Widening a cell or step needs all
        // three moved together.
        const int gridWidth = (kColumns - 1) * kCellStep + kCellWidth;
        DialogTemplate d(kTemplateId, QStringLiteral("Points Breakdown"), kGridLeft[1] + gridWidth + 7, 200);
        for (int side : {kA, kB}) {
            const int left = kGridLeft[side];
            d.Edit(kIdTeamName[side], left, 7, gridWidth, kCellHeight, kField);
            // The match points stand above the series column.
            d.Edit(kIdMatchPoints[side], left + kSeries * kCellStep, 22, kCellWidth, kCellHeight, kField);
            for (int c = 0; c < kColumns; ++c)
                d.Label(kIdHeading[side][c], QStringLiteral("Static"), left + c * kCellStep, 38, kCellWidth, 8,
                        Style::kRight);
            for (int r = 0; r < kRows; ++r) {
                for (int c = 0; c < kColumns; ++c) {
                    d.Edit(kIdCell[side][r][c], left + c * kCellStep, kFirstRowTop + r * kRowStep, kCellWidth,
                           kCellHeight, kField);
                }
            }
        }
        // One label serves both grids. The 8-unit text is dropped 2 units so that it is centred on
        // the 12-unit cells beside it.
        for (int r = 0; r < kRows; ++r)
            d.Label(kIdRowLabel[r], QStringLiteral("Static"), kLabelLeft, kFirstRowTop + r * kRowStep + 2, kLabelWidth,
                    8, Style::kCenter);
        // Follows the row count: 48 + 8 * 13 + 6 = 158, which puts the OK button at 176 to 190 in
        // a dialog 200 units high.
        const int boxTop = kFirstRowTop + kRows * kRowStep + 6;
        d.CheckBox(kIdScratch, QStringLiteral("Check"), 7, boxTop, 60, 10);
        d.CheckBox(kIdHandicap, QStringLiteral("Check"), 80, boxTop, 60, 10);
        d.CheckBox(kIdBonusPoints, QStringLiteral("Check"), 217, boxTop, 70, 10);
        d.DefButton(IDOK, QStringLiteral("OK"), kLabelLeft + 2, boxTop + 18, 50, 14);
        return d;
    }();
    return t;
}

int CDlg_Display_Points::Positions() const {
    // A team size of 0 gives 1 and one of 6 gives 5, so the result stays within the grid's
    // position rows. Without a league all five positions are assumed.
    return std::clamp<int>(m_Shown ? m_Shown->m_PlayersPerTeam : kPositions, 1, kPositions);
}

int CDlg_Display_Points::Games() const {
    return std::clamp<int>(m_Shown ? m_Shown->m_GamesPerMatch : CFixture::kMaxGames, 1, CFixture::kMaxGames);
}

void CDlg_Display_Points::OnInitDialog() {
    // The steps below dereference both pointers, so the dialog closes as cancelled before any of
    // them runs.
    if (!m_Shown || !m_pFixture) {
        ReportMisuse(QStringLiteral("the points breakdown opened without its league or match"));
        EndDialog(IDCANCEL);
        return;
    }
    Dialog::OnInitDialog();
    for (int side : {kA, kB}) {
        // In a three-game league column 3 disappears on every row, while the series column stays
        // because the loop stops before it.
        for (int g = Games(); g < CFixture::kMaxGames; ++g) {
            ShowItem(kIdHeading[side][g], false);
            for (int r = 0; r < kRows; ++r) ShowItem(kIdCell[side][r][g], false);
        }
        // Only position rows are hidden here; the team, total and bonus rows below them stay
        // whatever the team size.
        for (int p = Positions(); p < kPositions; ++p) {
            for (int c = 0; c < kColumns; ++c) ShowItem(kIdCell[side][p][c], false);
        }
    }
    for (int p = Positions(); p < kPositions; ++p) ShowItem(kIdRowLabel[p], false);

    const CTeam* teamA = m_Shown->FindTeam(m_pFixture->m_TeamA);
    const CTeam* teamB = m_Shown->FindTeam(m_pFixture->m_TeamB);
    SetItemText(kIdTeamName[kA], teamA ? teamA->m_Name : QString());
    SetItemText(kIdTeamName[kB], teamB ? teamB->m_Name : QString());
    for (int side : {kA, kB}) {
        // Hidden columns and rows get their texts too; the hiding above is what keeps them off the
        // sheet.
        for (int g = 0; g < CFixture::kMaxGames; ++g)
            SetItemText(kIdHeading[side][g], QStringLiteral("G%1").arg(g + 1));
        SetItemText(kIdHeading[side][kSeries], QStringLiteral("Ser"));
    }
    for (int p = 0; p < kPositions; ++p)
        SetItemText(kIdRowLabel[p], QStringLiteral("%1 #%2").arg(QStringLiteral("Player")).arg(p + 1));
    SetItemText(kIdRowLabel[kRowTeam], QStringLiteral("Team"));
    SetItemText(kIdRowLabel[kRowTotal], QStringLiteral("Total"));
    SetItemText(kIdRowLabel[kRowBonus], QStringLiteral("Bonus"));
    SetItemText(kIdScratch, QStringLiteral("Scratch"));
    SetItemText(kIdHandicap, QStringLiteral("Handicap"));
    SetItemText(kIdBonusPoints, QStringLiteral("Bonus Points"));
    // Without bonus rules the box cannot be ticked, so m_ShowBonus keeps its value and the grid
    // stays on the position and team points.
    EnableItem(kIdBonusPoints, !m_Shown->m_BonusRules.IsEmpty());
    ChooseCompetition();
    FillCells();
}

void CDlg_Display_Points::ChooseCompetition() {
    const ShownLeague& shown = *m_Shown;
    bool choosable = false;
    // The tests run in order: no handicap competition means scratch, no scratch competition means
    // handicap, and only a league with both goes on to look at the match. Just one of the two
    // flags is set in each branch, which relies on both being FALSE on entry.
    if (!shown.m_HandicapLeague) {
        m_ShowScratch = TRUE;
    } else if (!shown.m_ScratchLeague) {
        m_ShowHandicap = TRUE;
    } else if (m_pFixture->m_PositionRound) {
        // A position-round match counts in the competition whose standings set it.
        (m_pFixture->m_PositionRoundScratch ? m_ShowScratch : m_ShowHandicap) = TRUE;
    } else {
        m_ShowHandicap = TRUE;
        choosable = true;
    }
    // Both boxes are enabled or disabled together, since ticking either one changes the other.
    EnableItem(kIdHandicap, choosable);
    EnableItem(kIdScratch, choosable);
}

void CDlg_Display_Points::FillCells() {
    if (!m_Shown || !m_pFixture) return;
    const CFixture& f = *m_pFixture;
    // This flag alone picks the competition for every figure below; m_ShowScratch is its opposite,
    // kept for the check box.
    const bool handicap = m_ShowHandicap;
    CRepItem formatter;
    formatter.m_Shown = m_Shown;
    const auto format = [&](int value) {
        return handicap ? formatter.FormatHandicapPoints(value) : formatter.FormatScratchPoints(value);
    };
    // A cell worth nothing is left blank, unless the points are hundredths.
    const bool hundredths = PointsHeldInHundredths(*m_Shown, handicap);
    const auto cell = [&](int value) { return value == 0 && !hundredths ? QStringLiteral(" ") : format(value); };
    const CFixture::PointCells& points = handicap ? f.m_HandicapPointCells : f.m_ScratchPointCells;

    // The loops below skip unused games and positions, so clearing first leaves those cells empty
    // and keeps no text from the view shown before.
    m_Cells.fill(QString());
    for (int side : {kA, kB}) {
        const std::array<WORD, 10>& bonus = side == kA ? f.m_BonusA : f.m_BonusB;
        const std::array<int, 5>& total = handicap ? (side == kA ? f.m_HandicapGamePointsA : f.m_HandicapGamePointsB)
                                                   : (side == kA ? f.m_ScratchGamePointsA : f.m_ScratchGamePointsB);
        for (int c = 0; c < kColumns; ++c) {
            // Only the games the league plays and the series hold points.
            if (c != kSeries && c >= Games()) continue;
            for (int p = 0; p < Positions(); ++p) {
                // Position cells are stored row by row: position 2, column 3 is 2 * 5 + 3 = 13.
                // The points and the bonus copy share this index.
                const int at = p * kColumns + c;
                m_Cells[CellIndex(side, p, c)] = cell(m_ShowBonus ? f.m_SoloBonusCopy[side][at] : points[side][at]);
            }
            // The team's five cells follow the 25 position cells, so its series points are at 25 +
            // 4 = 29. In the bonus view the same row takes the first five bonus words instead.
            m_Cells[CellIndex(side, kRowTeam, c)] = cell(m_ShowBonus ? bonus[c] : points[side][kTeamCells + c]);
            // The total and bonus rows do not depend on m_ShowBonus; switching the view changes
            // only the rows above them.
            m_Cells[CellIndex(side, kRowTotal, c)] = cell(total[c]);
            // The running totals are the second five words: column 2 reads bonus[7], while the
            // team row reads bonus[2].
            m_Cells[CellIndex(side, kRowBonus, c)] = cell(bonus[kBonusTotals + c]);
        }
        const int matchPoints = handicap ? (side == kA ? f.m_HandicapPointsA : f.m_HandicapPointsB)
                                         : (side == kA ? f.m_ScratchPointsA : f.m_ScratchPointsB);
        // Match points go through format and not cell, so a side with none gets a formatted zero
        // where a grid cell might be blank.
        m_Cells[MatchPointsIndex(side)] = format(matchPoints);
    }
    // Sends the check box flags along with the texts, which is how the box a handler has just
    // flipped gets its new state on screen.
    UpdateData(false);
}

void CDlg_Display_Points::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdHandicap, m_ShowHandicap);
    dx.Check(kIdScratch, m_ShowScratch);
    dx.Check(kIdBonusPoints, m_ShowBonus);
    for (int side : {kA, kB}) {
        for (int r = 0; r < kRows; ++r) {
            // A side takes 41 texts, so side 1, row 2, column 3 is 41 + 2 * 5 + 3 = 54, and the
            // match points are at 40 and 81. Reading the dialog also reads these texts back, but
            // each handler rewrites them all through FillCells.
            for (int c = 0; c < kColumns; ++c) dx.Text(kIdCell[side][r][c], m_Cells[CellIndex(side, r, c)]);
        }
        dx.Text(kIdMatchPoints[side], m_Cells[MatchPointsIndex(side)]);
    }
}

void CDlg_Display_Points::OnHandicap() {
    UpdateData(true);
    // The boxes act as a pair: ticking this one clears the other, and clearing it ticks the other,
    // so one competition is always shown. The flag has to be read from the box before it is
    // inverted.
    m_ShowScratch = m_ShowHandicap ? FALSE : TRUE;
    FillCells();
}

void CDlg_Display_Points::OnScratch() {
    UpdateData(true);
    // The mirror of OnHandicap: here the scratch box leads, and clearing it brings the handicap
    // points back.
    m_ShowHandicap = m_ShowScratch ? FALSE : TRUE;
    FillCells();
}

void CDlg_Display_Points::OnBonusPoints() {
    // The bonus view combines with either competition, so the other two flags are left as the
    // boxes hold them.
    UpdateData(true);
    FillCells();
}
