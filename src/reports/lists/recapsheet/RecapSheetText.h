#pragma once

// The recap sheet's texts: what it prints of its match (the lanes, each bowler line's name, handicap and
// average, the next round's opponents, the match as printed) and the small helpers that place a text on a
// line. The sheet's parts (RecapSheetHeading.cpp, RecapSheetGrid.cpp, RecapSheetTotals.cpp) and its layout
// call them; they call neither.

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "reports/CRepItem.h"

class CFixture;
class CPlayer;
class ReportDc;
class ShownLeague;

// A text as the layout fitted it, drawn from x in the font its part of the sheet is drawn in.
struct PlacedText {
    int x = 0;
    CRepItem::FittedText fitted;
};

namespace RecapSheet {

using FittedText = CRepItem::FittedText;

int RoomBefore(ReportDc& dc, int x, int bound, int gap, std::initializer_list<std::pair<int, QString>> rightAligned);
std::vector<QString> TeamHandicapFigures(const CFixture& match, int side, int games);
const CPlayer* LinePlayer(const ShownLeague& shown, const CFixture& match, int side, int line);
PlacedText Whole(ReportDc& dc, int x, const QString& text);
PlacedText RightAligned(ReportDc& dc, int right, const QString& text);
PlacedText Fitted(int x, const FittedText& fitted);

}  // namespace RecapSheet
