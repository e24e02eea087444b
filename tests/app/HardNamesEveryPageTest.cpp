#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/BowlerNameFaults.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "app/PageFaults.h"
#include "app/TeamNameFaults.h"
#include "displays/Pagination.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CFontData.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/HighScoreTableItem.h"
#include "reports/text/TextBoundaries.h"
#include "shown/DisplayMode.h"
#include "support/HardNamesLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"
#include "support/SavedSample.h"
#include "support/TimeBound.h"

// Every page of every display and layout of a league whose names are hard to tell apart (sisters of one
// surname and initial, fathers and sons, particles, initials, capitals, accents; venues shown beside the
// high scores), drawn through the real metrics of the faces the pages print in: no printed name could be
// two bowlers, a shortened forename reads as an abbreviation, a bowler prints one way on a page, and
// nothing runs into anything or off the page. The custom tables are checked again at the larger fonts a
// secretary chooses for them.
namespace {

using printed_names::PrintedAs;

// The forenames a page prints shortened end on a letter: never "Pieter-.", "Jo ." or "A..".
QStringList SlipFaults(const std::vector<PaintedText>& placed) {
    QStringList faults;
    for (const PaintedText& painted : placed)
        for (const char* slip : {"-.", " .", ".."})
            if (painted.text.contains(QLatin1String(slip)))
                faults << QStringLiteral("\"%1\": a shortened forename ends in \"%2\"").arg(painted.text, slip);
    return faults;
}

// These pages are posted: texts side by side stand a word space apart, and no figure, telephone number or
// postcode is cut.
const TextRule kPostedRule = [] {
    TextRule rule;
    rule.blankApart = true;
    rule.figuresWhole = true;
    return rule;
}();

// No printed name reads as two bowlers of the league (unless their whole names are the same).
QStringList AmbiguousFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed) {
    QStringList faults;
    for (const PaintedText& painted : placed) {
        std::vector<const CPlayer*> readAs;
        for (const CPlayer* bowler : shown.m_Players)
            if (printed_names::HasBothNames(*bowler) && PrintedAs(painted.text, *bowler)) readAs.push_back(bowler);
        for (std::size_t i = 1; i < readAs.size(); ++i)
            if (readAs[i]->m_FullName != readAs[0]->m_FullName)
                faults << QStringLiteral("\"%1\" reads as %2 and as %3")
                              .arg(painted.text, readAs[0]->m_FullName, readAs[i]->m_FullName);
    }
    return faults;
}

// The fewest characters of a team's name that tell it from every other team of the league: its first word
// whole at least, ending on a letter or figure; the whole name where nothing shorter does.
QString TeamToldApart(const ShownLeague& shown, const CTeam& team) {
    const QString& name = team.m_Name;
    const qsizetype firstWord = name.indexOf(u' ') < 0 ? name.size() : name.indexOf(u' ');
    const std::vector<int> bounds = CharacterBoundaries(name);
    for (std::size_t k = 1; k + 1 < bounds.size(); ++k) {
        const QString start = name.left(bounds[k]);
        if (start.size() < firstWord || !start.back().isLetterOrNumber()) continue;
        const bool shared = std::any_of(shown.m_Teams.begin(), shown.m_Teams.end(), [&](const CTeam* other) {
            return other != &team && other->m_Name != name && other->m_Name.startsWith(start);
        });
        if (!shared) return start;
    }
    return name;
}

// Only names give way on a posted page: a text cut with "…" is a bowler's name, a team's or a venue's,
// with its marks ("(c)", a venue whole or shortened) or without; a heading, a title or a figure never is.
// A name beside its venue is never cut: the venue gives way first.
QStringList CutTextFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed) {
    const QChar cut(u'\u2026');
    // What is left of a text cut short: the text before its "…", without the blanks before that.
    auto kept = [&](const QString& text) { return text.endsWith(cut) ? text.chopped(1).trimmed() : text; };
    auto venueOrItsStart = [&](const QString& text) {
        return !text.isEmpty() && std::any_of(shown.m_Venues.begin(), shown.m_Venues.end(), [&](const CVenue* v) {
            return v->m_Texts[0] == text ||
                   (text.endsWith(cut) && !kept(text).isEmpty() && v->m_Texts[0].startsWith(kept(text)));
        });
    };
    QStringList faults;
    for (const PaintedText& painted : placed) {
        const QString text = painted.text.trimmed();
        if (!text.contains(cut)) continue;
        // The marks after the name, last first.
        QString body = text;
        bool besideVenue = false;
        for (qsizetype open = body.lastIndexOf(QStringLiteral(" (")); open > 0 && body.endsWith(u')');
             open = body.lastIndexOf(QStringLiteral(" ("))) {
            const QString mark = body.mid(open + 2).chopped(1);
            const bool venue = venueOrItsStart(mark);
            if (!venue && mark != QStringLiteral("c")) break;
            besideVenue = besideVenue || venue;
            body = body.left(open);
        }
        // A venue gives way before the name beside it gives any letter.
        if (besideVenue && body.contains(cut)) {
            faults << QStringLiteral("\"%1\": the name cut while its venue is kept").arg(text);
            continue;
        }
        const QString start = kept(body);
        // A bowler's name, or the start of one where a list gives his names columns of their own ("McALL…"
        // in the surnames' column), his forename perhaps shortened ("ALEXANDR.…").
        const QString unshortened = start.endsWith(u'.') ? start.chopped(1) : start;
        if (std::any_of(shown.m_Players.begin(), shown.m_Players.end(), [&](const CPlayer* bowler) {
                if (!printed_names::HasBothNames(*bowler)) return false;
                if (PrintedAs(body, *bowler)) return true;
                if (!body.endsWith(cut) || start.isEmpty()) return false;
                return bowler->m_Surname.startsWith(start) || bowler->m_Forename.startsWith(unshortened) ||
                       bowler->m_FullName.startsWith(start);
            }))
            continue;
        if (venueOrItsStart(body)) continue;
        std::vector<const CTeam*> teams;
        for (const CTeam* team : shown.m_Teams)
            if (team->m_Name == body || (body.endsWith(cut) && !start.isEmpty() && team->m_Name.startsWith(start)))
                teams.push_back(team);
        if (teams.empty()) {
            faults << QStringLiteral("\"%1\" cut, and it is no name").arg(text);
            continue;
        }
        if (besideVenue && std::none_of(teams.begin(), teams.end(), [&](const CTeam* team) {
                return start.size() >= TeamToldApart(shown, *team).size();
            }))
            faults << QStringLiteral("\"%1\": team %2 cut below \"%3\" while its venue is kept")
                          .arg(text, teams.front()->m_Name, TeamToldApart(shown, *teams.front()));
    }
    return faults;
}

// Keeps a drawn page in the build folder for a person to look at: when asked, or when it has faults.
// Returns where it was kept, or nothing.
QString KeepNamedPage(const QImage& image, const QString& name, bool failing) {
    return KeepPage(image, name + QStringLiteral(".png"), failing);
}

class HardNamesEveryPageTest : public HeadlessUiTest {
protected:
    HardNamesEveryPageTest() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    // Written to its file and read back, as a secretary opens it.
    void OpenHardNamesLeague(bool surnameFirst, const std::function<void(CQuorvelDoc&)>& more = {}) {
        const QString path = folder.filePath(QStringLiteral("HardNames.tpb"));
        {
            CQuorvelDoc writer;
            BuildEveryItemLeague(writer, false, surnameFirst);
            GiveHardNames(writer);
            if (more) more(writer);
            ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        }
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // The texts of the view's current page, drawn on the image as the printer draws them.
    std::vector<PaintedText> DrawShownPage(QImage& image) {
        TextKeepingDc dc(image, true);
        view.OnDraw(dc);
        lowestRule = dc.lowestRule;
        return std::move(dc.painted);
    }

    // Draws every page of the display shown and returns its faults; with a prefix, keeps each page as a PNG.
    QStringList CheckEveryPage(const QString& name, const QString& pngPrefix) {
        QStringList faults;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            QImage image = BlankReportPage();
            const std::vector<PaintedText> placed = DrawShownPage(image);
            // No ink below the bottom limit the display breaks its pages at, its texts and rules alike.
            const int bottom = doc.m_DisplayMode == DisplayMode::Accounts ? kAccountsBottomLimit : kReportBottomLimit;
            QStringList pageFaults = PageFaults(placed, kPostedRule, {}, bottom);
            if (lowestRule < bottom)
                pageFaults
                    << QStringLiteral("a rule down to y %1, below the bottom limit at %2").arg(lowestRule).arg(bottom);
            pageFaults << SlipFaults(placed) << CutTextFaults(doc, placed) << TeamHeadingFaults(doc, placed)
                       << TeamsAlikeFaults(doc, placed) << AmbiguousFaults(doc, placed)
                       << ReadingOrderFaults(placed, readingOrder.fields, readingOrder.numbers);
            for (const PaintedText& text : placed)
                if (!text.glyphX.empty()) {
                    for (const QString& number : readingOrder.numbers)
                        if (text.text.contains(number)) numbersRead.insert(number);
                    if (text.text.contains(u'\u2026')) ++cutsRead;
                }
            // A layout's page holds several tables, each printing a bowler in the form its own columns
            // give him; a display's page is one item.
            pageFaults << printed_names::BowlerNameFaults(doc, placed)
                       << (shownForm ? OneFormPerItem(*shownForm, page) : printed_names::MixedFormFaults(doc, placed));
            const QString kept =
                KeepNamedPage(image, QStringLiteral("%1-%2-p%3").arg(pngPrefix, name).arg(page), !pageFaults.isEmpty());
            const QString where = QStringLiteral("%1, page %2 (%3): ").arg(name).arg(page).arg(kept);
            for (const QString& fault : pageFaults) faults << where + fault;
        }
        return faults;
    }

    QStringList CheckLayout(CRepForm& form, const QString& name, const QString& pngPrefix) {
        doc.m_pCurrentReport = &form;
        view.ShowDisplay(DisplayMode::CurrentReport);
        shownForm = &form;
        QStringList faults = CheckEveryPage(name, pngPrefix);
        shownForm = nullptr;
        return faults;
    }

    // The bowlers each item of the layout's page prints in more than one form: an item drawn alone, a
    // table with the rows its preparation made.
    QStringList OneFormPerItem(CRepForm& form, int page) {
        std::vector<std::vector<CRepItem*>> items;
        for (CRepItem* item : form.m_Items) {
            if (IsPageHeading(item)) continue;
            if (!item->m_Generated || items.empty()) items.emplace_back();
            items.back().push_back(item);
        }
        QStringList faults;
        for (const std::vector<CRepItem*>& table : items) {
            QImage image = BlankReportPage();
            TextKeepingDc dc(image, true);
            for (CRepItem* item : table)
                if (item->m_Page == page) item->Draw(dc, PrintInfo{page, view.m_PageCount});
            faults << printed_names::MixedFormFaults(doc, dc.painted);
        }
        return faults;
    }

    QStringList CheckEveryDisplay(const QString& pngPrefix) {
        QStringList faults;
        for (const DisplayCase& display : DisplayCases()) {
            SCOPED_TRACE(display.name);
            EXPECT_TRUE(ReachDisplay(display, host, router));
            faults << CheckEveryPage(QLatin1String(display.name), pngPrefix);
        }
        for (CRepForm* form : doc.m_ReportForms)
            faults << CheckLayout(*form, QStringLiteral("layout ") + form->m_Name, pngPrefix);
        return faults;
    }

    // The texts printed on every page of every display and layout that hold any of `wanted`, drawn as the
    // printer draws them.
    std::vector<PaintedText> TextsHolding(const QStringList& wanted) {
        std::vector<PaintedText> found;
        auto keepFound = [&] {
            for (int page = 1; page <= view.m_PageCount; ++page) {
                view.m_CurrentPage = page;
                QImage image = BlankReportPage();
                for (PaintedText& text : DrawShownPage(image))
                    if (std::any_of(wanted.begin(), wanted.end(),
                                    [&](const QString& w) { return text.text.contains(w); }))
                        found.push_back(std::move(text));
            }
        };
        for (const DisplayCase& display : DisplayCases()) {
            SCOPED_TRACE(display.name);
            EXPECT_TRUE(ReachDisplay(display, host, router));
            keepFound();
        }
        for (CRepForm* form : doc.m_ReportForms) {
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayMode::CurrentReport);
            keepFound();
        }
        return found;
    }

    // The layout shown, whose items are checked one by one for one form a bowler.
    CRepForm* shownForm = nullptr;
    // The names and numbers each page must print in reading order, and the numbers found beside a
    // right-to-left text.
    RightToLeftTexts readingOrder;
    std::set<QString> numbersRead;
    // How many texts holding a right-to-left letter were drawn cut short.
    int cutsRead = 0;
    // The lowest y a rule, box or fill of the page last drawn reaches.
    int lowestRule = 0;
    QTemporaryDir folder;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

TEST_F(HardNamesEveryPageTest, EveryDisplayTellsEveryBowlerApart) {
    for (const bool surnameFirst : {false, true}) {
        SCOPED_TRACE(surnameFirst ? "surname first" : "forename first");
        OpenHardNamesLeague(surnameFirst);
        EXPECT_TRUE(
            NoFaults(CheckEveryDisplay(surnameFirst ? QStringLiteral("hard-names-sf") : QStringLiteral("hard-names"))));
    }
}

// The name check itself, on texts a table has printed: a name below the form that tells the bowler from the
// league's others is a fault, while a name cut no further than that form is not.
TEST_F(HardNamesEveryPageTest, NameCheckFindsNamesBelowTheirToldApartForm) {
    struct Case {
        bool surnameFirst;
        const char16_t* text;
        const char* fault;  // what the check says of the text; empty: nothing
    };
    const Case cases[] = {
        {false, u"ALEXANDR.\u2026", "surname gone"},
        {false, u"Al \u2026", "surname gone"},
        {false, u"Pieter-J. v\u2026 (c)", "surname cut to fewer than its first letters"},
        {false, u"Kathl. O'\u2026", "surname cut to fewer than its first letters"},
        {false, u"Pieter-J. va\u2026 (c)", ""},
        {false, u"ALEXANDR. MACKENZIE\u2026", ""},
        {true, u" MACKENZIE\u2026", "forename gone"},
        {true, u"MacDonald \u2026 (c)", "forename gone"},
        {true, u"v\u2026 Pieter-J. (c)", "surname cut to fewer than its first letters"},
        {true, u"van der W\u2026 Pieter-J. (c)", ""},
        {true, u"MACKENZIE\u2026 ALEXANDR.", ""},
        {true, u"Rolling P\u2026", ""},
    };
    for (const bool surnameFirst : {false, true}) {
        OpenHardNamesLeague(surnameFirst);
        for (const Case& c : cases) {
            if (c.surnameFirst != surnameFirst) continue;
            const QString text = QString::fromUtf16(c.text);
            SCOPED_TRACE(text.toStdString());
            const QStringList faults = printed_names::BowlerNameFaults(doc, {PaintedText{text, QRect(), 100, 0}});
            if (*c.fault == '\0') {
                EXPECT_TRUE(NoFaults(faults));
            } else {
                EXPECT_FALSE(faults.filter(QLatin1String(c.fault)).isEmpty()) << faults.join(u'\n').toStdString();
            }
        }
    }
}

// A font of `points` for a table's headings and rows, as the font chooser stores it.
void SetPoints(CFontData& font, int points) {
    constexpr int kTwipsPerPoint = 20;
    font.m_Height = static_cast<std::int16_t>(-points * kTwipsPerPoint);
    font.m_PointSize = static_cast<BYTE>(points);
    font.m_TextHeight = 0;
}

// A case a name order, each a ctest test of its own: both orders in one case were the longest test of
// the run (32 s on a busy machine).
class HardNamesEveryPageOrderTest : public HardNamesEveryPageTest, public ::testing::WithParamInterface<bool> {};

// The custom tables one, two and three across, as a list and team by team, in either name order, at their
// default fonts, at 8 pt, 12 pt and 16 pt: nothing runs together or off the
// page, no name reads as a slip, every bowler keeps the form that tells him from the league's others and
// prints one way in his table, and every team heading keeps its first word. A table that cannot give its
// names that room at its font prints fewer across; at its default fonts it prints as many across as it is
// set to.
TEST_P(HardNamesEveryPageOrderTest, CustomTablesTellEveryBowlerApartAtTheirLargerFonts) {
    const bool surnameFirst = GetParam();
    SCOPED_TRACE(surnameFirst ? "surname first" : "forename first");
    OpenHardNamesLeague(surnameFirst);
    const QString prefix = surnameFirst ? QStringLiteral("hard-names-sf") : QStringLiteral("hard-names");
    int fewerAcross = 0;
    int figuresGaveRoom = 0;
    for (const int points : {0, 8, 12, 16}) {
        SCOPED_TRACE(points);
        for (CRepForm* form : doc.m_ReportForms) {
            bool custom = false;
            for (CRepItem* item : form->m_Items) {
                auto* players = dynamic_cast<CRepItem_CustomPlayerStats*>(item);
                auto* standings = dynamic_cast<CRepItem_CustomStandings*>(item);
                if (points != 0 && players) {
                    SetPoints(players->m_HeaderFont, points);
                    SetPoints(players->m_DetailFont, points);
                }
                if (points != 0 && standings) {
                    SetPoints(standings->m_HeaderFont, points);
                    SetPoints(standings->m_DetailFont, points);
                }
                custom = custom || players || standings;
            }
            if (!custom) continue;
            const QString name = QStringLiteral("layout %1 at %2").arg(form->m_Name).arg(points);
            EXPECT_TRUE(NoFaults(CheckLayout(*form, name, prefix)));
            for (CRepItem* item : form->m_Items) {
                const auto* row = dynamic_cast<const CRepItem_CustomPlayerStats*>(item);
                if (!row || !row->m_Generated) continue;
                const int set = row->m_ColumnsAcross + 1;
                const int printed = row->m_BlocksForFonts != 0 ? row->m_BlocksForFonts : set;
                if (points == 0) {
                    EXPECT_EQ(printed, set) << name.toStdString();
                    EXPECT_EQ(row->m_FigureStretch, 0) << name.toStdString();
                }
                if (printed < set) ++fewerAcross;
                if (row->m_FigureStretch != 0) ++figuresGaveRoom;
            }
        }
    }
    // The larger fonts are what the check is about: some table there must have needed fewer across, and
    // some one across must have had its figures give its names room.
    EXPECT_GT(fewerAcross, 0);
    EXPECT_GT(figuresGaveRoom, 0);
}

INSTANTIATE_TEST_SUITE_P(NameOrder, HardNamesEveryPageOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "SurnameFirst" : "ForenameFirst");
                         });

// The high-score tables and round highs four across at 12, 16 and 20 pt (their default fonts are checked
// with every display): a heading that cannot fit over its column is condensed or given room by the columns
// beside it, never cut; every bowler keeps the form that tells him from the league's others and every team
// the letters that tell it from the other teams, its venue beside it or not. Four across at 16 pt a column
// holds some fifteen letters beside its score, too few for Kathleen O'Sullivan beside Kathleen O'Brien or
// for a team's first word beside a five-figure pinfall: there the table prints its columns in blocks of
// fewer across. At the default fonts every table prints as many across as it shows.
TEST_F(HardNamesEveryPageTest, HighScoreTablesKeepTheirHeadingsWholeAtTheirLargerFonts) {
    OpenHardNamesLeague(false);
    int fewerAcross = 0;
    for (const int points : {0, 12, 16, 20}) {
        SCOPED_TRACE(points);
        for (CRepForm* form : doc.m_ReportForms) {
            // The tables the layout holds, not the copies a lay-out adds for their further blocks: the next
            // lay-out removes those.
            std::vector<HighScoreTableItem*> tables;
            for (CRepItem* item : form->m_Items)
                if (auto* table = dynamic_cast<HighScoreTableItem*>(item); table && !table->m_Generated)
                    tables.push_back(table);
            if (tables.empty()) continue;
            for (HighScoreTableItem* table : tables) {
                if (points == 0) continue;
                SetPoints(table->m_HeaderFont, points);
                SetPoints(table->m_DetailFont, points);
            }
            const QString name = QStringLiteral("layout %1 high scores at %2").arg(form->m_Name).arg(points);
            EXPECT_TRUE(NoFaults(CheckLayout(*form, name, QStringLiteral("hard-names"))));
            for (const HighScoreTableItem* table : tables) {
                if (points == 0) {
                    EXPECT_EQ(table->ColumnsAcross(), table->CountShownColumns()) << name.toStdString();
                }
                if (table->ColumnsAcross() < table->CountShownColumns()) ++fewerAcross;
            }
        }
    }
    // The larger fonts are what the check is about: some table there must have needed fewer across.
    EXPECT_GT(fewerAcross, 0);
}

// A league with an officer, bowlers, teams and a venue named in Hebrew and in Arabic, their telephone numbers
// international, beside names in Latin letters: on every display and layout each name reads in its own
// direction while the line reads left to right, so a number beside a right-to-left name reads as typed
// ("+972 (0)4 861 2345", never "2345 861 4(0) 972+"), a score stays first on its line, and a venue or a
// team stays after the name it follows. Read from where the glyphs are drawn, not from the text's order.
TEST_F(HardNamesEveryPageTest, RightToLeftNamesKeepEveryFieldInItsPlace) {
    OpenHardNamesLeague(false, [](CQuorvelDoc& writer) { GiveRightToLeftNames(writer); });
    readingOrder = RightToLeftNamesGiven();
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(QStringLiteral("right-to-left"))));
    // Every number was printed beside a right-to-left name somewhere: the check read something.
    for (const QString& number : readingOrder.numbers) EXPECT_TRUE(numbersRead.count(number)) << number.toStdString();
}

// Hebrew and Arabic names too long for their slots, as a club names its teams and a family its children:
// wherever a page cuts one, its "…" stands at its left, where the cut is, and not at its right before the
// name's first word (the check is part of PageFaults).
TEST_F(HardNamesEveryPageTest, LongRightToLeftNamesShowTheirCutAtTheirReadingEnd) {
    OpenHardNamesLeague(false, [](CQuorvelDoc& writer) {
        GiveRightToLeftNames(writer);
        writer.m_Teams[3]->m_Name = QString::fromUtf16(
            u"\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF \u05D4\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2 \u05E9\u05DC "
            u"\u05D7\u05D9\u05E4\u05D4 \u05E6\u05E4\u05D5\u05DF \u2013 \u05DC\u05D9\u05D2\u05EA "
            u"\u05D7\u05DE\u05D9\u05E9\u05D9");
        writer.m_Teams[4]->m_Name = QString::fromUtf16(
            u"\u0646\u0627\u062F\u064A \u0628\u064A\u0631\u0648\u062A \u0627\u0644\u062C\u0646\u0648\u0628\u064A "
            u"\u0644\u0644\u0628\u0648\u0644\u064A\u0646\u063A \u2013 \u0627\u0644\u062F\u0648\u0631\u064A "
            u"\u0627\u0644\u0645\u0645\u062A\u0627\u0632");
        CPlayer* bowler = writer.FindPlayer(writer.m_Teams[3]->m_Members[0]);
        ASSERT_NE(bowler, nullptr);
        bowler->m_Surname = QString::fromUtf16(
            u"\u05D1\u05DF-\u05D2\u05D5\u05E8\u05D9\u05D5\u05DF "
            u"\u05E8\u05D5\u05D6\u05E0\u05D1\u05DC\u05D5\u05DD-\u05D0\u05E9\u05DB\u05E0\u05D6\u05D9");
        bowler->MakeFullName();
    });
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(QStringLiteral("long-right-to-left"))));
    // Pages cut them: the check read something.
    EXPECT_GT(cutsRead, 0);
}

// Names that could move their neighbours: an override or an unclosed isolate typed into a name, an embedding
// in a team's name, a team and a venue in Arabic figures only, a Hebrew team's name with Latin letters and
// figures after its Hebrew. On every display and layout each stays inside its own field: the telephone
// number after it reads as typed, the venue stays after the team in its brackets, and a name that starts
// its line reads in its own direction, its figures where its direction puts them.
TEST_F(HardNamesEveryPageTest, NamesThatCouldMoveTheirNeighboursStayInTheirFields) {
    OpenHardNamesLeague(false, [](CQuorvelDoc& writer) {
        GiveRightToLeftNames(writer);
        GiveNamesThatMoveTheirNeighbours(writer);
    });
    readingOrder = NamesThatMoveTheirNeighboursGiven();
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(QStringLiteral("moving-names"))));
    for (const QString& number : readingOrder.numbers) EXPECT_TRUE(numbersRead.count(number)) << number.toStdString();
}

// Teams and bowlers named with nothing a reader sees (isolates, an override, a closer with nothing open),
// as a paste or a damaged file gives them, the league's first team among them, beside names in Hebrew and
// Arabic and names that could move their neighbours: every page of every display and layout is drawn in a
// bounded time, 300 s, where it takes some 3 s of processor time, and keeps the rules every page keeps.
TEST_F(HardNamesEveryPageTest, NamesOfNothingButDirectionControlsPrintOnEveryPage) {
    OpenHardNamesLeague(false, [](CQuorvelDoc& writer) {
        GiveRightToLeftNames(writer);
        GiveNamesThatMoveTheirNeighbours(writer);
        writer.m_Teams[0]->m_Name = QStringLiteral("\u2068");
        writer.m_Teams[1]->m_Name = QStringLiteral("\u2068\u2068\u2068");
        writer.m_Teams[2]->m_Name = QStringLiteral("\u2069\u202E");
        const std::pair<const char16_t*, const char16_t*> bowlers[] = {
            {u"\u2068", u"\u2068"}, {u"\u2069", u"\u202E"}, {u"\u2068\u2068", u"\u2066"}};
        for (std::size_t b = 0; b < std::size(bowlers); ++b) {
            CPlayer& bowler = *writer.m_Players[static_cast<int>(b)];
            bowler.m_Forename = QString::fromUtf16(bowlers[b].first);
            bowler.m_Surname = QString::fromUtf16(bowlers[b].second);
            bowler.MakeFullName();
        }
    });
    readingOrder = NamesThatMoveTheirNeighboursGiven();
    const TimeBound bound(std::chrono::seconds(300));
    EXPECT_TRUE(NoFaults(CheckEveryDisplay(QStringLiteral("control-names"))));
    EXPECT_TRUE(bound.Kept());
}

// The bowler of the league's highest game, whom the high-score tables list beside its venue.
CPlayer& HighestGameBowler(CQuorvelDoc& writer) {
    Evaluate(writer);
    return **std::max_element(writer.m_Players.begin(), writer.m_Players.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->m_HighGameScratch < b->m_HighGameScratch;
    });
}

// A bowler named in Arabic figures only, printed beside a venue named so too ("٣٠٠ (٢٤)"): figures that
// the line's own direction would run together into one right-to-left run, the venue before the name. They
// print as two fields, the name first and the venue after it in its brackets, each reading as typed.
TEST_F(HardNamesEveryPageTest, ABowlerAndHisVenueInArabicFiguresPrintAsTwoFields) {
    const QString name = QStringLiteral("\u0663\u0660\u0660");
    const QStringList venues = {QStringLiteral("\u0662\u0664"), QStringLiteral("\u0663\u0666"),
                                QStringLiteral("\u0664\u0668")};
    OpenHardNamesLeague(false, [&](CQuorvelDoc& writer) {
        CPlayer& best = HighestGameBowler(writer);
        best.m_Forename.clear();
        best.m_Surname = name;
        best.MakeFullName();
        for (int v = 0; v < writer.m_Venues.GetCount(); ++v) writer.m_Venues[v]->m_Texts[0] = venues[v % venues.size()];
    });
    std::vector<PaintedText> besideVenue;
    for (PaintedText& text : TextsHolding({name})) {
        const qsizetype at = text.text.indexOf(name);
        if (std::any_of(venues.begin(), venues.end(), [&](const QString& venue) {
                return text.text.indexOf(QStringLiteral("(") + venue + QStringLiteral(")"), at) > at;
            }))
            besideVenue.push_back(std::move(text));
    }
    ASSERT_FALSE(besideVenue.empty()) << "no page printed the bowler beside his venue";
    for (const PaintedText& text : besideVenue) EXPECT_FALSE(text.glyphX.empty()) << text.text.toStdString();
    EXPECT_TRUE(NoFaults(ReadingOrderFaults(besideVenue, QStringList{name} + venues, {})));
}

// A direction control typed into a name and never matched (an isolate opened, or closed without being
// opened, an override, an embedding) stays inside the name it was typed into: the rest of the line keeps
// its order, the telephone number after an officer's name reading as typed and the venue after a bowler's
// in its brackets. The names are stored as typed, their controls and all.
TEST_F(HardNamesEveryPageTest, AnUnmatchedDirectionControlInANameLeavesTheRestOfItsLineAlone) {
    const QString phone = QStringLiteral("+44 20 7946 0958");
    for (const char16_t control : {u'\u2066', u'\u2067', u'\u2068', u'\u2069', u'\u202E', u'\u202B'}) {
        const QString officer = QStringLiteral("Hendrik van der Merwe Jr.") + QChar(control);
        const QString surname = QStringLiteral("D'Arcy Jr.") + QChar(control);
        SCOPED_TRACE(static_cast<int>(control));
        WORD bowlerNumber = 0;
        OpenHardNamesLeague(false, [&](CQuorvelDoc& writer) {
            writer.m_PresidentName = officer;
            writer.m_PresidentPhone = phone;
            CPlayer& bowler = HighestGameBowler(writer);
            bowler.m_Surname = surname;
            bowler.MakeFullName();
            bowlerNumber = bowler.m_Number;
        });
        const CPlayer* bowler = doc.FindPlayer(bowlerNumber);
        ASSERT_NE(bowler, nullptr);
        // A page reads a text without its isolates.
        QStringList names = {officer, bowler->m_FullName};
        for (QString& named : names) named.removeIf([](QChar c) { return c >= u'\u2066' && c <= u'\u2069'; });
        QStringList venues;
        for (const CVenue* venue : doc.m_Venues) venues << venue->m_Texts[0];
        const std::vector<PaintedText> printed = TextsHolding(names);
        std::vector<PaintedText> lines;
        for (const auto& [named, after] : {std::pair{names[0], phone}, std::pair{names[1], QStringLiteral(" (")}}) {
            const std::size_t before = lines.size();
            for (const PaintedText& text : printed)
                if (text.text.contains(named) && text.text.indexOf(after, text.text.indexOf(named) + named.size()) > 0)
                    lines.push_back(text);
            EXPECT_GT(lines.size(), before) << "no line printed \"" << after.toStdString() << "\" after the name";
        }
        for (const PaintedText& text : lines) EXPECT_FALSE(text.glyphX.empty()) << text.text.toStdString();
        EXPECT_TRUE(NoFaults(ReadingOrderFaults(lines, names + venues, {phone})));
        EXPECT_EQ(doc.m_PresidentName, officer);
        EXPECT_EQ(bowler->m_Surname, surname);
    }
}

// A venue of one character, or none, shown beside names too long to keep it whole: every high-score table
// is fitted, at its default fonts and at 16 pt, and its pages keep the rule. A one-character venue once sent
// the venue's shortening round for ever.
TEST_F(HardNamesEveryPageTest, AVenueOfOneCharacterOrNoneIsFittedBesideLongNames) {
    for (const char* name : {"X", "\u9928", "\U0001F3B3", ""}) {
        SCOPED_TRACE(name);
        OpenHardNamesLeague(false, [&](CQuorvelDoc& writer) {
            for (CVenue* venue : writer.m_Venues) venue->m_Texts[0] = QString::fromUtf8(name);
        });
        for (const int points : {0, 16})
            for (CRepForm* form : doc.m_ReportForms) {
                bool highScores = false;
                for (CRepItem* item : form->m_Items)
                    if (auto* table = dynamic_cast<HighScoreTableItem*>(item)) {
                        highScores = true;
                        if (points == 0) continue;
                        SetPoints(table->m_HeaderFont, points);
                        SetPoints(table->m_DetailFont, points);
                    }
                if (!highScores) continue;
                const QString shown = QStringLiteral("layout %1 at %2").arg(form->m_Name).arg(points);
                EXPECT_TRUE(NoFaults(CheckLayout(*form, shown, QString())));
            }
    }
}

}  // namespace
