#pragma once

#include <QString>
#include <vector>

#include "platform/Types.h"

class CPlayer;
class League;
enum class Competition;

// The CSV exports: text in UTF-8, each line ended by CR LF.

// One player-export line: the fields of the codes in order, each followed by a comma. With quotes
// every field is quoted; without, only one holding a comma, a quote or a line break, so that it
// stays one field; quotes inside are doubled.
void FormatExportField(const League& league, Competition competition, QString& out, const CPlayer& player,
                       const std::vector<int>& fields, BOOL quotes);
// The text of one export field of the player (empty for a code beyond the list). The average and the share
// of games played are those of the competition given: the one the secretary has on show when exporting.
QString ExportFieldText(const League& league, Competition competition, const CPlayer& player, int code);
// The whole files: every counted slot of the round's fixtures; the players of source 0 or 1.
QString RoundScoresCsv(const League& league, int roundIndex);
QString PlayersCsv(const League& league, Competition competition, int source, const std::vector<int>& fields,
                   BOOL quotes);
