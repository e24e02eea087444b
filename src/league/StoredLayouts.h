#pragma once

#include <memory>

#include "platform/ObjectList.h"

class CRepForm;
class CRepItem_ScoreSheet;

// The report layouts and the score sheets' style: stored with the league, drawn by the report layer.
struct StoredLayouts {
    StoredLayouts();
    ~StoredLayouts();
    StoredLayouts(const StoredLayouts&) = delete;
    StoredLayouts& operator=(const StoredLayouts&) = delete;
    // What a new league does not inherit: the layouts and the current one. The style stays; each league
    // overwrites it.
    void ForgetLeague();
    // A league read from a file takes the score sheets' style of a league new to the run until the file
    // gives its own (an older version's file holds none); the style stays with its document.
    void TakeNewScoreSheetStyle();

    ObjectList<CRepForm> m_ReportForms;
    // The layout shown as the current report: an element of m_ReportForms, or null. A load makes it the
    // first; a save leaves out the items its last lay-out generated.
    CRepForm* m_pCurrentReport = nullptr;
    // The score sheets' style, owned for the whole run: DeleteContents keeps it, each league overwrites it.
    // A league on its own has a style of no document; a shown league makes its own.
    std::unique_ptr<CRepItem_ScoreSheet> m_pScoreSheetStyle;
};
