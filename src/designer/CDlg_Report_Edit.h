#pragma once

#include <QString>

#include "platform/Dialog.h"
#include "platform/ObjectList.h"
#include "reports/CRepItem.h"

class ShownLeague;
class CRepForm;

// "Standings Report Edit" (template 132): the current layout's title, heading font and items. It never
// edits the layout's items: it works on copies, which it owns in row order until OK hands them to the
// layout (Cancel drops them). While it is open the document refers to the copies
// (CQuorvelDoc::m_pReportEditList), for the item dialogs that apply their fonts to every item of a kind.
// The opener presets m_Name and, after IDOK, stores it as the layout's name.
class CDlg_Report_Edit : public Dialog {
public:
    static constexpr int kTemplateId = 132;
    static constexpr int kIdTitleLabel = 1003;
    static constexpr int kIdName = 1002;
    static constexpr int kIdFont = 1004;
    static constexpr int kIdFontText = 1005;
    static constexpr int kIdItemList = 1011;
    static constexpr int kIdAdd = 1007;
    static constexpr int kIdMoveUp = 1008;
    static constexpr int kIdEdit = 1006;
    static constexpr int kIdMoveDown = 1010;
    static constexpr int kIdRemove = 1009;

    CDlg_Report_Edit();
    ~CDlg_Report_Edit() override;

    ShownLeague* m_Shown = nullptr;
    CRepForm* m_pReport = nullptr;
    QString m_Name;
    QString m_TitleFontText;

    // The working copies, in row order (for tests and the item dialogs).
    const ObjectList<CRepItem>& WorkingCopies() const { return m_Copies; }

    // A new item of a kind the picker offers, with the league's extra defaults of its kind and its
    // default fonts; a kind outside the layout kinds gives a plain item of kind 0.
    static std::unique_ptr<CRepItem> MakeNewItem(ShownLeague& shown, BYTE kind);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    static const DialogTemplate& ReportEditTemplate();

    void OnTitleFont();
    void OnAddItem();
    void OnMoveItemUp() { MoveSelected(-1); }
    void OnMoveItemDown() { MoveSelected(+1); }
    void OnEditItem();
    void OnRemoveItem();

    void MoveSelected(int step);
    // Puts row index back in step with m_Copies (its text is the copy's name) and selects it.
    void ShowRow(int index, bool insert);
    // The document no longer refers to the copies.
    void ReleaseEditList();

    ObjectList<CRepItem> m_Copies;
};
