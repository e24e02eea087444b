/*
 * Lets the user pick one match from a list narrowed by played state and by round or team. Opening
 * the dialog runs each fixture of the league through Passes and stores its pointer with its row;
 * OK or a double-click reads that pointer back into m_Fixture.
 */
#include "document/CDlg_Select_Fixture.h"

#include "document/PickerLists.h"
#include "league/CFixture.h"
#include "league/League.h"

CDlg_Select_Fixture::CDlg_Select_Fixture() : Dialog(SelectFixtureTemplate()) {
    OnDoubleClick(kIdList, [this] { OnOK(); });
}

const DialogTemplate& CDlg_Select_Fixture::SelectFixtureTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 236, 150)
                                        .ListBox(kIdList, 7, 7, 222, 114)
                                        .DefButton(IDOK, QStringLiteral("OK"), 62, 129, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 124, 129, 50, 14);
    return t;
}

bool CDlg_Select_Fixture::Passes(const CFixture& fixture) const {
    // Dereferences m_League unchecked, so it may only be called once the league is known to be
    // set, as OnInitDialog does.
    if (!PickerLists::IsInSeason(*m_League, fixture) || fixture.IsByeMatch()) return false;
    if (PickerLists::IsFullyEntered(fixture) != (m_PlayedOnly != 0)) return false;
    // m_ByRound picks one criterion and the other is ignored: by round, m_TeamId has no effect.
    if (m_ByRound) return m_Round == 0 || fixture.m_Round == m_Round;
    return m_TeamId == 0 || fixture.m_TeamA == m_TeamId || fixture.m_TeamB == m_TeamId;
}

void CDlg_Select_Fixture::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select Fixture"));
    DlgItem list = Item(kIdList);
    if (m_League) {
        for (CFixture* fixture : m_League->m_Fixtures) {
            if (!Passes(*fixture)) continue;
            const QString text = QString::asprintf("%s %2d   ", "Rnd", int(fixture->m_Round)) +
                                 PickerLists::TeamName(*m_League, fixture->m_TeamA) + QStringLiteral(" v ") +
                                 PickerLists::TeamName(*m_League, fixture->m_TeamB);
            list.SetItemDataPtr(list.AddString(text), fixture);
        }
    }
    if (list.GetCount() > 0) {
        list.SetCurSel(0);
        // Set before the user has chosen anything, so a non-null m_Fixture does not mean OK was
        // pressed; only the dialog's result tells.
        m_Fixture = list.GetItemDataPtr<CFixture>(0);
    }
    SetFocus(kIdList);
}

void CDlg_Select_Fixture::OnOK() {
    const std::optional<ItemData> fixture = PickerLists::TakeCurrentOrCancel(*this, kIdList);
    if (!fixture) return;
    m_Fixture = reinterpret_cast<CFixture*>(*fixture);
    EndDialog(IDOK);
}
