/*
 * Lets the user pair a manual award category with a bowler of the match and a game number. Opening
 * fills both lists from the league, with record pointers as item data, and then loads the game
 * field. OK reads the game first, then turns the two current rows back into pointers and asks for
 * confirmation. The league and the match must be set before the dialog opens.
 */
#include "entry/CDlg_Apply_Manual_Awards.h"

#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/LeagueRecords.h"
#include "platform/DataExchange.h"

namespace {

const QString kDatePlayedFormat = QStringLiteral("%a %b %d %Y");

}  // namespace

CDlg_Apply_Manual_Awards::CDlg_Apply_Manual_Awards() : Dialog(ManualAwardsTemplate()) {}

const DialogTemplate& CDlg_Apply_Manual_Awards::ManualAwardsTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 220, 110)
                                        .Label(kIdHeading, QStringLiteral("Static"), 7, 7, 206, 8, Style::kCenter)
                                        .Combo(kIdCategory, 7, 22, 206, 100, Style::kSorted)
                                        .Combo(kIdBowler, 7, 42, 206, 100, Style::kSorted)
                                        .Label(kIdGameLabel, QStringLiteral("Static"), 7, 64, 30, 8)
                                        .Edit(kIdGame, 40, 62, 30, 12)
                                        .DefButton(IDOK, QStringLiteral("OK"), 7, 89, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 163, 89, 50, 14);
    return t;
}

void CDlg_Apply_Manual_Awards::OnInitDialog() {
    // Tested before anything else, because filling the lists and the heading dereferences both
    // pointers.
    if (!m_League || !m_pFixture) {
        ReportMisuse(QStringLiteral("the manual awards opened without their league or match"));
        EndDialog(IDCANCEL);
        return;
    }
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Apply Manual Awards"));
    SetItemText(IDOK, QStringLiteral("Apply"));
    SetItemText(kIdGameLabel, QStringLiteral("Game"));
    FillCategories();
    FillBowlers();
    // An award needs both a category and a bowler: with either list empty there is nothing to apply.
    EnableItem(IDOK, Item(kIdCategory).GetCount() > 0 && Item(kIdBowler).GetCount() > 0);
    // Gives a heading such as "Round 3   Tue Mar 14 2023".
    SetItemText(kIdHeading, QStringLiteral("%1 %2   %3")
                                .arg(QStringLiteral("Round"))
                                .arg(m_pFixture->m_Round)
                                .arg(m_pFixture->m_DatePlayed.Format(kDatePlayedFormat)));
    UpdateData(false);
}

void CDlg_Apply_Manual_Awards::FillCategories() {
    DlgItem list = Item(kIdCategory);
    list.ResetContent();
    for (const CAwards* category : m_League->m_AwardDefinitions) {
        // Categories with another rule type are left out, so a league without manual ones gives an
        // empty list and a disabled OK.
        if (category->m_RuleType != AwardRule::Manual) continue;
        list.SetItemDataPtr(list.AddString(category->m_Description), category);
    }
    if (list.GetCount() > 0) list.SetCurSel(0);
}

void CDlg_Apply_Manual_Awards::FillBowlers() {
    DlgItem list = Item(kIdBowler);
    list.ResetContent();
    // Whoever bowled a game for either side, pacers too; a game the side defaulted was bowled by nobody.
    for (const CPlayer* player : m_League->m_Players) {
        if (!m_pFixture->IsPlayerInFixture(player->m_Number, FALSE)) continue;
        list.SetItemDataPtr(list.AddString(player->m_FullName), player);
    }
    if (list.GetCount() > 0) list.SetCurSel(0);
}

void CDlg_Apply_Manual_Awards::DoDataExchange(DataExchange& dx) {
    // The upper bound of 65535 is the largest game number that fits the 16 bits of the issued
    // award.
    dx.Text(kIdGame, m_Game, 0, kMaxGame);
}

void CDlg_Apply_Manual_Awards::OnOK() {
    // A game number the exchange refuses keeps the dialog open, before the confirmation is asked.
    if (!UpdateData(true)) return;
    DlgItem categories = Item(kIdCategory);
    DlgItem bowlers = Item(kIdBowler);
    const int category = categories.GetCurSel();
    const int bowler = bowlers.GetCurSel();
    if (category < 0 || bowler < 0) return;
    // The type named here must be the one whose pointer was stored when the list was filled, as
    // item data carries no type. Both results are set before the question and stay set after a No
    // or a later Cancel, so the caller may use them only after IDOK.
    m_pAwardCategory = categories.GetItemDataPtr<CAwards>(category);
    m_pPlayer = bowlers.GetItemDataPtr<CPlayer>(bowler);
    const QString question =
        QStringLiteral("%1 '%2'\n%3\n%4")
            .arg(QStringLiteral("Award"), m_pAwardCategory->m_Description, QStringLiteral("To"), m_pPlayer->m_FullName);
    // Any answer but Yes returns to the open dialog, where the choice can be changed.
    if (MessageBox(question, MB_YESNO) != IDYES) return;
    EndDialog(IDOK);
}
