#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

class CPaymentItem;

// "Subs every round": the payments every bowler owes each round between a start and an end round (0
// leaves that end open). The treasurer's sheets add them up for the round they are made for.
class CDlg_Accounts_PP5 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kTemplateId = 251;
    static constexpr int kIdItems = 1029;
    static constexpr int kIdDescriptionLabel = 1194;
    static constexpr int kIdDescription = 1016;
    static constexpr int kIdAmount = 1003;
    static constexpr int kIdStart = 1006;
    static constexpr int kIdEnd = 1009;
    static constexpr int kIdUpdate = 1196;
    static constexpr int kIdNewGroup = 1807;
    static constexpr int kIdNewDescription = 1017;
    static constexpr int kIdNewAmount = 1004;
    static constexpr int kIdNewStart = 1007;
    static constexpr int kIdNewEnd = 1010;
    static constexpr int kIdAddNew = 1197;
    static constexpr int kIdAmountLabel = 1808;
    static constexpr int kIdRoundsLabel = 1270;
    static constexpr int kIdStartLabel = 1057;
    static constexpr int kIdFinishLabel = 1058;

    CDlg_Accounts_PP5();

protected:
    void OnInitDialog() override;
    void OnSetActive() override;

private:
    struct Entry {
        QString description;
        std::int32_t amount = 0;
        BYTE start = 0;
        BYTE end = 0;
    };

    CPaymentItem* SelectedItem();
    void FillItems(const CPaymentItem* selected);
    void OnItemChanged();
    void EnableUpdate();
    // The four edits of an item, checked: the rounds first, then the amount. Nothing on a refusal.
    std::optional<Entry> ReadEntry(int description, int amount, int start, int end);
    void OnUpdate();
    void OnAddNew();
};
