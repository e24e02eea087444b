#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "BenchLeagueBuilder.h"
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
#include "league/CFixture.h"
#include "league/CFontData.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/Competition.h"
#include "league/FontSlot.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Notes.h"
#include "reports/DrawnTexts.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/CRepItem_ResultSummary.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "reports/stats/HighScoreTableItem.h"
#include "shown/DisplayMode.h"
#include "support/HardNamesLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"
#include "support/SavedSample.h"

// Every page of every display, drawn through the real text metrics of the Liberation faces onto an image
// as the printer would draw it: nothing drawn over anything else, nothing outside the margins, and on the
// sample league every name whole and in its own face. A long-names league shows that the names that do
// not fit are condensed or shortened into their slots; pages asked for, and any page with faults, are
// kept in the build folder to be looked at (long-names-*.png).
namespace {

// The headings of the custom tables' columns in the league's layouts.
QStringList ColumnHeadings(const ShownLeague& shown) {
    QStringList headings;
    auto add = [&](const QString& heading) {
        if (!heading.isEmpty() && !headings.contains(heading)) headings << heading;
    };
    for (const CRepForm* form : shown.m_ReportForms)
        for (const CRepItem* item : form->m_Items) {
            if (const auto* players = dynamic_cast<const CRepItem_CustomPlayerStats*>(item))
                for (const CRepItem_PlayerItem* column : players->m_Columns) add(column->m_Heading);
            if (const auto* standings = dynamic_cast<const CRepItem_CustomStandings*>(item))
                for (const CRepItem_CustomItem* column : standings->m_Columns) add(column->m_Heading);
        }
    return headings;
}

// A display the menus offer beyond the shared table: the three-column fixture list and the outstanding
// matches.
struct ExtraCase {
    const char* name;
    std::vector<int> commands;
    std::function<void(HeadlessHost&)> answers;
};

// The rule of the pages a secretary posts: figures apart by a blank, numbers and addresses whole.
// The sizes a table is checked at: its default fonts (0), then from the smallest the font chooser offers a
// table to the largest, 24 points.
constexpr int kTableFontSizes[] = {0, 8, 12, 16, 20, 24};

// A font of `points`, as the font chooser stores it.
void SetPoints(CFontData& font, int points) {
    constexpr int kTwipsPerPoint = 20;
    font.m_Height = static_cast<std::int16_t>(-points * kTwipsPerPoint);
    font.m_PointSize = static_cast<BYTE>(points);
    font.m_TextHeight = 0;
}

const TextRule kPostedRule = [] {
    TextRule rule;
    rule.blankApart = true;
    rule.figuresWhole = true;
    return rule;
}();

// The bowlers each text on a page could be read as: "…" stands for any letters it took and a shortened
// forename's "." for the rest of the forename, the text read against every bowler of the league. A text
// that could be two bowlers of different whole names prints them alike; one that names a bowler by his
// forename and "…" alone ("Marg.…", "Bowler…" of "Bowler 12"), or by a bare "…", falls below the form that
// tells him from every other bowler. A captain's "(c)" and a starred name's "*" are the item's marks.
QStringList ToldApartFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed) {
    static const QRegularExpression surnameGone(QStringLiteral("^(\\S+\\.\\s*)?\\x{2026}"));
    QStringList faults;
    for (const PaintedText& painted : placed) {
        QString text = painted.text.trimmed();
        if (text.endsWith(QStringLiteral(" (c)"))) text.chop(4);
        if (text.startsWith(u'*')) text.remove(0, 1);
        if (!text.contains(u'\u2026') && !text.contains(u'.')) continue;
        QString pattern;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool shortened = text[i] == u'.' && i > 0 && text[i - 1].isLetter();
            // A character beyond the 16-bit plane (an emoji) is escaped whole: half of it is no pattern.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            pattern += text[i] == u'\u2026' || shortened ? QStringLiteral(".*")
                                                         : QRegularExpression::escape(text.mid(i, length));
            i += length - 1;
        }
        const QRegularExpression readAs(QRegularExpression::anchoredPattern(pattern));
        if (!readAs.isValid()) {
            faults << QStringLiteral("\"%1\" could not be read against the bowlers").arg(text);
            continue;
        }
        QStringList bowlers;
        for (const CPlayer* player : shown.m_Players)
            if (readAs.match(player->m_FullName).hasMatch() && !bowlers.contains(player->m_FullName))
                bowlers << player->m_FullName;
        if (bowlers.size() > 1)
            faults << QStringLiteral("\"%1\" could be any of %2").arg(text, bowlers.join(QStringLiteral(", ")));
        else if (bowlers.size() == 1 && surnameGone.match(text).hasMatch())
            faults << QStringLiteral("\"%1\": %2 below the form that tells him").arg(text, bowlers.front());
    }
    return faults;
}

class EveryPageFitsTest : public HeadlessUiTest {
protected:
    EveryPageFitsTest() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    // The sample league, or the same league with every name as long as the records let a secretary type
    // it: 30-character team names, 40-character bowlers (the captains among them), a 60-character
    // association with its sanction number.
    void OpenSample(bool longNames) {
        // As `make run` opens it: written to its file and read back.
        const QString error = OpenSavedSample(doc, folder.filePath(QStringLiteral("SampleLeague.tpb")));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        if (longNames) {
            int t = 0;
            for (CTeam* team : doc.m_Teams) {
                team->m_Name = QStringLiteral("Eastbridge Thunder Pins %1").arg(++t, 2, 10, QLatin1Char('0'));
                team->m_Name += QString(30 - team->m_Name.size(), u'x');
            }
            int p = 0;
            for (CPlayer* player : doc.m_Players) {
                player->m_Forename = QStringLiteral("Bartholomew");
                player->m_Surname = QStringLiteral("Fitzwilliam-Montgomery Sm%1").arg(++p, 3, 10, QLatin1Char('0'));
                player->MakeFullName();
            }
            doc.m_BowlingAssociation = QStringLiteral("The Eastbridge and Harbourside District Tenpin Bowling Assn");
            doc.m_SanctionNumber = QStringLiteral("ETA-24-017");
        }
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // The sample league in two divisions, with bowlers on no team (the floating substitutes) who paced a
    // game each, award categories and a layout of each kind of table, every table set to draw the most it can; with
    // long names or its own.
    void OpenEveryItemLeague(bool longNames, bool surnameFirst = false) {
        const QString path = folder.filePath(QStringLiteral("EveryItem.tpb"));
        {
            CQuorvelDoc writer;
            BuildEveryItemLeague(writer, longNames, surnameFirst);
            ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        }
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // A league built as the benchmarks build theirs: every team meeting every other in turn, every score
    // entered, both competitions, the default layout.
    void OpenBenchLeague(const BenchLeagueShape& shape) {
        BuildOpenedLeague(doc, shape);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // The texts painted on one page of the display shown.
    std::vector<PaintedText> PageTexts(int page) {
        view.m_CurrentPage = page;
        QImage image = BlankReportPage();
        TextKeepingDc dc(image, true);
        view.OnDraw(dc);
        return std::move(dc.painted);
    }

    // The rows' dates ("05 Jan 24") of every page of the display shown, page by page.
    std::vector<QStringList> RowDatesByPage() {
        static const QRegularExpression date(QStringLiteral("^\\d\\d [A-Z][a-z][a-z] \\d\\d$"));
        std::vector<QStringList> pages;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            QStringList dates;
            for (const PaintedText& text : PageTexts(page))
                if (date.match(text.text).hasMatch()) dates << text.text;
            pages.push_back(dates);
        }
        return pages;
    }

    // Draws every page of the display shown and returns the faults found, page by page, each naming the
    // page's PNG, kept for a look (the file prefix, when given, begins its name).
    QStringList CheckEveryPage(const QString& name, const TextRule& rule, const QString& pngPrefix) {
        QStringList faults;
        view.m_CurrentPage = 1;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            QImage image = BlankReportPage();
            std::vector<PaintedText> placed;
            std::vector<QLine> uprights;
            {
                TextKeepingDc dc(image, true);
                view.OnDraw(dc);
                placed = std::move(dc.painted);
                uprights = std::move(dc.uprights);
            }
            QStringList pageFaults = PageFaults(placed, rule, uprights);
            if (checkNames) pageFaults << printed_names::BowlerNameFaults(doc, placed);
            if (checkOneForm) pageFaults << printed_names::MixedFormFaults(doc, placed);
            if (checkTeamNames) pageFaults << TeamHeadingFaults(doc, placed);
            if (checkToldApart) pageFaults << ToldApartFaults(doc, placed);
            if (checkTeamsAlike) pageFaults << TeamsAlikeFaults(doc, placed);
            QString file = (pngPrefix.isEmpty() ? name : QStringLiteral("%1-%2").arg(pngPrefix, name)) +
                           QStringLiteral("-p%1.png").arg(page);
            file.replace(u' ', u'-');
            const QString kept = KeepPage(image, file, !pageFaults.isEmpty());
            for (const QString& fault : pageFaults)
                faults << QStringLiteral("%1, page %2 (%3): %4").arg(name).arg(page).arg(kept, fault);
        }
        return faults;
    }

    // Shows every display the menus offer, or those `wanted` names, then every layout of the league (named
    // "layout" and its name, wanted likewise), calling `shown` with each one's name and, for a layout, its form.
    void ShowEveryDisplay(const std::function<bool(const QString&)>& wanted,
                          const std::function<void(const QString&, const CRepForm*)>& shown) {
        for (const DisplayCase& display : DisplayCases()) {
            const QString name = QLatin1String(display.name);
            if (wanted && !wanted(name)) continue;
            SCOPED_TRACE(display.name);
            if (display.answers) display.answers(host);
            EXPECT_TRUE(router.Dispatch(display.command));
            shown(name, nullptr);
        }
        const std::vector<ExtraCase> extras = {
            {"fixtures by round in three columns",
             {ID_FIXTURES_THREE_COLUMNS, ID_FIXTURES_BY_ROUND},
             AcceptListDetails},
            {"fixtures outstanding", {ID_FIXTURES_OUTSTANDING}, {}},
        };
        for (const ExtraCase& extra : extras) {
            const QString name = QLatin1String(extra.name);
            if (wanted && !wanted(name)) continue;
            SCOPED_TRACE(extra.name);
            if (extra.answers) extra.answers(host);
            // The outstanding matches of the round after the last one bowled.
            const BYTE round = doc.m_CurrentRound;
            if (extra.commands.front() == ID_FIXTURES_OUTSTANDING) doc.m_CurrentRound = static_cast<BYTE>(round + 1);
            for (int command : extra.commands) EXPECT_TRUE(router.Dispatch(command));
            shown(name, nullptr);
            doc.m_CurrentRound = round;
        }
        for (CRepForm* form : doc.m_ReportForms) {
            const QString name = QStringLiteral("layout ") + form->m_Name;
            if (wanted && !wanted(name)) continue;
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayMode::CurrentReport);
            shown(name, form);
        }
    }

    // Every display the menus offer, or those `wanted` names, then every layout of the league.
    QStringList CheckEveryDisplay(const TextRule& rule, const QString& pngPrefix,
                                  const std::function<bool(const QString&)>& wanted = {}) {
        QStringList faults;
        ShowEveryDisplay(wanted, [&](const QString& name, const CRepForm* form) {
            faults << CheckEveryPage(name, rule, pngPrefix);
            if (form) faults << TitlesLeftAlone(*form);
        });
        return faults;
    }

    // The league's results summaries of a round, both layouts, handicap and scratch, at the default fonts
    // and at every size the font chooser offers a table, 8 points to 24, checked as posted pages: figures a
    // blank apart and whole, nothing off the page, every team's name keeping at least its first word.
    QStringList SummariesAtEveryFont(const QString& name) {
        auto form = std::make_unique<CRepForm>();
        form->m_Name = QStringLiteral("Summaries");
        for (const int points : kTableFontSizes)
            for (const BOOL matchHigh : {TRUE, FALSE})
                for (const BOOL handicap : {TRUE, FALSE}) {
                    auto* summary = form->m_Items.Emplace<CRepItem_ResultSummary>();
                    summary->m_Shown = &doc;
                    summary->ApplyDefaultFonts();
                    summary->m_WithMatchHigh = matchHigh;
                    summary->m_HandicapPoints = handicap;
                    summary->m_ScratchPoints = !handicap;
                    if (points == 0) continue;
                    for (CFontData* font :
                         {&summary->m_HeaderFont, &summary->m_DetailFont, &summary->m_WinFont, &summary->m_LoseFont})
                        SetPoints(*font, points);
                }
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
        view.ShowDisplay(DisplayMode::CurrentReport);
        checkTeamNames = true;
        // A heading condenses over its column, and its neighbours give way; it is never cut.
        TextRule rule = kPostedRule;
        rule.headings = QStringList{QStringLiteral("Team"), QStringLiteral("Tot"), QStringLiteral("Pts"),
                                    QStringLiteral("Total"), QStringLiteral("Match High Series")};
        for (int game = 1; game <= CFixture::kMaxGames; ++game) rule.headings << QStringLiteral("G%1").arg(game);
        return CheckEveryPage(name + QStringLiteral(" summaries"), rule, name);
    }

    // A table's title and headings print on the page of its first row, never alone at the foot of a page.
    static QStringList TitlesLeftAlone(const CRepForm& form) {
        QStringList faults;
        for (int i = 0; i + 1 < form.m_Items.GetCount(); ++i) {
            const CRepItem* item = form.m_Items[i];
            const CRepItem* next = form.m_Items[i + 1];
            if (!item->m_Generated && next->m_Generated && !IsPageHeading(next) && next->m_Page != item->m_Page)
                faults << QStringLiteral("layout %1, page %2: the title of \"%3\" without its first row")
                              .arg(form.m_Name)
                              .arg(item->m_Page)
                              .arg(item->GetName());
        }
        return faults;
    }

    // The posted rule with the league's column headings, every page also checked for texts read as two
    // bowlers or two teams, below a bowler's told-apart form, or cut inside a team's first word.
    TextRule PostedRuleTellingNamesApart() {
        checkToldApart = true;
        checkTeamsAlike = true;
        checkTeamNames = true;
        TextRule rule = kPostedRule;
        rule.headings = ColumnHeadings(doc);
        return rule;
    }

    QStringList CheckRecapSheets(const QString& prefix, const TextRule& rule, int tenths, const QString& pngPrefix,
                                 bool teamAverage = false, bool playerTables = true);

    // Whether each page's bowler names are checked too (printed_names::BowlerNameFaults).
    bool checkNames = false;
    // Whether each bowler must print in one form on each page (a recap sheet's).
    bool checkOneForm = false;
    // Whether each page's team names keep their first word whole, and no text is a bare "…".
    bool checkTeamNames = false;
    // Whether no text on a page could be read as two bowlers, nor as a bowler below his told-apart form.
    bool checkToldApart = false;
    // Whether no text on a page could be read as two teams.
    bool checkTeamsAlike = false;
    QTemporaryDir folder;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// The sample's names wider than the column their table gives them: the default player table's name column
// (a quarter of the line one across) and the three-column fixture list's thirds of the line, which the
// longest pair of names of a round overfills once its columns stand an em apart and its lane numbers two
// blanks from the names; and the one-across player table's "Gms", which stands a blank clear of "Diff"
// only a little condensed, with the captions beside it, condensed alike. Condensed, never shortened.
const TextRule kSampleRule{
    false,
    false,
    {QStringLiteral(" Jasper Dunmore (c)"), QStringLiteral("Midnight Gutters"), QStringLiteral("Harbour Gutters"),
     QStringLiteral("Crimson Spares"), QStringLiteral("Velvet Spares"), QStringLiteral("Lucky Strikers"),
     QStringLiteral("Silver Strikers"), QStringLiteral("Copper Hooks"), QStringLiteral("Gms"), QStringLiteral("Hcp"),
     QStringLiteral("Avg"), QStringLiteral("Pins"), QStringLiteral("Hgs"), QStringLiteral("Hss")}};
// Every kind of item with its own names: nothing shortened. The legacy three-column player statistics
// condense their captions ("Hcp", "Gms", "Pins") and, by team, the names beside them ("Dermot Dunmore",
// "*Jasper Dunmore", "Midnight Gutters"); the three-across custom player table its captions; the round
// highs their longest heading ("Rnd 12 Hi Team Series Hcp.").
const TextRule kEveryItemRule{false, true, {}};

TEST_F(EveryPageFitsTest, TheSampleLeaguePrintsEveryNameWholeAndNothingOverAnything) {
    OpenSample(false);
    TextRule rule = kSampleRule;
    rule.headings = ColumnHeadings(doc);
    EXPECT_EQ(CheckEveryDisplay(rule, QStringLiteral("sample-pages")).join(u'\n').toStdString(), "");
}

TEST_F(EveryPageFitsTest, LongNamesKeepToTheirSlotsOnEveryPage) {
    OpenSample(true);
    TextRule rule;
    checkNames = true;
    rule.headings = ColumnHeadings(doc);
    EXPECT_EQ(CheckEveryDisplay(rule, QStringLiteral("long-names")).join(u'\n').toStdString(), "");
}

// A league whose layouts hold every kind of layout item, each drawing the most columns it can: with its
// own names no name is narrowed or shortened, no heading cut and no figure near another; with long names
// every text keeps to its slot, the headings and figures still whole and apart.
TEST_F(EveryPageFitsTest, EveryItemKindPrintsItsOwnNamesWhole) {
    OpenEveryItemLeague(false);
    TextRule rule = kEveryItemRule;
    rule.headings = ColumnHeadings(doc);
    ASSERT_TRUE(rule.headings.contains(QStringLiteral("Gms")));
    EXPECT_EQ(CheckEveryDisplay(rule, QStringLiteral("every-item")).join(u'\n').toStdString(), "");
}

TEST_F(EveryPageFitsTest, EveryItemKindKeepsLongNamesToTheirSlots) {
    OpenEveryItemLeague(true);
    TextRule rule;
    checkNames = true;
    rule.headings = ColumnHeadings(doc);
    EXPECT_EQ(CheckEveryDisplay(rule, QStringLiteral("every-item-long")).join(u'\n').toStdString(), "");
}

// The same with the league's names surname first: the forename part, shortened, stands last.
TEST_F(EveryPageFitsTest, EveryItemKindTellsBowlersApartSurnameFirst) {
    OpenEveryItemLeague(true, true);
    checkNames = true;
    EXPECT_EQ(CheckEveryDisplay(TextRule{}, QStringLiteral("surname-first-long")).join(u'\n').toStdString(), "");
}

// Every bowler's name his own, still as long: the first letter of each surname marks the bowler's team,
// so that teammates keep their shared surname and no two bowlers of the league print alike, however short.
void GiveEveryBowlerHisOwnName(ShownLeague& shown) {
    constexpr int kLetters = 26;
    for (CPlayer* player : shown.m_Players) {
        player->m_Surname.front() = QChar(u'A' + player->m_TeamNumber % kLetters);
        player->MakeFullName();
    }
}

// Every form of recap sheet with the bowlers' names filled in: side by side and one team above the
// other, with and without the player table below, in fixed slots and packed by height, at the style's
// default fonts and with its heading and name fonts at 12 and 16 pt. Each text keeps inside its cell,
// clear of the rules; a caption too wide for its cell is condensed, never cut.
struct RecapSheets {
    bool sideBySide;
    bool playerStats;
    int perPage;  // the style's entry: 0 packed by height
};
const RecapSheets kRecapSheets[] = {{true, true, 2},  {true, false, 1}, {false, false, 2},
                                    {false, true, 2}, {true, true, 0},  {false, true, 0}};
// Heading and name fonts in tenths of a point, as the style's font buttons set them.
const int kRecapFontSizes[] = {100, 120, 160};

const TextRule kRecapRule = [] {
    TextRule rule;
    rule.clearOfRules = true;
    rule.blankApart = true;
    rule.headings = {QStringLiteral("Hcp"),       QStringLiteral("Avg"),         QStringLiteral("Ser"),
                     QStringLiteral("Scr "),      QStringLiteral("Hcp "),        QStringLiteral("Total"),
                     QStringLiteral("Signed"),    QStringLiteral("Total Scr"),   QStringLiteral("Total Hcp"),
                     QStringLiteral("Total H+S"), QStringLiteral("Points Scr"),  QStringLiteral("Points hcp"),
                     QStringLiteral("Pts"),       QStringLiteral("Match Played")};
    return rule;
}();

// The recap sheets of the current round in each form at one size of font (without `playerTables`, those
// forms without the player table), checked page by page; the pages are kept as PNGs, their names starting
// with `pngPrefix`.
QStringList EveryPageFitsTest::CheckRecapSheets(const QString& prefix, const TextRule& rule, int tenths,
                                                const QString& pngPrefix, bool teamAverage, bool playerTables) {
    QStringList faults;
    FontChoice font;
    font.pointSizeTenths = tenths;
    for (const RecapSheets& sheets : kRecapSheets) {
        if (sheets.playerStats && !playerTables) continue;
        const QString name =
            QStringLiteral("%1%2%3%4%5")
                .arg(prefix, sheets.sideBySide ? QString() : QStringLiteral(" stacked"),
                     sheets.playerStats ? QStringLiteral(" stats") : QString(),
                     sheets.perPage == 0 ? QStringLiteral(" economy") : QString(),
                     tenths == kRecapFontSizes[0] ? QString() : QStringLiteral(" %1pt").arg(tenths / 10));
        SCOPED_TRACE(name.toStdString());
        AcceptRound(host);
        host.ExpectDialog<CDlg_ScoresheetStyle>([&sheets, teamAverage](CDlg_ScoresheetStyle& d) {
            DialogDriver user(d);
            user.Check(CDlg_ScoresheetStyle::kIdFillInNames);
            user.Check(CDlg_ScoresheetStyle::kIdTeamAverage, teamAverage);
            user.Check(CDlg_ScoresheetStyle::kIdPlayerStats, sheets.playerStats);
            user.Check(CDlg_ScoresheetStyle::kIdSideBySide, sheets.sideBySide);
            user.Select(CDlg_ScoresheetStyle::kIdSheetsPerPage, sheets.perPage);
            user.Click(CDlg_ScoresheetStyle::kIdHeaderFont);
            user.Click(CDlg_ScoresheetStyle::kIdNameFont);
            user.Click(IDOK);
        });
        host.ExpectFont(font);
        host.ExpectFont(font);
        host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
        const BYTE round = doc.m_CurrentRound;
        EXPECT_TRUE(router.Dispatch(ID_FIXTURES_RECAP_SHEETS));
        EXPECT_EQ(doc.m_pScoreSheetStyle->m_HeaderFont.m_Height, -2 * tenths);
        EXPECT_EQ(doc.m_pScoreSheetStyle->m_NameFont.m_Height, -2 * tenths);
        faults << CheckEveryPage(name, rule, pngPrefix);
        doc.m_CurrentRound = round;
    }
    return faults;
}

// Teams of one night or one sponsor, whose names differ only at their end: four of a night that differ in
// their last word or letter, sponsor pairs of some twenty characters, and clubs of 93 characters that
// differ in their last word alone.
void GiveTeamsLongBeginnings(ShownLeague& shown) {
    const QStringList names = {
        QStringLiteral("Thursday Night Strike Force A"), QStringLiteral("Thursday Night Strike Force B"),
        QStringLiteral("Thursday Night Strike Force C"), QStringLiteral("Thursday Night Strike Force Reserves"),
        QStringLiteral("Royal Mail Eastbridge A"),       QStringLiteral("Royal Mail Eastbridge B"),
        QStringLiteral("Harbourside Tenpin A"),          QStringLiteral("Harbourside Tenpin B")};
    const QString club =
        QStringLiteral("The Eastbridge and Harbourside District Veterans' Tenpin Bowling and Social Club, Section");
    const QStringList sections = {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Upper"),
                                  QStringLiteral("Lower"), QStringLiteral("Outer"), QStringLiteral("Inner")};
    int t = 0;
    for (CTeam* team : shown.m_Teams) {
        const int k = t++;
        if (k < names.size()) {
            team->m_Name = names[k];
        } else {
            // 87 characters of the club's name, a blank and five of its section: 93.
            team->m_Name =
                club.left(87).leftJustified(87, u'x') + u' ' + sections[(k - names.size()) % sections.size()];
        }
    }
}

// Bowlers named in other scripts beside the long Latin names, captains among them: two-word Vietnamese
// forenames, Greek and Cyrillic names told apart only near their end, and the Hebrew and Arabic bowlers of
// the hard-names league.
void GiveNamesInOtherScripts(ShownLeague& shown) {
    GiveRightToLeftNames(shown);
    const std::pair<const char16_t*, const char16_t*> names[] = {
        {u"Th\u1ECB \u00C1nh", u"Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng Th\u1EA3o"},
        {u"Th\u1ECB \u00C1nh", u"Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng Linh"},
        {u"\u0393\u03B5\u03CE\u03C1\u03B3\u03B9\u03BF\u03C2",
         u"\u03A0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2-"
         u"\u039A\u03B1\u03C1\u03B1\u03BC\u03B1\u03BD\u03BB\u03AE\u03C2"},
        {u"\u0393\u03B9\u03AC\u03BD\u03BD\u03B7\u03C2",
         u"\u03A0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2-"
         u"\u039A\u03B1\u03C1\u03B1\u03BC\u03B1\u03BD\u03BB\u03AE\u03C2"},
        {u"\u0410\u043B\u0435\u043A\u0441\u0430\u043D\u0434\u0440\u0430",
         u"\u041A\u043E\u043D\u0441\u0442\u0430\u043D\u0442\u0438\u043D\u043E\u043F\u043E\u043B\u044C\u0441\u043A\u0430"
         u"\u044F-\u0418\u043B\u044C\u0438\u043D\u0430"},
        {u"\u0410\u043B\u0435\u043A\u0441\u0430\u043D\u0434\u0440",
         u"\u041A\u043E\u043D\u0441\u0442\u0430\u043D\u0442\u0438\u043D\u043E\u043F\u043E\u043B\u044C\u0441\u043A\u0438"
         u"\u0439-\u0418\u043B\u044C\u0438\u043D"}};
    // Each pair on the first two places of a team of its own, the first of them its captain.
    int k = 0;
    for (const auto& [forename, surname] : names) {
        CTeam& team = *shown.m_Teams[5 + k / 2];
        CPlayer* player = shown.FindPlayer(team.m_Members[k % 2]);
        ASSERT_NE(player, nullptr);
        if (k++ % 2 == 0) team.m_Captain = player->m_Number;
        player->m_Forename = QString::fromUtf16(forename);
        player->m_Surname = QString::fromUtf16(surname);
        player->MakeFullName();
    }
}

// The custom tables of the every-item league's layouts of tables (the player tables one, two and three
// across, as lists and team by team; the custom standings of every basis, the pyramids among them, beside
// the legacy tables at the league's own fonts) at every size the font chooser offers a table, under long
// names, teams that share long beginnings and names in other scripts: each page as posted (figures whole
// and a blank apart, headings whole, nothing off the paper), no text read as two bowlers or two teams or
// below a bowler's told-apart form, no team heading cut inside its first word or to a bare "…".
TEST_F(EveryPageFitsTest, CustomTablesKeepThePostedRuleAtEveryFont) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    Evaluate(doc);
    const TextRule rule = PostedRuleTellingNamesApart();
    QStringList faults;
    int tables = 0;
    for (const int points : kTableFontSizes) {
        SCOPED_TRACE(points);
        for (CRepForm* form : doc.m_ReportForms) {
            if (form->m_Name != QLatin1String("Standings") && form->m_Name != QLatin1String("Player statistics"))
                continue;
            bool custom = false;
            for (CRepItem* item : form->m_Items) {
                auto* players = dynamic_cast<CRepItem_CustomPlayerStats*>(item);
                auto* standings = dynamic_cast<CRepItem_CustomStandings*>(item);
                CFontData* header = players ? &players->m_HeaderFont : standings ? &standings->m_HeaderFont : nullptr;
                CFontData* detail = players ? &players->m_DetailFont : standings ? &standings->m_DetailFont : nullptr;
                if (!header || item->m_Generated) continue;
                custom = true;
                ++tables;
                if (points == 0) continue;
                SetPoints(*header, points);
                SetPoints(*detail, points);
            }
            if (!custom) continue;
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayMode::CurrentReport);
            faults << CheckEveryPage(QStringLiteral("layout %1 at %2 pt").arg(form->m_Name).arg(points), rule,
                                     QStringLiteral("custom-tables"));
        }
    }
    // Both layouts, each table at every size: the player tables and the custom standings.
    EXPECT_EQ(tables, (12 + 5) * static_cast<int>(std::size(kTableFontSizes)));
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// The older standings (points, combined and pyramid, both competitions) and player statistics (ranked and
// team by team, three and two across) of layouts saved by earlier versions draw in the league's general
// fonts. At every size the font chooser offers them, under long names, teams that share long beginnings and
// names in other scripts, each page keeps the posted rule: nothing over anything or off the paper, figures
// whole and a blank apart, captions whole, no text read as two bowlers or two teams, nor below a bowler's
// told-apart form, no team heading cut inside its first word.
TEST_F(EveryPageFitsTest, LegacyTablesKeepThePostedRuleAtEveryFont) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    Evaluate(doc);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Legacy tables");
    for (const BYTE kind :
         {CRepItem_Standings::kPointsTable, CRepItem_Standings::kWonLost, CRepItem_Standings::kPyramid})
        for (const BYTE basis : {0, 1}) {
            auto* standings = form->m_Items.Emplace<CRepItem_Standings>();
            standings->m_Shown = &doc;
            standings->m_StandingsKind = kind;
            standings->m_Basis = basis;
        }
    for (const BOOL byTeam : {FALSE, TRUE})
        for (const BOOL two : {FALSE, TRUE}) {
            auto* players = form->m_Items.Emplace<CRepItem_PlayerStats>();
            players->m_Shown = &doc;
            players->m_ByTeam = byTeam;
            players->m_TwoColumns = two;
            players->m_Basis = 1;
            players->m_SexFilter = 3;
        }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    checkToldApart = true;
    checkTeamsAlike = true;
    checkTeamNames = true;
    TextRule rule = kPostedRule;
    rule.headings = QStringList{
        QStringLiteral("Team"),   QStringLiteral("Pos"),    QStringLiteral("Points"),  QStringLiteral("Won"),
        QStringLiteral("Lost"),   QStringLiteral("Pct"),    QStringLiteral("Pins(S)"), QStringLiteral("Pins(H)"),
        QStringLiteral("Avg(S)"), QStringLiteral("Avg(H)"), QStringLiteral("Gms"),     QStringLiteral("Games"),
        QStringLiteral("Hgs"),    QStringLiteral("Hss"),    QStringLiteral("Hgh"),     QStringLiteral("Hsh"),
        QStringLiteral("Name"),   QStringLiteral("Hcp"),    QStringLiteral("Avg"),     QStringLiteral("Pins")};
    // The general fonts as the league has them, then at each size.
    const std::array<FontSlot::Slot, 2> slots = {FontSlot::GeneralDetail, FontSlot::GeneralHeader};
    for (const FontSlot::Slot slot : slots)
        if (!doc.m_pFontSlots[slot]) doc.m_pFontSlots[slot] = std::make_unique<CFontData>();
    QStringList faults;
    for (const int points : kTableFontSizes) {
        SCOPED_TRACE(points);
        if (points != 0)
            for (const FontSlot::Slot slot : slots) SetPoints(*doc.m_pFontSlots[slot], points);
        view.ShowDisplay(DisplayMode::CurrentReport);
        faults << CheckEveryPage(QStringLiteral("legacy tables at %1 pt").arg(points), rule,
                                 QStringLiteral("legacy-tables"));
    }
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// Such teams on every display and layout, and in the results summaries at every font: no text a page
// prints could be two of them, whatever the room its item gives a team's name.
TEST_F(EveryPageFitsTest, TeamsThatShareLongBeginningsAreToldApartOnEveryPage) {
    OpenEveryItemLeague(false);
    GiveTeamsLongBeginnings(doc);
    ASSERT_GT(doc.m_Teams.GetCount(), 8);
    Evaluate(doc);
    checkTeamsAlike = true;
    TextRule rule;
    rule.headings = ColumnHeadings(doc);
    QStringList faults = CheckEveryDisplay(rule, QStringLiteral("shared-beginnings"));
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    EXPECT_EQ(SummariesAtEveryFont(QStringLiteral("shared-beginnings")).join(u'\n').toStdString(), "");
}

// Such teams where their names share a line with other texts: the recap sheets' next opponents (side by
// side, stacked and packed by height), a folded team in the captains list, the adjusted matches' lines of
// the points report (two teams and the adjustments) and the late games list (the round and date, then two
// teams either side of "v"). No text could be two of the teams, and none runs over another or off the page.
TEST_F(EveryPageFitsTest, TeamsThatShareLongBeginningsAreToldApartBesideOtherTexts) {
    OpenEveryItemLeague(false);
    GiveTeamsLongBeginnings(doc);
    doc.m_Teams[0]->m_Folded = TRUE;
    doc.m_Teams[doc.m_Teams.GetCount() - 1]->m_Folded = TRUE;
    for (CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_Round == doc.m_CurrentRound) fixture->m_PointsAdjust = {2, -2, 1, 0};
    Evaluate(doc);
    checkTeamsAlike = true;
    QStringList faults;
    doc.m_pScoreSheetStyle->m_PrintNextOpponents = 1;
    faults << CheckRecapSheets(QStringLiteral("next opponents"), kRecapRule, kRecapFontSizes[0],
                               QStringLiteral("shared-beginnings"));
    const TextRule rule;
    EXPECT_TRUE(router.Dispatch(ID_TEAM_CAPTAINS_LIST));
    faults << CheckEveryPage(QStringLiteral("captains"), rule, QStringLiteral("shared-beginnings"));
    EXPECT_TRUE(router.Dispatch(ID_POINTS_REPORT));
    ASSERT_EQ(doc.m_DisplayMode, DisplayMode::GeneralItems);
    faults << CheckEveryPage(QStringLiteral("points adjusted"), rule, QStringLiteral("shared-beginnings"));
    // The matches of the round after the last one bowled are late once it is the current round.
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Late games");
    auto* late = form->m_Items.Emplace<CRepItem_LateGames>();
    late->m_Shown = &doc;
    late->ApplyDefaultFonts();
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    const BYTE round = doc.m_CurrentRound;
    doc.m_CurrentRound = static_cast<BYTE>(round + 1);
    view.ShowDisplay(DisplayMode::CurrentReport);
    faults << CheckEveryPage(QStringLiteral("late games"), rule, QStringLiteral("shared-beginnings"));
    doc.m_CurrentRound = round;
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// Teams told apart only by their last words, on the recap sheets that print the team's average beside its
// name in the heading (stacked, "Lane 1" before it) and with the next opponents, at every size the style's
// font buttons are tried at: the heading and the next opponents' line name every team in a form no other
// team could have, the team's average giving way first. At 16 pt the average once stayed whole and cut the
// names to "Lane 2  Harbourside Te…" for two teams. Two watches of one police station, told apart only past
// the width "Lane 4" leaves at 16 pt, and 20 pt: where the told-apart form cannot follow the lane, the lane
// and the name take a row of their own rather than print "Lane 4  Eastbridge Poli…" for both. At 20 pt a
// sheet with its player table has no room for such a row on its page: its player table runs on to the
// next page rather than the sheet print two teams alike.
TEST_F(EveryPageFitsTest, RecapSheetsPrintingTheTeamAverageTellTeamsApartInTheirHeadings) {
    OpenEveryItemLeague(false);
    GiveTeamsLongBeginnings(doc);
    doc.m_Teams[2]->m_Name = QStringLiteral("Eastbridge Police Red Watch");
    doc.m_Teams[3]->m_Name = QStringLiteral("Eastbridge Police Blue Watch");
    doc.m_TeamHandicap = TRUE;
    Evaluate(doc);
    checkTeamsAlike = true;
    doc.m_pScoreSheetStyle->m_PrintNextOpponents = 1;
    QStringList faults;
    for (const int tenths : {100, 120, 160, 200})
        faults << CheckRecapSheets(QStringLiteral("teams alike"), kRecapRule, tenths, QStringLiteral("teams-alike"),
                                   true);
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// The long names in both name orders: the rows and the table give way by the same rule and print each
// bowler alike, above the bottom margin. The larger fonts are the same whichever way the names stand.
TEST_F(EveryPageFitsTest, RecapSheetsFillInLongNamesByTheBowlerRule) {
    for (const bool surnameFirst : {false, true}) {
        OpenEveryItemLeague(true, surnameFirst);
        GiveEveryBowlerHisOwnName(doc);
        checkNames = true;
        checkOneForm = true;
        checkToldApart = true;
        for (const int tenths : kRecapFontSizes) {
            if (surnameFirst && tenths != kRecapFontSizes[0]) continue;
            const QString prefix =
                surnameFirst ? QStringLiteral("recap names surname first") : QStringLiteral("recap names");
            EXPECT_EQ(CheckRecapSheets(prefix, kRecapRule, tenths, QStringLiteral("long")).join(u'\n').toStdString(),
                      "");
        }
    }
}

// A four-game league's sheets have the narrowest cells: the captions of every game and total column and
// the total rows' labels beside "Signed", "Pts" and "Match Played" still keep within their cells at 16 pt,
// a word space from each other, with every figure whole; with the bowlers' own handicaps and with team
// handicaps, whose sheets put "Avg" in the handicap column, and those printing the team average with each
// game's team handicap ("-587") filled in. Every bowler keeps at least the form that tells him from every
// other bowler of the league: the bench's names ("Bowler 12"), whole names only, and the long ones, among
// them namesakes whose surnames differ only near their end. A half too narrow for that prints the sheet
// stacked.
TEST_F(EveryPageFitsTest, FourGameRecapSheetsKeepTheirCaptionsInTheirCellsAtEveryFont) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 14});
    checkNames = true;
    checkOneForm = true;
    checkToldApart = true;
    TextRule rule = kRecapRule;
    rule.figuresWhole = true;
    for (const bool longNames : {false, true}) {
        // Every team's bowlers their own surnames: no two of one whole name on different sheets of a page.
        if (longNames) {
            GiveLongNames(doc);
            GiveEveryBowlerHisOwnName(doc);
        }
        for (const BOOL teamHandicap : {FALSE, TRUE}) {
            doc.m_TeamHandicap = teamHandicap;
            Evaluate(doc);
            for (const bool teamAverage : {false, true}) {
                if (teamAverage && !teamHandicap) continue;
                const QString prefix = QStringLiteral("%1%2%3").arg(
                    teamHandicap ? QStringLiteral("team handicap recap") : QStringLiteral("recap"),
                    teamAverage ? QStringLiteral(" team average") : QString(),
                    longNames ? QStringLiteral(" long names") : QString());
                for (const int tenths : kRecapFontSizes)
                    EXPECT_EQ(CheckRecapSheets(prefix, rule, tenths, QStringLiteral("four-games"), teamAverage)
                                  .join(u'\n')
                                  .toStdString(),
                              "");
            }
        }
    }
}

// The treasurer's sheet listing every team's members, some with arrears, under long team and bowler
// names: each name keeps to its side's column, shortened by the bowler rule, its arrears whole beside it.
TEST_F(EveryPageFitsTest, TreasurersSheetsKeepLongNamesToTheirColumns) {
    for (const bool surnameFirst : {false, true}) {
        OpenEveryItemLeague(true, surnameFirst);
        checkNames = true;
        doc.m_TreasurerListsPlayers = TRUE;
        int p = 0;
        for (CPlayer* player : doc.m_Players) player->m_Arrears = ++p % 2 == 0 ? 1234567 : 0;
        for (CTeam* team : doc.m_Teams) team->m_Arrears = -98765;
        const QString name = surnameFirst ? QStringLiteral("treasurer surname first") : QStringLiteral("treasurer");
        SCOPED_TRACE(name.toStdString());
        AcceptRound(host);
        EXPECT_TRUE(router.Dispatch(ID_VIEW_TREASURER));
        EXPECT_EQ(CheckEveryPage(name, TextRule{}, QStringLiteral("long")).join(u'\n').toStdString(), "");
    }
}

// ---- Pages a secretary posts: figures apart by a blank, numbers and addresses whole ----

// International telephone numbers on every bowler, four address lines and a postcode on every bowler and
// venue: what a secretary rings or posts to, printed whole on every page.
void GiveInternationalContacts(ShownLeague& shown) {
    int p = 0;
    for (CPlayer* player : shown.m_Players) {
        ++p;
        player->m_PhoneHome = QStringLiteral("+44 (0)20 7946 %1 ext. 2210").arg(p, 4, 10, QLatin1Char('0'));
        player->m_PhoneWork = QStringLiteral("+353 (0)1 555 %1").arg(p, 4, 10, QLatin1Char('0'));
        player->m_PhoneMobile = QStringLiteral("+44 (0)7700 900%1").arg(p % 1000, 3, 10, QLatin1Char('0'));
        player->m_Address1 = QStringLiteral("Flat %1, Kingsbury Road Mansions").arg(p);
        player->m_Address2 = QStringLiteral("Upper Kingsbury");
        player->m_Address3 = QStringLiteral("Eastbridge-on-Harbourside");
        player->m_Address4 = QStringLiteral("Harbourshire");
        player->m_Postcode = QStringLiteral("EB12 9ZZ");
    }
    for (CVenue* venue : shown.m_Venues) {
        venue->m_Texts[1] = QStringLiteral("Unit 14, Kingsbury Road Retail Park");
        venue->m_Texts[2] = QStringLiteral("Upper Kingsbury");
        venue->m_Texts[3] = QStringLiteral("Eastbridge-on-Harbourside");
        venue->m_Texts[4] = QStringLiteral("Harbourshire");
        venue->m_Texts[5] = QStringLiteral("EB12 9ZZ");
        venue->m_Texts[6] = QStringLiteral("+44 (0)1632 960 123 ext. 45");
    }
}

// Every bowler's sheet and every display of the sample and of the every-item league (whose bowlers on no
// team list their numbers as floating substitutes), with those numbers and addresses.
TEST_F(EveryPageFitsTest, InternationalNumbersAndLongAddressesPrintWhole) {
    OpenSample(false);
    GiveInternationalContacts(doc);
    EXPECT_EQ(CheckEveryDisplay(kPostedRule, QStringLiteral("contacts")).join(u'\n').toStdString(), "");
}

TEST_F(EveryPageFitsTest, FloatingSubstitutesKeepInternationalNumbersWhole) {
    OpenEveryItemLeague(false);
    GiveInternationalContacts(doc);
    EXPECT_EQ(CheckEveryDisplay(kPostedRule, QStringLiteral("contacts-every-item")).join(u'\n').toStdString(), "");
}

// The floating substitutes one and two a line, with those numbers, at every size the font chooser offers:
// every number whole and inside the margins (below the name, or a line each, where it cannot stand beside
// it), no caption touching its neighbour, no name read as another bowler or below its told-apart form.
TEST_F(EveryPageFitsTest, FloatingSubstitutesKeepTheirNumbersWholeAtEveryFont) {
    OpenEveryItemLeague(false);
    GiveInternationalContacts(doc);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Floaters");
    for (const int points : kTableFontSizes)
        for (const BYTE twoPerLine : {BYTE{0}, BYTE{1}}) {
            auto* floaters = form->m_Items.Emplace<CRepItem_Floaters>();
            floaters->m_Shown = &doc;
            floaters->ApplyDefaultFonts();
            floaters->m_TwoPerLine = twoPerLine;
            if (points == 0) continue;
            for (CFontData* font : {&floaters->m_HeaderFont, &floaters->m_DetailFont}) SetPoints(*font, points);
        }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    view.ShowDisplay(DisplayMode::CurrentReport);
    checkToldApart = true;
    EXPECT_EQ(CheckEveryPage(QStringLiteral("floating substitutes"), kPostedRule, QStringLiteral("floaters"))
                  .join(u'\n')
                  .toStdString(),
              "");
}

// Venues of every length a secretary may type, shown beside the names: one character of each kind ("X",
// a CJK ideograph, an emoji outside the basic plane), none at all, and a long one; the league's nights
// taking them in turn, so that high scores stand at each of them.
void GiveVenuesOfEveryLength(ShownLeague& shown) {
    const QStringList names = {QStringLiteral("X"), QStringLiteral("\u9928"), QStringLiteral("\U0001F3B3"), QString(),
                               QStringLiteral("St. John's Wood Tenpin & Family Leisure Centre")};
    ASSERT_GE(shown.m_Venues.GetCount(), 1);
    const std::array<BYTE, 4> lanes = shown.m_Venues[0]->m_Options;
    while (shown.m_Venues.GetCount() < names.size()) {
        auto* venue = shown.m_Venues.Emplace<CVenue>();
        venue->m_Id = static_cast<BYTE>(shown.m_Venues.GetCount());
        venue->m_Options = lanes;
    }
    std::vector<BYTE> ids;
    for (int v = 0; v < names.size(); ++v) {
        shown.m_Venues[v]->m_Texts[0] = names[v];
        ids.push_back(shown.m_Venues[v]->m_Id);
    }
    for (CFixture* fixture : shown.m_Fixtures) fixture->m_VenueId = ids[fixture->m_Round % ids.size()];
    shown.m_ShowVenueInReports = TRUE;
}

// The high-score tables at one size: bowlers' high games and series beside their venues, scratch and
// handicap; the ranked bowlers of every other statistic under their filters; teams' games and series
// beside their venues and their averages and pinfalls; the round's highs of bowlers and teams.
void AddHighScoreTables(ShownLeague& shown, CRepForm& form, int points) {
    using P = CRepItem_HiPlayers;
    using T = CRepItem_HiTeam;
    auto add = [&](HighScoreTableItem* table, std::array<BYTE, 4> stats, std::array<BYTE, 4> basis) {
        table->m_Shown = &shown;
        table->ApplyDefaultFonts();
        table->m_NumberToList = 6;
        table->m_ColStat = stats;
        table->m_ColBasis = basis;
        if (points == 0) return;
        SetPoints(table->m_HeaderFont, points);
        SetPoints(table->m_DetailFont, points);
    };
    auto* venues = form.m_Items.Emplace<P>();
    add(venues, {P::Game, P::Game, P::Series, P::Series}, {0, 1, 0, 1});
    venues->m_ColSex = {3, 3, 3, 3};
    auto* ranked = form.m_Items.Emplace<P>();
    add(ranked, {P::Average, P::MostImproved, P::PctWins, P::Game1}, {1, 0, 1, 0});
    ranked->m_ColSex = {0, 1, 3, 2};
    ranked->m_ColCategory = {2, 0, 0, 1};
    add(form.m_Items.Emplace<T>(), {T::Game, T::Game, T::Series, T::Series}, {0, 1, 0, 1});
    add(form.m_Items.Emplace<T>(), {T::Average, T::PinFall, T::Average, T::PinFall}, {0, 0, 1, 1});
    auto* round = form.m_Items.Emplace<CRepItem_HiWeek>();
    add(round, {0, 1, 0, 1}, {1, 0, 0, 1});
    round->m_ColSex = {3, 3, 3, 3};
    round->m_ColTeam = {FALSE, FALSE, TRUE, TRUE};
}

// The high-score tables of bowlers and teams, and the venues' own high scores, at every size the font
// chooser offers, beside venues of one character, of none and of many, under long bowlers' names and
// teams that share long beginnings: each table as tall as its fonts make it (no row over its heading,
// none below the margin), every figure whole, and no name printed so that it could be another's.
TEST_F(EveryPageFitsTest, HighScoreTablesKeepTheirRowsAndNamesAtEveryFont) {
    OpenEveryItemLeague(true);
    GiveTeamsLongBeginnings(doc);
    GiveVenuesOfEveryLength(doc);
    Evaluate(doc);
    checkToldApart = true;
    checkTeamsAlike = true;
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("High scores at every size");
    for (const int points : kTableFontSizes) AddHighScoreTables(doc, *form, points);
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    view.ShowDisplay(DisplayMode::CurrentReport);
    QStringList faults = CheckEveryPage(QStringLiteral("high scores"), kPostedRule, QStringLiteral("high-scores"));
    for (const int points : kTableFontSizes) {
        SCOPED_TRACE(points);
        if (points != 0) {
            SetPoints(doc.m_VenueHeaderFont, points);
            SetPoints(doc.m_VenueDetailFont, points);
        }
        EXPECT_TRUE(router.Dispatch(ID_VENUES_DISPLAY_REPORT));
        const QString name = QStringLiteral("venue high scores %1 pt").arg(points);
        faults << CheckEveryPage(name, kPostedRule, QStringLiteral("high-scores"));
        // A venue's rows print the date beside the name: read without it, the name still tells its bowler.
        static const QRegularExpression date(QStringLiteral("\\s+\\(?\\d\\d [A-Z][a-z][a-z] \\d\\d\\)?$"));
        for (int page = 1; page <= view.m_PageCount; ++page) {
            std::vector<PaintedText> texts = PageTexts(page);
            for (PaintedText& text : texts) text.text.remove(date);
            for (const QString& fault : ToldApartFaults(doc, texts))
                faults << QStringLiteral("%1, page %2: %3").arg(name).arg(page).arg(fault);
        }
    }
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// A high-score table whose names need more room than its columns side by side leave them at its fonts
// prints its columns in blocks, each below the one before and carried over to a page of its own where the
// page is full: every block starts at the table's left edge, as its first block does, never alone in a
// column's place in the middle of the line.
TEST_F(EveryPageFitsTest, HighScoreBlocksStartWhereTheirTableStarts) {
    OpenEveryItemLeague(true);
    GiveTeamsLongBeginnings(doc);
    GiveVenuesOfEveryLength(doc);
    Evaluate(doc);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("High scores in blocks");
    for (const int points : kTableFontSizes) AddHighScoreTables(doc, *form, points);
    CRepForm& shown = *doc.m_ReportForms.AddTail(std::move(form));
    doc.m_pCurrentReport = &shown;
    view.ShowDisplay(DisplayMode::CurrentReport);
    // The view lays the report out as it draws a page.
    PageTexts(1);
    // The left edge of what an item draws, as its layout placed it.
    auto leftEdge = [](CRepItem& item) {
        RecordingDc dc;
        item.Draw(dc, PrintInfo{item.m_Page, item.m_Page});
        int left = kReportRightEdge;
        for (const DrawnText& text : DrawnTexts(dc)) left = std::min(left, text.at.x());
        return left;
    };
    int carried = 0;
    for (int i = 0; i + 1 < shown.m_Items.GetCount(); ++i) {
        auto* first = dynamic_cast<HighScoreTableItem*>(shown.m_Items[i]);
        if (!first || first->m_Generated || !shown.m_Items[i + 1]->m_Generated) continue;
        const std::string table =
            first->FullHeading(0).toStdString() + " at " + std::to_string(first->m_DetailFont.m_PointSize) + " pt";
        EXPECT_EQ(leftEdge(*first), kReportLeftEdge) << table;
        for (int b = i + 1; b < shown.m_Items.GetCount() && shown.m_Items[b]->m_Generated; ++b) {
            CRepItem& block = *shown.m_Items[b];
            carried += block.m_Page != first->m_Page ? 1 : 0;
            EXPECT_EQ(leftEdge(block), kReportLeftEdge) << table << ", a block on page " << block.m_Page;
        }
    }
    // The largest sizes print tables in blocks, some of them carried over.
    EXPECT_GT(carried, 0);
}

// The Hi Awards table four across at every size the font chooser offers, under long names and names in
// other scripts: each page as posted (figures whole and a blank apart, nothing off the paper) and no
// bowler printed below the form that tells him apart, the table printing fewer across where four leave
// its names too little room.
TEST_F(EveryPageFitsTest, TheHiAwardsTableKeepsThePostedRuleAtEveryFont) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    Evaluate(doc);
    checkToldApart = true;
    CRepForm* awards = nullptr;
    CRepItem_Awards* table = nullptr;
    for (CRepForm* form : doc.m_ReportForms)
        for (CRepItem* item : form->m_Items)
            if (auto* kind = dynamic_cast<CRepItem_Awards*>(item); kind && !kind->m_IndividualStyle) {
                awards = form;
                table = kind;
            }
    ASSERT_NE(table, nullptr);
    QStringList faults;
    for (const int points : kTableFontSizes) {
        SCOPED_TRACE(points);
        if (points != 0) {
            SetPoints(table->m_HeaderFont, points);
            SetPoints(table->m_DetailFont, points);
        }
        doc.m_pCurrentReport = awards;
        view.ShowDisplay(DisplayMode::CurrentReport);
        faults << CheckEveryPage(QStringLiteral("awards at %1 pt").arg(points), kPostedRule, QStringLiteral("awards"));
        // Bowlers in every column to tell apart.
        int cells = 0;
        for (const std::vector<CRepItem_Awards::TableCell>& column : table->m_TableCells)
            cells += static_cast<int>(column.size());
        EXPECT_GT(cells, 4);
    }
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// The custom player tables, one, two and three across, as lists and team by team, at every size the font
// chooser offers a table: the captions of a table's heading line are condensed alike, so that none
// ("Avg", "Diff") prints larger than the ones beside it.
TEST_F(EveryPageFitsTest, CustomPlayerTablesCondenseTheirCaptionsAlike) {
    OpenEveryItemLeague(true);
    CRepForm* players = nullptr;
    for (CRepForm* form : doc.m_ReportForms)
        if (form->m_Name == QLatin1String("Player statistics")) players = form;
    ASSERT_NE(players, nullptr);
    // The legacy tables beside them keep their own captions.
    players->m_Items.RemoveIf(
        [](const CRepItem* item) { return !dynamic_cast<const CRepItem_CustomPlayerStats*>(item); });
    ASSERT_EQ(players->m_Items.GetCount(), 12);
    const QStringList captions = ColumnHeadings(doc);
    QStringList faults;
    int condensed = 0;
    for (const int points : kTableFontSizes) {
        for (CRepItem* item : players->m_Items) {
            // A lay-out adds items of its own (further pages) among the tables.
            auto* table = dynamic_cast<CRepItem_CustomPlayerStats*>(item);
            if (points == 0 || !table || table->m_Generated) continue;
            SetPoints(table->m_HeaderFont, points);
            SetPoints(table->m_DetailFont, points);
        }
        doc.m_pCurrentReport = players;
        view.ShowDisplay(DisplayMode::CurrentReport);
        for (int page = 1; page <= view.m_PageCount; ++page) {
            std::vector<PaintedText> texts = PageTexts(page);
            std::erase_if(texts, [&](const PaintedText& text) { return !captions.contains(text.text.trimmed()); });
            for (const PaintedText& caption : texts) {
                condensed += caption.stretch < kFontStretchNormal ? 1 : 0;
                // The captions on its line, left to right, each with its stretch.
                QStringList line;
                bool alike = true;
                for (const PaintedText& beside : texts) {
                    if (caption.ink.top() > beside.ink.bottom() || beside.ink.top() > caption.ink.bottom()) continue;
                    alike = alike && beside.stretch == caption.stretch;
                    line << QStringLiteral("%1 %2 %").arg(beside.text.trimmed()).arg(beside.stretch);
                }
                if (!alike)
                    faults << QStringLiteral("%1 pt, page %2: %3")
                                  .arg(points)
                                  .arg(page)
                                  .arg(line.join(QStringLiteral(", ")));
            }
        }
    }
    faults.removeDuplicates();
    // Some captions need condensing at all: the check has something to compare.
    EXPECT_GT(condensed, 0);
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// The displays of a league built as the benchmarks build theirs: it has no venues and no juniors, whose
// commands are not offered; the fixture list by round of many rounds adds nothing the list by team does
// not show.
bool BenchDisplay(const QString& display) {
    return !display.startsWith(QLatin1String("venue")) && !display.startsWith(QLatin1String("junior")) &&
           !display.startsWith(QLatin1String("fixtures by round")) && display != QLatin1String("fixtures outstanding");
}

// The largest league the program is made for (fifty teams of five, four games, 98 rounds): its series with
// handicap pass a thousand, its player sheets and full team details run over more than one page.
TEST_F(EveryPageFitsTest, TheLargestLeagueKeepsEveryFigureApartOnEveryPage) {
    OpenBenchLeague(kLargestLeague);
    EXPECT_EQ(CheckEveryDisplay(kPostedRule, QStringLiteral("largest"), BenchDisplay).join(u'\n').toStdString(), "");
}

// A small four-game handicap league whose bowlers' series with handicap pass a thousand: every display.
TEST_F(EveryPageFitsTest, AFourGameLeaguesThousandSeriesStandApart) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 14});
    const bool thousand = std::any_of(doc.m_Players.begin(), doc.m_Players.end(), [](const CPlayer* player) {
        return player->GetHighSeries(Competition::Handicap) >= 1000;
    });
    ASSERT_TRUE(thousand);
    EXPECT_EQ(CheckEveryDisplay(kPostedRule, QStringLiteral("four-games"), BenchDisplay).join(u'\n').toStdString(), "");
}

// A Petersen league's results summaries, points in hundredths beside four-figure totals, of 42 teams.
TEST_F(EveryPageFitsTest, APetersenResultsSummaryKeepsTotalsAndPointsApartAtEveryFont) {
    OpenBenchLeague(BenchLeagueShape{42, 4, 3, 6});
    doc.m_PetersenPoints.m_HandicapOn = TRUE;
    doc.m_PetersenPoints.m_ScratchOn = TRUE;
    Evaluate(doc);
    EXPECT_EQ(SummariesAtEveryFont(QStringLiteral("petersen")).join(u'\n').toStdString(), "");
}

// A league of four games with whole-number points: two more figure columns, narrower points columns.
TEST_F(EveryPageFitsTest, APlainFourGameResultsSummaryKeepsItsNamesAtEveryFont) {
    OpenBenchLeague(BenchLeagueShape{42, 4, 4, 6});
    EXPECT_EQ(SummariesAtEveryFont(QStringLiteral("plain")).join(u'\n').toStdString(), "");
}

// A bowler's sheet and a team's full details of a 98-round season carry their tables over to the next
// page: every row of the season printed once, in order, none below the margin.
TEST_F(EveryPageFitsTest, ALongSeasonCarriesSheetsOverToTheNextPage) {
    OpenBenchLeague(kLargestLeague);
    host.ExpectDialog<CDlg_Select_Players>(
        [](CDlg_Select_Players& d) { PickRows(d, CDlg_Select_Players::kIdList, {0}); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    std::vector<QStringList> pages = RowDatesByPage();
    ASSERT_GE(pages.size(), 2U);
    // In date order over the pages, none twice: a row a blind game left empty takes no line, so the
    // bowler's count is not the season's.
    QDate last;
    int rows = 0;
    for (const QStringList& dates : pages) {
        EXPECT_FALSE(dates.isEmpty());
        for (const QString& text : dates) {
            const QDate date = QDate::fromString(text, QStringLiteral("dd MMM yy"));
            ASSERT_TRUE(date.isValid()) << text.toStdString();
            EXPECT_TRUE(!last.isValid() || last < date) << text.toStdString();
            last = date;
            ++rows;
        }
    }
    EXPECT_GT(rows, doc.m_CurrentRound * 9 / 10);
    QStringList all;

    host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) { PickRows(d, CDlg_Select_Teams::kIdList, {0}); });
    ASSERT_TRUE(router.Dispatch(ID_TEAM_FULL_DETAILS));
    pages = RowDatesByPage();
    ASSERT_GE(pages.size(), 2U);
    // A team bowls every match of the season, each on its own row.
    for (const QStringList& dates : pages) all << dates;
    EXPECT_EQ(all.size(), doc.m_CurrentRound);
    EXPECT_EQ(all.removeDuplicates(), 0);
}

// The best lists of every layout, one column and two, at 14 and 16 points: each date a word space clear
// of its score, whatever the month's name.
TEST_F(EveryPageFitsTest, BestListsKeepTheirDatesClearOfTheScoresAtLargeFonts) {
    OpenEveryItemLeague(false);
    QStringList faults;
    for (const int points : {14, 16})
        for (const BOOL twoColumns : {FALSE, TRUE}) {
            int lists = 0;
            for (CRepForm* form : doc.m_ReportForms)
                for (CRepItem* item : form->m_Items)
                    if (auto* best = dynamic_cast<CRepItem_best*>(item)) {
                        ++lists;
                        best->m_TwoColumns = twoColumns;
                        for (CFontData* font : {&best->m_HeaderFont, &best->m_DetailFont}) {
                            font->m_Height = static_cast<std::int16_t>(-20 * points);
                            font->m_PointSize = static_cast<BYTE>(points);
                            font->m_TextHeight = 0;
                        }
                    }
            ASSERT_GT(lists, 0);
            for (CRepForm* form : doc.m_ReportForms) {
                doc.m_pCurrentReport = form;
                view.ShowDisplay(DisplayMode::CurrentReport);
                faults << CheckEveryPage(QStringLiteral("best %1 pt%2 %3")
                                             .arg(points)
                                             .arg(twoColumns ? QStringLiteral(" two across") : QString(), form->m_Name),
                                         kPostedRule, QString());
            }
        }
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// ---- Each font a secretary sets, set on its own ----

// A font a secretary sets by hand: each of the league's report fonts, the venues' and the recap sheets' own,
// and each layout's heading font.
struct FontPlace {
    QString name;
    std::function<CFontData&(CQuorvelDoc&)> font;
};

std::vector<FontPlace> FontPlaces(CQuorvelDoc& doc) {
    std::vector<FontPlace> places;
    for (int slot = 0; slot < FontSlot::kCount; ++slot) {
        auto& font = doc.m_pFontSlots[static_cast<std::size_t>(slot)];
        if (!font) font = std::make_unique<CFontData>();
        places.push_back({QStringLiteral("font slot %1").arg(slot), [slot](CQuorvelDoc& d) -> CFontData& {
                              return *d.m_pFontSlots[static_cast<std::size_t>(slot)];
                          }});
    }
    places.push_back(
        {QStringLiteral("venue header"), [](CQuorvelDoc& d) -> CFontData& { return d.m_VenueHeaderFont; }});
    places.push_back(
        {QStringLiteral("venue detail"), [](CQuorvelDoc& d) -> CFontData& { return d.m_VenueDetailFont; }});
    places.push_back({QStringLiteral("recap header"),
                      [](CQuorvelDoc& d) -> CFontData& { return d.m_pScoreSheetStyle->m_HeaderFont; }});
    places.push_back(
        {QStringLiteral("recap names"), [](CQuorvelDoc& d) -> CFontData& { return d.m_pScoreSheetStyle->m_NameFont; }});
    for (int f = 0; f < doc.m_ReportForms.GetCount(); ++f)
        places.push_back({QStringLiteral("layout %1 heading").arg(doc.m_ReportForms[f]->m_Name),
                          [f](CQuorvelDoc& d) -> CFontData& { return d.m_ReportForms[f]->m_HeadingFont; }});
    return places;
}

// One way of setting a font by hand.
struct FontChange {
    const char* name;
    void (*apply)(CFontData& font);
};

void SetStyle(CFontData& font, bool bold, bool italic) {
    font.m_Bold = bold ? 1 : 0;
    font.m_Italic = italic ? 1 : 0;
    font.m_TextHeight = 0;
}

void SetFace(CFontData& font, const char* face) {
    font.m_FaceName = QLatin1String(face);
    font.m_TextHeight = 0;
}

// The largest size the font chooser offers, then the others in turn: a style, a face of other metrics, a
// face the machine does not have (the page falls back to another), the smallest size, and the sizes between.
const FontChange kLargestFont{"24 pt", [](CFontData& f) { SetPoints(f, 24); }};
const FontChange kFontChanges[] = {{"12 pt bold",
                                    [](CFontData& f) {
                                        SetPoints(f, 12);
                                        SetStyle(f, true, false);
                                    }},
                                   {"italic", [](CFontData& f) { SetStyle(f, false, true); }},
                                   {"DejaVu Serif", [](CFontData& f) { SetFace(f, "DejaVu Serif"); }},
                                   {"14 pt", [](CFontData& f) { SetPoints(f, 14); }},
                                   {"a face not installed", [](CFontData& f) { SetFace(f, "Quorvel Missing Face"); }},
                                   {"6 pt", [](CFontData& f) { SetPoints(f, 6); }},
                                   {"bold", [](CFontData& f) { SetStyle(f, true, false); }},
                                   {"18 pt bold italic",
                                    [](CFontData& f) {
                                        SetPoints(f, 18);
                                        SetStyle(f, true, true);
                                    }},
                                   {"20 pt", [](CFontData& f) { SetPoints(f, 20); }},
                                   {"DejaVu Sans 16 pt", [](CFontData& f) {
                                        SetFace(f, "DejaVu Sans");
                                        SetPoints(f, 16);
                                    }}};

// Every layout item takes the league's fonts afresh, as a new one does.
void ApplyDefaultFontsToLayouts(CQuorvelDoc& doc) {
    for (CRepForm* form : doc.m_ReportForms)
        for (CRepItem* item : form->m_Items)
            if (!item->m_Generated) {
                item->m_Shown = &doc;
                item->ApplyDefaultFonts();
            }
}

// The every-item league under the names, scripts and teams the other tests give it, every font at the
// league's defaults and then each font set on its own: at the largest size, and in one of the other ways
// in turn, font by font. Only the displays and layouts that print in the font are drawn again, found by
// painting every page once with each font in a colour of its own. Every page as posted: nothing over
// anything or outside the margins, figures whole and a blank apart, headings whole, no text a bare "…"
// or cut inside a team's first word, and no text read as two bowlers or two teams.
TEST_F(EveryPageFitsTest, EachFontSetOnItsOwnKeepsEveryPage) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    // Every column of the player list, the labelled ones (P.I.N., membership type) among them.
    for (BOOL& column : doc.m_PlayerListColumns) column = TRUE;
    doc.m_MembershipTypes = {QStringLiteral("Senior Sanctioned Member")};
    for (CPlayer* player : doc.m_Players) {
        player->m_Pin = 4411;
        player->m_MembershipType = 1;
    }
    // An association whose name no team's starts alike: the page heading's association is no team's name.
    doc.m_BowlingAssociation = QStringLiteral("Kingsbury County Lanes Association of Leagues");
    Evaluate(doc);
    const std::vector<FontPlace> places = FontPlaces(doc);
    ApplyDefaultFontsToLayouts(doc);
    // Which display and layout prints in which font.
    std::vector<QStringList> printedIn(places.size());
    for (std::size_t p = 0; p < places.size(); ++p) places[p].font(doc).m_Colour = static_cast<COLORREF>(p + 1);
    ApplyDefaultFontsToLayouts(doc);
    ShowEveryDisplay({}, [&](const QString& name, const CRepForm*) {
        for (int page = 1; page <= view.m_PageCount; ++page)
            for (const PaintedText& text : PageTexts(page))
                if (text.colour >= 1 && text.colour <= places.size() && !printedIn[text.colour - 1].contains(name))
                    printedIn[text.colour - 1] << name;
    });
    for (const FontPlace& place : places) place.font(doc).m_Colour = 0;
    ApplyDefaultFontsToLayouts(doc);

    const TextRule rule = PostedRuleTellingNamesApart();
    QStringList faults;
    int drawn = 0;
    for (std::size_t p = 0; p < places.size(); ++p) {
        if (printedIn[p].isEmpty()) continue;
        const FontChange& turn = kFontChanges[p % std::size(kFontChanges)];
        for (const FontChange* change : {&kLargestFont, &turn}) {
            const QString name = QStringLiteral("%1 %2").arg(places[p].name, QLatin1String(change->name));
            SCOPED_TRACE(name.toStdString());
            CFontData& font = places[p].font(doc);
            const CFontData kept = font;
            change->apply(font);
            ApplyDefaultFontsToLayouts(doc);
            ShowEveryDisplay(
                [&](const QString& shown) { return printedIn[p].contains(shown); },
                [&](const QString& shown, const CRepForm*) {
                    ++drawn;
                    for (const QString& fault : CheckEveryPage(shown, rule, QStringLiteral("fonts ") + name))
                        faults << name + QStringLiteral(": ") + fault;
                });
            font = kept;
            ApplyDefaultFontsToLayouts(doc);
        }
    }
    // The fonts were found on the pages: most of the league's fonts print somewhere.
    EXPECT_GT(drawn, 40);
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// The teams check reads a team only where a text prints one: a team cut to what several teams' names
// share reads as each of them, alone or after a lane, beside a bowler or not; a bowler's surname cut to
// the letters that tell him apart is no team whose name starts with what it keeps, in either order.
TEST_F(EveryPageFitsTest, TheTeamsCheckReadsATeamOnlyWhereOneIsPrinted) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    struct Case {
        const char16_t* text;
        bool readAsTwo;
    };
    const Case cases[] = {
        {u"Thursday Night Strike F\u2026", true},
        {u"Lane 8  Thursday Night\u2026", true},
        {u"Royal Mail Eastbridge \u2026 (c)", true},
        {u"Th\u1ECB \u00C1nh Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng Linh  Thursday N\u2026", true},
        {u"Thursday Night\u2026Force A", false},
        {u" T. Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng T\u2026 (c)", false},
        {u"Th\u1ECB \u00C1nh Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng T\u2026", false},
        {u"Nguy\u1EC5n-Tr\u1EA7n Ph\u01B0\u01A1ng T\u2026 Th\u1ECB \u00C1nh", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const QStringList faults = TeamsAlikeFaults(doc, {PaintedText{text, QRect(), kFontStretchNormal, 0}});
        if (c.readAsTwo) {
            EXPECT_FALSE(faults.filter(QStringLiteral("reads as")).isEmpty());
        } else {
            EXPECT_EQ(faults.join(u'\n').toStdString(), "");
        }
    }
}

// The officers of a league with long names and international numbers, and a secretary's note of long
// lines, in a layout whose heading and note fonts are set large: no officer's name cut below its initial and
// surname while the numbers print whole (the number moves below the name, or each officer takes a line),
// every number whole, and no line of the note past the margin.
TEST_F(EveryPageFitsTest, OfficersAndNotesKeepToThePageAtLargeFonts) {
    OpenEveryItemLeague(false);
    GiveHardNames(doc);
    Evaluate(doc);
    CRepForm* layout = nullptr;
    for (CRepForm* form : doc.m_ReportForms)
        if (form->m_Name == QLatin1String("Every other item")) layout = form;
    ASSERT_NE(layout, nullptr);
    CRepItem_Notes* notes = nullptr;
    for (CRepItem* item : layout->m_Items)
        if (auto* kind = dynamic_cast<CRepItem_Notes*>(item)) notes = kind;
    ASSERT_NE(notes, nullptr);
    notes->m_Text = QStringLiteral(
        "Fees for the second half of the season are due at the first match after the break, please, and the "
        "secretary will be at the lanes from half past six.\r\nScores must reach the secretary by the Thursday "
        "after the match; a sheet that comes later is entered as a late game.");
    // An officer's name whole, or its initial and the rest of it whole.
    const std::pair<QString, QString> officers[] = {{doc.m_PresidentName, doc.m_PresidentPhone},
                                                    {doc.m_SecretaryName, doc.m_SecretaryPhone},
                                                    {doc.m_VicePresidentName, doc.m_VicePresidentPhone},
                                                    {doc.m_TreasurerName, doc.m_TreasurerPhone}};
    QStringList faults;
    for (const int points : {12, 16, 18, 20, 24}) {
        SCOPED_TRACE(points);
        SetPoints(layout->m_HeadingFont, points);
        SetPoints(notes->m_TextFont, points);
        doc.m_pCurrentReport = layout;
        view.ShowDisplay(DisplayMode::CurrentReport);
        const QString name = QStringLiteral("officers and notes %1 pt").arg(points);
        faults << CheckEveryPage(name, kPostedRule, QStringLiteral("large"));
        QStringList texts;
        for (int page = 1; page <= view.m_PageCount; ++page)
            for (const PaintedText& text : PageTexts(page)) texts << text.text;
        for (const auto& [officer, phone] : officers) {
            const QString surname = officer.mid(officer.indexOf(u' ') + 1);
            if (texts.filter(surname).isEmpty())
                faults << QStringLiteral("%1: %2 printed below its initial and surname").arg(name, officer);
            if (texts.filter(phone).isEmpty()) faults << QStringLiteral("%1: %2 not whole").arg(name, phone);
        }
    }
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

}  // namespace
