// The junior display: "All Juniors" (every junior with age, birthday and category) and "Stats" (the
// best juniors of every category in four high-score rankings), built from text items.

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "displays/Displays.h"
#include "displays/Pagination.h"
#include "evaluation/Rankings.h"
#include "league/CJuniorCategory.h"
#include "league/CPlayer.h"
#include "league/PlayerFilters.h"
#include "league/PlayerStatus.h"
#include "reports/CRepItem_Text.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"

namespace {

enum Align { kStart = 0, kCentre = 1, kEnd = 2 };

constexpr int kCentreX = 5760;
constexpr int kAgeEndX = 2592;
constexpr int kNameX = 2736;
constexpr int kBirthdayX = 6048;
constexpr int kCategoryCentreX = 8928;
// A name stops this far short of the next column: before the birthday, or before the room a figure of
// the next ranking takes, so a long name never runs into it.
constexpr int kColumnGap = 144;
constexpr int kFigureRoom = 576;
// A category name keeps clear of the widest birthday ("28 Sep 2010" at the default font; wider at a
// larger list font) and within the right margin.
constexpr int kBirthdayRoom = 1296;
constexpr int kStatsPerCategory = 5;
// Not an award kind: the look-ups then read the plain ranking positions.
constexpr int kPlainPositions = 240;
constexpr const char* kNoBirthday = "?? ??? ????";

// The English abbreviations: the month list of the dialogs spells July "Jly".
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Builds the items of one report into the display list.
class JuniorItems {
public:
    JuniorItems(ShownLeague& shown) : m_Shown(shown) {}

    // An empty item taking the room of one line of the font; the texts that follow stand on it.
    void Line(int font) { Add(font, QString(), kReportLeftEdge, kStart, TRUE); }
    void Text(int font, const QString& text, int x, int align) { Add(font, text, x, align, FALSE); }
    // A bowler's name starting at x that keeps left of rightLimit.
    void Name(int font, const CPlayer& bowler, const QString& text, int x, int rightLimit) {
        CRepItem_Text* item = Add(font, text, x, kStart, FALSE);
        item->m_MaxWidth = std::max(1, rightLimit - x);
        item->m_pBowler = &bowler;
    }
    // A text centred on x and kept to the room about it.
    void Centred(int font, const QString& text, int x, int room) {
        Add(font, text, x, kCentre, FALSE)->m_MaxWidth = room;
    }
    void Title(const QString& text) { Add(CJuniorReport::kTitleFont, text, kCentreX, kCentre, TRUE); }

private:
    CRepItem_Text* Add(int font, const QString& text, int x, int align, BOOL visible) {
        auto* item = m_Shown.DisplayItems(DisplayMode::CaptainsList).Emplace<CRepItem_Text>();
        if (const CFontData* source = m_Shown.m_JuniorReport.m_Fonts[static_cast<std::size_t>(font)].get())
            *item->m_pFont = *source;
        item->m_Text = text;
        item->m_AnchorX = x;
        item->m_Align = align;
        item->m_Visible = visible;
        return item;
    }

    ShownLeague& m_Shown;
};

bool IsListedJunior(const CPlayer& p) {
    return (p.m_Status & PlayerStatus::Junior) && PlayerFilters::IsActive(p);
}

// "By age" order: the latest date of birth first; bowlers without a birth year last, in list order.
bool BornLater(const CPlayer* a, const CPlayer* b) {
    if (a->m_BirthYear == 0) return false;
    if (b->m_BirthYear == 0) return true;
    return std::tie(a->m_BirthYear, a->m_BirthMonth, a->m_BirthDay) >
           std::tie(b->m_BirthYear, b->m_BirthMonth, b->m_BirthDay);
}

// Plain code-unit comparison, no case folding.
int CompareUnits(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseSensitive);
}

// Gives every listed junior his place (m_JuniorOrder, 1 upwards) and everyone else 0.
void OrderJuniors(ShownLeague& shown) {
    std::vector<CPlayer*> juniors;
    for (CPlayer* p : shown.m_Players) {
        p->m_JuniorOrder = 0;
        if (IsListedJunior(*p)) juniors.push_back(p);
    }
    if (shown.m_JuniorReport.m_ListByName) {
        // Of two equal names the one later in the player list comes first.
        std::reverse(juniors.begin(), juniors.end());
        std::stable_sort(juniors.begin(), juniors.end(), [](const CPlayer* a, const CPlayer* b) {
            const int surname = CompareUnits(a->m_Surname, b->m_Surname);
            if (surname != 0) return surname < 0;
            return CompareUnits(a->m_Forename, b->m_Forename) < 0;
        });
    } else {
        std::stable_sort(juniors.begin(), juniors.end(), BornLater);
    }
    int place = 0;
    for (CPlayer* p : juniors) p->m_JuniorOrder = ++place;
}

bool HasValidBirthday(const CPlayer& p) {
    return p.m_BirthYear != 0 && QDate::isValid(p.m_BirthYear, p.m_BirthMonth, p.m_BirthDay);
}

QString BirthdayText(const CPlayer& p) {
    if (!HasValidBirthday(p)) return QString::fromLatin1(kNoBirthday);
    return QString::asprintf("%02d %s %d", p.m_BirthDay, kMonths[static_cast<std::size_t>(p.m_BirthMonth - 1)],
                             p.m_BirthYear);
}

void BuildAllJuniors(ShownLeague& shown, CJuniorReportData& data, ReportDc& dc) {
    JuniorItems items(shown);
    const CTime& date = shown.m_JuniorAgeDate;
    // A reference date never set is no date: the title says nothing of one rather than show 1970.
    if (date.GetTime() == CTime::kInvalidTime)
        items.Title(QStringLiteral("Juniors and their Categories"));
    else
        items.Title(QStringLiteral("%1 %2").arg(QStringLiteral("Juniors and their Categories as set on : "),
                                                date.Format(QStringLiteral("%d %b %Y"))));
    constexpr int header = CJuniorReport::kListHeaderFont;
    items.Line(header);
    items.Text(header, QStringLiteral("Age"), kAgeEndX, kEnd);
    items.Text(header, QStringLiteral("Name"), kNameX, kStart);
    items.Text(header, QStringLiteral("Birthday"), kBirthdayX, kStart);
    items.Text(header, QStringLiteral("Category"), kCategoryCentreX, kCentre);

    if (!data.m_Prepared) {
        OrderJuniors(shown);
        data.m_Prepared = TRUE;
    }
    std::vector<const CPlayer*> listed;
    for (const CPlayer* p : shown.m_Players)
        if (p->m_JuniorOrder > 0 && IsListedJunior(*p)) listed.push_back(p);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->m_JuniorOrder < b->m_JuniorOrder; });

    constexpr int detail = CJuniorReport::kListDetailFont;
    KeepFontAndColour keep(dc);
    if (const CFontData* font = shown.m_JuniorReport.m_Fonts[static_cast<std::size_t>(detail)].get())
        SelectReportFont(dc, *font, font->m_Height, QString());
    // The category stands centred under its caption while it fits there; a longer one takes all the room
    // right of the widest birthday, centred in it, rather than be cut with room to spare on the line.
    int birthdayRoom = kBirthdayRoom;
    for (const CPlayer* p : listed) birthdayRoom = std::max(birthdayRoom, dc.GetTextExtent(BirthdayText(*p)).width());
    const int categoryLeft = kBirthdayX + birthdayRoom + kColumnGap;
    const int centredRoom =
        std::max(0, 2 * std::min(kReportRightEdge - kCategoryCentreX, kCategoryCentreX - categoryLeft));
    const int wideRoom = std::max(1, kReportRightEdge - categoryLeft);
    for (const CPlayer* p : listed) {
        items.Line(detail);
        const int age =
            HasValidBirthday(*p) ? PlayerFilters::JuniorAge(*p, date.GetYear(), date.GetMonth(), date.GetDay()) : 0;
        if (age != 0) items.Text(detail, QString::number(age), kAgeEndX, kEnd);
        items.Name(detail, *p, p->m_FullName, kNameX, kBirthdayX - kColumnGap);
        items.Text(detail, BirthdayText(*p), kBirthdayX, kStart);
        const QString& category = p->m_JuniorCategoryName;
        // The category's centre and room.
        auto underItsCaption = [&]() -> std::optional<std::pair<int, int>> {
            if (dc.GetTextExtent(category).width() > centredRoom) return std::nullopt;
            return std::pair{kCategoryCentreX, centredRoom};
        };
        auto rightOfTheBirthdays = [&] { return std::pair{categoryLeft + wideRoom / 2, wideRoom}; };
        const auto [centre, room] = FirstFormThatHolds(underItsCaption, rightOfTheBirthdays);
        items.Centred(detail, category, centre, room);
    }
}

// One "Stats" section: how it ranks, where it looks players up, which high it shows and where.
struct StatsSection {
    int (*rank)(League&, Competition, int);
    CPlayer* (*find)(const League&, Competition, int, int, int);
    Competition competition;
    int list;  // AwardList
    int valueEndX;
    int nameX;
    const char* caption;
};

const std::array<StatsSection, CJuniorReport::kOptionCount> kSections = {{
    {&RankPlayersByHighGame, &FindPlayerAtGamePosition, Competition::Handicap, AwardList::GameHcap, 1152, 1296, "Hgh"},
    {&RankPlayersByHighGame, &FindPlayerAtGamePosition, Competition::Scratch, AwardList::GameScratch, 3600, 3744,
     "Hgs"},
    {&RankPlayersByHighSeries, &FindPlayerAtSeriesPosition, Competition::Handicap, AwardList::SeriesHcap, 6192, 6336,
     "Hsh"},
    {&RankPlayersByHighSeries, &FindPlayerAtSeriesPosition, Competition::Scratch, AwardList::SeriesScratch, 8640, 8784,
     "Hss"},
}};

// The first five juniors of the category in the section's ranking, best first.
std::vector<const CPlayer*> SectionPlayers(ShownLeague& shown, const StatsSection& section, WORD category) {
    std::vector<const CPlayer*> found;
    section.rank(shown, section.competition, CountActivePlayers(shown));
    // Every position holds at most one player: the walk ends at the first empty one, within the list.
    for (int position = 1; position <= shown.m_Players.GetCount(); ++position) {
        const CPlayer* p = section.find(shown, section.competition, position, kPlainPositions, 0);
        if (!p || static_cast<int>(found.size()) == kStatsPerCategory) break;
        if (p->m_JuniorCategory == category) found.push_back(p);
    }
    return found;
}

// The width of the widest of `texts` in one of the report's fonts.
int WidestIn(ReportDc& dc, const ShownLeague& shown, int font, const QStringList& texts) {
    KeepFontAndColour keep(dc);
    if (const CFontData* chosen = shown.m_JuniorReport.m_Fonts[static_cast<std::size_t>(font)].get())
        SelectReportFont(dc, *chosen, chosen->m_Height, QString());
    else
        SelectReportFont(dc, CFontData(), CFontData().m_Height, QString());
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, dc.GetTextExtent(text).width());
    return widest;
}

// The juniors of a category in each section.
using SectionLists = std::array<std::vector<const CPlayer*>, CJuniorReport::kOptionCount>;

void BuildStats(ShownLeague& shown, ReportDc& dc) {
    JuniorItems items(shown);
    items.Title(QStringLiteral("Juniors High Stats By Category"));
    constexpr int header = CJuniorReport::kStatsHeaderFont;
    constexpr int detail = CJuniorReport::kStatsDetailFont;
    std::vector<std::pair<const CJuniorCategory*, SectionLists>> categories;
    QStringList firstFigures;
    for (const CJuniorCategory* category : shown.m_JuniorCategories) {
        SectionLists lists;
        for (std::size_t s = 0; s < kSections.size(); ++s)
            if (shown.m_JuniorReport.m_Options[s]) lists[s] = SectionPlayers(shown, kSections[s], category->m_Id);
        // The handicap game list decides how many rows a category gets.
        if (lists[0].empty()) continue;
        for (const CPlayer* p : lists[0])
            firstFigures << QString::number(PlayerFilters::RankingHigh(shown, *p, kSections[0].list));
        categories.emplace_back(category, std::move(lists));
    }
    // The first section's caption and figures end at its place, or further right where they would start left
    // of the margin at large fonts, its names moving with them.
    std::array<int, CJuniorReport::kOptionCount> valueEnd{};
    std::array<int, CJuniorReport::kOptionCount> nameX{};
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        valueEnd[s] = kSections[s].valueEndX;
        nameX[s] = kSections[s].nameX;
    }
    const int firstWidth = std::max(WidestIn(dc, shown, header, {QString::fromLatin1(kSections[0].caption)}),
                                    WidestIn(dc, shown, detail, firstFigures));
    const int shift = std::max(0, kReportLeftEdge + firstWidth - valueEnd[0]);
    valueEnd[0] += shift;
    nameX[0] += shift;
    for (const auto& [category, lists] : categories) {
        const std::size_t rows = lists[0].size();
        items.Line(header);
        items.Text(header, category->m_Name, kCentreX, kCentre);
        items.Line(header);
        for (std::size_t s = 0; s < kSections.size(); ++s) {
            items.Text(header, QString::fromLatin1(kSections[s].caption), valueEnd[s], kEnd);
            items.Text(header, QStringLiteral("Name"), nameX[s], kStart);
        }
        // A junior may stand in every section, whose name columns differ in width: he is given the
        // narrowest of his columns in each, so that the page prints him one way.
        auto nameRoom = [&nameX](std::size_t s) {
            const int rightLimit =
                s + 1 < kSections.size() ? kSections[s + 1].valueEndX - kFigureRoom : kReportRightEdge;
            return rightLimit - nameX[s];
        };
        std::unordered_map<const CPlayer*, int> room;
        for (std::size_t s = 0; s < kSections.size(); ++s)
            for (std::size_t row = 0; row < rows && row < lists[s].size(); ++row) {
                const auto [kept, added] = room.try_emplace(lists[s][row], nameRoom(s));
                if (!added) kept->second = std::min(kept->second, nameRoom(s));
            }
        for (std::size_t row = 0; row < rows; ++row) {
            items.Line(detail);
            for (std::size_t s = 0; s < kSections.size(); ++s) {
                if (row >= lists[s].size()) continue;
                const CPlayer& p = *lists[s][row];
                const WORD value = PlayerFilters::RankingHigh(shown, p, kSections[s].list);
                items.Text(detail, QString::number(value), valueEnd[s], kEnd);
                items.Name(detail, p, p.m_FullName, nameX[s], nameX[s] + room.at(&p));
            }
        }
    }
}

}  // namespace

int LayoutJuniors(ShownLeague& shown, ReportDc& dc) {
    CJuniorReport& report = shown.m_JuniorReport;
    if (!report.m_pData) report.m_pData = std::make_unique<CJuniorReportData>();
    CJuniorReportData& data = *report.m_pData;
    if (data.m_Rebuild) {
        data.m_Rebuild = FALSE;
        shown.DisplayItems(DisplayMode::CaptainsList).RemoveAll();
        if (report.m_ReportKind == CJuniorReport::kStats)
            BuildStats(shown, dc);
        else
            BuildAllJuniors(shown, data, dc);
    }
    // No page headings; an item that passes the bottom starts the next page taking no
    // room there, so the texts of its line stand at the top.
    int y = kReportFirstItemTop;
    int page = 1;
    for (CRepItem* item : shown.DisplayItems(DisplayMode::CaptainsList)) {
        item->m_Shown = &shown;
        item->m_Y = y;
        y += item->GetHeight(dc);
        if (y < kReportBottomLimit) {
            item->m_Y = kReportFirstItemTop;
            ++page;
            y = kReportFirstItemTop;
        }
        item->m_X = kReportLeftEdge;
        item->m_Page = page;
    }
    return page;
}
