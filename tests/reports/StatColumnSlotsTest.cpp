#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/RecordingDc.h"
#include "platform/ReportFont.h"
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
    bool ShowsName() const override { return m_Name; }

    QString m_Text;
    bool m_Name = false;
    mutable int m_Asked = 0;
};

struct Row {
    std::vector<std::unique_ptr<TextColumn>> owned;
    std::vector<CRepItem_StatColumn::Slot> slots;

    TextColumn& Add(int left, int width, BYTE align, const QString& text, std::int16_t height = -200) {
        owned.push_back(std::make_unique<TextColumn>(align, text, height));
        slots.push_back({owned.back().get(), left, width});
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
    CRepItem_StatColumn::SetSlotEnds(dc, row.slots, kRightEdge);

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
    CRepItem_StatColumn::SetSlotEnds(dc, row.slots, kRightEdge);
    EXPECT_EQ(won.m_Asked + pins.m_Asked, 0);

    RecordingDc empty;
    CRepItem_StatColumn::SetSlotEnds(empty, {}, kRightEdge);
    EXPECT_TRUE(empty.Calls().empty());
}

// A table that condenses its figures draws a figure of a line of bowlers condensed, and the name before it
// has the room that leaves; a heading over the figure and the name itself keep their own fonts.
TEST(StatColumnSlots, ACondensedFigureLeavesTheNameBeforeItItsRoom) {
    for (const bool heading : {false, true}) {
        SCOPED_TRACE(heading ? "heading row" : "line of bowlers");
        Row row;
        TextColumn& name = row.Add(0, 2000, kLeft, QStringLiteral("Name"));
        TextColumn& pins = row.Add(2000, 1000, kRight, QStringLiteral("12345"));  // 500 wide at full width
        name.m_Name = true;
        for (TextColumn* cell : {&name, &pins}) {
            cell->m_FigureStretch = 80;
            cell->m_HeadingRow = heading ? TRUE : FALSE;
        }
        RecordingDc dc;
        CRepItem_StatColumn::SetSlotEnds(dc, row.slots, kRightEdge);
        // Up to the figure's start, less a blank in the name's own font.
        EXPECT_EQ(name.m_SlotEnd, heading ? 3000 - 500 - 100 : 3000 - 400 - 100);
        EXPECT_EQ(dc.Font().stretch, kFontStretchNormal);
    }
}

// Where a row draws its figure columns: each at least as wide as its widest figure over the table and its
// whole heading (condensed to three quarters at the most), a blank clear of the text before it; the name
// gives up the room, keeping a twip. In the recording context a character of the 200-twip fonts is 100
// twips wide, and so is a blank.
namespace {

class FigureColumn : public CRepItem_StatColumn {
public:
    FigureColumn(bool name, const QString& heading, BYTE align)
        : CRepItem_StatColumn(kSomeStatistic, heading, align, 0), m_Name(name) {}
    QString DrawnText() const override { return QString(); }
    bool ShowsName() const override { return m_Name; }
    CentredLeft Centring() const override {
        return [](int x, int width, int extent) { return x + (width - extent) / 2; };
    }

private:
    static constexpr BYTE kSomeStatistic = 3;
    bool m_Name;
};

struct ColumnCase {
    const char* name;
    bool showsName;
    const char* heading;
    int width;
    std::vector<const char*> figures;  // over every row of the table
};

struct FigureRowCase {
    const char* what;
    std::vector<ColumnCase> columns;
    std::vector<int> lefts;  // drawn, the row starting at 1000
    std::vector<int> widths;
    // A table short of room for its names: its figures' stretch and the row's right edge.
    std::optional<CRepItem_StatColumn::RoomForNames> roomForNames = std::nullopt;
};

}  // namespace

TEST(StatColumnSlots, FigureColumnsHoldTheirWidestFigureAndWholeHeadingAndTheNameGivesWay) {
    CFontData font;
    font.m_Height = -200;
    const std::vector<FigureRowCase> cases = {
        {"figures and headings that fit keep the stored widths",
         {{"Name", true, "Name", 2000, {}},
          {"Hcp", false, "Hcp", 500, {"-4", "12"}},
          {"Avg", false, "Avg", 600, {"206.8"}}},
         {1000, 3000, 3500},
         {2000, 500, 600}},
        {"a figure wider than its cell takes the room from the name, the columns after it staying put",
         {{"Name", true, "Name", 2000, {}},
          {"Hcp", false, "Hcp", 500, {"-4"}},
          {"Avg", false, "Avg", 500, {"206.8", "99.0"}}},
         {1000, 2900, 3400},
         {1900, 500, 600}},
        {"a figure before the name pushes the name on and narrows it",
         {{"Pin", false, "", 300, {"7", "123"}}, {"Space", false, "", 100, {}}, {"Name", true, "Name", 2000, {}}},
         {1000, 1400, 1500},
         {400, 100, 1900}},
        {"a heading is condensed to three quarters and no further, a blank short of the cell",
         {{"Name", true, "Name", 2000, {}}, {"Hgs", false, "Hgs", 250, {"12"}}, {"Gms", false, "Gms", 250, {"36"}}},
         {1000, 2850, 3175},
         {1850, 325, 325}},
        {"a name too narrow for the figures keeps a twip; the rest runs on past the row's end",
         {{"Name", true, "Name", 150, {}}, {"Pins", false, "", 300, {"12345"}}},
         {1000, 1001},
         {1, 600}},
        {"a table short of room for its names draws a figure as wide as it needs, the name taking the rest of "
         "the line up to its edge",
         {{"Name", true, "Name", 150, {}}, {"Pins", false, "", 300, {"12345"}}},
         {1000, 2400},
         {1400, 600},
         CRepItem_StatColumn::RoomForNames{100, 3000}},
        {"figures condensed to four fifths give the name their room",
         {{"Name", true, "Name", 150, {}}, {"Pins", false, "", 300, {"12345"}}},
         {1000, 2520},
         {1520, 480},
         CRepItem_StatColumn::RoomForNames{80, 3000}},
        {"a column narrower than stored keeps its heading's room; one with nothing to draw keeps its width",
         {{"Name", true, "Name", 500, {}}, {"Avg", false, "Avg", 600, {"9.9"}}, {"Gap", false, "", 200, {}}},
         {1000, 2475, 2800},
         {1475, 325, 200},
         CRepItem_StatColumn::RoomForNames{75, 3000}},
        {"figures are never condensed below three quarters",
         {{"Name", true, "Name", 150, {}}, {"Pins", false, "", 300, {"12345"}}},
         {1000, 2550},
         {1550, 450},
         CRepItem_StatColumn::RoomForNames{50, 3000}},
    };
    for (const FigureRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<FigureColumn>> owned;
        std::vector<CRepItem_StatColumn::Slot> slots;
        FigureShapes figures;
        int x = 1000;
        for (const ColumnCase& column : c.columns) {
            owned.push_back(std::make_unique<FigureColumn>(column.showsName, QString::fromLatin1(column.heading),
                                                           CRepItem_StatColumn::kAlignRight));
            slots.push_back({owned.back().get(), x, column.width});
            for (const char* figure : column.figures) figures.Add(slots.size() - 1, QString::fromLatin1(figure));
            x += column.width;
        }
        RecordingDc dc;
        CRepItem_StatColumn::FitFigureColumns(dc, slots, figures, font, font, c.roomForNames);
        std::vector<int> lefts;
        std::vector<int> widths;
        for (const CRepItem_StatColumn::Slot& slot : slots) {
            lefts.push_back(slot.left);
            widths.push_back(slot.width);
        }
        EXPECT_EQ(lefts, c.lefts);
        EXPECT_EQ(widths, c.widths);
    }
}

// A column keeps each shape once, in the order first met, whatever digits made it; a column no figure
// reached has none.
TEST(StatColumnSlots, FiguresAreKeptByTheirShapes) {
    FigureShapes figures;
    for (const char* figure : {"123", "456", "1.5", "", "-2", "12", "9.9", "-7", "1x", "100"})
        figures.Add(1, QString::fromLatin1(figure));
    EXPECT_EQ(figures.Of(1), (std::vector<QString>{QStringLiteral("000"), QStringLiteral("0.0"), QStringLiteral("-0"),
                                                   QStringLiteral("00"), QStringLiteral("0x")}));
    EXPECT_TRUE(figures.Of(0).empty());
    EXPECT_TRUE(figures.Of(2).empty());
}
