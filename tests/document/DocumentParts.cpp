#include "DocumentParts.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/Archive.h"
#include "reports/lists/CRepItem_ScoreSheet.h"

namespace {

template <typename Range>
QString Join(const Range& values) {
    QStringList texts;
    for (const auto& value : values) texts << QString::number(value);
    return texts.join(u' ');
}

// Where a pointer of the document points: nowhere, at the n-th record of its list, or somewhere else (a
// record of a league that is gone).
template <typename T>
QString PlaceIn(const T* record, const ObjectList<T>& list) {
    if (!record) return QStringLiteral("none");
    const auto it = std::find(list.begin(), list.end(), record);
    return it == list.end() ? QStringLiteral("outside the league")
                            : QStringLiteral("#%1").arg(std::distance(list.begin(), it));
}

QString TeamMembers(const CTeam* team) {
    if (!team) return QStringLiteral("none");
    QStringList members;
    for (WORD member : team->m_Members) members << QString::number(member);
    return team->m_Name + QLatin1Char(':') + members.join(u',');
}

}  // namespace

QStringList DocumentParts(const CQuorvelDoc& doc) {
    QStringList lines;
    auto add = [&lines](const char* member, const QString& value) {
        lines << QString::fromLatin1(member) + QStringLiteral(" = ") + value;
    };
    auto number = [](auto value) { return QString::number(value); };
    auto selection = [](const auto& chosen) {
        return chosen ? QString::number(chosen->size()) : QStringLiteral("none");
    };

    // LeagueModes.
    add("m_HandicapCompetition", number(doc.m_HandicapCompetition));
    add("m_EnteringAverageCutoffReached", number(doc.m_EnteringAverageCutoffReached));
    add("m_CurrentSplitIndex", number(doc.m_CurrentSplitIndex));
    add("m_AsOfCutoff", number(doc.m_AsOfCutoff));
    add("m_AsOfCutoffTime", number(doc.m_AsOfCutoffTime.GetTime()));

    // EvaluationState.
    add("m_DivisionTables", Join(doc.m_DivisionTables));
    add("m_MatchesPerRound", Join(doc.m_MatchesPerRound));
    add("m_FixturesPerRound", Join(doc.m_FixturesPerRound));
    add("m_PositionRoundWork", Join(doc.m_PositionRoundWork));
    add("m_AwardResultsWork", number(doc.m_AwardResultsWork.GetCount()));
    for (const auto& row : doc.m_CategoryCounts) add("m_CategoryCounts row", Join(row));
    add("m_CategoryInUse", Join(doc.m_CategoryInUse));
    add("m_SplitsActive", number(doc.m_SplitsActive));
    add("m_NumSplits", number(doc.m_NumSplits));
    add("m_NumFloatingSubs", number(doc.m_NumFloatingSubs));
    add("m_pFloatingSubsTeam", TeamMembers(doc.m_pFloatingSubsTeam.get()));
    for (const auto& team : doc.m_pFloatingTeams) add("m_pFloatingTeams", TeamMembers(team.get()));
    add("m_SeasonComplete", number(doc.m_SeasonComplete));

    // DisplayState.
    add("m_DisplayMode", number(static_cast<int>(doc.m_DisplayMode)));
    add("m_ReportTitle", doc.m_ReportTitle);
    add("m_Printing", number(doc.m_Printing));
    add("m_Loading", number(doc.m_Loading));
    add("m_LaneTable", Join(doc.m_LaneTable));
    add("m_RecapSheetRound", number(doc.m_RecapSheetRound));
    add("m_HeadingFont", QStringLiteral("%1 %2 %3")
                             .arg(doc.m_HeadingFont.m_FaceName)
                             .arg(doc.m_HeadingFont.m_Height)
                             .arg(doc.m_HeadingFont.m_Bold));
    add("m_pReportEditList", doc.m_pReportEditList ? QStringLiteral("open") : QStringLiteral("none"));
    for (const auto& [mode, items] : doc.AllDisplayItems())
        if (!items.IsEmpty()) add("display items", QStringLiteral("mode %1: %2").arg(int(mode)).arg(items.GetCount()));
    add("m_pSelectedPlayers", selection(doc.m_pSelectedPlayers));
    add("m_pSelectedPlayer", PlaceIn(doc.m_pSelectedPlayer, doc.m_Players));
    add("m_pSelectedTeams", selection(doc.m_pSelectedTeams));
    add("m_pSelectedTeam", PlaceIn(doc.m_pSelectedTeam, doc.m_Teams));

    // StoredLayouts, beyond the layouts saved.
    add("m_pCurrentReport", PlaceIn(doc.m_pCurrentReport, doc.m_ReportForms));
    add("m_pScoreSheetStyle shows this league", number(doc.m_pScoreSheetStyle->m_Shown == &doc));

    // LeagueSettings, beyond the settings saved.
    add("m_AwardMinFraction", Join(doc.m_AwardMinFraction));
    add("m_FileVersion", number(doc.m_FileVersion));

    // LeagueRecords: the run-time links of the records lead into this league.
    QStringList strays;
    for (const CPlayer* player : doc.m_Players)
        if (player->m_League != &doc) strays << QStringLiteral("player %1").arg(player->m_Number);
    for (const CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_League != &doc || fixture->m_pTeamA != doc.FindTeam(fixture->m_TeamA) ||
            fixture->m_pTeamB != doc.FindTeam(fixture->m_TeamB))
            strays << QStringLiteral("fixture %1/%2").arg(fixture->m_Round).arg(fixture->m_MatchNumber);
    add("records linked elsewhere", strays.join(u' '));
    return lines;
}

QByteArray SavedBytes(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}
