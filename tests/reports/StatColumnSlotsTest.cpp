#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/RecordingDc.h"
#include "reports/stats/CRepItem_StatColumn.h"

// The room of a text that starts at its cell's left edge runs to the next text drawn on the row, less a
// blank in its own font; the recording context makes every character half the font's height wide.
namespace {

class TextColumn : public CRepItem_StatColumn {
public:
    TextColumn(BYTE align, QString text, std::int16_t height = -200)
        : CRepItem_StatColumn(0, QString(), align, 0), m_Text(std::move(text)) {
        m_Font.m_Height = height;
    }
    QString DrawnText() const override {
        ++m_Asked;
        return m_Text;
    }
    CentredLeft Centring() const override {
        return [](int x, int width, int extent) { return x + (width - extent) / 2; };
    }

    QString m_Text;
    mutable int m_Asked = 0;
};

struct Row {
    std::vector<std::unique_ptr<TextColumn>> owned;
    std::vector<CRepItem_StatColumn*> cells;
    std::vector<int> lefts;
    std::vector<int> widths;

    TextColumn& Add(int left, int width, BYTE align, const QString& text, std::int16_t height = -200) {
        owned.push_back(std::make_unique<TextColumn>(align, text, height));
        cells.push_back(owned.back().get());
        lefts.push_back(left);
        widths.push_back(width);
        return *owned.back();
    }
};

constexpr BYTE kLeft = CRepItem_StatColumn::kAlignLeft;
constexpr BYTE kCentre = CRepItem_StatColumn::kAlignCentre;
constexpr BYTE kRight = CRepItem_StatColumn::kAlignRight;
constexpr int kRightEdge = 7000;

}  // namespace

TEST(StatColumnSlots, ALeftTextRunsToTheNextTextDrawnLessABlank) {
    Row row;
    TextColumn& pos = row.Add(0, 500, kLeft, QStringLiteral("Pos"));
    TextColumn& space = row.Add(500, 200, kLeft, QString());
    TextColumn& name = row.Add(700, 2000, kLeft, QStringLiteral("Name"));
    row.Add(2700, 700, kCentre, QStringLiteral("Won"), -400);  // 600 wide in its own font: starts at 2750
    row.Add(3400, 500, kRight, QString());
    TextColumn& pins = row.Add(3900, 1000, kRight, QStringLiteral("Pins"));
    TextColumn& note = row.Add(4900, 1000, kLeft, QStringLiteral("Note"));
    TextColumn& tail = row.Add(5900, 500, kLeft, QStringLiteral("Tail"), -400);  // a 200-wide blank

    RecordingDc dc;
    CRepItem_StatColumn::SetSlotEnds(dc, row.cells, row.lefts, row.widths, kRightEdge);

    EXPECT_EQ(pos.m_SlotEnd, 600);    // up to "Name", past the empty cell
    EXPECT_EQ(space.m_SlotEnd, 600);  // an empty cell's slot is never drawn, but is the same
    EXPECT_EQ(name.m_SlotEnd, 2650);  // up to the centred figure, measured in its larger font
    EXPECT_EQ(note.m_SlotEnd, 5800);  // up to the next left text's own left edge
    EXPECT_EQ(tail.m_SlotEnd, 6800);  // the row's right edge, less a blank of the larger font
    // A figure that no left text meets is not worked out: a row is drawn for every team of a page.
    EXPECT_EQ(pins.m_Asked, 0);
    // The row's cells are drawn on from the first cell's font.
    EXPECT_EQ(dc.Font().height, -200);
}

TEST(StatColumnSlots, ARowWithoutALeftTextOrWithoutCellsMeasuresNothing) {
    Row row;
    TextColumn& won = row.Add(0, 700, kCentre, QStringLiteral("Won"));
    TextColumn& pins = row.Add(700, 1000, kRight, QStringLiteral("Pins"));
    RecordingDc dc;
    CRepItem_StatColumn::SetSlotEnds(dc, row.cells, row.lefts, row.widths, kRightEdge);
    EXPECT_EQ(won.m_Asked + pins.m_Asked, 0);

    RecordingDc empty;
    CRepItem_StatColumn::SetSlotEnds(empty, {}, {}, {}, kRightEdge);
    EXPECT_TRUE(empty.Calls().empty());
}
