#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

// The league's floating substitutes: active bowlers without a team, one or two to a line.
class CRepItem_Floaters : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Floaters";

    CRepItem_Floaters();

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte; in old files it may hold nothing at all.
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Floating Subs"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;
    // Each lay-out starts the list from its first substitute.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // A list longer than a page keeps the rows that stand above the page's foot and carries the rest on in a
    // part of its own, under the captions again (its title only on the first part). A row taller than the room a
    // page leaves below the title and captions (a substitute's figures a line each at a large size) keeps the
    // lines of it that fit and carries the rest on likewise, under the substitute's name again; a row a page holds
    // moves to it whole.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    // Whether this is a part of the list that a page broke, carrying its rows on.
    bool CarriesListOn() const { return m_Lines->first > 0; }
    // Whether the last drawing of this part started inside a row, carrying on the lines of a row taller than a
    // page; for what tells the list's breaks apart from outside, never for drawing.
    bool CarriesRowOn() const { return *m_StartsInsideRow; }
    // Whether the last drawing put every figure and number below the name, a line each, where the figures could
    // not stand across the page; for what tells the list's forms apart from outside, never for drawing.
    bool DrewEveryValueStacked() const { return *m_ValuesStacked; }

    // Kind, page, spare byte, the layout flag and the three fonts.
    void CopyFrom(const CRepItem_Floaters& other);

    BYTE m_TwoPerLine = 0;  // two substitutes side by side; no control sets it, files carry it
    CFontData m_TitleFont;
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
    // The printed lines of the list's rows this part draws, counted over the rows one after the other (a row:
    // one substitute, or two side by side, on one line or more); set by the lay-out, not stored.
    WorkedOut<RowRange> m_Lines;

private:
    WorkedOut<bool> m_ValuesStacked;
    WorkedOut<bool> m_StartsInsideRow;
    // The lines each row of the list takes at the item's fonts, and the lines of its captions.
    struct RowLines {
        int captions = 0;
        std::vector<int> rows;
        // For each printed line, counted over the rows, whether it goes on from the line above: a value below
        // its caption, or a number's further line where it breaks over lines.
        std::vector<bool> follows;
        // A row's lines, each marked where it goes on from the line above.
        void Add(const std::vector<bool>& rowFollows);
        int Total() const;
        // Which line of its row the printed line, counted over the rows, is: 0 for the row's first, the name's.
        int LineOfRow(int line) const;
        // Whether a part may start at the printed line: never between a caption and the value below it, nor inside
        // a number.
        bool MayStartAt(int line) const;
    };
    RowLines LinesOfRows(ReportDc& dc) const;
    // The height of the part drawing the printed lines [first, end) of the rows: its title on the first part only,
    // and the substitute's name again where it starts inside his row.
    int PartHeight(const RowLines& lines, int first, int end) const;
};
