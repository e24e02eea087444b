/*
 * Moves a category's four fields through the archive in the order the file holds them.
 */
#include "league/CJuniorCategory.h"

void CJuniorCategory::Serialize(Archive& ar) {
    ar.Io(m_Id);
    ar.Io(m_Name);
    ar.Io(m_MinAge);
    ar.Io(m_MaxAge);
}
