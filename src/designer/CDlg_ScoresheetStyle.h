#pragma once

#include <QByteArray>

#include "platform/Dialog.h"

class CRepItem_ScoreSheet;

// The sheet's style as the league file stores it: two styles that store alike are the same style.
QByteArray StoredScoreSheetStyle(CRepItem_ScoreSheet& sheet);

// "Scoresheet Style" (template 214): how the recap sheets are laid out and what they print. Every change
// goes into the sheet at once; there is no Cancel, so what was changed stays.
class CDlg_ScoresheetStyle : public Dialog {
public:
    static constexpr int kTemplateId = 214;
    static constexpr int kIdSheetsPerPage = 1029;
    static constexpr int kIdPlayerLines = 1002;
    static constexpr int kIdAllowSpace = 1021;
    static constexpr int kIdFillInNames = 1022;
    static constexpr int kIdTeamAverage = 1023;
    static constexpr int kIdNextOpponents = 1024;
    static constexpr int kIdSideBySide = 1025;
    static constexpr int kIdLanes = 1026;
    static constexpr int kIdPlayerStats = 1027;
    static constexpr int kIdNote = 1028;
    static constexpr int kIdEditPlayerStats = 1015;
    static constexpr int kIdEditNote = 1016;
    static constexpr int kIdHeaderFont = 1017;
    static constexpr int kIdNameFont = 1018;
    static constexpr int kIdHeaderFontText = 1434;
    static constexpr int kIdNameFontText = 1435;

    explicit CDlg_ScoresheetStyle(CRepItem_ScoreSheet* item);

    CRepItem_ScoreSheet* m_pItem;
    int m_SheetsPerPage = 0;
    unsigned m_PlayerLines = 0;
    BOOL m_AllowSpaceAllPlayers = FALSE;
    BOOL m_FillInNames = FALSE;
    BOOL m_PrintTeamAverage = FALSE;
    BOOL m_PrintNextOpponents = FALSE;
    BOOL m_SideBySide = FALSE;
    BOOL m_PrintLanes = FALSE;
    BOOL m_PrintPlayerStats = FALSE;
    BOOL m_PrintNote = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& StyleTemplate();
    // Takes the controls into the copies and the copies into the sheet.
    void Apply();
    void ShowFonts();
};
