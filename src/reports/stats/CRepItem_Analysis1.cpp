#include "reports/stats/CRepItem_Analysis1.h"

#include <algorithm>
#include <vector>

#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CLeagueStats.h"
#include "shown/ShownLeague.h"

namespace {

// The record gained the gap below the totals in this version.
constexpr int kVersionSpaceAfter = 57;

constexpr int kTitlePercent = 125;
constexpr int kLinePercent = 115;
constexpr int kTwipsPerInch = 1440;
constexpr int kHundredthsPerInch = 100;
constexpr int kTotalsCaptionX = 3456;
constexpr int kTotalsValueRight = 8064;
constexpr int kRowCaptionX = 2880;
constexpr int kRowValueRight = 8640;

struct TotalLine {
    QString caption;
    int value;
};

// The totals block, its handicap pins only in a league with a handicap competition.
std::vector<TotalLine> TotalLines(const CLeagueStats& stats, bool handicapLeague) {
    std::vector<TotalLine> lines;
    lines.push_back({QStringLiteral("Total Pins Scratch"), stats.m_ScratchPins});
    if (handicapLeague) lines.push_back({QStringLiteral("Total Pins Handicap"), stats.m_HandicapPins});
    lines.push_back({QStringLiteral("Total Games Bowled"), stats.m_GamesBowled});
    lines.push_back({QStringLiteral("Total Blind Games"), stats.m_BlindGames});
    lines.push_back({QStringLiteral("Total Defaulted Games"), stats.m_DefaultedGames});
    lines.push_back({QStringLiteral("Total Composite Games"), stats.m_CompositeGames});
    return lines;
}

constexpr int kTotalLinesScratch = 5;
constexpr int kTotalLinesHandicap = 6;

}  // namespace

void CRepItem_Analysis1::Serialize(Archive& ar) {
    ar.Io(m_AllRoundsToCurrent).Io(m_CurrentRoundOnly).Io(m_IncludeGeneralStats).Io(m_LeagueBasis);
    ar.Io(m_FromRound).Io(m_ToRound).Io(m_Columns);
    for (std::size_t i = 0; i < kRowCount; ++i) {
        ar.Io(m_RowEnabled[i]).Io(m_RowCategory[i]).Io(m_RowBasis[i]).Io(m_RowLow[i]).Io(m_RowHigh[i]);
        ar.Io(m_RowMeasure[i]).Io(m_RowSex[i]).Io(m_RowGame[i]);
    }
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
    if (FieldPresent(ar, kVersionSpaceAfter))
        ar.Io(m_SpaceAfter);
    else
        m_SpaceAfter = kOldSpaceAfter;
}

void CRepItem_Analysis1::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::PlayerAnalysisHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::PlayerAnalysisDets);
}

void CRepItem_Analysis1::CopyFrom(const CRepItem_Analysis1& other) {
    CopySettings(*this, other);
}

void CRepItem_Analysis1::Prepare(ShownLeague& shown, ObjectList<CRepItem>&, ReportDc*) {
    m_Shown = &shown;
    const auto current = static_cast<WORD>(shown.m_CurrentRound);
    Rounds rounds{m_FromRound, m_ToRound};
    if (m_AllRoundsToCurrent) rounds = {1, current};
    if (m_CurrentRoundOnly) rounds = {current, current};
    if (rounds.first == 0) rounds.first = 1;
    if (rounds.last == 0) rounds.last = current;
    SetCoveredRounds(rounds);
}

QString CRepItem_Analysis1::TitleText() const {
    const Rounds rounds = CoveredRounds();
    QString title = QStringLiteral("%1 %2 %3")
                        .arg(m_LeagueBasis ? QStringLiteral("Handicap") : QStringLiteral("Scratch"),
                             QStringLiteral("League Statistics for Round"))
                        .arg(rounds.first);
    if (rounds.last > rounds.first)
        title += QStringLiteral(" %1 %2").arg(QStringLiteral("thru round")).arg(rounds.last);
    return title;
}

namespace {

bool HandicapLeague(const ShownLeague* shown) {
    return shown && shown->m_HandicapLeague;
}

int EnabledRows(const CRepItem_Analysis1& item) {
    return static_cast<int>(
        std::count_if(item.m_RowEnabled.begin(), item.m_RowEnabled.end(), [](BYTE enabled) { return enabled != 0; }));
}

// The gap below the printed totals, in twips.
int TotalsGap(const CRepItem_Analysis1& item) {
    return item.m_SpaceAfter * kTwipsPerInch / kHundredthsPerInch;
}

}  // namespace

int CRepItem_Analysis1::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    int lines = EnabledRows(*this);
    int gap = 0;
    if (m_IncludeGeneralStats) {
        lines += HandicapLeague(m_Shown) ? kTotalLinesHandicap : kTotalLinesScratch;
        // The gap lies inside the item, so the rows below it never reach the next item.
        gap = TotalsGap(*this);
    }
    return ReportLineStep(kTitlePercent, m_HeaderFont) + lines * ReportLineStep(kLinePercent, m_DetailFont) - gap;
}

void CRepItem_Analysis1::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    int y = m_Y;

    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    const QString title = TitleText();
    DrawTextClipped(dc, kReportCentreLine - dc.GetTextExtent(title).width() / 2, y, title);
    y += ReportLineStep(kTitlePercent, m_HeaderFont);

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int step = ReportLineStep(kLinePercent, m_DetailFont);
    const CLeagueStats stats(m_Shown, *this);
    if (m_IncludeGeneralStats) {
        for (const TotalLine& line : TotalLines(stats, HandicapLeague(m_Shown))) {
            DrawTextClipped(dc, kTotalsCaptionX, y, line.caption);
            DrawTextRightAligned(dc, kTotalsValueRight, y, QString::number(line.value));
            y += step;
        }
        y -= TotalsGap(*this);
    }
    for (int row = 0; row < CLeagueStats::kRows; ++row) {
        if (!m_RowEnabled[static_cast<std::size_t>(row)]) continue;
        DrawTextClipped(dc, kRowCaptionX, y, stats.GetRowCaption(row));
        DrawTextRightAligned(dc, kRowValueRight, y, stats.m_RowText[static_cast<std::size_t>(row)]);
        y += step;
    }
}

void CRepItem_Analysis1::WriteHTML(HtmlWriter& html) {
    html.Markup(u"<CENTER><TABLE BORDER=0 COLS=1 WIDTH=100% >");
    html.Markup(u"<TR>\n");
    WriteHtmlCellCentre(html, m_HeaderFont, TitleText());
    html.Markup(u"</TR>\n");
    html.Markup(u"</TABLE></CENTER>\n");

    const CLeagueStats stats(m_Shown, *this);
    auto writeLine = [&](const QString& caption, const QString& value) {
        html.Markup(u"<TR>\n");
        WriteHtmlCellLeft(html, m_DetailFont, caption);
        WriteHtmlCellRight(html, m_DetailFont, value);
        html.Markup(u"</TR>\n");
    };
    html.Markup(u"<CENTER><TABLE BORDER=0 COLS=2 WIDTH=50% >");
    if (m_IncludeGeneralStats) {
        for (const TotalLine& line : TotalLines(stats, HandicapLeague(m_Shown)))
            writeLine(line.caption, QString::number(line.value));
    }
    if (EnabledRows(*this) > 0) {
        html.Markup(u"</TABLE></CENTER>\n");
        html.Markup(u"<CENTER><TABLE BORDER=0 COLS=2 WIDTH=80% >");
    }
    for (int row = 0; row < CLeagueStats::kRows; ++row) {
        if (m_RowEnabled[static_cast<std::size_t>(row)])
            writeLine(stats.GetRowCaption(row), stats.m_RowText[static_cast<std::size_t>(row)]);
    }
    html.Markup(u"</TABLE></CENTER>\n");
}
