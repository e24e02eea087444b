#include "reports/lists/CRepItem_Floaters.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/FontSlot.h"
#include "league/PlayerAverage.h"
#include "league/RecordVersion.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Floaters::CRepItem_Floaters() : CRepItem(RepItemKind::Floaters) {}

namespace {

// The versions that brought in the item's fonts and its layout flag.
constexpr int kVersionFonts = 40;
constexpr int kVersionTwoPerLine = 54;

}  // namespace

void CRepItem_Floaters::Serialize(Archive& ar) {
    if (FieldPresent(ar, kVersionFonts)) {
        m_DetailFont.Serialize(ar);
        m_HeaderFont.Serialize(ar);
        m_TitleFont.Serialize(ar);
    }
    if (FieldPresent(ar, kVersionTwoPerLine)) ar.Io(m_TwoPerLine);
}

void CRepItem_Floaters::ApplyDefaultFonts() {
    // The default-fonts editor keeps three slots for this item; a new item takes them like every other.
    CopyDefaultFont(m_TitleFont, FontSlot::FloatingSubsTitle);
    CopyDefaultFont(m_HeaderFont, FontSlot::FloatingSubsHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::FloatingSubsDets);
}

void CRepItem_Floaters::CopyFrom(const CRepItem_Floaters& other) {
    CopySettings(*this, other);
}

namespace {

constexpr int kRowPercent = 115;
constexpr WORD kResignedBit = 0x08;
constexpr WORD kNotFloatingBit = 0x80;
constexpr int kTenths = 10;

// A bowler the list shows: no team, not a robot, neither resigned nor held back.
bool IsFloatingSub(const CPlayer& player) {
    return player.m_TeamNumber == 0 && player.m_RobotNumber == 0 && (player.m_Status & kResignedBit) == 0 &&
           (player.m_Status & kNotFloatingBit) == 0;
}

struct Column {
    const char* caption;
    int x;
    bool right;
    bool phone = false;  // a telephone number: kept whole, below the row where the row cannot hold it
};

// The captions of one substitute's columns, in the order the row's values are drawn.
constexpr std::array<Column, 9> kOnePerLine = {{{"Name", 1008, false},
                                                {"Eavg", 3024, true},
                                                {"Avg", 3600, true},
                                                {"Pins", 4464, true},
                                                {"Gms", 5040, true},
                                                {"Hcp", 5616, true},
                                                {"Home", 7344, true, true},
                                                {"Work", 9072, true, true},
                                                {"Mobile", 10800, true, true}}};
constexpr std::array<Column, 4> kTwoPerLine = {
    {{"Name", 864, false}, {"Eavg", 3024, true}, {"Avg", 3600, true}, {"Phone", 3888, false, true}}};
// The right half of the two-per-line layout starts this much further right.
constexpr int kRightHalfOffset = 5760;
// Room kept free between a text and the next thing on its line.
constexpr int kSlotGap = 144;
// The least room a name keeps before the numbers go to a line of their own below it.
constexpr int kLeastNameRoom = 1440;

// The telephone columns of one substitute a line: home, work, mobile.
constexpr std::size_t kFirstPhone = 6;
constexpr int kPhones = 3;

// Where the item's columns stand, worked out once for the item from its widest captions, figures and
// numbers: the figures keep their stored places where they fit whole, each moved right where the one
// before it needs the room; the numbers keep theirs where they fit, else the columns move left and the
// name gives way, down to the least room a name keeps. Past that, each substitute's numbers take a line
// of their own below the name (the figures then move right where the names need the room), or where the
// three cannot share a line, a line each with its caption before it; two a line, a substitute whose number
// cannot stand in the right half prints one a line. Where the figures themselves pass the right margin, every
// figure and number takes a line of its own below the name, its caption before it, or above it where the two
// cannot share the line.
template <std::size_t N>
struct Layout {
    std::array<Column, N> columns;
    bool phonesBelow = false;
    bool phonesStacked = false;        // each number on a line of its own, its caption before it
    bool figuresStacked = false;       // every figure and number so, the name alone on the row's first line
    bool valuesBelowCaptions = false;  // stacked, each value on the line below its caption
    bool oneAcross = false;            // two a line printed one a line
    int phoneX = 0;                    // where a stacked value starts
    int valueRoom = 0;                 // a value below its caption: the room from the name's start to the margin
    int nameRoom = 0;                  // the room a name has before the first figure
    int RowLines() const { return phonesStacked ? 1 + kPhones : phonesBelow ? 2 : 1; }
    // Whether the value of column i stands on a line of its own below the name.
    bool Stacked(std::size_t i) const { return i > 0 && (figuresStacked || (phonesStacked && columns[i].phone)); }
    // The lines a value below its caption takes, in the rows' font (selected): a number the line cannot hold even
    // condensed breaks between its groups over lines, never cut.
    std::vector<CRepItem::FittedText> ValueLines(ReportDc& dc, const QString& value) const {
        return NumberLines(dc, value, std::max(1, valueRoom));
    }
    // The lines one substitute's row takes, each marked where it goes on from the line above: stacked, the name's
    // and one for each value he has (the caption's, and the value's below it), as a number he has not is left out
    // with its caption. In the rows' font (selected).
    std::vector<bool> LinesOf(ReportDc& dc, const std::array<QString, N>& values) const {
        std::vector<bool> follows(1, false);
        if (!phonesStacked && !figuresStacked) {
            follows.resize(static_cast<std::size_t>(RowLines()), false);
            return follows;
        }
        for (std::size_t i = 0; i < N; ++i) {
            if (!Stacked(i) || values[i].isEmpty()) continue;
            follows.push_back(false);
            if (valuesBelowCaptions) follows.resize(follows.size() + ValueLines(dc, values[i]).size(), true);
        }
        return follows;
    }
    int CaptionLines() const { return phonesBelow && !phonesStacked && !figuresStacked ? 2 : 1; }
};

// The substitutes the list shows, in their team's order.
std::vector<CPlayer*> FloatingSubs(const ShownLeague& shown) {
    std::vector<CPlayer*> subs;
    if (!shown.m_pFloatingSubsTeam) return subs;
    for (WORD id : shown.m_pFloatingSubsTeam->m_Members)
        if (CPlayer* player = shown.FindPlayer(id); player && IsFloatingSub(*player)) subs.push_back(player);
    return subs;
}

std::array<QString, 9> OnePerLineValues(const ShownLeague& shown, CPlayer& player) {
    const bool hcp = IsHandicap(OwnCompetition(shown));
    return {
        player.m_FullName,
        QString::number(player.m_EnteringAverage / kTenths),
        QString::number(static_cast<int>(player.CalcAverage(OwnCompetition(shown), shown.m_GamesWithEnteringAverage))),
        QString::number(hcp ? player.m_PinsH : player.m_PinsS),
        QString::number(hcp ? player.m_GamesH : player.m_GamesS),
        hcp ? QString::number(player.m_Handicap) : QStringLiteral("N/A"),
        player.m_PhoneHome,
        player.m_PhoneWork,
        player.m_PhoneMobile};
}

std::array<QString, 4> TwoPerLineValues(const ShownLeague& shown, CPlayer& player) {
    const std::array<QString, 9> one = OnePerLineValues(shown, player);
    return {one[0], one[1], one[2], one[kFirstPhone]};
}

// The widest text of each column: its caption in the captions' font, its values in the rows' font (the
// one selected).
template <std::size_t N>
std::array<int, N> ColumnWidths(ReportDc& dc, const CFontData& captions, const std::array<Column, N>& columns,
                                const std::vector<std::array<QString, N>>& rows) {
    std::array<int, N> widths{};
    for (const std::array<QString, N>& row : rows)
        for (std::size_t i = 0; i < N; ++i) widths[i] = std::max(widths[i], dc.GetTextExtent(row[i]).width());
    const ReportFont rowsFont = dc.Font();
    SelectReportFont(dc, captions, captions.m_Height, kFontCreateFailedMessage);
    for (std::size_t i = 0; i < N; ++i)
        widths[i] = std::max(widths[i], dc.GetTextExtent(QString::fromLatin1(columns[i].caption)).width());
    dc.SelectFont(rowsFont);
    return widths;
}

int WordSpace(ReportDc& dc) {
    return TextWidth(dc, QStringLiteral(" ")) * 3 / 4;
}

// The least room between two columns: a word space at the least (three quarters of a blank of the larger of
// the rows' font, selected, and the captions', as the letters' side bearings widen it), so that at a large
// size two captions or two numbers never read as one.
int ColumnGap(ReportDc& dc, const CFontData& captions) {
    const ReportFont rowsFont = dc.Font();
    int gap = std::max(kSlotGap, WordSpace(dc));
    SelectReportFont(dc, captions, captions.m_Height, kFontCreateFailedMessage);
    gap = std::max(gap, WordSpace(dc));
    dc.SelectFont(rowsFont);
    return gap;
}

// The figures' right edges, from the first to `last`, each moved right where the one before needs the room;
// the first where the name's caption does, the columns a column gap apart at the least.
template <std::size_t N>
void SpreadFigures(ReportDc& dc, const CFontData& captions, std::array<Column, N>& columns,
                   const std::array<int, N>& widths, std::size_t last) {
    const int gap = ColumnGap(dc, captions);
    const ReportFont rowsFont = dc.Font();
    SelectReportFont(dc, captions, captions.m_Height, kFontCreateFailedMessage);
    const int nameCaption = dc.GetTextExtent(QString::fromLatin1(columns[0].caption)).width();
    dc.SelectFont(rowsFont);
    columns[1].x = std::max(columns[1].x, columns[0].x + nameCaption + gap + widths[1]);
    for (std::size_t i = 2; i <= last; ++i) columns[i].x = std::max(columns[i].x, columns[i - 1].x + gap + widths[i]);
}

// The room the name has before the first figure (the widest of the rows', three figures at least): the
// figures' caption stands on a line of its own.
template <std::size_t N>
int RoomBeforeFigures(ReportDc& dc, const std::array<Column, N>& columns,
                      const std::vector<std::array<QString, N>>& rows, int shift = 0) {
    int figure = dc.GetTextExtent(QStringLiteral("000")).width();
    for (const std::array<QString, N>& row : rows) figure = std::max(figure, dc.GetTextExtent(row[1]).width());
    return columns[1].x - shift - figure - kSlotGap - columns[0].x;
}

// Whether every name keeps the form that tells its bowler apart in the room given.
template <std::size_t N>
bool NamesHold(ReportDc& dc, const ShownLeague& shown, const std::vector<CPlayer*>& subs,
               const std::vector<std::array<QString, N>>& rows, int room) {
    for (std::size_t i = 0; i < subs.size(); ++i)
        if (!BowlerNameHolds(dc, shown, *subs[i], rows[i][0], std::max(1, room))) return false;
    return true;
}

// Whether every name keeps its told-apart form in the room beside the numbers: without asking the bowler rule
// where the widest name (its width among the column's, `widths`) prints whole there.
template <std::size_t N>
bool NamesHoldBeside(ReportDc& dc, const ShownLeague& shown, const std::vector<CPlayer*>& subs,
                     const std::vector<std::array<QString, N>>& rows, const std::array<int, N>& widths, int room) {
    return widths[0] <= room || NamesHold(dc, shown, subs, rows, room);
}

// The most giving form: the name alone on its line, with the whole line, and every figure and number below it a
// line each, its caption before it in the rows' font (selected), which draws it. The values start a blank after
// the widest caption where the widest of them then ends within the margin; else each stands on the line below
// its caption, ending at the margin.
template <std::size_t N>
Layout<N> EveryValueStacked(ReportDc& dc, const Layout<N>& base, const std::vector<std::array<QString, N>>& rows) {
    Layout<N> layout = base;
    layout.phonesBelow = false;
    layout.phonesStacked = false;
    layout.oneAcross = true;
    layout.figuresStacked = true;
    int caption = 0;
    int value = 0;
    for (std::size_t i = 1; i < N; ++i) {
        caption = std::max(caption, TextWidth(dc, QString::fromLatin1(layout.columns[i].caption)));
        for (const std::array<QString, N>& row : rows) value = std::max(value, TextWidth(dc, row[i]));
    }
    layout.phoneX = layout.columns[0].x + caption + kSlotGap;
    layout.valuesBelowCaptions = layout.phoneX + value > kReportRightEdge;
    layout.valueRoom = kReportRightEdge - layout.columns[0].x;
    layout.nameRoom = kReportRightEdge - layout.columns[0].x;
    return layout;
}

// Whether the figures, from the first to `last`, end within the right margin where the layout puts them, `offset`
// further right.
template <std::size_t N>
bool FiguresWithin(const Layout<N>& layout, std::size_t last, int offset = 0) {
    return layout.columns[last].x + offset <= kReportRightEdge;
}

// The forms one substitute a line may print in, as the list would rather: the numbers beside the figures; on a
// line of their own below the name; below the name a line each, its caption before it in the rows' font, which
// draws it; where the figures pass the margin even so, every value a line of its own below the name. Below the
// name, the figures stand where they are, else move right up to the margin where the names need the room.
class OnePerLineForms {
public:
    OnePerLineForms(ReportDc& dc, const ShownLeague& shown, const CFontData& captions)
        : m_Dc(dc), m_Shown(shown), m_Subs(FloatingSubs(shown)) {
        for (CPlayer* player : m_Subs) m_Rows.push_back(OnePerLineValues(shown, *player));
        m_Widths = ColumnWidths(dc, captions, m_Layout.columns, m_Rows);
        std::array<Column, 9>& columns = m_Layout.columns;
        SpreadFigures(dc, captions, columns, m_Widths, kFirstPhone - 1);
        const int step = kOnePerLine[8].x - kOnePerLine[7].x;
        for (std::size_t i = kFirstPhone; i < 9; ++i) m_Phone = std::max(m_Phone, m_Widths[i]);
        // The numbers, right-aligned, stand a column gap apart at the least, as their captions do.
        const int spacing = std::max(step, m_Phone + ColumnGap(dc, captions));
        for (std::size_t i = kFirstPhone; i < 9; ++i)
            columns[i].x = kReportRightEdge - static_cast<int>(8 - i) * spacing;
        m_HomeLeft = columns[kFirstPhone].x - m_Phone;
        // Beside the numbers the figures move left as far as the numbers did, and further where they would
        // meet the first number.
        m_BesideShift = -std::max(3 * (spacing - step), columns[kFirstPhone - 1].x + kSlotGap - m_HomeLeft);
        m_RightShift = std::max(0, kReportRightEdge - columns[kFirstPhone - 1].x);
    }

    // Where every name keeps the least room a name keeps and its told-apart form.
    std::optional<Layout<9>> NumbersBeside() {
        const int room = RoomBeforeFigures(m_Dc, m_Layout.columns, m_Rows, -m_BesideShift);
        if (room < kLeastNameRoom || !NamesHoldBeside(m_Dc, m_Shown, m_Subs, m_Rows, m_Widths, room))
            return std::nullopt;
        return WithFiguresShifted(m_BesideShift);
    }

    // Where the three share a line inside the margins, the figures within it too.
    std::optional<Layout<9>> NumbersBelow() {
        if (m_HomeLeft < kReportLeftEdge) return std::nullopt;
        Layout<9> layout = Below();
        if (!FiguresWithin(layout, kFirstPhone - 1)) return std::nullopt;
        return layout;
    }

    // Where the figures stand within the margin, and each number beside its caption.
    std::optional<Layout<9>> NumbersStacked() {
        Layout<9> layout = Below();
        layout.phonesStacked = true;
        int caption = 0;
        for (std::size_t i = kFirstPhone; i < 9; ++i)
            caption = std::max(caption, m_Dc.GetTextExtent(QString::fromLatin1(layout.columns[i].caption)).width());
        layout.phoneX = layout.columns[0].x + caption + kSlotGap;
        if (!FiguresWithin(layout, kFirstPhone - 1) || layout.phoneX + m_Phone > kReportRightEdge) return std::nullopt;
        return layout;
    }

    // The most giving form, which always prints.
    Layout<9> ValuesStacked() const { return EveryValueStacked(m_Dc, m_Layout, m_Rows); }

private:
    Layout<9> WithFiguresShifted(int shift) const {
        Layout<9> layout = m_Layout;
        for (std::size_t i = 1; i < kFirstPhone; ++i) layout.columns[i].x += shift;
        layout.nameRoom = RoomBeforeFigures(m_Dc, layout.columns, m_Rows);
        return layout;
    }
    // Below the name, the figures where they stand, else moved right up to the margin where the names need
    // the room.
    Layout<9> Below() const {
        const std::array<int, 2> shifts = {0, m_RightShift};
        const int shift = FirstWayThatHolds(shifts, [&](int tried) {
            if (m_RightShift == 0) return true;
            const int room = RoomBeforeFigures(m_Dc, m_Layout.columns, m_Rows, -tried);
            return NamesHold(m_Dc, m_Shown, m_Subs, m_Rows, room);
        });
        Layout<9> layout = WithFiguresShifted(shift);
        layout.phonesBelow = true;
        return layout;
    }

    ReportDc& m_Dc;
    const ShownLeague& m_Shown;
    const std::vector<CPlayer*> m_Subs;
    std::vector<std::array<QString, 9>> m_Rows;
    Layout<9> m_Layout{kOnePerLine};
    std::array<int, 9> m_Widths{};
    int m_Phone = 0;     // the widest number or its caption
    int m_HomeLeft = 0;  // where the first number starts, the figures beside it
    int m_BesideShift = 0;
    int m_RightShift = 0;  // the figures moved right up to the margin
};

Layout<9> OnePerLineLayout(ReportDc& dc, const ShownLeague& shown, const CFontData& captions) {
    OnePerLineForms forms(dc, shown, captions);
    return FirstFormThatHolds([&] { return forms.NumbersBeside(); }, [&] { return forms.NumbersBelow(); },
                              [&] { return forms.NumbersStacked(); }, [&] { return forms.ValuesStacked(); });
}

Layout<4> TwoPerLineLayout(ReportDc& dc, const ShownLeague& shown, const CFontData& captions) {
    Layout<4> layout{kTwoPerLine};
    std::array<Column, 4>& columns = layout.columns;
    const std::vector<CPlayer*> subs = FloatingSubs(shown);
    std::vector<std::array<QString, 4>> rows;
    for (CPlayer* player : subs) rows.push_back(TwoPerLineValues(shown, *player));
    const std::array<int, 4> widths = ColumnWidths(dc, captions, columns, rows);
    SpreadFigures(dc, captions, columns, widths, 2);
    columns[3].x = std::max(columns[3].x, columns[2].x + kSlotGap);
    // The forms the list may print in, as it would rather: the number beside the figures, all moved left as
    // far as the right half's number needs to keep inside the margin, where the names keep the least room a
    // name keeps and every name its told-apart form; else the number on a line of its own below the name.
    const int phone = widths[3];
    const int shift = std::max(0, columns[3].x + kRightHalfOffset + phone - (kReportRightEdge - 1));
    auto numberBeside = [&]() -> std::optional<Layout<4>> {
        const int room = RoomBeforeFigures(dc, columns, rows, shift);
        if (room < kLeastNameRoom || !NamesHoldBeside(dc, shown, subs, rows, widths, room)) return std::nullopt;
        Layout<4> beside = layout;
        for (std::size_t i = 1; i < 4; ++i) beside.columns[i].x -= shift;
        beside.nameRoom = RoomBeforeFigures(dc, beside.columns, rows);
        return beside;
    };
    auto numberBelow = [&](bool oneAcross) {
        Layout<4> below = layout;
        below.phonesBelow = true;
        below.columns[3].x = kTwoPerLine[0].x;
        below.oneAcross = oneAcross;
        below.nameRoom = RoomBeforeFigures(dc, below.columns, rows);
        return below;
    };
    // Two a line where the number stands below a name of the right half inside the margin, and the right half's
    // figures within it; else every substitute on a line of his own, where his figures stand within it and every
    // name keeps its told-apart form before them; else every value below his name.
    auto twoALine = [&]() -> std::optional<Layout<4>> {
        if (kTwoPerLine[0].x + kRightHalfOffset + phone > kReportRightEdge - 1 ||
            !FiguresWithin(layout, 2, kRightHalfOffset))
            return std::nullopt;
        return numberBelow(false);
    };
    auto oneALine = [&]() -> std::optional<Layout<4>> {
        if (!FiguresWithin(layout, 2) || kTwoPerLine[0].x + phone > kReportRightEdge) return std::nullopt;
        Layout<4> below = numberBelow(true);
        if (!NamesHold(dc, shown, subs, rows, below.nameRoom)) return std::nullopt;
        return below;
    };
    return FirstFormThatHolds(numberBeside, twoALine, oneALine, [&] { return EveryValueStacked(dc, layout, rows); });
}

void DrawAt(ReportDc& dc, const Column& column, int offset, int y, const QString& text) {
    if (column.right)
        CRepItem::DrawTextRightAligned(dc, column.x + offset, y, text);
    else
        CRepItem::DrawTextClipped(dc, column.x + offset, y, text);
}

// The captions: those of the numbers on a line of their own when the numbers go below the rows; none
// for numbers stacked a line each, which carry their captions in their rows.
template <std::size_t N>
void DrawCaptions(ReportDc& dc, const Layout<N>& layout, const std::vector<int>& offsets, int y, int step) {
    for (int offset : offsets)
        for (std::size_t i = 0; i < N; ++i) {
            const Column& column = layout.columns[i];
            if (layout.Stacked(i)) continue;
            DrawAt(dc, column, offset, column.phone && layout.phonesBelow ? y + step : y,
                   QString::fromLatin1(column.caption));
        }
}

// A row's texts: the name up to the first figure after it, given way by the bowler rule; the figures and
// the numbers whole, the numbers on the line below where the layout puts them there, or a line each with
// their captions. Only the lines in the window, the first drawn at y: the name, where the window starts inside
// the row, then the window's first. Returns the width the name took (0 where it is not drawn).
template <std::size_t N>
int DrawRow(ReportDc& dc, const Layout<N>& layout, int offset, int y, int step, const CPlayer& player,
            const std::array<QString, N>& values, const LineWindow& window) {
    const std::array<Column, N>& columns = layout.columns;
    const int linesY = window.NameAgain() ? y + step : y;
    const auto lineY = [&](int line) { return linesY + (line - window.first) * step; };
    int nameWidth = 0;
    if (window.DrawsName()) {
        const CRepItem::FittedText name = FitBowlerName(dc, &player, values[0], std::max(1, layout.nameRoom));
        CRepItem::DrawFitted(dc, columns[0].x + offset, y, name);
        nameWidth = name.width;
    }
    int line = 0;
    for (std::size_t i = 1; i < N; ++i) {
        if (layout.Stacked(i)) {
            if (values[i].isEmpty()) continue;
            const int captionLine = ++line;
            if (window.Holds(captionLine))
                CRepItem::DrawTextClipped(dc, columns[0].x + offset, lineY(captionLine),
                                          QString::fromLatin1(columns[i].caption));
            if (layout.valuesBelowCaptions) {
                for (const CRepItem::FittedText& part : layout.ValueLines(dc, values[i]))
                    if (window.Holds(++line))
                        CRepItem::DrawFitted(dc, kReportRightEdge - part.width, lineY(line), part);
            } else if (window.Holds(captionLine)) {
                CRepItem::DrawTextClipped(dc, layout.phoneX + offset, lineY(captionLine), values[i]);
            }
        } else {
            const int valueLine = columns[i].phone && layout.phonesBelow ? 1 : 0;
            if (window.Holds(valueLine)) DrawAt(dc, columns[i], offset, lineY(valueLine), values[i]);
        }
    }
    return nameWidth;
}

}  // namespace

CRepItem_Floaters::RowLines CRepItem_Floaters::LinesOfRows(ReportDc& dc) const {
    RowLines lines;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const std::vector<CPlayer*> subs = FloatingSubs(*m_Shown);
    if (m_TwoPerLine) {
        const Layout<4> two = TwoPerLineLayout(dc, *m_Shown, m_HeaderFont);
        lines.captions = two.CaptionLines();
        if (two.oneAcross)
            for (CPlayer* player : subs) lines.Add(two.LinesOf(dc, TwoPerLineValues(*m_Shown, *player)));
        else
            for (std::size_t k = 0; k < (subs.size() + 1) / 2; ++k)
                lines.Add(std::vector<bool>(static_cast<std::size_t>(two.RowLines()), false));
    } else {
        const Layout<9> one = OnePerLineLayout(dc, *m_Shown, m_HeaderFont);
        lines.captions = one.CaptionLines();
        for (CPlayer* player : subs) lines.Add(one.LinesOf(dc, OnePerLineValues(*m_Shown, *player)));
    }
    return lines;
}

int CRepItem_Floaters::RowLines::Total() const {
    int total = 0;
    for (const int lines : rows) total += lines;
    return total;
}

int CRepItem_Floaters::RowLines::LineOfRow(int line) const {
    for (const int each : rows) {
        if (line < each) return line;
        line -= each;
    }
    return 0;
}

void CRepItem_Floaters::RowLines::Add(const std::vector<bool>& rowFollows) {
    rows.push_back(static_cast<int>(rowFollows.size()));
    follows.insert(follows.end(), rowFollows.begin(), rowFollows.end());
}

bool CRepItem_Floaters::RowLines::MayStartAt(int line) const {
    return line < 0 || static_cast<std::size_t>(line) >= follows.size() || !follows[static_cast<std::size_t>(line)];
}

int CRepItem_Floaters::PartHeight(const RowLines& lines, int first, int end) const {
    // A part that starts inside a row draws that substitute's name again above the lines it carries on.
    const int again = lines.LineOfRow(first) > 0 ? 1 : 0;
    return (first == 0 ? ReportLineStep(kRowPercent, m_TitleFont) : 0) +
           lines.captions * ReportLineStep(kRowPercent, m_HeaderFont) +
           (end - first + again) * ReportLineStep(kRowPercent, m_DetailFont);
}

int CRepItem_Floaters::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_TitleFont);
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const int title = ReportLineStep(kRowPercent, m_TitleFont);
    const int subs = m_Shown ? m_Shown->m_NumFloatingSubs : 0;
    if (subs <= 0) return title;
    const RowLines lines = LinesOfRows(dc);
    const int total = lines.Total();
    return PartHeight(lines, m_Lines->first, std::min(m_Lines->end.value_or(total), total));
}

void CRepItem_Floaters::Prepare(ShownLeague&, ObjectList<CRepItem>&, ReportDc*) {
    *m_Lines = RowRange{};
}

std::unique_ptr<CRepItem> CRepItem_Floaters::BreakOff(ReportDc& dc, int room) {
    if (!m_Shown || m_Shown->m_NumFloatingSubs <= 0) return nullptr;
    EnsureFontMeasured(dc, m_TitleFont);
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const RowLines lines = LinesOfRows(dc);
    const int first = m_Lines->first;
    const int end = std::min(m_Lines->end.value_or(lines.Total()), lines.Total());
    const auto fitsRoom = [&](int to) { return PartHeight(lines, first, to) >= room; };
    if (fitsRoom(end)) return nullptr;
    // The most whole rows whose part fits. Where the next row does not, it breaks between its lines, the most of
    // them that fit here, if no page holds it whole below the captions (or it is the row the part starts in, which
    // has the page to itself); else it moves to the next page whole. The part carrying a row on draws the
    // substitute's name again, which its height counts; a value stays with the caption above it.
    int fits = first;
    int rowStart = 0;
    for (const int rowLines : lines.rows) {
        const int rowEnd = std::min(rowStart + rowLines, end);
        if (rowEnd > first) {
            if (rowEnd < end && fitsRoom(rowEnd)) {
                fits = rowEnd;
            } else {
                if (fits == first || PartHeight(lines, rowStart, rowStart + rowLines) < room)
                    for (int at = fits + 1; at < rowEnd && fitsRoom(at); ++at)
                        if (lines.MayStartAt(at)) fits = at;
                // His name alone at the page's foot tells nothing that the next page, drawing it again above his
                // lines, does not: the row then starts on the next page.
                if (fits == rowStart + 1 && rowStart > first) fits = rowStart;
                break;
            }
        }
        rowStart += rowLines;
    }
    if (fits == first) return nullptr;
    return CarryRowsOn(*this, fits, [](CRepItem_Floaters& item) -> RowRange& { return *item.m_Lines; });
}

void CRepItem_Floaters::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    ShownLeague& shown = *m_Shown;
    KeepFontAndColour keep(dc);
    int y = m_Y;
    // A part the list runs on to starts under its captions; only the first has the title.
    const bool first = m_Lines->first == 0;
    if (first) {
        SelectReportFont(dc, m_TitleFont, m_TitleFont.m_Height, kFontCreateFailedMessage);
        // A title wider than the margins gives way as any other line: condensed, then cut at its end.
        DrawTitleCentred(dc, kReportCentreLine, y, QStringLiteral("Floating Substitutes"), kReportContentWidth);
    }
    if (shown.m_NumFloatingSubs <= 0 || !shown.m_pFloatingSubsTeam) return;
    if (first) y += ReportLineStep(kRowPercent, m_TitleFont);

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const Layout<4> two = m_TwoPerLine ? TwoPerLineLayout(dc, shown, m_HeaderFont) : Layout<4>{kTwoPerLine};
    const Layout<9> one = m_TwoPerLine ? Layout<9>{kOnePerLine} : OnePerLineLayout(dc, shown, m_HeaderFont);
    const bool twoAcross = m_TwoPerLine && !two.oneAcross;
    *m_ValuesStacked = m_TwoPerLine ? two.figuresStacked : one.figuresStacked;
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    const int header = ReportLineStep(kRowPercent, m_HeaderFont);
    if (m_TwoPerLine)
        DrawCaptions(dc, two, twoAcross ? std::vector<int>{0, kRightHalfOffset} : std::vector<int>{0}, y, header);
    else
        DrawCaptions(dc, one, {0}, y, header);
    y += (m_TwoPerLine ? two.CaptionLines() : one.CaptionLines()) * header;

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int row = ReportLineStep(kRowPercent, m_DetailFont);
    const RowLines lines = LinesOfRows(dc);
    const int from = m_Lines->first;
    const int to = std::min(m_Lines->end.value_or(lines.Total()), lines.Total());
    *m_StartsInsideRow = false;
    // The substitutes of this part's rows, each row's lines that the part holds: a row holds two where they stand
    // side by side.
    const std::vector<CPlayer*> subs = FloatingSubs(shown);
    const std::size_t perRow = twoAcross ? 2 : 1;
    int rowFirst = 0;  // the row's first line, counted over the list
    for (std::size_t r = 0; r < lines.rows.size() && rowFirst < to; rowFirst += lines.rows[r], ++r) {
        const int rowLines = lines.rows[r];
        if (rowFirst + rowLines <= from) continue;
        const LineWindow window{std::max(0, from - rowFirst), std::min(rowLines, to - rowFirst)};
        if (window.first > 0) *m_StartsInsideRow = true;
        for (std::size_t k = r * perRow; k < std::min(subs.size(), (r + 1) * perRow); ++k) {
            CPlayer* player = subs[k];
            const int offset = k % perRow == 1 ? kRightHalfOffset : 0;
            const int nameX = (m_TwoPerLine ? kTwoPerLine[0].x : kOnePerLine[0].x) + offset;
            const int nameWidth =
                m_TwoPerLine ? DrawRow(dc, two, offset, y, row, *player, TwoPerLineValues(shown, *player), window)
                             : DrawRow(dc, one, 0, y, row, *player, OnePerLineValues(shown, *player), window);
            if (window.DrawsName()) player->m_Rects.append(QRect(QPoint(nameX, y), QPoint(nameX + nameWidth, y + row)));
        }
        y += window.Drawn() * row;
    }
}

void CRepItem_Floaters::WriteHTML(HtmlWriter& html) {
    // A list a page broke is written whole by its first part.
    if (m_Lines->first > 0) return;
    WriteHtmlDivCentre(html, m_TitleFont, QStringLiteral("Floating Substitutes"));
    if (!m_Shown || m_Shown->m_NumFloatingSubs <= 0) return;
    ShownLeague& shown = *m_Shown;
    // The page lists the figures every secretary can compare: with a team handicap the bowlers' own
    // handicap figures mean little, so the scratch set is shown.
    const bool hcp = shown.m_HandicapLeague && !shown.m_TeamHandicap;
    html.Markup(u"<CENTER><TABLE WIDTH=100%>\n");
    html.Markup(u"<TR>");
    WriteHtmlCellLeft(html, m_HeaderFont, QStringLiteral("Name"));
    for (const char* caption : {"Average", "Pins", "Gms", "Hcp", "Home", "Work", "Mobile"})
        WriteHtmlCellRight(html, m_HeaderFont, QString::fromLatin1(caption));
    html.Markup(u"</TR>");
    for (CPlayer* player : shown.m_Players) {
        if (!IsFloatingSub(*player)) continue;
        const int games = hcp ? player->m_GamesH : player->m_GamesS;
        const bool entering = games < shown.m_GamesWithEnteringAverage && !shown.m_EnteringAverageCutoffReached;
        const double average = player->CalcAverage(CompetitionOf(hcp), shown.m_GamesWithEnteringAverage);
        html.Markup(u"<TR>");
        WriteHtmlCellLeft(html, m_DetailFont, player->m_FullName);
        WriteHtmlCellRight(html, m_DetailFont,
                           QStringLiteral("%1%2")
                               .arg(entering ? QLatin1Char('e') : QLatin1Char(' '))
                               .arg(FixedDecimals(average, 5, 1)));
        WriteHtmlCellRight(html, m_DetailFont, QString::number(hcp ? player->m_PinsH : player->m_PinsS));
        WriteHtmlCellRight(html, m_DetailFont, QString::number(games));
        WriteHtmlCellRight(html, m_DetailFont, hcp ? QString::number(player->m_Handicap) : QStringLiteral("n/a"));
        WriteHtmlCellRight(html, m_DetailFont, player->m_PhoneHome);
        WriteHtmlCellRight(html, m_DetailFont, player->m_PhoneWork);
        WriteHtmlCellRight(html, m_DetailFont, player->m_PhoneMobile);
        html.Markup(u"</TR>");
    }
    html.Markup(u"</TABLE></CENTER>\n");
}
