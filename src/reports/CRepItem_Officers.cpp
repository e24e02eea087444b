#include "reports/CRepItem_Officers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/RowBreak.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextBoundaries.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Officers::CRepItem_Officers() : CRepItem(RepItemKind::Officers) {}

namespace {

constexpr int kRowPercent = 140;
constexpr int kSecondRowPercent = 130;
constexpr int kRows = 2;
constexpr int kOfficersARow = 2;
constexpr int kLabelGap = 144;  // twips between a label and its entry

// The gap between a label and its entry in the selected font: a blank of a large font, wider than the
// twips set, keeps the two reading apart.
int LabelGap(ReportDc& dc) {
    return std::max(kLabelGap, TextWidth(dc, QStringLiteral(" ")));
}

// Where either could move the other, the name and its telephone number are isolated, so that the number
// reads as typed and stays after the name; the name is cut, where it must be, before its number.
QString Entry(const QString& name, const QString& phone) {
    if (phone.isEmpty()) return name;
    const bool isolate = NeedsIsolating(name) || NeedsIsolating(phone);
    return FieldOfLine(name, isolate) + QStringLiteral("  (") + (isolate ? AsTyped(phone) : phone) + QLatin1Char(')');
}

// A telephone number on a line of its own, below its officer's name.
QString PhoneAlone(const QString& phone) {
    return phone.isEmpty() ? QString() : QLatin1Char('(') + phone + QLatin1Char(')');
}

// The shortest form of an officer's name a reader can still use: the initial of its first word and the rest
// whole ("M. Ní Bhriain-O'Connell"); a name of one word, or a text that starts with no letter, as it is.
QString InitialAndSurname(const QString& name) {
    const QString trimmed = name.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    if (blank <= 0 || !trimmed.front().isLetter()) return trimmed;
    const int initial = NextBoundary(trimmed, 0);
    if (initial >= blank) return trimmed;
    return trimmed.left(initial) + QLatin1Char('.') + trimmed.mid(blank);
}

// An officer's entry in its slot: whole or condensed, else with the name as initial and surname, condensed
// where it must be; nothing where not even that fits.
std::optional<CRepItem::FittedText> FitOfficer(ReportDc& dc, const QString& name, const QString& phone, int slot) {
    if (auto whole = FitCondensed(dc, Entry(name, phone), slot)) return whole;
    if (name.trimmed() == InitialAndSurname(name)) return std::nullopt;
    return FitCondensed(dc, Entry(InitialAndSurname(name), phone), slot);
}

// One officer of a row: the label, the name and the telephone number.
struct Officer {
    QString label;
    QString name;
    QString phone;
};

// A text of the item placed on one of a row's lines.
struct PlacedText {
    int x = 0;
    int line = 0;
    bool second = false;  // of the row's second officer
    CRepItem::FittedText fitted;
};

// How a row of two officers prints: its texts on its lines.
struct OfficerRow {
    int lines = 1;
    std::vector<PlacedText> texts;
    bool namesBelow = false;  // each name on the line below its label
    int secondFrom = 1;       // where names stand below their labels, the first line of the second officer
};

// The forms a row of two officers may print in, each a function of its own: the labels at the edges and
// the entries between them, sharing the line as typed, then with each name no shorter than its initial and
// surname; the names sharing the line so, as typed and then at their initials, and the numbers the line
// below; each officer a line of its own, the right one's label beside it, the number below the name where
// the line cannot hold both; each officer's label on a line of its own and the name below it.
class OfficerRowForms {
public:
    OfficerRowForms(ReportDc& dc, const Officer& first, const Officer& second)
        : m_Dc(dc),
          m_First(first),
          m_Second(second),
          m_LabelGap(LabelGap(dc)),
          m_FirstEntryX(kReportLeftEdge + m_LabelGap + TextWidth(dc, first.label)),
          m_SecondLabelWidth(TextWidth(dc, second.label)),
          m_SecondEntryEnd(kReportRightEdge - m_LabelGap - m_SecondLabelWidth),
          // The two entries share the line between the labels, a clear gap apart: an entry takes the room
          // the other leaves.
          m_Room(m_SecondEntryEnd - m_FirstEntryX - std::max(2 * m_LabelGap, EmWidth(dc))) {}

    std::optional<OfficerRow> OnOneLine() { return BothEntriesOnALine(false); }
    std::optional<OfficerRow> OnOneLineAtInitials() { return BothEntriesOnALine(true); }
    std::optional<OfficerRow> NumbersBelow() { return NumbersOnALineBelow(false); }
    std::optional<OfficerRow> NumbersBelowAtInitials() { return NumbersOnALineBelow(true); }

    // Each officer a line of its own, the right one's label beside it, the number below the name where the
    // line cannot hold both; where a name would keep less than its initial and surname beside its label, the
    // form does not hold.
    std::optional<OfficerRow> AnOfficerALine() {
        OfficerRow row;
        Label(row, m_First.label, kReportLeftEdge, 0, false);
        int line = 0;
        for (const Officer* officer : {&m_First, &m_Second}) {
            const bool isSecond = officer == &m_Second;
            if (isSecond) Label(row, officer->label, kReportRightEdge - m_SecondLabelWidth, line, true);
            const int slot = isSecond ? m_SecondEntryEnd - kReportLeftEdge : kReportRightEdge - m_FirstEntryX;
            if (const std::optional<CRepItem::FittedText> both =
                    FitOfficer(m_Dc, officer->name, officer->phone, slot)) {
                PlaceEntry(row, *both, isSecond, line++);
                continue;
            }
            const std::optional<CRepItem::FittedText> name = FitOfficer(m_Dc, officer->name, QString(), slot);
            if (!name) return std::nullopt;
            PlaceEntry(row, *name, isSecond, line++);
            if (!officer->phone.isEmpty()) line = PlacePhone(row, PhoneAlone(officer->phone), slot, isSecond, line);
        }
        row.lines = line;
        return InOrder(std::move(row));
    }

    // The most giving form, which always prints: each officer's label on a line of its own at its edge, and
    // below it, from the same edge, the name across the whole line with its number beside it, or on the line
    // below where the line cannot hold both. A name the whole line cannot hold even at its initial and
    // surname keeps as much of its start as fits: more of who it is than an initial and the surname's first
    // letters.
    OfficerRow NamesBelowLabels() {
        OfficerRow row;
        row.namesBelow = true;
        int line = 0;
        for (const Officer* officer : {&m_First, &m_Second}) {
            const bool isSecond = officer == &m_Second;
            if (isSecond) row.secondFrom = line;
            Label(row, officer->label, isSecond ? kReportRightEdge - m_SecondLabelWidth : kReportLeftEdge, line++,
                  isSecond);
            if (Entry(officer->name, officer->phone).isEmpty()) continue;
            if (const std::optional<CRepItem::FittedText> both =
                    FitOfficer(m_Dc, officer->name, officer->phone, kReportContentWidth)) {
                PlaceAtEdge(row, *both, isSecond, line++);
                continue;
            }
            const std::optional<CRepItem::FittedText> name =
                FitOfficer(m_Dc, officer->name, QString(), kReportContentWidth);
            PlaceAtEdge(row, name ? *name : CRepItem::FitText(m_Dc, officer->name.trimmed(), kReportContentWidth),
                        isSecond, line++);
            if (!officer->phone.isEmpty()) line = PlaceNumberAtEdge(row, PhoneAlone(officer->phone), isSecond, line);
        }
        row.lines = line;
        return InOrder(std::move(row));
    }

private:
    void Label(OfficerRow& row, const QString& text, int x, int line, bool ofSecond) const {
        row.texts.push_back({x, line, ofSecond, {text, m_Dc.Font().stretch, TextWidth(m_Dc, text)}});
    }
    void PlaceEntry(OfficerRow& row, const CRepItem::FittedText& fitted, bool ofSecond, int line) const {
        row.texts.push_back({ofSecond ? m_SecondEntryEnd - fitted.width : m_FirstEntryX, line, ofSecond, fitted});
    }
    // A text across the whole line, from the officer's edge: the left one's from the left edge, the right
    // one's ending at the right edge.
    void PlaceAtEdge(OfficerRow& row, const CRepItem::FittedText& fitted, bool ofSecond, int line) const {
        row.texts.push_back({ofSecond ? kReportRightEdge - fitted.width : kReportLeftEdge, line, ofSecond, fitted});
    }
    // A telephone number on a line of its own, below its officer's name: a number is never cut, so one the
    // name's slot cannot hold takes the whole line, from the officer's edge. The line after it.
    int PlacePhone(OfficerRow& row, const QString& phone, int slot, bool ofSecond, int line) const {
        if (const std::optional<CRepItem::FittedText> fitted = FitCondensed(m_Dc, phone, slot)) {
            PlaceEntry(row, *fitted, ofSecond, line);
            return line + 1;
        }
        return PlaceNumberAtEdge(row, phone, ofSecond, line);
    }
    // A number across the whole line from the officer's edge, or where even that cannot hold it, broken between
    // its groups over the lines from `line`. The line after it.
    int PlaceNumberAtEdge(OfficerRow& row, const QString& number, bool ofSecond, int line) const {
        for (const CRepItem::FittedText& part : NumberLines(m_Dc, number, kReportContentWidth))
            PlaceAtEdge(row, part, ofSecond, line++);
        return line;
    }
    // Both labels on the row's first line.
    OfficerRow Labelled() const {
        OfficerRow row;
        Label(row, m_First.label, kReportLeftEdge, 0, false);
        Label(row, m_Second.label, kReportRightEdge - m_SecondLabelWidth, 0, true);
        return row;
    }
    // Drawn line by line, each officer's label before its entry.
    static OfficerRow InOrder(OfficerRow row) {
        std::stable_sort(row.texts.begin(), row.texts.end(), [](const PlacedText& a, const PlacedText& b) {
            return a.line != b.line ? a.line < b.line : a.second < b.second;
        });
        return row;
    }
    // Both entries of names and numbers on the first line, shared as their whole texts narrow, or as their
    // names at initial and surname do.
    std::optional<OfficerRow> BothEntriesOnALine(bool initials) const {
        OfficerRow row = Labelled();
        if (!BothOnLine(row, m_First.name, m_First.phone, m_Second.name, m_Second.phone, 0, initials))
            return std::nullopt;
        return InOrder(std::move(row));
    }
    // The names on the first line, shared as for both entries, and the numbers on the line below, shared as
    // their whole texts narrow: a number has no initial.
    std::optional<OfficerRow> NumbersOnALineBelow(bool initials) const {
        if (m_First.phone.isEmpty() && m_Second.phone.isEmpty()) return std::nullopt;
        OfficerRow row = Labelled();
        if (!BothOnLine(row, m_First.name, QString(), m_Second.name, QString(), 0, initials) ||
            !BothOnLine(row, PhoneAlone(m_First.phone), QString(), PhoneAlone(m_Second.phone), QString(), 1, false))
            return std::nullopt;
        row.lines = 2;
        return InOrder(std::move(row));
    }
    // Two entries on one line, shared as their whole texts narrow, or (`initials`) as their names at initial
    // and surname do, which gives nothing where they print whole anyway; nothing placed where it does not hold.
    bool BothOnLine(OfficerRow& row, const QString& firstName, const QString& firstPhone, const QString& secondName,
                    const QString& secondPhone, int line, bool initials) const {
        const QString firstEntry = Entry(firstName, firstPhone);
        const QString secondEntry = Entry(secondName, secondPhone);
        const int firstWhole = TextWidth(m_Dc, firstEntry);
        const int secondWhole = TextWidth(m_Dc, secondEntry);
        const bool whole = static_cast<long long>(firstWhole) + secondWhole <= m_Room;
        if (initials && whole) return false;
        auto narrowest = [&](const QString& name, const QString& phone, const QString& entry, int width) {
            if (whole) return width;
            return NarrowestWidth(m_Dc, initials ? Entry(InitialAndSurname(name), phone) : entry);
        };
        const auto [firstSlot, secondSlot] =
            ShareRoom(firstWhole, narrowest(firstName, firstPhone, firstEntry, firstWhole), secondWhole,
                      narrowest(secondName, secondPhone, secondEntry, secondWhole), m_Room);
        const std::optional<CRepItem::FittedText> a = FitOfficer(m_Dc, firstName, firstPhone, firstSlot);
        const std::optional<CRepItem::FittedText> b = FitOfficer(m_Dc, secondName, secondPhone, secondSlot);
        if (!a || !b) return false;
        PlaceEntry(row, *a, false, line);
        PlaceEntry(row, *b, true, line);
        return true;
    }

    ReportDc& m_Dc;
    const Officer& m_First;
    const Officer& m_Second;
    const int m_LabelGap;
    const int m_FirstEntryX;
    const int m_SecondLabelWidth;
    const int m_SecondEntryEnd;
    const int m_Room;
};

OfficerRow LayOutRow(ReportDc& dc, const Officer& first, const Officer& second) {
    OfficerRowForms forms(dc, first, second);
    return FirstFormThatHolds([&] { return forms.OnOneLine(); }, [&] { return forms.OnOneLineAtInitials(); },
                              [&] { return forms.NumbersBelow(); }, [&] { return forms.NumbersBelowAtInitials(); },
                              [&] { return forms.AnOfficerALine(); }, [&] { return forms.NamesBelowLabels(); });
}

// The item's two rows: President and Secretary, then Vice President and Treasurer.
std::array<OfficerRow, kRows> LayOutRows(ReportDc& dc, const ShownLeague& shown) {
    return {LayOutRow(dc, {QStringLiteral("President"), shown.m_PresidentName, shown.m_PresidentPhone},
                      {QStringLiteral("Secretary"), shown.m_SecretaryName, shown.m_SecretaryPhone}),
            LayOutRow(dc, {QStringLiteral("Vice Pres."), shown.m_VicePresidentName, shown.m_VicePresidentPhone},
                      {QStringLiteral("Treasurer"), shown.m_TreasurerName, shown.m_TreasurerPhone})};
}

// The lines of row `row` an item drawing officers [first, end) draws: the whole row, or where its names stand
// below their labels and a page ends between its officers, the lines of the one officer drawn.
std::pair<int, int> LinesDrawn(const OfficerRow& laid, int row, int first, int end) {
    return {first > kOfficersARow * row ? laid.secondFrom : 0,
            end < kOfficersARow * (row + 1) ? laid.secondFrom : laid.lines};
}

// Whether a page may end before officer `officer`: between rows, and between a row's two officers only where
// each stands on lines of its own, its name below its label.
bool EndsBefore(const std::array<OfficerRow, kRows>& rows, int officer) {
    return officer % kOfficersARow == 0 || rows[static_cast<std::size_t>(officer / kOfficersARow)].namesBelow;
}

}  // namespace

// The layout's own font, or in the League Details the league's, never the font of a layout shown before.
CFontData& CRepItem_Officers::Font() const {
    return m_Shown->m_HeadingFont;
}

int CRepItem_Officers::GetHeight(ReportDc& dc) {
    if (!m_Shown) return 0;
    CFontData& font = Font();
    EnsureFontMeasured(dc, font);
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QString());
    const std::array<OfficerRow, kRows> rows = LayOutRows(dc, *m_Shown);
    *m_OfficersApart = std::any_of(rows.begin() + FirstRow(), rows.begin() + EndRow(),
                                   [](const OfficerRow& row) { return row.namesBelow; });
    return OfficersHeight(dc, FirstOfficer(), EndOfficer());
}

int CRepItem_Officers::OfficersHeight(ReportDc& dc, int first, int end) const {
    const CFontData& font = Font();
    const std::array<OfficerRow, kRows> rows = LayOutRows(dc, *m_Shown);
    int lines = 0;
    int shown = 0;
    for (int row = first / kOfficersARow; row * kOfficersARow < end; ++row) {
        const auto [from, to] = LinesDrawn(rows[static_cast<std::size_t>(row)], row, first, end);
        lines += to - from;
        ++shown;
    }
    if (shown == 0) return 0;
    // A line more than the rows (or the parts of a row) take is a line of the rows' own step; the last line's
    // reaches its whole cell down where the face's cell is taller than the step (C059 at 72 points), clear of
    // what follows.
    const int rowStep = ReportLineStep(kRowPercent, font);
    return (shown - 1) * rowStep + (lines - shown) * ReportLineStep(kSecondRowPercent, font) +
           StepClearingCell(rowStep, font.m_TextHeight);
}

void CRepItem_Officers::Prepare(ShownLeague&, ObjectList<CRepItem>&, ReportDc*) {
    if (m_Generated) return;
    m_FirstRow = 0;
    m_EndRow = -1;
    m_FromOfficer = 0;
    m_ToOfficer = -1;
}

std::unique_ptr<CRepItem> CRepItem_Officers::BreakOff(ReportDc& dc, int room) {
    if (!m_Shown) return nullptr;
    CFontData& font = Font();
    EnsureFontMeasured(dc, font);
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QString());
    const std::array<OfficerRow, kRows> rows = LayOutRows(dc, *m_Shown);
    // A page that may not end before an officer is one his part never fits.
    const std::optional<int> fits =
        RowsThatFit(RowRange{FirstOfficer(), EndOfficer()}, EndOfficer(), room, [&](int first, int end) {
            return EndsBefore(rows, end) ? OfficersHeight(dc, first, end) : std::numeric_limits<int>::min();
        });
    if (!fits) return nullptr;
    auto rest = std::make_unique<CRepItem_Officers>();
    rest->CopyFrom(*this);
    rest->CopyBase(*this);
    rest->m_Generated = TRUE;
    rest->m_CarriedOn = true;
    rest->m_FirstRow = *fits / kOfficersARow;
    rest->m_EndRow = m_EndRow;
    rest->m_FromOfficer = *fits;
    rest->m_ToOfficer = m_ToOfficer;
    m_EndRow = (*fits + kOfficersARow - 1) / kOfficersARow;
    m_ToOfficer = *fits;
    return rest;
}

int CRepItem_Officers::FirstRow() const {
    return std::clamp(m_FirstRow, 0, kRows);
}

int CRepItem_Officers::EndRow() const {
    return m_EndRow < 0 ? kRows : std::clamp(m_EndRow, FirstRow(), kRows);
}

int CRepItem_Officers::FirstOfficer() const {
    return std::max(kOfficersARow * FirstRow(), std::clamp(m_FromOfficer, 0, kOfficersARow * kRows));
}

int CRepItem_Officers::EndOfficer() const {
    const int end = m_ToOfficer < 0 ? kOfficersARow * kRows : m_ToOfficer;
    return std::clamp(std::min(end, kOfficersARow * EndRow()), FirstOfficer(), kOfficersARow * kRows);
}

void CRepItem_Officers::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    const CFontData& font = Font();
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QStringLiteral("System Error - Failed to create Hddr font in ri_cst"));
    const int step = ReportLineStep(kSecondRowPercent, font);
    int y = m_Y;
    const std::array<OfficerRow, kRows> rows = LayOutRows(dc, *m_Shown);
    *m_NamesBelowLabels = false;
    const int first = FirstOfficer();
    const int end = EndOfficer();
    for (int r = first / kOfficersARow; r * kOfficersARow < end; ++r) {
        const OfficerRow& row = rows[static_cast<std::size_t>(r)];
        *m_NamesBelowLabels = *m_NamesBelowLabels || row.namesBelow;
        const auto [from, to] = LinesDrawn(row, r, first, end);
        for (const PlacedText& text : row.texts)
            if (text.line >= from && text.line < to) DrawFitted(dc, text.x, y + (text.line - from) * step, text.fitted);
        y += (to - from) * step;
    }
}

void CRepItem_Officers::WriteHTML(HtmlWriter& html) {
    // The item of the first officer writes the whole table.
    if (!m_Shown || FirstOfficer() > 0) return;
    const ShownLeague& shown = *m_Shown;
    const CFontData& font = Font();
    const HtmlContent space = HtmlContent::Markup(QStringLiteral("&nbsp;&nbsp;"));
    auto row = [&](const QString& leftLabel, const QString& leftName, const QString& rightName,
                   const QString& rightLabel) {
        html.Markup(u"<TR>");
        WriteHtmlCellLeft(html, font, HtmlContent::Markup(leftLabel) + space + leftName);
        WriteHtmlCellRight(html, font, rightName + space + HtmlContent::Markup(rightLabel));
        html.Markup(u"</TR>\n");
    };
    html.Markup(u"<CENTER><TABLE COLS=2 WIDTH=\"100%\" >\n");
    row(QStringLiteral("President"), shown.m_PresidentName, shown.m_SecretaryName, QStringLiteral("Secretary"));
    row(QStringLiteral("Vice Pres."), shown.m_VicePresidentName, shown.m_TreasurerName, QStringLiteral("Treasurer"));
    html.Markup(u"</TABLE></CENTER>\n");
}
