#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "reports/CRepItem.h"

class CTeam;
class ReportDc;

// The team rule: how a team's name gives way when its slot is too narrow, so that the page still tells the
// team from every other team of its league, in every item and display alike. Texts go in the context's
// selected font; a slot is the room up to the next thing on the name's line.

// How the rule printed a team's name: whole, or the start it kept, "…", and after a cut in its middle the
// end it kept ("Thursday Night" and "Force A" of "Thursday Night…Force A"). A name cut twice, where not even
// its told-apart form fits, keeps its telling letters and its second "…" as its end ("Crown" and "Stri…" of
// "Crown…Stri…"), and counts as not told apart: a table gives the name room before it prints so.
struct TeamNameForm {
    QString start;
    QString end;
    bool cut = false;
    // Whether the form tells the team from every other team of its league (a team whose name another
    // team shares is told by nothing, and any form of it does).
    bool toldApart = true;

    QString Printed() const { return cut ? start + QStringLiteral("\u2026") + end : start; }
};

// The form with the fewest characters that tells the team from every other team of its league. Cut at its
// end after a start no other team's name has: its first word whole at least, ending on a letter or figure
// ("Rolling T…" beside a "Rolling Stones"). Where the names differ only towards their end, cut in its
// middle: its first word, "…", and the fewest last characters no other team's name could be cut to
// ("Thursday…A" beside "Thursday Night Strike Force B"). The shorter of the two; the whole name where no
// cut tells it apart.
TeamNameForm TeamToldApartForm(const CTeam& team);

// The letters a told-apart cut at the end keeps ("Rolling T"), for a name printed as a start and "…"; the
// whole name where no such cut tells it.
QString TeamToldApart(const CTeam& team);

// A team's name as drawn (`text` holds the team's name with anything the item puts before or after it,
// "Lane 1 " or " (Folded)", kept whole): whole where it fits, else condensed, else cut where the cut keeps
// what tells the team apart: at its end, keeping as much of its start as fits; where that cannot tell it,
// in its middle, keeping its start and the end that tells it, both taken to whole words where that still
// tells and fits ("Thursday Night…Force A", "Royal Mail…A"). Where not even its told-apart form fits, it is
// cut twice around the letters that tell it from the names that start alike ("Crown…Stri…"); only where
// those do not fit either is it shortened as any text. With `form`, how the name was printed (none where the
// text holds no team's name).
CRepItem::FittedText FitTeamName(ReportDc& dc, const CTeam* team, const QString& text, int slot,
                                 std::optional<TeamNameForm>* form = nullptr);

// The room the team's name in `text` needs to print at least in its told-apart form: its narrowest width
// and a blank's room after it, or the whole text's narrowest width where that is less.
int TeamToldApartRoom(ReportDc& dc, const CTeam& team, const QString& text);

// A team's name fitted to its slot and drawn from x, or to end at x; a slot of 0 draws it as it is.
void DrawTeamName(ReportDc& dc, int x, int y, const CTeam* team, const QString& text, int slot);
void DrawTeamNameRightAligned(ReportDc& dc, int x, int y, const CTeam* team, const QString& text, int slot);

// A team's name with its venue beside it, " (D'Arcy's Lanes)": one text where it fits the slot, condensed
// if need be; else the venue is shortened inside its brackets ("(D'Arcy…)"), then left out whole and the
// name fitted alone: the venue is the same on most lines, the name is the point of the line.
CRepItem::FittedText FitTeamNameBeside(ReportDc& dc, const CTeam* team, const QString& name, const QString& venue,
                                       int slot);

// Two teams' names on one line sharing the room between them (a match, "A v B"): each whole where both
// fit; else the shorter whole where the other still keeps its told-apart form beside it; else as ShareRoom
// shares it, each keeping the room its told-apart form needs where the room holds both. Then each is
// fitted to its share by the team rule.
std::pair<CRepItem::FittedText, CRepItem::FittedText> FitTeamNamesSideBySide(ReportDc& dc, const CTeam* first,
                                                                             const QString& firstText,
                                                                             const CTeam* second,
                                                                             const QString& secondText, int room);
