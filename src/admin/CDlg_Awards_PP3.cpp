/*
 * Lists the manual awards already issued and lets the user change an award's game and category or
 * delete it. Rebuild fills the category combo and then the award list each time the page becomes
 * active, and m_Current points at the award on show. OnEdit unlocks the fields, OnChange sets
 * m_Changed, and OnUpdate writes straight into the league's award. Settle must run before
 * m_Current moves to another award, because a pending change belongs to the old one.
 */
#include "admin/CDlg_Awards_PP3.h"

#include "admin/LiveEditing.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"
#include "platform/DataExchange.h"
#include "platform/UiHost.h"

namespace {

using P = CDlg_Awards_PP3;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(P::kTemplateId, QStringLiteral("Edit Manual Awards Issued"), 370, 140)
            .ListBox(P::kIdList, 7, 7, 220, 106, Style::kSorted)
            .Button(P::kIdDelete, QStringLiteral("Delete"), 7, 118, 50, 14)
            .Button(P::kIdEdit, QStringLiteral("Edit"), 62, 118, 50, 14)
            .Label(IDC_STATIC, QStringLiteral("Name"), 234, 7, 60, 8)
            .Label(P::kIdName, QString(), 234, 17, 129, 8)
            .Label(IDC_STATIC, QStringLiteral("Date"), 234, 30, 60, 8)
            .Label(P::kIdDate, QString(), 234, 40, 129, 8)
            .Combo(P::kIdCategory, 234, 54, 129, 80, Style::kSorted)
            .Label(IDC_STATIC, QStringLiteral("Game"), 234, 74, 30, 8)
            .Edit(P::kIdGame, 266, 72, 30, 12, Style::kDigitsOnly)
            .Button(P::kIdUpdate, QStringLiteral("Update"), 313, 118, 50, 14);
    return t;
}

// What a line and the labels show of an award; a bowler or match that is gone shows as unknown.
struct AwardView {
    QString name = QStringLiteral("???");
    // The question marks are escaped because two of them followed by a slash form a trigraph for a
    // backslash in older C++ modes.
    QString shortDate = QStringLiteral("\?\?/\?\?/\?\?\?\?");
    QString longDate;
};

// The name needs only the player, but the dates need the match as well, since the two sides can
// have played on different days and the player's side decides which date counts.
AwardView ViewOf(const League& league, const CAwardData& award) {
    AwardView view;
    const CPlayer* player = league.FindPlayer(award.m_PlayerNumber);
    const CFixture* match = league.FindFixture(award.m_Round, award.m_MatchNumber);
    if (player) view.name = player->m_FullName;
    if (player && match) {
        const CTime& date =
            match->IsPlayerInSideA(award.m_PlayerNumber, TRUE) ? match->m_DatePlayedA : match->m_DatePlayedB;
        view.shortDate = date.Format(QStringLiteral("%d/%m/%Y"));
        view.longDate = date.Format(QStringLiteral("%A, %B %d, %Y"));
    }
    return view;
}

}  // namespace

CDlg_Awards_PP3::CDlg_Awards_PP3() : PropertyPage(PageTemplate()) {
    OnSelChange(kIdList, [this] { OnSelect(); });
    OnClicked(kIdEdit, [this] { OnEdit(); });
    OnClicked(kIdDelete, [this] { OnDelete(); });
    OnClicked(kIdUpdate, [this] { OnUpdate(); });
    OnChanged(kIdGame, [this] { OnChange(); });
    OnSelChange(kIdCategory, [this] { OnChange(); });
}

void CDlg_Awards_PP3::OnSetActive() {
    PropertyPage::OnSetActive();
    Rebuild();
}

void CDlg_Awards_PP3::Rebuild() {
    m_Changed = false;
    // The old pointer is dropped first, because FillAwards does not run when there is no manual
    // category, and nothing else here would reset it.
    m_Current = nullptr;
    EnableItem(kIdUpdate, false);
    FillCategories();
    DlgItem awards = Item(kIdList);
    awards.ResetContent();
    // With no manual category the award list stays empty, so the branch below locks the page and
    // blanks its labels.
    if (Item(kIdCategory).GetCount() > 0) FillAwards();
    if (awards.GetCount() == 0) {
        for (int id : {kIdDelete, kIdUpdate, kIdEdit, kIdGame, kIdCategory}) EnableItem(id, false);
        SetItemText(kIdName, QString());
        SetItemText(kIdDate, QString());
        SetItemText(kIdGame, QString());
    } else {
        for (int id : {kIdDelete, kIdEdit}) EnableItem(id, true);
    }
}

void CDlg_Awards_PP3::FillCategories() {
    DlgItem list = Item(kIdCategory);
    list.ResetContent();
    int last = -1;
    for (const CAwards* category : m_League->m_AwardDefinitions) {
        if (category->m_Extra1 != 0 || category->m_RuleType != AwardRule::Manual) continue;
        last = list.AddString(category->m_Description);
        list.SetItemData(last, category->m_Id);
    }
    // Each insertion overwrites the row number, so it is right for the category added last even in
    // a sorted list. With no category it is still -1, which selects nothing and disables the
    // combo.
    list.SetCurSel(last);
    EnableItem(kIdCategory, last >= 0);
}

void CDlg_Awards_PP3::FillAwards() {
    DlgItem list = Item(kIdList);
    list.ResetContent();
    int last = -1;
    for (CAwardData* award : m_League->m_AwardResults) {
        if (award->m_RuleType != AwardRule::Manual) continue;
        const CAwards* category = m_League->FindAwardDefinition(award->m_AwardId);
        // An award can outlive its category, so a failed lookup gets a fixed text instead of a
        // null access.
        const QString categoryName = category ? category->m_Description : QStringLiteral("Deleted Category");
        const AwardView view = ViewOf(*m_League, *award);
        last = list.AddString(QStringLiteral("%1 - %2 : %3").arg(view.shortDate, categoryName, view.name));
        list.SetItemDataPtr(last, award);
    }
    list.SetCurSel(last);
    m_Current = last >= 0 ? list.GetItemDataPtr<CAwardData>(last) : nullptr;
    ShowCurrent();
}

void CDlg_Awards_PP3::ShowCurrent() {
    m_Changed = false;
    for (int id : {kIdGame, kIdCategory, kIdUpdate}) EnableItem(id, false);
    // The fields are locked before this test, so they end up disabled even when no award is
    // selected.
    if (!m_Current) return;
    const AwardView view = ViewOf(*m_League, *m_Current);
    SetItemText(kIdName, view.name);
    SetItemText(kIdDate, view.longDate);
    SetItemInt(kIdGame, m_Current->m_Game);
    DlgItem categories = Item(kIdCategory);
    int row = -1;
    for (int r = 0; r < categories.GetCount(); ++r)
        if (categories.GetItemData(r) == m_Current->m_AwardId) row = r;
    // An award whose category is not in the combo leaves the row at -1 and shows no selection;
    // OnUpdate then keeps its stored id.
    categories.SetCurSel(row);
}

void CDlg_Awards_PP3::Settle() {
    // Settle is public and may be called when the page has no window; without one, or without a
    // change, there is nothing to ask.
    if (!IsCreated() || !m_Changed) return;
    if (MessageBox(QStringLiteral("Save Changes?"), MB_YESNO | MB_ICONQUESTION) == IDYES) OnUpdate();
    m_Changed = false;
}

bool CDlg_Awards_PP3::OnKillActive() {
    Settle();
    // Shows the stored values again and locks the fields, so the page does not keep a dropped
    // amendment on display. Leaving the page is never refused.
    ShowCurrent();
    return true;
}

void CDlg_Awards_PP3::OnSelect() {
    // Must come before m_Current changes: a Yes runs OnUpdate, which writes to m_Current, and the
    // amendment would otherwise land on the newly selected award.
    Settle();
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    m_Current = row >= 0 ? list.GetItemDataPtr<CAwardData>(row) : nullptr;
    ShowCurrent();
}

void CDlg_Awards_PP3::OnEdit() {
    if (Item(kIdList).GetCount() == 0) return;
    EnableItem(kIdGame, true);
    // Only the fields open here; "Update" waits until OnChange reports a change.
    EnableItem(kIdCategory, true);
}

void CDlg_Awards_PP3::OnChange() {
    if (!m_Current) return;
    m_Changed = true;
    for (int id : {kIdGame, kIdCategory, kIdUpdate}) EnableItem(id, true);
}

void CDlg_Awards_PP3::OnUpdate() {
    if (!m_Current) return;
    int game = m_Current->m_Game;
    DataExchange dx(*this, true);
    ExchangeUnsigned(dx, kIdGame, game, 0, kWordMax);
    // A refused game number returns before either field is written, so category and game are taken
    // together or not at all.
    if (dx.Failed()) return;
    DlgItem categories = Item(kIdCategory);
    const int row = categories.GetCurSel();
    if (row >= 0) m_Current->m_AwardId = static_cast<WORD>(categories.GetItemData(row));
    m_Current->m_Game = static_cast<WORD>(game);
    m_League->MarkModified();
    ShowCurrent();
}

void CDlg_Awards_PP3::OnDelete() {
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    if (row < 0) return;
    if (MessageBox(QStringLiteral("Confirm Delete"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
    CAwardData* award = list.GetItemDataPtr<CAwardData>(row);
    // Cleared before the removal so that the page keeps no pointer to an award the league no
    // longer holds.
    if (m_Current == award) m_Current = nullptr;
    m_League->m_AwardResults.Remove(award);
    m_League->MarkModified();
    // The list still has a row pointing at the removed award, so it is built anew; this also
    // discards a pending amendment.
    Rebuild();
}
