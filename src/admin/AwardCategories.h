#pragma once

#include <QString>

#include "admin/RecordEditSession.h"
#include "league/CAwards.h"

class League;

// What the two category pages of the awards sheet share.
namespace AwardCategories {

inline const QString kDeletedName = QStringLiteral("Deleted Category");

// Commits the session's edit to the league's categories and marks the league modified. A new
// category takes over the first deleted record (keeping its id) or is appended with the highest id +
// 1 (0 for the first): with gaps in a file's ids a count could hand out an id in use, and two
// categories would share their issued awards. `manual` makes the committed record a manual one.
// Returns the committed record (null when no edit ran).
CAwards* Commit(League& league, RecordEditSession<CAwards>& session, bool manual);

// Flags the category deleted and renames it; its record stays for the next new category.
void MarkDeleted(League& league, CAwards& category);

}  // namespace AwardCategories
