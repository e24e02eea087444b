#pragma once

#include <functional>
#include <vector>

#include "platform/PropertyPage.h"
#include "platform/Types.h"

// A page that edits working copies its dialog holds, for the opener to copy back after OK. A check box
// is taken at each click; a number edit when it loses the focus; everything again when the page is
// left and when the dialog's OK asks (TakeValues). A refused number keeps the working copy as it was.
// The page binds its controls in OnInitDialog, once the dialog has given it the working copies.
class WorkingCopyPage : public PropertyPage {
public:
    using PropertyPage::PropertyPage;

    // Takes every bound control into its working copy; false when a number was refused.
    bool TakeValues() { return UpdateData(true); }

protected:
    // An unsigned number of 0 to max.
    void BindNumber(int id, int* value, int max);
    // A check box; `clicked` runs after the tick is taken.
    void BindCheck(int id, BOOL* value, std::function<void()> clicked = {});
    void ClearBindings();

    void DoDataExchange(DataExchange& dx) override;

private:
    struct Binding {
        int id;
        int* number;
        BOOL* check;
        int max;
    };
    void Exchange(DataExchange& dx, const Binding& binding);

    std::vector<Binding> m_Bindings;
};
