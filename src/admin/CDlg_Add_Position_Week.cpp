/*
 * Asks for the number of a new position round and whether scratch or handicap standings set it.
 * The league's type decides which box starts ticked and which can be changed, and the league's
 * results and length limit the round when the dialog is saved. The caller sets m_League first and
 * reads the members after OK.
 */
#include "admin/CDlg_Add_Position_Week.h"

#include "league/League.h"
#include "league/RoundEdits.h"
#include "platform/DataExchange.h"

CDlg_Add_Position_Week::CDlg_Add_Position_Week() : Dialog(PositionTemplate()) {}

const DialogTemplate& CDlg_Add_Position_Week::PositionTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Add Position Round"), 180, 60)
                                        .Label(1277, QStringLiteral("Position Round"), 7, 9, 60, 8)
                                        .Edit(kIdRound, 70, 7, 24, 12, Style::kDigitsOnly)
                                        .CheckBox(kIdScratch, QStringLiteral("Scratch"), 7, 26, 50, 10)
                                        .CheckBox(kIdHandicap, QStringLiteral("Handicap"), 60, 26, 50, 10)
                                        .DefButton(IDOK, QStringLiteral("OK"), 124, 7, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 124, 25, 50, 14);
    return t;
}

void CDlg_Add_Position_Week::OnInitDialog() {
    SetCaption(QStringLiteral("Add Position Round"));
    const bool handicap = m_League && m_League->m_HandicapLeague;
    const bool scratch = m_League && m_League->m_ScratchLeague;
    // A league without handicap starts with Scratch ticked, others with Handicap. The members must
    // be set before the base initialisation shows them.
    if (!handicap) {
        m_Scratch = TRUE;
    } else {
        m_Handicap = TRUE;
    }
    Dialog::OnInitDialog();
    // The box for standings the league does not keep is turned off; a league with both kinds
    // leaves both boxes free.
    if (!handicap) EnableItem(kIdHandicap, false);
    if (handicap && !scratch) EnableItem(kIdScratch, false);
    SetFocus(kIdRound);
}

void CDlg_Add_Position_Week::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdScratch, m_Scratch);
    dx.Check(kIdHandicap, m_Handicap);
    if (dx.Saving() && m_League) {
        // With results up to round 10 of 30, rounds 11 to 31 are accepted; 31 puts the position
        // round after the present season.
        const int first = LastRoundWithResults(*m_League) + 1;
        dx.Text(kIdRound, m_Round, first, m_League->m_NumRounds + 1);
    } else {
        // No range while loading, because m_Round starts at 0, which is outside it.
        dx.Text(kIdRound, m_Round);
    }
}
