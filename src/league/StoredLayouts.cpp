/*
 * Sets up the score sheets' style and resets the layouts between leagues.
 */
#include "league/StoredLayouts.h"

// The league layer may include the stored layout.
#include "reports/CRepForm.h"
#include "reports/lists/CRepItem_ScoreSheet.h"

StoredLayouts::StoredLayouts() : m_pScoreSheetStyle(std::make_unique<CRepItem_ScoreSheet>(nullptr)) {}

StoredLayouts::~StoredLayouts() = default;

void StoredLayouts::ForgetLeague() {
    m_ReportForms.RemoveAll();
    m_pCurrentReport = nullptr;
}

void StoredLayouts::TakeNewScoreSheetStyle() {
    // The old style is still alive while its m_Shown is read; the assignment destroys it
    // afterwards.
    m_pScoreSheetStyle = std::make_unique<CRepItem_ScoreSheet>(m_pScoreSheetStyle->m_Shown);
}
