#pragma once

#include <QString>

class League;

// Points as the reports print them. Match points are held in half points (points x 2) and shown as the
// whole points followed by the one-half sign or a blank; where Petersen points apply they are held in
// hundredths (points x 100) and shown with two decimals.

QString FormatHalfPoints(int value);
QString FormatHundredthPoints(int value);

// Whether the match points of a competition (handicap or scratch) are held in hundredths: Petersen
// points are on for that competition, or the league runs both and Petersen points are on for either.
// The switch of a competition the league does not run is stale and counts for nothing.
bool PointsHeldInHundredths(const League& league, bool handicap);
