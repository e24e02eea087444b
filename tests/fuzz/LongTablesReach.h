#pragma once

#include <set>
#include <string>
#include <vector>

class CQuorvelDoc;
class CRepItem;
class RecordingDc;

// The forms of the tables that run on over pages or give way at large fonts, which display_fuzz_reach
// requires the display seeds to reach: a table broken over a page and carried on with its captions (the
// fixtures of a round in a layout and in the fixture list, the standings of either kind, the player tables
// of either kind, the awards list, a team's block of a roster broken between its bowlers), the old-style
// standings at the height they were set out with and as tall as their rows are drawn, their figures on three
// lines and more below the names, each way the custom standings close their line up (up to their figures on
// as many lines as they need), the round analysis title condensed and cut and its lines broken over a page,
// the results title without its time, without its date and cut, the results summary's match high on a line
// of its own (and so again where it is carried on past a page) and its average condensed and cut before its
// figure, a round's lanes set a word space apart, a round's matches and a team's fixture a team a line, the accounts'
// headings giving way, a balance without the blanks that pad its amount, a posting and a sub-total a line each and a
// total carried on past a page, the floating substitutes' figures below the name a line each, an awards list's award
// cut to its column and a player card's surname cut beside the letters of the forename that tell the bowler apart; and
// a bowler's record sheet at a large general detail font: its round table in each way it gives way (its fixed columns,
// packed on one line a row and more, the opponents in what room is left, flowed over the lines its fields need, and
// flowed all the same with a field cut to the paper), a detail's value on the line below its label, the details and the
// score box carried on to later pages of the sheet, a row taller than a page split over pages and its captions drawn
// smaller than their font where they would fill a page. And the ways the other tables give way at large sizes: a
// treasurer's match with its amounts below the names, its sides one above the other and both; the captains list two
// and one team across; an accounts heading on a line of its own and a balance parted between its words; a collection
// line's due below its description; a team's name cut twice; a venue's high scores carried on in the middle of a
// section; League Details' officers a row an item; a round analysis figure on a line of its own; a results summary's
// figures split over two lines; a recap sheet's title condensed and its time below the date, and its stacked figure
// columns squeezed; an awards list's captions drawn smaller than their font where they would leave a page too little
// room for an award, and an award taller than a page carried on between its lines; a best games or series list's
// date on a line of its own below the score, where beside it the score would start left of the margin.
// And the ways the largest sizes took last: the venue averages' columns widened past their share and
// run on to the lines below; League Details' points table carried on past a page; a venue's details a line an item
// and its statistics a section an item; a split recap grid's total rows run on to a later page; an awards list's
// award on a line of its own, then its date too; a high-score and a Hi Awards block broken between their rows; a page
// heading's team name on a line of its own; a player sheet's program name condensed and cut, and its round table
// flowed with the opponents on a line of their own; the officers' names each on the line below its label; a stacked
// recap total's text on a row of its own above its label, where the two are too wide together for the sheet.
namespace long_tables {

// Every form above, as it is named where reached or not.
std::vector<std::string> Forms();

// Adds to `reached` the forms `item`, as drawn on `dc` for a page of the document's display, took.
void NoteForms(const CQuorvelDoc& doc, const CRepItem& item, const RecordingDc& dc, std::set<std::string>& reached);

}  // namespace long_tables
