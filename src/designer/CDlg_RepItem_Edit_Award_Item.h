#pragma once

#include <array>

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"

class ShownLeague;
class CRepItem_Awards;

// A page of the awards item's dialog. Both pages edit the one working copy, every change at once, and
// each shows the item's style as a box of its own: shown again, the page takes the style the other set.
class AwardItemPage : public PropertyPage {
public:
    ShownLeague* m_Shown = nullptr;
    CRepItem_Awards* m_pItem = nullptr;

protected:
    // `styleBox` is ticked for the individual list when `tickedMeansIndividual`, else for the table.
    AwardItemPage(const DialogTemplate& pageTemplate, int styleBox, bool tickedMeansIndividual);

    void OnSetActive() override;
    // Shows the item's style in the style box.
    void ShowStyle();
    // Enables the controls the style shown uses.
    virtual void Enable() = 0;

private:
    int m_StyleBox;
    bool m_TickedMeansIndividual;
};

// The "Individual" page (template 139): the individual list's settings.
class CDlg_RepItem_Edit_Award_Item_Pp1 : public AwardItemPage {
public:
    static constexpr int kTemplateId = 139;
    static constexpr int kIdIndividual = 1048;
    static constexpr int kIdFirstOnly = 1049;
    static constexpr int kIdHighestOnly = 1050;
    static constexpr int kIdAllAwards = 1051;
    static constexpr int kIdCategory = 1046;
    static constexpr int kIdSex = 1047;
    static constexpr int kIdAllRounds = 1052;
    static constexpr int kIdCurrentRoundOnly = 1053;
    static constexpr int kIdFromLabel = 1057;
    static constexpr int kIdFrom = 1055;
    static constexpr int kIdToLabel = 1058;
    static constexpr int kIdTo = 1056;
    static constexpr int kIdExcludeResigned = 1054;
    static constexpr int kIdPrintTitle = 1003;

    CDlg_RepItem_Edit_Award_Item_Pp1();

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& PageTemplate();
    void Enable() override;
    void OnPair(int clicked, int other);
    void OnRoundBox(int clicked, int other);
};

// The "Hi Awards Style" page (template 140): the four-column table's settings.
class CDlg_RepItem_Edit_Award_Item_Pp2 : public AwardItemPage {
public:
    static constexpr int kTemplateId = 140;
    static constexpr int kIdHiAwardsStyle = 1021;
    static constexpr int kIdNumberLabel = 1063;
    static constexpr int kIdNumber = 1002;
    static constexpr int kIdColumnLabel = 1038;     // to 1041
    static constexpr int kIdColumnCategory = 1029;  // to 1032
    static constexpr int kIdColumnSex = 1059;       // to 1062
    static constexpr int kIdNotUsedLabel = 1064;
    static constexpr int kIdColumnUnused = 1022;  // to 1025
    static constexpr int kColumns = 4;

    CDlg_RepItem_Edit_Award_Item_Pp2();

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& PageTemplate();
    void Enable() override;
};

// "Edit Awards Report Details" (template 138): the two pages, the two fonts and "Apply fonts to all
// these report items", all on a working copy that the item's Edit takes back after OK only.
class CDlg_RepItem_Edit_Award_Item : public Dialog {
public:
    static constexpr int kTemplateId = 138;
    static constexpr int kIdHeaderFont = 1065;
    static constexpr int kIdHeaderFontText = 1002;
    static constexpr int kIdDetailFont = 1066;
    static constexpr int kIdDetailFontText = 1003;
    static constexpr int kIdApplyFonts = 1021;

    CDlg_RepItem_Edit_Award_Item(ShownLeague* shown, CRepItem_Awards& copy);

    ShownLeague* m_Shown;
    CRepItem_Awards* m_pItem;
    BOOL m_ApplyFontsToAll = FALSE;
    PropertySheet m_Sheet;
    CDlg_RepItem_Edit_Award_Item_Pp1 m_Page1;
    CDlg_RepItem_Edit_Award_Item_Pp2 m_Page2;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& AwardsTemplate();
    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
};

// Fills a list with the league's award categories that are not deleted, each row carrying its
// category's id, and selects the row of `id` (none when no category has it).
void ShowAwardCategories(Dialog& dialog, int listId, const ShownLeague* shown, WORD id);
