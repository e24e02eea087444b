/*
 * Edits four blind score rules, one combined and three by category, through pointers to the
 * owner's working copies. The chosen method decides which fields of a rule the two edits of its
 * row stand for; ValueA and ValueB make that choice both for showing and for storing. A change of
 * method or of the combined box runs ShowCategories, which refreshes labels, numbers and enabling
 * in all rows. Typed numbers are stored at once through TakeNumber. The pointers must be set
 * before the page is initialised.
 */
#include "admin/CDlg_Blind_Score_PP1.h"

#include "admin/LiveEditing.h"
#include "league/CBlindScore.h"
#include "league/NameTables.h"
#include "platform/DataExchange.h"

namespace {

using P = CDlg_Blind_Score_PP1;

// The position of a text is its method code: OnInitDialog stores the index as item data and
// OnMethodChanged writes it to the rule. Reordering the texts would change the meaning of stored
// rules.
const std::array<const char*, kBlindMethodCount> kMethodEntries{"Flat Score",
                                                                "Player Average Percentage",
                                                                "Player Average Less Pins",
                                                                "Team Average Percentage",
                                                                "Player Avg And Hcp Percentage",
                                                                "Player Avg And Hcp Less Pins",
                                                                "Opponent Avg Less Pins",
                                                                "Opponent Avg Percentage"};

bool UsesEditA(BYTE method) {
    return method == CBlindScore::FlatScore || method == CBlindScore::PlayerAvgAndHcpLessPins;
}

// Guards the lookup in kBlindMethodNames, since a stored method byte can lie beyond the table.
bool KnownMethod(BYTE method) {
    return method < kBlindMethodCount;
}

}  // namespace

CDlg_Blind_Score_PP1::CDlg_Blind_Score_PP1() : PropertyPage(PageTemplate()) {
    OnClicked(kIdAppliesToAll, [this] {
        // The switch for all categories is kept in the combined rule, row 0; the flag in the other
        // three is not used here.
        m_BlindScores[0]->m_AppliesToAll = GetCheck(kIdAppliesToAll) ? TRUE : FALSE;
        ShowCategories();
    });
    for (int r = 0; r < kRows; ++r) {
        OnSelChange(kIdMethod[r], [this, r] { OnMethodChanged(r); });
        OnChanged(kIdEditA[r], [this, r] { OnEditAChanged(r); });
        OnChanged(kIdEditB[r], [this, r] { OnEditBChanged(r); });
    }
}

const DialogTemplate& CDlg_Blind_Score_PP1::PageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(169, QStringLiteral("Blind Scores"), 375, 116);
        const auto addRow = [&d](int r, int y) {
            d.Combo(kIdMethod[r], 60, y, 130, 100);
            d.Label(kIdLabelA[r], QString(), 196, y + 2, 28, 8, Style::kRight);
            d.Edit(kIdEditA[r], 228, y, 32, 12);
            d.Label(kIdLabelB[r], QString(), 266, y + 2, 34, 8, Style::kRight);
            d.Edit(kIdEditB[r], 304, y, 32, 12);
        };
        d.GroupBox(IDC_STATIC, QStringLiteral("Combined Categories"), 7, 4, 361, 30);
        d.CheckBox(kIdAppliesToAll, QString(), 14, 17, 12, 10);
        addRow(0, 16);
        d.GroupBox(IDC_STATIC, QStringLiteral("Separate Categories"), 7, 38, 361, 76);
        const std::array<const char*, kRows> names{"", "Male", "Female", "Junior"};
        for (int r = 1; r < kRows; ++r) {
            // Rows 1 to 3 land at 51, 70 and 89, inside the lower group box.
            const int y = 32 + 19 * r;
            d.Label(IDC_STATIC, QString::fromLatin1(names[r]), 14, y + 2, 40, 8);
            addRow(r, y);
        }
        return d;
    }();
    return t;
}

// Returns a reference, so the same choice serves reading and writing. Methods without an edit A
// also get m_FlatGross, but their edit is hidden or disabled.
WORD& CDlg_Blind_Score_PP1::ValueA(CBlindScore& score) {
    return score.m_Method == CBlindScore::PlayerAvgAndHcpLessPins ? score.m_HcpDeduction : score.m_FlatGross;
}

WORD& CDlg_Blind_Score_PP1::ValueB(CBlindScore& score) {
    switch (score.m_Method) {
        case CBlindScore::FlatScore:
            return score.m_FlatScore;
        case CBlindScore::PlayerAverageLessPins:
        case CBlindScore::PlayerAvgAndHcpLessPins:
        case CBlindScore::OpponentAvgLessPins:
            return score.m_Pins;
        // Takes the percentage methods and also unknown ones, whose percentage is shown but which
        // OnEditBChanged refuses to change.
        default:
            return score.m_Percentage;
    }
}

// The file keeps the pins and the handicap deduction in one byte each.
int CDlg_Blind_Score_PP1::MaxA(CBlindScore& score) {
    // Comparing addresses ties the limit to the field ValueA picked, so the method choice is not
    // repeated here.
    return &ValueA(score) == &score.m_HcpDeduction ? kByteMax : kWordMax;
}

int CDlg_Blind_Score_PP1::MaxB(CBlindScore& score) {
    return &ValueB(score) == &score.m_Pins ? kByteMax : kWordMax;
}

void CDlg_Blind_Score_PP1::OnInitDialog() {
    PropertyPage::OnInitDialog();
    for (int r = 0; r < kRows; ++r) {
        DlgItem list = Item(kIdMethod[r]);
        for (int m = 0; m < kBlindMethodCount; ++m) {
            list.SetItemData(list.AddString(QString::fromLatin1(kMethodEntries[m])), static_cast<ItemData>(m));
        }
        // A stored method that names no entry shows none and stays until the user chooses one.
        const BYTE method = m_BlindScores[r]->m_Method;
        // The combo is not sorted, so the row equals the method code and can be selected directly.
        list.SetCurSel(KnownMethod(method) ? method : -1);
        SetItemInt(kIdEditA[r], ValueA(*m_BlindScores[r]));
    }
    SetCheck(kIdAppliesToAll, m_BlindScores[0]->m_AppliesToAll ? 1 : 0);
    ShowCategories();
}

void CDlg_Blind_Score_PP1::ShowCategories() {
    const bool oneRule = GetCheck(kIdAppliesToAll) != 0;
    for (int r = 0; r < kRows; ++r) {
        CBlindScore& score = *m_BlindScores[r];
        const BYTE method = score.m_Method;
        QString labelA;
        if (m_HandicapLeague && method == CBlindScore::FlatScore) labelA = QStringLiteral("Hcp");
        if (m_HandicapLeague && method == CBlindScore::PlayerAvgAndHcpLessPins) labelA = QStringLiteral("Hcp -");
        SetItemText(kIdLabelA[r], labelA);
        SetItemText(kIdLabelB[r], KnownMethod(method) ? kBlindMethodNames[method] : QString());
        SetItemInt(kIdEditA[r], ValueA(score));
        SetItemInt(kIdEditB[r], ValueB(score));

        // The combined row and the separate rows exclude each other: with the box ticked row 0 is
        // open and rows 1 to 3 are locked, and without it the reverse.
        const bool editable = r == 0 ? oneRule : !oneRule;
        EnableItem(kIdMethod[r], editable);
        EnableItem(kIdEditB[r], editable);
        // The Combined row's edit A keeps its visibility while the row is off.
        if (r == 0 && !oneRule) {
            EnableItem(kIdEditA[r], false);
            continue;
        }
        const bool usesA = UsesEditA(method);
        EnableItem(kIdEditA[r], editable && usesA);
        ShowItem(kIdEditA[r], usesA);
    }
}

void CDlg_Blind_Score_PP1::OnMethodChanged(int row) {
    const int selected = Item(kIdMethod[row]).GetCurSel();
    if (selected < 0) return;
    m_BlindScores[row]->m_Method = static_cast<BYTE>(Item(kIdMethod[row]).GetItemData(selected));
    // The new method can point the edits at other fields, so they are filled again. A number
    // entered for the old method stays in its own field and returns when that method is chosen
    // again, unless both share the field.
    ShowCategories();
}

void CDlg_Blind_Score_PP1::OnEditAChanged(int row) {
    CBlindScore& score = *m_BlindScores[row];
    // Field and limit both follow the row's present method, so m_Method must be up to date before
    // a number is taken.
    TakeNumber(kIdEditA[row], ValueA(score), MaxA(score));
}

void CDlg_Blind_Score_PP1::OnEditBChanged(int row) {
    CBlindScore& score = *m_BlindScores[row];
    if (!KnownMethod(score.m_Method)) return;
    TakeNumber(kIdEditB[row], ValueB(score), MaxB(score));
}

void CDlg_Blind_Score_PP1::TakeNumber(int id, WORD& field, int max) {
    DataExchange dx(*this, true);
    // Starts from the stored value, and the field is written only after the exchange succeeds, so
    // a half-typed or too large number changes nothing.
    int value = field;
    ExchangeUnsigned(dx, id, value, 0, max);
    if (!dx.Failed()) field = static_cast<WORD>(value);
}
