#include "reports/lists/CRepItem_AllPlayer.h"

#include <QRect>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "league/CPlayer.h"
#include "platform/CTime.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_AllPlayer::CRepItem_AllPlayer() : CRepItem(RepItemKind::Player) {}

namespace {

constexpr int kLinePercent = 115;
constexpr int kLeftCardX = 720;
constexpr int kRightCardX = 6120;
constexpr int kLeftPhonesEnd = 5400;
constexpr int kRightPhonesEnd = 10800;
// Room kept free between the name and the first telephone number.
constexpr int kNameGap = 144;
constexpr int kPinValueOffset = 1440;   // raw twips
constexpr int kTypeValueOffset = 1800;  // twips
constexpr int kLastDay = 31;
constexpr int kLastMonth = 12;

// A stored date as "05 Mar 1964"; nothing for a date the record does not hold (a day above 31 is how
// the records say so) or one with a month that has no name.
std::optional<QString> CardDate(int day, int month, int year) {
    if (day < 1 || day > kLastDay || month < 1 || month > kLastMonth || year == 0) return std::nullopt;
    const QString monthName = CTime(2000, month, 1, 12, 0, 0).Format(QStringLiteral("%b"));
    return QStringLiteral("%1 %2 %3").arg(day, 2, 10, QLatin1Char('0')).arg(monthName).arg(year);
}

int CountFilled(std::initializer_list<const QString*> fields) {
    return static_cast<int>(
        std::count_if(fields.begin(), fields.end(), [](const QString* f) { return !f->isEmpty(); }));
}

// A card's telephone numbers that have text, each with its tag, in the order they print.
QStringList PhoneTexts(const CPlayer& player) {
    QStringList phones;
    for (const auto& [number, tag] : {std::pair{&player.m_PhoneHome, u"[H]"}, std::pair{&player.m_PhoneWork, u"[W]"},
                                      std::pair{&player.m_PhoneMobile, u"[M]"}})
        if (!number->isEmpty()) phones << *number + QStringLiteral(" ") + QString::fromUtf16(tag);
    return phones;
}

// A card's address lines and postcode that have text, in the order they print.
QStringList AddressLines(const CPlayer& player) {
    QStringList column;
    for (const QString* field :
         {&player.m_Address1, &player.m_Address2, &player.m_Address3, &player.m_Address4, &player.m_Postcode})
        if (!field->isEmpty()) column << *field;
    return column;
}

// The membership number and, where the record holds one, its expiry date.
QString MembershipLine(const CPlayer& player) {
    QString membership = QStringLiteral("Membership No. :- ") + player.m_AssociationNumber;
    if (const auto expires = CardDate(player.m_ExpiryDay, player.m_ExpiryMonth, player.m_ExpiryYear))
        membership += QStringLiteral("   %1 %2.").arg(QStringLiteral("Expires"), *expires);
    return membership;
}

// A card's line of a label and its value: the value at its set place after the label, or a blank past the
// label where the detail font makes the label wider.
struct LabelledValue {
    QString label;
    int offset;
    QString value;
};

LabelledValue PinLine(const CPlayer& player) {
    return {QStringLiteral("P.I.N."), kPinValueOffset, QString::number(player.m_Pin)};
}

// The membership type by its name in the league's list; "None" for none.
LabelledValue TypeLine(const CPlayer& player, const ShownLeague* shown) {
    const QStringList types = shown ? shown->m_MembershipTypes : QStringList();
    const int type = player.m_MembershipType;
    QString name = QStringLiteral("None");
    if (type != 0)
        name = type <= types.size()
                   ? types[type - 1]
                   : QStringLiteral("%1 %2 %3").arg(QStringLiteral("Invalid"), QStringLiteral("value")).arg(type);
    return {QStringLiteral("Membership Type"), kTypeValueOffset, name};
}

// Where the value stands from the card's left, in the selected font.
int ValueX(ReportDc& dc, const LabelledValue& line) {
    return std::max(line.offset, dc.GetTextExtent(line.label).width() + dc.GetTextExtent(QStringLiteral(" ")).width());
}

// A card's name: the surname in the name font, the forename after it in the detail font with any date of
// birth, fitted to the room before the first telephone number by the bowler rule.
BowlerNameInTwoFonts CardName(const CPlayer& player, bool showBirth, const ReportFont& nameFont,
                              const ReportFont& detailFont) {
    // Where the name could move its neighbours, the forename and the date after it are isolated, so that
    // the forename reads in its own direction and the date as written, after it.
    const bool isolate = NeedsIsolating(player.m_FullName);
    QString born;
    if (showBirth)
        if (const auto date = CardDate(player.m_BirthDay, player.m_BirthMonth, player.m_BirthYear))
            born = QStringLiteral(" [%1]").arg(isolate ? AsTyped(*date) : *date);
    const bool isolateForename = isolate && !born.isEmpty();
    return {nameFont, detailFont,
            [isolateForename, born](const QString& forename) { return FieldOfLine(forename, isolateForename) + born; }};
}

}  // namespace

CRepItem_AllPlayer::Span CRepItem_AllPlayer::SpanOf(Way way, bool rightCard) {
    if (way.across < 2) return {kLeftCardX, kRightPhonesEnd};
    return rightCard ? Span{kRightCardX, kRightPhonesEnd} : Span{kLeftCardX, kLeftPhonesEnd};
}

int CRepItem_AllPlayer::NameLineStep() const {
    // Steps are negative: the taller line is the smaller.
    return std::min(ReportLineStep(kLinePercent, m_NameFont), ReportLineStep(kLinePercent, m_DetailFont));
}

int CRepItem_AllPlayer::ColumnLines(const CPlayer* player, bool rightCard) const {
    int column = 1;
    if (m_ShowAddress)
        column += CountFilled(
            {&player->m_Address1, &player->m_Address2, &player->m_Address3, &player->m_Address4, &player->m_Postcode});
    // The switched-on lines count whether they have text or not, as the cards have always been spaced.
    column += (m_ShowPin ? 1 : 0) + (m_ShowAssociationNo ? 1 : 0) + (m_ShowAssociationType ? 1 : 0) +
              (m_ShowUserData2 ? 1 : 0);
    if (rightCard && m_ShowUserData1) ++column;
    if (m_ShowUserData1 && !player->m_User1.isEmpty()) ++column;
    if (m_ShowUserData2 && !player->m_User2.isEmpty()) ++column;
    return column;
}

std::vector<CRepItem::FittedText> CRepItem_AllPlayer::PhoneLines(ReportDc& dc, const CPlayer& player,
                                                                 bool rightCard) const {
    std::vector<FittedText> lines;
    if (!m_ShowTelephone) return lines;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const Span span = SpanOf(m_Way, rightCard);
    for (const QString& phone : PhoneTexts(player)) {
        if (!m_Way.phonesBelow) {
            lines.push_back({phone, dc.Font().stretch, TextWidth(dc, phone)});
            continue;
        }
        for (const FittedText& line : NumberLines(dc, phone, span.end - span.x)) lines.push_back(line);
    }
    return lines;
}

int CRepItem_AllPlayer::CardLines(const CPlayer* player, bool rightCard, int morePhoneLines) const {
    if (!player) return 0;
    const int column = ColumnLines(player, rightCard);
    const int phones =
        m_ShowTelephone
            ? CountFilled({&player->m_PhoneHome, &player->m_PhoneWork, &player->m_PhoneMobile}) + morePhoneLines
            : 0;
    // Below the name, the numbers start on the line after it.
    return std::max(column, phones + (m_Way.phonesBelow ? 1 : 0));
}

int CRepItem_AllPlayer::ColumnDrop(ReportDc& dc, const CPlayer* player, bool rightCard) const {
    if (!player || !m_ShowAddress || !m_ShowTelephone) return 0;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const std::vector<FittedText> phones = PhoneLines(dc, *player, rightCard);
    const QStringList column = AddressLines(*player);
    const Span span = SpanOf(m_Way, rightCard);
    const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    // The column's k-th line stands beside the number after the first where that shares the name's line,
    // else beside the k-th.
    const qsizetype besideName = m_Way.phonesBelow ? 0 : 1;
    // Beside the numbers where each of its lines keeps clear of its number; else dropped below the last.
    auto besideTheNumbers = [&]() -> std::optional<int> {
        for (qsizetype k = 0; k < column.size() && k + besideName < std::ssize(phones); ++k)
            if (span.x + dc.GetTextExtent(column[k]).width() + gap >
                span.end - phones[static_cast<std::size_t>(k + besideName)].width)
                return std::nullopt;
        return 0;
    };
    auto belowTheNumbers = [&] { return static_cast<int>(std::ssize(phones) - besideName); };
    return FirstFormThatHolds(besideTheNumbers, belowTheNumbers);
}

bool CRepItem_AllPlayer::CardHolds(ReportDc& dc, const CPlayer& player, Way way) const {
    KeepFontAndColour keep(dc);
    const Span span = SpanOf(way, false);  // both cards of a line are as wide
    const int width = span.end - span.x;
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const ReportFont detailFont = dc.Font();
    auto fits = [&](const QString& text) { return dc.GetTextExtent(text).width() <= width; };
    const QStringList phones = m_ShowTelephone ? PhoneTexts(player) : QStringList();
    QStringList column = m_ShowAddress ? AddressLines(player) : QStringList();
    if (m_ShowAssociationNo) column << MembershipLine(player);
    if (m_ShowUserData1) column << player.m_User1;
    if (m_ShowUserData2) column << player.m_User2;
    if (!std::all_of(phones.begin(), phones.end(), fits) || !std::all_of(column.begin(), column.end(), fits))
        return false;
    auto labelledFits = [&](const LabelledValue& line) {
        return ValueX(dc, line) + dc.GetTextExtent(line.value).width() <= width;
    };
    if ((m_ShowPin && !labelledFits(PinLine(player))) ||
        (m_ShowAssociationType && !labelledFits(TypeLine(player, m_Shown))))
        return false;
    const int room =
        way.phonesBelow || phones.isEmpty() ? width : width - dc.GetTextExtent(phones.front()).width() - kNameGap;
    SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
    const TwoFontNameFit name =
        FitBowlerNameInTwoFonts(dc, player, CardName(player, m_ShowDateOfBirth != FALSE, dc.Font(), detailFont), room);
    return name.form && name.form->Whole(player);
}

CRepItem_AllPlayer::Way CRepItem_AllPlayer::ChooseWay(ReportDc& layingOutFor,
                                                      const std::vector<CPlayer*>& players) const {
    LayoutMeasuring measuring(layingOutFor, *m_Shown);
    return FirstWayThatHolds(kWays, [&](const Way& way) {
        return std::all_of(players.begin(), players.end(),
                           [&](const CPlayer* player) { return CardHolds(measuring.Dc(), *player, way); });
    });
}

int CRepItem_AllPlayer::LinesOfCards(ReportDc& dc) const {
    auto cardLines = [&](const CPlayer* player, bool rightCard) {
        const int drop = ColumnDrop(dc, player, rightCard);
        // Below the name, a column dropped below the numbers starts on the line after the last; beside it,
        // the drop is counted below the card's lines, as the cards have always been spaced.
        if (m_Way.phonesBelow && drop > 0) return drop + ColumnLines(player, rightCard);
        const qsizetype numbers = player ? PhoneTexts(*player).size() : 0;
        const int morePhoneLines =
            player && m_ShowTelephone ? static_cast<int>(std::ssize(PhoneLines(dc, *player, rightCard)) - numbers) : 0;
        return CardLines(player, rightCard, morePhoneLines) + drop;
    };
    return std::max(cardLines(m_pPlayerLeft, false), cardLines(m_pPlayerRight, true));
}

int CRepItem_AllPlayer::PartHeight(int first, int end) const {
    const int detailLine = ReportLineStep(kLinePercent, m_DetailFont);
    // Half a detail line of space below.
    return NameLineStep() + (LineWindow{first, end}.Drawn() - 1) * detailLine + detailLine / 2;
}

int CRepItem_AllPlayer::LineEndingAt(int bottom) const {
    // The name's line ends at NameLineStep, each detail line a detail line below the one before; steps are
    // negative. A text ends on the first line whose foot it does not pass.
    const int below = NameLineStep() - bottom;
    if (below <= 0) return 0;
    const int detail = -ReportLineStep(kLinePercent, m_DetailFont);
    return detail > 0 ? (below + detail - 1) / detail : 1;
}

int CRepItem_AllPlayer::PhoneTop(qsizetype k) const {
    const int lines = static_cast<int>(k) * ReportLineStep(kLinePercent, m_DetailFont);
    return m_Way.phonesBelow ? NameLineStep() + lines : lines;
}

bool CRepItem_AllPlayer::MayStartAt(ReportDc& dc, int line) const {
    // Only below the name does a number break over lines.
    if (!m_ShowTelephone || !m_Way.phonesBelow) return true;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int detailLine = ReportLineStep(kLinePercent, m_DetailFont);
    for (const auto& [player, rightCard] : {std::pair{m_pPlayerLeft, false}, std::pair{m_pPlayerRight, true}}) {
        if (!player) continue;
        const Span span = SpanOf(m_Way, rightCard);
        qsizetype k = 0;
        for (const QString& phone : PhoneTexts(*player)) {
            const qsizetype lines = std::ssize(NumberLines(dc, phone, span.end - span.x));
            for (qsizetype further = k + 1; further < k + lines; ++further)
                if (LineEndingAt(PhoneTop(further) + detailLine) == line) return false;
            k += lines;
        }
    }
    return true;
}

int CRepItem_AllPlayer::GetHeight(ReportDc& dc) {
    if (m_Shown) m_Shown->m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    EnsureFontMeasured(dc, m_DetailFont);
    EnsureFontMeasured(dc, m_NameFont);
    const int lines = LinesOfCards(dc);
    return PartHeight(m_Lines->first, std::min(m_Lines->end.value_or(lines), lines));
}

std::unique_ptr<CRepItem> CRepItem_AllPlayer::BreakOff(ReportDc& dc, int room) {
    EnsureFontMeasured(dc, m_DetailFont);
    EnsureFontMeasured(dc, m_NameFont);
    const int lines = LinesOfCards(dc);
    const int first = m_Lines->first;
    const int end = std::min(m_Lines->end.value_or(lines), lines);
    // The names alone at a page's foot tell nothing that the next part, drawing them again, does not: the first
    // part keeps a line below them, or moves on whole.
    const int least = std::max(first, 1);
    std::optional<int> fits =
        RowsThatFit(RowRange{least, end}, end, room, [&](int, int to) { return PartHeight(first, to); });
    // A number broken over lines stays whole on one page.
    while (fits && !MayStartAt(dc, *fits)) fits = *fits - 1 > least ? std::optional<int>(*fits - 1) : std::nullopt;
    if (!fits) return nullptr;
    return CarryRowsOn(*this, *fits, [](CRepItem_AllPlayer& item) -> RowRange& { return *item.m_Lines; });
}

void CRepItem_AllPlayer::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    // The last part draws every line from its first, whatever line a text ends on.
    const LineWindow window{m_Lines->first, m_Lines->end.value_or(std::numeric_limits<int>::max())};
    if (m_pPlayerLeft) DrawCard(dc, *m_pPlayerLeft, false, window);
    if (m_pPlayerRight) DrawCard(dc, *m_pPlayerRight, true, window);
}

void CRepItem_AllPlayer::DrawCard(ReportDc& dc, CPlayer& player, bool rightCard, const LineWindow& window) const {
    const int nameLine = ReportLineStep(kLinePercent, m_NameFont);
    const int detailLine = ReportLineStep(kLinePercent, m_DetailFont);
    auto selectDetail = [&] { SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage); };
    const Span span = SpanOf(m_Way, rightCard);
    const int x = span.x;
    int y = m_Y;
    const QStringList phones = m_ShowTelephone ? PhoneTexts(player) : QStringList();
    // Where each line of the numbers stands: beside the name and below it, or from the line after the name.
    auto phoneTop = [&](qsizetype k) { return m_Y + PhoneTop(k); };
    // Where a detail line's text whose cell starts at `top` stands in this part: none where its line is not in the
    // window; moved up under the name drawn again where the window starts below it.
    const int carried = window.NameAgain() ? (window.first - 1) * detailLine : 0;
    auto inWindow = [&](int top) -> std::optional<int> {
        if (!window.Holds(LineEndingAt(top - m_Y + detailLine))) return std::nullopt;
        return top - carried;
    };

    // The surname in the name font, the forename after it in the detail font, both before the first
    // telephone number where that shares the card's first line.
    int nameEnd = span.end;
    selectDetail();
    if (!m_Way.phonesBelow && !phones.isEmpty())
        nameEnd = span.end - dc.GetTextExtent(phones.front()).width() - kNameGap;
    const ReportFont detailFont = dc.Font();
    const int detailAscent = dc.GetTextMetrics().ascent;
    SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
    const ReportFont nameFont = dc.Font();
    const int nameAscent = dc.GetTextMetrics().ascent;
    // The surname and the forename stand on one baseline, whatever the sizes of their fonts: the taller keeps
    // the card's top, the other moves down to its baseline.
    const int lineAscent = std::max(nameAscent, detailAscent);
    const TwoFontNameFit name = FitBowlerNameInTwoFonts(
        dc, player, CardName(player, m_ShowDateOfBirth != FALSE, nameFont, detailFont), nameEnd - x);
    DrawFitted(dc, x, y - (lineAscent - nameAscent), name.surname);
    const int width = name.surname.width;
    player.m_Rects.append(QRect(QPoint(x, y), QPoint(x + width, y + nameLine)));
    selectDetail();
    DrawFitted(dc, x + width, y - (lineAscent - detailAscent), name.forename);
    y += NameLineStep();
    // Below the telephone numbers where an address line would run into one.
    const std::vector<FittedText> phoneLines = PhoneLines(dc, player, rightCard);
    if (ColumnDrop(dc, &player, rightCard) > 0) y = std::min(y, phoneTop(std::ssize(phoneLines)));

    auto line = [&](const QString& text) {
        if (const auto at = inWindow(y)) DrawTextClipped(dc, x, *at, text);
        y += detailLine;
    };
    if (m_ShowAddress)
        for (const QString& address : AddressLines(player)) line(address);
    auto labelled = [&](const LabelledValue& value) {
        if (const auto at = inWindow(y)) DrawTextClipped(dc, x + ValueX(dc, value), *at, value.value);
        line(value.label);
    };
    if (m_ShowPin) labelled(PinLine(player));
    if (m_ShowAssociationNo) line(MembershipLine(player));
    if (m_ShowAssociationType) labelled(TypeLine(player, m_Shown));
    if (m_ShowUserData1 && !player.m_User1.isEmpty()) line(player.m_User1);
    if (m_ShowUserData2 && !player.m_User2.isEmpty()) line(player.m_User2);

    for (std::size_t k = 0; k < phoneLines.size(); ++k)
        if (const auto at = inWindow(phoneTop(static_cast<qsizetype>(k))))
            DrawFitted(dc, span.end - phoneLines[k].width, *at, phoneLines[k]);
}
