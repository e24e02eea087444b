#pragma once

#include "admin/AwardCategoryPage.h"

// "Manual Awards": the award categories given by hand in score entry, only a name each, edited on a
// working copy and committed with "Update". Deleting one deletes its issued awards, after a question.
class CDlg_Awards_PP2 : public AwardCategoryPage {
public:
    static constexpr int kTemplateId = 174;

    CDlg_Awards_PP2();

protected:
    void OnInitDialog() override;

private:
    void FillList();
    void ShowCurrent() override;
    void OnAdd() override;
    void OnEdit() override;
    // Only a named category can be committed.
    void OnNameChanged();
    // Takes the category's issued awards with it, after a question.
    void OnDelete() override;
    void OnUpdate() override;
};
