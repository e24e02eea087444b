/*
 * Lays out two reports on a league's juniors, the full list and the high stats by category, and
 * checks the text, order and place of the resulting items. A test turns bowlers into juniors, adds
 * age categories, has the league assign them and only then lays out, because the assignment needs
 * the birth dates and age limits set before it. LayoutJuniors fills the item list of the captains'
 * display. The tests read that list back as lines of text, or draw its items into a recorder or an
 * image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include "displays/Displays.h"
#include "league/CJuniorCategory.h"
#include "league/CPlayer.h"
#include "league/PlayerStatus.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/CRepItem_Text.h"
#include "reports/PrintInfo.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/Overprints.h"
#include "support/PageChecks.h"
#include "support/RenderedPage.h"

namespace {

struct Birth {
    int day;
    int month;
    int year;
};

// Eight bowlers in two teams; the tests turn some of them into juniors.
class JuniorReports : public ::testing::Test {
protected:
    JuniorReports() {
        LeagueBuilder(shown).Teams(2, 4);
        // The ages and categories expected below are worked out against this date, so moving it
        // changes the figures as well as the title.
        shown.m_JuniorAgeDate = CTime(2020, 8, 31, 12, 0, 0);
    }

    // Overwrites the whole status, so a further flag such as Resigned has to be added afterwards,
    // with |= on the player returned; a plain assignment there would take the junior flag away
    // again.
    CPlayer& Junior(int index, const char* forename, const char* surname, Birth birth) {
        CPlayer& p = *shown.m_Players[index];
        p.m_Status = PlayerStatus::Junior | PlayerStatus::Male;
        p.m_Forename = QString::fromLatin1(forename);
        p.m_Surname = QString::fromLatin1(surname);
        p.m_BirthDay = static_cast<BYTE>(birth.day);
        p.m_BirthMonth = static_cast<BYTE>(birth.month);
        p.m_BirthYear = static_cast<WORD>(birth.year);
        p.MakeFullName();
        return p;
    }
    // Both limits belong to the category: with 5 to 10 and 11 to 17, a junior of 10 is a cadet and
    // one of 11 is not. It reaches the juniors only through AssignJuniorCategories, which
    // therefore has to be called afterwards.
    CJuniorCategory& Category(WORD id, const char* name, BYTE minAge, BYTE maxAge) {
        auto* c = shown.m_JuniorCategories.Emplace<CJuniorCategory>();
        c->m_Id = id;
        c->m_Name = QString::fromLatin1(name);
        c->m_MinAge = minAge;
        c->m_MaxAge = maxAge;
        return *c;
    }
    // Each call starts afresh: m_Rebuild has the items made again, and clearing m_Prepared has the
    // juniors' order worked out again. With m_Rebuild alone a later layout would keep the earlier
    // order. The report data is created on first use and then kept. Returns the number of pages.
    int LayOut(std::int32_t kind) {
        shown.m_JuniorReport.m_ReportKind = kind;
        auto& data = shown.m_JuniorReport.m_pData;
        if (!data) data = std::make_unique<CJuniorReportData>();
        data->m_Rebuild = TRUE;
        data->m_Prepared = FALSE;
        return LayoutJuniors(shown, dc);
    }
    // Each line: the texts standing on one visible item, joined by "|".
    QStringList Lines() {
        QStringList lines;
        for (const CRepItem* item : shown.DisplayItems(DisplayMode::CaptainsList)) {
            const auto* text = dynamic_cast<const CRepItem_Text*>(item);
            if (!text) continue;
            // A visible item opens a line, and those after it that are not visible are its
            // columns. Rows open with an empty item, and no bar is added while the line is still
            // empty, so a row without an age starts straight with the name.
            if (text->m_Visible)
                lines << text->m_Text;
            else if (!lines.isEmpty())
                lines.back() += (lines.back().isEmpty() ? QString() : QStringLiteral("|")) + text->m_Text;
        }
        return lines;
    }

    ShownLeague shown;
    RecordingDc dc;
};

TEST_F(JuniorReports, AllJuniorsYoungestFirstWithAgesAtTheReferenceDate) {
    // 2020 less 2010 is 10, the age expected for Cat and Ben. Amy, whose birthday comes before 31
    // August in the year, is expected at 11, which puts her in Juniors while the other two are
    // Cadets.
    Junior(0, "Amy", "Ash", {1, 3, 2010});
    Junior(1, "Ben", "Bell", {31, 8, 2010});
    Junior(2, "Cat", "Cole", {1, 9, 2010});
    Junior(3, "Dan", "Dee", {0, 0, 0});       // no date of birth at all
    Junior(4, "Eve", "Eton", {31, 2, 2011});  // a year, but no such day
    // Fay and Gus have the latest birth dates, so either would head the list if a resigned bowler
    // or one with a robot number were let in.
    Junior(5, "Fay", "Ford", {1, 1, 2012}).m_Status |= PlayerStatus::Resigned;
    Junior(6, "Gus", "Gray", {1, 1, 2012}).m_RobotNumber = 1;
    Category(1, "Cadets", 5, 10);
    Category(2, "Juniors", 11, 17);
    shown.AssignJuniorCategories();

    EXPECT_EQ(LayOut(CJuniorReport::kAllJuniors), 1);
    // The latest date of birth comes first: Eve's fields give 2011, then follow September, August
    // and March 2010, and Dan's zeros sort last. Eve gets a category although no age is printed
    // for her.
    EXPECT_EQ(Lines(), (QStringList{
                           QStringLiteral("Juniors and their Categories as set on :  31 Aug 2020"),
                           QStringLiteral("Age|Name|Birthday|Category"),
                           // An impossible date still sorts by its fields; it shows neither date nor age.
                           QStringLiteral("Eve Eton|?? ??? ????|Cadets"),
                           QStringLiteral("10|Cat Cole|01 Sep 2010|Cadets"),
                           QStringLiteral("10|Ben Bell|31 Aug 2010|Cadets"),
                           QStringLiteral("11|Amy Ash|01 Mar 2010|Juniors"),
                           QStringLiteral("Dan Dee|?? ??? ????|No Cat. for Age."),
                       }));
    EXPECT_EQ(shown.m_Players[5]->m_JuniorOrder, 0);
    EXPECT_EQ(shown.m_Players[6]->m_JuniorOrder, 0);
}

TEST_F(JuniorReports, AllJuniorsByNameComparesCodeUnitsAndPutsTheLaterOfTwoEqualNamesFirst) {
    shown.m_JuniorReport.m_ListByName = 1;
    // The category names are set by hand as tags that tell the three Kays apart in the output;
    // assigning real categories here would replace them.
    Junior(0, "Ann", "Kay", {1, 1, 2010}).m_JuniorCategoryName = QStringLiteral("first");
    Junior(1, "ann", "Kay", {1, 1, 2010}).m_JuniorCategoryName = QStringLiteral("lower");
    Junior(2, "Ann", "Kay", {1, 1, 2010}).m_JuniorCategoryName = QStringLiteral("second");
    Junior(3, "Zed", "Abe", {1, 1, 2010}).m_JuniorCategoryName = QStringLiteral("abe");
    LayOut(CJuniorReport::kAllJuniors);
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 6);
    // The surname decides first, so Abe leads although Zed is the last forename. Capital A is 65
    // and small a is 97, so both Anns come before ann. The two equal names are reversed, player 2
    // before player 0.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("|abe")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("|second")));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("|first")));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("|lower")));
}

TEST_F(JuniorReports, JuniorsBornTheSameDayKeepTheirListOrder) {
    Junior(0, "One", "A", {5, 5, 2011});
    Junior(1, "Two", "B", {5, 5, 2011});
    LayOut(CJuniorReport::kAllJuniors);
    // Unlike the order by name, equal dates keep the order of the player list. Numbering starts at
    // 1; 0 is left for players not listed.
    EXPECT_EQ(shown.m_Players[0]->m_JuniorOrder, 1);
    EXPECT_EQ(shown.m_Players[1]->m_JuniorOrder, 2);
}

TEST_F(JuniorReports, ALeagueWithoutJuniorsShowsTitleAndCaptions) {
    EXPECT_EQ(LayOut(CJuniorReport::kAllJuniors), 1);
    EXPECT_EQ(Lines().size(), 2);
}

// A league whose reference date was never set names no date, rather than the first day of 1970.
TEST_F(JuniorReports, AReferenceDateNeverSetShowsNoDate) {
    shown.m_JuniorAgeDate = CTime();
    LayOut(CJuniorReport::kAllJuniors);
    EXPECT_EQ(Lines().first(), QStringLiteral("Juniors and their Categories"));
}

// A category name as long as a secretary types it keeps clear of the birthdays and within the margin.
TEST_F(JuniorReports, ALongCategoryNameKeepsClearOfTheBirthdays) {
    Junior(0, "Amy", "Ash", {28, 9, 2010});
    Category(1, "Under Eighteens of the Eastbridge Junior Development Squad", 5, 17);
    shown.AssignJuniorCategories();
    LayOut(CJuniorReport::kAllJuniors);
    // Clearing the recorder after the layout leaves the checks below only what Draw puts there.
    dc.Clear();
    for (CRepItem* item : shown.DisplayItems(DisplayMode::CaptainsList)) item->Draw(dc, PrintInfo{});
    EXPECT_EQ(Overprints(dc), QStringList());
    EXPECT_EQ(PastTheMargins(dc), QStringList());
}

TEST_F(JuniorReports, StatsListsEachCategorysJuniorsBesideTheirOwnValues) {
    Junior(0, "Amy", "Ash", {1, 3, 2010});   // 11: Juniors
    Junior(1, "Ben", "Bell", {1, 3, 2013});  // 8: Cadets
    Junior(2, "Cat", "Cole", {1, 3, 2009});  // 12: Juniors
    for (int i = 3; i < shown.m_Players.GetCount(); ++i) shown.m_Players[i]->m_Status |= PlayerStatus::Resigned;
    CPlayer& amy = *shown.m_Players[0];
    CPlayer& ben = *shown.m_Players[1];
    CPlayer& cat = *shown.m_Players[2];
    amy.m_HighGameHcap = 210;
    amy.m_HighGameScratch = 180;
    amy.m_HighSeriesHcap = 600;
    amy.m_HighSeriesScratch = 500;
    cat.m_HighGameHcap = 230;
    cat.m_HighGameScratch = 150;
    cat.m_CalcHighSeriesHcap = 640;  // bowled as a substitute: counts unless the league keeps stored highs only
    cat.m_HighSeriesScratch = 520;
    ben.m_HighGameHcap = 90;
    Category(1, "Cadets", 5, 10);
    Category(2, "Juniors", 11, 17);
    Category(3, "Empty", 30, 40);
    shown.AssignJuniorCategories();

    LayOut(CJuniorReport::kStats);
    const QString captions = QStringLiteral("Hgh|Name|Hgs|Name|Hsh|Name|Hss|Name");
    // Each pair of columns is ranked on its own, so a row is not one bowler's record: the first
    // Juniors row sets Cat's 230 beside Amy's 180. Ben has only a handicap game, yet he is listed
    // with 0 in the other three sections. The Empty category gets no heading.
    EXPECT_EQ(Lines(),
              (QStringList{QStringLiteral("Juniors High Stats By Category"), QStringLiteral("Cadets"), captions,
                           QStringLiteral("90|Ben Bell|0|Ben Bell|0|Ben Bell|0|Ben Bell"), QStringLiteral("Juniors"),
                           captions, QStringLiteral("230|Cat Cole|180|Amy Ash|640|Cat Cole|520|Cat Cole"),
                           QStringLiteral("210|Amy Ash|150|Cat Cole|600|Amy Ash|500|Amy Ash")}));

    // Stored highs only: the substitute's series no longer counts.
    shown.m_OptionFlag2Bit9 = TRUE;
    LayOut(CJuniorReport::kStats);
    EXPECT_TRUE(Lines().contains(QStringLiteral("230|Cat Cole|180|Amy Ash|600|Amy Ash|520|Cat Cole")));
    // Cat's stored handicap series was left at 0, so Amy's 600 moves up and Cat drops to the
    // second row in that section alone.
    EXPECT_TRUE(Lines().contains(QStringLiteral("210|Amy Ash|150|Cat Cole|0|Cat Cole|500|Amy Ash")));
}

// A league that puts surnames first lists its juniors so in both reports; the order of "By name" stays
// surname, then forename.
TEST_F(JuniorReports, JuniorsAreNamedInTheLeaguesOrder) {
    shown.m_SurnameFirst = TRUE;
    shown.m_JuniorReport.m_ListByName = 1;
    // The names make the two orders differ: by surname Ash comes before Bell, while by forename
    // Amy would come before Zoe.
    Junior(0, "Zoe", "Ash", {1, 3, 2010}).m_HighGameHcap = 210;
    Junior(1, "Amy", "Bell", {1, 3, 2011}).m_HighGameHcap = 190;
    for (int i = 2; i < shown.m_Players.GetCount(); ++i) shown.m_Players[i]->m_Status |= PlayerStatus::Resigned;
    Category(1, "Juniors", 5, 17);
    shown.AssignJuniorCategories();
    LayOut(CJuniorReport::kAllJuniors);
    const QStringList all = Lines();
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[2], QStringLiteral("11|Ash Zoe|01 Mar 2010|Juniors"));
    EXPECT_EQ(all[3], QStringLiteral("10|Bell Amy|01 Mar 2011|Juniors"));
    LayOut(CJuniorReport::kStats);
    const QStringList stats = Lines();
    ASSERT_FALSE(stats.isEmpty());
    EXPECT_TRUE(stats.back().startsWith(QStringLiteral("190|Bell Amy|"))) << stats.join(u'\n').toStdString();
}

// A junior's long name stops short of the birthday in "All Juniors" and of the next ranking's figure in
// "Stats"; short names stay whole.
TEST_F(JuniorReports, LongNamesStayInTheirColumns) {
    Junior(0, "Bartholomew", "Fitzwilliam-Montgomery Smyth", {1, 3, 2010}).m_HighGameHcap = 210;  // 40 characters
    Junior(1, "Amy", "Ash", {1, 3, 2011}).m_HighGameHcap = 190;
    for (int i = 2; i < shown.m_Players.GetCount(); ++i) shown.m_Players[i]->m_Status |= PlayerStatus::Resigned;
    Category(1, "Juniors", 5, 17);
    shown.AssignJuniorCategories();
    for (std::int32_t kind : {CJuniorReport::kAllJuniors, CJuniorReport::kStats}) {
        LayOut(kind);
        dc.Clear();
        for (CRepItem* item : shown.DisplayItems(DisplayMode::CaptainsList)) item->Draw(dc, PrintInfo{});
        EXPECT_EQ(Overprints(dc), QStringList()) << kind;
        const QStringList texts = dc.Texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("Amy Ash"))) << kind;
        // Drawn whole only in a condensed face.
        for (const RecordedCall& call : dc.Calls()) {
            if (call.operation == DcOperation::TextOut &&
                call.text == QStringLiteral("Bartholomew Fitzwilliam-Montgomery Smyth")) {
                EXPECT_LT(call.state.font.stretch, kFontStretchNormal) << kind;
            }
        }
        // Whole, or with the forename given up to its initial before the surname is cut.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
            return t == QStringLiteral("Bartholomew Fitzwilliam-Montgomery Smyth") ||
                   t.startsWith(QStringLiteral("B. Fitzwilliam-"));
        })) << kind;
        // A name cut off with an ellipsis must have given up its forename first, so a full
        // forename together with an ellipsis is the form refused here.
        EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
            return t.startsWith(QStringLiteral("Bartholomew")) && t.endsWith(u'\u2026');
        })) << kind;
    }
}

// A junior in every section of the stats, whose name columns differ in width, prints one way on the page.
TEST_F(JuniorReports, StatsPrintAJuniorOneWayInEverySection) {
    CPlayer& bart = Junior(0, "Bartholomew", "Fitzwilliam-Montgomery Smyth", {1, 3, 2010});
    CPlayer& amy = Junior(1, "Amy", "Ash", {1, 3, 2011});
    // Bartholomew has the higher figure in each of the four rankings, so his long name has to fit
    // each of their name columns.
    for (CPlayer* p : {&bart, &amy}) {
        p->m_HighGameHcap = p == &bart ? 250 : 200;
        p->m_HighGameScratch = p == &bart ? 230 : 180;
        p->m_HighSeriesHcap = p == &bart ? 700 : 600;
        p->m_HighSeriesScratch = p == &bart ? 650 : 550;
    }
    for (int i = 2; i < shown.m_Players.GetCount(); ++i) shown.m_Players[i]->m_Status |= PlayerStatus::Resigned;
    Category(1, "Juniors", 5, 17);
    shown.AssignJuniorCategories();
    LayOut(CJuniorReport::kStats);
    dc.Clear();
    for (CRepItem* item : shown.DisplayItems(DisplayMode::CaptainsList)) item->Draw(dc, PrintInfo{});
    QStringList forms;
    for (const QString& text : dc.Texts())
        if (text.contains(QStringLiteral("Fitzwilliam"))) forms << text;
    ASSERT_EQ(forms.size(), 4) << forms.join(u'|').toStdString();
    // The search above is for part of the surname, so a whole and a shortened name are both found.
    // The four must equal the first, whichever form that is: a name shortened in one section is
    // shortened alike in the others.
    EXPECT_EQ(forms.count(forms.front()), 4) << forms.join(u'|').toStdString();
    EXPECT_EQ(Overprints(dc), QStringList());
}

TEST_F(JuniorReports, StatsWithOneRankedJuniorGivesItsLineCaptionsAndOneRow) {
    Junior(0, "Amy", "Ash", {1, 3, 2010});
    shown.m_Players[0]->m_HighGameHcap = 210;
    for (int i = 1; i < shown.m_Players.GetCount(); ++i) shown.m_Players[i]->m_Status |= PlayerStatus::Resigned;
    Category(4, "Juniors", 11, 17);
    Category(5, "Seniors", 18, 20);
    shown.AssignJuniorCategories();
    LayOut(CJuniorReport::kStats);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Juniors High Stats By Category"), QStringLiteral("Juniors"),
                                    QStringLiteral("Hgh|Name|Hgs|Name|Hsh|Name|Hss|Name"),
                                    QStringLiteral("210|Amy Ash|0|Amy Ash|0|Amy Ash|0|Amy Ash")}));

    // Without the handicap game section no category is shown.
    shown.m_JuniorReport.m_Options[0] = 0;
    // The other three sections were on in the layout above and stay on, yet only the title
    // remains: the first section decides whether a category appears.
    LayOut(CJuniorReport::kStats);
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(JuniorReports, ALineThatPassesTheBottomStartsTheNextPageWithItsTextsAtTheTop) {
    LeagueBuilder(shown).Teams(20, 4);
    for (int i = 0; i < shown.m_Players.GetCount(); ++i) Junior(i, "Kid", "Name", {1, 1, 2005 + i % 10});
    const int pages = LayOut(CJuniorReport::kAllJuniors);
    ASSERT_EQ(pages, 2);
    // Find the first item on page 2: the empty line item, placed at the top and taking no room there.
    const CRepItem* previous = nullptr;
    for (int i = 0; i < shown.DisplayItems(DisplayMode::CaptainsList).GetCount(); ++i) {
        // The cast takes each item for a text item without checking, so this loop holds only while
        // the report puts nothing else on the list.
        const auto* item = static_cast<const CRepItem_Text*>(shown.DisplayItems(DisplayMode::CaptainsList)[i]);
        if (item->m_Page != 2) {
            previous = item;
            continue;
        }
        ASSERT_NE(previous, nullptr);
        EXPECT_TRUE(item->m_Visible);
        EXPECT_TRUE(item->m_Text.isEmpty());
        EXPECT_EQ(item->m_Y, -720);
        auto* last = const_cast<CRepItem*>(previous);
        // Y becomes more negative down the page and heights are added to it, so a smaller value
        // lies lower. The foot of the last item plus the height of this line would pass -15840,
        // which is why the line moved to page 2.
        EXPECT_LT(last->m_Y + last->GetHeight(dc) + const_cast<CRepItem_Text*>(item)->GetHeight(dc), -15840);
        // The items up to the next visible one are columns of the same row and have to move with
        // it, or the row would be split between pages.
        for (int t = i + 1; t < shown.DisplayItems(DisplayMode::CaptainsList).GetCount(); ++t) {
            const auto* text = static_cast<const CRepItem_Text*>(shown.DisplayItems(DisplayMode::CaptainsList)[t]);
            if (text->m_Visible) break;
            EXPECT_EQ(text->m_Y, -720);
            EXPECT_EQ(text->m_Page, 2);
        }
        break;
    }
}

TEST_F(JuniorReports, WithoutTheRebuildFlagALayOutOnlyPaginatesAgain) {
    Junior(0, "Amy", "Ash", {1, 3, 2010});
    Junior(1, "Ben", "Bell", {1, 3, 2011});
    LayOut(CJuniorReport::kAllJuniors);
    const CRepItem* first = shown.DisplayItems(DisplayMode::CaptainsList).GetHead();
    shown.m_JuniorReport.m_Fonts[CJuniorReport::kTitleFont]->m_Bold = 1;
    // Called directly, because LayOut would set the rebuild flag and clear the prepared one.
    LayoutJuniors(shown, dc);
    // The same pointer at the head shows that the items were kept, and the old weight below shows
    // that they still use the font they were made with.
    EXPECT_EQ(shown.DisplayItems(DisplayMode::CaptainsList).GetHead(), first);
    EXPECT_EQ(static_cast<const CRepItem_Text*>(first)->m_pFont->m_Bold, 0);
    // The fonts command sets only the rebuild flag: the order worked out stays, the new font arrives.
    shown.m_Players[0]->m_BirthYear = 2012;
    shown.m_JuniorReport.m_pData->m_Rebuild = TRUE;
    LayoutJuniors(shown, dc);
    EXPECT_EQ(
        static_cast<const CRepItem_Text*>(shown.DisplayItems(DisplayMode::CaptainsList).GetHead())->m_pFont->m_Bold, 1);
    // Amy's new year, 2012, would put her above Ben's 2011 if the juniors were sorted again.
    // m_Prepared was not cleared, so Ben, the younger at the first layout, still leads.
    EXPECT_TRUE(Lines()[2].contains(QStringLiteral("Ben Bell")));
}

// Both reports rendered for a person to look at.
TEST_F(JuniorReports, BothReportsRenderToImages) {
    Junior(0, "Amy", "Ashworth", {1, 3, 2010});
    Junior(1, "Ben", "Bell", {31, 8, 2010});
    Junior(2, "Cat", "Cole", {1, 9, 2010});
    Junior(3, "Dan", "Dee", {0, 0, 0});
    Junior(4, "Eve", "Eton", {12, 7, 2008});
    for (int i = 0; i < 5; ++i) {
        shown.m_Players[i]->m_HighGameHcap = static_cast<WORD>(200 + 7 * i);
        shown.m_Players[i]->m_HighGameScratch = static_cast<WORD>(150 + 5 * i);
        shown.m_Players[i]->m_HighSeriesHcap = static_cast<WORD>(560 + 11 * i);
        shown.m_Players[i]->m_HighSeriesScratch = static_cast<WORD>(430 + 9 * i);
    }
    Category(1, "Cadets", 5, 10);
    Category(2, "Juniors", 11, 17);
    shown.AssignJuniorCategories();
    shown.m_JuniorReport.m_Fonts[CJuniorReport::kTitleFont]->m_Bold = 1;
    shown.m_JuniorReport.m_Fonts[CJuniorReport::kListHeaderFont]->m_Bold = 1;
    shown.m_JuniorReport.m_Fonts[CJuniorReport::kStatsHeaderFont]->m_Bold = 1;
    shown.m_Printing = TRUE;
    for (const auto& [kind, name] : {std::pair{CJuniorReport::kAllJuniors, "juniors-all-page1.png"},
                                     std::pair{CJuniorReport::kStats, "juniors-stats-page1.png"}}) {
        QImage image = BlankReportPage();
        {
            // The inner block destroys this device before the image is examined, so that drawing
            // has ended by then.
            QtReportDc qdc(image, true);
            shown.m_JuniorReport.m_ReportKind = kind;
            // New report data for each kind, so that no order or flag from the first report
            // carries over into the second.
            shown.m_JuniorReport.m_pData = std::make_unique<CJuniorReportData>();
            shown.m_JuniorReport.m_pData->m_Rebuild = TRUE;
            const int pages = LayoutJuniors(shown, qdc);
            EXPECT_EQ(pages, 1);
            DrawCaptainsPage(shown, qdc, PrintInfo{1, pages});
        }
        const KeptPage kept(image, QString::fromLatin1(name));
        // The title stands on the first line, centred: ink near the middle, none in the left margin.
        EXPECT_TRUE(HasInk(image, QRect(RenderPixels(4000), RenderPixels(720), RenderPixels(3500), RenderPixels(300))));
        // This strip runs the full height of the page, so a row that starts too far left fails
        // here as well as the title.
        EXPECT_FALSE(HasInk(image, QRect(0, 0, RenderPixels(700), image.height())));
    }
}

}  // namespace
