#pragma once

#include <QString>

#include "reports/CRepItem.h"

class CTeam;
class ReportDc;

// The team rule: how a team's name gives way beside a venue, which is the same on many lines, so that the
// page still tells the team from every other team of its league. Texts go in the context's selected font.

// The fewest characters of the team's name that tell it from every other team of its league: its first
// word whole at least, ending on a letter or figure ("Rolling T" of "Rolling Thunder" beside "Rolling
// Stones"); the whole name where nothing shorter does.
QString TeamToldApart(const CTeam& team);

// A team's name with its venue beside it, " (D'Arcy's Lanes)": one text where it fits the slot, condensed
// if need be; else the venue is shortened inside its brackets ("(D'Arcy…)"), then left out whole and the
// name fitted alone: the venue is the same on most lines, the name is the point of the line.
CRepItem::FittedText FitTeamNameBeside(ReportDc& dc, const CTeam* team, const QString& name, const QString& venue,
                                       int slot);
