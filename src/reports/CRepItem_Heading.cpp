#include "reports/CRepItem_Heading.h"

#include <algorithm>
#include <optional>

#include "league/CTeam.h"
#include "platform/ProgramVersion.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Title.h"
#include "reports/PrintInfo.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Heading::CRepItem_Heading() : CRepItem(RepItemKind::PageHeading) {}

namespace {

// The heading's rows take 140 % of the font, its second row starts 120 % below the first.
constexpr int kHeadingRowPercent = 140;
constexpr int kSecondRowPercent = 120;
constexpr int kHeadingRows = 2;
// Room kept between the league name and the title, and between the title and the program's name: a
// tenth of an inch, or a blank of a heading font wider than that, so that the three read apart.
constexpr int kHeadingGap = 144;

int HeadingGap(ReportDc& dc) {
    return std::max(kHeadingGap, TextWidth(dc, QStringLiteral(" ")));
}

// A title as it prints: beside the league's name (`line`); or below it, on a line of its own (`below`), and
// where it names a team, the name on a further line of its own (`name`).
struct TitleLines {
    CRepItem_Heading::TitleLine line;
    std::optional<CRepItem::FittedText> below;
    std::optional<CRepItem::FittedText> name;
};

// The title on a line of its own below the league's name, fitted by the team rule to the whole width, where
// it tells its team there or the team's name starts it (there is nothing to set apart from it then).
std::optional<TitleLines> TitleOnALineOfItsOwn(ReportDc& dc, const ShownLeague& shown, const QString& title,
                                               const CTeam* team) {
    TitleLines lines;
    lines.line =
        CRepItem_Heading::FitTitleLine(dc, shown, QString(), kReportLeftEdge, kReportCentreLine, kReportRightEdge);
    std::optional<TeamNameForm> form;
    lines.below = FitTeamName(dc, team, title, kReportContentWidth, &form);
    const qsizetype nameAt = team ? title.lastIndexOf(team->m_Name) : -1;
    if (nameAt > 0 && form && !form->toldApart) return std::nullopt;
    return lines;
}

// The words before the team's name on that line and the name, with what stands around it in the title
// ("'Crown & Anchor Strikers'"), on a line of its own below them, so that the name has the whole width to
// keep what tells it.
TitleLines TeamOnALineOfItsOwn(ReportDc& dc, const ShownLeague& shown, const QString& title, const CTeam* team) {
    TitleLines lines;
    lines.line =
        CRepItem_Heading::FitTitleLine(dc, shown, QString(), kReportLeftEdge, kReportCentreLine, kReportRightEdge);
    const qsizetype nameAt = team ? title.lastIndexOf(team->m_Name) : -1;
    // From the start of the word the name stands in, so that a mark opening it goes with it.
    const qsizetype from = nameAt > 0 ? title.lastIndexOf(u' ', nameAt - 1) + 1 : 0;
    lines.below = CRepItem::FitText(dc, title.left(from).trimmed(), kReportContentWidth);
    lines.name = FitTeamName(dc, team, title.mid(from), kReportContentWidth);
    return lines;
}

}  // namespace

struct CRepItem_Heading::HeadingLayout : TitleLines {};

CRepItem_Heading::TitleLine CRepItem_Heading::FitTitleLine(ReportDc& dc, const ShownLeague& shown, const QString& title,
                                                           int left, int centre, int right, const CTeam* team) {
    TitleLine line;
    line.left = left;
    line.right = right;
    // The program's name keeps to the line as any text does: at a typed size past the largest it is wider.
    line.program = FitText(dc, QLatin1String(kQuorvelTitle), right - left);
    const int programLeft = right - line.program.width;
    const int gap = HeadingGap(dc);
    // The league name and the title share the line up to the program's name: both whole when they fit,
    // else narrowed alike, and only then cut. The title stays centred where the league name leaves it the
    // room, else it follows the name.
    const int room = programLeft - gap - left;
    // The league's name is cut only at a word's end: its season or division number stays whole.
    if (title.isEmpty()) {
        line.league = FitWholeWords(dc, shown.m_LeagueName, room);
        return line;
    }
    const auto [leagueSlot, titleSlot] = SideBySideSlots(dc, shown.m_LeagueName, title, room - gap);
    line.league = FitWholeWords(dc, shown.m_LeagueName, leagueSlot);
    if (team) {
        std::optional<TeamNameForm> form;
        line.title = FitTeamName(dc, team, title, titleSlot, &form);
        line.titleHolds = !form || form->toldApart;
    } else {
        line.title = FitText(dc, title, titleSlot);
    }
    const int latest = programLeft - gap - line.title.width;
    line.titleLeft = std::max(left + line.league.width + gap, std::min(centre - line.title.width / 2, latest));
    return line;
}

void CRepItem_Heading::DrawTitleLine(ReportDc& dc, int y, const TitleLine& line) {
    DrawFitted(dc, line.titleLeft, y, line.title);
    DrawFitted(dc, line.left, y, line.league);
    DrawFitted(dc, line.right - line.program.width, y, line.program);
}

void CRepItem_Heading::DrawTitleLine(ReportDc& dc, const ShownLeague& shown, int y, const QString& title, int left,
                                     int centre, int right) {
    DrawTitleLine(dc, y, FitTitleLine(dc, shown, title, left, centre, right));
}

// The title beside the league's name where it prints there in a form that tells its team (a title naming
// none always does); else on a line of its own below the league's name, fitted by the team rule to the
// whole width, where it tells its team there; else the words before the team's name on that line and the
// name on a line of its own below them, so that the name has the whole width to keep what tells it.
// In the context's selected font.
CRepItem_Heading::HeadingLayout CRepItem_Heading::LayOut(ReportDc& dc) const {
    const ShownLeague& shown = *m_Shown;
    const QString& title = shown.m_ReportTitle;
    const CTeam* team = m_TeamNumber != 0 ? shown.FindTeam(m_TeamNumber) : nullptr;
    const auto besideTheLeague = [&]() -> std::optional<HeadingLayout> {
        HeadingLayout layout;
        layout.line = FitTitleLine(dc, shown, title, kReportLeftEdge, kReportCentreLine, kReportRightEdge, team);
        if (!layout.line.titleHolds) return std::nullopt;
        return layout;
    };
    const auto onALineOfItsOwn = [&]() -> std::optional<HeadingLayout> {
        const std::optional<TitleLines> lines = TitleOnALineOfItsOwn(dc, shown, title, team);
        if (!lines) return std::nullopt;
        return HeadingLayout{*lines};
    };
    const auto nameOnALineOfItsOwn = [&] { return HeadingLayout{TeamOnALineOfItsOwn(dc, shown, title, team)}; };
    return FirstFormThatHolds(besideTheLeague, onALineOfItsOwn, nameOnALineOfItsOwn);
}

int CRepItem_Heading::GetHeight(ReportDc& dc) {
    if (!m_Shown) return 0;
    EnsureFontMeasured(dc, m_Shown->m_HeadingFont);
    int rows = kHeadingRows;
    if (m_TeamNumber != 0) {
        KeepFontAndColour keep(dc);
        SelectReportFont(dc, m_Shown->m_HeadingFont, m_Shown->m_HeadingFont.m_Height, QString());
        const HeadingLayout layout = LayOut(dc);
        if (layout.below) ++rows;
        if (layout.name) ++rows;
    }
    return ReportLineStep(kHeadingRowPercent, m_Shown->m_HeadingFont) * rows;
}

int CRepItem_Heading::PageRoomBelow(ReportDc& dc, ShownLeague& shown) {
    CRepItem_Heading heading;
    heading.m_Shown = &shown;
    int below = heading.GetHeight(dc);
    // A title every page carries under its heading takes its room from each page too.
    if (!shown.m_TitleUnderHeadings.isEmpty()) {
        CRepItem_Title title;
        title.m_Shown = &shown;
        title.m_Text = shown.m_TitleUnderHeadings;
        below += title.GetHeight(dc);
    }
    return kReportBottomLimit - kReportFirstItemTop - below;
}

void CRepItem_Heading::Draw(ReportDc& dc, const PrintInfo& info) {
    if (!m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    const CFontData& font = shown.m_HeadingFont;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QStringLiteral("System Error - Failed to create Hddr font in ri_head"));
    const HeadingLayout layout = LayOut(dc);
    *m_DrawnNameALine = layout.name.has_value();

    const int left = kReportLeftEdge;
    const int centre = kReportCentreLine;
    DrawTitleLine(dc, m_Y, layout.line);
    int y2 = m_Y + ReportLineStep(kSecondRowPercent, font);
    int titleY = m_Y;
    for (const std::optional<FittedText>& below : {layout.below, layout.name}) {
        if (!below) continue;
        titleY += ReportLineStep(kHeadingRowPercent, font);
        DrawFitted(dc, std::max(left, centre - below->width / 2), titleY, *below);
        y2 = titleY + ReportLineStep(kSecondRowPercent, font);
    }
    const QString page =
        QStringLiteral("  (%1 %2/%3)").arg(QStringLiteral("Page")).arg(info.m_CurPage).arg(info.m_MaxPage);
    // The sanction number goes with the association as a mark: whole, or left out whole.
    QString sanctionNumber;
    if (!shown.m_SanctionNumber.isEmpty()) {
        if (!shown.m_BowlingAssociation.isEmpty()) sanctionNumber += QLatin1Char(' ');
        sanctionNumber += QStringLiteral("Sanction Number ") + shown.m_SanctionNumber;
    }
    const QString sanction = shown.m_BowlingAssociation + sanctionNumber;
    // The page number stands centred under the title unless the association line needs that room: then it
    // ends at the right edge, clear of it, and the association line takes everything up to it (the number's
    // two leading blanks keep them apart). Only beyond that is the association line narrowed.
    // The page number is a figure: whole; where the line cannot hold it, narrowed, then without its word; left
    // out whole where not even that fits.
    std::optional<FittedText> pageFitted = FittedText{page, dc.Font().stretch, dc.GetTextExtent(page).width()};
    if (pageFitted->width > kReportContentWidth) {
        pageFitted = FitCondensed(dc, page.trimmed(), kReportContentWidth);
        if (!pageFitted)
            pageFitted = FitCondensed(dc, QStringLiteral("(%1/%2)").arg(info.m_CurPage).arg(info.m_MaxPage),
                                      kReportContentWidth);
    }
    const int pageWidth = pageFitted ? pageFitted->width : 0;
    int pageLeft = centre - pageWidth / 2;
    if (left + dc.GetTextExtent(sanction).width() > pageLeft) pageLeft = kReportRightEdge - pageWidth;
    if (pageFitted) DrawFitted(dc, pageLeft, y2, *pageFitted);
    if (!sanction.isEmpty())
        DrawFitted(dc, left, y2, FitTextWithMark(dc, shown.m_BowlingAssociation, sanctionNumber, pageLeft - left));
}

// The title as its measure works it out: beside the league's name; or, where it names a team and cannot
// print whole there, on a line of its own under the league's name, the team's name fitted by the team rule;
// or, where not even that tells the team, the words before the name on that line and the name on a line of
// its own below them: no page titles a team in a form that could be another's.
struct CRepItem_Title::TitleLayout : TitleLines {};

CRepItem_Title::TitleLayout CRepItem_Title::LayOut(ReportDc& dc) const {
    const ShownLeague& shown = *m_Shown;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, shown.m_HeadingFont, shown.m_HeadingFont.m_Height, QString());
    const CTeam* team = m_TeamNumber != 0 ? shown.FindTeam(m_TeamNumber) : nullptr;
    // A title that names a team prints on the league's line where it prints whole there; any other title
    // keeps the league's line, fitted as it must be.
    const auto onTheLeaguesLine = [&]() -> std::optional<TitleLayout> {
        TitleLayout layout;
        layout.line =
            CRepItem_Heading::FitTitleLine(dc, shown, m_Text, kReportLeftEdge, kReportCentreLine, kReportRightEdge);
        if (team && layout.line.title.text != m_Text) return std::nullopt;
        return layout;
    };
    const auto onALineOfItsOwn = [&]() -> std::optional<TitleLayout> {
        const std::optional<TitleLines> lines = TitleOnALineOfItsOwn(dc, shown, m_Text, team);
        if (!lines) return std::nullopt;
        return TitleLayout{*lines};
    };
    const auto nameOnALineOfItsOwn = [&] { return TitleLayout{TeamOnALineOfItsOwn(dc, shown, m_Text, team)}; };
    return FirstFormThatHolds(onTheLeaguesLine, onALineOfItsOwn, nameOnALineOfItsOwn);
}

int CRepItem_Title::GetHeight(ReportDc& dc) {
    if (!m_Shown) return 0;
    EnsureFontMeasured(dc, m_Shown->m_HeadingFont);
    const TitleLayout& layout = m_Layout.Keep(LayOut(dc));
    const int lines = 1 + (layout.below ? 1 : 0) + (layout.name ? 1 : 0);
    return ReportLineStep(kHeadingRowPercent, m_Shown->m_HeadingFont) * lines;
}

void CRepItem_Title::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    const TitleLayout layout = m_Layout.Take([&] { return LayOut(dc); });
    *m_DrawnTeamALine = layout.name.has_value();
    const CFontData& font = m_Shown->m_HeadingFont;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QString());
    CRepItem_Heading::DrawTitleLine(dc, m_Y, layout.line);
    int y = m_Y;
    for (const std::optional<FittedText>& below : {layout.below, layout.name}) {
        if (!below) continue;
        y += ReportLineStep(kHeadingRowPercent, font);
        DrawFitted(dc, std::max(kReportLeftEdge, kReportCentreLine - below->width / 2), y, *below);
    }
}
