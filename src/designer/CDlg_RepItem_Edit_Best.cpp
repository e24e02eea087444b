/*
 * Edits a best scores item in two ways at once. The five lists and the fonts write into the item
 * as they change, while the round range, the current round box and the number pass through dialog
 * members and reach the item in OnOK after they have been checked. Edit prepares the range members
 * before the modal run, and its backup covers both kinds of change.
 */
#include "designer/CDlg_RepItem_Edit_Best.h"

#include "designer/ItemEditChoices.h"
#include "platform/DataExchange.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/ShownLeague.h"

namespace {

// The number shares its stored word with the game bits: fourteen bits are its own.
constexpr unsigned kMaxNumberToList = 16383;
// The largest value a WORD holds, so that a round accepted by the exchange survives the cast in
// OnOK.
constexpr unsigned kMaxRound = 65535;

}  // namespace

CDlg_RepItem_Edit_Best::CDlg_RepItem_Edit_Best(CRepItem_best& item) : Dialog(BestTemplate()), m_pItem(&item) {
    // TakeChoice is given the field itself, so these choices are in the item before OK is pressed;
    // going back depends on the backup kept by Edit.
    OnSelChange(kIdScoreKind, [this] { TakeChoice(*this, kIdScoreKind, m_pItem->m_ScoreKind); });
    OnSelChange(kIdSex, [this] { TakeChoice(*this, kIdSex, m_pItem->m_Sex); });
    OnSelChange(kIdGame, [this] { TakeChoice(*this, kIdGame, m_pItem->m_Game); });
    // The column choice is a two-row list over m_TwoColumns: the first row shown is one column,
    // the second is two.
    OnSelChange(kIdColumns, [this] { TakeChoice(*this, kIdColumns, m_pItem->m_TwoColumns); });
    OnSelChange(kIdTeams, [this] { TakeChoice(*this, kIdTeams, m_pItem->m_Teams); });
    OnClicked(kIdCurrentRoundOnly, [this] { OnCurrentRoundOnly(); });
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_Best::BestTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 240, 150)
                                        .Combo(kIdScoreKind, 7, 7, 70, 60)
                                        .Combo(kIdSex, 82, 7, 50, 80)
                                        .Combo(kIdGame, 137, 7, 50, 60)
                                        .Combo(kIdColumns, 7, 25, 70, 60)
                                        .Combo(kIdTeams, 82, 25, 60, 60)
                                        .Label(kIdNumberLabel, QString(), 7, 45, 56, 8)
                                        .Edit(kIdNumber, 66, 43, 32, 12)
                                        .Label(kIdFromLabel, QString(), 7, 63, 20, 8)
                                        .Edit(kIdFrom, 30, 61, 28, 12)
                                        .Label(kIdToLabel, QString(), 66, 63, 14, 8)
                                        .Edit(kIdTo, 82, 61, 28, 12)
                                        .CheckBox(kIdCurrentRoundOnly, QString(), 120, 62, 90, 10)
                                        .Button(kIdHeaderFont, QString(), 7, 82, 50, 14)
                                        .Label(kIdHeaderFontText, QString(), 62, 85, 170, 8)
                                        .Button(kIdDetailFont, QString(), 7, 100, 50, 14)
                                        .Label(kIdDetailFontText, QString(), 62, 103, 170, 8)
                                        .DefButton(IDOK, QStringLiteral("OK"), 127, 129, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 183, 129, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Best::OnInitDialog() {
    SetCaption(QStringLiteral("Best Games/Series"));
    SetItemText(kIdNumberLabel, QStringLiteral("Number to List"));
    SetItemText(kIdFromLabel, QStringLiteral("From"));
    SetItemText(kIdToLabel, QStringLiteral("To"));
    SetItemText(kIdCurrentRoundOnly, QStringLiteral("Current Round Only"));
    const CRepItem_best& item = *m_pItem;
    ShowChoices(*this, kIdScoreKind,
                {QStringLiteral("Scratch"), QStringLiteral("Handicap"), QStringLiteral("Over Average")},
                item.m_ScoreKind);
    ShowChoices(*this, kIdSex, SexChoices(), item.m_Sex);
    ShowChoices(*this, kIdGame, {QStringLiteral("Series"), QStringLiteral("Game")}, item.m_Game);
    const QString column = QStringLiteral("Column");
    ShowChoices(*this, kIdColumns, {QStringLiteral("1 %1").arg(column), QStringLiteral("2 %1").arg(column)},
                item.m_TwoColumns);
    ShowChoices(*this, kIdTeams, {QStringLiteral("Individuals"), QStringLiteral("Teams")}, item.m_Teams);
    // Has to be loaded before the base OnInitDialog call, the point where a dialog of the MFC kind
    // sends its members to the controls through DoDataExchange. Nothing else here fills the number
    // and range boxes, so a value set later would not show. The range members are already set by
    // Edit.
    m_NumberToList = item.m_NumberToList;
    Dialog::OnInitDialog();
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
}

void CDlg_RepItem_Edit_Best::DoDataExchange(DataExchange& dx) {
    // One description serves both directions: members to controls on opening, controls to members
    // in UpdateData(true). The limits match the storage, for instance 16383 for a number of
    // fourteen bits.
    dx.Text(kIdNumber, m_NumberToList, 0u, kMaxNumberToList);
    dx.Text(kIdFrom, m_FromRound, 0u, kMaxRound);
    dx.Text(kIdTo, m_ToRound, 0u, kMaxRound);
    dx.Check(kIdCurrentRoundOnly, m_CurrentRoundOnly);
}

void CDlg_RepItem_Edit_Best::OnCurrentRoundOnly() {
    // Unticking changes nothing, so the user can go on from the current round and type a range.
    // Ticking writes only the boxes; the members follow when OnOK reads the controls.
    if (!GetCheck(kIdCurrentRoundOnly)) return;
    SetItemInt(kIdFrom, m_CurrentRound);
    SetItemInt(kIdTo, m_CurrentRound);
}

void CDlg_RepItem_Edit_Best::OnOK() {
    // If a number is not accepted, the dialog stays open and none of the fields below is written.
    // Past this line the limits hold, so the casts to WORD cut nothing off.
    if (!UpdateData(true)) return;
    m_pItem->m_FromRound = static_cast<WORD>(m_FromRound);
    m_pItem->m_ToRound = static_cast<WORD>(m_ToRound);
    m_pItem->m_CurrentRoundOnly = m_CurrentRoundOnly;
    m_pItem->m_NumberToList = static_cast<WORD>(m_NumberToList);
    EndDialog(IDOK);
}

// In place with a backup. An item never given a range shows round 1 to the current round.
void CRepItem_best::Edit() {
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_Best dlg(*this);
        // Without a league the current round counts as 1, which keeps the range below usable.
        dlg.m_CurrentRound = m_Shown ? m_Shown->m_CurrentRound : 1;
        const auto current = static_cast<unsigned>(dlg.m_CurrentRound);
        // Zero stands for a bound never set. With the league at round 12, a stored 0 and 0 shows
        // as 1 to 12, and a stored 5 and 0 shows as 5 to 12. The replacements go into the dialog
        // only and reach the item on OK.
        dlg.m_FromRound = m_FromRound == 0 ? 1u : m_FromRound;
        dlg.m_ToRound = m_ToRound == 0 ? current : m_ToRound;
        dlg.m_CurrentRoundOnly = m_CurrentRoundOnly ? TRUE : FALSE;
        // Comes last because it overrides the stored bounds: at round 12 a stored 3 to 8 opens as
        // 12 to 12.
        if (dlg.m_CurrentRoundOnly) dlg.m_FromRound = dlg.m_ToRound = current;
        return dlg.DoModal();
    });
}
