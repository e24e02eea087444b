/*
 * Works out which ways of giving way a drawn report item took, and gathers them as descriptive
 * texts in a set. Forms lists the texts; NoteForms takes one item with its document and the
 * recorded drawing, finds the item's type by dynamic_cast and inserts the text for each form it
 * recognises. The evidence is either what the item tells of its own drawing or the texts,
 * positions and font stretch that the RecordingDc kept, so the item must have been drawn into that
 * dc beforehand. The helpers share the one set and add to it without removing anything.
 */
#include "LongTablesReach.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <map>

#include "document/CQuorvelDoc.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/ProgramVersion.h"
#include "platform/RecordingDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Title.h"
#include "reports/ScoreGraph.h"
#include "reports/lists/CRepItem_AccItem.h"
#include "reports/lists/CRepItem_AccTot.h"
#include "reports/lists/CRepItem_AccTotHead1.h"
#include "reports/lists/CRepItem_AccTotHead2.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_Captains.h"
#include "reports/lists/CRepItem_FixTeam.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/CRepItem_Treas2.h"
#include "reports/lists/CRepItem_Treas3.h"
#include "reports/lists/CRepItem_Venue.h"
#include "reports/lists/CRepItem_Venue_Hi_Stats.h"
#include "reports/lists/CRepItem_Venue_Stats.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_LeaguePoints.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "reports/stats/HighScoreTableItem.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "reports/stats/playersheet/PlayerRoundTable.h"
#include "shown/DisplayMode.h"

namespace long_tables {

namespace {

// The text itself is the identity of a form: the set holds strings, so two constants with the same
// wording would count as one form. Naming them here lets the list and the noting use one spelling;
// a text typed out twice could differ by a letter and never match.
const std::string kFixturesCarriedOn = "a round's fixtures carried on past a page in a layout";
const std::string kFixtureListCarriedOn = "a round's fixtures carried on past a page in the fixture list";
const std::string kStandingsBroken = "the old-style standings broken over a page";
const std::string kStandingsCaptions = "an old-style standings row carrying the captions on to a page";
// This and the next are alternatives for a table drawn whole: NoteForms picks one of the two by
// KeepsSetOutHeight, so a single drawing cannot reach both.
const std::string kStandingsSetOut = "the old-style standings at the height they were set out with";
const std::string kStandingsAsDrawn = "the old-style standings as tall as their rows are drawn";
const std::string kCustomStandingsCaptions = "a custom standings row carrying the headings on to a page";
const std::string kPlayerStatsCaptions = "an old-style player table's row carrying the captions on to a page";
const std::string kPlayerStatsFigureLines = "an old-style player table's figures on two lines or more below the names";
const std::string kPlayerStatsCaptionsSmaller = "an old-style player table's captions drawn smaller than its font";
const std::string kCustomPlayerCaptions = "a custom player table's row carrying the headings on to a page";
// A roster's block and a plain list's line are told by the same test on the first member; whether
// the table lists by team decides which of the two texts is inserted.
const std::string kRosterBlockBroken = "a team's block of a roster broken between its bowlers";
const std::string kCustomPlayerCaptionsSmaller = "a custom player table's headings drawn smaller than their font";
const std::string kCustomPlayerLineBroken = "a custom player list's line broken between its printed lines";
const std::string kAwardsCaptions = "an awards list's line carrying the captions on to a page";
const std::string kAwardCut = "an awards list's award cut to its column";
const std::string kAwardsCaptionsSmaller = "an awards list's captions drawn smaller than their font";
const std::string kAwardCarriedOn = "an awards list's award taller than a page carried on between its lines";
const std::string kBestDateALine = "a best games or series list's date on a line of its own below the score";
const std::string kBestPositionAbove =
    "a best games or series list's position on a line of its own above a name with the whole line";
const std::string kAnalysisTitleCondensed = "the round analysis title condensed";
const std::string kAnalysisTitleCut = "the round analysis title cut";
const std::string kResultsTitleNoTime = "a results title without its time";
const std::string kResultsTitleNoDate = "a results title without its date";
const std::string kResultsTitleCut = "a results title cut";
const std::string kCardForenameCut = "a player card's surname cut beside the forename letters that tell it apart";

const std::string kSummaryHighALine = "a results summary's match high on a line of its own";
const std::string kSummaryHighALineCarriedOn =
    "a results summary carried on past a page with its match high's heading on a line of its own again";
const std::string kSummaryAverageCondensed = "a results summary's average condensed to keep within its line";
const std::string kSummaryAverageCut = "a results summary's average cut before its figure";
const std::string kSummaryMatchCarriedOn = "a results summary's match taller than a page carried on between its lines";
const std::string kSummaryAveragesCarriedOn = "a results summary's averages carried on alone below the headings";
const std::string kSummaryGamesOverLines = "a results summary's games over more lines than one below a side's total";
const std::string kStandingsFigureLines = "the old-style standings' figures on three lines or more below the names";
const std::string kStandingsCaptionsSmaller = "the old-style standings' captions drawn smaller than the table's font";
const std::string kStandingsRowBroken = "an old-style standings row taller than a page carried on between its lines";
const std::string kCustomStandingsCaptionsSmaller = "the custom standings' headings drawn smaller than their font";
const std::string kCustomStandingsRowBroken = "a custom standings row taller than a page carried on between its lines";
const std::string kStandingsNameAtMargin = "an old-style standings name on a line of its own from the left margin";
const std::string kCustomStandingsNameFromMargin =
    "a custom standings name on a line of its own from the margin, its position on the line above";
const std::string kAnalysisBroken = "the round analysis broken between its lines and carried on past a page";
const std::string kFixturesLanesApart = "a round's two lanes set a word space apart, wider than their fixed gap";
const std::string kFixturesTeamALine = "a round's matches a team a line, one a line leaving a name too little room";
const std::string kTeamFixturesTeamALine = "a team's fixture a team a line, below its round and date";
const std::string kFixturesLanesAbove =
    "a round's matches a team a line below their lanes, a name beside its lane leaving it too little room";
const std::string kTeamFixturesLanesAbove = "a team's fixture a team a line below its lanes, each name a whole line";
const std::string kTeamFixturesDateBelow = "a team's fixture's date on a line of its own below its round";
const std::string kTeamFixturesTimeBelow = "a team's fixture's round, date and time a line each";
const std::string kFixturesMatchTimeBelow = "a split session's match date above it, its time on a line of its own";
const std::string kFixturesMatchDateByWords = "a split session's match date above it broken between its words";
const std::string kFixturesHeadingDateBelow = "the round's heading its round a line, its date and time the next";
const std::string kFixturesHeadingALineEach = "the round's heading its round, date and time a line each";
const std::string kFixturesHeadingByWords = "the round's heading broken between its words";
const std::string kFixturesHeadingAlone =
    "the round's heading whole on the list's first part, the parts carried on under it cut to a line";
const std::string kFixturesMatchCarriedOn = "a round's match taller than a page carried on between its lines";
const std::string kPlayerStatsBowlerCarriedOn =
    "an old-style player table's bowler taller than a page carried on between his lines";
const std::string kCardsCarriedOn = "a player card taller than a page carried on between its lines";
const std::string kAccountsHeadingGivesWay = "an accounts heading condensed or cut to keep clear of the next";
const std::string kAccountsBalanceUnpadded = "an accounts balance without the blanks that pad its amount";
const std::string kAccountsPostingALineEach = "an accounts posting's description, comment and amount a line each";
const std::string kAccountsTotalALineEach = "an accounts sub-total and its two totals a line each";
const std::string kAccountsTotalCarriedOn = "an accounts total taller than a page carried on past it";
const std::string kFloatersValuesStacked = "the floating substitutes' figures below the name, a line each";
const std::string kFloatersRowCarriedOn = "a floating substitute taller than a page carried on between his lines";

const std::string kAccountsHeadingALine =
    "an accounts heading on a line of its own above the amounts' headings, where beside them it would be cut to "
    "nothing";
const std::string kAccountsBalanceParted = "an accounts balance wider than the line parted between its words";
const std::string kCollectionDueBelow = "a treasurer's collection line with its due on the line below";
const std::string kTeamCutTwice = "a team's name cut twice, its first word and the letters that tell it";
const std::string kVenueSectionCarriedOn = "a venue's high scores carried on past a page in the middle of a section";
const std::string kVenueTablesStacked =
    "a venue's high-score tables one above the other, where side by side a name would not be told apart";
const std::string kVenueNamesALine =
    "a venue's high-score names each on a line of its own above its score, where stacked one would not be told apart";
const std::string kVenueNameOverLines =
    "a venue's high-score name broken between its words over lines of its own, where a whole line would cut it";
const std::string kVenueDateOnScoreLine =
    "a venue's high-score date on its score's line, where beside a name on lines of its own it would fit nowhere";
const std::string kCaptainsALineAnItem = "the captains list run on over the pages a line an item";
const std::string kTitleTeamALine = "a fixture list's title with its team on a line of its own below its words";
const std::string kOfficersARowAnItem = "League Details' officers a row an item, the second run on";
const std::string kOfficersBrokenOff = "a layout's officers broken between their rows at a page's foot";
const std::string kOfficersNamesBelow = "the officers' names each on the line below its label";
const std::string kAnalysisFigureAlone = "a round analysis figure on a line of its own below its caption";
const std::string kSummaryFiguresSplit =
    "a results summary side's total and points on a line, its games across the next, without the match high";
const std::string kRecapTitleCondensed = "a recap sheet's title date or round condensed to the sheet";
const std::string kRecapTimeBelow = "a recap sheet's title time on a row of its own below the date";
const std::string kRecapColumnsSqueezed = "a stacked recap grid's figure columns giving back room to the names";
const std::string kRecapHeaderSmaller = "a split recap grid's title and headings drawn smaller than their font";
const std::string kRecapLaneRow = "a stacked recap heading's lane on a row of its own above the team's name";
const std::string kRecapLabelsOwnRows = "a stacked recap grid's total rows' labels on rows of their own";
const std::string kRecapCaptionsSmaller = "a stacked recap heading's column captions drawn smaller than their font";
const std::string kRecapTextOwnRow =
    "a stacked recap total's text on a row of its own above its label, the two too wide together for the sheet";
const std::string kSheetCaptionsSmaller = "a player sheet's round-table captions drawn smaller than their font";

const std::string kVenueAveragesWidened = "the venue averages' columns widened past their share to an average's width";
const std::string kVenueAveragesOnLines = "the venue averages' columns the line cannot hold on the lines below it";
const std::string kLeaguePointsCarriedOn = "League Details' points table carried on past a page between its lines";
const std::string kVenueDetailsInParts = "a venue's details printed a line an item, run on over the pages";
const std::string kVenueStatsInParts = "a venue's statistics printed a section an item, run on over the pages";
const std::string kRecapTotalsRunOn = "a split recap grid's total rows run on to a page after its last bowler line";
const std::string kAwardALine = "an awards list's award on a line of its own, its date and figures below it";
const std::string kAwardDateALine = "an awards list's award and date each on a line of its own, the figures below";
const std::string kHighScoreBlockBroken = "a high-score table's block broken between its rows over a page";
const std::string kHighScoreNamesALine = "a high-score table's names each on a line of its own above its figure";
const std::string kHiAwardsBlockBroken = "the Hi Awards' block broken between its rows over a page";
const std::string kHeadingNameALine = "a page heading's team name on a line of its own below the title's words";
const std::string kSheetTitleCondensed = "a player sheet's program name condensed to keep to the paper";
const std::string kSheetTitleCut = "a player sheet's program name cut to keep to the paper";
const std::string kSheetOpponentsALine = "a player sheet's round table flowed, the opponents on a line of their own";

// The ways a match of the treasurer's sheet gives way past its sides as set out (CRepItem_Treas2::DrewWay).
constexpr int kTreasurerWays = 4;
// Way 0 is the match as set out, so its entry is an empty filler that keeps the index equal to the
// way. The array has four entries and the index is not checked here, so callers must keep to 0 to
// 3. TreasurerWay(2) gives "a treasurer's sheet's match with the sides one above the other".
std::string TreasurerWay(int way) {
    static const char* const kNames[] = {"", "each amount below its team's name", "the sides one above the other",
                                         "the sides one above the other, each amount below its name"};
    return std::string("a treasurer's sheet's match with ") + kNames[way];
}
// The captains list's lines with fewer teams across than the three as set out (CRepItem_Captains::DrewAcross).
std::string CaptainsAcross(int across) {
    // 1 gives "the captains list 1 team across" and 2 gives "the captains list 2 teams across".
    // The full kColumns across is the form as set out, and neither the list nor the noting asks
    // for its text.
    return "the captains list " + std::to_string(across) + (across == 1 ? " team" : " teams") + " across";
}

const std::string kSheetValueBelowLabel = "a player sheet's detail with its value on the line below its label";
const std::string kSheetDetailsCarriedOn = "a player sheet's details carried on to a later page of the sheet";
const std::string kSheetBoxCarriedOn = "a player sheet's score box on a later page of the sheet";
const std::string kSheetRowSplit = "a player sheet's round-table row taller than a page split over pages";

// The ways a player sheet's round table gives way (PlayerRoundTable::LayOut): its fixed columns; packed on one
// line a row and more, up to a line of each game's figures of their own below the first two; from three
// lines on the opponents in what room is left at the narrowest; flowed over the lines its fields need; and
// flowed all the same with a field cut to the paper.
constexpr int kRoundTableMostLines = 2 + static_cast<int>(ScoreGraph::kGameColumns.size());
// This bound shapes the list alone. NotePlayerSheet inserts the text for whatever line count the
// layout reports, so if the layout began to use this way at fewer lines, the texts noted would
// have no partner in Forms until this number changed with it.
constexpr int kOpponentsInWhatIsLeftFrom = 3;
const std::string kRoundTableFixed = "a player sheet's round table at its fixed columns";
const std::string kRoundTableFlowed = "a player sheet's round table flowed over the lines its fields need";
const std::string kRoundTableFlowedCut = "a player sheet's round table flowed all the same, a field cut to the paper";
// The count is part of the text, so a table packed on two lines and one packed on three are
// separate forms. 1 gives "packed on 1 line a row", 2 gives "packed on 2 lines a row".
std::string RoundTablePacked(int lines) {
    return "a player sheet's round table packed on " + std::to_string(lines) + (lines == 1 ? " line" : " lines") +
           " a row";
}
// Needs no singular wording, since the list starts at kOpponentsInWhatIsLeftFrom, which is 3.
std::string RoundTableOpponentsInWhatIsLeft(int lines) {
    return "a player sheet's round table on " + std::to_string(lines) +
           " lines a row, the opponents in what room is left";
}

// The custom standings' ways of closing their line up (CRepItem_CustomStandings::m_CloseUp) past "as set out",
// up to the figures on as many lines as they need.
constexpr int kCloseUpWays = 4;
// Way 0, the line as set out, is not a form of its own, so callers pass 1 to kCloseUpWays. The
// ways are told apart by number alone: renumbering them in the standings would silently change
// what these texts stand for.
std::string CloseUp(int way) {
    return "the custom standings' line closed up in its way " + std::to_string(way);
}

// One character, U+2026, and not three full stops. The tests for a cut text rest on this: chopping
// a single character off the end leaves the start that was kept.
const QChar kEllipsis(0x2026);

// Takes out the invisible bidirectional controls: embeddings and overrides with their pop (U+202A
// to U+202E) and isolates with theirs (U+2066 to U+2069). Left in, they would stand before the
// first letter and make startsWith fail against a stored name that looks the same. The text is
// taken by value, so the recorded call keeps its own.
QString WithoutDirectionControls(QString text) {
    text.removeIf([](QChar c) {
        return (c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    });
    return text;
}

// Whether `cut` is `whole` cut at its end: a start of it, then "…".
bool CutFrom(const QString& cut, const QString& whole) {
    // A lone "…" keeps nothing of the text it came from, so it cannot be told to be a cut of this
    // one; hence at least two characters.
    if (!cut.endsWith(kEllipsis) || cut.size() < 2) return false;
    // The cut may fall at a blank: "Total …" is left as "Total" once trimmed, which still starts
    // "Total Items to Date".
    const QString start = cut.chopped(1).trimmed();
    // The start must be shorter than the whole. "Comm…" is a cut of "Comment", while "Comment…"
    // leaves all seven letters and so is not a cut. The check for an empty start is needed because
    // a text of blanks and "…" trims to nothing, and every text starts with nothing.
    return !start.isEmpty() && whole.startsWith(start) && start.size() < whole.size();
}

// The results title's forms: the heading, its date and its time ("Hcp Results Summary for Round 3. 04 Aug
// 26 19:30."), without the time, without the date; or cut.
void NoteResultsTitle(const QString& text, std::set<std::string>& reached) {
    // The anchor at the end is what shows the time to be gone. "for Round 3. 04 Aug 26." matches;
    // in "for Round 3. 04 Aug 26 19:30." the year is followed by a blank instead of the full stop,
    // so the full title does not.
    static const QRegularExpression withDate(QStringLiteral(R"(for Round \d+\.\s+\d\d \S+ \d\d\.$)"));
    // Matches where the text ends right after the round's number, as "for Round 3." does. A title
    // that still has its date goes on past that full stop, so the two patterns cannot match the
    // same text.
    static const QRegularExpression headingAlone(QStringLiteral(R"(for Round \d+\.$)"));
    // This is called for each text a results summary draws, so the other texts are turned away
    // here by the title's own words. A cut title is therefore recognised as long as those words
    // are still in it.
    if (!text.contains(QStringLiteral("Results Summary"))) return;
    if (text.contains(kEllipsis)) reached.insert(kResultsTitleCut);
    if (withDate.match(text).hasMatch()) reached.insert(kResultsTitleNoTime);
    if (headingAlone.match(text).hasMatch()) reached.insert(kResultsTitleNoDate);
}

// A card's surname cut ("Featherstonehaugh-…") drawn, as the card draws its name, just before its forename
// shortened to more than its initial ("Marg."): the letters that tell the bowler from another whose name
// would print alike.
void NoteCardNames(const CQuorvelDoc& doc, const RecordingDc& dc, std::set<std::string>& reached) {
    // The recording has no notion of a name, so the order of the calls is the evidence: a forename
    // counts when its text is the next one drawn after the cut surname.
    const std::vector<RecordedCall>& calls = dc.Calls();
    // Points at the text of the last call that had one. The pointer stays good through the loop
    // because the calls are read by const reference and the vector does not change.
    const QString* surname = nullptr;
    for (const RecordedCall& call : calls) {
        // Calls without text are passed over without touching the remembered surname; otherwise a
        // line or a box drawn between surname and forename would part the two.
        if (call.text.isEmpty()) continue;
        const QString text = WithoutDirectionControls(call.text).trimmed();
        if (surname && surname->contains(kEllipsis)) {
            // Only the first word is looked at, so more text after the forename does no harm:
            // "Marg. 182" gives "Marg.".
            const QString forename = text.section(u' ', 0, 0);
            // The letters without the full stop: "Marg." has 5 characters and so 4 letters. A
            // plain initial such as "M." has 1 and fails the test for 2 or more below, since an
            // initial is the usual form and tells nobody apart.
            const qsizetype letters = forename.size() - 1;
            if (letters >= 2 && forename.endsWith(u'.') &&
                std::any_of(doc.m_Players.begin(), doc.m_Players.end(), [&](const CPlayer* player) {
                    // The letters must belong to a real forename that goes on past them: "Marg"
                    // fits "Margaret", which is longer and starts with it. A forename no longer
                    // than the letters drawn was not shortened, so it does not count.
                    return player->m_Forename.size() > letters && player->m_Forename.startsWith(forename.chopped(1));
                }))
                reached.insert(kCardForenameCut);
        }
        // Set for each text and not just for surnames: a later text replaces it, so a cut surname
        // can pair with the very next text and no other. The untouched text will do here, as it is
        // searched only for the ellipsis.
        surname = &call.text;
    }
}

// A results summary part's forms, as its drawing tells them.
void NoteResultSummary(const CRepItem_ResultSummary& summary, std::set<std::string>& reached) {
    // The flags are independent of one another, so one part can reach several forms in a single
    // drawing.
    const CRepItem_ResultSummary::DrawnForms& drawn = summary.Drawn();
    // One flag leads to two forms. A part that carries the table on is put down as the carried-on
    // form and not as the plain one too, so the plain form needs a part that does not carry on.
    if (drawn.highALine) reached.insert(summary.CarriesTableOn() ? kSummaryHighALineCarriedOn : kSummaryHighALine);
    if (drawn.averageCondensed) reached.insert(kSummaryAverageCondensed);
    if (drawn.averageCut) reached.insert(kSummaryAverageCut);
    if (drawn.matchCarriedOn) reached.insert(kSummaryMatchCarriedOn);
    if (drawn.averagesCarriedOn) reached.insert(kSummaryAveragesCarriedOn);
    if (drawn.gamesOverLines) reached.insert(kSummaryGamesOverLines);
}

// The accounts' headings that give way to the text after them, condensed or cut ("Comment" before
// "Income"), a balance that, wider than the line, lost the blanks padding its amount to its width
// ("Balance C/F 0.00" for "Balance C/F        0.00"), and the rows put a line each and broken over a page.
void NoteAccounts(const CRepItem& item, const RecordingDc& dc, std::set<std::string>& reached) {
    // Compared as exact texts, so they must be spelled as the headings draw them. If the wording
    // changed there, the accounts' heading forms would quietly stop being noted.
    static const QString kHeadings[] = {QStringLiteral("Item"), QStringLiteral("Comment"),
                                        QStringLiteral("Total Items to Date"), QStringLiteral("Sub Total")};
    // Allows exactly one blank before the amount. "Balance C/F 0.00" matches and captures "0.00";
    // the padded "Balance C/F        0.00" has more blanks than the pattern takes and does not
    // match, which is how kept padding is told from lost.
    static const QRegularExpression balance(QStringLiteral(R"(^Balance(?: [BC]/F)? (-?[0-9.,]+)$)"));
    // A balance drawn whole has a digit in it; "Balance B/F" alone has none, which shows that its
    // amount was drawn as a separate text.
    static const QRegularExpression figure(QStringLiteral("[0-9]"));
    // The least width FormatMoney pads an amount of the balances' line to: seven places before the point and
    // the pence (the carried-forward balance's is wider). An amount drawn shorter after a single blank lost it.
    constexpr qsizetype kPaddedWidth = 7 + 3;
    // The texts searched for below are plain words such as "Item" that other report items may well
    // draw for reasons of their own, so the search is kept to the three kinds that print the
    // accounts' headings, totals and balances.
    const bool accounts = dynamic_cast<const CRepItem_AccTotHead1*>(&item) ||
                          dynamic_cast<const CRepItem_AccTotHead2*>(&item) ||
                          dynamic_cast<const CRepItem_AccTot*>(&item);
    // A posting is not one of the kinds searched for texts, so it has to be looked at before the
    // early return.
    if (const auto* posting = dynamic_cast<const CRepItem_AccItem*>(&item); posting && posting->DrewALineEach())
        reached.insert(kAccountsPostingALineEach);
    if (const auto* total = dynamic_cast<const CRepItem_AccTot*>(&item)) {
        if (total->DrewALineEach()) reached.insert(kAccountsTotalALineEach);
        if (total->CarriesLinesOn()) reached.insert(kAccountsTotalCarriedOn);
    }
    if (!accounts) return;
    // The rows are kept as the y of a text's first point, to be compared once all calls are seen.
    // With "Item" at 100 and "Income" at 140, 100 is not among the income rows and the heading
    // stands on a line of its own; with both at 100 nothing is noted. If no "Income" was drawn
    // there is nothing to compare with, so the comparison is skipped.
    std::set<int> headingRows;
    std::set<int> incomeRows;
    for (const RecordedCall& call : dc.Calls()) {
        // The row is read from the first point, so a call without points must be skipped before
        // front() is used on it.
        if (call.text.isEmpty() || call.points.empty()) continue;
        for (const QString& heading : kHeadings) {
            // The two ways of giving way leave different traces: a condensed heading keeps its
            // whole text and has a font stretch under normal, while a cut one has changed its text
            // to, say, "Comm…".
            if ((call.text == heading && call.state.font.stretch < kFontStretchNormal) || CutFrom(call.text, heading))
                reached.insert(kAccountsHeadingGivesWay);
            // The row counts whether or not the heading gave way, so an uncut, uncondensed heading
            // above "Income" is found as well.
            if (call.text == heading || CutFrom(call.text, heading)) headingRows.insert(call.points.front().y());
        }
        if (call.text == QStringLiteral("Income")) incomeRows.insert(call.points.front().y());
        // An amount that fills the width had no blanks to lose: "1234567.00" is 10 characters, not
        // under kPaddedWidth, and is left out. "0.00" is 4 characters, so a single blank before it
        // means that the padding went.
        if (const QRegularExpressionMatch match = balance.match(call.text);
            match.hasMatch() && match.captured(1).size() < kPaddedWidth)
            reached.insert(kAccountsBalanceUnpadded);
        // A balance's words parted from its amount: "Balance B/F" on one line, "0.00" on the next.
        if (call.text.startsWith(QStringLiteral("Balance")) && !call.text.contains(figure))
            reached.insert(kAccountsBalanceParted);
    }
    // "Item" and "Comment", or the totals' title, on a line of their own above "Income".
    if (!incomeRows.empty() &&
        std::any_of(headingRows.begin(), headingRows.end(), [&](int y) { return !incomeRows.contains(y); }))
        reached.insert(kAccountsHeadingALine);
}

// A collection line's due ("12.00 Due.  Collected___") on a line of its own, below the item's description.
void NoteCollectionLines(const RecordingDc& dc, std::set<std::string>& reached) {
    // Counts the texts that start at each y. Blank texts are left out, since padding drawn beside
    // the due would otherwise make its line look shared.
    std::map<int, int> textsOnRow;
    for (const RecordedCall& call : dc.Calls())
        if (!call.text.trimmed().isEmpty() && !call.points.empty()) ++textsOnRow[call.points.front().y()];
    // A second pass is needed because a row's count is final only when every call has been
    // counted; in a single pass the due would look alone whenever it was drawn before its
    // description. A due at y 240 with a count of 1 is noted; with the description at 240 too, the
    // count is 2 and it is not.
    for (const RecordedCall& call : dc.Calls())
        if (!call.points.empty() && call.text.contains(QStringLiteral(" Due.")) &&
            textsOnRow[call.points.front().y()] == 1)
            reached.insert(kCollectionDueBelow);
}

// A team's name cut twice ("Crown…Stri…"): the start of a team's name, "…", a part of the same name further
// on, and "…" again.
void NoteTeamsCutTwice(const CQuorvelDoc& doc, const RecordingDc& dc, std::set<std::string>& reached) {
    // The first group takes characters other than blanks and the second takes anything up to the
    // next ellipsis. "Crown…Stri…" gives "Crown" and "Stri"; "Crown…" alone has no second ellipsis
    // and does not match.
    static const QRegularExpression twice(QStringLiteral(R"((\S+)\x{2026}([^\x{2026}]+)\x{2026})"));
    for (const RecordedCall& call : dc.Calls()) {
        // The pattern needs the ellipsis twice, so a text without one can be passed over before
        // the costlier work.
        if (!call.text.contains(kEllipsis)) continue;
        // The pieces are compared with stored team names, so direction controls drawn among the
        // letters have to go first.
        const QString text = WithoutDirectionControls(call.text);
        // One text may hold more than one name, as when two teams are printed in the same string,
        // so all matches are tried and not just the first.
        for (QRegularExpressionMatchIterator it = twice.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString start = match.captured(1);
            const QString middle = match.captured(2);
            // Both pieces must come from one team's name, which keeps two separately cut names in
            // one text from passing as one cut twice. The search for the second piece begins after
            // the first: in "Crown Strikers", "Stri" is looked for from 5 and found at 6. Where it
            // is missing, indexOf gives -1 and the test fails.
            if (std::any_of(doc.m_Teams.begin(), doc.m_Teams.end(), [&](const CTeam* team) {
                    return team->m_Name.startsWith(start) && team->m_Name.indexOf(middle, start.size()) > 0;
                }))
                reached.insert(kTeamCutTwice);
        }
    }
}

// The forms a player sheet's page took, as its drawing tells them.
void NotePlayerSheet(const CRepItem_Player& sheet, std::set<std::string>& reached) {
    using PlayerRoundTable::TableWay;
    // A copy-free view of what the last drawing left in the item; before the sheet is drawn it
    // says nothing about the page.
    const CRepItem_Player::DrawnForms& drawn = sheet.Drawn();
    const PlayerRoundTable::Layout& table = drawn.table;
    // The table has one way at a time, so a drawing adds at most one text here. The packed and
    // squeezed ways put their line count into the text, so one way yields several forms.
    switch (table.way) {
        case TableWay::kFixed:
            reached.insert(kRoundTableFixed);
            break;
        case TableWay::kPacked:
            reached.insert(RoundTablePacked(table.lines));
            break;
        case TableWay::kOpponentsInWhatIsLeft:
            reached.insert(RoundTableOpponentsInWhatIsLeft(table.lines));
            break;
        case TableWay::kFlowed:
            reached.insert(kRoundTableFlowed);
            break;
        case TableWay::kFlowedAllTheSame:
            // Taking this way is not enough. It counts when table.room holds a value above 0 for
            // at least one field; with nothing above 0 the table is not put down as having a field
            // cut.
            if (std::any_of(table.room.begin(), table.room.end(), [](int room) { return room > 0; }))
                reached.insert(kRoundTableFlowedCut);
            break;
    }
    if (drawn.valueBelowLabel) reached.insert(kSheetValueBelowLabel);
    if (drawn.detailsOnLaterPage) reached.insert(kSheetDetailsCarriedOn);
    if (drawn.boxOnLaterPage) reached.insert(kSheetBoxCarriedOn);
    // Either bound above 0 is enough, so a part counts even when just one of the two is set.
    if (sheet.m_FirstLine > 0 || sheet.m_EndLine > 0) reached.insert(kSheetRowSplit);
    // Heights are negative: captions drawn smaller stand at a height nearer 0 than their font's.
    if (table.captionHeight != 0 && table.captionHeight > sheet.m_HeaderFont.m_Height)
        reached.insert(kSheetCaptionsSmaller);
}

// The ways the venue averages' columns, League Details' points tables, a venue's details and statistics, a split
// recap grid's total rows, the awards list's lines, the high-score and Hi Awards blocks, a page heading and a player
// sheet's heading and round table give way at the largest sizes, as their drawing or their state tells them.
void NoteLargestSizeWays(const CRepItem& item, const RecordingDc& dc, std::set<std::string>& reached) {
    // The same class prints two different things, and m_LineMode tells which. The columns' way is
    // read here with the mode on; NoteGivingWay reads the high-score tables with it off.
    if (const auto* line = dynamic_cast<const CRepItem_Venue_Hi_Stats*>(&item); line && line->m_LineMode) {
        if (line->DrewColumnsWay() == 1) reached.insert(kVenueAveragesWidened);
        if (line->DrewColumnsWay() == 2) reached.insert(kVenueAveragesOnLines);
    }
    // No drawing state is asked for: a points table that is a generated item is itself the sign
    // that the table was carried on.
    if (dynamic_cast<const CRepItem_LeaguePoints*>(&item) && item.m_Generated) reached.insert(kLeaguePointsCarriedOn);
    if (const auto* venue = dynamic_cast<const CRepItem_Venue*>(&item); venue && venue->m_FirstLine > 0)
        reached.insert(kVenueDetailsInParts);
    if (const auto* stats = dynamic_cast<const CRepItem_Venue_Stats*>(&item); stats && stats->m_FirstSection > 0)
        reached.insert(kVenueStatsInParts);
    // The base type is enough for the cast, and the sheet is asked directly because the recorded
    // texts would not tell total rows carried over from total rows drawn in their usual place.
    if (const auto* sheet = dynamic_cast<const CRepItem_ScoreSheet*>(&item); sheet && sheet->TotalsRunOn())
        reached.insert(kRecapTotalsRunOn);
    if (const auto* line = dynamic_cast<const CRepItem_AwardsDetail*>(&item)) {
        // The layout holds one way, so a line reaches one of these two forms at most; any other
        // way adds nothing.
        if (line->m_Layout.way == AwardsListLayout::Way::FiguresALine) reached.insert(kAwardALine);
        if (line->m_Layout.way == AwardsListLayout::Way::DateALine) reached.insert(kAwardDateALine);
    }
    // The two questions are independent: a table may break its block and also set its names on
    // lines of their own, and then both forms are noted.
    if (const auto* table = dynamic_cast<const HighScoreTableItem*>(&item)) {
        if (table->CarriesBlockOn()) reached.insert(kHighScoreBlockBroken);
        if (table->NamesALine()) reached.insert(kHighScoreNamesALine);
    }
    if (const auto* awards = dynamic_cast<const CRepItem_Awards*>(&item); awards && awards->CarriesBlockOn())
        reached.insert(kHiAwardsBlockBroken);
    if (const auto* heading = dynamic_cast<const CRepItem_Heading*>(&item); heading && heading->DrewNameALine())
        reached.insert(kHeadingNameALine);
    if (const auto* sheet = dynamic_cast<const CRepItem_Player*>(&item)) {
        using namespace PlayerRoundTable;
        const Layout& table = sheet->Drawn().table;
        if (table.way == TableWay::kFlowed && table.places[kOpponents].line != table.places[kDate].line)
            reached.insert(kSheetOpponentsALine);
        // The constant holds UTF-8 bytes; it is decoded once here so that the comparisons below
        // are between QStrings.
        const QString title = QString::fromUtf8(kQuorvelTitle);
        for (const RecordedCall& call : dc.Calls()) {
            // A condensed title still has its full text and differs only by the stretch. A cut one
            // fails this equality and is caught by the test after it, so one call cannot reach
            // both.
            if (call.text == title && call.state.font.stretch < kFontStretchNormal)
                reached.insert(kSheetTitleCondensed);
            if (CutFrom(call.text, title)) reached.insert(kSheetTitleCut);
        }
    }
}

// The ways the treasurer's sheet, the captains list, a venue's high scores, League Details' officers, the round
// analysis, the results summary and a recap sheet give way at large sizes, as their drawing tells them.
void NoteGivingWay(const CRepItem& item, const RecordingDc& dc, std::set<std::string>& reached) {
    // Below 1 there is no form to name, and the upper bound keeps the way inside the array that
    // TreasurerWay reads.
    if (const auto* match = dynamic_cast<const CRepItem_Treas2*>(&item);
        match && match->DrewWay() > 0 && match->DrewWay() < kTreasurerWays)
        reached.insert(TreasurerWay(match->DrewWay()));
    // The range matches the one that Forms lists, 1 up to but not including kColumns, so whatever
    // is inserted here has its counterpart there. A value of 0 adds nothing.
    if (const auto* line = dynamic_cast<const CRepItem_Captains*>(&item);
        line && line->DrewAcross() >= 1 && line->DrewAcross() < CRepItem_Captains::kColumns)
        reached.insert(CaptainsAcross(line->DrewAcross()));
    // Tested apart from the teams across, because a line can have fewer teams across and be a
    // later part of a run as well.
    if (const auto* line = dynamic_cast<const CRepItem_Captains*>(&item); line && line->m_FirstLine > 0)
        reached.insert(kCaptainsALineAnItem);
    // Restricted to this item because NoteCollectionLines goes by drawn words and positions alone
    // and has no other way to know whose text it is reading.
    if (dynamic_cast<const CRepItem_Treas3*>(&item)) NoteCollectionLines(dc, reached);
    if (const auto* title = dynamic_cast<const CRepItem_Title*>(&item); title && title->DrewTeamOnALineOfItsOwn())
        reached.insert(kTitleTeamALine);
    if (const auto* venue = dynamic_cast<const CRepItem_Venue_Hi_Stats*>(&item); venue && !venue->m_LineMode) {
        // The row count is clamped to what the item can show and then raised to at least 1,
        // because the next line divides by it: a setting of 0 would otherwise be a division by
        // zero.
        const int rowsPerSection = std::max(1, std::clamp(venue->m_Rows, 0, CRepItem_Venue_Hi_Stats::kMaxRows));
        // With 5 rows to a section, a part that starts at row 5 or 10 starts a fresh section and
        // is not noted. One that starts at row 7 gives 7 % 5 = 2, so the page broke inside a
        // section. The very first part starts at row 0 and never counts.
        if (venue->m_FirstRow % rowsPerSection != 0) reached.insert(kVenueSectionCarriedOn);
        // Names a line stand stacked too: the stacked form is reached only where they stand beside their scores.
        if (venue->DrewTablesStacked() && !venue->DrewNamesALine()) reached.insert(kVenueTablesStacked);
        // The three forms from here on do not exclude one another, so a table with a name over
        // several lines may be noted under more than one of them.
        if (venue->DrewNamesALine()) reached.insert(kVenueNamesALine);
        if (venue->DrewNameOverLines()) reached.insert(kVenueNameOverLines);
        if (venue->DrewDateOnScoreLine()) reached.insert(kVenueDateOnScoreLine);
    }
    // A first row above 0 marks the later item of a run. Officers broken at a page's foot are
    // another matter, which the item tells through CarriedOnFromABreak, so the two are asked
    // separately.
    if (const auto* officers = dynamic_cast<const CRepItem_Officers*>(&item); officers && officers->m_FirstRow > 0)
        reached.insert(kOfficersARowAnItem);
    if (const auto* officers = dynamic_cast<const CRepItem_Officers*>(&item)) {
        if (officers->CarriedOnFromABreak()) reached.insert(kOfficersBrokenOff);
        if (officers->DrewNamesBelowLabels()) reached.insert(kOfficersNamesBelow);
    }
    if (const auto* analysis = dynamic_cast<const CRepItem_Analysis1*>(&item); analysis && analysis->DrewFigureAlone())
        reached.insert(kAnalysisFigureAlone);
    // Kept apart from NoteResultSummary, though both read the same drawn forms: NoteForms calls
    // both for a results summary, so the place makes no difference to the result.
    if (const auto* summary = dynamic_cast<const CRepItem_ResultSummary*>(&item);
        summary && summary->Drawn().figuresSplit)
        reached.insert(kSummaryFiguresSplit);
    if (const auto* sheet = dynamic_cast<const CRepItem_ScoreSheet*>(&item)) {
        // One value holds the title's way, so 1 and 2 exclude each other within a drawing. The
        // other questions put to the sheet are separate flags and can be noted together.
        if (sheet->TitleWayTaken() == 1) reached.insert(kRecapTitleCondensed);
        if (sheet->TitleWayTaken() == 2) reached.insert(kRecapTimeBelow);
        if (sheet->ColumnsSqueezed()) reached.insert(kRecapColumnsSqueezed);
        // Heights are negative: a header drawn smaller stands at a height nearer 0 than its font's.
        if (sheet->HeaderHeightTaken() > sheet->m_HeaderFont.m_Height) reached.insert(kRecapHeaderSmaller);
        if (sheet->LaneRowTaken()) reached.insert(kRecapLaneRow);
        if (sheet->LabelsOwnRowsTaken()) reached.insert(kRecapLabelsOwnRows);
        if (sheet->TextOwnRowTaken()) reached.insert(kRecapTextOwnRow);
        if (sheet->CaptionsSmallerTaken()) reached.insert(kRecapCaptionsSmaller);
    }
}

}  // namespace

// Lists the forms in a fixed order, building those with a number in them through the same
// functions as the noting. Nothing ties this list to NoteForms: a new form needs its text added
// here and an insert there. One missing here can be reached without being listed, and one missing
// there is listed without ever being reached.
std::vector<std::string> Forms() {
    std::vector<std::string> forms = {kFixturesCarriedOn,       kFixtureListCarriedOn, kStandingsBroken,
                                      kStandingsCaptions,       kStandingsSetOut,      kStandingsAsDrawn,
                                      kCustomStandingsCaptions, kPlayerStatsCaptions,  kCustomPlayerCaptions,
                                      kRosterBlockBroken,       kAwardsCaptions,       kAwardCut,
                                      kAnalysisTitleCondensed,  kAnalysisTitleCut,     kResultsTitleNoTime,
                                      kResultsTitleNoDate,      kResultsTitleCut,      kCardForenameCut};
    // Runs up to and including kCloseUpWays, since that constant is the number of the last way and
    // leaves way 0 out. kTreasurerWays below counts way 0 as well, so its loop stops one short:
    // ways 1 to 4 here, 1 to 3 there.
    for (int way = 1; way <= kCloseUpWays; ++way) forms.push_back(CloseUp(way));
    forms.insert(forms.end(),
                 {kSummaryHighALine, kSummaryHighALineCarriedOn, kSummaryAverageCondensed, kSummaryAverageCut,
                  kSummaryMatchCarriedOn, kSummaryGamesOverLines, kStandingsFigureLines, kAnalysisBroken,
                  kFixturesLanesApart, kFixturesTeamALine, kTeamFixturesTeamALine, kAccountsHeadingGivesWay,
                  kAccountsBalanceUnpadded, kAccountsPostingALineEach, kAccountsTotalALineEach, kAccountsTotalCarriedOn,
                  kFloatersValuesStacked, kFloatersRowCarriedOn, kSummaryAveragesCarriedOn});
    forms.insert(forms.end(), {kRoundTableFixed, kRoundTableFlowed, kRoundTableFlowedCut, kSheetValueBelowLabel,
                               kSheetDetailsCarriedOn, kSheetBoxCarriedOn, kSheetRowSplit});
    // The limit follows the number of game columns, so the list grows by itself when a column is
    // added. With three game columns, for example, the limit would be 2 + 3 = 5: five packed forms
    // here, and three more below for 3, 4 and 5 lines with the opponents in what room is left.
    for (int lines = 1; lines <= kRoundTableMostLines; ++lines) forms.push_back(RoundTablePacked(lines));
    for (int lines = kOpponentsInWhatIsLeftFrom; lines <= kRoundTableMostLines; ++lines)
        forms.push_back(RoundTableOpponentsInWhatIsLeft(lines));
    for (int way = 1; way < kTreasurerWays; ++way) forms.push_back(TreasurerWay(way));
    // Stops before kColumns, because that many across is the list as set out and not a way of
    // giving way.
    for (int across = 1; across < CRepItem_Captains::kColumns; ++across) forms.push_back(CaptainsAcross(across));
    forms.insert(forms.end(), {kAccountsHeadingALine, kAccountsBalanceParted, kCollectionDueBelow, kTeamCutTwice,
                               kVenueSectionCarriedOn, kOfficersARowAnItem, kAnalysisFigureAlone, kSummaryFiguresSplit,
                               kRecapTitleCondensed, kRecapTimeBelow, kRecapColumnsSqueezed, kSheetCaptionsSmaller});
    forms.insert(forms.end(),
                 {kAwardsCaptionsSmaller, kAwardCarriedOn, kBestDateALine, kRecapHeaderSmaller, kRecapLaneRow,
                  kStandingsCaptionsSmaller, kStandingsRowBroken, kCustomStandingsCaptionsSmaller,
                  kCustomStandingsRowBroken, kStandingsNameAtMargin, kCustomStandingsNameFromMargin});
    forms.insert(forms.end(),
                 {kVenueAveragesWidened, kVenueAveragesOnLines, kLeaguePointsCarriedOn, kVenueDetailsInParts,
                  kVenueStatsInParts, kRecapTotalsRunOn, kAwardALine, kAwardDateALine, kHighScoreBlockBroken,
                  kHiAwardsBlockBroken, kHeadingNameALine, kSheetTitleCondensed, kSheetTitleCut, kSheetOpponentsALine});
    forms.insert(forms.end(), {kVenueTablesStacked, kCaptainsALineAnItem, kTitleTeamALine});
    forms.insert(forms.end(),
                 {kCustomPlayerCaptionsSmaller, kCustomPlayerLineBroken, kOfficersBrokenOff, kPlayerStatsFigureLines});
    forms.insert(forms.end(),
                 {kFixturesLanesAbove, kTeamFixturesLanesAbove, kTeamFixturesDateBelow, kTeamFixturesTimeBelow});
    forms.insert(forms.end(), {kHighScoreNamesALine, kVenueNamesALine, kBestPositionAbove});
    forms.insert(forms.end(), {kFixturesMatchTimeBelow, kFixturesMatchDateByWords});
    forms.insert(forms.end(), {kFixturesHeadingDateBelow, kFixturesHeadingALineEach, kFixturesHeadingByWords});
    forms.insert(forms.end(), {kPlayerStatsCaptionsSmaller});
    forms.insert(forms.end(), {kRecapLabelsOwnRows, kRecapCaptionsSmaller});
    forms.insert(forms.end(), {kOfficersNamesBelow});
    forms.insert(forms.end(), {kRecapTextOwnRow});
    forms.insert(forms.end(), {kVenueNameOverLines, kVenueDateOnScoreLine});
    forms.insert(forms.end(),
                 {kFixturesHeadingAlone, kFixturesMatchCarriedOn, kPlayerStatsBowlerCarriedOn, kCardsCarriedOn});
    return forms;
}

// Expects the item, the document and the recording to belong to one drawing. The tests follow one
// another without else, because an item can take several forms at once and some types are looked
// at in more than one place. The set is only added to, so the same one can be passed for many
// items and documents to gather what they reached together.
void NoteForms(const CQuorvelDoc& doc, const CRepItem& item, const RecordingDc& dc, std::set<std::string>& reached) {
    if (const auto* fixtures = dynamic_cast<const CRepItem_FixWeek*>(&item)) {
        // The same item type serves both displays, and the document's display mode picks the text.
        // The mode must therefore still be the one that the item was drawn in.
        if (item.m_Generated)
            reached.insert(doc.m_DisplayMode == DisplayMode::Fixtures ? kFixtureListCarriedOn : kFixturesCarriedOn);
        if (fixtures->DrewLanesSetApart()) reached.insert(kFixturesLanesApart);
        // Matches with their lanes above are a team a line too, so without the second condition
        // they would also count for the plain form and hide that it was not reached.
        if (fixtures->DrewATeamALine() && !fixtures->DrewLanesAbove()) reached.insert(kFixturesTeamALine);
        if (fixtures->DrewLanesAbove()) reached.insert(kFixturesLanesAbove);
        using DateWay = CRepItem_FixWeek::DateWay;
        // The way is one value and the two tests exclude each other; dates drawn in another way
        // add nothing. The heading's ways below are told in the same manner.
        if (fixtures->DrewMatchDates() == DateWay::TimeBelow) reached.insert(kFixturesMatchTimeBelow);
        if (fixtures->DrewMatchDates() == DateWay::ByWords) reached.insert(kFixturesMatchDateByWords);
        using HeadingWay = CRepItem_FixWeek::HeadingWay;
        if (fixtures->DrewHeadingWay() == HeadingWay::DateBelow) reached.insert(kFixturesHeadingDateBelow);
        if (fixtures->DrewHeadingWay() == HeadingWay::ALineEach) reached.insert(kFixturesHeadingALineEach);
        if (fixtures->DrewHeadingWay() == HeadingWay::ByWords) reached.insert(kFixturesHeadingByWords);
        // Asked outside the heading's ways: a heading can stand alone on the first part whichever
        // way its own text was set.
        if (fixtures->DrewHeadingAlone()) reached.insert(kFixturesHeadingAlone);
        if (fixtures->DrewMatchCarriedOn()) reached.insert(kFixturesMatchCarriedOn);
    }
    if (const auto* line = dynamic_cast<const CRepItem_FixTeam*>(&item)) {
        // The same exclusion as for a round's matches, so that lanes above are not counted twice.
        if (line->DrewATeamALine() && !line->DrewLanesAbove()) reached.insert(kTeamFixturesTeamALine);
        if (line->DrewLanesAbove()) reached.insert(kTeamFixturesLanesAbove);
        // The count is of the lines that round, date and time took together: 1 is as set out, 2
        // puts the date below, and 3 or more gives the time its own line too.
        if (line->DrewWhenLines() == 2) reached.insert(kTeamFixturesDateBelow);
        if (line->DrewWhenLines() >= 3) reached.insert(kTeamFixturesTimeBelow);
    }
    if (const auto* floaters = dynamic_cast<const CRepItem_Floaters*>(&item)) {
        if (floaters->DrewEveryValueStacked()) reached.insert(kFloatersValuesStacked);
        if (floaters->CarriesRowOn()) reached.insert(kFloatersRowCarriedOn);
    }
    if (const auto* standings = dynamic_cast<const CRepItem_Standings*>(&item)) {
        // Generated items are left out: the item that was set out tells that its rows stand apart,
        // and its generated rows would only repeat it.
        if (!item.m_Generated && standings->m_RowsApart) reached.insert(kStandingsBroken);
        if (*standings->m_RowCarriesCaptions) reached.insert(kStandingsCaptions);
        // Asks for a table in one piece: the item as set out, not broken into rows, and with row
        // lines in force. Which of the two texts it gets depends on whether it kept the height it
        // was set out with.
        if (!item.m_Generated && !standings->m_RowsApart && *standings->m_RowLines)
            reached.insert(standings->KeepsSetOutHeight() ? kStandingsSetOut : kStandingsAsDrawn);
        // Starts at 3 in keeping with the form's text; figures on two lines are not noted. The
        // player table's similar test further down starts at 2, so the two limits should not be
        // made alike.
        if (standings->m_FigureLines >= 3) reached.insert(kStandingsFigureLines);
        // A caption size of 0 means that the captions stay at the table's own font, so any other
        // value shows that a smaller one was chosen.
        if (standings->m_CaptionSize != 0) reached.insert(kStandingsCaptionsSmaller);
        // A generated part whose first line is above 0 begins inside a row. The part that opens
        // the row has 0 here and looks like an unbroken one, so it is not counted.
        if (item.m_Generated && standings->m_RowLinesDrawn->first > 0) reached.insert(kStandingsRowBroken);
        if (standings->m_NameAtMargin) reached.insert(kStandingsNameAtMargin);
    }
    if (const auto* standings = dynamic_cast<const CRepItem_CustomStandings*>(&item)) {
        if (standings->CarriesCaptions()) reached.insert(kCustomStandingsCaptions);
        // 0 is the line as set out. The upper bound keeps out a way that Forms does not list,
        // since CloseUp would make a text for whatever number it is given.
        if (const int way = *standings->m_CloseUp; way >= 1 && way <= kCloseUpWays) reached.insert(CloseUp(way));
        if (standings->m_CaptionSize != 0) reached.insert(kCustomStandingsCaptionsSmaller);
        if (item.m_Generated && standings->m_Lines->first > 0) reached.insert(kCustomStandingsRowBroken);
        // The field is compared with one special value; a second line for another reason is not
        // this form.
        if (standings->m_SecondLine == CRepItem_CustomStandings::kNameFromMargin)
            reached.insert(kCustomStandingsNameFromMargin);
    }
    if (const auto* table = dynamic_cast<const CRepItem_PlayerStats*>(&item)) {
        if (table->CarriesCaptions()) reached.insert(kPlayerStatsCaptions);
        // Both conditions are needed: the figures count as below the names only where the row has
        // a second line, and then from two lines of them upwards.
        if (table->m_Way->secondLine && table->m_Way->figureLines >= 2) reached.insert(kPlayerStatsFigureLines);
        if (table->m_CaptionSize != 0) reached.insert(kPlayerStatsCaptionsSmaller);
        if (table->CarriesBowlerOn()) reached.insert(kPlayerStatsBowlerCarriedOn);
    }
    if (const auto* table = dynamic_cast<const CRepItem_CustomPlayerStats*>(&item)) {
        if (*table->m_CarriesCaptions) reached.insert(kCustomPlayerCaptions);
        // A first member above 0 on a generated part means that it starts inside the block, so
        // something of it was printed before the break. The list that is not by team is asked the
        // same thing next, and the two tests differ only in m_ListByTeam, so one part reaches one
        // of the forms.
        if (table->m_ListByTeam && item.m_Generated && table->m_Members->first > 0) reached.insert(kRosterBlockBroken);
        if (!table->m_ListByTeam && item.m_Generated && table->m_Members->first > 0)
            reached.insert(kCustomPlayerLineBroken);
        if (table->Drawn().captionsSmaller) reached.insert(kCustomPlayerCaptionsSmaller);
    }
    if (const auto* line = dynamic_cast<const CRepItem_AwardsDetail*>(&item)) {
        if (line->CarriesCaptions()) reached.insert(kAwardsCaptions);
        // Asks for the captions to be carried as well, because the layout's flag on a line that
        // draws no captions would say nothing about what was printed.
        if (line->CarriesCaptions() && line->m_Layout.captionsSmaller) reached.insert(kAwardsCaptionsSmaller);
        if (line->CarriesAwardOn()) reached.insert(kAwardCarriedOn);
        // Stays null when the line has no award or no category was found for it; the loop below
        // then finds nothing, as there is no description to compare with.
        const CAwards* award =
            line->m_pAward ? CRepItem_Awards::FindCategory(&doc, line->m_pAward->m_AwardId) : nullptr;
        // The item keeps no flag for a cut award, so the drawn texts are compared with the full
        // description. A widest date above 0 is asked for too, since that is when the award has a
        // column that ends before the date's.
        for (const RecordedCall& call : dc.Calls())
            if (award && line->m_Layout.widestDate > 0 && CutFrom(call.text, award->m_Description))
                reached.insert(kAwardCut);
    }
    // A best list that was not generated is skipped whatever its way, so these forms are taken
    // from the rows carried out as items of their own.
    if (const auto* best = dynamic_cast<const CRepItem_best*>(&item); best && item.m_Generated) {
        if (best->m_Way == CRepItem_best::RowWay::DateALine) reached.insert(kBestDateALine);
        if (best->m_Way == CRepItem_best::RowWay::PositionAbove) reached.insert(kBestPositionAbove);
    }
    // Two types are judged by their titles' texts, so they share one pass over the recording; for
    // other items the loop adds nothing.
    for (const RecordedCall& call : dc.Calls()) {
        if (call.text.isEmpty()) continue;
        if (const auto* analysis = dynamic_cast<const CRepItem_Analysis1*>(&item)) {
            const QString title = analysis->TitleText();
            // As with the player sheet's title, the full text with a stretch under normal means
            // condensed, and the shortened text ending in "…" means cut.
            if (call.text == title && call.state.font.stretch < kFontStretchNormal)
                reached.insert(kAnalysisTitleCondensed);
            if (CutFrom(call.text, title)) reached.insert(kAnalysisTitleCut);
        }
        // The title's forms are told by how its text ends, so the texts are handed over one by one
        // and not joined.
        if (dynamic_cast<const CRepItem_ResultSummary*>(&item)) NoteResultsTitle(call.text, reached);
    }
    if (const auto* cards = dynamic_cast<const CRepItem_AllPlayer*>(&item)) {
        // Kept to the cards because the search relies on a card drawing the surname just before
        // the forename; in another item, neighbouring texts need not belong to one bowler.
        NoteCardNames(doc, dc, reached);
        if (cards->CarriesCardsOn()) reached.insert(kCardsCarriedOn);
    }
    if (const auto* summary = dynamic_cast<const CRepItem_ResultSummary*>(&item)) NoteResultSummary(*summary, reached);
    // For the round analysis, being a generated item is by itself the sign of a part carried on.
    if (dynamic_cast<const CRepItem_Analysis1*>(&item) && item.m_Generated) reached.insert(kAnalysisBroken);
    // Called for any item, since it sorts out the types itself. The two calls at the end do the
    // same.
    NoteAccounts(item, dc, reached);
    if (const auto* sheet = dynamic_cast<const CRepItem_Player*>(&item)) NotePlayerSheet(*sheet, reached);
    // Needs no type at all: a team's name can be cut in many kinds of item, and the comparison
    // with the document's own teams is what keeps other texts out.
    NoteTeamsCutTwice(doc, dc, reached);
    NoteGivingWay(item, dc, reached);
    NoteLargestSizeWays(item, dc, reached);
}

}  // namespace long_tables
