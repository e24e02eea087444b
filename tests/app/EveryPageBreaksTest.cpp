#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "admin/CDlg_Lane_Print_Dets.h"
#include "app/EveryPageFixture.h"
#include "app/FontPlaces.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CFixture.h"
#include "league/CVenue.h"
#include "league/FontSlot.h"
#include "league/Money.h"
#include "league/PlayerFilters.h"
#include "league/Schedule.h"
#include "league/VenueHighList.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_Venue_Hi_Stats.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_PlayerItem.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "sample/SampleLeague.h"

// Tables that run over pages at large fonts, in a league of fifty teams: each breaks where its rows, drawn
// in their own fonts, would pass the bottom limit, and carries them on to the next page; no ink stands
// below the limit on any page, and no row is lost between the pages.
namespace {

using namespace every_page;

// Teams named after the pubs that sponsor them, five teams a pub, alike but for a word in their middle:
// "Crown & Anchor Strikers Tenpin Club", "Crown & Anchor Stars Tenpin Club".
void GivePubTeamNames(ShownLeague& shown) {
    const char* const pubs[] = {"Crown & Anchor", "Royal Oak",    "Rose & Crown",   "King's Head",     "White Hart",
                                "Black Horse",    "Fox & Hounds", "Coach & Horses", "Plough & Harrow", "Red Lion"};
    const char* const teams[] = {"Strikers", "Stars", "Kingpins", "Kings", "Spares"};
    int t = 0;
    for (CTeam* team : shown.m_Teams) {
        team->m_Name =
            QStringLiteral("%1 %2 Tenpin Club").arg(QLatin1String(pubs[t / 5 % 10]), QLatin1String(teams[t % 5]));
        ++t;
    }
}

QHash<QString, int> TimesPrinted(const QStringList& texts, const QStringList& names);
QStringList NotPrintedOnce(const QString& table, const QStringList& texts, const QStringList& names);
// A substitute of the floating substitutes' list and the captions of the values his lines print, stacked below
// his name a line each.
struct StackedSubstitute {
    QString name;
    QStringList captions;
};
// The faults of the floating substitutes' list stacked, read from each page's texts: each page's lines below the
// "Name" caption open with a substitute's name, and each substitute's lines, over the pages, hold each of his
// captions once, each with one value after it, and never his name alone. A page carrying his lines on prints
// his name again: his name, the one text so printed twice, stands once a page his lines run on to. A number broken
// over lines goes on in the texts after its first that open with a figure.
QStringList StackedSubstitutesFaults(const QString& table, const std::vector<QStringList>& pages,
                                     const std::vector<StackedSubstitute>& subs);
// Each text printed as many times as a table lists it: one listed and not printed, or printed and not listed,
// is a fault.
QStringList TimesNotAsListed(const QString& table, const QHash<QString, int>& listed,
                             const QHash<QString, int>& printed);
// The texts read with each round's heading of the week's fixtures left out: a text opening "Round " and the texts
// after it that carry the heading on, as far as they read as `heading` (its words a blank apart). Each heading as
// read goes to `headings`.
QStringList WithoutRoundHeadings(const QStringList& texts, const QString& heading, QStringList& headings);

// The best team list as the high-score layout sets it: the best ten team series of rounds 1 to 12, handicap, two
// columns.
void SetBestTeamSeries(CRepItem_best& best) {
    best.m_Teams = TRUE;
    best.m_TwoColumns = 1;
    best.m_NumberToList = 10;
    best.m_ScoreKind = 1;
    best.m_FromRound = 1;
    best.m_ToRound = 12;
}

// A table of the big house league at a size the font chooser offers above 24 points, every font of the league in
// one face, and what it must print once over its pages.
struct LargeSizeCase {
    const char* face;
    int points;
    const char* table;
};

class EveryPageBreaksTest : public EveryPageFitsTest {
protected:
    // Fifty teams of three, twenty of their 49 rounds bowled, with a layout of each kind of table: written
    // to its file and read back, as a secretary's league is opened.
    void OpenFiftyTeams() {
        const QString path = folder.filePath(QStringLiteral("FiftyTeams.tpb"));
        {
            CQuorvelDoc writer;
            writer.OnNewDocument();
            BuildSampleLeague(writer, SampleLeagueShape{50, 3, 3, 49, 20, 20240903u});
            GivePubTeamNames(writer);
            AddEveryItemLayouts(writer);
            ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        }
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // The faults of the week's fixtures at the case's fonts, with every team printed once in them, and of a team's
    // fixtures over the season.
    QStringList FixturesFaults(const LargeSizeCase& at) {
        QStringList faults;
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        ShowAlone<CRepItem_FixWeek>(name);
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-fixtures"));
        faults << NotPrintedOnce(name, EveryText(), TeamNames());
        ShowEveryDisplay([](const QString& display) { return display == QLatin1String("fixtures by team"); },
                         [&](const QString& display, const CRepForm*) {
                             faults << CheckEveryPage(name + QStringLiteral(" ") + display, TextRule{},
                                                      QStringLiteral("house-fixtures"));
                         });
        return faults;
    }

    CRepForm* Layout(const char* name) {
        for (CRepForm* form : doc.m_ReportForms)
            if (form->m_Name == QLatin1String(name)) return form;
        ADD_FAILURE() << "no layout " << name;
        return nullptr;
    }

    // A big house league: fifty teams of five named after their pubs, four games, 98 rounds of which 49 are
    // bowled, and 53 bowlers on no team (303 in all), written to its file and read back.
    void OpenHouseLeague() {
        const QString path = folder.filePath(QStringLiteral("HouseLeague.tpb"));
        {
            CQuorvelDoc writer;
            writer.OnNewDocument();
            BuildSampleLeague(writer, SampleLeagueShape{50, 5, 4, 98, 49, 20240903u, 53});
            GivePubTeamNames(writer);
            ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        }
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // An awards list of the rounds given, the whole league's, shown alone under the page heading given (none: the
    // layout's own): every page in the margins and clear, and each of its awards' dates printed once over the
    // pages (a part of an award a page broke counted with the award).
    QStringList ShowAwardsListOnce(const QString& name, WORD fromRound, WORD toRound,
                                   const CFontData* heading = nullptr) {
        ShowAlone<CRepItem_Awards>(name, [fromRound, toRound](CRepItem_Awards& awards) {
            awards.m_SexFilter = 3;
            awards.m_AllRounds = FALSE;
            awards.m_FromRound = fromRound;
            awards.m_ToRound = toRound;
        });
        if (heading) {
            doc.m_pCurrentReport->m_HeadingFont = *heading;
            view.ShowDisplay(DisplayMode::CurrentReport);
        }
        QStringList faults = CheckEveryPage(name, TextRule{}, QStringLiteral("house-awards"));
        int awards = 0;
        for (const CRepItem* item : doc.m_pCurrentReport->m_Items)
            if (const auto* line = dynamic_cast<const CRepItem_AwardsDetail*>(item);
                line && line->m_pAward && !line->CarriesAwardOn())
                ++awards;
        if (awards < 2) faults << name + QStringLiteral(": %1 awards listed").arg(awards);
        static const QRegularExpression date(QStringLiteral("^\\w{3} \\w{3} \\d{2} \\d{4}$"));
        if (const qsizetype dates = EveryText().filter(date).size(); dates != awards)
            faults << name + QStringLiteral(": %1 dates printed of %2 awards").arg(dates).arg(awards);
        return faults;
    }

    // A layout of the one item given, made current and shown.
    template <typename T>
    T* ShowAlone(const QString& name, const std::function<void(T&)>& set = {}) {
        auto form = std::make_unique<CRepForm>();
        form->m_Name = name;
        auto* item = form->m_Items.Emplace<T>();
        item->m_Shown = &doc;
        if (set) set(*item);
        item->ApplyDefaultFonts();
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
        view.ShowDisplay(DisplayMode::CurrentReport);
        return item;
    }

    // The heading of the round the week's fixtures show, as a line wide enough would read it.
    QString RoundHeading(const CRepItem_FixWeek& fixtures) const {
        for (const CFixture* fixture : doc.m_Fixtures)
            if (fixture->m_Round == fixtures.m_Round)
                return QStringLiteral("Round %1 %2")
                    .arg(fixtures.m_Round)
                    .arg(fixture->m_DateDue.Format(QStringLiteral("%a %d %b %y at %I:%M %p")));
        return {};
    }

    // Every font of the league, and every layout's heading, in one face and size, as "Set All Hddr Fonts" and
    // "Set All Dets Fonts" set them.
    void SetEveryFont(const char* face, int points, bool bold) {
        for (int slot = 0; slot < FontSlot::kCount; ++slot) {
            CFontData& font = *doc.m_pFontSlots[static_cast<std::size_t>(slot)];
            font.m_FaceName = QString::fromLatin1(face);
            SetPoints(font, points);
            font.m_Bold = bold ? 1 : 0;
        }
    }

    // Every font of the league in the case's face and size, plain; the case's name, as its faults are told.
    QString SetCaseFonts(const LargeSizeCase& at) {
        SetEveryFont(at.face, at.points, false);
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(at.table), QLatin1String(at.face)).arg(at.points);
    }

    // Every font the secretary can set, the venue fonts and each layout's heading among them, in one face and
    // size, and the layouts' items taking theirs.
    void SetEveryFontPlace(const char* face, int points) {
        for (const FontPlace& place : FontPlaces(doc)) {
            CFontData& font = place.font(doc);
            font.m_FaceName = QString::fromLatin1(face);
            SetPoints(font, points);
        }
        ApplyDefaultFontsToLayouts(doc);
    }

    // The league's teams, and the bowlers on their rosters, by name.
    // The league bowled in split sessions on twenty lanes, three squads an hour and a half apart, its fixtures listed
    // a match a line, each match dated.
    void BowlInSplitSessions() {
        doc.m_FixtureColumns = 1;
        doc.m_SplitSessions = TRUE;
        doc.m_StartLane = 1;
        doc.m_LastLane = 20;
        doc.m_SquadDelayMinutes[1] = 90;
        doc.m_SquadDelayMinutes[2] = 180;
        AssignMatchTimes(doc);
    }

    QStringList TeamNames() const {
        QStringList teams;
        for (const CTeam* team : doc.m_Teams) teams << team->m_Name;
        return teams;
    }
    // The floating substitutes, each with the captions of the values the list prints of him, stacked: the
    // figures, and the telephone numbers he has (two a line, the home number alone).
    std::vector<StackedSubstitute> StackedSubstitutes(bool twoPerLine) const {
        std::vector<StackedSubstitute> subs;
        for (const CPlayer* player : doc.m_Players) {
            if (player->m_TeamNumber != 0 || player->m_RobotNumber != 0) continue;
            StackedSubstitute sub{player->m_FullName, {QStringLiteral("Eavg"), QStringLiteral("Avg")}};
            if (!twoPerLine) sub.captions << QStringLiteral("Pins") << QStringLiteral("Gms") << QStringLiteral("Hcp");
            const std::pair<const char*, const QString*> phones[] = {
                {twoPerLine ? "Phone" : "Home", &player->m_PhoneHome},
                {"Work", twoPerLine ? nullptr : &player->m_PhoneWork},
                {"Mobile", twoPerLine ? nullptr : &player->m_PhoneMobile}};
            for (const auto& [caption, number] : phones)
                if (number && !number->isEmpty()) sub.captions << QString::fromLatin1(caption);
            subs.push_back(sub);
        }
        return subs;
    }
    QStringList RosteredNames() const {
        QStringList rostered;
        for (const CTeam* team : doc.m_Teams)
            for (const WORD member : team->m_Members)
                if (const CPlayer* player = doc.FindPlayer(member)) rostered << player->m_FullName;
        return rostered;
    }

    // Each caption given that a page of the layout shown, from the second on, lacks.
    QStringList CaptionsMissing(const QString& name, const QStringList& captions) {
        QStringList faults;
        for (int page = 2; page <= view.m_PageCount; ++page) {
            QStringList texts;
            for (const PaintedText& text : PageTexts(page)) texts << text.text;
            for (const QString& caption : captions)
                if (!texts.contains(caption))
                    faults << name + QStringLiteral(", page %1: no caption \"%2\"").arg(page).arg(caption);
        }
        return faults;
    }

    // Every figure of a high-score table shown printed once over the pages, alone or with its name after it.
    QStringList FiguresNotPrintedOnce(const QString& name, const HighScoreTableItem& table) {
        QHash<QString, int> figures;
        for (const HighScoreTableItem::Row& row : table.Rows())
            for (std::size_t i = 0; i < HighScoreTableItem::kColumnCount; ++i)
                if (table.IsShown(i) && !row[i].figure.trimmed().isEmpty()) ++figures[row[i].figure.trimmed()];
        if (figures.isEmpty()) return {name + QStringLiteral(": no figures to print")};
        QHash<QString, int> printed;
        for (const QString& text : EveryText()) {
            const QString figure = text.trimmed().section(QLatin1Char(' '), 0, 0);
            if (figures.contains(figure)) ++printed[figure];
        }
        return TimesNotAsListed(name, figures, printed);
    }

    // Every team the venues' high-score tables list printed whole as many times as listed, read over the pages'
    // texts a blank apart, so that a name broken over lines reads whole: a cut name is a fault, told apart or not.
    QStringList VenueTeamsNotPrintedWhole(const QString& name) {
        std::vector<int> lists = {VenueHighList::TeamScratchGame, VenueHighList::TeamScratchSeries};
        if (doc.m_HandicapLeague)
            lists.insert(lists.end(), {VenueHighList::TeamHandicapGame, VenueHighList::TeamHandicapSeries});
        QHash<QString, int> listed;
        for (const CVenue* venue : doc.m_Venues) {
            if (venue->m_MatchesPlayed == 0) continue;
            for (const int list : lists)
                for (int k = 0; k < CRepItem_Venue_Hi_Stats::RowsFor(doc.m_VenueStatsCount); ++k)
                    if (const CTeam* const* team = std::get_if<CTeam*>(&venue->m_HighWho[list][k]); team && *team)
                        ++listed[(*team)->m_Name];
        }
        if (listed.isEmpty()) return {name + QStringLiteral(": no teams to print")};
        const QString read = EveryText().join(u' ');
        QHash<QString, int> printed;
        for (auto team = listed.cbegin(); team != listed.cend(); ++team) printed[team.key()] = read.count(team.key());
        return TimesNotAsListed(name, listed, printed);
    }

    // Calls `each` with every row the venues' high-score tables list: the scratch tables and, in a handicap league,
    // the handicap ones, of every venue that has had a match.
    void ForEachVenueRowListed(const std::function<void(const CVenue&, int list, int row)>& each) {
        std::vector<int> lists = {VenueHighList::TeamScratchGame, VenueHighList::TeamScratchSeries,
                                  VenueHighList::PlayerScratchGame, VenueHighList::PlayerScratchSeries};
        if (doc.m_HandicapLeague)
            lists.insert(lists.end(), {VenueHighList::TeamHandicapGame, VenueHighList::TeamHandicapSeries,
                                       VenueHighList::PlayerHandicapGame, VenueHighList::PlayerHandicapSeries});
        for (const CVenue* venue : doc.m_Venues) {
            if (venue->m_MatchesPlayed == 0) continue;
            for (const int list : lists)
                for (int k = 0; k < CRepItem_Venue_Hi_Stats::RowsFor(doc.m_VenueStatsCount); ++k)
                    if (!std::holds_alternative<std::monostate>(venue->m_HighWho[list][k])) each(*venue, list, k);
        }
    }

    // Every score the venues' high-score tables list printed once over the pages, as a text of its own.
    QStringList VenueScoresNotPrintedOnce(const QString& name) {
        QHash<QString, int> scores;
        ForEachVenueRowListed(
            [&](const CVenue& venue, int list, int k) { ++scores[QString::number(venue.m_HighScore[list][k])]; });
        if (scores.isEmpty()) return {name + QStringLiteral(": no scores to print")};
        QHash<QString, int> printed;
        static const QRegularExpression score(QStringLiteral("^\\d+$"));
        for (const QString& text : EveryText())
            if (score.match(text).hasMatch()) ++printed[text];
        return TimesNotAsListed(name, scores, printed);
    }

    // The same, but for the name of a bowler that opens a page after closing the page before: a bowler whose own
    // lines a page broke, named again above the rest of them. Each of `bowlers` is read as TimesPrinted reads it.
    QStringList WithoutNamesCarriedOn(const QStringList& bowlers) {
        QStringList texts;
        QString lastName;
        QHash<QString, bool> names;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            bool opening = true;
            for (const PaintedText& text : PageTexts(page)) {
                auto known = names.find(text.text);
                if (known == names.end())
                    known = names.insert(text.text, !TimesPrinted({text.text}, bowlers).isEmpty());
                if (!*known) {
                    texts << text.text;
                    continue;
                }
                if (!opening || text.text != lastName) texts << text.text;
                opening = false;
                lastName = text.text;
            }
        }
        return texts;
    }

    // Every score the venues' high-score tables list printed with the date it was bowled on, each date as many
    // times as listed, read over the pages' texts: a date left out, or printed twice, is a fault.
    QStringList VenueDatesNotPrintedOnce(const QString& name) {
        // The handicap team tables print the date bare, the others in brackets: the bare form counts them all.
        QHash<QString, int> dates;
        ForEachVenueRowListed([&](const CVenue& venue, int list, int k) {
            if (const CFixture* match = venue.m_HighFixture[list][k])
                ++dates[match->m_DatePlayed.Format(QStringLiteral("%d %b %y"))];
        });
        if (dates.isEmpty()) return {name + QStringLiteral(": no dates to print")};
        const QString read = EveryText().join(u'|');
        QHash<QString, int> printed;
        for (auto date = dates.cbegin(); date != dates.cend(); ++date) printed[date.key()] = read.count(date.key());
        return TimesNotAsListed(name, dates, printed);
    }

    // Every text of every page of the layout shown, in page order.
    QStringList EveryText() {
        QStringList texts;
        for (int page = 1; page <= view.m_PageCount; ++page)
            for (const PaintedText& text : PageTexts(page)) texts << text.text;
        return texts;
    }

    // The case's display, every font the secretary can set in its face and size, shown once as its menu shows it:
    // the faults of its pages, told with `name`.
    QStringList CheckDisplayAtSize(const LargeSizeCase& at, const QString& name) {
        SetEveryFontPlace(at.face, at.points);
        const QString display = QLatin1String(at.table);
        QStringList faults;
        int shown = 0;
        ShowEveryDisplay([&display](const QString& each) { return each == display; },
                         [&](const QString&, const CRepForm*) {
                             ++shown;
                             faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-told-apart"));
                         });
        EXPECT_EQ(shown, 1) << name.toStdString();
        return faults;
    }

    // The round's results with handicap points, alone in a layout named as given, shown.
    void ShowHandicapSummary(const QString& name) {
        ShowAlone<CRepItem_ResultSummary>(name,
                                          [](CRepItem_ResultSummary& summary) { summary.m_HandicapPoints = TRUE; });
    }
    // How many figures the pages of the summary shown print: totals, games, points.
    qsizetype SummaryFiguresPrinted() {
        static const QRegularExpression figure(QStringLiteral("^\\d+\\*?$"));
        return EveryText().filter(figure).size();
    }
    // The faults of the pages of the summary shown, told with `name`: and where it prints other than the `figures`
    // figures, or a page it runs on to lacks its headings above the lines it carries on.
    QStringList SummaryFaults(const QString& name, qsizetype figures) {
        QStringList faults = CheckEveryPage(name, TextRule{}, QStringLiteral("house-summary"));
        if (const qsizetype printed = SummaryFiguresPrinted(); printed != figures)
            faults << name + QStringLiteral(": %1 figures printed of %2").arg(printed).arg(figures);
        faults << CaptionsMissing(name, {QStringLiteral("G1"), QStringLiteral("Tot"), QStringLiteral("Pts")});
        return faults;
    }
};

struct SummaryFonts {
    const char* header;
    int headerPoints;
    const char* detail;
    int detailPoints;
};

// A font as the chooser sets it: the face, its size and bold.
void SetFont(CFontData& font, const char* face, int points, bool bold) {
    font.m_FaceName = QString::fromLatin1(face);
    SetPoints(font, points);
    font.m_Bold = bold ? 1 : 0;
}

// The results summary of the layout of every other item (handicap), its details in a condensed face of 14
// points under headers of several faces and sizes, and in a plain face of 16 under 16 bold: its matches run
// over a page and on to the next, every page's ink above the bottom limit. The same table in a layout of its
// own, below and above an item: every match of the round printed, the averages below the last, and the item
// after the table only after them.
TEST_F(EveryPageBreaksTest, AFiftyTeamResultsSummaryCarriesItsMatchesOverThePage) {
    OpenFiftyTeams();
    CRepForm* everyOther = Layout("Every other item");
    ASSERT_NE(everyOther, nullptr);
    CRepItem_ResultSummary* summary = nullptr;
    for (CRepItem* item : everyOther->m_Items)
        if (auto* found = dynamic_cast<CRepItem_ResultSummary*>(item)) summary = found;
    ASSERT_NE(summary, nullptr);
    auto own = std::make_unique<CRepForm>();
    own->m_Name = QStringLiteral("Summary alone");
    own->m_Items.Emplace<CRepItem_SubHeading>()->m_Text = QStringLiteral("Before the summary");
    auto* alone = own->m_Items.Emplace<CRepItem_ResultSummary>();
    own->m_Items.Emplace<CRepItem_SubHeading>()->m_Text = QStringLiteral("After the summary");
    CRepForm* ownForm = doc.m_ReportForms.AddTail(std::move(own));
    const SummaryFonts cases[] = {{"Liberation Sans", 12, "DejaVu Sans Condensed", 14},
                                  {"Nimbus Sans Narrow", 14, "DejaVu Sans Condensed", 14},
                                  {"Nimbus Sans Narrow", 16, "DejaVu Sans Condensed", 14},
                                  {"Liberation Sans", 16, "Liberation Sans", 16}};
    static const QRegularExpression total(QStringLiteral("^\\d{4}\\*?$"));
    QStringList faults;
    for (const SummaryFonts& fonts : cases) {
        const QString name = QStringLiteral("summary %1 %2 over %3 %4")
                                 .arg(QLatin1String(fonts.detail))
                                 .arg(fonts.detailPoints)
                                 .arg(QLatin1String(fonts.header))
                                 .arg(fonts.headerPoints);
        SCOPED_TRACE(name.toStdString());
        SetFont(summary->m_HeaderFont, fonts.header, fonts.headerPoints, true);
        for (CFontData* font : {&summary->m_DetailFont, &summary->m_WinFont, &summary->m_LoseFont})
            SetFont(*font, fonts.detail, fonts.detailPoints, false);
        doc.m_pCurrentReport = everyOther;
        view.ShowDisplay(DisplayMode::CurrentReport);
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("fifty-teams"));
        faults << TitlesLeftAlone(*everyOther);

        alone->CopyFrom(*summary);
        doc.m_pCurrentReport = ownForm;
        view.ShowDisplay(DisplayMode::CurrentReport);
        faults << CheckEveryPage(name + QStringLiteral(" alone"), TextRule{}, QStringLiteral("fifty-teams"));
        if (view.m_PageCount < 2) faults << name + QStringLiteral(": the summary alone fits one page");
        // Both sides' totals of every match, four figures with handicap; the averages drawn before the item
        // after the table.
        const QStringList texts = EveryText();
        qsizetype averages = -1;
        for (qsizetype k = 0; k < texts.size() && averages < 0; ++k)
            if (texts[k].startsWith(QLatin1String("League Average Game"))) averages = k;
        const qsizetype after = texts.indexOf(QStringLiteral("After the summary"));
        if (averages < 0 || after < averages)
            faults
                << name +
                       QStringLiteral(": the averages at %1, the item after the table at %2").arg(averages).arg(after);
        int totals = 0;
        for (const QString& text : texts)
            if (total.match(text).hasMatch()) ++totals;
        if (totals != 2 * doc.m_MatchesPerRound[doc.m_CurrentRound])
            faults << name + QStringLiteral(": %1 totals printed of the round's %2 matches")
                                 .arg(totals)
                                 .arg(doc.m_MatchesPerRound[doc.m_CurrentRound]);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The standings layout (the custom standings of every basis, the legacy tables beside them) with the general
// fonts and every font a layout takes at 12 pt bold: each page's last row above the bottom limit.
TEST_F(EveryPageBreaksTest, AFiftyTeamStandingsLayoutEndsEachPageAboveTheLimitAtTwelvePointBold) {
    OpenFiftyTeams();
    for (int slot = 0; slot < FontSlot::kCount; ++slot) {
        CFontData& font = *doc.m_pFontSlots[static_cast<std::size_t>(slot)];
        SetPoints(font, 12);
        font.m_Bold = 1;
    }
    for (CRepForm* form : doc.m_ReportForms) {
        SetPoints(form->m_HeadingFont, 12);
        form->m_HeadingFont.m_Bold = 1;
    }
    ApplyDefaultFontsToLayouts(doc);
    CRepForm* form = Layout("Standings");
    ASSERT_NE(form, nullptr);
    doc.m_pCurrentReport = form;
    view.ShowDisplay(DisplayMode::CurrentReport);
    QStringList faults =
        CheckEveryPage(QStringLiteral("standings 12 pt bold"), TextRule{}, QStringLiteral("fifty-teams"));
    faults << TitlesLeftAlone(*form);
    EXPECT_TRUE(NoFaults(faults));
}

// The one of the names given that a text reads as: a text whose "…" stands for any letters it took and whose
// shortened word's "." for the rest of that word, a mark of the item (" (c)", a leading "*") left out. None for a
// text that could be several of the names, or none of them.
std::optional<QString> ReadAsOneOf(QString text, const QStringList& names) {
    text = text.trimmed();
    if (text.endsWith(QStringLiteral(" (c)"))) text.chop(4);
    if (text.startsWith(u'*')) text.remove(0, 1);
    QString pattern;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool shortened = text[i] == u'.' && i > 0 && text[i - 1].isLetter();
        pattern +=
            text[i] == u'\u2026' || shortened ? QStringLiteral(".*") : QRegularExpression::escape(text.mid(i, 1));
    }
    const QRegularExpression readAs(QRegularExpression::anchoredPattern(pattern));
    QStringList matched;
    for (const QString& name : names)
        if (readAs.match(name).hasMatch()) matched << name;
    if (matched.size() != 1) return std::nullopt;
    return matched.front();
}

// How many of the texts given read as each of the names given (ReadAsOneOf).
QHash<QString, int> TimesPrinted(const QStringList& texts, const QStringList& names) {
    QHash<QString, int> printed;
    for (const QString& text : texts)
        if (const std::optional<QString> name = ReadAsOneOf(text, names)) ++printed[*name];
    return printed;
}

// Each of the names that the texts do not print exactly once.
QStringList NotPrintedOnce(const QString& table, const QStringList& texts, const QStringList& names) {
    const QHash<QString, int> printed = TimesPrinted(texts, names);
    QStringList faults;
    for (const QString& name : names)
        if (printed.value(name) != 1)
            faults << QStringLiteral("%1: \"%2\" printed %3 times").arg(table, name).arg(printed.value(name));
    return faults;
}

QStringList StackedSubstitutesFaults(const QString& table, const std::vector<QStringList>& pages,
                                     const std::vector<StackedSubstitute>& subs) {
    QStringList names;
    for (const StackedSubstitute& sub : subs) names << sub.name;
    QHash<QString, QHash<QString, int>> captionsOf;  // each substitute's captions as printed, and how often
    QHash<QString, int> namesOf;                     // how often his name printed
    QStringList faults;
    QString current;      // whose lines the texts read are
    int namePage = 0;     // the page his name last stood on
    int linesOfName = 0;  // the captions printed below it
    bool valueDue = false;
    bool valueRead = false;  // the text before was a value, which a number's further line may carry on
    const auto fault = [&](int page, const QString& what) {
        faults << QStringLiteral("%1, page %2: %3").arg(table).arg(page).arg(what);
    };
    const auto endName = [&] {
        if (!current.isEmpty() && linesOfName == 0) fault(namePage, QStringLiteral("\"%1\" alone").arg(current));
        if (valueDue) fault(namePage, QStringLiteral("a caption of \"%1\" with no value").arg(current));
        valueDue = false;
    };
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        const qsizetype captions = pages[p].indexOf(QStringLiteral("Name"));
        if (captions < 0) {
            fault(page, QStringLiteral("no caption \"Name\""));
            continue;
        }
        for (qsizetype t = captions + 1; t < pages[p].size(); ++t) {
            const QString& text = pages[p][t];
            if (const std::optional<QString> name = ReadAsOneOf(text, names)) {
                endName();
                // His name again where a page carries his lines on, the lines before it left unfinished.
                const StackedSubstitute& sub = subs[static_cast<std::size_t>(names.indexOf(*name))];
                qsizetype printed = 0;
                for (const int times : captionsOf.value(*name)) printed += times;
                const bool carriedOn = t == captions + 1 && *name == current && printed < sub.captions.size();
                if (++namesOf[*name] > 1 && !carriedOn)
                    fault(page, QStringLiteral("\"%1\" printed again, not carrying his lines on").arg(*name));
                current = *name;
                namePage = page;
                linesOfName = 0;
                valueRead = false;
                continue;
            }
            if (t == captions + 1) fault(page, QStringLiteral("opens with \"%1\", not a substitute's name").arg(text));
            if (current.isEmpty()) continue;
            if (valueDue) {
                valueDue = false;
                valueRead = true;
                continue;
            }
            const bool caption = subs[static_cast<std::size_t>(names.indexOf(current))].captions.contains(text);
            if (!caption && valueRead && !text.isEmpty() && text.front().isDigit()) continue;
            valueRead = false;
            if (!caption) {
                fault(page, QStringLiteral("\"%1\" where a caption of \"%2\" stands").arg(text, current));
                continue;
            }
            ++captionsOf[current][text];
            ++linesOfName;
            valueDue = true;
        }
    }
    endName();
    for (const StackedSubstitute& sub : subs) {
        if (!namesOf.contains(sub.name)) faults << QStringLiteral("%1: \"%2\" not printed").arg(table, sub.name);
        for (const QString& caption : sub.captions)
            if (const int times = captionsOf.value(sub.name).value(caption); times != 1)
                faults
                    << QStringLiteral("%1: \"%2\" of \"%3\" printed %4 times").arg(table, caption, sub.name).arg(times);
    }
    return faults;
}

QStringList WithoutRoundHeadings(const QStringList& texts, const QString& heading, QStringList& headings) {
    const QString whole = heading.simplified();
    QStringList rest;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!texts[i].startsWith(QStringLiteral("Round "))) {
            rest << texts[i];
            continue;
        }
        QString read = texts[i].simplified();
        while (read != whole && i + 1 < texts.size() &&
               whole.startsWith(read + QLatin1Char(' ') + texts[i + 1].simplified()))
            read += QLatin1Char(' ') + texts[++i].simplified();
        headings << read;
    }
    return rest;
}

QStringList TimesNotAsListed(const QString& table, const QHash<QString, int>& listed,
                             const QHash<QString, int>& printed) {
    QHash<QString, int> wanted = listed;
    for (auto text = printed.cbegin(); text != printed.cend(); ++text)
        if (!wanted.contains(text.key())) wanted.insert(text.key(), 0);
    QStringList faults;
    for (auto text = wanted.cbegin(); text != wanted.cend(); ++text)
        if (printed.value(text.key()) != text.value())
            faults << table + QStringLiteral(": \"%1\" printed %2 times of %3")
                                  .arg(text.key())
                                  .arg(printed.value(text.key()))
                                  .arg(text.value());
    return faults;
}

// The big house league at 24 points in a typewriter face and in a plain one, and at the typewriter's 20 bold
// and 22, every font of it: the fixtures of the next round, the round's results, the rosters, the standings and
// the round's analysis each run over the pages with no ink below the bottom limit or past the right edge, and
// every match, team and bowler printed once over the pages.
TEST_F(EveryPageBreaksTest, AHouseLeaguesLongTablesStayOnThePaperAtTwentyFourPoints) {
    OpenHouseLeague();
    ASSERT_EQ(doc.m_CurrentRound, 49);
    const QStringList teams = TeamNames();
    const QStringList rostered = RosteredNames();
    ASSERT_EQ(teams.size(), 50);
    ASSERT_EQ(rostered.size(), 250);
    static const QRegularExpression lane(QStringLiteral("^\\d+$"));
    static const QRegularExpression total(QStringLiteral("^\\d{4}\\*?$"));
    QStringList faults;
    struct Size {
        const char* face;
        int points;
        bool bold;
    };
    for (const Size size : {Size{"Liberation Mono", 20, true}, Size{"Liberation Mono", 22, false},
                            Size{"Liberation Mono", 24, false}, Size{"Liberation Sans", 24, false}}) {
        const char* face = size.face;
        const QString at = QStringLiteral("%1 %2%3")
                               .arg(QLatin1String(face))
                               .arg(size.points)
                               .arg(size.bold ? QStringLiteral(" bold") : QString());
        SCOPED_TRACE(at.toStdString());
        SetEveryFont(face, size.points, size.bold);
        const QString prefix =
            QStringLiteral("house-%1-").arg(size.points) + QString::fromLatin1(face).section(u' ', 1);

        ShowAlone<CRepItem_FixWeek>(at + QStringLiteral(" fixtures"));
        faults << CheckEveryPage(at + QStringLiteral(" fixtures"), TextRule{}, prefix);
        QStringList texts = EveryText();
        // Both lanes of every match of the round after the last bowled, once each.
        const int matches = doc.m_FixturesPerRound[doc.m_CurrentRound + 1];
        ASSERT_EQ(matches, 25);
        if (texts.filter(lane).size() != 2 * matches)
            faults << at + QStringLiteral(" fixtures: %1 lanes printed of %2 matches")
                               .arg(texts.filter(lane).size())
                               .arg(matches);

        ShowAlone<CRepItem_ResultSummary>(at + QStringLiteral(" results"), [](CRepItem_ResultSummary& summary) {
            summary.m_HandicapPoints = TRUE;
            summary.m_WithMatchHigh = TRUE;
        });
        faults << CheckEveryPage(at + QStringLiteral(" results"), TextRule{}, prefix);
        texts = EveryText();
        const int played = doc.m_MatchesPerRound[doc.m_CurrentRound];
        if (texts.filter(total).size() != 2 * played)
            faults << at + QStringLiteral(" results: %1 totals printed of %2 matches")
                               .arg(texts.filter(total).size())
                               .arg(played);

        // The rosters and the standings of either competition.
        for (const BYTE scratch : {0, 1}) {
            const QString rosters =
                at + (scratch ? QStringLiteral(" scratch") : QStringLiteral(" handicap")) + QStringLiteral(" rosters");
            ShowAlone<CRepItem_CustomPlayerStats>(rosters, [scratch](CRepItem_CustomPlayerStats& players) {
                players.m_Basis = scratch;
                players.m_ListByTeam = 1;
                players.m_DefaultsPending = TRUE;
                players.SetDefaultColumns();
            });
            faults << CheckEveryPage(rosters, TextRule{}, prefix);
            faults << NotPrintedOnce(rosters, EveryText(), rostered);

            const QString standings = at + (scratch ? QStringLiteral(" scratch") : QStringLiteral(" handicap")) +
                                      QStringLiteral(" standings");
            ShowAlone<CRepItem_CustomStandings>(standings, [scratch](CRepItem_CustomStandings& table) {
                table.m_Basis = static_cast<WORD>(scratch ? StandingsBasis::Scratch : StandingsBasis::Handicap);
                table.m_DefaultsPending = TRUE;
                table.SetDefaultColumns();
            });
            faults << CheckEveryPage(standings, TextRule{}, prefix);
            faults << NotPrintedOnce(standings, EveryText(), teams);
        }

        ShowAlone<CRepItem_Analysis1>(at + QStringLiteral(" analysis"), [](CRepItem_Analysis1& analysis) {
            analysis.m_Columns = 2;
            // "Scratch League Statistics for Round 1 thru round 49", the longest title it prints.
            analysis.m_CurrentRoundOnly = 0;
            analysis.m_AllRoundsToCurrent = 1;
        });
        faults << CheckEveryPage(at + QStringLiteral(" analysis"), TextRule{}, prefix);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's player tables one bowler a line, as a list and team by team on either basis, and the
// legacy standings of every kind and basis, at the typewriter's 20 bold, 22 and 24 and the plain face's 24,
// every font of it: where a name takes a line of its own, the figures below it keep inside the edges all the
// same (closed up, from the margin, in halves), and every bowler and team prints once over the pages. At 24
// points the list again with every column the designer offers, its figures on as many lines as they need.
TEST_F(EveryPageBreaksTest, AHouseLeaguesStackedTablesKeepTheirFiguresOnThePaper) {
    OpenHouseLeague();
    const QStringList teams = TeamNames();
    const QStringList rostered = RosteredNames();
    // A list shows every bowler of the league but the resigned (of any sex, junior or not).
    QStringList listed;
    for (const CPlayer* player : doc.m_Players)
        if (player->m_RobotNumber == 0 && !(player->m_Status & PlayerStatus::Resigned) &&
            (player->m_Status & CRepItem_CustomPlayerStats::kDefaultSexMask))
            listed << player->m_FullName;
    ASSERT_EQ(rostered.size(), 250);
    ASSERT_EQ(listed.size(), 303);
    auto players = [](BYTE basis, BYTE byTeam) {
        return [basis, byTeam](CRepItem_CustomPlayerStats& table) {
            table.m_Basis = basis;
            table.m_ColumnsAcross = 0;
            table.m_ListByTeam = byTeam;
            table.m_TeamAverage = byTeam;
            table.m_DefaultsPending = TRUE;
            table.SetDefaultColumns();
        };
    };
    struct Size {
        const char* face;
        int points;
        bool bold;
    };
    QStringList faults;
    for (const Size size : {Size{"Liberation Mono", 20, true}, Size{"Liberation Mono", 22, false},
                            Size{"Liberation Mono", 24, false}, Size{"Liberation Sans", 24, false}}) {
        const QString at = QStringLiteral("%1 %2%3")
                               .arg(QLatin1String(size.face))
                               .arg(size.points)
                               .arg(size.bold ? QStringLiteral(" bold") : QString());
        SCOPED_TRACE(at.toStdString());
        SetEveryFont(size.face, size.points, size.bold);
        const QString prefix =
            QStringLiteral("house-stacked-%1-").arg(size.points) + QString::fromLatin1(size.face).section(u' ', 1);
        for (const BYTE basis : {0, 1})
            for (const BYTE byTeam : {0, 1}) {
                const QString name = at + (basis ? QStringLiteral(" scratch") : QStringLiteral(" handicap")) +
                                     (byTeam ? QStringLiteral(" rosters") : QStringLiteral(" list")) +
                                     QStringLiteral(" one a line");
                ShowAlone<CRepItem_CustomPlayerStats>(name, players(basis, byTeam));
                faults << CheckEveryPage(name, TextRule{}, prefix);
                faults << NotPrintedOnce(name, EveryText(), byTeam ? rostered : listed);
            }
        for (const BYTE kind : {0, 1, 2})
            for (const BYTE basis : {0, 1}) {
                const QString name = at + QStringLiteral(" legacy standings %1 basis %2").arg(kind).arg(basis);
                ShowAlone<CRepItem_Standings>(name, [kind, basis](CRepItem_Standings& table) {
                    table.m_StandingsKind = kind;
                    table.m_Basis = basis;
                });
                faults << CheckEveryPage(name, TextRule{}, prefix);
                faults << NotPrintedOnce(name, EveryText(), teams);
            }
    }
    // The names print whatever alignment the secretary gave their column: a name is drawn from its cell's left
    // and takes the room to the line's end on a line of its own.
    SetEveryFont("Liberation Mono", 24, false);
    for (const BYTE nameAlign : {CRepItem_StatColumn::kAlignLeft, CRepItem_StatColumn::kAlignRight}) {
        const QString every =
            QStringLiteral("Liberation Mono 24 list of every column, names aligned %1")
                .arg(nameAlign == CRepItem_StatColumn::kAlignLeft ? QStringLiteral("left") : QStringLiteral("right"));
        ShowAlone<CRepItem_CustomPlayerStats>(every, [nameAlign](CRepItem_CustomPlayerStats& table) {
            table.m_ColumnsAcross = 0;
            table.m_Columns.RemoveAll();
            for (BYTE stat = 1; stat < static_cast<BYTE>(PlayerStatColumn::Error); ++stat) {
                const auto column = static_cast<PlayerStatColumn>(stat);
                table.m_Columns.Emplace<CRepItem_PlayerItem>(
                    column, QStringLiteral("C%1").arg(stat),
                    column == PlayerStatColumn::Name ? nameAlign : CRepItem_StatColumn::kAlignRight, WORD{3});
            }
        });
        faults << CheckEveryPage(every, TextRule{}, QStringLiteral("house-stacked-24-Mono"));
        faults << NotPrintedOnce(every, EveryText(), listed);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's 53 floating substitutes at 24 and 12 points bold, one and two a line: the list runs
// on over the pages, each page's rows under the captions again and above the bottom limit, the title on the
// first, and every substitute printed once. The legacy player table by team likewise, whose last row, the
// floating substitutes as a team, is taller than a page: every bowler printed once, every page under captions.
TEST_F(EveryPageBreaksTest, AHouseLeaguesFloatingSubstitutesRunOnOverThePages) {
    OpenHouseLeague();
    QStringList subs;
    for (const CPlayer* player : doc.m_Players)
        if (player->m_TeamNumber == 0 && player->m_RobotNumber == 0) subs << player->m_FullName;
    ASSERT_EQ(subs.size(), 53);
    struct Size {
        const char* face;
        int points;
        bool bold;
    };
    QStringList faults;
    for (const Size size : {Size{"Liberation Mono", 24, false}, Size{"Liberation Sans", 12, true}})
        for (const BYTE twoPerLine : {0, 1}) {
            SetEveryFont(size.face, size.points, size.bold);
            const QString name = QStringLiteral("floaters %1 %2%3 %4 a line")
                                     .arg(QLatin1String(size.face))
                                     .arg(size.points)
                                     .arg(size.bold ? QStringLiteral(" bold") : QString())
                                     .arg(twoPerLine ? QStringLiteral("two") : QStringLiteral("one"));
            SCOPED_TRACE(name.toStdString());
            ShowAlone<CRepItem_Floaters>(name,
                                         [twoPerLine](CRepItem_Floaters& list) { list.m_TwoPerLine = twoPerLine; });
            faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-floaters"));
            // One a line, the list runs over a page at either size; two a line, at 24 points.
            if (view.m_PageCount < 2 && (!twoPerLine || size.points == 24))
                faults << name + QStringLiteral(": the list fits one page");
            faults << NotPrintedOnce(name, EveryText(), subs);
            for (int page = 1; page <= view.m_PageCount; ++page) {
                QStringList texts;
                for (const PaintedText& text : PageTexts(page)) texts << text.text;
                if (!texts.contains(QStringLiteral("Name")))
                    faults << name + QStringLiteral(", page %1: no caption \"Name\"").arg(page);
                if (texts.count(QStringLiteral("Floating Substitutes")) != (page == 1 ? 1 : 0))
                    faults << name + QStringLiteral(", page %1: the title %2 times")
                                         .arg(page)
                                         .arg(texts.count(QStringLiteral("Floating Substitutes")));
            }
        }
    const QStringList everyone = RosteredNames() + subs;
    for (const Size size : {Size{"Liberation Mono", 24, false}, Size{"Liberation Sans", 12, true}}) {
        SetEveryFont(size.face, size.points, size.bold);
        const QString name = QStringLiteral("legacy players by team %1 %2%3")
                                 .arg(QLatin1String(size.face))
                                 .arg(size.points)
                                 .arg(size.bold ? QStringLiteral(" bold") : QString());
        SCOPED_TRACE(name.toStdString());
        ShowAlone<CRepItem_PlayerStats>(name, [](CRepItem_PlayerStats& table) {
            table.m_ByTeam = TRUE;
            table.m_Basis = 1;
            table.m_SexFilter = 3;
        });
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-floaters"));
        faults << NotPrintedOnce(name, EveryText(), everyone);
        for (int page = 1; page <= view.m_PageCount; ++page) {
            QStringList texts;
            for (const PaintedText& text : PageTexts(page)) texts << text.text;
            if (!texts.contains(QStringLiteral("Pins")))
                faults << name + QStringLiteral(", page %1: no caption \"Pins\"").arg(page);
        }
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's floating substitutes at 48 and 72 points, one and two a line, where the figures stood
// past the right edge ("Hcp" 147 points past it at 48 in every face): every figure and number within the
// margins, below the name a line each where the line cannot hold them, and every substitute printed once. And
// one a line in a typewriter face at 28 points, where the numbers' captions stood a tenth of an inch apart,
// less than a blank of the font, "Work" run into "Mobile": they keep a word space between them. At 72 points
// under a page heading of that size too, where a substitute's lines with the title and captions above them
// are taller than the room the heading leaves: the list ran on down one page, 53 substitutes below its foot;
// his lines break between the pages, the rest under the captions again. And at 72 points in every face, one and
// two a line, the lines of a substitute a page carried on stood under the captions with no name above them,
// whose figures they were unsaid: they stand under his name again, his name never alone at a page's foot, and
// with telephone numbers too long to stand beside their captions, each value on the line below its caption,
// never parted from it.
// Each substitute's home, work and mobile numbers, his place in the list ending each: short ones, ones of
// thirteen characters, and ones a line cannot hold even condensed.
using FloaterNumbers = std::array<const char*, 3>;
constexpr FloaterNumbers kShortNumbers = {"960 0%1", "496 0%1", "900 0%1"};
constexpr FloaterNumbers kLongNumbers = {"01632 960 %1", "01632 496 %1", "07700 900 %1"};
constexpr FloaterNumbers kLongestNumbers = {"+44 (0)1632 960 %1 ext. 45", "+44 (0)1632 496 %1 ext. 46",
                                            "+44 (0)7700 900 %1 ext. 47"};
struct FloatersCase {
    LargeSizeCase at;
    BYTE twoPerLine;
    bool valuesStacked;                      // each value below the name with its caption
    bool headingAtSize = false;              // the layout's page heading at the case's size
    const FloaterNumbers* phones = nullptr;  // the substitutes' telephone numbers, where they have any
    bool rowsBreak = false;                  // a substitute's lines break between the pages
};

class FloatersAtLargeSizesTest : public EveryPageBreaksTest, public ::testing::WithParamInterface<FloatersCase> {};

TEST_P(FloatersAtLargeSizesTest, StayOnThePaperUnderTheirNames) {
    OpenHouseLeague();
    QStringList subs;
    for (const CPlayer* player : doc.m_Players)
        if (player->m_TeamNumber == 0 && player->m_RobotNumber == 0) subs << player->m_FullName;
    const FloatersCase& c = GetParam();
    QStringList faults;
    const QString name = SetCaseFonts(c.at);
    if (c.phones) {
        int k = 0;
        for (CPlayer* player : doc.m_Players)
            if (player->m_TeamNumber == 0 && player->m_RobotNumber == 0) {
                const FloaterNumbers& numbers = *c.phones;
                player->m_PhoneHome = QString::fromLatin1(numbers[0]).arg(k, 3, 10, QLatin1Char('0'));
                player->m_PhoneWork = QString::fromLatin1(numbers[1]).arg(k, 3, 10, QLatin1Char('0'));
                player->m_PhoneMobile = QString::fromLatin1(numbers[2]).arg(k++, 3, 10, QLatin1Char('0'));
            }
    }
    ShowAlone<CRepItem_Floaters>(name, [&c](CRepItem_Floaters& list) { list.m_TwoPerLine = c.twoPerLine; });
    if (c.headingAtSize) {
        CFontData& heading = doc.m_pCurrentReport->m_HeadingFont;
        heading.m_FaceName = QString::fromLatin1(c.at.face);
        SetPoints(heading, c.at.points);
        view.ShowDisplay(DisplayMode::CurrentReport);
    }
    faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-floaters"));
    // Every value below the name, a substitute's lines carried on to a page stand under his name again, the
    // one text printed twice; every value once.
    bool stacked = false;
    int rowsCarried = 0;
    for (const CRepItem* item : doc.m_pCurrentReport->m_Items)
        if (const auto* list = dynamic_cast<const CRepItem_Floaters*>(item)) {
            stacked = stacked || list->DrewEveryValueStacked();
            rowsCarried += list->CarriesRowOn() ? 1 : 0;
        }
    if (c.rowsBreak && rowsCarried == 0) faults << name + QStringLiteral(": no substitute's lines carried on");
    if (stacked) {
        std::vector<QStringList> pages;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            pages.emplace_back();
            for (const PaintedText& text : PageTexts(page)) pages.back() << text.text;
        }
        faults << StackedSubstitutesFaults(name, pages, StackedSubstitutes(c.twoPerLine));
    } else {
        faults << NotPrintedOnce(name, EveryText(), subs);
    }
    // Stacked, every value keeps its caption: a handicap a substitute.
    if (const qsizetype hcp = EveryText().count(QStringLiteral("Hcp"));
        c.valuesStacked && !c.twoPerLine && hcp != subs.size())
        faults << name + QStringLiteral(": \"Hcp\" printed %1 times for %2 substitutes").arg(hcp).arg(subs.size());
    if (c.headingAtSize) faults << CaptionsMissing(name, {QStringLiteral("Name")});
    // Every number the list shows (two a line, the home number alone) read whole once, its lines read in
    // order where it breaks over them: a number is never cut.
    if (c.phones) {
        const QString read = EveryText().join(QLatin1Char(' ')) + QLatin1Char(' ');
        QHash<QString, int> numbers;
        QHash<QString, int> printed;
        for (const CPlayer* player : doc.m_Players)
            if (player->m_TeamNumber == 0 && player->m_RobotNumber == 0)
                for (const QString* number : {&player->m_PhoneHome, &player->m_PhoneWork, &player->m_PhoneMobile})
                    if (!c.twoPerLine || number == &player->m_PhoneHome) {
                        ++numbers[*number];
                        printed[*number] = static_cast<int>(read.count(*number + QLatin1Char(' ')));
                    }
        faults << TimesNotAsListed(name, numbers, printed);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's player list with its telephone numbers at 72 points, every bowler with three numbers of
// thirteen characters. Where they stand below the name, each breaks over two lines, and a card of the name and six
// lines of numbers is taller than a page: its last lines stood below the bottom limit, about a third of an inch in
// a typewriter face. The card keeps the lines that fit and carries the rest on to the next page under the name
// again, never parting a number's lines: every page within the paper, every number read whole once.
struct CardsCase {
    LargeSizeCase at;
    bool carried;  // a card's lines carried on to the next page
};

class PlayerCardsAtLargeSizesTest : public EveryPageBreaksTest, public ::testing::WithParamInterface<CardsCase> {};

TEST_P(PlayerCardsAtLargeSizesTest, CarryALineOfCardsTallerThanAPageOnUnderItsNames) {
    OpenHouseLeague();
    // Home, work and mobile, the bowler's place in the league ending each.
    const char* const formats[] = {"01632 960 %1", "01632 496 %1", "07700 900 %1"};
    for (int k = 0; k < doc.m_Players.GetCount(); ++k) {
        CPlayer& player = *doc.m_Players[k];
        QString* const fields[] = {&player.m_PhoneHome, &player.m_PhoneWork, &player.m_PhoneMobile};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = QString::fromLatin1(formats[i]).arg(k, 3, 10, QLatin1Char('0'));
    }
    doc.m_PlayerListColumns[2] = TRUE;
    const CardsCase& c = GetParam();
    QStringList faults;
    const QString name = SetCaseFonts(c.at);
    ShowEveryDisplay([](const QString& display) { return display == QLatin1String("player list"); },
                     [&](const QString&, const CRepForm*) {
                         faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-cards"));
                     });
    // Each card's surname printed above each part of it.
    int carried = 0;
    QHash<QString, int> numbers;
    QHash<QString, int> surnames;
    for (const CRepItem* item : doc.DisplayItems(DisplayMode::PlayerDetails)) {
        const auto* cards = dynamic_cast<const CRepItem_AllPlayer*>(item);
        if (!cards) continue;
        carried += cards->CarriesCardsOn() ? 1 : 0;
        for (const CPlayer* player : {cards->m_pPlayerLeft, cards->m_pPlayerRight}) {
            if (!player) continue;
            ++surnames[player->m_Surname];
            if (!cards->CarriesCardsOn())
                for (const QString* number : {&player->m_PhoneHome, &player->m_PhoneWork, &player->m_PhoneMobile})
                    ++numbers[*number];
        }
    }
    if (c.carried != (carried > 0)) faults << name + QStringLiteral(": %1 cards carried on").arg(carried);
    if (numbers.size() < 3 * 250) faults << name + QStringLiteral(": %1 numbers listed").arg(numbers.size());
    // Read a blank apart, so that a number broken over lines reads whole.
    const QString read = EveryText().join(QLatin1Char(' ')) + QLatin1Char(' ');
    QHash<QString, int> printed;
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        printed[it.key()] = static_cast<int>(read.count(it.key() + QLatin1Char(' ')));
    faults << TimesNotAsListed(name, numbers, printed);
    QHash<QString, int> surnamesPrinted;
    for (const QString& text : EveryText())
        if (surnames.contains(text.trimmed())) ++surnamesPrinted[text.trimmed()];
    faults << TimesNotAsListed(name, surnames, surnamesPrinted);
    EXPECT_TRUE(NoFaults(faults));
}

// A table of the league in a layout of its own, and captions of its that head every page it prints on.
struct CaptionedTable {
    const char* name;
    std::function<void(CRepForm&, ShownLeague&)> add;
    QStringList captions;
};

// The standings, the averages and the rosters of the big house league at 8 points, 12 points bold and 16
// points: every page a table runs on to starts with its column captions again.
TEST_F(EveryPageBreaksTest, AHouseLeaguesTablesCarryTheirCaptionsOnToEveryPage) {
    OpenHouseLeague();
    auto custom = [](BYTE byTeam) {
        return [byTeam](CRepForm& form, ShownLeague& shown) {
            auto* players = form.m_Items.Emplace<CRepItem_CustomPlayerStats>();
            players->m_Shown = &shown;
            players->m_ListByTeam = byTeam;
            players->m_DefaultsPending = TRUE;
            players->SetDefaultColumns();
            players->ApplyDefaultFonts();
        };
    };
    const QStringList kPlayerCaptions = {QStringLiteral("Name"), QStringLiteral("Avg"), QStringLiteral("Hss")};
    const std::vector<CaptionedTable> tables = {
        {"custom standings",
         [](CRepForm& form, ShownLeague& shown) {
             auto* standings = form.m_Items.Emplace<CRepItem_CustomStandings>();
             standings->m_Shown = &shown;
             standings->m_DefaultsPending = TRUE;
             standings->SetDefaultColumns();
             standings->ApplyDefaultFonts();
         },
         {QStringLiteral("Pos"), QStringLiteral("Name"), QStringLiteral("Won"), QStringLiteral("Hss")}},
        {"standings",
         [](CRepForm& form, ShownLeague& shown) { form.m_Items.Emplace<CRepItem_Standings>()->m_Shown = &shown; },
         {QStringLiteral("Pos"), QStringLiteral("Team")}},
        {"averages", custom(0), kPlayerCaptions},
        {"legacy averages",
         [](CRepForm& form, ShownLeague& shown) {
             auto* players = form.m_Items.Emplace<CRepItem_PlayerStats>();
             players->m_Shown = &shown;
             players->m_SexFilter = 3;
         },
         {QStringLiteral("Name"), QStringLiteral("Pins")}},
        // A team's name heads the names of its bowlers.
        {"rosters", custom(1), {QStringLiteral("Avg"), QStringLiteral("Hss")}},
    };
    struct Size {
        int points;
        bool bold;
    };
    QStringList faults;
    for (const Size size : {Size{8, false}, Size{12, true}, Size{16, false}}) {
        SetEveryFont("Liberation Sans", size.points, size.bold);
        for (const CaptionedTable& table : tables) {
            const QString name =
                QStringLiteral("%1 %2%3").arg(QLatin1String(table.name)).arg(size.points).arg(size.bold ? " bold" : "");
            SCOPED_TRACE(name.toStdString());
            auto form = std::make_unique<CRepForm>();
            form->m_Name = name;
            table.add(*form, doc);
            doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
            view.ShowDisplay(DisplayMode::CurrentReport);
            faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-captions"));
            // Fifty teams' rows run over a page at 16 points, and so do 303 bowlers' at any size.
            if (view.m_PageCount < 2 &&
                (size.points == 16 || QString::fromLatin1(table.name).contains(QLatin1String("averages"))))
                faults << name + QStringLiteral(": the table fits one page");
            const QStringList& captions = table.captions;
            for (int page = 2; page <= view.m_PageCount; ++page) {
                QStringList texts;
                for (const PaintedText& text : PageTexts(page)) texts << text.text;
                for (const QString& caption : captions)
                    if (!texts.contains(caption))
                        faults << name + QStringLiteral(", page %1: no caption \"%2\"").arg(page).arg(caption);
            }
        }
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's most used tables at sizes above 24 points, a face and size each where it once ran off the
// paper: the results with their match high (the averages and the table past both edges, "Total" under "Hcp"), the
// week's fixtures ("13" reading into "14"), the round analysis (below the bottom limit), the custom standings
// (their figures past the right edge) and the old-style standings (their positions past the left edge); the results
// without their match high (the figures past the right edge, even a side a line); League Details and a team's fixtures
// in a face whose cell is tall for its size (the last line's cell below the bottom limit); and the accounts. Every
// page's ink within the margins and clear of its neighbours, and every match, team and total printed once.
TEST_F(EveryPageBreaksTest, AHouseLeaguesTablesStayOnThePaperAboveTwentyFourPoints) {
    OpenHouseLeague();
    const QStringList teams = TeamNames();
    const int played = doc.m_MatchesPerRound[doc.m_CurrentRound];
    const int next = doc.m_FixturesPerRound[doc.m_CurrentRound + 1];
    static const QRegularExpression lane(QStringLiteral("^\\d+$"));
    static const QRegularExpression total(QStringLiteral("^\\d{4}\\*?$"));
    // The figures of the results without their match high at the league's own fonts: as many print at every size.
    static const QRegularExpression figure(QStringLiteral("^\\d+\\*?$"));
    ShowAlone<CRepItem_ResultSummary>(QStringLiteral("summary"),
                                      [](CRepItem_ResultSummary& summary) { summary.m_HandicapPoints = TRUE; });
    const qsizetype summaryFigures = EveryText().filter(figure).size();
    const LargeSizeCase cases[] = {{"Liberation Mono", 36, "results"},
                                   {"Liberation Sans", 48, "results"},
                                   {"C059", 72, "results"},
                                   {"Liberation Mono", 28, "fixtures"},
                                   {"C059", 48, "analysis"},
                                   {"Liberation Sans", 48, "custom standings"},
                                   {"Liberation Mono", 36, "legacy standings"},
                                   {"Liberation Sans", 48, "legacy standings"},
                                   {"Liberation Mono", 36, "summary"},
                                   {"Liberation Mono", 48, "summary"},
                                   {"C059", 28, "league details"},
                                   {"C059", 28, "fixtures by team"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        const QString table = QLatin1String(at.table);
        if (table == QLatin1String("results") || table == QLatin1String("summary")) {
            const BOOL high = table == QLatin1String("results") ? TRUE : FALSE;
            ShowAlone<CRepItem_ResultSummary>(name, [high](CRepItem_ResultSummary& summary) {
                summary.m_HandicapPoints = TRUE;
                summary.m_WithMatchHigh = high;
            });
        } else if (table == QLatin1String("fixtures by team")) {
            ShowEveryDisplay([](const QString& display) { return display == QLatin1String("fixtures by team"); },
                             [](const QString&, const CRepForm*) {});
        } else if (table == QLatin1String("league details")) {
            // Its labels and names take the current layout's heading font.
            ShowAlone<CRepItem_SubHeading>(name);
            doc.m_pCurrentReport->m_HeadingFont.m_FaceName = QString::fromLatin1(at.face);
            SetPoints(doc.m_pCurrentReport->m_HeadingFont, at.points);
            EXPECT_TRUE(router.Dispatch(ID_VIEW_LEAGUE_DETAILS));
        } else if (table == QLatin1String("fixtures")) {
            ShowAlone<CRepItem_FixWeek>(name);
        } else if (table == QLatin1String("analysis")) {
            ShowAlone<CRepItem_Analysis1>(name, [](CRepItem_Analysis1& analysis) {
                analysis.m_CurrentRoundOnly = 0;
                analysis.m_AllRoundsToCurrent = 1;
            });
        } else if (table == QLatin1String("legacy standings")) {
            // The combined standings of the scratch competition, the widest of the old-style tables.
            ShowAlone<CRepItem_Standings>(name, [](CRepItem_Standings& standings) {
                standings.m_StandingsKind = CRepItem_Standings::kWonLost;
                standings.m_Basis = 1;
            });
        } else {
            ShowAlone<CRepItem_CustomStandings>(name, [](CRepItem_CustomStandings& standings) {
                standings.m_Basis = static_cast<WORD>(StandingsBasis::Handicap);
                standings.m_DefaultsPending = TRUE;
                standings.SetDefaultColumns();
            });
        }
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-large"));
        const QStringList texts = EveryText();
        if (table == QLatin1String("summary") && texts.filter(figure).size() != summaryFigures)
            faults << name + QStringLiteral(": %1 figures printed of %2")
                                 .arg(texts.filter(figure).size())
                                 .arg(summaryFigures);
        if (table == QLatin1String("results") && texts.filter(total).size() != 2 * played)
            faults
                << name +
                       QStringLiteral(": %1 totals printed of %2 matches").arg(texts.filter(total).size()).arg(played);
        if (table == QLatin1String("fixtures") && texts.filter(lane).size() != 2 * next)
            faults << name +
                          QStringLiteral(": %1 lanes printed of %2 matches").arg(texts.filter(lane).size()).arg(next);
        if (table.endsWith(QLatin1String("standings"))) faults << NotPrintedOnce(name, texts, teams);
    }
    // The accounts' headings at 28 points, where "Comment" stood over "Income"; and in a face tall for its size at
    // 48, where the totals' captions ended the first page and inked below the accounts' bottom limit.
    const LargeSizeCase accounts[] = {{"Liberation Sans", 28, "accounts"}, {"C059", 48, "accounts"}};
    for (const LargeSizeCase& at : accounts) {
        const QString name = SetCaseFonts(at);
        EXPECT_TRUE(router.Dispatch(ID_VIEW_ACCOUNTS));
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-large"));
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's results without their match high at 72 points, where a match (each side's name, its
// total and points, its games) is taller than a page leaves below the title and headings, and the games of a
// side ran past the right edge even on a line of their own: the match breaks between its lines and carries on
// under the headings, the games take as many lines as they need, and every figure printed at the league's own
// fonts prints once, nothing off the paper.
TEST_F(EveryPageBreaksTest, AHouseLeaguesResultsSummaryCarriesAMatchOnBetweenItsLinesAtSeventyTwoPoints) {
    OpenHouseLeague();
    ShowHandicapSummary(QStringLiteral("summary"));
    const qsizetype figures = SummaryFiguresPrinted();
    const LargeSizeCase cases[] = {
        {"Liberation Mono", 72, "summary"}, {"Liberation Sans", 72, "summary"}, {"C059", 72, "summary"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        ShowHandicapSummary(name);
        faults << SummaryFaults(name, figures);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's results at 72 points in a face tall for its size under a page heading of that size too,
// where the last match's last line and the averages below it stood on a page whose room held the line but not the
// averages: the averages inked below the bottom limit. They go on to the next page under the headings again, and
// every figure prints once.
TEST_F(EveryPageBreaksTest, AHouseLeaguesResultsSummaryCarriesItsAveragesOnUnderALargeHeading) {
    OpenHouseLeague();
    ShowHandicapSummary(QStringLiteral("summary"));
    const qsizetype figures = SummaryFiguresPrinted();
    const LargeSizeCase at{"C059", 72, "summary under a heading"};
    const QString name = SetCaseFonts(at);
    ShowHandicapSummary(name);
    CFontData& heading = doc.m_pCurrentReport->m_HeadingFont;
    heading.m_FaceName = QString::fromLatin1(at.face);
    SetPoints(heading, at.points);
    view.ShowDisplay(DisplayMode::CurrentReport);
    QStringList faults = SummaryFaults(name, figures);
    static const QRegularExpression leagueAverage(QStringLiteral("^League A"));
    if (const qsizetype printed = EveryText().filter(leagueAverage).size(); printed != 1)
        faults << name + QStringLiteral(": the league's average printed %1 times").arg(printed);
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's custom and old-style standings at 72 points in a plain face, a typewriter face and a face
// tall for their size, every font of it, where the captions and a row were taller than the room a page leaves below
// its heading and ran off the paper: the captions drawn smaller where they must be, on every page the table runs
// on to, and a row taller than what they leave carried on between its lines under them. Nothing off the paper,
// every team printed once and in letters that tell it from the others.
TEST_F(EveryPageBreaksTest, AHouseLeaguesStandingsCarryARowOnBetweenItsLinesAtSeventyTwoPoints) {
    OpenHouseLeague();
    checkTeamsAlike = true;
    const QStringList teams = TeamNames();
    const LargeSizeCase cases[] = {{"Liberation Sans", 72, "custom standings"},
                                   {"Liberation Mono", 72, "custom standings"},
                                   {"C059", 72, "custom standings"},
                                   {"Liberation Sans", 72, "legacy standings"},
                                   {"Liberation Mono", 72, "legacy standings"},
                                   {"C059", 72, "legacy standings"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        const bool custom = QLatin1String(at.table) == QLatin1String("custom standings");
        if (custom) {
            ShowAlone<CRepItem_CustomStandings>(name, [](CRepItem_CustomStandings& standings) {
                standings.m_Basis = static_cast<WORD>(StandingsBasis::Handicap);
                standings.m_DefaultsPending = TRUE;
                standings.SetDefaultColumns();
            });
        } else {
            // The combined standings of the handicap competition, the widest of the old-style tables.
            ShowAlone<CRepItem_Standings>(name, [](CRepItem_Standings& standings) {
                standings.m_StandingsKind = CRepItem_Standings::kWonLost;
                standings.m_Basis = 1;
            });
        }
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-standings"));
        faults << NotPrintedOnce(name, EveryText(), teams);
        faults << CaptionsMissing(name,
                                  {QStringLiteral("Pos"), custom ? QStringLiteral("Name") : QStringLiteral("Team")});
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's player list, one bowler a line with every default column, and the weekly report's
// rosters at 72 points, where a bowler's figures take so many lines below his name that the captions above them,
// as many lines at the header font, left a page no room for him: his lines ran past the bottom limit on every
// page. The captions give way to a size that leaves a page room for a bowler below them, a line of bowlers taller
// than that breaks between its lines and carries on under the captions, and every bowler prints once.
// One case a test: a case draws the whole table over some forty pages, and under the sanitizers the cases
// together outran a test's time.
class PlayerTablesAtSeventyTwoPointsTest : public EveryPageBreaksTest,
                                           public ::testing::WithParamInterface<LargeSizeCase> {};

TEST_P(PlayerTablesAtSeventyTwoPointsTest, LeaveTheirBowlersRoomBelowTheCaptions) {
    OpenHouseLeague();
    QStringList listed;
    for (const CPlayer* player : doc.m_Players)
        if (player->m_RobotNumber == 0 && !(player->m_Status & PlayerStatus::Resigned) &&
            (player->m_Status & CRepItem_CustomPlayerStats::kDefaultSexMask))
            listed << player->m_FullName;
    const QStringList rostered = RosteredNames();
    const LargeSizeCase& at = GetParam();
    QStringList faults;
    const QString name = SetCaseFonts(at);
    const bool rosters = QLatin1String(at.table) == QLatin1String("rosters");
    // The rosters by team, the header bold as the weekly report's, each team's average below its bowlers.
    ShowAlone<CRepItem_CustomPlayerStats>(name, [rosters](CRepItem_CustomPlayerStats& table) {
        table.m_ListByTeam = rosters ? 1 : 0;
        table.m_TeamAverage = rosters ? TRUE : FALSE;
        table.m_DefaultsPending = TRUE;
        table.SetDefaultColumns();
    });
    // The layout's page heading at that size too, which leaves the table the less room.
    SetEveryFontPlace(at.face, at.points);
    auto* table = dynamic_cast<CRepItem_CustomPlayerStats*>(doc.m_pCurrentReport->m_Items.GetAt(0));
    ASSERT_NE(table, nullptr);
    table->m_HeaderFont.m_Bold = rosters ? 1 : 0;
    view.ShowDisplay(DisplayMode::CurrentReport);
    faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-players-72"));
    faults << NotPrintedOnce(name, EveryText(), rosters ? rostered : listed);
    // Every page that prints a bowler prints him under the captions.
    for (int page = 1; page <= view.m_PageCount; ++page) {
        QStringList texts;
        for (const PaintedText& text : PageTexts(page)) texts << text.text;
        if (TimesPrinted(texts, rosters ? rostered : listed).isEmpty()) continue;
        for (const QString& caption : {QStringLiteral("Avg"), QStringLiteral("Hss")})
            if (!texts.contains(caption))
                faults << name + QStringLiteral(", page %1: no caption \"%2\"").arg(page).arg(caption);
    }
    EXPECT_TRUE(NoFaults(faults));
}

namespace {

// A case's name as a test's: its table, face and size in letters and digits ("ListLiberationSansAt72").
std::string LargeSizeCaseName(const ::testing::TestParamInfo<LargeSizeCase>& info) {
    std::string name;
    bool upper = true;
    for (const std::string& part : {std::string(info.param.table), std::string(info.param.face)}) {
        upper = true;
        for (const char c : part) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
                upper = true;
                continue;
            }
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return name + "At" + std::to_string(info.param.points);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(HouseLeague, PlayerTablesAtSeventyTwoPointsTest,
                         ::testing::Values(LargeSizeCase{"Liberation Sans", 72, "list"},
                                           LargeSizeCase{"Liberation Mono", 72, "list"},
                                           LargeSizeCase{"C059", 72, "list"},
                                           LargeSizeCase{"Liberation Sans", 72, "rosters"},
                                           LargeSizeCase{"Liberation Mono", 72, "rosters"}),
                         LargeSizeCaseName);

INSTANTIATE_TEST_SUITE_P(HouseLeague, PlayerCardsAtLargeSizesTest,
                         ::testing::Values(CardsCase{{"Liberation Mono", 72, "player list with telephones"}, true},
                                           CardsCase{{"DejaVu Sans Mono", 72, "player list with telephones"}, true},
                                           CardsCase{{"C059", 72, "player list with telephones"}, false},
                                           CardsCase{{"Liberation Sans", 72, "player list with telephones"}, false},
                                           CardsCase{{"Liberation Mono", 48, "player list with telephones"}, false}),
                         [](const ::testing::TestParamInfo<CardsCase>& info) {
                             return LargeSizeCaseName({info.param.at, info.index});
                         });

INSTANTIATE_TEST_SUITE_P(
    HouseLeague, FloatersAtLargeSizesTest,
    ::testing::Values(
        FloatersCase{{"Liberation Mono", 28, "floaters one a line"}, 0, false},
        FloatersCase{{"Liberation Sans", 48, "floaters one a line"}, 0, true},
        FloatersCase{{"C059", 48, "floaters two a line"}, 1, true},
        FloatersCase{{"Liberation Mono", 72, "floaters one a line"}, 0, true},
        FloatersCase{{"Liberation Sans", 72, "floaters two a line"}, 1, true},
        FloatersCase{{"Liberation Sans", 72, "floaters under a heading"}, 0, true, true, nullptr, true},
        FloatersCase{{"C059", 72, "floaters two a line under a heading"}, 1, true, true},
        FloatersCase{
            {"Liberation Mono", 72, "floaters with telephones one a line"}, 0, true, false, &kShortNumbers, true},
        FloatersCase{{"C059", 72, "floaters with telephones one a line"}, 0, true, false, &kShortNumbers, true},
        FloatersCase{{"Liberation Sans", 72, "floaters with telephones two a line under a heading"},
                     1,
                     true,
                     true,
                     &kShortNumbers,
                     true},
        FloatersCase{
            {"C059", 72, "floaters with telephones two a line under a heading"}, 1, true, true, &kShortNumbers, true},
        FloatersCase{
            {"Liberation Mono", 72, "floaters with long telephones one a line"}, 0, true, false, &kLongNumbers, true},
        FloatersCase{
            {"Liberation Mono", 72, "floaters with long telephones two a line"}, 1, true, false, &kLongNumbers, true},
        FloatersCase{{"Liberation Sans", 72, "floaters with longest telephones one a line"},
                     0,
                     true,
                     false,
                     &kLongestNumbers,
                     true},
        FloatersCase{
            {"C059", 72, "floaters with longest telephones two a line"}, 1, true, false, &kLongestNumbers, true}),
    [](const ::testing::TestParamInfo<FloatersCase>& info) {
        return LargeSizeCaseName({info.param.at, info.index});
    });

// The big house league's old-style player table, ranked and team by team, at 72 points, where not even the
// narrowest figures kept within the line below a name: they were set out from the right edge and ran past the
// left, "Hcp" and the handicaps down to 1748 twips left of the paper. The figures take as many lines below the
// name as they need; nothing passes either edge, every bowler and every average prints once, and a caption
// stands over every line of figures. By team, the first team, taller than a page, moved whole to page 2 and left
// page 1 bare below its heading: it now starts on page 1. And at a typed 96 points, the page heading as large,
// where the captions, standing again on every page as many lines high as a bowler, left a page too little room
// for his lines, which ran past the bottom limit on every page: the captions are drawn as large as leaves room.
// And at a typed 104 points in the typewriter face, where not even a bowler's own lines stood on a page below the
// smallest captions, and by team his figures and the next bowler ran past the bottom limit (1362 texts) and page 1
// printed no bowler: a page now breaks between his lines, the part carried on naming him again above the rest of
// his figures, every figure printed once. Ranked at 120 points, a row taller than a page moved whole to the next and
// ran past its limit (909 texts), page 1 holding the captions alone: it breaks between its lines the same way.
class OldStylePlayerTableAtLargeSizesTest : public EveryPageBreaksTest,
                                            public ::testing::WithParamInterface<LargeSizeCase> {};

TEST_P(OldStylePlayerTableAtLargeSizesTest, KeepsItsFiguresOnThePaper) {
    OpenHouseLeague();
    QStringList ranked;
    for (const CPlayer* player : doc.m_Players)
        if (PlayerFilters::IsActive(*player)) ranked << player->m_FullName;
    QStringList everyone = RosteredNames();
    for (const CPlayer* player : doc.m_Players)
        if (player->m_TeamNumber == 0 && player->m_RobotNumber == 0) everyone << player->m_FullName;
    static const QRegularExpression average(QStringLiteral("^[A-Z]?\\d+\\.\\d$"));
    const LargeSizeCase& at = GetParam();
    QStringList faults;
    const QString name = SetCaseFonts(at);
    const bool byTeam = QLatin1String(at.table).endsWith(QLatin1String("by team"));
    ShowAlone<CRepItem_PlayerStats>(name, [byTeam](CRepItem_PlayerStats& table) {
        table.m_ByTeam = byTeam ? TRUE : FALSE;
        table.m_Basis = 1;
        table.m_SexFilter = 3;
    });
    SetEveryFontPlace(at.face, at.points);
    view.ShowDisplay(DisplayMode::CurrentReport);
    faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-legacy-players-72"));
    const QStringList& bowlers = byTeam ? everyone : ranked;
    const QStringList texts = EveryText();
    faults << NotPrintedOnce(name, WithoutNamesCarriedOn(bowlers), bowlers);
    qsizetype averages = 0;
    for (const QString& text : texts)
        if (average.match(text.trimmed()).hasMatch()) ++averages;
    if (averages != bowlers.size())
        faults << name + QStringLiteral(": %1 averages printed for %2 bowlers").arg(averages).arg(bowlers.size());
    // Every page that prints a bowler prints the captions of each of his lines of figures; page 1 prints bowlers,
    // and a page that carries a bowler's figures on names him above them.
    static const QRegularExpression figure(QStringLiteral("^[A-Z]?\\d+(\\.\\d)?$"));
    for (int page = 1; page <= view.m_PageCount; ++page) {
        QStringList pageTexts;
        for (const PaintedText& text : PageTexts(page)) pageTexts << text.text.trimmed();
        if (TimesPrinted(pageTexts, bowlers).isEmpty()) {
            if (page == 1) faults << name + QStringLiteral(", page 1: no bowler");
            if (!pageTexts.filter(figure).isEmpty())
                faults << name + QStringLiteral(", page %1: figures under no bowler's name").arg(page);
            continue;
        }
        for (const QString& caption : {QStringLiteral("Avg"), QStringLiteral("Pins"), QStringLiteral("Gms")})
            if (!pageTexts.contains(caption))
                faults << name + QStringLiteral(", page %1: no caption \"%2\"").arg(page).arg(caption);
    }
    EXPECT_TRUE(NoFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(HouseLeague, OldStylePlayerTableAtLargeSizesTest,
                         ::testing::Values(LargeSizeCase{"Liberation Sans", 72, "legacy players by team"},
                                           LargeSizeCase{"C059", 72, "legacy players by team"},
                                           LargeSizeCase{"Liberation Mono", 72, "legacy players ranked"},
                                           LargeSizeCase{"Liberation Sans", 72, "legacy players ranked"},
                                           LargeSizeCase{"Liberation Sans", 96, "legacy players ranked"},
                                           LargeSizeCase{"Liberation Sans", 96, "legacy players by team"},
                                           LargeSizeCase{"Liberation Mono", 104, "legacy players by team"},
                                           LargeSizeCase{"Liberation Mono", 120, "legacy players ranked"}),
                         LargeSizeCaseName);

// The treasurer's sheet and the captains list of the big house league above 24 points, where every team's name
// was cut to letters five teams share ("Crown & Anch…") beside its amount or in its third of the page, and the
// sheet's first line ran past the right edge: each team printed once in letters that tell it, nothing off the
// paper, nothing running into its neighbour. And the accounts at 72 points, whose "Income" heading stood left of
// the margin and whose balances ran past the right edge.
TEST_F(EveryPageBreaksTest, AHouseLeaguesTreasurerAndCaptainsTellEveryTeamAboveTwentyFourPoints) {
    OpenHouseLeague();
    const QStringList teams = TeamNames();
    const LargeSizeCase cases[] = {{"Liberation Sans", 28, "treasurer"},
                                   {"Liberation Mono", 36, "treasurer"},
                                   {"C059", 48, "treasurer"},
                                   {"Liberation Mono", 28, "captains"},
                                   {"Liberation Sans", 36, "captains"},
                                   {"C059", 48, "captains"},
                                   {"Liberation Mono", 72, "accounts"},
                                   {"C059", 72, "accounts"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        const QString table = QLatin1String(at.table);
        if (table == QLatin1String("treasurer")) {
            AcceptRound(host);
            ASSERT_TRUE(router.Dispatch(ID_VIEW_TREASURER));
        } else if (table == QLatin1String("captains")) {
            ASSERT_TRUE(router.Dispatch(ID_TEAM_CAPTAINS_LIST));
        } else {
            ASSERT_TRUE(router.Dispatch(ID_VIEW_ACCOUNTS));
        }
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-money"));
        if (table != QLatin1String("accounts")) faults << NotPrintedOnce(name, EveryText(), teams);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The venues' high scores of the big house league from 36 points, where a team's high game and series stood side
// by side in half the line each and the names were cut to letters five teams share ("Whit…", "R…"): each section's
// two tables now stand one above the other where side by side a name would not keep the letters that tell it, every
// page within the margins. At 72 points even stacked a name beside its score printed as several teams ("Royal
// Oak…", "Rose & C…"): each name now stands on a line of its own above its score, every score printed once. Where
// even that line cannot hold a name whole (from 48 points; at 72 cut twice, "Royal…Kings T…") it breaks between its
// words over the lines it needs, every team printed whole; at 72 points a date that fitted neither beside the name's
// last line nor beside a bowler's shorter form was left out (in Sans 154 of the dates, in C059 143): it now stands
// on the score's line after the score, every date printed once. And the
// captains list from 48 points, whose teams stood three across in a third of the
// page each ("R…") because one a line would make the list taller than a page: they now stand one a line and run on
// over the pages a line at a time, every team printed once in letters that tell it, nothing below the limit.
TEST_F(EveryPageBreaksTest, AHouseLeaguesVenueHighScoresAndCaptainsTellEveryTeamAtLargeSizes) {
    OpenHouseLeague();
    checkTeamsAlike = true;
    const QStringList teams = TeamNames();
    const LargeSizeCase cases[] = {{"Liberation Sans", 36, "venue high scores"},
                                   {"Liberation Sans", 48, "venue high scores"},
                                   {"Liberation Mono", 48, "venue high scores"},
                                   {"C059", 48, "venue high scores"},
                                   {"Liberation Sans", 72, "venue high scores"},
                                   {"Liberation Mono", 72, "venue high scores"},
                                   {"C059", 72, "venue high scores"},
                                   {"Liberation Sans", 48, "captains"},
                                   {"Liberation Mono", 72, "captains"},
                                   {"C059", 72, "captains"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString display = QLatin1String(at.table);
        const QString name = QStringLiteral("%1 %2 %3").arg(display, QLatin1String(at.face)).arg(at.points);
        SCOPED_TRACE(name.toStdString());
        faults << CheckDisplayAtSize(at, name);
        if (display == QLatin1String("captains")) faults << NotPrintedOnce(name, EveryText(), teams);
        if (display == QLatin1String("venue high scores")) faults << VenueScoresNotPrintedOnce(name);
        // From 48 points each name stands on lines of its own, where nothing but a word wider than the line is cut.
        if (display == QLatin1String("venue high scores") && at.points >= 48) faults << VenueTeamsNotPrintedWhole(name);
        // Where the name and its date leave each other no room, the date stands on its score's line; a typewriter
        // face's date at 72 points is wider than that line leaves it even at the narrowest stretch, and left out.
        if (display == QLatin1String("venue high scores") && at.points >= 72 &&
            QLatin1String(at.face) != QLatin1String("Liberation Mono"))
            faults << VenueDatesNotPrintedOnce(name);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// A team's fixtures of the big house league at large sizes, whose title on a line of its own was cut as any text
// where "Fixtures for" left the name too little room ("Fixtures for 'Bl…'" at 72 points, which five teams' fixtures
// could be): the words before the name now stand on a line of their own and the name, in its quotes, below them
// keeps the letters that tell it from the others; every page within the margins and clear of its neighbours.
TEST_F(EveryPageBreaksTest, AHouseLeaguesFixturesByTeamTellTheTeamInTheirTitleAtLargeSizes) {
    OpenHouseLeague();
    const LargeSizeCase cases[] = {{"Liberation Sans", 48, "fixtures by team"},
                                   {"Liberation Sans", 72, "fixtures by team"},
                                   {"C059", 72, "fixtures by team"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name =
            QStringLiteral("%1 %2 %3").arg(QLatin1String(at.table), QLatin1String(at.face)).arg(at.points);
        SCOPED_TRACE(name.toStdString());
        faults << CheckDisplayAtSize(at, name);
        // Each title's quoted name, whole or cut, reads as its team alone: the teams whose names start as it
        // does and, cut twice, hold the letters it keeps between its cuts.
        int titles = 0;
        for (const QString& text : EveryText()) {
            if (!text.startsWith(u'\'') && !text.startsWith(QStringLiteral("Fixtures for '"))) continue;
            ++titles;
            QString quoted = text.mid(text.indexOf(u'\'') + 1);
            if (quoted.endsWith(u'\'')) quoted.chop(1);
            const QStringList kept = quoted.split(QChar(u'\u2026'));
            int reads = 0;
            for (const CTeam* team : doc.m_Teams)
                if (team->m_Name.startsWith(kept[0]) &&
                    (kept.size() < 3 || team->m_Name.indexOf(kept[1], kept[0].size()) >= 0))
                    ++reads;
            if (reads != 1) faults << QStringLiteral("%1: title \"%2\" reads as %3 teams").arg(name, text).arg(reads);
        }
        EXPECT_GT(titles, 0) << name.toStdString();
    }
    EXPECT_TRUE(NoFaults(faults));
}

// A season's books as a treasurer keeps them: income and expense types of his own, and over the first twelve
// rounds the subs taken and the lane hire paid each round, a sponsor's money now and then and the trophies
// bought, each with a comment as he types one, kept in the ledger's order (by round, incomes first, by type).
void PostASeasonsAccounts(ShownLeague& shown) {
    const char* const incomeTypes[] = {"Subs", "Sponsorship", "Raffle"};
    const char* const expenseTypes[] = {"Lane hire", "Trophies and engraving"};
    WORD id = 0;
    for (const char* type : incomeTypes) {
        auto* added = shown.m_IncomeItemTypes.Emplace<CAccountItemType>();
        added->m_Id = id++;
        added->m_Description = QLatin1String(type);
    }
    id = 0;
    for (const char* type : expenseTypes) {
        auto* added = shown.m_ExpenseItemTypes.Emplace<CAccountItemType>();
        added->m_Id = id++;
        added->m_Description = QLatin1String(type);
    }
    auto post = [&](WORD round, BOOL income, WORD type, std::int32_t amount, const char* comment) {
        auto* posting = shown.m_AccountPostings.Emplace<CAccountItem>(type, income);
        posting->m_Round = round;
        posting->m_Amount = amount;
        posting->m_Comment = QLatin1String(comment);
    };
    for (WORD round = 1; round <= 12; ++round) {
        post(round, TRUE, 0, 125000 + round * 250, "Subs from all fifty teams");
        if (round % 4 == 1) post(round, TRUE, 1, 1234567, "Sponsorship from Eastbridge Lanes");
        if (round % 6 == 0) post(round, TRUE, 2, 4550, "");
        post(round, FALSE, 0, 187500, "Lane hire for the night");
        if (round % 5 == 0) post(round, FALSE, 1, 98765, "Trophies for the half season");
    }
}

// The accounts of the big house league with a season's postings at 48 and 72 points, every font of the league
// in one face: every page's ink within the margins and clear of its neighbours, and every posting's amount
// printed once over the pages.
TEST_F(EveryPageBreaksTest, AHouseLeaguesPostedAccountsStayOnThePaperAboveTwentyFourPoints) {
    OpenHouseLeague();
    PostASeasonsAccounts(doc);
    QStringList amounts;
    for (const CAccountItem* posting : doc.m_AccountPostings) amounts << FormatMoney(posting->m_Amount);
    const LargeSizeCase cases[] = {{"Liberation Sans", 48, "accounts"},
                                   {"Liberation Mono", 48, "accounts"},
                                   {"Liberation Sans", 72, "accounts"},
                                   {"C059", 72, "accounts"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(router.Dispatch(ID_VIEW_ACCOUNTS));
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-accounts"));
        QStringList texts;
        for (const QString& text : EveryText()) texts << text.trimmed();
        for (const QString& amount : amounts)
            if (texts.count(amount) < amounts.count(amount))
                faults << name + QStringLiteral(": \"%1\" printed %2 times of %3")
                                     .arg(amount)
                                     .arg(texts.count(amount))
                                     .arg(amounts.count(amount));
    }
    EXPECT_TRUE(NoFaults(faults));
}

}  // namespace

// The bowlers' high-score table of the big house league at 72 points, a column a block, where a block's eight rows
// under its heading are taller than a page: they ran 170 points below the bottom limit. Each block now keeps the
// rows the page holds and carries the rest on under its heading, every figure printed once. And the best team
// series in a face tall for its size (C059 28 and 36), whose last line stood over the title of the table below it
// ("4189" and "Oct 15 24" over "Top Average Busters"). And the best team series at 72 points, a team's name a line,
// whose scores beside their dates started left of the margin (at 472 twips in Liberation Sans, off the paper in
// Liberation Mono): the date now takes a line of its own below the score. And the round analysis's totals in a face
// tall for its size (C059 28 to 48) above the average busters at ten points: "Total Composite Games" stood over "Top
// Average Busters"; the totals' last line now clears its whole cell.
TEST_F(EveryPageBreaksTest, AHouseLeaguesHighScoreTablesRunOnOverThePagesAtSeventyTwoPoints) {
    OpenHouseLeague();
    const LargeSizeCase cases[] = {{"Liberation Sans", 72, "high scores"},
                                   {"C059", 72, "high scores"},
                                   {"C059", 28, "best teams"},
                                   {"C059", 36, "best teams"},
                                   {"Liberation Sans", 72, "best teams"},
                                   {"Liberation Mono", 72, "best teams"},
                                   {"C059", 28, "analysis"},
                                   {"C059", 36, "analysis"},
                                   {"C059", 48, "analysis"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        if (QLatin1String(at.table) == QLatin1String("analysis")) {
            // The round analysis's totals as a new item prints them, and the average busters below at the usual
            // ten points of a layout whose fonts were left as they were.
            auto form = std::make_unique<CRepForm>();
            form->m_Name = name;
            form->m_Items.Emplace<CRepItem_Analysis1>();
            auto* busters = form->m_Items.Emplace<CRepItem_AvgBusters>();
            for (CRepItem* item : form->m_Items) {
                item->m_Shown = &doc;
                item->ApplyDefaultFonts();
            }
            busters->m_NumberToList = 8;
            busters->m_HeaderFont = CFontData();
            busters->m_DetailFont = CFontData();
            doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
            view.ShowDisplay(DisplayMode::CurrentReport);
            faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-high"));
            continue;
        }
        if (QLatin1String(at.table) == QLatin1String("best teams")) {
            // As the high-score layout sets it: the best ten team series of rounds 1 to 12, two columns, and the
            // average busters below.
            auto form = std::make_unique<CRepForm>();
            form->m_Name = name;
            auto* best = form->m_Items.Emplace<CRepItem_best>();
            form->m_Items.Emplace<CRepItem_AvgBusters>()->m_NumberToList = 8;
            for (CRepItem* item : form->m_Items) {
                item->m_Shown = &doc;
                item->ApplyDefaultFonts();
            }
            SetBestTeamSeries(*best);
            doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
            view.ShowDisplay(DisplayMode::CurrentReport);
            faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-high"));
            continue;
        }
        using P = CRepItem_HiPlayers;
        const P* table = ShowAlone<P>(name, [](P& players) {
            players.m_NumberToList = 8;
            players.m_ColStat = {P::Game, P::Series, P::Average, P::MostImproved};
            players.m_ColBasis = {1, 0, 1, 0};
            players.m_ColSex = {0, 1, 3, 2};
        });
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-high"));
        faults << FiguresNotPrintedOnce(name, *table);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The best team series of the big house league at 72 points, where a team's name on a line of its own from the
// names' column kept too few letters to tell it from the other teams of its pub ("3 Rose & Cr…"): each position now
// stands on a line of its own above its name, which takes the whole line. Every listed team read as itself alone as
// often as the list holds it, every position printed once, and every page within the margins.
TEST_F(EveryPageBreaksTest, AHouseLeaguesBestTeamSeriesTellsEveryTeamApartAtSeventyTwoPoints) {
    OpenHouseLeague();
    checkTeamsAlike = true;
    QStringList faults;
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"}) {
        const QString name = SetCaseFonts(LargeSizeCase{face, 72, "best teams"});
        SCOPED_TRACE(name.toStdString());
        const CRepItem_best* best = ShowAlone<CRepItem_best>(name, SetBestTeamSeries);
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-best"));
        QHash<QString, int> listed;
        for (const CBest& entry : best->List())
            if (entry.m_pTeam) ++listed[entry.m_pTeam->m_Name];
        if (listed.isEmpty()) faults << name + QStringLiteral(": no team listed");
        const QStringList texts = EveryText();
        faults << TimesNotAsListed(name, listed, TimesPrinted(texts, TeamNames()));
        for (int position = 1; position <= best->m_NumberToList; ++position)
            if (const qsizetype times = texts.count(QString::number(position)); times != 1)
                faults << name + QStringLiteral(": position %1 printed %2 times").arg(position).arg(times);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The high-score tables of the big house league as a new one of each kind is made (four like columns, two
// across), in a typewriter face at 28 and 36 points, where a column's texts ended within a tenth of an inch of
// the next column's: "K. Dimmock" ran into the next column's "279 " and "Rnd 49 Hi Game" into its twin. The
// columns now keep a blank of the table's fonts between them, taking their next way where the names then
// cannot keep their told-apart form: every page clear, and every figure printed once.
TEST_F(EveryPageBreaksTest, AHouseLeaguesHighScoreTablesKeepTheirColumnsApartInATypewriterFace) {
    OpenHouseLeague();
    QStringList faults;
    for (const int points : {28, 36}) {
        SetEveryFontPlace("Liberation Mono", points);
        const QString at = QStringLiteral(" Liberation Mono %1").arg(points);
        const std::pair<QString, std::function<const HighScoreTableItem*(const QString&)>> tables[] = {
            {QStringLiteral("bowlers"), [this](const QString& name) { return ShowAlone<CRepItem_HiPlayers>(name); }},
            {QStringLiteral("teams"), [this](const QString& name) { return ShowAlone<CRepItem_HiTeam>(name); }},
            {QStringLiteral("last round"), [this](const QString& name) { return ShowAlone<CRepItem_HiWeek>(name); }},
        };
        for (const auto& [table, show] : tables) {
            const QString name = table + at;
            SCOPED_TRACE(name.toStdString());
            const HighScoreTableItem* item = show(name);
            faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-high-apart"));
            faults << FiguresNotPrintedOnce(name, *item);
        }
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's team high scores at 72 points, where even one column a line left a team's name beside its
// figure too little room for the letters that tell it: "Royal Oa…" and "Coach &…" each read as several teams. Each
// name now stands on a line of its own above its figure: every team told apart, every page clear, and every figure
// printed once.
TEST_F(EveryPageBreaksTest, AHouseLeaguesTeamHighScoresTellEveryTeamAtSeventyTwoPoints) {
    OpenHouseLeague();
    checkTeamsAlike = true;
    QStringList faults;
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"}) {
        SetEveryFontPlace(face, 72);
        const QString name = QStringLiteral("team high scores %1 72").arg(QLatin1String(face));
        SCOPED_TRACE(name.toStdString());
        const HighScoreTableItem* table = ShowAlone<CRepItem_HiTeam>(name);
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-high-teams"));
        faults << FiguresNotPrintedOnce(name, *table);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The awards of the big house league at large sizes. The list in a typewriter face at 48 points, where a line's date,
// score and average stood neither beside its award nor together on a line below it: packed against the right
// margin, every date began 58 points left of the paper and "Date" stood over "Award". The date now takes a line of
// its own, the score and the average the line below it. And the Hi Awards table at 72 points, a column a block, where
// a block's eight rows under its caption are taller than a page: they ran 162 points below the bottom limit; each
// block now keeps the rows the page holds and carries the rest on under its caption. Every page within the margins
// and clear, every award's date printed, and every count of the table once.
TEST_F(EveryPageBreaksTest, AHouseLeaguesAwardsStayOnThePaperAtTheLargestSizes) {
    OpenHouseLeague();
    AddEveryItemLayouts(doc);
    Evaluate(doc);
    QStringList faults;
    // The list of the awards of the first rounds, which runs to some thirty pages.
    SetEveryFontPlace("Liberation Mono", 48);
    faults << ShowAwardsListOnce(QStringLiteral("awards list Liberation Mono 48"), 1, 2);
    // The Hi Awards table as the awards layout sets it.
    SetEveryFontPlace("Liberation Sans", 72);
    const QString hi = QStringLiteral("Hi Awards Liberation Sans 72");
    const CRepItem_Awards* table = ShowAlone<CRepItem_Awards>(hi, [](CRepItem_Awards& awards) {
        awards.m_IndividualStyle = FALSE;
        awards.m_ColumnAwardId = {1, 2, 3, 4};
        awards.m_ColumnSex = {3, 3, 0, 1};
        awards.m_NumberToList = 8;
        awards.m_SexFilter = 3;
    });
    faults << CheckEveryPage(hi, TextRule{}, QStringLiteral("house-awards"));
    qsizetype counts = 0;
    for (const auto& cells : table->m_TableCells) counts += static_cast<qsizetype>(cells.size());
    ASSERT_GT(counts, 0);
    // Each count printed alone or with its bowler after it.
    static const QRegularExpression count(QStringLiteral("^\\d+$"));
    qsizetype printed = 0;
    for (const QString& text : EveryText())
        printed += count.match(text.trimmed().section(QLatin1Char(' '), 0, 0)).hasMatch() ? 1 : 0;
    if (printed != counts) faults << hi + QStringLiteral(": %1 counts printed of %2").arg(printed).arg(counts);
    EXPECT_TRUE(NoFaults(faults));
}

// The awards list of the big house league at 72 points, every font of the league and the page heading in the face:
// its captions on four lines as large as an award's four lines, under the page heading, were taller than the page
// left them, and every page's award ran below the bottom limit. The captions now print as large as still leaves an
// award room under them, never below ten points; every page within the margins and clear, and every award's date
// printed once.
TEST_F(EveryPageBreaksTest, AHouseLeaguesAwardsListKeepsAnAwardUnderItsCaptionsAtSeventyTwoPoints) {
    OpenHouseLeague();
    AddEveryItemLayouts(doc);
    Evaluate(doc);
    const LargeSizeCase cases[] = {
        {"Liberation Sans", 72, "awards list"}, {"Liberation Mono", 72, "awards list"}, {"C059", 72, "awards list"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        CFontData heading;
        heading.m_FaceName = QString::fromLatin1(at.face);
        SetPoints(heading, at.points);
        faults << ShowAwardsListOnce(name, 1, 1, &heading);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The fixture list of the big house league at 24 points, where a round's list is taller than a page: each
// round breaks where a page ends and carries its rest on to the next page, and the lay-out ends (a rest shown
// whole again broke off the same rest on every page, without end). In a typewriter face at this size one match a
// line leaves some names too little room for the letters that tell their teams apart, so each match takes a line
// a team, and a round runs over three pages.
TEST_F(EveryPageBreaksTest, AHouseLeaguesFixtureListBreaksEachRoundOnceAtTwentyFourPoints) {
    OpenHouseLeague();
    SetEveryFont("Liberation Mono", 24, false);
    ObjectList<CRepItem>& items = doc.DisplayItems(DisplayMode::Fixtures);
    items.RemoveAll();
    constexpr int kRounds = 3;
    for (int round = 1; round <= kRounds; ++round) {
        auto* item = items.Emplace<CRepItem_FixWeek>();
        item->m_Shown = &doc;
        item->ApplyDefaultFonts();
        item->m_Round = static_cast<BYTE>(round);
    }
    view.ShowDisplay(DisplayMode::Fixtures);
    (void)PageTexts(1);
    constexpr int kPagesARound = 3;
    EXPECT_EQ(view.m_PageCount, kPagesARound * kRounds);
    int parts = 0;
    for (const CRepItem* item : items) parts += dynamic_cast<const CRepItem_FixWeek*>(item) ? 1 : 0;
    EXPECT_EQ(parts, kPagesARound * kRounds);
    // Every match of a round drawn once over its pages: both teams' lanes, one text each.
    static const QRegularExpression lane(QStringLiteral("^\\d+$"));
    int lanes = 0;
    for (const QString& text : EveryText()) lanes += lane.match(text).hasMatch() ? 1 : 0;
    EXPECT_EQ(lanes, 2 * kRounds * doc.m_FixturesPerRound[1]);
}

// The page heading and the items of the high-score and weekly layouts at sizes above 24 points, where their
// texts ran into each other or off the paper: the layout's title into "Quorvel 2.0" (Liberation Mono 36); the
// floating substitutes' title over both margins (Liberation Mono 48); the round analysis's captions over their
// figures (Liberation Mono 72); the league officers' labels, in the heading's font, into their names
// (Liberation Mono 36); the best scores' positions into their bowlers' names (Liberation Mono 28).
TEST_F(EveryPageBreaksTest, AHouseLeaguesHeadingsAndLayoutItemsStayClearAboveTwentyFourPoints) {
    OpenHouseLeague();
    const LargeSizeCase cases[] = {{"Liberation Mono", 36, "heading"},
                                   {"Liberation Mono", 48, "floaters"},
                                   {"Liberation Mono", 72, "analysis"},
                                   {"Liberation Mono", 36, "officers"},
                                   {"Liberation Mono", 28, "best bowlers"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString name = SetCaseFonts(at);
        SCOPED_TRACE(name.toStdString());
        const QString table = QLatin1String(at.table);
        if (table == QLatin1String("heading") || table == QLatin1String("officers")) {
            // The heading, and the officers below it, take the layout's own font; the other fonts stay small.
            SetEveryFont("Liberation Sans", 10, false);
            auto form = std::make_unique<CRepForm>();
            form->m_Name = QStringLiteral("High scores");
            form->m_HeadingFont.m_FaceName = QString::fromLatin1(at.face);
            SetPoints(form->m_HeadingFont, at.points);
            CRepItem* item = table == QLatin1String("heading")
                                 ? static_cast<CRepItem*>(form->m_Items.Emplace<CRepItem_AvgBusters>())
                                 : form->m_Items.Emplace<CRepItem_Officers>();
            item->m_Shown = &doc;
            item->ApplyDefaultFonts();
            doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
            view.ShowDisplay(DisplayMode::CurrentReport);
        } else if (table == QLatin1String("floaters")) {
            ShowAlone<CRepItem_Floaters>(name);
        } else if (table == QLatin1String("best bowlers")) {
            // As the high-score layout sets it: the best ten series of rounds 1 to 12, two columns.
            ShowAlone<CRepItem_best>(name, [](CRepItem_best& best) {
                best.m_TwoColumns = 1;
                best.m_NumberToList = 10;
                best.m_ScoreKind = 2;
                best.m_FromRound = 1;
                best.m_ToRound = 12;
            });
        } else {
            auto form = std::make_unique<CRepForm>();
            form->m_Name = name;
            form->m_Items.Emplace<CRepItem_Analysis1>();
            for (CRepItem* item : form->m_Items) {
                item->m_Shown = &doc;
                item->ApplyDefaultFonts();
            }
            doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
            view.ShowDisplay(DisplayMode::CurrentReport);
        }
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-clear"));
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The big house league's venue reports, fixture lists and League Details at large sizes, every font the
// secretary can set at once: where a face tall for its size (C059) printed the last line of a page 7 points below
// the limit (the handicap table, the fixtures by team, the venue averages), where a typewriter face's labels and
// column captions ran into their neighbours at 28 points ("President" into its officer, one venue's caption into
// the next) and the page heading's title into the program's name at 36, where League Details set a line of
// points per game ("1, 1, 1, 1") ending on the centre line past the left margin at 48, and where a venue's high
// scores at 48 points ran 228 points below the limit, a section of them being taller than a page. Every page's
// ink within the margins and clear of its neighbours, and every officer's telephone number printed (at 48 points
// one the name's slot could not hold was left out).
TEST_F(EveryPageBreaksTest, AHouseLeaguesVenueAndFixtureListsStayOnThePaperAboveTwentyFourPoints) {
    OpenHouseLeague();
    struct Case {
        const char* face;
        int points;
        QStringList displays;
    };
    const Case cases[] = {
        {"C059",
         28,
         {QStringLiteral("league details"), QStringLiteral("fixtures by team"), QStringLiteral("venue averages")}},
        {"Liberation Mono", 28, {QStringLiteral("league details"), QStringLiteral("venue averages")}},
        {"Liberation Mono", 36, {QStringLiteral("venue details")}},
        {"Liberation Mono", 48, {QStringLiteral("league details")}},
        {"C059", 48, {QStringLiteral("venue high scores")}},
    };
    QStringList faults;
    for (const Case& at : cases) {
        SCOPED_TRACE(std::string(at.face) + " " + std::to_string(at.points));
        SetEveryFontPlace(at.face, at.points);
        faults << CheckEveryDisplay(TextRule{}, QStringLiteral("house-large"),
                                    [&](const QString& name) { return at.displays.contains(name); });
        // Every officer's telephone number printed whole, on a line of its own where the name's slot is short.
        if (!at.displays.contains(QStringLiteral("league details"))) continue;
        EXPECT_TRUE(router.Dispatch(ID_VIEW_LEAGUE_DETAILS));
        const QStringList texts = EveryText();
        for (const QString& phone :
             {doc.m_PresidentPhone, doc.m_SecretaryPhone, doc.m_VicePresidentPhone, doc.m_TreasurerPhone})
            if (!phone.isEmpty() && texts.filter(phone).isEmpty())
                faults << QStringLiteral("league details %1 %2: \"%3\" not printed")
                              .arg(QLatin1String(at.face))
                              .arg(at.points)
                              .arg(phone);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The week's fixtures of the big house league in a typewriter face at 28 points, where every name has a third of
// the line: the five teams of a pub printed alike ("Crown & Anch…") where their names keep none of the letters
// that tell them apart. Each team now prints so that it reads as itself alone.
TEST_F(EveryPageBreaksTest, AHouseLeaguesFixturesTellEveryTeamApartAtTwentyEightPoints) {
    OpenHouseLeague();
    SetEveryFont("Liberation Mono", 28, false);
    ShowAlone<CRepItem_FixWeek>(QStringLiteral("fixtures Liberation Mono 28"));
    EXPECT_TRUE(NoFaults(NotPrintedOnce(QStringLiteral("fixtures Liberation Mono 28"), EveryText(), TeamNames())));
}

// The week's fixtures and a team's fixtures of the big house league from 36 points, where one match a line left
// each name too little room for the letters that tell its team apart and the five teams of a pub printed alike
// ("Crown…", "R…"): each match now takes a line a team, every name keeping those letters, every page within the
// margins, and every team printed once in the week's list.
TEST_F(EveryPageBreaksTest, AHouseLeaguesFixturesTellEveryTeamApartFromThirtySixPoints) {
    OpenHouseLeague();
    checkTeamsAlike = true;
    const LargeSizeCase cases[] = {{"Liberation Sans", 36, "fixtures"},
                                   {"Liberation Mono", 36, "fixtures"},
                                   {"Liberation Sans", 48, "fixtures"},
                                   {"C059", 48, "fixtures"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) faults << FixturesFaults(at);
    EXPECT_TRUE(NoFaults(faults));
}

// The week's fixtures and a team's fixtures of the big house league at 72 points, where even a line a team left
// a name beside its lane too little room for the letters that tell its team apart: the teams of a pub printed
// alike ("Royal Oa…", "Rose & C…"). The lanes now take a line of their own above the names, every name keeping
// those letters, every page within the margins, and every team printed once in the week's list.
TEST_F(EveryPageBreaksTest, AHouseLeaguesFixturesTellEveryTeamApartAtSeventyTwoPoints) {
    OpenHouseLeague();
    checkTeamsAlike = true;
    const LargeSizeCase cases[] = {
        {"Liberation Mono", 72, "fixtures"}, {"Liberation Sans", 72, "fixtures"}, {"C059", 72, "fixtures"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) faults << FixturesFaults(at);
    EXPECT_TRUE(NoFaults(faults));
}

// The week's fixtures of the big house league bowled in split sessions, a match a line, three squads an hour and a
// half apart: at 72 points each match's own date, above its match a team a line, was cut at the end of its one line.
// It now breaks over lines, every match's date and time read whole over the lines above it, every team told apart and
// printed once, and every page within the margins.
TEST_F(EveryPageBreaksTest, AHouseLeaguesSplitSessionDatesStayWholeAtSeventyTwoPoints) {
    OpenHouseLeague();
    BowlInSplitSessions();
    checkTeamsAlike = true;
    QStringList faults;
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"}) {
        const LargeSizeCase at{face, 72, "split sessions"};
        faults << FixturesFaults(at);
        const QString name = SetCaseFonts(at);
        const CRepItem_FixWeek* fixtures = ShowAlone<CRepItem_FixWeek>(name);
        // The dates read in drawing order, the round's heading (which dates the round in its own font) left out.
        // The pages are drawn before the list's round is read: drawing lays the list out, which takes its round.
        const QStringList texts = EveryText();
        const QString heading = RoundHeading(*fixtures);
        QStringList headings;
        QString read;
        for (const QString& text : WithoutRoundHeadings(texts, heading, headings)) read += text + QLatin1Char(' ');
        QHash<QString, int> dated;
        for (const CFixture* fixture : doc.m_Fixtures)
            if (fixture->m_Round == fixtures->m_Round && !fixture->IsByeMatch())
                ++dated[fixture->m_DateDue.Format(QStringLiteral("%a %d %b %y at %I:%M %p"))];
        if (dated.size() < 3) faults << name + QStringLiteral(": %1 squads dated").arg(dated.size());
        QHash<QString, int> printed;
        for (auto date = dated.cbegin(); date != dated.cend(); ++date)
            printed[date.key()] = static_cast<int>(read.count(date.key() + QLatin1Char(' ')));
        faults << TimesNotAsListed(name, dated, printed);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The week's fixtures of the big house league at 72 points, where the round's heading ("Round 50   Tu…") was one line
// cut with "…" in every face, the round's date lost. It now gives way over lines, the round, its date and its time read
// whole over consecutive texts on every page the list takes, and every page within the margins.
TEST_F(EveryPageBreaksTest, AHouseLeaguesRoundHeadingReadsWholeAtSeventyTwoPoints) {
    OpenHouseLeague();
    QStringList faults;
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"}) {
        const QString name = SetCaseFonts({face, 72, "fixtures"});
        const CRepItem_FixWeek* fixtures = ShowAlone<CRepItem_FixWeek>(name);
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-fixtures"));
        const QString heading = RoundHeading(*fixtures).simplified();
        QStringList headings;
        WithoutRoundHeadings(EveryText(), heading, headings);
        if (headings.size() != view.m_PageCount)
            faults << name + QStringLiteral(": %1 headings on %2 pages").arg(headings.size()).arg(view.m_PageCount);
        for (const QString& read : headings)
            if (read != heading) faults << name + QStringLiteral(": heading read \"%1\"").arg(read);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The week's fixtures of the big house league bowled in split sessions at a typed 104 points, each match dated on
// lines of its own above it, where no form of the round's heading left a page room for the first match under it: the
// heading was one line cut with "…" on every page, the round's date and time read nowhere whole, and not even that
// left a match room on a page: every match ran past the bottom limit (170 to 196 texts a face). The list's first part
// now takes the first form that a page holds alone, the round, its date and its time read whole on its page; the
// matches go on under the heading cut to a line on the pages after, a match taller than a page broken between its
// lines. Every team printed once, every page within the margins; the teams short-named, so that each reads as itself
// on its line at that size.
TEST_F(EveryPageBreaksTest, AHouseLeaguesRoundHeadingReadsWholeOncePastTheLargestSize) {
    OpenHouseLeague();
    for (CTeam* team : doc.m_Teams)
        team->m_Name = QStringLiteral("Team %1").arg(team->m_Number, 2, 10, QLatin1Char(u'0'));
    BowlInSplitSessions();
    QStringList faults;
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"}) {
        const QString name = SetCaseFonts({face, 104, "split sessions"});
        const CRepItem_FixWeek* fixtures = ShowAlone<CRepItem_FixWeek>(name);
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-fixtures"));
        faults << NotPrintedOnce(name, EveryText(), TeamNames());
        const QString heading = RoundHeading(*fixtures).simplified();
        QStringList headings;
        WithoutRoundHeadings(EveryText(), heading, headings);
        if (headings.size() != view.m_PageCount)
            faults << name + QStringLiteral(": %1 headings on %2 pages").arg(headings.size()).arg(view.m_PageCount);
        if (headings.value(0) != heading)
            faults << name + QStringLiteral(": the first page's heading read \"%1\"").arg(headings.value(0));
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The fixture list by round of the big house league at a typed 96 points, one round of it, in one column and in
// three, where the room a page left below its heading did not count the list's "Fixtures by Round" title under
// it: a match a page could not hold whole seemed to fit below the heading alone, so the round never broke
// between its lines and ran past the bottom limit on every page (some 100 texts a round). The round now breaks
// where its drawn lines would pass the limit: every page within the margins, every team printed once.
TEST_F(EveryPageBreaksTest, AHouseLeaguesFixturesByRoundStayOnThePaperPastTheLargestSize) {
    OpenHouseLeague();
    const struct {
        LargeSizeCase at;
        BYTE columns;
    } cases[] = {{{"Liberation Sans", 96, "fixtures by round"}, 1},
                 {{"Liberation Mono", 96, "fixtures by round in three columns"}, 3}};
    QStringList faults;
    for (const auto& [at, columns] : cases) {
        const QString name = SetCaseFonts(at);
        doc.m_FixtureColumns = columns;
        host.ExpectDialog<CDlg_Lane_Print_Dets>([](CDlg_Lane_Print_Dets& d) {
            DialogDriver user(d);
            user.Type(CDlg_Lane_Print_Dets::kIdFirstRound, "50");
            user.Type(CDlg_Lane_Print_Dets::kIdLastRound, "50");
            user.Click(IDOK);
        });
        EXPECT_TRUE(router.Dispatch(ID_FIXTURES_BY_ROUND));
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-fixtures"));
        faults << NotPrintedOnce(name, EveryText(), TeamNames());
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The week's fixtures of the big house league in a face tall for its size (C059 48), where the last match of a
// page printed 10 points below the limit: its letters reach below the line's step. Every page's ink within the
// margins.
TEST_F(EveryPageBreaksTest, AHouseLeaguesWeeksFixturesStayOnThePaperInATallFaceAtFortyEightPoints) {
    OpenHouseLeague();
    SetEveryFontPlace("C059", 48);
    ShowAlone<CRepItem_FixWeek>(QStringLiteral("fixtures C059 48"));
    EXPECT_TRUE(
        NoFaults(CheckEveryPage(QStringLiteral("fixtures C059 48"), TextRule{}, QStringLiteral("house-large"))));
}

// League Details at 72 points, where the officers' two rows, each officer and his telephone number on lines of
// their own, are taller than a page: they ran 195 points below the limit. They now print a row a page where they
// must, every officer's label, name and number within the margins. (The points tables below them are checked with
// the venue reports.)
TEST_F(EveryPageBreaksTest, AHouseLeaguesOfficersRunOnOverThePagesAtSeventyTwoPoints) {
    OpenHouseLeague();
    SetEveryFontPlace("Liberation Mono", 72);
    EXPECT_TRUE(router.Dispatch(ID_VIEW_LEAGUE_DETAILS));
    const QStringList officers = {QStringLiteral("President"),  QStringLiteral("Secretary"),
                                  QStringLiteral("Vice Pres."), QStringLiteral("Treasurer"),
                                  doc.m_PresidentPhone,         doc.m_SecretaryPhone,
                                  doc.m_VicePresidentPhone,     doc.m_TreasurerPhone};
    QStringList faults;
    for (const QString& fault :
         CheckEveryPage(QStringLiteral("league details"), TextRule{}, QStringLiteral("house-large")))
        if (std::any_of(officers.begin(), officers.end(),
                        [&](const QString& text) { return !text.isEmpty() && fault.contains(text); }))
            faults << fault;
    EXPECT_TRUE(NoFaults(faults));
    const QStringList texts = EveryText();
    for (const QString& phone : officers.mid(4)) EXPECT_FALSE(texts.filter(phone).isEmpty()) << phone.toStdString();
}

// A layout of the officers alone, its heading font at 72 points, with telephone numbers that no line holds even
// condensed: each was cut at the line's end ("(+44 (0)1632 96…"). Each now breaks between its groups over the lines
// below its officer's name, read whole in order, a number of thirteen characters condensed on its one line, and
// every page within the margins.
TEST_F(EveryPageBreaksTest, ALayoutsOfficersNumbersWiderThanTheLineBreakOverLinesAtSeventyTwoPoints) {
    OpenHouseLeague();
    const QString phones[] = {QStringLiteral("+44 (0)1632 960 123 ext. 45"),
                              QStringLiteral("+44 (0)1632 960 124 ext. 46"), QStringLiteral("01632 960 125"),
                              QStringLiteral("+353 (0)1 555 0126 ext. 47")};
    QString* const fields[] = {&doc.m_PresidentPhone, &doc.m_SecretaryPhone, &doc.m_VicePresidentPhone,
                               &doc.m_TreasurerPhone};
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = phones[i];
    ShowAlone<CRepItem_Officers>(QStringLiteral("Officers"));
    QStringList faults;
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"}) {
        CFontData& heading = doc.m_pCurrentReport->m_HeadingFont;
        heading.m_FaceName = QString::fromLatin1(face);
        SetPoints(heading, 72);
        view.ShowDisplay(DisplayMode::CurrentReport);
        const QString name = QStringLiteral("officers %1 72").arg(QLatin1String(face));
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-large"));
        const QStringList texts = EveryText();
        const QString read = texts.join(QLatin1Char(' ')) + QLatin1Char(' ');
        for (const QString& phone : phones)
            if (const qsizetype times = read.count(QLatin1Char('(') + phone + QStringLiteral(") ")); times != 1)
                faults << name + QStringLiteral(": \"%1\" read whole %2 times").arg(phone).arg(times);
        for (const QString& text : texts)
            if (text.contains(QChar(0x2026)) &&
                std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
                faults << name + QStringLiteral(": \"%1\" cut").arg(text);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// A layout of the officers alone, its heading font at 72 points, where the two rows, each officer and his
// telephone number on lines of their own, are taller than the page below its heading: the Treasurer's row ran
// below the limit (his label, his name and his number off the paper). The second row now carries on to the next
// page, every label and number printed once and in the margins; laid out again at 10 points, the layout prints
// both rows on its page once more, as a stored item must start every lay-out whole.
TEST_F(EveryPageBreaksTest, ALayoutsOfficersRunOnOverThePagesAtSeventyTwoPoints) {
    OpenHouseLeague();
    const QStringList officers = {QStringLiteral("President"),
                                  QStringLiteral("Secretary"),
                                  QStringLiteral("Vice Pres."),
                                  QStringLiteral("Treasurer"),
                                  QLatin1Char('(') + doc.m_PresidentPhone + QLatin1Char(')'),
                                  QLatin1Char('(') + doc.m_SecretaryPhone + QLatin1Char(')'),
                                  QLatin1Char('(') + doc.m_VicePresidentPhone + QLatin1Char(')'),
                                  QLatin1Char('(') + doc.m_TreasurerPhone + QLatin1Char(')')};
    ShowAlone<CRepItem_Officers>(QStringLiteral("Officers"));
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"}) {
        SCOPED_TRACE(face);
        CFontData& heading = doc.m_pCurrentReport->m_HeadingFont;
        heading.m_FaceName = QString::fromLatin1(face);
        SetPoints(heading, 72);
        view.ShowDisplay(DisplayMode::CurrentReport);
        const QString name = QStringLiteral("officers %1 72").arg(QLatin1String(face));
        EXPECT_TRUE(NoFaults(CheckEveryPage(name, TextRule{}, QStringLiteral("house-large"))));
        EXPECT_TRUE(NoFaults(NotPrintedOnce(name, EveryText(), officers)));
        SetPoints(heading, 10);
        view.ShowDisplay(DisplayMode::CurrentReport);
        // At 10 points each number follows its officer's name on the line.
        EXPECT_TRUE(NoFaults(NotPrintedOnce(name + QStringLiteral(" then 10"), EveryText(), officers.mid(0, 4))));
    }
}

namespace {

// An officer's label and the name it introduces, as the league keeps it.
struct LabelledOfficer {
    QString label;
    QString name;
};

// Whether a name printed reads as the officer's: whole, at its initial and the rest whole ("M. Pell"), or cut
// at its end after its first word whole at least; never at less ("M.…").
bool ReadsAsOfficer(QString printed, const QString& name) {
    printed = printed.section(QStringLiteral("  ("), 0, 0).trimmed();
    if (printed == name) return true;
    const qsizetype blank = name.indexOf(u' ');
    if (blank > 0 && printed == name.left(1) + QLatin1Char('.') + name.mid(blank)) return true;
    if (!printed.endsWith(u'\u2026')) return false;
    printed.chop(1);
    return name.startsWith(printed) && printed.size() >= (blank > 0 ? blank : name.size());
}

// Each officer whose name no page prints readably (ReadsAsOfficer) on the line of its label (`below` false) or
// below it from the label's edge (`below` true). Texts' ink is in twips, y up.
QStringList OfficersUnreadable(const QString& table, const std::vector<std::vector<PaintedText>>& pages,
                               const std::vector<LabelledOfficer>& officers, bool below) {
    QStringList faults;
    for (const LabelledOfficer& officer : officers) {
        bool found = false;
        for (const std::vector<PaintedText>& page : pages) {
            const auto label = std::find_if(page.begin(), page.end(),
                                            [&](const PaintedText& text) { return text.text == officer.label; });
            if (label == page.end()) continue;
            for (const PaintedText& text : page) {
                if (&text == &*label || !ReadsAsOfficer(text.text, officer.name)) continue;
                const bool atItsEdge = text.ink.left() == label->ink.left() || text.ink.right() == label->ink.right();
                found = found || (below ? text.ink.bottom() < label->ink.bottom() && atItsEdge
                                        : text.ink.bottom() == label->ink.bottom());
            }
        }
        if (!found) {
            QStringList printed;
            for (const std::vector<PaintedText>& page : pages)
                for (const PaintedText& text : page) printed << text.text;
            faults << QStringLiteral("%1: %2 \"%3\" not printed readably %4 it; printed: %5")
                          .arg(table, officer.label, officer.name,
                               below ? QStringLiteral("below") : QStringLiteral("beside"),
                               printed.mid(0, 24).join(QStringLiteral(" | ")));
        }
    }
    return faults;
}

}  // namespace

// The officers of the big house league in League Details and in the Weekly Report, the layout's heading font
// (which they take) at 72 points, where each name beside its label kept almost nothing ("M.…" after
// "President"): the page check found nothing wrong, yet no one could read who the officer was. Each name now
// stands on the line below its label, from the label's edge, whole or at least at its initial and surname, its
// number below it, and a page may end between a row's two officers, so that the first page holds the first of
// them; at 36 or 48 points, where the name keeps that form beside its label, it stays there. Every page within
// the margins and clear of its neighbours.
TEST_F(EveryPageBreaksTest, AHouseLeaguesOfficersNamesStayReadableAtLargeSizes) {
    OpenHouseLeague();
    const std::vector<LabelledOfficer> officers = {{QStringLiteral("President"), doc.m_PresidentName},
                                                   {QStringLiteral("Secretary"), doc.m_SecretaryName},
                                                   {QStringLiteral("Vice Pres."), doc.m_VicePresidentName},
                                                   {QStringLiteral("Treasurer"), doc.m_TreasurerName}};
    struct Case {
        const char* face;
        int points;
        bool below;
    };
    const Case cases[] = {{"Liberation Sans", 48, false}, {"Liberation Sans", 72, true}, {"Liberation Mono", 36, false},
                          {"Liberation Mono", 72, true},  {"C059", 48, false},           {"C059", 72, true}};
    CRepForm* weekly = doc.m_pCurrentReport;
    ASSERT_NE(weekly, nullptr);
    QStringList faults;
    for (const Case& at : cases) {
        weekly->m_HeadingFont.m_FaceName = QString::fromLatin1(at.face);
        SetPoints(weekly->m_HeadingFont, at.points);
        for (const bool details : {true, false}) {
            const QString name =
                QStringLiteral("%1 officers %2 %3")
                    .arg(details ? QStringLiteral("league details") : weekly->m_Name, QLatin1String(at.face))
                    .arg(at.points);
            SCOPED_TRACE(name.toStdString());
            if (details) {
                EXPECT_TRUE(router.Dispatch(ID_VIEW_LEAGUE_DETAILS));
            } else {
                view.ShowDisplay(DisplayMode::CurrentReport);
            }
            std::vector<std::vector<PaintedText>> pages;
            for (int page = 1; page <= view.m_PageCount; ++page) pages.push_back(PageTexts(page));
            faults << OfficersUnreadable(name, pages, officers, at.below);
            // The first officer starts under the first page's heading: a page ends between the officers of a
            // row, so the row, taller than that room, leaves no page empty below its heading.
            if (std::none_of(pages.front().begin(), pages.front().end(),
                             [](const PaintedText& text) { return text.text == QLatin1String("President"); }))
                faults << name + QStringLiteral(": no officer on the first page");
            faults << CheckEveryPage(name, TextRule{}, QStringLiteral("house-officers"));
        }
    }
    EXPECT_TRUE(NoFaults(faults));
}

// League Details and the venue reports of the big house league at 72 points, every font the secretary can set in
// one face, where a table or a block was taller than a page below its heading: League Details' points tables ran a
// line below the limit, a venue's directions three lines below it and its statistics' average game (the venue's
// "162.65") below it; and the venue averages' columns, a share each of the room the report gives them, were
// narrower than an average, so that "145.1" ran into "154.3". Each now runs on over the pages, and the averages
// take the columns they need, on the lines below a name they would not leave told apart. Every page's ink within
// the margins and clear of its neighbours, and every points line, word of the directions, figure and average
// printed as often as at the league's own fonts.
TEST_F(EveryPageBreaksTest, AHouseLeaguesDetailsAndVenuesRunOnOverThePagesAtSeventyTwoPoints) {
    OpenHouseLeague();
    const QStringList displays = {QStringLiteral("league details"), QStringLiteral("venue details"),
                                  QStringLiteral("venue statistics"), QStringLiteral("venue averages")};
    auto wanted = [&](const QString& name) { return displays.contains(name); };
    // A points line's caption gives way at its end: its first word tells the line.
    static const QRegularExpression points(QStringLiteral("^(Individual|Team|Total)\\b"));
    static const QRegularExpression figure(QStringLiteral("^\\s*\\d+\\.\\d+$"));
    // What each display must print as often at every size: its points lines, the words of the venues'
    // directions (they wrap elsewhere at another size), its figures.
    QStringList directions;
    for (const CVenue* venue : doc.m_Venues)
        directions << venue->m_Texts.back().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    auto printed = [&](const QString& display) {
        QStringList texts = EveryText();
        if (display == QLatin1String("league details")) {
            texts = texts.filter(points);
            for (QString& text : texts) text = points.match(text).captured(1);
        } else if (display == QLatin1String("venue details")) {
            const QStringList words = texts.join(u' ').split(u' ', Qt::SkipEmptyParts);
            texts.clear();
            for (const QString& word : directions)
                if (words.count(word) > texts.count(word)) texts << word;
        } else {
            texts = texts.filter(figure);
        }
        texts.sort();
        return texts;
    };
    QHash<QString, QStringList> atOwnFonts;
    ShowEveryDisplay(wanted, [&](const QString& name, const CRepForm*) { atOwnFonts[name] = printed(name); });
    QStringList faults;
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"}) {
        SCOPED_TRACE(face);
        SetEveryFontPlace(face, 72);
        faults << CheckEveryDisplay(TextRule{}, QStringLiteral("house-72"), wanted);
        ShowEveryDisplay(wanted, [&](const QString& name, const CRepForm*) {
            QStringList missing = atOwnFonts.value(name);
            QStringList extra;
            for (const QString& text : printed(name))
                if (!missing.removeOne(text)) extra << text;
            if (!missing.isEmpty() || !extra.isEmpty())
                faults << QStringLiteral("%1 %2 72: [%3] not printed, [%4] printed more")
                              .arg(name, QLatin1String(face), missing.join(QStringLiteral(", ")),
                                   extra.join(QStringLiteral(", ")));
        });
    }
    for (const QString& name : displays)
        if (atOwnFonts.value(name).isEmpty()) faults << name + QStringLiteral(": nothing to count");
    EXPECT_TRUE(NoFaults(faults));
}

// The house league's recap sheets at 72 points, every font the secretary can set in one face. A sheet split over
// pages repeats its title's rows and the block's heading on every page, and with a bowler line they came to more
// than a page: the line went below the limit. The title and the headings now give way to a smaller size, so that
// every page holds them and a line, and the sheet runs on line by line. A lane's heading cut its team's name to
// "Lane 13  Crown…" beside the lane, alike for every team of that pub; the name now keeps its told-apart form.
// With the bowlers filled in, each prints once over the pages.
//
// Filled in, a bowler's average stands at the right of the name and handicap cells, under the heading's "Avg":
// where the figure columns' captions left those cells narrower than the caption, both printed left of the
// margin. The grid takes a way that keeps them on the paper. In a face tall for its size the last line's
// figures stand on the page above its foot. (The teams are told apart with the lines left blank.)
//
// Stacked at 72 points the name cell left the total rows' labels no room: "Points Scr" and "Total Scr" printed
// "P…" and "Tot…"; they now take rows of their own across the sheet. In a typewriter face of 48 and 72 points the
// squeezed figure columns cut their captions to "…" (or left them out): they are drawn smaller, whole.
//
// One case a test: a case draws some hundreds of pages, and under the sanitizers the cases together outran a
// test's time.
struct RecapCase {
    const char* face;
    int points;
    bool filledIn;
};

// The recap sheet's own words: its total rows' labels and texts and its columns' captions. Cut, each keeps at
// least its first word ("Points…"), and nothing stands as a bare "…": "P…", "Tot…" or "T…" told a secretary
// nothing of which row or column it was; nor is a caption left out of its heading.
QStringList RecapWordsUnread(const std::vector<PaintedText>& placed) {
    static const QStringList kWords = {
        QStringLiteral("Total Scr"),  QStringLiteral("Total Hcp"),  QStringLiteral("Total H+S"),
        QStringLiteral("Points Scr"), QStringLiteral("Points hcp"), QStringLiteral("Match Played"),
        QStringLiteral("Pts SCR"),    QStringLiteral("Pts HCP"),    QStringLiteral("Scr"),
        QStringLiteral("Hcp"),        QStringLiteral("Total"),      QStringLiteral("Avg"),
        QStringLiteral("Signed")};
    const QChar ellipsis(0x2026);
    QStringList faults;
    for (const PaintedText& text : placed) {
        const QString shown = text.text.trimmed();
        if (!shown.endsWith(ellipsis)) continue;
        const QString kept = shown.chopped(1).trimmed();
        const bool cutWord = std::any_of(kWords.begin(), kWords.end(), [&](const QString& word) {
            return word.startsWith(kept) && kept.size() < word.section(u' ', 0, 0).size();
        });
        if (cutWord) faults << QStringLiteral("\"%1\" tells nothing of its row or column").arg(shown);
    }
    // Every stacked block's heading (its lane first) captions its Scr and Total columns: none left out.
    auto count = [&](const std::function<bool(const QString&)>& is) {
        return std::count_if(placed.begin(), placed.end(), [&](const PaintedText& text) { return is(text.text); });
    };
    const auto headings = count([](const QString& text) { return text.startsWith(QStringLiteral("Lane ")); });
    for (const QString& caption : {QStringLiteral("Scr"), QStringLiteral("Total")}) {
        const auto captioned = count([&](const QString& text) { return text.trimmed() == caption; });
        if (captioned != headings)
            faults << QStringLiteral("%1 headings, %2 captions \"%3\"").arg(headings).arg(captioned).arg(caption);
    }
    return faults;
}

class RecapSheetsAtLargeSizesTest : public EveryPageBreaksTest, public ::testing::WithParamInterface<RecapCase> {};

TEST_P(RecapSheetsAtLargeSizesTest, RunOnLineByLineAndTellEveryTeam) {
    OpenHouseLeague();
    const RecapCase& at = GetParam();
    auto wanted = [](const QString& name) { return name == QLatin1String("recap sheets"); };
    const QString name = QStringLiteral("recap sheets%1 %2 %3")
                             .arg(at.filledIn ? QStringLiteral(" filled in") : QString(), QLatin1String(at.face))
                             .arg(at.points);
    SetEveryFontPlace(at.face, at.points);
    checkTeamsAlike = !at.filledIn;
    pageCheck = RecapWordsUnread;
    if (at.filledIn) {
        doc.m_pScoreSheetStyle->m_FillInNames = TRUE;
        doc.m_pScoreSheetStyle->m_PrintPlayerStats = 0;
    }
    QStringList faults;
    ShowEveryDisplay(wanted, [&](const QString&, const CRepForm*) {
        faults << CheckEveryPage(name, TextRule{},
                                 at.filledIn ? QStringLiteral("house-recap-filled") : QStringLiteral("house-recap"));
        if (at.filledIn) faults << NotPrintedOnce(name, EveryText(), RosteredNames());
    });
    EXPECT_TRUE(NoFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(
    HouseLeague, RecapSheetsAtLargeSizesTest,
    ::testing::Values(RecapCase{"Liberation Sans", 72, false}, RecapCase{"Liberation Mono", 72, false},
                      RecapCase{"C059", 72, false}, RecapCase{"Liberation Sans", 72, true},
                      RecapCase{"Liberation Mono", 72, true}, RecapCase{"C059", 72, true},
                      RecapCase{"Liberation Mono", 36, true}, RecapCase{"Liberation Mono", 48, false}),
    [](const ::testing::TestParamInfo<RecapCase>& info) {
        return LargeSizeCaseName(
            {{info.param.face, info.param.points, info.param.filledIn ? "filled in" : "blank"}, info.index});
    });

// Stacked recap sheets of teams alike but for their last word, their title and headings in a typewriter face of
// 48 points above bowler lines of 10: "Lane 24" and the team's name, too wide together to tell the team on their
// row of their own, printed "Lane 24  Featherstonehaugh…" for every team alike. The lane now takes a row of its
// own above the name, which keeps its told-apart form.
TEST_F(EveryPageBreaksTest, AStackedRecapHeadingPutsItsLaneOnARowOfItsOwnToTellItsTeam) {
    OpenHouseLeague();
    int t = 0;
    for (CTeam* team : doc.m_Teams)
        team->m_Name = QStringLiteral("Featherstonehaugh Cholmondeley Wolstenholme Strike Force %1").arg(++t);
    checkTeamsAlike = true;
    CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
    style.m_SideBySide = 0;
    SetFont(style.m_HeaderFont, "Liberation Mono", 48, false);
    SetFont(style.m_NameFont, "Liberation Mono", 10, false);
    ShowEveryDisplay([](const QString& name) { return name == QLatin1String("recap sheets"); },
                     [&](const QString& name, const CRepForm*) {
                         EXPECT_TRUE(NoFaults(CheckEveryPage(name, TextRule{}, QStringLiteral("house-lane-row"))));
                     });
}

// A name's rectangle, which a right-click finds its team by, is recorded only where the page printed draws the
// name: measuring how low a table's ink reaches as the pages are laid out records none, of this page or another.
TEST_F(EveryPageBreaksTest, ATeamsRectanglesAreThoseOfThePagePrinted) {
    OpenHouseLeague();
    SetEveryFont("Liberation Sans", 16, false);
    ShowAlone<CRepItem_ResultSummary>(QStringLiteral("summary"),
                                      [](CRepItem_ResultSummary& summary) { summary.m_HandicapPoints = TRUE; });
    auto rectangles = [&] {
        qsizetype count = 0;
        for (const CTeam* team : doc.m_Teams) count += team->m_Rects.size();
        return count;
    };
    QImage image = BlankReportPage();
    TextKeepingDc dc(image, true);
    const int pages = view.OnPreparePrinting(dc);
    ASSERT_GT(pages, 1);
    for (int page = 1; page <= pages; ++page) {
        view.OnPrint(dc, page);
        const qsizetype printed = rectangles();
        doc.ClearScreenRects();
        DrawItemsOfPage(doc, doc.m_pCurrentReport->m_Items, dc, PrintInfo{page, pages});
        EXPECT_EQ(printed, rectangles()) << "page " << page;
    }
}

// The big house league's teams, alike but for a word in their middle, where at 72 points the page heading's title
// naming a team was cut as any text ("Results for Black…"), which five teams' results could be: the words before
// the name stand on a line of their own and the name below them keeps the letters that tell it from the others.
TEST_F(EveryPageBreaksTest, AHouseLeaguesResultsByTeamTellTheTeamInTheirTitleAtLargeSizes) {
    OpenHouseLeague();
    checkTeamsAlike = true;
    const LargeSizeCase cases[] = {{"C059", 72, "results by team"}, {"Liberation Sans", 72, "results by team"}};
    QStringList faults;
    for (const LargeSizeCase& at : cases) {
        const QString display = QLatin1String(at.table);
        const QString name = QStringLiteral("%1 %2 %3").arg(display, QLatin1String(at.face)).arg(at.points);
        SCOPED_TRACE(name.toStdString());
        faults << CheckDisplayAtSize(at, name);
        // The title names the team whole or in the letters that tell it, on every page.
        const CTeam* team = doc.FindTeam(doc.m_ResultsTitleTeam);
        ASSERT_NE(team, nullptr);
        const QStringList texts = EveryText();
        EXPECT_EQ(texts.filter(QStringLiteral("Results for")).size(), view.m_PageCount) << name.toStdString();
    }
    EXPECT_TRUE(NoFaults(faults));
}
