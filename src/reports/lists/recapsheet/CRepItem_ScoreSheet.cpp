/*
 * Creates, stores and copies the settings of a score sheet, which owns a note and a player table
 * as sub-items. EnsureSubItems makes whichever of the two is missing, and the league constructor,
 * Serialize and CopyFrom each call it before they use them. Serialize handles loading and storing
 * in one sequence, so the order of its calls is the stored format.
 */
#include "reports/lists/CRepItem_ScoreSheet.h"

#include <algorithm>

#include "reports/RepItemKind.h"
#include "shown/ShownLeague.h"

// Leaves both sub-items null until Serialize or CopyFrom makes them; DrawRest checks for that.
CRepItem_ScoreSheet::CRepItem_ScoreSheet() : CRepItem(RepItemKind::ScoreSheet) {}

namespace {

constexpr BYTE kFillInNamesBit = 0x01;
constexpr BYTE kPrintTeamAverageBit = 0x02;
// The table of a sheet lists the match's two teams, two bowlers to a line.
constexpr BYTE kSheetColumnsAcross = 1;
constexpr int kSheetTeams = 2;

}  // namespace

CRepItem_ScoreSheet::CRepItem_ScoreSheet(ShownLeague* shown)
    : CRepItem(RepItemKind::ScoreSheet), m_Shown(shown), m_PlayerLines(shown ? shown->m_PlayersPerTeam : 0) {
    m_Shown = shown;
    EnsureSubItems();
    m_pNote->ApplyDefaultFonts();
    m_pPlayerStats->m_DefaultsPending = TRUE;
    m_pPlayerStats->SetDefaultColumns();
    m_pPlayerStats->ApplyDefaultFonts();
}

CRepItem_ScoreSheet::~CRepItem_ScoreSheet() = default;

// Existing sub-items keep their settings, so repeated calls are harmless. A new one takes the
// league from m_Shown, which must therefore be set first.
void CRepItem_ScoreSheet::EnsureSubItems() {
    if (!m_pNote) {
        m_pNote = std::make_unique<CRepItem_Notes>();
        m_pNote->m_Shown = m_Shown;
    }
    if (!m_pPlayerStats) {
        m_pPlayerStats = std::make_unique<CRepItem_CustomPlayerStats>();
        CRepItem_CustomPlayerStats& table = *m_pPlayerStats;
        table.m_Shown = m_Shown;
        table.m_ListByTeam = 1;
        table.m_ColumnsAcross = kSheetColumnsAcross;
        table.m_RowCount = kSheetTeams;
        table.m_Embedded = 1;
        // A generated table draws the teams it is given instead of expanding into rows.
        table.m_Generated = TRUE;
    }
}

void CRepItem_ScoreSheet::Serialize(Archive& ar) {
    EnsureSubItems();
    // The two flags are what counts: the byte is rebuilt from them before it is written, so both
    // set give 0x03 and other bits are dropped.
    if (ar.IsStoring())
        m_OptionBits =
            static_cast<BYTE>((m_FillInNames ? kFillInNamesBit : 0) | (m_PrintTeamAverage ? kPrintTeamAverageBit : 0));
    SerializeKind(ar);
    ar.Io(m_PrintPlayerStats).Io(m_PrintNote).Io(m_SpareByte).Io(m_PrintNextOpponents).Io(m_OptionBits);
    ar.Io(m_PlayerLines).Io(m_AllowSpaceAllPlayers).Io(m_SheetsPerPage).Io(m_SideBySide).Io(m_PrintLanes);
    // The sheets per page are stored twice; the second one counts.
    ar.Io(m_SheetsPerPage);
    if (ar.IsLoading()) {
        // The reverse of the packing above: 0x02 turns the names off and the team average on.
        m_FillInNames = (m_OptionBits & kFillInNamesBit) ? TRUE : FALSE;
        m_PrintTeamAverage = (m_OptionBits & kPrintTeamAverageBit) ? TRUE : FALSE;
        // The recap display places sheets in slots by this number.
        m_SheetsPerPage = std::min(m_SheetsPerPage, kMaxSheetsPerPage);
    }
    m_HeaderFont.Serialize(ar);
    m_NameFont.Serialize(ar);
    m_pNote->Serialize(ar);
    m_pPlayerStats->Serialize(ar);
}

void CRepItem_ScoreSheet::CopyFrom(const CRepItem_ScoreSheet& other) {
    if (&other == this) return;
    CopyKindAndPage(other);
    m_HeaderFont = other.m_HeaderFont;
    m_NameFont = other.m_NameFont;
    // Copied ahead of EnsureSubItems, so that a sub-item made there starts with the source's
    // league.
    m_Shown = other.m_Shown;
    m_pFixture = other.m_pFixture;
    m_PrintNote = other.m_PrintNote;
    m_PrintPlayerStats = other.m_PrintPlayerStats;
    m_SpareByte = other.m_SpareByte;
    m_PrintNextOpponents = other.m_PrintNextOpponents;
    m_OptionBits = other.m_OptionBits;
    m_FillInNames = other.m_FillInNames;
    m_PrintTeamAverage = other.m_PrintTeamAverage;
    m_PlayerLines = other.m_PlayerLines;
    m_AllowSpaceAllPlayers = other.m_AllowSpaceAllPlayers;
    m_SheetsPerPage = other.m_SheetsPerPage;
    m_SideBySide = other.m_SideBySide;
    m_PrintLanes = other.m_PrintLanes;
    m_OverrideLane = other.m_OverrideLane;
    m_ByeMatchesBefore = other.m_ByeMatchesBefore;
    EnsureSubItems();
    // A sub-item the source never made leaves this sheet's own one as it is.
    if (other.m_pNote) m_pNote->CopyFrom(*other.m_pNote);
    if (other.m_pPlayerStats) m_pPlayerStats->CopyFrom(*other.m_pPlayerStats);
}
