#include "reports/lists/CRepItem_Floaters.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/FontSlot.h"
#include "league/PlayerAverage.h"
#include "league/RecordVersion.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNames.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "shown/ShownLeague.h"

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

// Where the item's columns stand, worked out once for the item from its widest numbers: the numbers
// keep their stored places where they fit whole; else the columns move left and the name gives way, down
// to the least room a name keeps; past that, each substitute's numbers take a line of their own below
// the name.
template <std::size_t N>
struct Layout {
    std::array<Column, N> columns;
    bool phonesBelow = false;
    int Lines() const { return phonesBelow ? 2 : 1; }
};

// The widest of the numbers of the fields given, in the selected font.
int WidestPhone(ReportDc& dc, const ShownLeague& shown, std::initializer_list<QString CPlayer::*> fields) {
    int widest = 0;
    if (!shown.m_pFloatingSubsTeam) return widest;
    for (WORD id : shown.m_pFloatingSubsTeam->m_Members) {
        const CPlayer* player = shown.FindPlayer(id);
        if (!player || !IsFloatingSub(*player)) continue;
        for (QString CPlayer::*field : fields) widest = std::max(widest, dc.GetTextExtent(player->*field).width());
    }
    return widest;
}

// The room the name has before the first figure, given at least the room of three figures.
int NameRoom(ReportDc& dc, const Column& name, const Column& firstFigure) {
    return firstFigure.x - dc.GetTextExtent(QStringLiteral("000")).width() - kSlotGap - name.x;
}

Layout<9> OnePerLineLayout(ReportDc& dc, const ShownLeague& shown) {
    Layout<9> layout{kOnePerLine};
    const int step = kOnePerLine[8].x - kOnePerLine[7].x;
    const int phone = WidestPhone(dc, shown, {&CPlayer::m_PhoneHome, &CPlayer::m_PhoneWork, &CPlayer::m_PhoneMobile});
    const int spacing = std::max(step, phone + kSlotGap);
    const int shift = 3 * (spacing - step);
    for (std::size_t i = 6; i < 9; ++i) layout.columns[i].x = kReportRightEdge - static_cast<int>(8 - i) * spacing;
    if (NameRoom(dc, kOnePerLine[0], kOnePerLine[1]) - shift >= kLeastNameRoom) {
        for (std::size_t i = 1; i < 6; ++i) layout.columns[i].x -= shift;
    } else {
        layout.phonesBelow = true;
    }
    return layout;
}

Layout<4> TwoPerLineLayout(ReportDc& dc, const ShownLeague& shown) {
    Layout<4> layout{kTwoPerLine};
    // The right half's number has the least room: up to the margin.
    const int phone = WidestPhone(dc, shown, {&CPlayer::m_PhoneHome});
    const int shift = std::max(0, kTwoPerLine[3].x + kRightHalfOffset + phone - (kReportRightEdge - 1));
    if (NameRoom(dc, kTwoPerLine[0], kTwoPerLine[1]) - shift >= kLeastNameRoom) {
        for (std::size_t i = 1; i < 4; ++i) layout.columns[i].x -= shift;
    } else {
        layout.phonesBelow = true;
        layout.columns[3].x = kTwoPerLine[0].x;
    }
    return layout;
}

void DrawAt(ReportDc& dc, const Column& column, int offset, int y, const QString& text) {
    if (column.right)
        CRepItem::DrawTextRightAligned(dc, column.x + offset, y, text);
    else
        CRepItem::DrawTextClipped(dc, column.x + offset, y, text);
}

// The captions: those of the numbers on a line of their own when the numbers go below the rows.
template <std::size_t N>
void DrawCaptions(ReportDc& dc, const Layout<N>& layout, const std::vector<int>& offsets, int y, int step) {
    for (int offset : offsets)
        for (const Column& column : layout.columns)
            DrawAt(dc, column, offset, column.phone && layout.phonesBelow ? y + step : y,
                   QString::fromLatin1(column.caption));
}

// A row's texts: the name up to the first figure after it, given way by the bowler rule; the figures and
// the numbers whole, the numbers on the line below where the layout puts them there. Returns the width
// the name took.
template <std::size_t N>
int DrawRow(ReportDc& dc, const Layout<N>& layout, int offset, int y, int step, const CPlayer& player,
            const std::array<QString, N>& values) {
    const std::array<Column, N>& columns = layout.columns;
    const CRepItem::FittedText name =
        FitBowlerName(dc, &player, values[0], std::max(1, NameRoom(dc, columns[0], columns[1])));
    CRepItem::DrawFitted(dc, columns[0].x + offset, y, name);
    for (std::size_t i = 1; i < N; ++i)
        DrawAt(dc, columns[i], offset, columns[i].phone && layout.phonesBelow ? y + step : y, values[i]);
    return name.width;
}

}  // namespace

int CRepItem_Floaters::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_TitleFont);
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const int title = ReportLineStep(kRowPercent, m_TitleFont);
    const int subs = m_Shown ? m_Shown->m_NumFloatingSubs : 0;
    if (subs <= 0) return title;
    const int rows = m_TwoPerLine ? (subs + 1) / 2 : subs;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int lines = m_TwoPerLine ? TwoPerLineLayout(dc, *m_Shown).Lines() : OnePerLineLayout(dc, *m_Shown).Lines();
    return title +
           lines * (ReportLineStep(kRowPercent, m_HeaderFont) + rows * ReportLineStep(kRowPercent, m_DetailFont));
}

void CRepItem_Floaters::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    ShownLeague& shown = *m_Shown;
    KeepFontAndColour keep(dc);
    int y = m_Y;
    SelectReportFont(dc, m_TitleFont, m_TitleFont.m_Height, kFontCreateFailedMessage);
    DrawTextCentred(dc, kReportCentreLine, y, QStringLiteral("Floating Substitutes"));
    if (shown.m_NumFloatingSubs <= 0 || !shown.m_pFloatingSubsTeam) return;
    y += ReportLineStep(kRowPercent, m_TitleFont);

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const Layout<4> two = TwoPerLineLayout(dc, shown);
    const Layout<9> one = OnePerLineLayout(dc, shown);
    const int lines = m_TwoPerLine ? two.Lines() : one.Lines();
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    const int header = ReportLineStep(kRowPercent, m_HeaderFont);
    if (m_TwoPerLine)
        DrawCaptions(dc, two, {0, kRightHalfOffset}, y, header);
    else
        DrawCaptions(dc, one, {0}, y, header);
    y += lines * header;

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int row = ReportLineStep(kRowPercent, m_DetailFont);
    const bool hcp = IsHandicap(OwnCompetition(shown));
    bool rightHalf = false;
    for (WORD id : shown.m_pFloatingSubsTeam->m_Members) {
        CPlayer* player = shown.FindPlayer(id);
        // A member number that no longer matches a bowler has nothing to show.
        if (!player || !IsFloatingSub(*player)) continue;
        const QString eavg = QString::number(player->m_EnteringAverage / kTenths);
        const QString avg = QString::number(
            static_cast<int>(player->CalcAverage(OwnCompetition(shown), shown.m_GamesWithEnteringAverage)));
        const int offset = m_TwoPerLine && rightHalf ? kRightHalfOffset : 0;
        const int nameX = (m_TwoPerLine ? kTwoPerLine[0].x : kOnePerLine[0].x) + offset;
        int nameWidth = 0;
        if (m_TwoPerLine) {
            const std::array<QString, 4> values = {player->m_FullName, eavg, avg, player->m_PhoneHome};
            nameWidth = DrawRow(dc, two, offset, y, row, *player, values);
            player->m_Rects.append(QRect(QPoint(nameX, y), QPoint(nameX + nameWidth, y + row)));
            if (rightHalf) y += lines * row;
            rightHalf = !rightHalf;
        } else {
            const std::array<QString, 9> values = {player->m_FullName,
                                                   eavg,
                                                   avg,
                                                   QString::number(hcp ? player->m_PinsH : player->m_PinsS),
                                                   QString::number(hcp ? player->m_GamesH : player->m_GamesS),
                                                   hcp ? QString::number(player->m_Handicap) : QStringLiteral("N/A"),
                                                   player->m_PhoneHome,
                                                   player->m_PhoneWork,
                                                   player->m_PhoneMobile};
            nameWidth = DrawRow(dc, one, 0, y, row, *player, values);
            player->m_Rects.append(QRect(QPoint(nameX, y), QPoint(nameX + nameWidth, y + row)));
            y += lines * row;
        }
    }
}

void CRepItem_Floaters::WriteHTML(HtmlWriter& html) {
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
