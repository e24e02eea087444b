// PLACEHOLDERS. Services of other parts of the program that the league file calls and that are not
// written yet. Each stands in with the least the league file needs and says what it leaves out; the
// part that owns a service replaces it, and deletes it from here, when it lands.
#include "league/CQuorvelDoc.h"
#include "reports/CRepForm.h"

// Placeholder for the lane allocation: the lane table keeps what it has.
void CQuorvelDoc::BuildLaneTable(int) {}

// Placeholder for the new league's default layout: an empty layout, without its three items.
std::unique_ptr<CRepForm> CQuorvelDoc::CreateDefaultReport() {
    return std::make_unique<CRepForm>();
}

// Placeholder for the schedule changes: no pseudo team is built.
int CQuorvelDoc::BuildFloatingSubsTeam() {
    m_pFloatingSubsTeam.reset();
    return 0;
}

// Placeholders for the evaluation driver's small services: nothing is counted or assigned.
void CQuorvelDoc::UpdateSplitSeasonState() {}
void CQuorvelDoc::AssignJuniorCategories() {}
void CQuorvelDoc::CountFixturesPerRound() {}
