#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "league/CFontData.h"
#include "league/LeagueSettings.h"
#include "platform/ObjectList.h"
#include "platform/Types.h"

class CPlayer;
class CRepItem;
class CTeam;
// Declared alone, so that a new display mode rebuilds only the files that name one (shown/DisplayMode.h).
enum class DisplayMode : BYTE;

// What is shown: the display and its items, the titles, zoom and printing, the selection, the report
// editor's list, the heading font and the lane table. None of it is stored with the league.
struct DisplayState {
    static constexpr int kPageWidth = 11520;  // twips
    static constexpr int kPageHeight = 16560;
    static constexpr int kMinZoomPercent = 10;
    static constexpr int kMaxZoomPercent = 400;
    // The zoom of a first run, until the user keeps one of his own in the settings.
    static constexpr DWORD kDefaultZoomPercent = 150;

    DisplayState();
    ~DisplayState();
    DisplayState(const DisplayState&) = delete;
    DisplayState& operator=(const DisplayState&) = delete;

    // What is shown of a league that a new one must not inherit: the selection, the items of the
    // built-in displays and the round its recap sheets were made for. The display mode,
    // titles, zoom and lane table stay until the new league sets them.
    void ForgetLeague();
    // The zoom the user keeps (the view reads it from the settings), kept within bounds for this run: a
    // zoom far out of range makes pages of no size or of sizes that overflow.
    void SetZoomPercent(DWORD percent);
    // Empties the items of every built-in display.
    void RemoveDisplayItems();

    DisplayMode m_DisplayMode{};  // none until a league is shown
    QString m_ReportTitle;
    QString m_ResultsTitle;       // the title of the results display, which its HTML page takes
    WORD m_ResultsTitleTeam = 0;  // the team that title names; 0 for none
    BOOL m_Zoom = TRUE;
    int m_ZoomPercent = static_cast<int>(kDefaultZoomPercent);
    QSize m_PageSize{kPageWidth, kPageHeight};
    QSize m_ZoomedPageSize{kPageWidth * m_ZoomPercent / 100, kPageHeight* m_ZoomPercent / 100};
    BOOL m_Printing = FALSE;
    BOOL m_Loading = FALSE;  // the league is being replaced or read; the view draws nothing
    // The folder the first save of a new league offers its name in: the folder of the league it replaced.
    QString m_NewLeagueFolder;
    std::array<BOOL, 9> m_PlayerListColumns{TRUE, TRUE, TRUE};
    std::array<BYTE, LeagueSettings::kMaxMatches> m_LaneTable{};  // lane of every lane-table position
    BYTE m_RecapSheetRound = 0;                                   // the round the last recap sheets were made for
    CFontData m_HeadingFont;                                      // page heading of the built-in displays, not stored
    // The title a display prints under the heading of every page, in the heading's font (the fixture list by
    // round's), so that what measures the room a page leaves below its heading counts it; empty for none. Set
    // by the display's lay-out, cleared before each lay-out with the heading font.
    QString m_TitleUnderHeadings;
    // Counts what may move a display's lay-out where the view does not see it: every change of the league
    // settled, every lay-out of a display and every preparation of a report (for the printer, an export or
    // the screen). The view keeps the lay-out it made for the screen only while this stays as it left it.
    unsigned m_LayoutRevision = 0;
    void LayoutMayHaveMoved() { ++m_LayoutRevision; }

    // The working copies of the open report layout editor, in its row order; null while none is open.
    ObjectList<CRepItem>* m_pReportEditList = nullptr;

    // ---- Items of the built-in displays, made afresh by each layout; not stored ----
    // A display keeps its items under its own mode, so a new display with items of its own adds nothing
    // here. Displays that show the same items keep them under one mode: team statistics under the item
    // list's, the player cards under the player sheets', the juniors under the captains list's.
    ObjectList<CRepItem>& DisplayItems(DisplayMode mode);
    // Every display's items by mode; a display that never had items has no entry.
    const std::map<DisplayMode, ObjectList<CRepItem>>& AllDisplayItems() const { return m_DisplayItems; }

    // ---- The players and teams chosen by the last selection command ----
    std::unique_ptr<std::vector<CPlayer*>> m_pSelectedPlayers;
    std::unique_ptr<std::vector<CTeam*>> m_pSelectedTeams;
    CTeam* m_pSelectedTeam = nullptr;
    CPlayer* m_pSelectedPlayer = nullptr;

private:
    std::map<DisplayMode, ObjectList<CRepItem>> m_DisplayItems;
};
