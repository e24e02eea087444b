#pragma once

#include <optional>

class CQuorvelDoc;
class ReportDc;
struct PrintInfo;

// The document operations the view calls for whatever display it shows: the display mode's lay-out
// and draw-page pair, and the evaluation of the whole league after a print job. Tests put a fake in
// their place to watch the view drive them.
class DisplayServices {
public:
    virtual ~DisplayServices() = default;
    // Lays the display of the document's mode out on the context and returns its number of pages;
    // nothing for a mode that has no display.
    virtual std::optional<int> LayOut(CQuorvelDoc& doc, ReportDc& dc);
    // Draws the items of the print information's current page of that display.
    virtual void DrawPage(CQuorvelDoc& doc, ReportDc& dc, const PrintInfo& info);
    virtual void Evaluate(CQuorvelDoc& doc);
};
