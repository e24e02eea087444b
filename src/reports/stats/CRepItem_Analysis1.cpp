#include "reports/stats/CRepItem_Analysis1.h"

#include <algorithm>
#include <vector>

#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CLeagueStats.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Analysis1::CRepItem_Analysis1() : CRepItem(RepItemKind::Analysis) {}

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
    if (!m_Generated) *m_Part = RowRange{};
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

struct CRepItem_Analysis1::Lines {
    struct Line {
        std::vector<QString> caption;  // its lines: one, unless it is broken between its words
        QString value;
        int captionX = 0;
        int valueRight = 0;
    };
    std::vector<Line> lines;
    std::size_t totals = 0;  // the first lines, the totals block
    int captionStretch = kFontStretchNormal;
    bool figureAlone = false;  // some figure stands on a line of its own below its caption

    int Count() const {
        std::size_t count = 0;
        for (const Line& line : lines) count += line.caption.size();
        return static_cast<int>(count);
    }
};

CRepItem_Analysis1::Lines CRepItem_Analysis1::LayOut(ReportDc& dc) const {
    Lines laid;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    const CLeagueStats stats(m_Shown, *this);
    if (m_IncludeGeneralStats) {
        for (const TotalLine& line : TotalLines(stats, HandicapLeague(m_Shown)))
            laid.lines.push_back({{line.caption}, QString::number(line.value), kTotalsCaptionX, kTotalsValueRight});
    }
    laid.totals = laid.lines.size();
    for (int row = 0; row < CLeagueStats::kRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (m_RowEnabled[i])
            laid.lines.push_back({{stats.GetRowCaption(row)}, stats.m_RowText[i], kRowCaptionX, kRowValueRight});
    }
    if (laid.lines.empty()) return laid;
    // The captions stand where they were set while each of their lines fits before its figure there; where a
    // word leaves its figure no room, they start at the margin, which gives a large font's captions the most
    // room before their figures.
    const Lines asSet = FitLines(dc, laid);
    if (!asSet.figureAlone) return asSet;
    Lines fromMargin = laid;
    for (Lines::Line& line : fromMargin.lines) line.captionX = kReportLeftEdge;
    return FitLines(dc, fromMargin);
}

CRepItem_Analysis1::Lines CRepItem_Analysis1::FitLines(ReportDc& dc, Lines laid) {
    const int blank = TextWidth(dc, QStringLiteral(" "));
    std::vector<int> valueWidths;
    for (const Lines::Line& line : laid.lines) valueWidths.push_back(TextWidth(dc, line.value));
    // Each block's figures end where they were set while every caption stands whole a blank before its
    // figure; else as far right as its widest caption needs to stand clearly apart, an em before it.
    const int em = EmWidth(dc);
    auto place = [&](std::size_t begin, std::size_t end) {
        bool asSet = true;
        int needed = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const Lines::Line& line = laid.lines[i];
            const int caption = line.captionX + TextWidth(dc, line.caption.front());
            asSet = asSet && caption + blank + valueWidths[i] <= line.valueRight;
            needed = std::max(needed, caption + em + valueWidths[i]);
        }
        if (asSet) return;
        for (std::size_t i = begin; i < end; ++i)
            laid.lines[i].valueRight = std::clamp(needed, laid.lines[i].valueRight, kReportRightEdge);
    };
    place(0, laid.totals);
    place(laid.totals, laid.lines.size());
    auto slot = [&](std::size_t i) {
        return laid.lines[i].valueRight - valueWidths[i] - blank - laid.lines[i].captionX;
    };
    const ReportFont full = dc.Font();
    auto captionsFit = [&](int stretch) {
        dc.SelectFont(full);
        CondenseSelectedFont(dc, stretch);
        for (std::size_t i = 0; i < laid.lines.size(); ++i)
            if (TextWidth(dc, laid.lines[i].caption.front()) > slot(i)) return false;
        return true;
    };
    // The captions condensed as far as the widest needs; where not even the narrowest fit, the ones too wide go
    // on over further lines, their figure on the last, or on a line of its own where a word of the caption
    // leaves it no room there.
    struct CaptionWay {
        int stretch = kNarrowestStretch;
        bool furtherLines = false;
    };
    std::vector<CaptionWay> ways = AtEachStretch([](int stretch) { return CaptionWay{stretch, false}; });
    ways.push_back({kNarrowestStretch, true});
    auto laidOutIn = [&](const CaptionWay& way) {
        dc.SelectFont(full);
        Lines lines = laid;
        lines.captionStretch = way.stretch;
        for (std::size_t i = 0; way.furtherLines && i < lines.lines.size(); ++i) {
            Lines::Line& line = lines.lines[i];
            if (NarrowestWidth(dc, line.caption.front()) <= slot(i)) continue;
            line.caption = WordLines(dc, line.caption.front(), std::max(1, slot(i)));
            if (NarrowestWidth(dc, line.caption.back()) <= slot(i)) continue;
            line.caption.emplace_back();
            lines.figureAlone = true;
        }
        return lines;
    };
    return laidOutIn(FirstWayThatHolds(ways, [&](const CaptionWay& way) { return captionsFit(way.stretch); }));
}

int CRepItem_Analysis1::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const Lines& laid = m_Lines.Keep(LayOut(dc));
    return PartHeight(laid, m_Part->first, m_Part->end.value_or(static_cast<int>(laid.lines.size())));
}

int CRepItem_Analysis1::PartHeight(const Lines& laid, int first, int end) const {
    const auto whole = static_cast<int>(laid.lines.size());
    const auto totals = static_cast<int>(laid.totals);
    // The gap lies inside the item, so the rows below it never reach the next item; a part takes it where the
    // rows start inside it (the whole item, always).
    const bool withGap = m_IncludeGeneralStats && ((first == 0 && end == whole) || (totals >= first && totals < end));
    const int gap = withGap ? TotalsGap(*this) : 0;
    const int step = ReportLineStep(kLinePercent, m_DetailFont);
    int count = 0;
    for (int i = first; i < end && i < whole; ++i)
        count += static_cast<int>(laid.lines[static_cast<std::size_t>(i)].caption.size());
    // A face whose cell is tall for its size reaches below its line: the last line's cell is cleared down to
    // the letters of the next item, its first line taken to start as the title does; and whole where the face is
    // so tall for its size that the letters stand low in the cell, as the next item's small font may not leave
    // room above its own.
    int lines = 0;
    if (count > 0)
        lines =
            (count - 1) * step + std::min(StepClearingCell(step, m_DetailFont.m_TextHeight, FontLeading(m_HeaderFont)),
                                          StepBelowFont(step, m_DetailFont));
    return (first == 0 ? ReportLineStep(kTitlePercent, m_HeaderFont) : 0) + lines - gap;
}

std::unique_ptr<CRepItem> CRepItem_Analysis1::BreakOff(ReportDc& dc, int room) {
    if (!m_Shown) return nullptr;
    if (!m_Lines.Kept()) GetHeight(dc);
    const Lines* laid = m_Lines.Kept();
    if (!laid) return nullptr;
    const std::optional<int> fits =
        RowsThatFit(*m_Part, m_Part->end.value_or(static_cast<int>(laid->lines.size())), room,
                    [&](int first, int end) { return PartHeight(*laid, first, end); });
    if (!fits) return nullptr;
    auto rest = CarryRowsOn(*this, *fits, [](CRepItem_Analysis1& item) -> RowRange& { return *item.m_Part; });
    // The rest counts the rounds this part names.
    rest->SetCoveredRounds(CoveredRounds());
    return rest;
}

void CRepItem_Analysis1::Draw(ReportDc& dc, const PrintInfo&) {
    const Lines laid = m_Lines.Take([&] { return LayOut(dc); });
    KeepFontAndColour keep(dc);
    int y = m_Y;
    const auto first = static_cast<std::size_t>(m_Part->first);
    const std::size_t end = std::min(
        laid.lines.size(), static_cast<std::size_t>(m_Part->end.value_or(static_cast<int>(laid.lines.size()))));

    if (first == 0) {
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
        // A title wider than the margins gives way as any other line: condensed, then cut at its end.
        DrawTitleCentred(dc, kReportCentreLine, y, TitleText(), kReportContentWidth);
        y += ReportLineStep(kTitlePercent, m_HeaderFont);
    }

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int step = ReportLineStep(kLinePercent, m_DetailFont);
    const ReportFont full = dc.Font();
    *m_FigureAlone = false;
    for (std::size_t i = first; i < end; ++i) {
        if (i == laid.totals && m_IncludeGeneralStats) y -= TotalsGap(*this);
        const Lines::Line& line = laid.lines[i];
        *m_FigureAlone = *m_FigureAlone || (line.caption.size() > 1 && line.caption.back().isEmpty());
        for (std::size_t k = 0; k < line.caption.size(); ++k) {
            if (k > 0) y += step;
            CondenseSelectedFont(dc, laid.captionStretch);
            DrawTextClipped(dc, line.captionX, y, line.caption[k]);
            if (laid.captionStretch < kFontStretchNormal) dc.SelectFont(full);
        }
        DrawTextRightAligned(dc, line.valueRight, y, line.value);
        y += step;
    }
}

void CRepItem_Analysis1::WriteHTML(HtmlWriter& html) {
    // The item that starts the analysis writes it whole; a part a page break carried on writes nothing.
    if (m_Generated) return;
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
