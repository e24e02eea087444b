#include "app/PlayerCommands.h"

#include <array>
#include <memory>

#include "admin/CDlg_PlayerListDetails.h"
#include "admin/CDlg_Player_Categories.h"
#include "admin/CDlg_Player_Edit.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "app/ContextRecords.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Rankings.h"
#include "league/CJuniorReportData.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/FontSlot.h"
#include "platform/Archive.h"
#include "platform/UiHost.h"
#include "shown/DisplayMode.h"

namespace {

// A font as the league stores it, to tell whether the user changed it.
QByteArray StoredFont(CFontData font) {
    Archive ar;
    font.Serialize(ar);
    return ar.Bytes();
}

void EditPlayer(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CPlayer* player = TakePlayer(view);
    if (!player) return;
    const WORD number = player->m_Number;
    {
        CDlg_Player_Edit dlg(doc);
        dlg.m_League = &doc;
        dlg.m_pPlayer = player;
        dlg.DoModal();
    }
    // Remove in the editor destroys the player: only one still in the league goes to the database.
    if (CPlayer* kept = doc.FindPlayer(number)) {
        doc.AddPlayerToDatabase(*kept);
        doc.SavePlayerDatabase();
    }
    doc.AssignJuniorCategories();
    // The editor writes the player as the user types, so Cancel keeps the changes too: the league is
    // marked however it closed.
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
    // The pseudo team takes its order from the figures just evaluated; the repaint asked for above
    // is carried out later, once the command has returned.
    doc.m_NumFloatingSubs = doc.BuildFloatingSubsTeam();
}

void AddPlayers(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    while (doc.AddPlayersFromDatabase()) {
    }
    doc.m_NumFloatingSubs = doc.BuildFloatingSubsTeam();
    // Each bowler taken from the database was marked by the runner that added it.
    FinishCommand(view, LeagueChange::AlreadyMarked | LeagueChange::Figures);
}

void SwitchSurnameFirst(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.m_SurnameFirst = !doc.m_SurnameFirst;
    for (CPlayer* player : doc.m_Players) player->MakeFullName();
    // The junior displays hold their names as text: built again, they name the juniors in the new order.
    if (CJuniorReportData* juniors = doc.m_JuniorReport.m_pData.get()) juniors->m_Rebuild = TRUE;
    // The name order is stored with the league.
    FinishCommand(view, LeagueChange::StoredData);
}

void ClearEnteringAverages(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    if (MessageBox(QStringLiteral("Please confirm that you really want to do this by clicking 'YES'"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    for (CPlayer* player : doc.m_Players) {
        player->m_EnteringAverageStored = 0;
        player->m_EnteringAverage = 0;
    }
    // The averages are stored: a change left unmarked would be lost at close without a question.
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
}

void PlayerCategories(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_Player_Categories dlg;
    dlg.m_League = &doc;
    dlg.m_StartCategoryA = doc.m_PlayerCategoryLimits[0];
    dlg.m_StartCategoryB = doc.m_PlayerCategoryLimits[1];
    dlg.m_UseEnteringAverage = doc.m_CategoriesUseEnteringAverage;
    dlg.m_UseCurrentAverage = !doc.m_CategoriesUseEnteringAverage;
    dlg.DoModal();
    const bool limitsChanged = doc.m_PlayerCategoryLimits[0] != static_cast<WORD>(dlg.m_StartCategoryA) ||
                               doc.m_PlayerCategoryLimits[1] != static_cast<WORD>(dlg.m_StartCategoryB) ||
                               doc.m_CategoriesUseEnteringAverage != dlg.m_UseEnteringAverage;
    doc.m_PlayerCategoryLimits[0] = static_cast<WORD>(dlg.m_StartCategoryA);
    doc.m_PlayerCategoryLimits[1] = static_cast<WORD>(dlg.m_StartCategoryB);
    doc.m_CategoriesUseEnteringAverage = dlg.m_UseEnteringAverage;
    // The limits are taken back however the dialog closed; opened and closed untouched, nothing changed.
    if (!limitsChanged && !dlg.m_CategoriesWritten) return;
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures);
}

// The three fonts of the player list, in the order the dialog takes them: detail, name, title.
constexpr std::array<int, 3> kPlayerListFontSlots{FontSlot::PlayerListDets, FontSlot::PlayerListNames,
                                                  FontSlot::PlayerListHddr};

void ShowPlayerList(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    RankPlayersByName(doc);
    CDlg_PlayerListDetails dlg;
    dlg.m_League = &doc;
    const std::array<CFontData*, 3> fonts{&dlg.m_DetailFont, &dlg.m_NameFont, &dlg.m_TitleFont};
    const std::array<BOOL*, 9> columns{&dlg.m_ShowName,        &dlg.m_ShowAddress,       &dlg.m_ShowTelephone,
                                       &dlg.m_ShowPin,         &dlg.m_ShowAssociationNo, &dlg.m_ShowAssociationType,
                                       &dlg.m_ShowDateOfBirth, &dlg.m_ShowUserData1,     &dlg.m_ShowUserData2};
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (const CFontData* font = doc.m_pFontSlots[static_cast<std::size_t>(kPlayerListFontSlots[i])].get())
            *fonts[i] = *font;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) *columns[i] = doc.m_PlayerListColumns[i];
    // The dialog works on copies: Cancel leaves the list's fonts and columns as they were.
    if (dlg.DoModal() != IDOK) return;
    // The league is marked only when the user changed an option. A slot the league never set was shown
    // as the default font: it takes that font, which is no change of the user's.
    bool changed = false;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        auto& slot = doc.m_pFontSlots[static_cast<std::size_t>(kPlayerListFontSlots[i])];
        changed = changed || StoredFont(slot ? *slot : CFontData()) != StoredFont(*fonts[i]);
        if (!slot) slot = std::make_unique<CFontData>();
        *slot = *fonts[i];
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        changed = changed || doc.m_PlayerListColumns[i] != *columns[i];
        doc.m_PlayerListColumns[i] = *columns[i];
    }
    // Fonts and columns are stored with the league.
    doc.m_DisplayMode = DisplayMode::PlayerList;
    FinishCommand(view, (changed ? LeagueChange::StoredData : LeagueChange::Nothing) | LeagueChange::FirstPage);
}

void DeleteDatabasePlayer(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CPlayer scratch;
    CDlg_Select_From_Database picker;
    picker.m_Doc = &doc;
    picker.m_pPlayer = &scratch;
    picker.m_Mode = CDlg_Select_From_Database::kModeDelete;
    if (picker.DoModal() != IDOK || picker.m_AddNew) return;
    const QString question =
        QStringLiteral("%1 : %2 %3.").arg(QStringLiteral("Confirm Delete"), scratch.m_Forename, scratch.m_Surname);
    if (MessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
    CPlayerDatabase* database = doc.m_pPlayerDatabase.get();
    CPlayerDatabaseRecord* record = database ? database->FindRecord(scratch.m_UniqueId) : nullptr;
    if (!record) return;
    database->RemoveRecord(record);
    if (CPlayer* linked = doc.FindPlayerByDatabaseId(scratch.m_UniqueId)) {
        linked->m_UniqueId = 0;
        // The link is stored with the league; nothing shown depends on it.
        FinishCommand(view, LeagueChange::StoredData | LeagueChange::KeepScreen);
    }
}

}  // namespace

bool PlayerCommand(CQuorvelView& view, int id) {
    CQuorvelDoc& doc = view.GetDocument();
    switch (id) {
        case ID_PLAYER_EDIT:
            EditPlayer(view);
            return true;
        case ID_PLAYER_ADD_NEW:
            AddPlayers(view);
            return true;
        case ID_PLAYER_CATEGORIES:
            PlayerCategories(view);
            return true;
        case ID_PLAYER_SURNAME_FIRST:
            SwitchSurnameFirst(view);
            return true;
        case ID_PLAYER_CLEAR_ENTERING_AVERAGES:
            ClearEnteringAverages(view);
            return true;
        case ID_FILE_EXPORT_PLAYERS:
            doc.ExportPlayers(0);
            return true;
        case ID_FILE_EXPORT_SCORES:
            doc.ExportRoundScores(doc.m_CurrentRound - 1);
            return true;
        case ID_DATABASE_DELETE_PLAYER:
            DeleteDatabasePlayer(view);
            return true;
        case ID_DATABASE_EXPORT:
            doc.ExportPlayers(1);
            return true;
        case ID_VIEW_PLAYER_LIST:
            ShowPlayerList(view);
            return true;
        default:
            return false;
    }
}

bool PlayerUpdate(CQuorvelView& view, CmdUI& ui) {
    const bool ready = view.IsReady();
    switch (ui.id) {
        case ID_PLAYER_SURNAME_FIRST:
            ui.SetCheck(view.GetDocument().m_SurnameFirst != FALSE);
            break;
        case ID_PLAYER_CLEAR_ENTERING_AVERAGES:
            ui.SetText(QStringLiteral("Clear Entering Averages"));
            break;
        case ID_PLAYER_CATEGORIES:
            ui.SetText(QStringLiteral("Player Categories"));
            break;
        case ID_FILE_EXPORT_PLAYERS:
            ui.SetText(QStringLiteral("Export Players"));
            break;
        case ID_FILE_EXPORT_SCORES:
            ui.SetText(QStringLiteral("Export Scores"));
            break;
        case ID_VIEW_PLAYER_LIST:
            ui.SetText(QStringLiteral("Player List"));
            ui.SetCheck(view.GetDocument().m_DisplayMode == DisplayMode::PlayerList);
            break;
        case ID_PLAYER_EDIT:
        case ID_PLAYER_ADD_NEW:
        case ID_DATABASE_DELETE_PLAYER:
        case ID_DATABASE_EXPORT:
            break;
        default:
            return false;
    }
    ui.Enable(ready);
    return true;
}
