#include "reports/CRepItem_Officers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/ReportDc.h"
#include "reports/CRepForm.h"
#include "reports/FieldDirection.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TextBoundaries.h"
#include "reports/TextFitting.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kRowPercent = 140;
constexpr int kSecondRowPercent = 130;
constexpr int kRows = 2;
constexpr int kLabelGap = 144;  // twips between a label and its entry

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

// How a row of two officers prints: the labels at the edges and the entries between them, sharing the line
// with each name no shorter than its initial and surname; where they cannot, the names share the line and
// the numbers the line below; where not even that holds, each officer takes a line of its own, the right
// one's label beside it, the number below the name where the line cannot hold both.
struct OfficerRow {
    int lines = 1;
    std::vector<PlacedText> texts;
};

OfficerRow LayOutRow(ReportDc& dc, const Officer& first, const Officer& second) {
    const int left = kReportLeftEdge;
    const int right = kReportRightEdge;
    const int firstEntryX = left + kLabelGap + TextWidth(dc, first.label);
    const int secondLabelWidth = TextWidth(dc, second.label);
    const int secondEntryEnd = right - kLabelGap - secondLabelWidth;
    // The two entries share the line between the labels, a clear gap apart: an entry takes the room the
    // other leaves.
    const int room = secondEntryEnd - firstEntryX - std::max(2 * kLabelGap, EmWidth(dc));
    OfficerRow row;
    auto label = [&](const QString& text, int x, int line, bool ofSecond) {
        row.texts.push_back({x, line, ofSecond, {text, dc.Font().stretch, TextWidth(dc, text)}});
    };
    auto placeEntry = [&](const CRepItem::FittedText& fitted, bool ofSecond, int line) {
        row.texts.push_back({ofSecond ? secondEntryEnd - fitted.width : firstEntryX, line, ofSecond, fitted});
    };
    // Drawn line by line, each officer's label before its entry.
    auto inOrder = [&] {
        std::stable_sort(row.texts.begin(), row.texts.end(), [](const PlacedText& a, const PlacedText& b) {
            return a.line != b.line ? a.line < b.line : a.second < b.second;
        });
        return row;
    };
    // Both entries of names and numbers on one line, shared first as their whole texts narrow, then as
    // their names at initial and surname do.
    auto bothOnLine = [&](const QString& firstName, const QString& firstPhone, const QString& secondName,
                          const QString& secondPhone, int line) {
        const QString firstEntry = Entry(firstName, firstPhone);
        const QString secondEntry = Entry(secondName, secondPhone);
        const int firstWhole = TextWidth(dc, firstEntry);
        const int secondWhole = TextWidth(dc, secondEntry);
        const bool whole = static_cast<long long>(firstWhole) + secondWhole <= room;
        for (const bool initials : {false, true}) {
            if (initials && whole) break;
            auto narrowest = [&](const QString& name, const QString& phone, const QString& entry, int width) {
                if (whole) return width;
                return NarrowestWidth(dc, initials ? Entry(InitialAndSurname(name), phone) : entry);
            };
            const auto [firstSlot, secondSlot] =
                ShareRoom(firstWhole, narrowest(firstName, firstPhone, firstEntry, firstWhole), secondWhole,
                          narrowest(secondName, secondPhone, secondEntry, secondWhole), room);
            const std::optional<CRepItem::FittedText> a = FitOfficer(dc, firstName, firstPhone, firstSlot);
            const std::optional<CRepItem::FittedText> b = FitOfficer(dc, secondName, secondPhone, secondSlot);
            if (!a || !b) continue;
            placeEntry(*a, false, line);
            placeEntry(*b, true, line);
            return true;
        }
        return false;
    };
    label(first.label, left, 0, false);
    label(second.label, right - secondLabelWidth, 0, true);
    if (bothOnLine(first.name, first.phone, second.name, second.phone, 0)) return inOrder();
    row.texts.resize(2);
    if ((!first.phone.isEmpty() || !second.phone.isEmpty()) &&
        bothOnLine(first.name, QString(), second.name, QString(), 0) &&
        bothOnLine(PhoneAlone(first.phone), QString(), PhoneAlone(second.phone), QString(), 1)) {
        row.lines = 2;
        return inOrder();
    }
    // An officer a line: the first beside its label, the second beside its label at the right edge.
    row.texts.resize(1);
    int line = 0;
    for (const Officer* officer : {&first, &second}) {
        const bool isSecond = officer == &second;
        if (isSecond) label(officer->label, right - secondLabelWidth, line, true);
        const int slot = isSecond ? secondEntryEnd - left : right - firstEntryX;
        if (const std::optional<CRepItem::FittedText> both = FitOfficer(dc, officer->name, officer->phone, slot)) {
            placeEntry(*both, isSecond, line++);
            continue;
        }
        const std::optional<CRepItem::FittedText> name = FitOfficer(dc, officer->name, QString(), slot);
        placeEntry(name ? *name : CRepItem::FitText(dc, InitialAndSurname(officer->name), slot), isSecond, line++);
        if (!officer->phone.isEmpty())
            placeEntry(CRepItem::FitText(dc, PhoneAlone(officer->phone), slot), isSecond, line++);
    }
    row.lines = line;
    return inOrder();
}

// The item's two rows: President and Secretary, then Vice President and Treasurer.
std::array<OfficerRow, kRows> LayOutRows(ReportDc& dc, const ShownLeague& shown) {
    return {LayOutRow(dc, {QStringLiteral("President"), shown.m_PresidentName, shown.m_PresidentPhone},
                      {QStringLiteral("Secretary"), shown.m_SecretaryName, shown.m_SecretaryPhone}),
            LayOutRow(dc, {QStringLiteral("Vice Pres."), shown.m_VicePresidentName, shown.m_VicePresidentPhone},
                      {QStringLiteral("Treasurer"), shown.m_TreasurerName, shown.m_TreasurerPhone})};
}

}  // namespace

CFontData& CRepItem_Officers::Font() const {
    return m_Shown->m_pCurrentReport ? m_Shown->m_pCurrentReport->m_HeadingFont : m_Shown->m_HeadingFont;
}

int CRepItem_Officers::GetHeight(ReportDc& dc) {
    if (!m_Shown) return 0;
    CFontData& font = Font();
    EnsureFontMeasured(dc, font);
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QString());
    int lines = 0;
    for (const OfficerRow& row : LayOutRows(dc, *m_Shown)) lines += row.lines;
    // A line more than the two rows take is a line of the rows' own step.
    return kRows * ReportLineStep(kRowPercent, font) + (lines - kRows) * ReportLineStep(kSecondRowPercent, font);
}

void CRepItem_Officers::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    const CFontData& font = Font();
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QStringLiteral("System Error - Failed to create Hddr font in ri_cst"));
    const int step = ReportLineStep(kSecondRowPercent, font);
    int y = m_Y;
    for (const OfficerRow& row : LayOutRows(dc, *m_Shown)) {
        for (const PlacedText& text : row.texts) DrawFitted(dc, text.x, y + text.line * step, text.fitted);
        y += row.lines * step;
    }
}

void CRepItem_Officers::WriteHTML(HtmlWriter& html) {
    if (!m_Shown) return;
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
