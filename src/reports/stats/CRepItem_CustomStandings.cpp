#include "reports/stats/CRepItem_CustomStandings.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "evaluation/Standings.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "platform/UiHost.h"
#include "reports/CRepItem_Heading.h"
#include "reports/HtmlContent.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/ReportLabels.h"
#include "reports/SplitSeason.h"
#include "reports/stats/ColumnCell.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

CRepItem_CustomStandings::CRepItem_CustomStandings() : CRepItem(RepItemKind::CustomStandings) {}

namespace {

constexpr int kTitlePercent = 165;
constexpr int kHeadingPercent = 135;
constexpr int kRowPercent = 125;
constexpr int kColouredPositions = 3;

constexpr BYTE kAlignLeft = 0;
constexpr BYTE kAlignCentre = 1;
constexpr BYTE kAlignRight = 2;

constexpr std::int16_t kDefaultScreenHeight = -15;
constexpr std::int16_t kDefaultHeight = -220;
constexpr BYTE kDefaultPointSize = 11;

// One default column: as it stands in the scratch set and in the handicap set. The widths of each set
// add up to the full printable width of 700 hundredths of an inch.
struct DefaultColumn {
    TeamStatColumn scratchStat;
    const char16_t* scratchHeading;
    TeamStatColumn handicapStat;
    const char16_t* handicapHeading;
    BYTE align;
    WORD width;
};

const std::vector<DefaultColumn>& DefaultColumns() {
    using S = TeamStatColumn;
    static const std::vector<DefaultColumn> columns = {
        {S::Position, u"Pos", S::Position, u"Pos", kAlignLeft, 40},
        {S::Space, u"", S::Space, u"", kAlignLeft, 10},
        {S::TeamName, u"Name", S::TeamName, u"Name", kAlignLeft, 190},
        {S::PointsWon, u"Won", S::PointsWon, u"Won", kAlignCentre, 50},
        {S::PointsLost, u"Lost", S::PointsLost, u"Lost", kAlignCentre, 50},
        {S::Games, u"Gms", S::Games, u"Gms", kAlignCentre, 50},
        {S::Space, u"", S::HcapPinfall, u"PinsH", kAlignRight, 70},
        {S::ScratchPinfall, u"Pins", S::ScratchPinfall, u"PinsS", kAlignRight, 60},
        {S::Space, u"", S::HighGameHcap, u"Hgh", kAlignRight, 50},
        {S::HighGameScr, u"Hgs", S::HighGameScr, u"Hgs", kAlignRight, 40},
        {S::Space, u"", S::HighSeriesHcp, u"Hsh", kAlignRight, 50},
        {S::HighSeriesScr, u"Hss", S::HighSeriesScr, u"Hss", kAlignRight, 40},
    };
    return columns;
}

void SetDefaultSize(CFontData& font, BYTE bold) {
    font.m_ScreenHeight = kDefaultScreenHeight;
    font.m_Height = kDefaultHeight;
    font.m_PointSize = kDefaultPointSize;
    font.m_Bold = bold;
}

}  // namespace

void CRepItem_CustomStandings::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Basis).Io(m_Spare1).Io(m_Spare2).Io(m_Colour1st).Io(m_Colour2nd).Io(m_Colour3rd);
    if (ar.IsLoading()) m_Columns.RemoveAll();
    static const AllowList<CRepItem_CustomItem> columnClasses =
        AllowList<CRepItem_CustomItem>::Of<CRepItem_CustomItem>();
    ar.SerializeList(m_Columns, columnClasses);
    m_HeaderFont.Serialize(ar);
    m_DetailFont.Serialize(ar);
}

void CRepItem_CustomStandings::ApplyDefaultFonts() {
    if (CopyDefaultFont(m_HeaderFont, FontSlot::CustomStandingsHddr))
        CopyDefaultFont(m_DetailFont, FontSlot::CustomStandingsDetail);
}

void CRepItem_CustomStandings::CopyFrom(const CRepItem_CustomStandings& other) {
    // A copy stores zero spares.
    CopySettingsExcept(*this, other, BaseCopy::None, &CRepItem_CustomStandings::m_Spare1,
                       &CRepItem_CustomStandings::m_Spare2);
}

void CRepItem_CustomStandings::SetDefaultColumns() {
    if (!m_DefaultsPending) return;
    m_DefaultsPending = FALSE;
    m_Columns.RemoveAll();
    m_Colour1st = RGB(128, 0, 0);
    m_Colour2nd = RGB(0, 0, 128);
    m_Colour3rd = RGB(0, 128, 0);
    SetDefaultSize(m_HeaderFont, 1);
    SetDefaultSize(m_DetailFont, 0);
    const StandingsBasis basis = Basis();
    const bool scratch = basis == StandingsBasis::Scratch || basis == StandingsBasis::PyramidScratch;
    for (const DefaultColumn& c : DefaultColumns()) {
        if (scratch)
            m_Columns.Emplace<CRepItem_CustomItem>(c.scratchStat, QString::fromUtf16(c.scratchHeading), c.align,
                                                   c.width);
        else
            m_Columns.Emplace<CRepItem_CustomItem>(c.handicapStat, QString::fromUtf16(c.handicapHeading), c.align,
                                                   c.width);
    }
}

namespace {

// Which position field of a team the standings of a basis fill.
WORD TeamPosition(const CTeam& team, StandingsBasis basis) {
    switch (basis) {
        case StandingsBasis::Scratch:
            return team.m_OrderB;
        case StandingsBasis::Handicap:
            return team.m_OrderA;
        default:
            return team.m_ReportPosition;
    }
}

// Sets the competition the basis shows and orders the standings; false for a basis no editor makes.
bool ShowBasisAndOrderStandings(ShownLeague& shown, StandingsBasis basis, WORD basisWord) {
    switch (basis) {
        case StandingsBasis::Scratch:
            ShowCompetition(shown, false);
            OrderStandings(shown, Competition::Scratch);
            return true;
        case StandingsBasis::Handicap:
            ShowCompetition(shown, true);
            OrderStandings(shown, Competition::Handicap);
            return true;
        case StandingsBasis::Combined:
            OrderStandingsCombined(shown, basisWord, ShownCompetition(shown));
            return true;
        case StandingsBasis::PyramidScratch:
            ShowCompetition(shown, false);
            OrderPyramidStandings(shown, Competition::Scratch, Competition::Scratch);
            return true;
        case StandingsBasis::PyramidHandicap:
            ShowCompetition(shown, true);
            OrderPyramidStandings(shown, Competition::Handicap, Competition::Handicap);
            return true;
    }
    return false;
}

// What a row says when the context cannot make one of its fonts; whole strings, not put together for
// every row drawn.
QString FontFailure(bool printing, bool header) {
    if (printing)
        return header ? QStringLiteral("Major system error. Unable to create printer Font for Custom Standings Hddr.")
                      : QStringLiteral("Major system error. Unable to create printer Font for Custom Standings Dets.");
    return header ? QStringLiteral("Major system error. Unable to create screen Font for Custom Standings Hddr.")
                  : QStringLiteral("Major system error. Unable to create screen Font for Custom Standings Dets.");
}

CTeam* TeamAtPosition(const ShownLeague& shown, StandingsBasis basis, int position) {
    for (CTeam* team : shown.m_Teams)
        if (TeamPosition(*team, basis) == position) return team;
    return nullptr;
}

}  // namespace

void CRepItem_CustomStandings::Prepare(ShownLeague&, ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    ExpandRows(items, layingOutFor);
}

void CRepItem_CustomStandings::ExpandRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    m_FigureStretch = 0;
    m_SecondLine = 0;
    m_CloseUp = 0;
    m_FigureBreaks->clear();
    m_FittedLine.reset();
    m_CaptionSize = 0;
    m_TitleSize = 0;
    m_RowsBreak = FALSE;
    if (!m_Shown) return;
    ShownLeague& shown = *m_Shown;
    const StandingsBasis basis = Basis();
    // The rows take their teams and positions here; the teams keep the positions they store.
    const KeepStoredStandingsOrder keep(shown);
    if (!ShowBasisAndOrderStandings(shown, basis, m_Basis)) return;
    // A table without columns has nothing to show in a row: its rows would only be blank lines below
    // the title, pushing what follows onto the next page.
    if (m_Columns.IsEmpty()) return;

    // Only the plain standings are sure to number every team; the others may leave gaps.
    const bool complete = basis == StandingsBasis::Scratch || basis == StandingsBasis::Handicap;
    const QString gapMessage = basis == StandingsBasis::Scratch
                                   ? QStringLiteral("Internal Error. Incomplete Scratch team sequence")
                                   : QStringLiteral("Internal Error. Incomplete Handicap team sequence");
    // Without a leader the running division starts with the first team that has a row.
    std::optional<BYTE> division;
    // A league without teams (one never set up, or an old file that holds none) has no leader to miss.
    const int rows = shown.m_Teams.GetCount() - shown.m_NumByeTeams;
    if (const CTeam* leader = TeamAtPosition(shown, basis, 1))
        division = leader->m_Division;
    else if (complete && rows > 0)
        PostInternalErrorNotice(gapMessage);

    auto figures = std::make_shared<FigureShapes>();
    std::vector<CTeam*> teams;
    for (int position = 1; position <= rows; ++position)
        if (CTeam* team = TeamAtPosition(shown, basis, position); team && !team->m_Bye) {
            AddFigures(*figures, team, position);
            teams.push_back(team);
        }
    if (layingOutFor) ChooseWay(*layingOutFor, teams, *figures);
    if (layingOutFor) ChooseCaptionSize(*layingOutFor);
    m_Figures = std::move(figures);
    m_FittedLine = std::make_shared<FittedLine>();
    for (int position = 1; position <= rows; ++position) {
        CTeam* team = TeamAtPosition(shown, basis, position);
        if (!team) {
            if (complete) PostInternalErrorNotice(gapMessage);
            continue;
        }
        bool newDivision = false;
        if (!division) {
            division = team->m_Division;
        } else if (shown.m_Divisions && team->m_Division != *division) {
            newDivision = true;
            division = team->m_Division;
        }
        if (team->m_Bye) continue;
        auto* row = items.Emplace<CRepItem_CustomStandings>();
        row->CopyFrom(*this);
        row->m_Shown = m_Shown;
        row->m_Position = position;
        row->m_Generated = TRUE;
        row->m_NewDivision = newDivision ? TRUE : FALSE;
        row->m_Team = ReportTeamRef::Of(shown, team);
    }
}

QString CRepItem_CustomStandings::TitleText() const {
    if (!m_Shown) return QString();
    const ShownLeague& shown = *m_Shown;
    const QString name = GetStandingsTypeName(static_cast<int>(Basis()));
    const CFixture* dated = nullptr;
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round == shown.m_CurrentRound) {
            dated = fixture;
            break;
        }
    }
    if (!dated && !shown.m_Fixtures.IsEmpty()) dated = shown.m_Fixtures[shown.m_Fixtures.GetCount() - 1];
    // A league without fixtures has no date to give: the title stops before it.
    const QString date = dated ? dated->m_DateDue.Format(QStringLiteral("%d %b %y")) : QString();
    auto withDate = [&](const QString& text, const char* joiner) {
        return dated ? text + QString::fromLatin1(joiner) + date : text;
    };
    const int round = shown.m_CurrentRound;
    const int rounds = shown.m_NumRounds;
    if (shown.m_SplitsActive) {
        const int split = shown.m_CurrentSplitIndex;
        if (CurrentSplitIsFinal(shown))
            return withDate(
                QStringLiteral("Final %1 Standings. Split %2 of %3").arg(name).arg(split).arg(shown.m_NumSplits),
                " on ");
        return withDate(QStringLiteral("%1 Standings after Round %2 of %3. Split %4 of %5")
                            .arg(name)
                            .arg(round)
                            .arg(rounds)
                            .arg(split)
                            .arg(shown.m_NumSplits),
                        " on  ");
    }
    if (shown.m_SeasonComplete && rounds == round)
        return withDate(QStringLiteral("Final %1 Standings.").arg(name), " - ");
    return withDate(QStringLiteral("%1 Standings after Round %2 of %3").arg(name).arg(round).arg(rounds), " on ");
}

QStringList CRepItem_CustomStandings::TitleLines(ReportDc& dc) const {
    return TitleLines(dc, TitleFont());
}

QStringList CRepItem_CustomStandings::TitleLines(ReportDc& dc, const CFontData& font) const {
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QString());
    const int width = kReportRightEdge - kReportLeftEdge;
    const QString title = TitleText();
    // On one line where it keeps within the margins condensed at the most; else word by word over as many
    // lines as it needs, the date it ends with ("19 Nov 24") whole on one line.
    auto onOneLine = [&]() -> std::optional<QStringList> {
        if (NarrowestWidth(dc, title) > width) return std::nullopt;
        return QStringList{title};
    };
    auto inWordLines = [&] {
        static const QRegularExpression endingDate(QStringLiteral("\\d\\d [A-Za-z]{3} \\d\\d$"));
        const QRegularExpressionMatch date = endingDate.match(title);
        QStringList words =
            (date.hasMatch() ? title.left(date.capturedStart()) : title).split(u' ', Qt::SkipEmptyParts);
        if (date.hasMatch()) words << date.captured();
        QStringList lines;
        QString line;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && NarrowestWidth(dc, longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty()) lines << line;
        return lines;
    };
    return FirstFormThatHolds(onOneLine, inWordLines);
}

bool CRepItem_CustomStandings::CarryCaptions(bool opensPage) {
    *m_CarriesCaptions = opensPage && m_Generated;
    return *m_CarriesCaptions;
}

CFontData CRepItem_CustomStandings::CaptionFont() const {
    return m_CaptionSize == 0 ? m_HeaderFont : FontAtSize(m_HeaderFont, m_CaptionSize);
}

CFontData CRepItem_CustomStandings::TitleFont() const {
    return m_TitleSize == 0 ? m_HeaderFont : FontAtSize(m_HeaderFont, m_TitleSize);
}

int CRepItem_CustomStandings::RowStep() const {
    // A face whose cell is taller than the line keeps its rows' cells apart, and the last clear of the foot.
    return StepClearingCell(ReportLineStep(kRowPercent, m_DetailFont), m_DetailFont.m_TextHeight);
}

int CRepItem_CustomStandings::CaptionsHeight() const {
    return CaptionsHeight(CaptionFont());
}

int CRepItem_CustomStandings::CaptionsHeight(const CFontData& font) const {
    return ReportLineStep(kHeadingPercent, font) + LinesBelowName() * ReportLineStep(kRowPercent, font);
}

int CRepItem_CustomStandings::PrintedLines() const {
    return 1 + LinesBelowName();
}

int CRepItem_CustomStandings::PartHeight(int first, int end) const {
    const int line = RowStep();
    // The empty line above a row that starts a division goes with its first line.
    const int gap = first == 0 && m_NewDivision ? line : 0;
    return gap + (end - first) * line + (*m_CarriesCaptions ? CaptionsHeight() : 0);
}

void CRepItem_CustomStandings::ChooseCaptionSize(ReportDc& dc) {
    LayoutMeasuring measuring(dc, *m_Shown);
    EnsureFontMeasured(measuring.Dc(), m_DetailFont);
    EnsureFontMeasured(measuring.Dc(), m_HeaderFont);
    const int page = CRepItem_Heading::PageRoomBelow(measuring.Dc(), *m_Shown);
    const int line = RowStep();
    const int row = PrintedLines() * line;
    const int asSet = -m_HeaderFont.m_Height;
    // The title, on the table's first page only, leaves room there for the captions at their least and a line of
    // a row below it; the captions, on every page, leave room for a row below them, the title above them on the
    // first.
    auto titleAt = [&](int size) {
        const CFontData font = FontAtSize(m_HeaderFont, size);
        return static_cast<int>(TitleLines(measuring.Dc(), font).size()) * ReportLineStep(kTitlePercent, font);
    };
    const int least = CaptionsHeight(FontAtSize(m_HeaderFont, kUsualCaptionSize));
    const int titleSize =
        CaptionSizeLeavingRoom(asSet, [&](int tried) { return titleAt(tried) + least + line >= page; });
    const int title = titleAt(titleSize);
    const int size = CaptionSizeLeavingRoom(asSet, [&](int tried) {
        return title + CaptionsHeight(FontAtSize(m_HeaderFont, tried)) + RoomBelowCaptions(page - title, row, line) >=
               page;
    });
    m_TitleSize = titleSize == asSet ? 0 : titleSize;
    m_CaptionSize = size == asSet ? 0 : size;
    m_RowsBreak = CaptionsHeight() + row < page ? TRUE : FALSE;
}

int CRepItem_CustomStandings::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_DetailFont);
    EnsureFontMeasured(dc, m_HeaderFont);
    if (!m_Generated) {
        const QStringList& title = m_TitleLines.Keep(TitleLines(dc));
        return static_cast<int>(title.size()) * ReportLineStep(kTitlePercent, TitleFont()) + CaptionsHeight();
    }
    const CTeam* team = RowTeam();
    if (!team || team->m_OmitFromStandings) return 0;
    return PartHeight(m_Lines->first, m_Lines->end.value_or(PrintedLines()));
}

std::unique_ptr<CRepItem> CRepItem_CustomStandings::BreakOff(ReportDc& dc, int room) {
    const CTeam* team = RowTeam();
    if (!m_Generated || !team || team->m_OmitFromStandings) return nullptr;
    EnsureFontMeasured(dc, m_DetailFont);
    EnsureFontMeasured(dc, m_HeaderFont);
    const std::optional<int> fits = RowsThatFit(*m_Lines, m_Lines->end.value_or(PrintedLines()), room,
                                                [&](int first, int end) { return PartHeight(first, end); });
    if (!fits) return nullptr;
    return CarryRowsOn(*this, *fits, [](CRepItem_CustomStandings& item) -> RowRange& { return *item.m_Lines; });
}

void CRepItem_CustomStandings::PrepareColumn(CRepItem_CustomItem& column, CTeam* team, bool row) const {
    column.m_Font = row ? m_DetailFont : m_HeaderFont;
    column.m_Shown = m_Shown;
    column.m_HeadingRow = row ? FALSE : TRUE;
    column.m_FigureStretch = m_FigureStretch != 0 ? *m_FigureStretch : kFontStretchNormal;
    column.m_RowBasis = static_cast<BYTE>(m_Basis & kBasisMask);
    column.m_Position = m_Position;
    column.m_pTeam = team;
    if (!row || !team) return;
    const int place = CRepItem_CustomItem::PositionInDivision(m_Shown, *team, m_Position);
    if (place < 1 || place > kColouredPositions) return;
    const COLORREF colours[kColouredPositions] = {m_Colour1st, m_Colour2nd, m_Colour3rd};
    column.m_Font.m_Colour = colours[place - 1];
}

void CRepItem_CustomStandings::AddFigures(FigureShapes& figures, CTeam* team, int position) const {
    std::size_t k = 0;
    for (CRepItem_CustomItem* column : m_Columns) {
        if (!column->ShowsName()) {
            PrepareColumn(*column, team, true);
            column->m_Position = position;
            figures.Add(k, column->DrawnText());
        }
        ++k;
    }
}

std::vector<CRepItem_StatColumn::Slot> CRepItem_CustomStandings::LineSlots(ReportDc& dc, const FigureShapes& figures) {
    std::optional<CRepItem_StatColumn::RoomForNames> room;
    if (m_FigureStretch != 0) room = CRepItem_StatColumn::RoomForNames{m_FigureStretch, kReportRightEdge};
    // Laid out from the left margin, where the lay-out places every row: a row placed elsewhere moves with it.
    // A line closed up gives its blank columns no room.
    const bool closed = m_CloseUp != 0;
    std::vector<CRepItem_StatColumn::Slot> slots =
        CRepItem_StatColumn::SideBySide(m_Columns, kReportLeftEdge, [closed](const CRepItem_CustomItem& column) {
            return closed && column.m_StatId == static_cast<BYTE>(TeamStatColumn::Space) ? 0 : column.CellWidth();
        });
    CRepItem_StatColumn::FitFigureColumns(dc, slots, figures, m_HeaderFont, m_DetailFont, room);
    // Closed up further, the figures' line below the names starts at the left margin; further still, its
    // second half takes a line of its own below it, from the left margin too.
    auto startAtMargin = [&](std::size_t from) {
        if (from >= slots.size()) return;
        const int shift = slots[from].left - kReportLeftEdge;
        for (std::size_t k = from; k < slots.size(); ++k) slots[k].left -= shift;
    };
    const std::vector<int> starts = LineStarts();
    // A name taking its line from the margin has the columns before it on the line above.
    if (m_SecondLine == kNameFromMargin && starts.size() > 1) startAtMargin(static_cast<std::size_t>(starts[1]));
    for (std::size_t line = 1; m_CloseUp >= 2 && line < starts.size(); ++line)
        startAtMargin(static_cast<std::size_t>(starts[line]));
    return slots;
}

bool CRepItem_CustomStandings::KeepsInLine(const std::vector<CRepItem_StatColumn::Slot>& slots) {
    return std::all_of(slots.begin(), slots.end(), [](const CRepItem_StatColumn::Slot& slot) {
        return slot.left + slot.width <= kReportRightEdge;
    });
}

std::vector<int> CRepItem_CustomStandings::LineStarts() const {
    const int count = m_Columns.GetCount();
    const int from = SecondLineFrom();
    std::vector<int> starts = {0};
    if (m_SecondLine == kNameFromMargin && from - 1 > 0) starts.push_back(from - 1);
    if (from >= count) return starts;
    starts.push_back(from);
    if (m_CloseUp == 3) starts.push_back(from + (count - from + 1) / 2);
    if (m_CloseUp >= 4)
        for (const BYTE column : *m_FigureBreaks)
            if (column > starts.back() && column < count) starts.push_back(column);
    if (starts.back() >= count) starts.pop_back();
    return starts;
}

int CRepItem_CustomStandings::LineOf(const std::vector<int>& starts, int column) {
    int line = 0;
    while (line + 1 < static_cast<int>(starts.size()) && column >= starts[static_cast<std::size_t>(line) + 1]) ++line;
    return line;
}

int CRepItem_CustomStandings::LinesBelowName() const {
    if (!m_SecondLine) return 0;
    return std::max(1, static_cast<int>(LineStarts().size()) - 1);
}

std::vector<BYTE> CRepItem_CustomStandings::FigureBreaksFor(ReportDc& dc, const FigureShapes& figures) {
    // Each line takes the columns that keep inside the margins from its left, one at the least: measured on
    // one line of figures from the left margin, as wide as they are.
    m_FigureBreaks->clear();
    const BYTE closeUp = m_CloseUp;
    m_CloseUp = 2;
    for (CRepItem_CustomItem* column : m_Columns) PrepareColumn(*column, nullptr, true);
    const std::vector<CRepItem_StatColumn::Slot> slots = LineSlots(dc, figures);
    m_CloseUp = closeUp;
    return CRepItem_StatColumn::FigureLineBreaks(slots, SecondLineFrom(), kReportLeftEdge, kReportRightEdge);
}

int CRepItem_CustomStandings::SecondLineFrom() const {
    const int count = m_Columns.GetCount();
    if (!m_SecondLine) return count;
    int name = 0;
    while (name < count && !m_Columns[name]->ShowsName()) ++name;
    return std::min(name + 1, count);
}

void CRepItem_CustomStandings::SetSlotEnds(ReportDc& dc, std::vector<CRepItem_StatColumn::Slot>& slots) const {
    const auto from = static_cast<std::size_t>(SecondLineFrom());
    if (from >= slots.size()) {
        CRepItem_StatColumn::SetSlotEnds(dc, slots, kReportRightEdge);
        return;
    }
    // Each printed line's texts run up to the next text on that line.
    auto line = [&](std::size_t first, std::size_t end) {
        if (first >= end) return;
        CRepItem_StatColumn::SetSlotEnds(
            dc,
            std::vector<CRepItem_StatColumn::Slot>(slots.begin() + static_cast<std::ptrdiff_t>(first),
                                                   slots.begin() + static_cast<std::ptrdiff_t>(end)),
            kReportRightEdge);
    };
    const std::vector<int> starts = LineStarts();
    for (std::size_t k = 0; k < starts.size(); ++k)
        line(static_cast<std::size_t>(starts[k]),
             k + 1 < starts.size() ? static_cast<std::size_t>(starts[k + 1]) : slots.size());
}

std::vector<CRepItem_CustomStandings::NameToHold> CRepItem_CustomStandings::NamesToHold(
    const std::vector<CTeam*>& teams) {
    std::vector<NameToHold> names;
    const int count = m_Columns.GetCount();
    // Each column is given the team just before its text is read: most of a line's columns are neither a
    // name nor the text after one.
    auto textOf = [&](int k, CTeam* team) {
        PrepareColumn(*m_Columns[k], team, true);
        return m_Columns[k]->DrawnText();
    };
    for (CTeam* team : teams) {
        for (int k = 0; k < count; ++k) {
            const CRepItem_CustomItem& column = *m_Columns[k];
            if (!column.ShowsName()) continue;
            NameToHold name{team, k, textOf(k, team), count, QString()};
            if (name.text.isEmpty()) continue;
            // Only a name that starts at its cell's left runs up to the next text; another keeps to its cell.
            for (int after = k + 1; after < count && CRepItem_StatColumn::StartsAtLeft(column); ++after) {
                QString text = textOf(after, team);
                if (text.isEmpty()) continue;
                name.next = after;
                name.nextText = std::move(text);
                break;
            }
            names.push_back(std::move(name));
        }
    }
    return names;
}

bool CRepItem_CustomStandings::NamesHold(ReportDc& dc, std::vector<NameToHold>& names, const FigureShapes& figures) {
    for (CRepItem_CustomItem* column : m_Columns) PrepareColumn(*column, nullptr, true);
    const std::vector<CRepItem_StatColumn::Slot> slots = LineSlots(dc, figures);
    if (!KeepsInLine(slots)) return false;
    // The room of a name runs up to the next text on its own line, as the rows set their slot ends.
    const int lineEnd = SecondLineFrom();
    for (auto name = names.begin(); name != names.end(); ++name) {
        const CRepItem_StatColumn::Slot& slot = slots[static_cast<std::size_t>(name->column)];
        int slotEnd = 0;
        if (CRepItem_StatColumn::StartsAtLeft(*slot.cell)) {
            const int end = name->column < lineEnd ? lineEnd : static_cast<int>(slots.size());
            const int next = name->next < end ? CRepItem_StatColumn::TextStart(
                                                    dc, slots[static_cast<std::size_t>(name->next)], name->nextText)
                                              : kReportRightEdge;
            slotEnd = CRepItem_StatColumn::SlotEndBefore(dc, *slot.cell, next);
        }
        const int room = std::max(1, slotEnd > slot.left ? slotEnd - slot.left : slot.width);
        SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
        if (!TeamNameHolds(dc, *name->team, name->text, room)) {
            // The name that gave way here is likeliest to give way in the next way tried too.
            std::rotate(names.begin(), name, name + 1);
            return false;
        }
    }
    return true;
}

void CRepItem_CustomStandings::ChooseWay(ReportDc& dc, const std::vector<CTeam*>& teams, const FigureShapes& figures) {
    LayoutMeasuring measuring(dc, *m_Shown);
    auto take = [&](const TableWay& way) {
        m_FigureStretch = static_cast<BYTE>(way.figureStretch);
        m_SecondLine = way.secondLine ? 1 : 0;
        m_FigureBreaks =
            m_SecondLine && m_CloseUp >= 4 ? FigureBreaksFor(measuring.Dc(), figures) : std::vector<BYTE>{};
    };
    auto keepsInLine = [&] {
        for (CRepItem_CustomItem* column : m_Columns) PrepareColumn(*column, nullptr, true);
        return KeepsInLine(LineSlots(measuring.Dc(), figures));
    };
    // The names and the texts after them are the same whichever way the table takes.
    std::vector<NameToHold> names = NamesToHold(teams);
    // The line as set out first; only where its way still passes the right edge, closed up a step at a time.
    struct Closing {
        BYTE closeUp = 0;
        TableWay way;
    };
    const BYTE closings[] = {0, 1, 2, 3, 4};
    const Closing taken = FirstWayThatHolds(
        closings,
        [&](BYTE closeUp) {
            m_CloseUp = closeUp;
            const TableWay way = ChooseTableWay(
                1,
                [&](const TableWay& tried) {
                    take(tried);
                    return NamesHold(measuring.Dc(), names, figures);
                },
                [&](const TableWay& tried) {
                    take(tried);
                    return keepsInLine();
                });
            take(way);
            return Closing{closeUp, way};
        },
        [&](BYTE, const Closing&) { return keepsInLine(); });
    m_CloseUp = taken.closeUp;
    take(taken.way);
    // Where a name on a line of its own still cannot keep that form beside the columns before it (the position,
    // at a large size), it takes its line from the margin, those columns on a line of their own above it.
    m_SecondLine = FirstFormThatHolds(
        [&]() -> std::optional<BYTE> {
            if (m_SecondLine && !NamesHold(measuring.Dc(), names, figures)) return std::nullopt;
            return *m_SecondLine;
        },
        [] { return kNameFromMargin; });
}

// The slots of a line as LineSlots fitted them and what they were fitted from: the context (known by its
// address, its kind, whether it prints and what it measures the table's fonts as), the fonts, the figures'
// stretch and each column's stored width, statistic and heading. The figures are the preparation's, which
// the line shares. A row drawn where any of these differs fits its line afresh.
struct CRepItem_CustomStandings::FittedLine {
    struct Column {
        int width = 0;
        BYTE stat = 0;
        QString heading;
        bool operator==(const Column&) const = default;
    };
    struct From {
        const ReportDc* dc = nullptr;
        std::type_index kind = typeid(void);
        bool printing = false;
        ReportFont header;
        ReportTextMetrics headerMetrics;
        ReportFont detail;
        ReportTextMetrics detailMetrics;
        int figureStretch = 0;
        int closeUp = 0;
        std::vector<BYTE> breaks;
        std::vector<Column> columns;
        bool operator==(const From&) const = default;
    };
    std::optional<From> from;
    std::vector<std::pair<int, int>> slots;  // left and width
};

std::vector<CRepItem_StatColumn::Slot> CRepItem_CustomStandings::SharedLineSlots(ReportDc& dc) {
    if (!m_FittedLine) return LineSlots(dc, *m_Figures);
    FittedLine::From from;
    from.dc = &dc;
    from.kind = typeid(dc);
    from.printing = dc.IsPrinting();
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, QString());
    from.header = dc.Font();
    from.headerMetrics = dc.GetTextMetrics();
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    from.detail = dc.Font();
    from.detailMetrics = dc.GetTextMetrics();
    from.figureStretch = m_FigureStretch;
    from.closeUp = m_CloseUp;
    from.breaks = *m_FigureBreaks;
    for (const CRepItem_CustomItem* column : m_Columns)
        from.columns.push_back({column->CellWidth(), column->m_StatId, column->m_Heading});
    FittedLine& line = *m_FittedLine;
    if (line.from == from) {
        std::vector<CRepItem_StatColumn::Slot> slots = CRepItem_StatColumn::SideBySide(
            m_Columns, kReportLeftEdge, [](const CRepItem_CustomItem& column) { return column.CellWidth(); });
        for (std::size_t k = 0; k < slots.size(); ++k) std::tie(slots[k].left, slots[k].width) = line.slots[k];
        return slots;
    }
    std::vector<CRepItem_StatColumn::Slot> slots = LineSlots(dc, *m_Figures);
    line.from = std::move(from);
    line.slots.clear();
    for (const CRepItem_StatColumn::Slot& slot : slots) line.slots.emplace_back(slot.left, slot.width);
    return slots;
}

std::vector<CRepItem_StatColumn::Place> CRepItem_CustomStandings::LayOut(ReportDc& dc, CTeam* team, bool row) {
    KeepFontAndColour keep(dc);
    // A row drawn without the table's figures (one made by hand) measures its own.
    FigureShapes own;
    if (!m_Figures && team) AddFigures(own, team, m_Position);
    for (CRepItem_CustomItem* column : m_Columns) PrepareColumn(*column, team, row);
    std::vector<CRepItem_StatColumn::Slot> slots = m_Figures ? SharedLineSlots(dc) : LineSlots(dc, own);
    SetSlotEnds(dc, slots);
    return CRepItem_StatColumn::PlacesOf(slots);
}

void CRepItem_CustomStandings::Draw(ReportDc& dc, const PrintInfo& info) {
    CTeam* team = RowTeam();
    // A row whose team has gone since the preparation has nothing to show.
    if (m_Generated && !team) return;
    const COLORREF colour = dc.TextColour();
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, FontFailure(dc.IsPrinting(), true));
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, FontFailure(dc.IsPrinting(), false));

    int y = m_Y;
    if (!m_Generated) {
        const QStringList title = m_TitleLines.Take([&] { return TitleLines(dc); });
        const CFontData font = TitleFont();
        SelectReportFont(dc, font, font.m_Height, QString());
        for (const QString& line : title) {
            DrawTitleCentred(dc, kReportCentreLine, y, line, kReportRightEdge - kReportLeftEdge);
            y += ReportLineStep(kTitlePercent, font);
        }
        dc.SetTextColour(colour);
    }
    if (team && team->m_OmitFromStandings) return;
    if (m_Generated && *m_CarriesCaptions) {
        DrawColumns(dc, info, y, nullptr, false);
        y += CaptionsHeight();
    }
    DrawColumns(dc, info, y, team, m_Generated);
}

void CRepItem_CustomStandings::DrawColumns(ReportDc& dc, const PrintInfo& info, int y, CTeam* team, bool row) {
    // Laid out as it is drawn: a report measures every row of every page but draws only the rows of the page
    // shown, and a row's height does not depend on where its cells stand.
    const std::vector<CRepItem_StatColumn::Place> places = LayOut(dc, team, row);
    const int shift = m_Generated ? m_X - kReportLeftEdge : 0;
    // The headings in their own size, laid out as the header font's; the figures of a name on a line of its
    // own stand on the line below.
    const CFontData captions = CaptionFont();
    const int secondLine = row ? RowStep() : ReportLineStep(kRowPercent, captions);
    const std::vector<int> starts = LineStarts();
    // A row a page broke draws only its own lines, the first of them at its top.
    const int first = row ? m_Lines->first : 0;
    const int end = row ? m_Lines->end.value_or(PrintedLines()) : PrintedLines();
    int k = 0;
    for (CRepItem_CustomItem* column : m_Columns) {
        const int line = LineOf(starts, k);
        const CRepItem_StatColumn::Place& place = places[static_cast<std::size_t>(k)];
        ++k;
        if (line < first || line >= end) continue;
        PrepareColumn(*column, team, row);
        if (!row) column->m_Font = captions;
        column->m_DrawnWidth = place.width;
        column->m_X = place.left + shift;
        column->m_SlotEnd = place.slotEnd + shift;
        column->m_Y = y + (line - first) * secondLine;
        if (row && m_NewDivision && first == 0) column->m_Y += RowStep();
        if (column->m_StatId != static_cast<BYTE>(TeamStatColumn::Space)) column->Draw(dc, info);
    }
}

void CRepItem_CustomStandings::WriteHTML(HtmlWriter& html) {
    CTeam* team = RowTeam();
    // A row a page broke is written whole by its first part.
    if (m_Generated && (!team || m_Lines->first > 0)) return;
    if (!m_Generated) {
        html.Markup(u"<CENTER><TABLE WIDTH=\"100%\">\n");
        html.Markup(u"<TR>");
        WriteHtmlCellCentre(html, m_HeaderFont, TitleText());
        html.Markup(u"</TR>");
        html.Markup(u"</TABLE></CENTER>\n");
        html.Markup(u"<CENTER><TABLE WIDTH=\"100%\">\n");
    }
    if (team && team->m_OmitFromStandings) return;
    html.Markup(u"<TR>");
    for (CRepItem_CustomItem* column : m_Columns) {
        if (column->m_StatId == static_cast<BYTE>(TeamStatColumn::Space)) continue;
        PrepareColumn(*column, team, m_Generated);
        column->WriteHTML(html);
    }
    html.Markup(u"</TR>");
}
