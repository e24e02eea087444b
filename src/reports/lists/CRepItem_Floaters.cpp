#include "reports/lists/CRepItem_Floaters.h"

#include <QRect>
#include <algorithm>
#include <array>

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
    bool phone = false;  // a telephone number: text of the bowler's, kept to its column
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

void DrawAt(ReportDc& dc, const Column& column, int offset, int y, const QString& text) {
    if (column.right)
        CRepItem::DrawTextRightAligned(dc, column.x + offset, y, text);
    else
        CRepItem::DrawTextClipped(dc, column.x + offset, y, text);
}

// A row's texts, each kept to its slot: the name up to the first figure after it, a telephone number
// (right-aligned) from the column before it, the two-per-line layout's number up to the right half's name
// or the page's edge. Figures are drawn as they are. Returns the width the name took.
template <std::size_t N>
int DrawRow(ReportDc& dc, const std::array<Column, N>& columns, int offset, int y, const CPlayer& player,
            const std::array<QString, N>& values, int lineEnd) {
    int nameWidth = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const Column& column = columns[i];
        const int x = column.x + offset;
        if (i == 0) {
            const Column& next = columns[1];
            // The figure after the name is given at least the room of three figures, so rows keep alike.
            const int figure =
                std::max(dc.GetTextExtent(values[1]).width(), dc.GetTextExtent(QStringLiteral("000")).width());
            const int room = next.x + offset - figure - kSlotGap - x;
            const CRepItem::FittedText name = FitBowlerName(dc, &player, values[0], std::max(1, room));
            CRepItem::DrawFitted(dc, x, y, name);
            nameWidth = name.width;
        } else if (column.phone && !column.right) {
            const int end = i + 1 < N ? columns[i + 1].x + offset : lineEnd;
            CRepItem::DrawTextClipped(dc, x, y, values[i], std::max(1, end - kSlotGap - x));
        } else if (column.phone) {
            CRepItem::DrawTextRightAligned(dc, x, y, values[i], std::max(1, x - columns[i - 1].x - kSlotGap));
        } else {
            DrawAt(dc, column, offset, y, values[i]);
        }
    }
    return nameWidth;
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
    return title + ReportLineStep(kRowPercent, m_HeaderFont) + rows * ReportLineStep(kRowPercent, m_DetailFont);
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

    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    if (m_TwoPerLine) {
        for (int offset : {0, kRightHalfOffset})
            for (const Column& column : kTwoPerLine) DrawAt(dc, column, offset, y, QString::fromLatin1(column.caption));
    } else {
        for (const Column& column : kOnePerLine) DrawAt(dc, column, 0, y, QString::fromLatin1(column.caption));
    }
    y += ReportLineStep(kRowPercent, m_HeaderFont);

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int row = ReportLineStep(kRowPercent, m_DetailFont);
    const BOOL hcp = shown.m_HandicapLeague;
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
            const int lineEnd = rightHalf ? kReportRightEdge : kTwoPerLine[0].x + kRightHalfOffset;
            nameWidth = DrawRow(dc, kTwoPerLine, offset, y, *player, values, lineEnd);
            player->m_Rects.append(QRect(QPoint(nameX, y), QPoint(nameX + nameWidth, y + row)));
            if (rightHalf) y += row;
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
            nameWidth = DrawRow(dc, kOnePerLine, 0, y, *player, values, kReportRightEdge);
            player->m_Rects.append(QRect(QPoint(nameX, y), QPoint(nameX + nameWidth, y + row)));
            y += row;
        }
    }
}

void CRepItem_Floaters::WriteHTML(HtmlWriter& html) {
    WriteHtmlDivCentre(html, m_TitleFont, QStringLiteral("Floating Substitutes"));
    if (!m_Shown || m_Shown->m_NumFloatingSubs <= 0) return;
    ShownLeague& shown = *m_Shown;
    // The page lists the figures every secretary can compare: with a team handicap the bowlers' own
    // handicap figures mean little, so the scratch set is shown.
    const BOOL hcp = shown.m_HandicapLeague && !shown.m_TeamHandicap;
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
