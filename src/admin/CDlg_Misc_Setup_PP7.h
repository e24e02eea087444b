#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Association": the outside association's membership types. Bowlers refer to a type by its position,
// so types are renamed or added at the end, never removed or moved.
class CDlg_Misc_Setup_PP7 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdTypes = 1029;
    static constexpr int kIdSelectedName = 1016;
    static constexpr int kIdNewName = 1017;
    static constexpr int kIdUpdate = 1196;
    static constexpr int kIdAddNew = 1197;

    CDlg_Misc_Setup_PP7();

protected:
    void OnInitDialog() override;

private:
    void FillTypes(int selected);
    void OnUpdate();
    void OnAddNew();
};
