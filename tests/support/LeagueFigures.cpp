/*
 * Writes a league's calculated state as one text, so that two states can be compared as strings.
 * Players come first, then teams, then fixtures, each in the order the league stores them, so a
 * changed order shows as a difference just as a changed figure does. A line opens with P, T or F
 * and the record's number, which tells a reader of a failed comparison whose figures moved. The
 * values after it carry no names and are known by their place in the line.
 */
#include "support/LeagueFigures.h"

#include <QTextStream>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"

namespace {

// Every figure of a bowler the evaluation may set, the ones the file leaves out included.
void WritePlayer(QTextStream& out, const CPlayer& p) {
    // A figure takes part in the comparison only if it is written here, so one newly added to the
    // evaluation needs adding too. The spaces matter: without them 12 and 3 would read the same as
    // 1 and 23.
    out << "P" << p.m_Number << ' ' << p.m_GamesS << ' ' << p.m_GamesH << ' ' << p.m_PinsS << ' ' << p.m_PinsH << ' '
        << p.m_WinsS << ' ' << p.m_WinsH << ' ' << p.m_HandicapPins << ' ' << p.m_Average << ' ' << p.m_HandicapRound
        << ' ' << p.m_StartAverage << ' ' << p.m_Handicap << ' ' << p.m_HighGameScratch << ' ' << p.m_HighGameHcap
        << ' ' << p.m_HighSeriesScratch << ' ' << p.m_HighSeriesHcap << ' ' << p.m_CalcHighGameScratch << ' '
        << p.m_CalcHighGameHcap << ' ' << p.m_CalcHighSeriesScratch << ' ' << p.m_CalcHighSeriesHcap << ' '
        << p.m_AvgBusterPosition << ' ' << p.m_RoundAvgBusterPosition << ' ' << p.m_RankPosition << ' '
        << p.m_AverageBusterPoints << ' ' << p.m_RoundAverageBusterPoints << ' ' << p.m_GamesOverAverageH << ' '
        << p.m_GamesOverAverageS << ' ' << p.m_AverageCategory << ' ' << p.m_DropBaseAverage << ' ' << p.m_BlindGamesH
        << ' ' << p.m_BlindGamesS << ' ' << p.m_EnteringAverage << ' ' << p.m_ImprovedBase << ' ' << p.m_AwardCount
        << ' ' << p.m_WindowSize << ' ' << p.m_RollingAverage;
    for (const auto& game : p.m_HighByGame) out << ' ' << game[0] << ' ' << game[1];
    for (BYTE venue : p.m_HighVenue) out << ' ' << venue;
    for (WORD position : p.m_PlainPositions) out << ' ' << position;
    // The nested lists are written flat, group by group, and a value is known only by how far
    // along it stands.
    for (const auto& group : p.m_AwardPositions)
        for (const auto& list : group)
            for (WORD position : list) out << ' ' << position;
    // The letters keep the two windows apart: "s150 s160 h170" and "s150 h160 h170" hold the same
    // numbers but differ as text.
    for (WORD score : p.m_WindowS) out << " s" << score;
    for (WORD score : p.m_WindowH) out << " h" << score;
    out << '\n';
}

void WriteTeam(QTextStream& out, const CTeam& t) {
    out << "T" << t.m_Number << ' ' << t.m_GamesH << ' ' << t.m_GamesS << ' ' << t.m_SeasonGamesH << ' '
        << t.m_SeasonGamesS << ' ' << t.m_PyramidWonH << ' ' << t.m_PyramidWonS << ' ' << t.m_PyramidLostH << ' '
        << t.m_PyramidLostS << ' ' << t.m_AverageH << ' ' << t.m_AverageS << ' ' << t.m_Points << ' ' << t.m_WonH << ' '
        << t.m_WonS << ' ' << t.m_PointsLost << ' ' << t.m_LostH << ' ' << t.m_LostS << ' ' << t.m_DrawnS << ' '
        << t.m_DrawnH << ' ' << t.m_GamesLostS << ' ' << t.m_GamesLostH << ' ' << t.m_GamesWonS << ' ' << t.m_GamesWonH
        << ' ' << t.m_PinsS << ' ' << t.m_PinsH << ' ' << t.m_HandicapPinsH << ' ' << t.m_OrderA << ' ' << t.m_OrderB
        << ' ' << t.m_ReportPosition << ' ' << t.m_PinsAgainstH << ' ' << t.m_PinsAgainstS << ' ' << t.m_GamesAgainstH
        << ' ' << t.m_GamesAgainstS << ' ' << t.m_BlindGamesH << ' ' << t.m_BlindGamesS;
    for (WORD high : t.m_TeamHighs) out << ' ' << high;
    for (BYTE venue : t.m_HighVenue) out << ' ' << venue;
    for (WORD position : t.m_AwardPositions) out << ' ' << position;
    // Members are written in roster order, so two bowlers changing places also counts as a change.
    for (WORD member : t.m_Members) out << " m" << member;
    out << '\n';
}

// The fixture's figures of the pass that the file does not hold.
void WriteFixture(QTextStream& out, const CFixture& f) {
    // Match 3 of round 2 opens with "F2/3". The six flags follow with no space between them, one
    // digit each as long as they are 0 or 1, as in "111100".
    out << "F" << f.m_Round << '/' << f.m_MatchNumber << ' ' << f.m_CountedA << f.m_CountedB << f.m_StatsAddedA
        << f.m_StatsAddedB << f.m_ScratchPointsDone << f.m_HandicapPointsDone;
    // Five games are written whatever the league plays, four values each, so a fixture adds 20
    // numbers here.
    for (int g = 0; g < 5; ++g)
        out << ' ' << f.m_TeamHandicapA[g] << ' ' << f.m_TeamHandicapB[g] << ' ' << f.m_TeamAverageA[g] << ' '
            << f.m_TeamAverageB[g];
    out << '\n';
}

}  // namespace

QString LeagueFigures(const League& league) {
    QString figures;
    // The stream writes through a pointer to figures, so the string is declared first and outlives
    // it.
    QTextStream out(&figures);
    for (const CPlayer* p : league.m_Players) WritePlayer(out, *p);
    for (const CTeam* t : league.m_Teams) WriteTeam(out, *t);
    for (const CFixture* f : league.m_Fixtures) WriteFixture(out, *f);
    out.flush();
    return figures;
}
