#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "app/PageFaults.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CFontData.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/FontSlot.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"
#include "support/SavedSample.h"

// The texts a secretary types for titles, and the texts with a figure, a date or a telephone number inside
// them, drawn through the real text metrics of the Liberation faces at the fonts a new league gives: every
// title within the margins, nothing over anything else, every figure whole or left out whole, and the
// columns of a fixture list clearly apart. A page is kept in the build folder (titles-fit-*.png) when it has
// faults or pages are asked for.
namespace {

constexpr const char* kLongLeague = "Eastbridge, \u00C6r\u00F8sk\u00F8bing & District Two-Division Tenpin League";
const QString kDots = QStringLiteral("\u2026");

// A sub-heading or note title of `length` characters, words of the league's own kind.
QString TitleOf(int length) {
    const QString words = QStringLiteral(
        "Wednesday Night Handicap Doubles Championship Final Results and Averages of the Spring "
        "Season at the Eastbridge Lanes with Harbourside Trophy ");
    QString title;
    while (title.size() < length) title += words;
    title.truncate(length);
    if (title.endsWith(u' ')) title[length - 1] = u'x';
    return title;
}

// A font as the font chooser stores a choice of `points`, bold or not.
void SetPoints(CFontData& font, int points, bool bold) {
    font.m_PointSize = static_cast<BYTE>(points);
    font.m_Height = -20 * points;
    font.m_ScreenHeight = 0;
    font.m_TextHeight = 0;
    font.m_Bold = bold ? 1 : 0;
}

// Texts painted on one line, left to right.
std::vector<PaintedText> LineOf(const std::vector<PaintedText>& page, int inkTop) {
    std::vector<PaintedText> line;
    for (const PaintedText& text : page)
        if (text.ink.top() == inkTop) line.push_back(text);
    std::sort(line.begin(), line.end(),
              [](const PaintedText& a, const PaintedText& b) { return a.ink.left() < b.ink.left(); });
    return line;
}

bool IsLaneNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\s*$"));
    return number.match(text).hasMatch();
}

class TitlesFitTest : public HeadlessUiTest {
protected:
    TitlesFitTest() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    void OpenSample() {
        const QString error = OpenSavedSample(doc, folder.filePath(QStringLiteral("SampleLeague.tpb")));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        doc.m_LeagueName = QString::fromUtf8(kLongLeague);
    }

    void Show() {
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    CRepForm& AddLayout(const QString& name) {
        auto form = std::make_unique<CRepForm>();
        form->m_Name = name;
        return *doc.m_ReportForms.AddTail(std::move(form));
    }

    template <typename T>
    T* AddItem(CRepForm& form) {
        T* item = form.m_Items.Emplace<T>();
        item->m_Shown = &doc;
        item->ApplyDefaultFonts();
        return item;
    }

    void ShowLayout(CRepForm& form) {
        doc.m_pCurrentReport = &form;
        view.ShowDisplay(DisplayMode::CurrentReport);
    }

    // Every page of the display shown, drawn as the printer draws it; each kept as a PNG when asked, and
    // by Faults when it has any.
    std::vector<std::vector<PaintedText>> DrawPages(const QString& name) {
        std::vector<std::vector<PaintedText>> pages;
        drawn.clear();
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            QImage image = BlankReportPage();
            {
                TextKeepingDc dc(image, true);
                view.OnDraw(dc);
                pages.push_back(std::move(dc.painted));
            }
            drawn.emplace_back(QStringLiteral("titles-fit-%1-p%2.png").arg(name).arg(page), image);
            KeepPage(image, drawn.back().first);
        }
        return pages;
    }

    // Overlaps and texts outside the margins on every page, each naming the page's file, written for a look.
    QStringList Faults(const std::vector<std::vector<PaintedText>>& pages, const TextRule& rule = TextRule{}) const {
        QStringList faults;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const QStringList pageFaults = PageFaults(pages[p], rule);
            if (pageFaults.isEmpty()) continue;
            const QString kept = p < drawn.size() ? KeepPage(drawn[p].second, drawn[p].first, true) : QString();
            for (const QString& fault : pageFaults)
                faults << QStringLiteral("page %1 (%2): %3").arg(p + 1).arg(kept, fault);
        }
        return faults;
    }

    // The last pages drawn: each one's file name and picture.
    std::vector<std::pair<QString, QImage>> drawn;

    QTemporaryDir folder;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// Sub-headings and note titles of 50 to 120 characters in 10 and 14 points, left, centred and right: every
// one within the margins, condensed and then shortened where it must be.
TEST_F(TitlesFitTest, SubHeadingsAndNoteTitlesKeepWithinTheMargins) {
    OpenSample();
    CRepForm& form = AddLayout(QStringLiteral("Titles"));
    QStringList typed;
    for (const int points : {10, 14})
        for (const int length : {50, 70, 90, 113, 120})
            for (const BYTE align : {0, 1, 2}) {
                auto* sub = AddItem<CRepItem_SubHeading>(form);
                sub->m_Text = TitleOf(length);
                sub->m_Align = align;
                SetPoints(sub->m_Font, points, points == 14);
                auto* note = AddItem<CRepItem_Notes>(form);
                note->m_Title = TitleOf(length);
                note->m_Align = align;
                SetPoints(note->m_TitleFont, points, true);
                typed << TitleOf(length);
            }
    Show();
    ShowLayout(form);
    const auto pages = DrawPages(QStringLiteral("titles"));
    EXPECT_TRUE(NoFaults(Faults(pages)));
    // Every title is drawn, whole or as a start of it ending in "…".
    int drawn = 0;
    for (const auto& page : pages)
        for (const PaintedText& text : page)
            for (const QString& title : typed) {
                const QString start = text.text.endsWith(kDots) ? text.text.chopped(1) : text.text;
                if (!start.isEmpty() && title.startsWith(start) && start.size() >= 20) {
                    ++drawn;
                    break;
                }
            }
    EXPECT_EQ(drawn, 2 * typed.size());
}

// The one page the tester found running off both edges: a centred 14-point bold sub-heading of 113
// characters, alone on its page.
TEST_F(TitlesFitTest, ALongCentredSubHeadingStaysOnItsPage) {
    OpenSample();
    CRepForm& form = AddLayout(QStringLiteral("One title"));
    auto* sub = AddItem<CRepItem_SubHeading>(form);
    sub->m_Text = TitleOf(113);
    sub->m_Align = 1;
    SetPoints(sub->m_Font, 14, true);
    Show();
    ShowLayout(form);
    const auto pages = DrawPages(QStringLiteral("centred-113"));
    EXPECT_TRUE(NoFaults(Faults(pages)));
    const auto shown = std::find_if(pages[0].begin(), pages[0].end(),
                                    [&](const PaintedText& t) { return t.text.startsWith(TitleOf(20)); });
    ASSERT_NE(shown, pages[0].end());
    // Centred: as far from one margin as from the other, within the ink's rounding.
    EXPECT_NEAR(shown->ink.left() - kReportLeftEdge, kReportRightEdge - shown->ink.right(), 60);
}

// The league name and the layout's name share the heading's line: a name that fits narrowed is drawn whole
// on every page; beside a long layout name each keeps at least half of the room.
TEST_F(TitlesFitTest, ThePageHeadingCutsTheLeagueNameOnlyWhenNarrowedItCannotFit) {
    OpenSample();
    CRepForm& shortName = AddLayout(QStringLiteral("Standings and Averages"));
    AddItem<CRepItem_Officers>(shortName);
    CRepForm& longName = AddLayout(QStringLiteral("Wednesday Night Handicap Doubles Championship"));
    AddItem<CRepItem_Officers>(longName);
    Show();
    const QString league = doc.m_LeagueName;
    for (CRepForm* form : {&shortName, &longName}) {
        SCOPED_TRACE(form->m_Name.toStdString());
        ShowLayout(*form);
        const auto pages = DrawPages(form == &shortName ? QStringLiteral("heading") : QStringLiteral("heading-long"));
        EXPECT_TRUE(NoFaults(Faults(pages)));
        for (const auto& page : pages) {
            const auto shown = std::find_if(page.begin(), page.end(),
                                            [&](const PaintedText& t) { return t.text.startsWith(league.left(10)); });
            ASSERT_NE(shown, page.end());
            const auto title = std::find_if(page.begin(), page.end(), [&](const PaintedText& t) {
                return t.text.startsWith(form->m_Name.left(10));
            });
            ASSERT_NE(title, page.end());
            if (form == &shortName) {
                EXPECT_EQ(shown->text, league);
                EXPECT_EQ(title->text, form->m_Name);
            } else {
                // Neither is cut to a word or two.
                EXPECT_GE(shown->text.size(), league.size() / 2) << shown->text.toStdString();
                EXPECT_GE(title->text.size(), form->m_Name.size() / 2) << title->text.toStdString();
            }
        }
    }
}

// A league's name with its season at the end, in the heading at the sizes around the one the tester found
// it cut inside the season ("…Thursday League 2…" at 14 and 15 points): drawn whole, or cut at the end of a
// word, its season whole or left out whole. The page number stands centred under the title without an
// association line, and clear of a long one at the right edge.
TEST_F(TitlesFitTest, ThePageHeadingCutsTheLeagueNameOnlyAtAWordsEnd) {
    OpenSample();
    doc.m_LeagueName = QStringLiteral("Eastbridge & District International Thursday League 2025/26");
    CRepForm& form = AddLayout(QStringLiteral("Standings and Averages"));
    AddItem<CRepItem_Officers>(form);
    Show();
    const QString league = doc.m_LeagueName;
    TextRule figuresWhole;
    figuresWhole.figuresWhole = true;
    int cut = 0;
    for (const QString& association : {QString(), QStringLiteral("Eastbridge and District Tenpin Bowling Association")})
        for (const int points : {12, 14, 15, 16, 20}) {
            SCOPED_TRACE(points);
            doc.m_BowlingAssociation = association;
            doc.m_SanctionNumber.clear();
            SetPoints(form.m_HeadingFont, points, true);
            ShowLayout(form);
            const auto pages = DrawPages(
                QStringLiteral("heading-%1pt%2").arg(points).arg(association.isEmpty() ? "" : "-association"));
            ASSERT_FALSE(pages.empty());
            EXPECT_TRUE(NoFaults(Faults(pages, figuresWhole)));
            const auto shown = std::find_if(pages[0].begin(), pages[0].end(),
                                            [&](const PaintedText& t) { return t.text.startsWith(league.left(20)); });
            ASSERT_NE(shown, pages[0].end());
            if (shown->text != league) {
                ++cut;
                EXPECT_TRUE(shown->text.endsWith(kDots) && league.startsWith(shown->text.chopped(1) + u' '))
                    << shown->text.toStdString();
            }
            const auto page = std::find_if(pages[0].begin(), pages[0].end(), [&](const PaintedText& t) {
                return t.text.contains(QStringLiteral("(Page"));
            });
            ASSERT_NE(page, pages[0].end());
            // Its ink starts after its two leading blanks: centred, it stands a blank's width right of the centre.
            const int centre = (page->ink.left() + page->ink.right() + 1) / 2;
            if (association.isEmpty()) {
                EXPECT_NEAR(centre, kReportCentreLine + page->blank, 30);
            } else {
                EXPECT_GT(page->ink.left(), kReportCentreLine);
            }
        }
    // The larger sizes cut the name: the rule was put to the test.
    EXPECT_GE(cut, 4);
}

// Officers with long names and telephone numbers: an entry takes the room the other leaves, and a
// telephone number is drawn whole or left out whole, never cut.
TEST_F(TitlesFitTest, OfficersKeepTheirTelephoneNumbersWhole) {
    OpenSample();
    doc.m_PresidentName = QStringLiteral("Bartholomew Fitzwilliam-Hughes");
    doc.m_PresidentPhone = QStringLiteral("01632 960201");
    doc.m_SecretaryName = QStringLiteral("Jo Bo");
    doc.m_SecretaryPhone = QStringLiteral("01632 960203");
    doc.m_VicePresidentName = QStringLiteral("Maximiliana Quillington-Ravensworth");
    doc.m_VicePresidentPhone = QStringLiteral("(01632) 960202 extension 4417");
    doc.m_TreasurerName = QStringLiteral("Alexandrina Worthington-Featherstonehaugh");
    doc.m_TreasurerPhone = QStringLiteral("07700 900461");
    CRepForm& form = AddLayout(QStringLiteral("Officers"));
    AddItem<CRepItem_Officers>(form);
    Show();
    ShowLayout(form);
    const auto pages = DrawPages(QStringLiteral("officers"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(NoFaults(Faults(pages)));
    QStringList entries;
    for (const PaintedText& text : pages[0])
        if (text.text.contains(QStringLiteral("  ("))) entries << text.text;
    // The president's long entry is whole beside the secretary's short one.
    EXPECT_TRUE(entries.contains(QStringLiteral("Bartholomew Fitzwilliam-Hughes  (01632 960201)")))
        << entries.join(u'|').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Jo Bo  (01632 960203)")));
    for (const QString& phone : {doc.m_VicePresidentPhone, doc.m_TreasurerPhone}) {
        bool whole = false;
        for (const PaintedText& text : pages[0]) {
            whole = whole || text.text.endsWith(QStringLiteral("  (") + phone + u')');
            EXPECT_FALSE(text.text.contains(QStringLiteral("(") + kDots)) << text.text.toStdString();
            EXPECT_FALSE(text.text.contains(phone.left(5) + kDots)) << text.text.toStdString();
        }
        EXPECT_TRUE(whole) << phone.toStdString();
    }
}

// A three-column fixture list of long team names, by round and as a layout's item: between two columns at
// least an em of the list's font, and between a lane number and a name more than a name's own blanks.
TEST_F(TitlesFitTest, ThreeColumnFixtureListsKeepTheirColumnsApart) {
    OpenSample();
    const QStringList names = {
        QStringLiteral("\u00C6r\u00F8sk\u00F8bing \u00C5kerlund Kegleklub"),
        QStringLiteral("Kegelsportgemeinschaftsfreunde"),
        QStringLiteral("Harbourside Gutter Gang Bowlers"),
        QStringLiteral("Wednesday Night Wombling Wonder"),
        QStringLiteral("Pinsetters Mechanical Mayhem Co"),
        QStringLiteral("Morning Glories Spare Collector"),
    };
    int t = 0;
    for (CTeam* team : doc.m_Teams) team->m_Name = names[t++ % names.size()];
    doc.m_FixtureColumns = 3;
    CRepForm& form = AddLayout(QStringLiteral("Next rounds"));
    for (int i = 0; i < 3; ++i) AddItem<CRepItem_FixWeek>(form);
    Show();
    doc.m_CurrentRound = 1;

    auto check = [&](const QString& name) {
        const auto pages = DrawPages(name);
        EXPECT_TRUE(NoFaults(Faults(pages)));
        // The list's detail font: 10 points, an em of 200 twips; a blank is a little over a quarter of it.
        const int em = -doc.m_pFontSlots[FontSlot::FixturesByWeekDets]->m_Height;
        const int twoBlanks = em / 2;
        int lines = 0;
        for (const auto& page : pages) {
            std::vector<int> tops;
            for (const PaintedText& text : page)
                if (IsLaneNumber(text.text)) tops.push_back(text.ink.top());
            std::sort(tops.begin(), tops.end());
            tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
            for (int top : tops) {
                const std::vector<PaintedText> line = LineOf(page, top);
                ++lines;
                for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                    const PaintedText& a = line[i];
                    const PaintedText& b = line[i + 1];
                    const int gap = b.ink.left() - a.ink.right();
                    const bool lanes = IsLaneNumber(a.text) || IsLaneNumber(b.text);
                    EXPECT_GE(gap, lanes ? twoBlanks : em)
                        << "\"" << a.text.toStdString() << "\" then \"" << b.text.toStdString() << "\"";
                }
            }
        }
        EXPECT_GT(lines, 0);
    };
    host.ExpectDialog<CDlg_Lane_Print_Dets>([](CDlg_Lane_Print_Dets& d) { DialogDriver(d).Click(IDOK); });
    EXPECT_TRUE(router.Dispatch(ID_FIXTURES_BY_ROUND));
    check(QStringLiteral("fixtures-by-round"));
    ShowLayout(form);
    check(QStringLiteral("fixtures-layout"));
}

// A venue of a 60-character name: its details line still ends with its postcode; its high scores keep
// every date whole, beside names as long as a secretary types them.
TEST_F(TitlesFitTest, VenueDisplaysKeepEveryFieldAndEveryDate) {
    OpenSample();
    CVenue* venue = doc.m_Venues[0];
    venue->m_Texts[0] = QStringLiteral("\u00C6r\u00F8sk\u00F8bing Harbourside Tenpin Bowling and Leisure Centre Ltd");
    ASSERT_EQ(venue->m_Texts[0].size(), 60);
    char squad = 'A';
    for (CTeam* team : doc.m_Teams) team->m_Name = QStringLiteral("Eastbridge Thunder Pins Squad ") + QChar(squad++);
    for (CPlayer* player : doc.m_Players) {
        player->m_Forename = QStringLiteral("Bartholomew");
        player->m_Surname = QStringLiteral("Fitzwilliam-Montgomery");
        player->MakeFullName();
    }
    Show();

    EXPECT_TRUE(router.Dispatch(ID_VENUES_DISPLAY_DETAILS));
    auto pages = DrawPages(QStringLiteral("venue-details"));
    EXPECT_TRUE(NoFaults(Faults(pages)));
    const QString postcode = venue->m_Texts[5];
    ASSERT_FALSE(postcode.isEmpty());
    bool found = false;
    for (const PaintedText& text : pages[0]) found = found || text.text.startsWith(postcode);
    EXPECT_TRUE(found) << "the postcode " << postcode.toStdString();

    EXPECT_TRUE(router.Dispatch(ID_VENUES_DISPLAY_REPORT));
    pages = DrawPages(QStringLiteral("venue-high-scores"));
    EXPECT_TRUE(NoFaults(Faults(pages)));
    // A text with a figure in it is a score alone, or a name ending with its whole date.
    static const QRegularExpression score(QStringLiteral("^\\d+$"));
    static const QRegularExpression dated(QStringLiteral("  \\(?\\d\\d [A-Z][a-z]{2} \\d\\d\\)?$"));
    int dates = 0;
    for (const auto& page : pages)
        for (const PaintedText& text : page) {
            if (!text.text.contains(QRegularExpression(QStringLiteral("\\d")))) continue;
            if (score.match(text.text).hasMatch()) continue;
            // The page heading's own figures.
            if (text.text.contains(QStringLiteral("(Page")) || text.text.contains(QStringLiteral("Sanction Number")) ||
                text.text.startsWith(QStringLiteral("Quorvel ")))
                continue;
            EXPECT_TRUE(dated.match(text.text).hasMatch()) << text.text.toStdString();
            ++dates;
        }
    EXPECT_GT(dates, 0);
}

// A venue shown after a high score's name gives way before the name: whole, shortened keeping its first
// letters ("(River…)"), or left out whole; never "(…".
TEST_F(TitlesFitTest, AVenueAfterAHighScoresNameIsWholeOrLeftOut) {
    OpenSample();
    for (CPlayer* player : doc.m_Players) {
        player->m_Forename = QStringLiteral("Bartholomew");
        player->m_Surname = QStringLiteral("Fitzwilliam-Montgomery");
        player->MakeFullName();
    }
    doc.m_ShowVenueInReports = TRUE;
    QStringList venueMarks;
    for (const CVenue* venue : doc.m_Venues) venueMarks << QStringLiteral(" (") + venue->m_Texts[0] + u')';
    CRepForm& form = AddLayout(QStringLiteral("Highs"));
    auto* players = AddItem<CRepItem_HiPlayers>(form);
    players->m_NumberToList = 8;
    players->m_ColStat = {CRepItem_HiPlayers::Game, CRepItem_HiPlayers::Series, CRepItem_HiPlayers::Game,
                          CRepItem_HiPlayers::Series};
    players->m_ColBasis = {0, 0, 1, 1};
    auto* teams = AddItem<CRepItem_HiTeam>(form);
    teams->m_NumberToList = 8;
    teams->m_ColStat = {CRepItem_HiTeam::Game, CRepItem_HiTeam::Series, CRepItem_HiTeam::Game, CRepItem_HiTeam::Series};
    teams->m_ColBasis = {0, 0, 1, 1};
    Show();
    ShowLayout(form);
    const auto pages = DrawPages(QStringLiteral("venue-marks"));
    EXPECT_TRUE(NoFaults(Faults(pages)));
    int marks = 0;
    for (const auto& page : pages)
        for (const PaintedText& text : page) {
            const qsizetype open = text.text.indexOf(u'(');
            if (open < 0 || text.text.startsWith(QStringLiteral("  (Page"))) continue;
            EXPECT_TRUE(text.text.endsWith(u')')) << text.text.toStdString();
            EXPECT_FALSE(text.text.mid(open).startsWith(QStringLiteral("(") + kDots)) << text.text.toStdString();
            marks += std::any_of(venueMarks.begin(), venueMarks.end(),
                                 [&](const QString& mark) { return text.text.endsWith(mark); });
        }
    // Some names leave their venue the room to be drawn whole beside them.
    EXPECT_GT(marks, 0);
}

}  // namespace
