#include "document/CQuorvelDoc.h"

#include <algorithm>

#include "evaluation/Evaluate.h"
#include "league/CJuniorReportData.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/LeagueFile.h"
#include "league/PlayerStatus.h"
#include "platform/Settings.h"
#include "platform/SplashHook.h"
#include "platform/UiHost.h"
// The watches and DeleteContents empty the report layouts and display items.
#include "displays/Displays.h"
#include "league/CTeam.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem.h"
#include "shown/DisplayMode.h"

namespace {

// The display mode of the junior lists (DisplayMode::Juniors of the report layer).

// A command may be walking the chosen records as it removes one, so the choice keeps its length and
// the record's place in it becomes empty.
template <typename Record>
void ForgetChosen(const Record* record, Record*& clicked, std::unique_ptr<std::vector<Record*>>& chosen) {
    if (clicked == record) clicked = nullptr;
    if (chosen)
        std::replace_if(
            chosen->begin(), chosen->end(), [record](const Record* r) { return r == record; }, nullptr);
}

}  // namespace

CQuorvelDoc::CQuorvelDoc() {
    SetModifiedHook([this] { SetModifiedFlag(); });

    const QString fallback = DefaultDatabasePath();
    bool named = true;
    if (IsWholeFolder(fallback)) {
        RegGetString(kRegistryKey, kRegDatabasePath, m_DatabasePath, fallback);
    } else if (!RegFindString(kRegistryKey, kRegDatabasePath, m_DatabasePath)) {
        // The default named from a home folder that stays relative (MakeUserFoldersAbsolute says why): stored,
        // it would be taken from the home folder of every later run, a folder of its own under each. This run
        // uses it and stores nothing, so that the first run that knows its home folder stores the one folder
        // every later run uses.
        m_DatabasePath = fallback;
        named = false;
    }
    if (!named) {
        // Nothing the settings name to make whole.
    } else if (m_DatabasePath.compare(kOldInstallFolder, Qt::CaseInsensitive) == 0) {
        m_DatabasePath = DefaultDatabasePath();
        RegWriteString(kRegistryKey, kRegDatabasePath, m_DatabasePath);
    } else {
        RegMakeFolderWhole(kRegistryKey, kRegDatabasePath, QStringLiteral("the player database folder"),
                           m_DatabasePath);
    }

    WatchRecordLists();
    LoadPlayerDatabase();
}

void CQuorvelDoc::WatchRecordLists() {
    m_Players.SetRemovalWatch([this](const CPlayer* player) { ForgetPlayer(player); });
    m_Teams.SetRemovalWatch([this](const CTeam* team) { ForgetTeam(team); });
    m_ReportForms.SetRemovalWatch([this](const CRepForm* form) { ForgetReportForm(form); });
    auto forget = [this](const void*) { ForgetDisplays(); };
    m_Fixtures.SetRemovalWatch(forget);
    m_Venues.SetRemovalWatch(forget);
    m_AwardDefinitions.SetRemovalWatch(forget);
    m_JuniorCategories.SetRemovalWatch(forget);
    m_AccountPostings.SetRemovalWatch(forget);
    m_WeeklyPayments.SetRemovalWatch(forget);
    m_IncomeItemTypes.SetRemovalWatch(forget);
    m_ExpenseItemTypes.SetRemovalWatch(forget);
}

void CQuorvelDoc::ForgetDisplays() {
    RemoveDisplayItems();
    // The junior display makes its items afresh from the league when asked to, so it is asked and stays
    // on show; any other display has lost the items its command made and gives way to the current report.
    if (CJuniorReportData* juniors = m_JuniorReport.m_pData.get()) {
        juniors->m_Prepared = FALSE;
        juniors->m_Rebuild = TRUE;
    }
    if (m_DisplayMode != DisplayMode::Juniors) m_DisplayMode = DisplayMode::CurrentReport;
}

void CQuorvelDoc::ForgetPlayer(const CPlayer* player) {
    ForgetChosen(player, m_pSelectedPlayer, m_pSelectedPlayers);
    ForgetDisplays();
}

void CQuorvelDoc::ForgetTeam(const CTeam* team) {
    ForgetChosen(team, m_pSelectedTeam, m_pSelectedTeams);
    ForgetDisplays();
}

void CQuorvelDoc::ForgetReportForm(const CRepForm* form) {
    if (m_pCurrentReport == form) m_pCurrentReport = nullptr;
    ForgetDisplays();
}

CQuorvelDoc::~CQuorvelDoc() {
    // The rules, the style and the selections go with their members; the database is written first.
    SavePlayerDatabase();
}

void CQuorvelDoc::DeleteContents() {
    // The view draws nothing until the next league is in.
    m_Loading = TRUE;
    m_ReadDamage.clear();
    if (m_DatabaseHeld) {
        m_DatabaseHeld = FALSE;
        if (m_pPlayerDatabase) m_pPlayerDatabase->ForgetChanges();
        LoadPlayerDatabase();
    }
    // Each part says what it forgets; what is shown goes first, as it points into the records.
    DisplayState::ForgetLeague();
    LeagueModes::ForgetLeague();
    EvaluationState::ForgetLeague();
    LeagueRecords::ForgetLeague();
    StoredLayouts::ForgetLeague();
    LeagueSettings::ForgetLeague();
}

void CQuorvelDoc::Serialize(Archive& ar) {
    m_Loading = TRUE;
    LeagueLoadHooks hooks;
    hooks.headerRead = [](const QString& leagueName) { ShowLoadSplash(leagueName); };
    hooks.defaultLayout = [this] { return CreateDefaultReport(*this); };
    hooks.linkDatabase = [this] { LinkPlayerDatabase(); };
    hooks.evaluate = [](League& league) { Evaluate(league); };
    hooks.damageFound = [this](const QStringList& damage) {
        m_ReadDamage = damage;
        m_DatabaseHeld = TRUE;
    };
    m_ReadDamage.clear();
    try {
        SerializeLeague(ar, *this, hooks);
    } catch (const LaterVersionError&) {
        // The open says why it refuses the file, and goes on to empty the league.
        MessageBox(LaterVersionError::Message(), MB_OK);
        throw;
    }
    if (ar.IsLoading()) {
        m_ReportTitle = m_pCurrentReport->m_Name;
        BuildLaneTable(0);
    }
    m_Loading = FALSE;
}

void CQuorvelDoc::LinkPlayerDatabase() {
    // Read again: another run may have added or changed bowlers since this one last read the file.
    LoadPlayerDatabase();
    for (CPlayer* player : m_Players) {
        if (player->m_Status & PlayerStatus::Resigned) continue;
        if (player->m_UniqueId != 0 && UpdatePlayerFromDatabase(*player)) continue;
        player->m_UniqueId = 0;
        AddPlayerToDatabase(*player);
    }
    // Written once the open has shown the league (OnOpenDocument).
}

void CQuorvelDoc::ResetSelection() {
    m_pSelectedPlayers.reset();
    m_pSelectedTeams.reset();
    m_pSelectedTeam = nullptr;
}

BOOL CQuorvelDoc::OnNewDocument() {
    if (!Document::OnNewDocument()) return FALSE;
    ResetSelection();
    m_DisplayMode = DisplayMode::CurrentReport;
    return TRUE;
}

qint64 CQuorvelDoc::MaxFileSize() const {
    return kMaxLeagueFileSize;
}

BOOL CQuorvelDoc::OnOpenDocument(const QString& path) {
    // What the league before gave the database is written first: should this league open damaged, the
    // database holds back its changes alone.
    SavePlayerDatabase();
    if (!Document::OnOpenDocument(path)) return FALSE;
    ResetSelection();
    m_DisplayMode = DisplayMode::CurrentReport;
    // The bowlers the read linked go into the player database file, whose lock another run may hold for a
    // while: the window shows the league, as it will stand, before that wait can begin.
    if (m_ShowOpenedLeague) m_ShowOpenedLeague(path);
    // Said over the league as it opened, before the secretary can save it over the file.
    if (OpenedDamaged()) MessageBox(DamagedLeagueMessage(path, m_ReadDamage), MB_OK | MB_ICONEXCLAMATION);
    SavePlayerDatabase();
    return TRUE;
}

BOOL CQuorvelDoc::OnSaveDocument(const QString& path) {
    if (!Document::OnSaveDocument(path)) return FALSE;
    if (m_DatabaseHeld) {
        m_DatabaseHeld = FALSE;
        SavePlayerDatabase();
    }
    return TRUE;
}

QString CQuorvelDoc::DamagedLeagueMessage(const QString& path, const QStringList& damage) {
    return QStringLiteral(
               "%1 may be damaged: %2 Look the league over before you save it; Save As keeps the file "
               "as it is.")
        .arg(path, damage.join(u' '));
}
