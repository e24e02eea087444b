// The document's dialog runners: the few flows of the league layer that run a dialog of a higher layer
// (score entry, the pickers, substitutes, players from the database, venues). They are the named
// exception to the layers, kept in this file so that the exception stays visible.
#include <algorithm>
#include <memory>
#include <vector>

#include "admin/CDlg_Get_Export_Data_Fields.h"
#include "admin/CDlg_Player_Edit.h"
#include "admin/CDlg_Venue_Details.h"
#include "document/CDlg_Select_Fixture.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Team.h"
#include "document/CDlg_Select_Teams.h"
#include "document/CDlg_Select_Venue.h"
#include "document/CQuorvelDoc.h"
#include "document/LeagueChangeEnd.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "entry/CDlg_Get_Score.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/Competition.h"
#include "league/CsvExport.h"
#include "league/HcpSettings.h"
#include "platform/FileChoosers.h"
#include "platform/SaveFile.h"
#include "platform/UiHost.h"

// ---- Score entry ----

namespace {

// The one body of the five score-entry runners: the sheet edits the match in place, so Cancel puts back
// the whole match as it stood before the sheet filled its line-up.
template <typename Sheet>
BOOL RunScoreSheet(CQuorvelDoc& doc, CFixture* fixture) {
    if (!fixture || !doc.FindTeam(fixture->m_TeamA) || !doc.FindTeam(fixture->m_TeamB)) return FALSE;
    const CFixture snapshot(*fixture);
    Sheet sheet(doc);
    sheet.m_Shown = &doc;
    sheet.m_pFixture = fixture;
    if (sheet.DoModal() == IDOK) {
        doc.MarkModified();
        return TRUE;
    }
    fixture->Copy(snapshot);
    return FALSE;
}

}  // namespace

BOOL CQuorvelDoc::RunScoreEntry1(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score1>(*this, fixture);
}
BOOL CQuorvelDoc::RunScoreEntry2(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score2>(*this, fixture);
}
BOOL CQuorvelDoc::RunScoreEntry3(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score3>(*this, fixture);
}
BOOL CQuorvelDoc::RunScoreEntry4(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score4>(*this, fixture);
}
BOOL CQuorvelDoc::RunScoreEntry5(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score5>(*this, fixture);
}

// ---- Pickers ----

int CQuorvelDoc::SelectTeams() {
    m_pSelectedTeams.reset();
    CDlg_Select_Teams dlg;
    dlg.m_Shown = this;
    if (dlg.DoModal() != IDOK || dlg.m_SelectedCount == 0 || !m_pSelectedTeams) return 0;
    m_pSelectedTeam = m_pSelectedTeams->front();
    return dlg.m_SelectedCount;
}

CTeam* CQuorvelDoc::SelectTeam() {
    CDlg_Select_Team dlg;
    dlg.m_League = this;
    return dlg.DoModal() == IDOK ? dlg.m_Team : nullptr;
}

CPlayer* CQuorvelDoc::SelectPlayer() {
    CDlg_Select_Player dlg;
    dlg.m_League = this;
    dlg.m_Player = nullptr;
    return dlg.DoModal() == IDOK ? dlg.m_Player : nullptr;
}

CFixture* CQuorvelDoc::SelectFixture(int round, BOOL playedOnly) {
    CDlg_Select_Fixture dlg;
    dlg.m_League = this;
    dlg.m_ByRound = TRUE;
    dlg.m_Round = round;
    dlg.m_PlayedOnly = playedOnly ? 1 : 0;
    dlg.m_Fixture = nullptr;
    return dlg.DoModal() == IDOK ? dlg.m_Fixture : nullptr;
}

// ---- Players, substitutes and venues ----

// ---- Position rounds ----

namespace {

// The teams in standings positions 1 to `teams` of one competition; empty when a position has no team.
std::vector<CTeam*> TeamsInStandingsOrder(const CQuorvelDoc& doc, bool handicap, int teams) {
    std::vector<CTeam*> order(static_cast<std::size_t>(std::max(teams, 0)), nullptr);
    for (CTeam* team : doc.m_Teams) {
        const int position = handicap ? team->m_OrderA : team->m_OrderB;
        if (position >= 1 && position <= teams && !order[position - 1]) order[position - 1] = team;
    }
    if (std::find(order.begin(), order.end(), nullptr) != order.end()) order.clear();
    return order;
}

}  // namespace

void CQuorvelDoc::SetPositionWeek(int round) {
    // The positions come from the standings after the round before, in the position round's own
    // competition, which is the one shown from here on.
    const CFixture* unplayed = FindUnplayedFixtureInRound(round);
    const bool handicap = !(unplayed && unplayed->m_PositionRoundScratch);
    m_HandicapCompetition = handicap ? TRUE : FALSE;
    EvaluateAsOfRound(*this, round - 1);

    int outstanding = 0;
    std::vector<CFixture*> matches;
    for (CFixture* fixture : m_Fixtures) {
        if (fixture->m_Round < round && !(fixture->m_PlayedA && fixture->m_PlayedB)) ++outstanding;
        if (fixture->m_Round != round) continue;
        if (!fixture->m_PositionRound) return;
        matches.push_back(fixture);
    }
    if (outstanding != 0) {
        const QString question =
            QStringLiteral("%1 %2 %3")
                .arg(QStringLiteral("There are"))
                .arg(outstanding)
                .arg(QStringLiteral("outstanding matches. Click YES to set position week matches anyway"));
        if (MessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    }

    bool resetAccepted = false;
    for (const CFixture* match : matches) {
        if (match->m_Played) {
            MessageBox(QStringLiteral("Position week already played."), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        const bool set = resetAccepted ? match->m_TeamB != 0 : (match->m_TeamA != 0 || match->m_TeamB != 0);
        if (!set) continue;
        if (MessageBox(QStringLiteral("Positions already set. Reset them?"),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
        resetAccepted = true;
    }

    const QString incomplete = handicap ? QStringLiteral("Internal Error. Incomplete Handicap team sequence")
                                        : QStringLiteral("Internal Error. Incomplete Scratch team sequence");
    std::vector<CTeam*> order = TeamsInStandingsOrder(*this, handicap, m_NumTeams);
    if (order.size() < 2) {
        MessageBox(incomplete, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int leaderPoints = handicap ? order[0]->m_WonH : order[0]->m_WonS;
    const int secondPoints = handicap ? order[1]->m_WonH : order[1]->m_WonS;
    const int available = m_PositionRoundWork[handicap ? 0 : 1];
    if (leaderPoints - secondPoints > available &&
        MessageBox(QStringLiteral("Top team cannot be caught.  Place them at the bottom?"),
                   MB_YESNO | MB_ICONQUESTION) == IDYES) {
        std::rotate(order.begin(), order.begin() + 1, order.end());
    }

    for (std::size_t j = 0; j < matches.size() && 2 * j + 1 < order.size(); ++j) {
        CFixture* match = matches[j];
        match->m_pTeamA = order[2 * j];
        match->m_pTeamB = order[2 * j + 1];
        match->m_TeamA = static_cast<BYTE>(match->m_pTeamA->m_Number);
        match->m_TeamB = static_cast<BYTE>(match->m_pTeamB->m_Number);
    }
    MarkModified();
}

// ---- Schedule dates ----

// The score sheet's date-and-time dialog, for a night of the schedule: one date, no second team.
BOOL CQuorvelDoc::RunChangeRoundDate(CTime& date) {
    CDlg_Change_Date_Played dlg;
    dlg.m_DatePlayed = date;
    dlg.m_HideBothTeams = TRUE;
    if (dlg.DoModal() != IDOK) return FALSE;
    date = dlg.m_DatePlayed;
    return TRUE;
}

namespace {

// What the editor's team list may change in a team, kept to put back when the addition is discarded.
struct TeamState {
    CTeam* team;
    QVector<WORD> members;
    QString name;
};

void MakeBlankPlayer(CPlayer& p) {
    p.m_Status = PlayerStatus::Male;
    for (QString* text :
         {&p.m_Surname, &p.m_Forename, &p.m_Address1, &p.m_Address2, &p.m_Address3, &p.m_Address4, &p.m_Postcode,
          &p.m_PhoneHome, &p.m_PhoneWork, &p.m_PhoneMobile, &p.m_User1, &p.m_User2, &p.m_AssociationNumber}) {
        text->clear();
    }
    p.m_BirthDay = p.m_BirthMonth = 0;
    p.m_BirthYear = 0;
    p.m_ExpiryDay = p.m_ExpiryMonth = 0;
    p.m_ExpiryYear = 0;
    p.m_MembershipType = 0;
}

// A bowler's number is a WORD, and no bowler is numbered 0 (a league read with one says it is damaged).
constexpr int kMostPlayerNumber = 0xFFFF;

// The number a new bowler takes: the first free one from one past the count of bowlers, going round past
// the last to 1; 0 when every number is taken.
WORD FreePlayerNumber(const LeagueRecords& records) {
    const int count = records.m_Players.GetCount();
    for (int k = 0; k < kMostPlayerNumber; ++k) {
        const auto number = static_cast<WORD>((count + k) % kMostPlayerNumber + 1);
        if (!records.FindPlayer(number)) return number;
    }
    return 0;
}

}  // namespace

BOOL CQuorvelDoc::AddPlayersFromDatabase() {
    const WORD number = FreePlayerNumber(*this);
    if (number == 0) {
        MessageBox(QStringLiteral("Every bowler number from 1 to %1 is taken: no more bowlers can be added to "
                                  "the league.")
                       .arg(kMostPlayerNumber),
                   MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    auto player = std::make_unique<CPlayer>(QStringLiteral(" "), number);
    player->m_League = this;
    player->m_Pin = number;
    player->m_TeamNumber = 0;

    CDlg_Select_From_Database picker;
    picker.m_Doc = this;
    picker.m_pPlayer = player.get();
    picker.m_Mode = CDlg_Select_From_Database::kModeAdd;
    if (picker.DoModal() != IDOK) {
        m_NumFloatingSubs = BuildFloatingSubsTeam();
        return 0;
    }
    if (picker.m_AddNew) MakeBlankPlayer(*player);

    std::vector<TeamState> teams;
    for (CTeam* team : m_Teams) teams.push_back({team, team->m_Members, team->m_Name});

    CDlg_Player_Edit editor(*this);
    editor.m_League = this;
    editor.m_pPlayer = player.get();
    editor.m_HideRepeat = FALSE;
    editor.m_Repeat = TRUE;
    editor.m_FormatText = m_DatabaseLinkFlag;
    if (editor.DoModal() != IDOK || (player->m_Forename.isEmpty() && player->m_Surname.isEmpty())) {
        // The player was never in the league, but the editor's team list already wrote the teams.
        for (const TeamState& state : teams) {
            state.team->m_Members = state.members;
            state.team->m_Name = state.name;
        }
        m_NumFloatingSubs = BuildFloatingSubsTeam();
        EndLeagueChange(*this, LeagueChange::Nothing);
        return 0;
    }

    player->MakeFullName();
    CPlayer* added = m_Players.AddTail(std::move(player));
    AddPlayerToDatabase(*added);
    if (added->m_EnteringAverage != 0) {
        added->m_Average = static_cast<WORD>(added->m_EnteringAverage / 10);
        added->m_Handicap = HcpSettings::HandicapFromAverage(*this, added->m_Average, added->m_Status, added->m_GamesH);
    }
    if (CTeam* team = added->m_TeamNumber ? FindTeam(added->m_TeamNumber) : nullptr) {
        if (m_PlayersPerTeam == 1) team->m_Name = added->m_FullName;
        if (!team->m_Members.contains(added->m_Number)) team->m_Members.append(added->m_Number);
    }
    MarkModified();
    m_DatabaseLinkFlag = editor.m_FormatText;
    return editor.m_Repeat;
}

namespace {

// Writes an export whole; a file that cannot be written is reported and an old one stays as it was.
void WriteExport(const QString& path, const QString& text) {
    QString error;
    if (!WriteFileAtomically(path, text.toUtf8(), &error)) {
        MessageBox(QStringLiteral("Unable to write %1").arg(error), MB_OK | MB_ICONEXCLAMATION);
    }
}

bool ChooseCsvFile(const QString& proposed, QString& path) {
    FileDialogOptions options;
    options.filter = QStringLiteral("CSV Files (*.csv) | *.csv | All Files (*.*) | *.* ||");
    options.defaultName = proposed;
    options.defaultExtension = QStringLiteral("csv");
    return ChooseFileToSave(FileKind::Csv, options, path) && !path.isEmpty();
}

}  // namespace

void CQuorvelDoc::ExportRoundScores(int roundIndex) {
    QString path;
    if (!ChooseCsvFile(QString::asprintf("Scores_Round_%02d.csv", roundIndex + 1), path)) return;
    WriteExport(path, RoundScoresCsv(*this, roundIndex));
}

void CQuorvelDoc::ExportPlayers(int source) {
    QString path;
    if (!ChooseCsvFile(QStringLiteral("Export.csv"), path)) return;
    CDlg_Get_Export_Data_Fields dlg;
    dlg.m_DatabaseMode = source == 1;
    dlg.m_UseDoubleQuotes = FALSE;
    if (dlg.DoModal() != IDOK || dlg.m_FieldCount <= 0) return;
    const std::vector<int> fields(dlg.m_Fields.begin(), dlg.m_Fields.begin() + dlg.m_FieldCount);
    WriteExport(path, PlayersCsv(*this, ShownCompetition(*this), source, fields, dlg.m_UseDoubleQuotes));
}

// ---- Venues ----

namespace {

// The venue ids are one byte, and 0 in a fixture means no venue.
constexpr int kLargestVenueId = 255;

// The dialog shows the venue's texts and lane settings.
void FillVenueDialog(CDlg_Venue_Details& dlg, const CVenue& venue) {
    dlg.m_Name = venue.m_Texts[0];
    for (std::size_t i = 0; i < dlg.m_Address.size(); ++i) dlg.m_Address[i] = venue.m_Texts[i + 1];
    dlg.m_Postcode = venue.m_Texts[5];
    dlg.m_Telephone = venue.m_Texts[6];
    dlg.m_Directions = venue.m_Texts[7];
    dlg.m_StartLane = venue.m_Options[CVenue::kStartLane];
    dlg.m_LastLane = venue.m_Options[CVenue::kLastLane];
    dlg.m_SplitStart = venue.m_Options[CVenue::kSplitStart];
    dlg.m_LanesBeforeSplit = venue.m_Options[CVenue::kLanesBeforeSplit];
    dlg.m_SplitLanes = venue.m_SplitLanes;
}

// The venue takes what the dialog holds; split values only while Split Lanes is ticked.
void TakeVenueDialog(CVenue& venue, const CDlg_Venue_Details& dlg) {
    venue.m_Texts[0] = dlg.m_Name;
    for (std::size_t i = 0; i < dlg.m_Address.size(); ++i) venue.m_Texts[i + 1] = dlg.m_Address[i];
    venue.m_Texts[5] = dlg.m_Postcode;
    venue.m_Texts[6] = dlg.m_Telephone;
    venue.m_Texts[7] = dlg.m_Directions;
    venue.m_Options[CVenue::kStartLane] = static_cast<BYTE>(dlg.m_StartLane);
    venue.m_Options[CVenue::kLastLane] = static_cast<BYTE>(dlg.m_LastLane);
    venue.m_SplitLanes = dlg.m_SplitLanes;
    venue.m_Options[CVenue::kSplitStart] = dlg.m_SplitLanes ? static_cast<BYTE>(dlg.m_SplitStart) : 0;
    venue.m_Options[CVenue::kLanesBeforeSplit] = dlg.m_SplitLanes ? static_cast<BYTE>(dlg.m_LanesBeforeSplit) : 0;
}

}  // namespace

CVenue* CQuorvelDoc::SelectVenue() {
    if (m_Venues.GetCount() < 2) return m_Venues.GetHead();
    CDlg_Select_Venue dlg;
    dlg.m_League = this;
    if (dlg.DoModal() != IDOK) return nullptr;
    return dlg.m_VenueId > 0 && dlg.m_VenueId <= kLargestVenueId ? FindVenue(static_cast<BYTE>(dlg.m_VenueId))
                                                                 : nullptr;
}

void CQuorvelDoc::AddVenue() {
    // After a deletion the count + 1 may be an id still in use; the largest + 1 never is.
    int id = 1;
    for (const CVenue* venue : m_Venues) id = std::max(id, venue->m_Id + 1);
    if (id > kLargestVenueId) {
        MessageBox(QStringLiteral("No more venues can be added."), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDlg_Venue_Details dlg;
    dlg.m_StartLane = CVenue::kDefaultStartLane;
    if (dlg.DoModal() != IDOK) return;
    auto venue = std::make_unique<CVenue>();
    venue->m_Id = static_cast<BYTE>(id);
    TakeVenueDialog(*venue, dlg);
    m_Venues.AddTail(std::move(venue));
    MarkModified();
}

void CQuorvelDoc::EditVenue() {
    CVenue* venue = SelectVenue();
    if (!venue) return;
    // A split with either value 0 splits nothing: it opens, and stays, switched off.
    if (venue->m_Options[CVenue::kSplitStart] == 0 || venue->m_Options[CVenue::kLanesBeforeSplit] == 0) {
        venue->m_SplitLanes = FALSE;
        venue->m_Options[CVenue::kSplitStart] = 0;
        venue->m_Options[CVenue::kLanesBeforeSplit] = 0;
    }
    CDlg_Venue_Details dlg;
    FillVenueDialog(dlg, *venue);
    if (dlg.DoModal() != IDOK) return;
    TakeVenueDialog(*venue, dlg);
    MarkModified();
}
