#include "league/CQuorvelDoc.h"

#include <algorithm>

#include "league/CJuniorReportData.h"
#include "platform/Settings.h"
// The document owns report layouts, display items and the score-sheet style: the one place the
// league layer includes report headers.
#include "reports/CRepForm.h"
#include "reports/CRepItem.h"
#include "reports/lists/CRepItem_ScoreSheet.h"

namespace {

template <typename T, typename Pred>
T* FindFirst(const ObjectList<T>& list, Pred matches) {
    for (T* item : list)
        if (matches(*item)) return item;
    return nullptr;
}

// The display mode of the junior lists (DisplayMode::Juniors of the report layer).
constexpr BYTE kJuniorsDisplay = 16;

template <typename... Lists>
void RemoveAllInOrder(Lists&... lists) {
    (lists.RemoveAll(), ...);
}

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
    // A zoom far out of range makes pages of no size or of sizes that overflow, so keep it within bounds.
    DWORD zoom = kDefaultZoomPercentage;
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, kDefaultZoomPercentage);
    m_ZoomPercent = static_cast<int>(std::clamp<DWORD>(zoom, kMinZoomPercent, kMaxZoomPercent));

    RegGetString(kRegistryKey, kRegDatabasePath, m_DatabasePath, DefaultDatabasePath());
    if (m_DatabasePath.compare(kOldInstallFolder, Qt::CaseInsensitive) == 0) {
        m_DatabasePath = DefaultDatabasePath();
        RegWriteString(kRegistryKey, kRegDatabasePath, m_DatabasePath);
    }

    // The uniform array defaults; every other default stands with its member.
    m_GamePoints.fill(2);
    m_HcpBasis.fill(200);
    m_HcpMax.fill(100);
    m_HcpPercent.fill(75);
    m_AwardMinPct.fill(50);

    for (auto& robot : m_pRobot) robot = std::make_unique<CRobot>();
    m_pBlindScore[0] = std::make_unique<CBlindScore>();
    m_pScoreSheetStyle = std::make_unique<CRepItem_ScoreSheet>(this);
    for (int i = 1; i < kHcpCategoryCount; ++i) m_pBlindScore[i] = std::make_unique<CBlindScore>();
    m_pBlindScore[0]->m_AppliesToAll = TRUE;

    m_LastSaved = CTime::GetCurrentTime();
    for (int i = 0; i < kMaxMatches; ++i) {
        m_LaneTable[i] = static_cast<BYTE>(i + 1);
        m_CustomLanes[i] = static_cast<BYTE>(i + 1);
        m_SquadDelayMinutes[i] = 0;
    }

    m_PageSize = QSize(kPageWidth, kPageHeight);
    m_ZoomedPageSize = QSize(kPageWidth * m_ZoomPercent / 100, kPageHeight * m_ZoomPercent / 100);

    m_pAwardRestrictions = std::make_unique<CAwardRestrictions>();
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
    RemoveAllInOrder(m_DisplayItems, m_DisplayListA, m_DisplayListB, m_DisplayListC, m_DisplayListD, m_DisplayListE,
                     m_DisplayListF, m_DisplayListG, m_DisplayListH, m_DisplayListI);
    // The junior display makes its items afresh from the league when asked to, so it is asked and stays
    // on show; any other display has lost the items its command made and gives way to the current report.
    if (CJuniorReportData* juniors = m_JuniorReport.m_pData.get()) {
        juniors->m_Prepared = FALSE;
        juniors->m_Rebuild = TRUE;
    }
    if (m_DisplayMode != kJuniorsDisplay) m_DisplayMode = kDisplayCurrentReport;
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
    m_Loading = TRUE;

    m_pSelectedPlayers.reset();
    m_pFloatingSubsTeam.reset();
    for (auto& team : m_pFloatingTeams) team.reset();
    m_pSelectedTeams.reset();
    m_SelectedPlayerIndex = 0;
    m_pSelectedTeam = nullptr;
    // The selected player is one of the players deleted below; a pointer to it must not survive them.
    m_pSelectedPlayer = nullptr;

    ClearScreenRects();

    m_ScoreThresholds.clear();
    m_WorkArray1.RemoveAll();
    m_WorkArray2.RemoveAll();
    m_MembershipTypes.clear();

    RemoveAllInOrder(m_AwardDefinitions, m_DisplayListI, m_AwardResults, m_AwardResultsWork, m_BonusRules,
                     m_DisplayListE, m_Fixtures, m_Venues, m_IncomeItemTypes, m_ExpenseItemTypes, m_AccountPostings,
                     m_DisplayListB, m_DisplayListA, m_WeeklyPayments, m_DisplayListH, m_DisplayItems, m_Players,
                     m_Teams, m_ReportForms, m_DisplayListC, m_DisplayListD, m_DisplayListG, m_DisplayListF,
                     m_RoundDates, m_JuniorCategories);

    for (auto& font : m_pFontSlots) font.reset();
    m_pCurrentReport = nullptr;
}

void CQuorvelDoc::ResetSelection() {
    m_pSelectedPlayers.reset();
    m_pSelectedTeams.reset();
    m_pSelectedTeam = nullptr;
    m_SelectedPlayerIndex = 0;
    m_SelectedTeamIndex = 0;
}

BOOL CQuorvelDoc::OnNewDocument() {
    if (!Document::OnNewDocument()) return FALSE;
    ResetSelection();
    m_DisplayMode = kDisplayCurrentReport;
    return TRUE;
}

BOOL CQuorvelDoc::OnOpenDocument(const QString& path) {
    if (!Document::OnOpenDocument(path)) return FALSE;
    ResetSelection();
    m_DisplayMode = kDisplayCurrentReport;
    return TRUE;
}

CPlayer* CQuorvelDoc::FindPlayer(WORD id) const {
    return m_PlayerIndex.FindIn(m_Players, id);
}

CPlayer* CQuorvelDoc::FindPlayerByDatabaseId(DWORD id) const {
    return FindFirst(m_Players, [id](const CPlayer& p) { return p.m_UniqueId == id; });
}

CTeam* CQuorvelDoc::FindTeam(WORD id) const {
    return FindFirst(m_Teams, [id](const CTeam& t) { return t.m_Number == id; });
}

CVenue* CQuorvelDoc::FindVenue(BYTE id) const {
    return FindFirst(m_Venues, [id](const CVenue& v) { return v.m_Id == id; });
}

CFixture* CQuorvelDoc::FindFixture(WORD round, WORD matchNumber) const {
    return FindFirst(m_Fixtures,
                     [=](const CFixture& f) { return f.m_Round == round && f.m_MatchNumber == matchNumber; });
}

CAwards* CQuorvelDoc::FindAwardDefinition(WORD id) const {
    return FindFirst(m_AwardDefinitions, [id](const CAwards& a) { return a.m_Id == id; });
}

CFixture* CQuorvelDoc::FindFixtureOfTeam(WORD team, int round) const {
    return FindFirst(m_Fixtures,
                     [=](const CFixture& f) { return f.m_Round == round && (f.m_TeamA == team || f.m_TeamB == team); });
}

CFixture* CQuorvelDoc::FindFixtureByRoundAndTeam(BYTE round, BYTE team) const {
    return FindFixtureOfTeam(team, round);
}

CRobot* CQuorvelDoc::GetRobot(BYTE number) const {
    if (number < 1 || number > kRobotCount) return nullptr;
    return m_pRobot[number - 1].get();
}

BOOL CQuorvelDoc::IsHandicapAndScratch() const {
    return m_HandicapLeague && m_ScratchLeague ? TRUE : FALSE;
}

BOOL CQuorvelDoc::IsLeagueReady() const {
    return !m_Fixtures.IsEmpty() && m_Teams.GetCount() == m_NumTeams + m_NumByeTeams ? TRUE : FALSE;
}

ObjectList<CFixture>::const_iterator CQuorvelDoc::GetFirstFixturePosition() const {
    return m_Fixtures.begin();
}

void CQuorvelDoc::ClearScreenRects() {
    for (CPlayer* player : m_Players) player->m_Rects.clear();
    for (CTeam* team : m_Teams) team->m_Rects.clear();
}
