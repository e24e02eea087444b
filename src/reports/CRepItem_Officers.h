#pragma once

#include <QString>
#include <memory>

#include "reports/CRepItem.h"
#include "reports/WorkedOut.h"

class CFontData;

// The league's four officers with their telephone numbers. Its names and numbers come from the
// document and its font from the page heading of what is shown, so it has no settings of its own to store.
class CRepItem_Officers : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Officers";

    CRepItem_Officers();

    const char* GetClassName() const override { return kClassName; }
    QString GetName() const override { return QStringLiteral("League Officers"); }
    // Two rows of 140 % of the font; the second row is drawn 130 % below the first.
    int GetHeight(ReportDc& dc) override;
    // The names only, without telephone numbers, in a two-column table.
    void WriteHTML(HtmlWriter& html) override;
    // President and Secretary, then Vice President and Treasurer: labels at the edges, entries inside.
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    void CopyFrom(const CRepItem_Officers& other) { CopySettings(*this, other); }

    // A layout's officers start every lay-out whole.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // Where its font makes the two rows taller than the page's room (72 points in a layout), the first row
    // stays and the second carries on to the next page; where the next page holds both, they move whole. A row
    // whose names stand below their labels breaks between its two officers too.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    // Where names stand below their labels, each officer is a block of his own that a page's foot may end
    // before, so that the first page under a large heading is not left empty: the item breaks at any page's foot.
    bool BreaksOnlyTallerThanAPage() const override { return !*m_OfficersApart; }
    // Whether the item is the part a break at a page's foot carried on (BreakOff made it); a record of the
    // lay-out, never stored.
    bool CarriedOnFromABreak() const { return m_CarriedOn; }
    // Whether the last drawing put a row's names on the lines below their labels, as a font too large for a
    // name to stay readable beside its label makes it; a record of the drawing, never stored.
    bool DrewNamesBelowLabels() const { return *m_NamesBelowLabels; }

    // The rows this item draws, from m_FirstRow up to m_EndRow (-1: the last): where its font makes the two
    // rows taller than a page (the largest sizes), the League Details print a row an item, so that they run
    // on over the pages, and a layout's breaks off the rows that do not fit; the item of the second row is
    // made afresh at every lay-out. Never stored.
    int m_FirstRow = 0;
    int m_EndRow = -1;

private:
    bool m_CarriedOn = false;
    WorkedOut<bool> m_NamesBelowLabels;
    // Whether a row the item draws puts its names below their labels, as last measured.
    WorkedOut<bool> m_OfficersApart;
    // Within the rows drawn, the officers drawn, from m_FromOfficer up to m_ToOfficer (-1: the last), counted
    // two a row: a break between a row's two officers sets them. A record of the lay-out, never stored.
    int m_FromOfficer = 0;
    int m_ToOfficer = -1;

    // The page heading's font: the layout's own in a layout, the league's in the League Details.
    CFontData& Font() const;
    int FirstRow() const;
    int EndRow() const;
    // The officers drawn, two a row, from the first up to the end: the rows' and the break's bounds together.
    int FirstOfficer() const;
    int EndOfficer() const;
    // The height of officers `first` up to `end` in the selected font: the rows they stand in, or the lines of
    // the one officer of a row drawn.
    int OfficersHeight(ReportDc& dc, int first, int end) const;
};
