/*
 * Helpers the picker dialogs share: tests on a fixture, the text for a team, the layout of a list
 * above OK and Cancel, and the handling of a list's selection. They keep no state of their own;
 * what they work on is passed in. FillRounds applies IsInSeason before it asks the caller's own
 * test.
 */
#include "document/PickerLists.h"

#include <bitset>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "platform/Dialog.h"

namespace PickerLists {

namespace {
// A round number is one byte: a mark for every value it can hold.
constexpr int kRoundValues = 256;
}  // namespace

bool IsFullyEntered(const CFixture& fixture) {
    return fixture.m_PlayedA && fixture.m_PlayedB;
}

bool IsInSeason(const League& league, const CFixture& fixture) {
    return fixture.m_Round >= 1 && fixture.m_Round <= league.m_NumRounds;
}

QString TeamName(const League& league, int number) {
    // The sign is tested before the cast: as a WORD, -1 would become 65535 and be looked up as a
    // team number.
    if (const CTeam* team = number > 0 ? league.FindTeam(static_cast<WORD>(number)) : nullptr) return team->m_Name;
    return QStringLiteral("Team %1").arg(number);
}

DialogTemplate ListPickerTemplate(int templateId, int width, int height, int listId, unsigned listStyle) {
    constexpr int kMargin = 7;
    constexpr int kButtonWidth = 50;
    constexpr int kButtonHeight = 14;
    constexpr int kButtonRow = 21;  // from the button's top to the dialog's bottom
    constexpr int kButtonGap = 16;
    const int buttonTop = height - kButtonRow;
    // Half the gap lies on each side of the middle. In a dialog of 160 by 150, OK starts at 80 -
    // 50 - 8 = 22 and Cancel at 22 + 50 + 16 = 88, ending 22 short of the right edge; the buttons'
    // top is 129 and the list is 129 - 8 - 7 = 114 high.
    const int okLeft = width / 2 - kButtonWidth - kButtonGap / 2;
    return DialogTemplate(templateId, QStringLiteral("Dialog"), width, height)
        .ListBox(listId, kMargin, kMargin, width - 2 * kMargin, buttonTop - kButtonGap / 2 - kMargin, listStyle)
        .DefButton(IDOK, QStringLiteral("OK"), okLeft, buttonTop, kButtonWidth, kButtonHeight)
        .Button(IDCANCEL, QStringLiteral("Cancel"), okLeft + kButtonWidth + kButtonGap, buttonTop, kButtonWidth,
                kButtonHeight);
}

std::optional<ItemData> TakeCurrentOrCancel(Dialog& dlg, int listId) {
    DlgItem list = dlg.Item(listId);
    const int row = list.GetCurSel();
    if (row < 0) {
        dlg.EndDialog(IDCANCEL);
        return std::nullopt;
    }
    return list.GetItemData(row);
}

void EnableOkOnSelection(Dialog& dlg, int listId) {
    dlg.Item(IDOK).Enable(dlg.Item(listId).GetSelCount() > 0);
}

int FillRounds(const League& league, DlgItem list, const std::function<bool(const CFixture&)>& passes, int preset) {
    std::bitset<kRoundValues> listed;
    int presetRow = -1;
    for (const CFixture* fixture : league.m_Fixtures) {
        // A round is marked only once a fixture of it has passed, so one that fails does not hide
        // a later fixture of the same round that passes.
        if (!IsInSeason(league, *fixture) || !passes(*fixture) || listed.test(fixture->m_Round)) continue;
        listed.set(fixture->m_Round);
        const QString text = QStringLiteral("%1 %2  %3 ")
                                 .arg(QStringLiteral("Rnd"))
                                 .arg(fixture->m_Round)
                                 .arg(fixture->m_DateDue.Format(QStringLiteral("%d %b %Y")));
        const int row = list.AddString(text);
        list.SetItemData(row, fixture->m_Round);
        // The row is noted as the entry is added, so it holds at the end only if later entries
        // land below it.
        if (fixture->m_Round == preset) presetRow = row;
    }
    return presetRow;
}

}  // namespace PickerLists
