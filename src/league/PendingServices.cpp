// PLACEHOLDER. The new league's default report layout, which the league file gives a league without
// layouts, is not written yet. This stands in with the least the league file needs; the part that
// owns it replaces it, and deletes this file, when it lands.
#include "league/CQuorvelDoc.h"
#include "reports/CRepForm.h"

// An empty layout named "Untitled", without the default layout's three items.
std::unique_ptr<CRepForm> CQuorvelDoc::CreateDefaultReport() {
    return std::make_unique<CRepForm>();
}
