#pragma once

#include "admin/RecordEditSession.h"
#include "league/CAwards.h"
#include "platform/PropertyPage.h"

class League;

// What the automatic and the manual award pages share: a list of their categories beside the buttons that
// edit one of them at a time on a working copy, committed with "Update", and the question "Save Changes?"
// before another action. Each page says what its list holds and what its buttons do to a category.
class AwardCategoryPage : public PropertyPage {
public:
    static constexpr int kIdList = 1001;
    static constexpr int kIdAdd = 1002;
    static constexpr int kIdEdit = 1003;
    static constexpr int kIdDelete = 1004;
    static constexpr int kIdUpdate = 1005;
    static constexpr int kIdName = 1006;

    // Before another action and as the sheet closes: a category not committed asks "Save Changes?".
    // Returns false when Yes committed it (the action is then not carried out).
    bool Settle();

    League* m_League = nullptr;

protected:
    // Connects the list and the four buttons to the handlers below.
    explicit AwardCategoryPage(const DialogTemplate& pageTemplate);

    bool OnKillActive() override;
    // The category chosen in the list becomes the one shown.
    void OnSelect();

    // Shows the session's current category, none editable.
    virtual void ShowCurrent() = 0;
    virtual void OnAdd() = 0;
    virtual void OnEdit() = 0;
    virtual void OnDelete() = 0;
    virtual void OnUpdate() = 0;

    RecordEditSession<CAwards> m_Session;
    int m_SelectionIndex = 0;
};
