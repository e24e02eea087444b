#pragma once

#include "admin/RecordEditSession.h"
#include "league/CAwards.h"
#include "platform/PropertyPage.h"

class League;

// "Manual Awards": the award categories given by hand in score entry, only a name each, edited on a
// working copy and committed with "Update". Deleting one deletes its issued awards, after a question.
class CDlg_Awards_PP2 : public PropertyPage {
public:
    static constexpr int kTemplateId = 174;
    static constexpr int kIdList = 1001;
    static constexpr int kIdAdd = 1002;
    static constexpr int kIdEdit = 1003;
    static constexpr int kIdDelete = 1004;
    static constexpr int kIdUpdate = 1005;
    static constexpr int kIdName = 1006;

    CDlg_Awards_PP2();

    // As the automatic page: false when "Save Changes?" was answered Yes.
    bool Settle();

    League* m_League = nullptr;

protected:
    void OnInitDialog() override;
    bool OnKillActive() override;

private:
    void FillList();
    void ShowCurrent();
    void OnSelect();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnUpdate();
    void OnNameChanged();

    RecordEditSession<CAwards> m_Session;
    int m_SelectionIndex = 0;
};
