#include "admin/AwardCategories.h"

#include <algorithm>

#include "league/League.h"

namespace AwardCategories {

CAwards* Commit(League& doc, RecordEditSession<CAwards>& session, bool manual) {
    CAwards* edited = session.Current();
    if (!session.IsEditing() || !edited) return nullptr;
    if (manual) edited->m_RuleType = AwardRule::Manual;
    CAwards* committed = nullptr;
    if (session.IsNew()) {
        const auto reusable = std::find_if(doc.m_AwardDefinitions.begin(), doc.m_AwardDefinitions.end(),
                                           [](const CAwards* a) { return a->m_Extra1 != 0; });
        if (reusable != doc.m_AwardDefinitions.end()) {
            CAwards* record = *reusable;
            const WORD id = record->m_Id;
            record->Copy(*edited);
            record->m_Id = id;
            record->m_Extra1 = 0;
            session.Drop();
            session.Show(record);
            committed = record;
        } else {
            int highest = -1;
            for (const CAwards* a : doc.m_AwardDefinitions) highest = std::max<int>(highest, a->m_Id);
            edited->m_Id = static_cast<WORD>(highest + 1);
            edited->m_Extra1 = 0;
            committed = session.Commit(doc.m_AwardDefinitions);
        }
    } else {
        committed = session.Commit(doc.m_AwardDefinitions);
    }
    if (committed) doc.MarkModified();
    return committed;
}

void MarkDeleted(League& doc, CAwards& category) {
    category.m_Extra1 = 1;
    category.m_Description = kDeletedName;
    doc.MarkModified();
}

}  // namespace AwardCategories
