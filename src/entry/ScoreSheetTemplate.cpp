/*
 * Lays out the five sizes of score sheet from one set of coordinates, those of the five-bowler
 * sheet. Build works out how far a smaller sheet shrinks, shifts side B's rows and both sides'
 * lower controls by it, and adds the controls through helpers that serve either side, given its
 * ids and offsets. The order in which controls are added matters: it decides what lies on top and
 * where the Tab key goes next. Template builds all the sheets once and hands out references to
 * them.
 */
#include "entry/ScoreSheetTemplate.h"

#include <QString>
#include <algorithm>

#include "platform/UiHost.h"

namespace ScoreSheet {

namespace {

// Templates and heights of the sheets of 1 to 5 bowlers a side, in dialog units.
constexpr std::array<int, kMaxRows> kTemplateIds{233, 232, 231, 230, 221};
// Indexed by rows - 1, like the ids above. The steps between sizes are uneven (32, 30, 29, 16), so
// the shift is taken from these heights and not from a height per row.
constexpr std::array<int, kMaxRows> kHeights{238, 270, 300, 329, 345};
constexpr int kWidth = 315;

// The five-bowler arrangement; the others move up from it.
constexpr std::array<int, kMaxRows> kRowTopA{25, 41, 57, 73, 89};
// Not side A's tops plus a constant: the first two rows stand 15 apart and the others 16, so the
// first is 149 below its counterpart and the rest 148.
constexpr std::array<int, kMaxRows> kRowTopB{174, 189, 205, 221, 237};
constexpr int kBoxTopA = 7;
constexpr int kBoxTopB = 159;
constexpr int kBoxHeightA = 152;
constexpr int kBoxHeightB = 149;
constexpr int kHeadingTopA = 14;
constexpr int kHeadingTopB = 164;
// Side B's controls under its rows stand this much lower than side A's.
constexpr int kLowerOffsetB = 148;
constexpr std::array<int, kGames> kCellX{149, 174, 199, 224};
constexpr std::array<int, kGames> kDefaultedX{162, 187, 212, 237};
constexpr int kCellWidth = 21;
constexpr int kCellHeight = 12;
constexpr int kTextHeight = 8;

struct Shift {
    int sideA;  // how far side A's controls under its rows move up
    int sideB;  // how much less tall side B's box is
    int Total() const { return sideA + sideB; }
};

// Splits the height a smaller sheet loses between the two sides, an odd unit going to side B so
// that the parts add up to the whole. For 3 rows, 345 - 300 = 45 gives 22 and 23; for 5 rows both
// are 0.
Shift ShiftOf(int rows) {
    const int total = kHeights[kMaxRows - 1] - kHeights[rows - 1];
    return {total / 2, total - total / 2};
}

// Everything under a side's rows: side A's five-bowler places moved by y0.
void AddLowerControls(DialogTemplate& t, const SideIds& ids, int y0) {
    const auto y = [y0](int base) { return base + y0; };
    t.Label(ids.defaultedLabel, QStringLiteral("Static"), 110, y(103), 48, kTextHeight, Style::kRight);
    // The arrays here run in parallel by k: scratch totals, handicap, handicap totals. The rows
    // stand 8 units apart, exactly the text height, so a taller text would make them overlap.
    const int rowY[3] = {y(113), y(121), y(129)};
    const int labels[3] = {ids.totalsScrLabel, ids.handicapLabel, ids.totalsHcpLabel};
    const std::array<int, kGames>* entries[3] = {&ids.totalsScr, &ids.handicapRow, &ids.totalsHcp};
    const int seriesIds[3] = {ids.totalsScrSeries, ids.handicapRowSeries, ids.totalsHcpSeries};
    const int seriesX[3] = {251, 262, 276};
    for (int k = 0; k < 3; ++k) {
        t.Label(labels[k], QStringLiteral("Static"), 95, rowY[k], 52, kTextHeight, Style::kRight);
        for (int g = 0; g < kGames; ++g) {
            t.Label((*entries[k])[g], QStringLiteral("0"), kCellX[g], rowY[k], kCellWidth, kTextHeight, Style::kRight);
        }
        t.Label(seriesIds[k], QStringLiteral("0"), seriesX[k], rowY[k], 26, kTextHeight, Style::kRight);
    }
    t.GroupBox(ids.pointsBox, QStringLiteral("Static"), 15, y(118), 72, 33);
    t.Label(ids.scrLabel, QStringLiteral("Static"), 22, y(127), 18, kTextHeight);
    t.Label(ids.scrPoints, QStringLiteral("Static"), 42, y(127), 40, kTextHeight, Style::kRight);
    t.Label(ids.hcpLabel, QStringLiteral("Static"), 22, y(138), 18, kTextHeight);
    t.Label(ids.hcpPoints, QStringLiteral("Static"), 42, y(138), 40, kTextHeight, Style::kRight);
    t.Label(ids.dateLine, QStringLiteral("Static"), 93, y(137), 110, kTextHeight);
}

void AddLabels(DialogTemplate& t, const SideIds& ids, int rows, int headingTop, const int* rowTop, int lowerY0) {
    t.Label(ids.headingHcp, QStringLiteral("Static"), 129, headingTop, 18, kTextHeight, Style::kCenter);
    for (int g = 0; g < kGames; ++g) {
        t.Label(ids.headingGame[g], QStringLiteral("Static"), kCellX[g], headingTop, kCellWidth, kTextHeight,
                Style::kCenter);
    }
    t.Label(ids.headingSeries, QStringLiteral("Static"), 250, headingTop, 24, kTextHeight, Style::kCenter);
    for (int r = 0; r < rows; ++r) {
        // Centres the 8-unit text on the 12-unit cell beside it: (12 - 8) / 2 = 2.
        const int y = rowTop[r] + 2;
        t.Label(ids.handicap[r], QStringLiteral("0"), 129, y, 18, kTextHeight, Style::kRight);
        t.Label(ids.series[r], QStringLiteral("0"), 250, y, 22, kTextHeight, Style::kRight);
        t.Label(ids.handicapSeries[r], QStringLiteral("0"), 275, y, 24, kTextHeight, Style::kRight);
    }
    AddLowerControls(t, ids, lowerY0);
}

void AddCells(DialogTemplate& t, const SideIds& ids, int rows, const int* rowTop) {
    for (int r = 0; r < rows; ++r) {
        for (int g = 0; g < kGames; ++g) t.Edit(ids.cell[r][g], kCellX[g], rowTop[r], kCellWidth, kCellHeight);
    }
}

void AddLineUpControls(DialogTemplate& t, const SideIds& ids, int rows, const int* rowTop, int lowerY0) {
    // The controls added here carry kNoTabStop, so that Tab runs through the scores and the
    // buttons without stopping at them.
    for (int r = 0; r < rows; ++r) t.Combo(ids.combo[r], 14, rowTop[r], 114, 100, Style::kNoTabStop);
    for (int g = 0; g < kGames; ++g) {
        t.CheckBox(ids.defaulted[g], QString(), kDefaultedX[g], lowerY0 + 102, 10, 10, Style::kNoTabStop);
    }
    t.Button(ids.subs, QStringLiteral("Button"), 18, lowerY0 + 105, 35, 12, Style::kNoTabStop);
    t.Button(ids.blinds, QStringLiteral("Button"), 55, lowerY0 + 105, 35, 12, Style::kNoTabStop);
    t.Button(ids.changeDate, QStringLiteral("Button"), 109, lowerY0 + 145, 80, 12, Style::kNoTabStop);
    t.Button(ids.exclude, QStringLiteral("Button"), 199, lowerY0 + 145, 45, 12, Style::kNoTabStop);
    t.CheckBox(ids.played, QStringLiteral("Check"), 261, lowerY0 + 146, 40, 10, Style::kNoTabStop);
}

DialogTemplate Build(int rows) {
    const Shift shift = ShiftOf(rows);
    DialogTemplate t(kTemplateIds[rows - 1], QStringLiteral("Dialog"), kWidth, kHeights[rows - 1]);

    std::array<int, kMaxRows> rowTopA{};
    std::array<int, kMaxRows> rowTopB{};
    for (int r = 0; r < kMaxRows; ++r) {
        rowTopA[r] = kRowTopA[r];
        // Side B's rows rise by side A's share alone: its own dropped rows are at its bottom,
        // below the ones that stay.
        rowTopB[r] = kRowTopB[r] - shift.sideA;
    }
    const int lowerA = -shift.sideA;
    // What stands under side B's rows rises by both shares, once for side A's lost rows and once
    // for its own. On the 3-row sheet lowerA is -22, lowerB is 148 - 45 = 103 and bottom is -45.
    const int lowerB = kLowerOffsetB - shift.Total();
    const int bottom = -shift.Total();

    // Frames first, so that they lie under what they hold.
    t.GroupBox(kSideA.box, QStringLiteral("Static"), 7, kBoxTopA, 300, kBoxHeightA - shift.sideA);
    // Side B's box starts where side A's ends, on smaller sheets too: with 3 rows, 7 + 152 - 22 =
    // 137 and 159 - 22 = 137.
    t.GroupBox(kSideB.box, QStringLiteral("Static"), 7, kBoxTopB - shift.sideA, 300, kBoxHeightB - shift.sideB);
    AddLabels(t, kSideA, rows, kHeadingTopA, rowTopA.data(), lowerA);
    AddLabels(t, kSideB, rows, kHeadingTopB - shift.sideA, rowTopB.data(), lowerB);
    t.Label(kIdRoundLine, QStringLiteral("Static"), 7, 309 + bottom, 222, kTextHeight);

    // The tab order: every score cell, side A row by row then side B, then the buttons and Auto Tab.
    AddCells(t, kSideA, rows, rowTopA.data());
    AddCells(t, kSideB, rows, rowTopB.data());
    t.DefButton(IDOK, QStringLiteral("OK"), 7, 324 + bottom, 50, 14);
    t.Button(IDCANCEL, QStringLiteral("Cancel"), 258, 324 + bottom, 50, 14);
    t.CheckBox(kIdAutoTab, QStringLiteral("Check"), 235, 309 + bottom, 60, 10);
    t.Button(kIdAwards, QStringLiteral("Button"), 80, 324 + bottom, 50, 14);
    t.AddButton(kIdNewPlayer, QStringLiteral("Button"), 133, 324 + bottom, 60, 14);
    t.Button(kIdPoints, QStringLiteral("Button"), 200, 324 + bottom, 50, 14);
    t.Button(kIdRandom, QStringLiteral("Button"), 262, lowerB + 100, 40, 12);

    AddLineUpControls(t, kSideA, rows, rowTopA.data(), lowerA);
    AddLineUpControls(t, kSideB, rows, rowTopB.data(), lowerB);
    return t;
}

}  // namespace

int TemplateId(int rows) {
    // A count outside 1 to 5 gets the nearest sheet, here and in Template alike, so 0 gives the
    // one-bowler sheet and 6 the five-bowler one.
    return kTemplateIds[std::clamp(rows, 1, kMaxRows) - 1];
}

const DialogTemplate& Template(int rows) {
    // Built together on the first call and kept until the program ends, so the returned reference
    // stays good. The list must run from 1 to kMaxRows, since it is indexed by rows - 1.
    static const std::array<DialogTemplate, kMaxRows> templates{Build(1), Build(2), Build(3), Build(4), Build(5)};
    return templates[std::clamp(rows, 1, kMaxRows) - 1];
}

}  // namespace ScoreSheet
