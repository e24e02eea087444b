#pragma once

#include <QString>

class League;

// Every figure of the league's bowlers, teams and matches that the evaluation may set, the ones the file
// leaves out included, a line a record: for tests that show a league's figures moved nothing.
QString LeagueFigures(const League& league);
