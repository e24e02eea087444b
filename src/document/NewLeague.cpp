// Starting a new league: the document's flows that ask the user through the administration dialogs.
// They are the league layer's one named exception to the layers, beside the dialog runners, and stay
// in this file so that the exception stays visible.
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <vector>

#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Duration.h"
#include "admin/CDlg_GetNewTeams.h"
#include "admin/CDlg_Handicap_Setup.h"
#include "admin/CDlg_New_League.h"
#include "admin/CDlg_Scratch_Setup.h"
#include "document/CQuorvelDoc.h"
#include "document/LeagueChangeEnd.h"
#include "evaluation/MatchPoints.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CAwardData.h"
#include "league/CFixture.h"
#include "league/CFontData.h"
#include "league/CFreeWeek.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/RoundEdits.h"
#include "league/Schedule.h"
#include "platform/UiHost.h"
#include "reports/CRepItem.h"

namespace {

const QString kNewLeagueFile = QStringLiteral("NewLeague.tpb");
constexpr int kFileNewGamesIndex = 2;  // 3 Game Series
constexpr int kFileNewTeams = 8;
constexpr unsigned kFileNewMaxRegistered = 8;

ScheduleChoice ChoiceOf(const CDlg_Duration& dlg) {
    return ScheduleChoice{dlg.m_Rounds, dlg.m_Frequency, dlg.m_StartTime, static_cast<int>(dlg.m_RoundsPerDate)};
}

// "Set Fixture List" for a league of `teams` teams; nothing on Cancel. A season that would date a night
// outside the years a league keeps is refused, saying why, and the dialog is shown again for another.
std::optional<ScheduleChoice> AskSchedule(int teams, int roundsPerDate) {
    for (;;) {
        CDlg_Duration dlg;
        dlg.m_Teams = teams;
        dlg.m_RoundsPerDate = static_cast<unsigned>(roundsPerDate);
        if (dlg.DoModal() != IDOK) return std::nullopt;
        const ScheduleChoice choice = ChoiceOf(dlg);
        const QString why = ScheduleDateRefusal(choice);
        if (why.isEmpty()) return choice;
        MessageBox(why, MB_OK | MB_ICONEXCLAMATION);
    }
}

QString FolderOf(const QString& path) {
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void PresetFromLeague(CDlg_New_League& dlg, const CQuorvelDoc& doc) {
    dlg.m_GamesIndex = std::max(0, doc.m_GamesPerMatch - 1);
    dlg.m_Teams = doc.m_NumTeams;
    dlg.m_TeamSize = std::max(0, doc.m_PlayersPerTeam - 1);
    dlg.m_MaxRegisteredPlayers = doc.m_MaxRegisteredPlayers;
    dlg.m_Pyramid = doc.m_PyramidScoring;
    dlg.m_Scratch = doc.m_ScratchLeague;
    dlg.m_Handicap = doc.m_HandicapLeague;
    dlg.m_LeagueName = doc.m_LeagueName;
    dlg.m_Association = doc.m_BowlingAssociation;
    dlg.m_SanctionNumber = doc.m_SanctionNumber;
    dlg.m_OfficerNames = {doc.m_PresidentName, doc.m_VicePresidentName, doc.m_SecretaryName, doc.m_TreasurerName};
    dlg.m_OfficerPhones = {doc.m_PresidentPhone, doc.m_VicePresidentPhone, doc.m_SecretaryPhone, doc.m_TreasurerPhone};
}

// The shape, names, officers and competitions the dialog was left with.
void StoreBasicDetails(CQuorvelDoc& doc, const CDlg_New_League& dlg) {
    doc.m_GamesPerMatch = static_cast<BYTE>(dlg.m_GamesIndex + 1);
    doc.m_PlayersPerTeam = static_cast<BYTE>(dlg.m_TeamSize);
    doc.m_NumTeams = static_cast<BYTE>(dlg.m_Teams);
    doc.m_LeagueName = dlg.m_LeagueName;
    doc.m_BowlingAssociation = dlg.m_Association;
    doc.m_SanctionNumber = dlg.m_SanctionNumber;
    doc.m_PresidentName = dlg.m_OfficerNames[0];
    doc.m_VicePresidentName = dlg.m_OfficerNames[1];
    doc.m_SecretaryName = dlg.m_OfficerNames[2];
    doc.m_TreasurerName = dlg.m_OfficerNames[3];
    doc.m_PresidentPhone = dlg.m_OfficerPhones[0];
    doc.m_VicePresidentPhone = dlg.m_OfficerPhones[1];
    doc.m_SecretaryPhone = dlg.m_OfficerPhones[2];
    doc.m_TreasurerPhone = dlg.m_OfficerPhones[3];
    doc.m_MaxRegisteredPlayers = static_cast<BYTE>(std::min(dlg.m_MaxRegisteredPlayers, 255u));
    doc.m_PyramidScoring = dlg.m_Pyramid;
    doc.m_ScratchLeague = dlg.m_Scratch;
    doc.m_HandicapLeague = dlg.m_Handicap;
    doc.m_PositionRoundWork[0] = MaxMatchPoints(doc, Competition::Handicap);
    doc.m_PositionRoundWork[1] = MaxMatchPoints(doc, Competition::Scratch);
}

CTeam* AddTeam(CQuorvelDoc& doc, const QString& name, int number) {
    auto* team = doc.m_Teams.Emplace<CTeam>(name, static_cast<WORD>(number));
    team->m_League = &doc;
    team->m_OrderA = team->m_OrderB = team->m_ReportPosition = static_cast<WORD>(number);
    return team;
}

}  // namespace

BOOL CQuorvelDoc::GenerateSchedule() {
    const auto choice = AskSchedule(m_NumTeams, m_RoundsPerDate);
    if (!choice) return FALSE;
    BuildSchedule(*this, *choice);
    return TRUE;
}

BOOL CQuorvelDoc::OnFileNew(const std::function<BOOL()>& saveFirst) {
    const bool complete = IsLeagueReady();
    if (complete && MessageBox(QStringLiteral("Start New League"), MB_YESNO) != IDYES) return FALSE;
    // Unsaved work is offered for saving before anything of it is emptied or converted.
    if (saveFirst && !saveFirst()) return FALSE;
    const QString folder = FolderOf(GetPathName());
    const bool fromOld =
        complete &&
        MessageBox(QStringLiteral("Do you want to base the new league on the old league setup?"), MB_YESNO) == IDYES;
    // From here on the wizard asks about the new league, over a window that shows none of the old one.
    const OldLeagueShown old = ShowNoLeague();
    if (fromOld) {
        if (!NewLeagueFromOld()) {
            ShowAgain(old);
            return FALSE;
        }
        // The next season gets a file of its own on its first save, never the old league's.
        SetPathName(QString());
        SetTitle(kNewLeagueFile);
        m_NewLeagueFolder = folder;
        return TRUE;
    }

    CDlg_New_League dlg;
    dlg.m_League = this;
    dlg.m_GamesIndex = kFileNewGamesIndex;
    dlg.m_Teams = kFileNewTeams;
    dlg.m_TeamSize = 0;
    dlg.m_Handicap = TRUE;
    dlg.m_MaxRegisteredPlayers = kFileNewMaxRegistered;
    for (;;) {
        if (dlg.DoModal() != IDOK) {
            ShowAgain(old);
            return FALSE;
        }
        const QString question =
            QString::asprintf("%s %s, %d teams, %s.  Is this correct?", qUtf8Printable(dlg.m_TeamSizeText), "League",
                              dlg.m_Teams, qUtf8Printable(dlg.m_GamesText));
        if (MessageBox(question, MB_YESNO) == IDYES) break;
        // The dialog opens again on what was chosen: the team size goes back to its entry's index.
        dlg.m_TeamSize = std::max(0, dlg.m_TeamSize - 1);
    }

    // The new league's shape is given: the old league goes, and the new one starts as any new document,
    // emptied, unnamed and unmodified.
    Document::OnNewDocument();
    m_NewLeagueFolder.clear();
    m_NumByeTeams = 0;
    for (auto& font : m_pFontSlots) font = std::make_unique<CFontData>();
    ResetScoreThresholds();

    m_PositionGamesBoth = FALSE;
    m_Privacy = FALSE;
    StoreBasicDetails(*this, dlg);
    if (m_PyramidScoring && m_PyramidPoints.size() != m_NumTeams) {
        m_PyramidPoints.clear();
        for (int points = m_NumTeams; points >= 1; --points) m_PyramidPoints.append(QChar(points));
    }
    m_NumFloatingSubs = 0;
    for (int number = 1; number <= m_NumTeams; ++number)
        AddTeam(*this, QString::asprintf("%s_%02d", "Team", number), number);

    if (!GenerateSchedule()) {
        EndLeagueChange(*this, LeagueChange::Nothing);
        return TRUE;
    }
    AdjustFixtureDates();
    if (!m_ScratchLeague && !m_HandicapLeague) m_ScratchLeague = TRUE;
    m_CurrentRound = 1;
    m_HandicapCompetition = m_HandicapLeague;
    if (m_HandicapLeague) {
        CDlg_Handicap_Setup setup(*this);
        setup.m_Shown = this;
        setup.DoModal();
    }
    if (m_ScratchLeague) {
        CDlg_Scratch_Setup setup;
        setup.m_League = this;
        setup.DoModal();
    }
    BuildLaneTable(0);
    CountFixturesPerRound();
    m_Loading = FALSE;
    SetTitle(kNewLeagueFile);
    m_NewLeagueFolder = folder;
    EndLeagueChange(*this, LeagueChange::StoredData | LeagueChange::Figures);
    return TRUE;
}

CQuorvelDoc::OldLeagueShown CQuorvelDoc::ShowNoLeague() {
    const OldLeagueShown old{GetTitle(), IsModified(), m_Loading};
    m_Loading = TRUE;
    SetTitle(kUntitled);
    SetModifiedFlag(FALSE);
    UpdateAllViews();
    return old;
}

void CQuorvelDoc::ShowAgain(const OldLeagueShown& old) {
    m_Loading = old.loading;
    SetTitle(old.title);
    SetModifiedFlag(old.modified);
    UpdateAllViews();
}

BOOL CQuorvelDoc::NewLeagueFromOld() {
    // Every question comes before the first change, so that a Cancel leaves the league as it was.
    const int oldCount = m_Teams.GetCount();
    const int roundsOfSeason = m_NumTeams >= 2 ? m_Fixtures.GetCount() / (m_NumTeams / 2) : 0;
    const int improvedGames =
        static_cast<int>(m_AwardMinPct[3] * static_cast<double>(roundsOfSeason) * m_GamesPerMatch / 100.0);

    CDlg_New_League dlg;
    dlg.m_League = this;
    PresetFromLeague(dlg, *this);
    if (dlg.DoModal() != IDOK) return FALSE;
    const int newCount = dlg.m_Teams;

    // The teams the new league lacks are offered beside the old ones; they stay only on OK.
    std::vector<CTeam*> added;
    for (int number = oldCount + 1; number <= newCount; ++number)
        added.push_back(AddTeam(*this, QString::asprintf("%s%04d", "Teams", number), number));
    auto dropAdded = [&] {
        for (CTeam* team : added) m_Teams.Remove(team);
    };
    CDlg_GetNewTeams teams;
    teams.m_League = this;
    teams.m_TeamCount = newCount;
    teams.m_AvailableCount = std::max(oldCount, newCount);
    if (teams.DoModal() != IDOK) {
        dropAdded();
        return FALSE;
    }
    const auto schedule = AskSchedule(newCount, m_RoundsPerDate);
    if (!schedule) {
        dropAdded();
        return FALSE;
    }

    m_Loading = TRUE;
    StoreBasicDetails(*this, dlg);
    m_NumByeTeams = 0;
    for (CTeam* team : m_Teams) {
        team->m_League = this;
        team->m_OptionFlag3 = FALSE;
        team->m_OmitFromHiStats = FALSE;
    }
    m_Fixtures.RemoveAll();
    m_RoundDates.RemoveAll();
    // The records about to go take the displays with them; a season without fixtures does it here.
    ForgetDisplays();
    ClearScreenRects();

    // The chosen teams in the chosen order, numbered from 1; the others leave the league.
    ObjectList<CTeam> chosen;
    for (int i = 0; i < newCount; ++i) {
        CTeam* team = FindTeam(teams.m_NewOrder[static_cast<std::size_t>(i)]);
        if (!team) continue;
        chosen.AddTail(m_Teams.Detach(team));
    }
    m_Teams = std::move(chosen);
    for (int i = 0; i < m_Teams.GetCount(); ++i) {
        CTeam* team = m_Teams.GetAt(i);
        team->m_Number = static_cast<WORD>(i + 1);
        for (WORD member : team->m_Members)
            if (CPlayer* player = FindPlayer(member)) player->m_TeamNumber = team->m_Number;
    }
    ResetSelection();
    m_pFloatingSubsTeam.reset();
    m_Players.RemoveIf([this](const CPlayer* player) {
        for (const CTeam* team : m_Teams)
            if (team->m_Members.contains(player->m_Number)) return false;
        return true;
    });
    for (CPlayer* player : m_Players) {
        const bool handicapMore = player->m_GamesH > player->m_GamesS;
        const int games = std::max(player->m_GamesS, player->m_GamesH);
        const int pins = handicapMore ? player->m_PinsH : player->m_PinsS;
        WORD entering = 0;
        if (games != 0 && pins != 0 && games >= m_GamesWithEnteringAverage)
            entering = static_cast<WORD>(static_cast<unsigned>(pins) * 10u / static_cast<unsigned>(games));
        player->m_EnteringAverageStored = player->m_EnteringAverage = entering;
        if (games < improvedGames) player->m_ImprovedBaseLocked = TRUE;
    }

    BuildSchedule(*this, *schedule);
    for (CFixture* fixture : m_Fixtures) {
        fixture->m_pTeamA = FindTeam(fixture->m_TeamA);
        fixture->m_pTeamB = FindTeam(fixture->m_TeamB);
    }
    m_CurrentRound = 1;
    m_AwardResults.RemoveAll();
    m_AccountPostings.RemoveAll();

    const auto retain = [](const char* question, auto& list) {
        if (list.IsEmpty()) return;
        if (MessageBox(QString::fromLatin1(question), MB_YESNO) != IDYES) list.RemoveAll();
    };
    retain("Retain old Income Items?", m_IncomeItemTypes);
    retain("Retain old Expense Items?", m_ExpenseItemTypes);
    retain("Retain old 'weekly payments' Items?", m_WeeklyPayments);
    BuildLaneTable(0);
    CountFixturesPerRound();
    m_Loading = FALSE;
    EndLeagueChange(*this, LeagueChange::StoredData | LeagueChange::Figures);
    return TRUE;
}

void CQuorvelDoc::AdjustFixtureDates() {
    if (m_RoundsPerDate == 0) m_RoundsPerDate = 1;
    m_RoundDates.RemoveIf([this](const CFreeWeek* e) { return !e->m_FreeDate && e->m_FirstRound > m_NumRounds; });
    MarkPositionRounds(*this);
    CDlg_Adjust_Dates dlg(*this);
    dlg.m_League = this;
    dlg.m_RoundsPerDate = m_RoundsPerDate;
    dlg.m_MinutesBetweenRounds = m_MinutesBetweenRounds;
    if (dlg.DoModal() != IDOK) return;
    m_MinutesBetweenRounds = static_cast<BYTE>(dlg.m_MinutesBetweenRounds);
    RedateFixtures(*this);
    AssignMatchTimes(*this);
    CountFixturesPerRound();
}
