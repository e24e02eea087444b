/*
 * Stores an edited award category in the league and flags categories as deleted. The two work as a
 * pair: MarkDeleted sets m_Extra1, and Commit looks for that mark when it needs a record for a new
 * category.
 */
#include "admin/AwardCategories.h"

#include <algorithm>

#include "league/CAwards.h"
#include "league/League.h"

namespace AwardCategories {

CAwards* Commit(League& league, RecordEditSession<CAwards>& session, bool manual) {
    CAwards* edited = session.Current();
    if (!session.IsEditing() || !edited) return nullptr;
    // Set on the working copy before the branches, so it reaches the record whichever way it is
    // stored.
    if (manual) edited->m_RuleType = AwardRule::Manual;
    CAwards* committed = nullptr;
    if (session.IsNew()) {
        const auto reusable = std::find_if(league.m_AwardDefinitions.begin(), league.m_AwardDefinitions.end(),
                                           [](const CAwards* a) { return a->m_Extra1 != 0; });
        if (reusable != league.m_AwardDefinitions.end()) {
            CAwards* record = *reusable;
            // Kept across Copy, so the record ends with its own id whatever the working copy
            // carried.
            const WORD id = record->m_Id;
            record->Copy(*edited);
            record->m_Id = id;
            record->m_Extra1 = 0;
            // The contents are already copied, so the working copy can go; the session then shows
            // the league's record. `edited` must not be used from here on.
            session.Drop();
            session.Show(record);
            committed = record;
        } else {
            // Starting at -1 gives 0 for an empty list; ids 0, 1 and 5 give 6.
            int highest = -1;
            for (const CAwards* a : league.m_AwardDefinitions) highest = std::max<int>(highest, a->m_Id);
            edited->m_Id = static_cast<WORD>(highest + 1);
            edited->m_Extra1 = 0;
            committed = session.Commit(league.m_AwardDefinitions);
        }
    } else {
        committed = session.Commit(league.m_AwardDefinitions);
    }
    if (committed) league.MarkModified();
    return committed;
}

void MarkDeleted(League& league, CAwards& category) {
    category.m_Extra1 = 1;
    category.m_Description = kDeletedName;
    league.MarkModified();
}

}  // namespace AwardCategories
