#pragma once

// What the every-page tests share: a league opened in a view, every display and layout of it shown and each
// page drawn through the real text metrics of the Liberation faces onto an image as the printer would draw
// it, the faults found named page by page; and the leagues, rules and names the families of those tests
// (tests/app/EveryPage*Test.cpp) draw under. Each family is a suite of its own, so that ctest runs them
// side by side.

#include <gtest/gtest.h>

#include <QDate>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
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
#include "reports/CRepForm.h"
#include "reports/CRepItem_Heading.h"
#include "reports/CRepItem_Title.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "shown/DisplayMode.h"
#include "support/HardNamesLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"
#include "support/SavedSample.h"

namespace every_page {

// The headings of the custom tables' columns in the league's layouts.
inline QStringList ColumnHeadings(const ShownLeague& shown) {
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

// The titles the league's pages print on their title lines, uncut: the report's and the league's name, and
// those the displays and layouts set as title items of their own. A text on a title line cut at its end names a
// team only where its title does.
inline QStringList PageTitles(const ShownLeague& shown) {
    QStringList titles{shown.m_ReportTitle, shown.m_LeagueName};
    auto add = [&](const ObjectList<CRepItem>& items) {
        for (const CRepItem* item : items) {
            if (const auto* title = dynamic_cast<const CRepItem_Title*>(item)) titles << title->m_Text;
            if (const auto* heading = dynamic_cast<const CRepItem_Heading*>(item)) titles << heading->m_Text;
        }
    };
    for (const auto& [mode, items] : shown.AllDisplayItems()) add(items);
    for (const CRepForm* form : shown.m_ReportForms) add(form->m_Items);
    titles.removeAll(QString());
    titles.removeDuplicates();
    return titles;
}

// A display the menus offer beyond the shared table: the three-column fixture list and the outstanding
// matches.
struct ExtraCase {
    const char* name;
    std::vector<int> commands;
    std::function<void(HeadlessHost&)> answers;
};

// Shows every display the menus offer of the league opened in `view`, or those `wanted` names, each reached as a
// person reaches it (the answers given to `host`), then every layout of the league (named "layout" and its name,
// wanted likewise), calling `shown` with each one's name and, for a layout, its form.
inline void ShowEveryDisplayOf(CQuorvelDoc& doc, CommandRouter& router, CQuorvelView& view, HeadlessHost& host,
                               const std::function<bool(const QString&)>& wanted,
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
        {"fixtures by round in three columns", {ID_FIXTURES_THREE_COLUMNS, ID_FIXTURES_BY_ROUND}, AcceptListDetails},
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

// The rule of the pages a secretary posts: figures apart by a blank, numbers and addresses whole.
// The sizes a table is checked at: its default fonts (0), then from the smallest the font chooser offers a
// table to the largest, 24 points.
inline constexpr int kTableFontSizes[] = {0, 8, 12, 16, 20, 24};

// A font of `points`, as the font chooser stores it.
inline void SetPoints(CFontData& font, int points) {
    constexpr int kTwipsPerPoint = 20;
    font.m_Height = static_cast<std::int16_t>(-points * kTwipsPerPoint);
    font.m_PointSize = static_cast<BYTE>(points);
    font.m_TextHeight = 0;
}

inline const TextRule kPostedRule = [] {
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
inline QStringList ToldApartFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed) {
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
        // A page repeats its names at every font, and compiling a pattern costs more than matching it.
        static QHash<QString, QRegularExpression> compiled;
        auto known = compiled.constFind(pattern);
        if (known == compiled.constEnd())
            known = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
        const QRegularExpression& readAs = *known;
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

    // The lowest y the display shown may ink: the accounts break their pages higher than the others.
    int BottomLimit() const {
        return doc.m_DisplayMode == DisplayMode::Accounts ? kAccountsBottomLimit : kReportBottomLimit;
    }

    // Draws every page of the display shown and returns the faults found, page by page, each naming the
    // page's PNG, kept for a look (the file prefix, when given, begins its name).
    QStringList CheckEveryPage(const QString& name, const TextRule& rule, const QString& pngPrefix) {
        QStringList faults;
        TableTitlesOf tableTitles(doc);
        view.m_CurrentPage = 1;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            QImage image = BlankReportPage();
            std::vector<PaintedText> placed;
            std::vector<QLine> uprights;
            int lowestRule = 0;
            {
                TextKeepingDc dc(image, true);
                view.OnDraw(dc);
                placed = std::move(dc.painted);
                uprights = std::move(dc.uprights);
                lowestRule = dc.lowestRule;
            }
            // No ink below the bottom limit the display breaks its pages at, its texts and rules alike.
            const int bottom = BottomLimit();
            QStringList pageFaults = PageFaults(placed, rule, uprights, bottom);
            if (lowestRule < bottom)
                pageFaults
                    << QStringLiteral("a rule down to y %1, below the bottom limit at %2").arg(lowestRule).arg(bottom);
            if (checkNames) pageFaults << printed_names::BowlerNameFaults(doc, placed);
            if (checkOneForm) pageFaults << printed_names::MixedFormFaults(doc, placed);
            if (checkTeamNames) pageFaults << TeamHeadingFaults(doc, placed);
            if (checkToldApart) pageFaults << ToldApartFaults(doc, placed);
            if (checkTeamsAlike)
                pageFaults << TeamsAlikeFaults(doc, placed, PageWording{PageTitles(doc), rule.headings, &tableTitles});
            if (pageCheck) pageFaults << pageCheck(placed);
            const QString file = (pngPrefix.isEmpty() ? name : QStringLiteral("%1-%2").arg(pngPrefix, name)) +
                                 QStringLiteral("-p%1.png").arg(page);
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
        ShowEveryDisplayOf(doc, router, view, host, wanted, shown);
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
            // A results summary draws its first matches itself; what follows it carries the table on.
            if (dynamic_cast<const CRepItem_ResultSummary*>(item)) continue;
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
                                 bool teamAverage = false, bool playerTables = true, int nameTenths = 0);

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
    // The face both recap fonts are chosen in (the chooser's default face when empty).
    QString recapFace;
    // A family's own check of each page, beside those above.
    std::function<QStringList(const std::vector<PaintedText>&)> pageCheck;
    QTemporaryDir folder;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// Every form of recap sheet with the bowlers' names filled in: side by side and one team above the
// other, with and without the player table below, in fixed slots and packed by height, at the style's
// default fonts and with its heading and name fonts at 12 and 16 pt. Each text keeps inside its cell,
// clear of the rules; a caption too wide for its cell is condensed, never cut.
struct RecapSheets {
    bool sideBySide;
    bool playerStats;
    int perPage;  // the style's entry: 0 packed by height
};
inline const RecapSheets kRecapSheets[] = {{true, true, 2},  {true, false, 1}, {false, false, 2},
                                           {false, true, 2}, {true, true, 0},  {false, true, 0}};
// Heading and name fonts in tenths of a point, as the style's font buttons set them.
inline const int kRecapFontSizes[] = {100, 120, 160};

inline const TextRule kRecapRule = [] {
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
// with `pngPrefix`. With `nameTenths`, the name font at that size and the header font at `tenths`.
inline QStringList EveryPageFitsTest::CheckRecapSheets(const QString& prefix, const TextRule& rule, int tenths,
                                                       const QString& pngPrefix, bool teamAverage, bool playerTables,
                                                       int nameTenths) {
    QStringList faults;
    FontChoice font;
    font.pointSizeTenths = tenths;
    if (!recapFace.isEmpty()) font.face = recapFace;
    FontChoice nameFont = font;
    nameFont.pointSizeTenths = nameTenths != 0 ? nameTenths : tenths;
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
        host.ExpectFont(nameFont);
        host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
        const BYTE round = doc.m_CurrentRound;
        EXPECT_TRUE(router.Dispatch(ID_FIXTURES_RECAP_SHEETS));
        EXPECT_EQ(doc.m_pScoreSheetStyle->m_HeaderFont.m_Height, -2 * tenths);
        EXPECT_EQ(doc.m_pScoreSheetStyle->m_NameFont.m_Height, -2 * nameFont.pointSizeTenths);
        faults << CheckEveryPage(name, rule, pngPrefix);
        doc.m_CurrentRound = round;
    }
    return faults;
}

// Teams of one night or one sponsor, whose names differ only at their end: four of a night that differ in
// their last word or letter, sponsor pairs of some twenty characters, and clubs of 93 characters that
// differ in their last word alone.
inline void GiveTeamsLongBeginnings(ShownLeague& shown) {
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
inline void GiveNamesInOtherScripts(ShownLeague& shown) {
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

// International telephone numbers on every bowler, four address lines and a postcode on every bowler and
// venue: what a secretary rings or posts to, printed whole on every page.
inline void GiveInternationalContacts(ShownLeague& shown) {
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

}  // namespace every_page
