#pragma once

#include <array>
#include <functional>

#include "platform/ReportFont.h"

class ReportDc;

// Where the fields of a bowler's round table stand: the round and its date, the row's handicap, each game's
// score and score with handicap, the series, its handicap, the running pins and the opponents, each with
// its caption above it. At the fonts a sheet is usually set in they stand at the sheet's fixed columns
// (ScoreGraph); where the fonts leave the fields no room there, the columns take their widths from their
// fonts, the figures condense, and a row takes a second, a third line and more.
namespace PlayerRoundTable {

// How a row prints its date.
inline constexpr char16_t kRowDateFormat[] = u"%d %b %y";

enum Field : int {
    kRound,
    kDate,
    kRowHandicap,
    kFirstGame,  // each game a score and its score with handicap
    kSeries = kFirstGame + 8,
    kSeriesHandicap,
    kPins,
    kOpponents,
    kFieldCount
};
constexpr int ScoreField(int game) {
    return kFirstGame + 2 * game;
}
constexpr int WithHandicapField(int game) {
    return kFirstGame + 2 * game + 1;
}
// The figures stand right-aligned at their place and condense with the table; the round, the date and the
// opponents stand from their place.
constexpr bool IsFigure(int field) {
    return field >= kRowHandicap && field <= kPins;
}

// What a sheet's table shows.
struct Shape {
    int games = 0;
    bool handicapColumns = false;
    int roundDigits = 1;
};

// Whether the table shows the field: a handicap column only with the handicap columns, a game's columns
// up to the games of a match.
bool IsShown(const Shape& shape, int field);

// A field's line in a row (0 the first, where the round and its date stand) and its x: the left of a
// text, the right end of a figure.
struct Place {
    int line = 0;
    int x = 0;
};

// The ways the table gives way, in the order LayOut tries them: its fixed columns; packed on `Layout::lines`
// lines, the opponents given the room they need; flowed over the lines the fields need; packed at the
// narrowest, the opponents in what room is left; flowed so at the narrowest all the same.
enum class TableWay { kFixed, kPacked, kOpponentsInWhatIsLeft, kFlowed, kFlowedAllTheSame };

struct Layout {
    TableWay way = TableWay::kFixed;  // the way it was laid out in
    std::array<Place, kFieldCount> places{};
    int lines = 1;                     // the lines of a row with scores; a row with a date only takes its date's
    int stretch = kFontStretchNormal;  // the figures' and their captions'
    int opponentsEnd = 0;              // where the opponents' slot ends
    // How far below the captions' last line the first row starts at the least, so that the captions' cells
    // end above its letters.
    int captionsClearance = 0;
    // The room a field too wide for a whole line is cut to (0: none, it prints whole).
    std::array<int, kFieldCount> room{};
    // The height the captions are drawn at (negative, as heights run; 0: their font's own).
    int captionHeight = 0;
};

// The lines of a row with a date only: down to its date's.
inline int DatedLines(const Layout& layout) {
    return layout.places[kDate].line + 1;
}

// The table's layout: the fixed columns where both rows of texts (captions in `captions`, figures in
// `values`) stand a blank apart there; else the first of one, two and three lines a row, each with its
// figures at the widest stretch (full width, else found by halving down to the narrowest) at which every
// field keeps within the line and the opponents keep the room `opponentsRoom` says they need (measured in
// `values`, selected when it is called); else the same again with the games of a match on two lines and
// more, up to a line each; else the fields flowed from the left edge over as many lines as they need, the
// opponents on a line of their own where the date leaves them too little; else, where not even a line of
// their own gives the opponents their room, three lines and more at the narrowest with the opponents in what
// room is left; else the fields flowed at the narrowest all the same, the opponents in what room is left and
// a field wider than the paper cut to it. Measured on `dc`, once a stretch, whose font is put back.
Layout LayOut(ReportDc& dc, const ReportFont& captions, const ReportFont& values, const Shape& shape,
              const std::function<int(ReportDc&)>& opponentsRoom);

// The caption of a field.
const char16_t* Caption(int field);

}  // namespace PlayerRoundTable
