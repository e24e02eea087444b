/*
 * Edits a scoresheet's style directly in the sheet. CRepItem_ScoreSheet::Edit at the end records
 * the stored style, runs the dialog and marks the league modified if the stored bytes differ.
 * Inside the dialog, OnInitDialog loads the sheet's values into members, and a change in a style
 * control calls Apply, which reads the controls back and writes the sheet. Fonts, player
 * statistics and the note bypass the members and are edited on the sheet's own objects.
 */
#include "designer/CDlg_ScoresheetStyle.h"

#include "league/LeagueFile.h"
#include "platform/DataExchange.h"
#include "reports/fontcolour/FontColourDialogs.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "shown/ShownLeague.h"

namespace {

// The sheet keeps the lines in a byte.
constexpr unsigned kMaxPlayerLines = 255;

}  // namespace

// The item is not owned and must outlive the dialog. It must not be null, since OnInitDialog and
// the handlers reach the sheet through it.
CDlg_ScoresheetStyle::CDlg_ScoresheetStyle(CRepItem_ScoreSheet* item) : Dialog(StyleTemplate()), m_pItem(item) {
    OnSelChange(kIdSheetsPerPage, [this] { Apply(); });
    OnChanged(kIdPlayerLines, [this] { Apply(); });
    // One handler serves these boxes, because Apply reads the whole set of controls whichever of
    // them changed.
    for (int id : {kIdAllowSpace, kIdFillInNames, kIdTeamAverage, kIdNextOpponents, kIdSideBySide, kIdLanes,
                   kIdPlayerStats, kIdNote})
        OnClicked(id, [this] { Apply(); });
    // Opens the part's own editor whether or not its box is ticked; a sheet without that part
    // ignores the button.
    OnClicked(kIdEditPlayerStats, [this] {
        if (m_pItem->m_pPlayerStats) m_pItem->m_pPlayerStats->Edit();
    });
    OnClicked(kIdEditNote, [this] {
        if (m_pItem->m_pNote) m_pItem->m_pNote->Edit();
    });
    OnClicked(kIdHeaderFont, [this] {
        ChooseReportFont(m_pItem->m_HeaderFont);
        ShowFonts();
    });
    OnClicked(kIdNameFont, [this] {
        ChooseReportFont(m_pItem->m_NameFont);
        ShowFonts();
    });
}

const DialogTemplate& CDlg_ScoresheetStyle::StyleTemplate() {
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("Scoresheet Style"), 220, 238)
            .Label(1431, QStringLiteral("Scoresheets Per Page"), 7, 9, 80, 8)
            .Combo(kIdSheetsPerPage, 92, 7, 80, 90)
            .Label(1432, QStringLiteral("* = evenly spaced. (May cause overlapping)."), 7, 24, 206, 8)
            .Label(1433, QStringLiteral("Lines for players"), 7, 40, 80, 8)
            .Edit(kIdPlayerLines, 92, 38, 24, 12, Style::kDigitsOnly)
            .CheckBox(kIdAllowSpace, QStringLiteral("Allow space for all players both sides."), 7, 56, 206, 10)
            .CheckBox(kIdFillInNames, QStringLiteral("Fill in names on scoresheet"), 7, 70, 206, 10)
            .CheckBox(kIdTeamAverage, QStringLiteral("Print team average"), 7, 84, 206, 10)
            .CheckBox(kIdNextOpponents, QStringLiteral("Print next week's opponents"), 7, 98, 206, 10)
            .CheckBox(kIdSideBySide, QStringLiteral("Print teams side by side"), 7, 112, 206, 10)
            .CheckBox(kIdLanes, QStringLiteral("Print sec. and Treasurer's lanes"), 7, 126, 206, 10)
            .CheckBox(kIdPlayerStats, QStringLiteral("Player Stats"), 7, 140, 100, 10)
            .Button(kIdEditPlayerStats, QStringLiteral("Player Stats"), 120, 138, 60, 14)
            .CheckBox(kIdNote, QStringLiteral("Secretary's note"), 7, 158, 100, 10)
            .Button(kIdEditNote, QStringLiteral("Sec.'s Note"), 120, 156, 60, 14)
            .Button(kIdHeaderFont, QStringLiteral("Hddr Font"), 7, 178, 50, 14)
            .Label(kIdHeaderFontText, QString(), 62, 181, 151, 8)
            .Button(kIdNameFont, QStringLiteral("Name Font"), 7, 196, 50, 14)
            .Label(kIdNameFontText, QString(), 62, 199, 151, 8)
            .DefButton(IDOK, QStringLiteral("OK"), 85, 217, 50, 14);
    return t;
}

void CDlg_ScoresheetStyle::OnInitDialog() {
    SetCaption(QStringLiteral("Scoresheet Style"));
    // A row's position is the stored value: row 0 is Economy, row 1 one sheet per page, row 2 the
    // evenly spaced two. The rows must therefore stay in this order, unsorted.
    DlgItem combo = Item(kIdSheetsPerPage);
    combo.AddString(QStringLiteral("Economy"));
    combo.AddString(QStringLiteral("1 %1").arg(QStringLiteral("Per Page")));
    for (int n = 2; n <= CRepItem_ScoreSheet::kMaxSheetsPerPage; ++n)
        combo.AddString(QStringLiteral("*%1 %2").arg(n).arg(QStringLiteral("Per Page")));
    // The members are filled before the base call below, which puts them into the controls.
    m_SheetsPerPage = m_pItem->m_SheetsPerPage;
    m_PlayerLines = m_pItem->m_PlayerLines;
    m_AllowSpaceAllPlayers = m_pItem->m_AllowSpaceAllPlayers ? TRUE : FALSE;
    m_FillInNames = m_pItem->m_FillInNames;
    m_PrintTeamAverage = m_pItem->m_PrintTeamAverage;
    m_PrintNextOpponents = m_pItem->m_PrintNextOpponents ? TRUE : FALSE;
    m_SideBySide = m_pItem->m_SideBySide ? TRUE : FALSE;
    m_PrintLanes = m_pItem->m_PrintLanes ? TRUE : FALSE;
    m_PrintPlayerStats = m_pItem->m_PrintPlayerStats ? TRUE : FALSE;
    m_PrintNote = m_pItem->m_PrintNote ? TRUE : FALSE;
    Dialog::OnInitDialog();
    ShowFonts();
}

void CDlg_ScoresheetStyle::DoDataExchange(DataExchange& dx) {
    dx.Index(kIdSheetsPerPage, m_SheetsPerPage);
    // The upper limit protects the cast to BYTE in Apply: without it 300 would be stored as 44.
    dx.Text(kIdPlayerLines, m_PlayerLines, 0u, kMaxPlayerLines);
    dx.Check(kIdAllowSpace, m_AllowSpaceAllPlayers);
    dx.Check(kIdFillInNames, m_FillInNames);
    dx.Check(kIdTeamAverage, m_PrintTeamAverage);
    dx.Check(kIdNextOpponents, m_PrintNextOpponents);
    dx.Check(kIdSideBySide, m_SideBySide);
    dx.Check(kIdLanes, m_PrintLanes);
    dx.Check(kIdPlayerStats, m_PrintPlayerStats);
    dx.Check(kIdNote, m_PrintNote);
}

void CDlg_ScoresheetStyle::Apply() {
    // A refused number keeps the sheet as it was; the framework has said why.
    if (!UpdateData(true)) return;
    CRepItem_ScoreSheet& item = *m_pItem;
    // Without a selected row the index is negative, and the sheet keeps its former value.
    if (m_SheetsPerPage >= 0 && m_SheetsPerPage <= CRepItem_ScoreSheet::kMaxSheetsPerPage)
        item.m_SheetsPerPage = static_cast<BYTE>(m_SheetsPerPage);
    item.m_PlayerLines = static_cast<BYTE>(m_PlayerLines);
    item.m_AllowSpaceAllPlayers = m_AllowSpaceAllPlayers ? 1 : 0;
    item.m_FillInNames = m_FillInNames;
    item.m_PrintTeamAverage = m_PrintTeamAverage;
    item.m_PrintNextOpponents = m_PrintNextOpponents ? 1 : 0;
    item.m_SideBySide = m_SideBySide ? 1 : 0;
    item.m_PrintLanes = m_PrintLanes ? 1 : 0;
    item.m_PrintPlayerStats = m_PrintPlayerStats ? 1 : 0;
    item.m_PrintNote = m_PrintNote ? 1 : 0;
}

// Called once at the start and after each font choice, since these labels are not part of the data
// exchange.
void CDlg_ScoresheetStyle::ShowFonts() {
    QString text;
    m_pItem->m_HeaderFont.GetDescription(text);
    SetItemText(kIdHeaderFontText, text);
    m_pItem->m_NameFont.GetDescription(text);
    SetItemText(kIdNameFontText, text);
}

QByteArray StoredScoreSheetStyle(CRepItem_ScoreSheet& sheet) {
    Archive ar;
    // The version is set before Serialize, so both snapshots are written in the same league file
    // format.
    ar.SetVersion(kLeagueFileVersion);
    sheet.Serialize(ar);
    return ar.Bytes();
}

// The dialog changes the sheet in place. The league is marked modified when the stored style differs
// afterwards, so a changed style is not lost on closing.
void CRepItem_ScoreSheet::Edit() {
    // Taken before the dialog opens, because Apply writes into the sheet while it is open.
    const QByteArray before = StoredScoreSheetStyle(*this);
    CDlg_ScoresheetStyle dialog(this);
    dialog.DoModal();
    // The result of DoModal is not used, as closing cannot undo anything. A box ticked and cleared
    // again gives equal bytes, so the league is not marked; an item without a league has nothing
    // to mark.
    if (m_Shown && StoredScoreSheetStyle(*this) != before) m_Shown->MarkModified();
}
