#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "admin/CDlg_Awards.h"
#include "admin/CDlg_Junior_Categories.h"
#include "admin/CDlg_Junior_Category_Edit.h"
#include "admin/CDlg_Junior_Fonts.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/PageFaults.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "league/CJuniorCategory.h"
#include "league/CPlayer.h"
#include "league/PlayerStatus.h"
#include "platform/Clock.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/CRepItem_Text.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "shown/DisplayMode.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"
#include "support/ViewCommandTest.h"

namespace {

using L = CDlg_Junior_Categories;
using E = CDlg_Junior_Category_Edit;
using F = CDlg_Junior_Fonts;

const std::vector<int> kJuniorCommands{ID_JUNIORS_CATEGORIES, ID_JUNIORS_ALL, ID_JUNIORS_STATS, ID_JUNIORS_FONTS};

// Two teams of three; player 1 is a junior of 10 at the qualifying date, in "Cadets".
class JuniorCommands : public ViewCommandTest {
protected:
    JuniorCommands() : ViewCommandTest(NoLeague{}) {}
    void MakeReady() {
        LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});
        doc.m_Loading = FALSE;
        doc.m_JuniorAgeDate = CTime(2020, 8, 31, 12, 0, 0);
        CPlayer& kid = *doc.m_Players[0];
        kid.m_Status = PlayerStatus::Junior | PlayerStatus::Female;
        kid.m_BirthDay = 1;
        kid.m_BirthMonth = 9;
        kid.m_BirthYear = 2010;
        auto* cadets = doc.m_JuniorCategories.Emplace<CJuniorCategory>();
        cadets->m_Id = 1;
        cadets->m_Name = QStringLiteral("Cadets");
        cadets->m_MinAge = 5;
        cadets->m_MaxAge = 11;
        doc.AssignJuniorCategories();
        doc.SetModifiedFlag(FALSE);
    }
    const CPlayer& Kid() const { return *doc.m_Players[0]; }

    // Juniors > Fonts, each of `fonts` chosen as `chosen`.
    void ChooseFonts(std::initializer_list<int> fonts, const FontChoice& chosen) {
        host.ExpectDialog<F>([fonts](F& dlg) {
            DialogDriver user(dlg);
            for (const int font : fonts) user.Click(F::kIdFirstButton + font);
            user.Click(IDOK);
        });
        for (std::size_t i = 0; i < fonts.size(); ++i) host.ExpectFont(chosen);
        ASSERT_TRUE(router.Dispatch(ID_JUNIORS_FONTS));
    }

    // The junior display laid out and drawn as the printer draws its one page; this fixture's view draws
    // nothing itself.
    struct PrintedPage {
        QImage image = BlankReportPage();
        std::vector<PaintedText> painted;
    };
    PrintedPage PrintJuniors() {
        PrintedPage page;
        {
            TextKeepingDc dc(page.image, true);
            doc.m_Printing = TRUE;
            const int pages = LayoutJuniors(doc, dc);
            EXPECT_EQ(pages, 1);
            DrawCaptainsPage(doc, dc, PrintInfo{1, pages});
            page.painted = std::move(dc.painted);
        }
        return page;
    }
};

TEST_F(JuniorCommands, TheFourCommandsAreEnabledOnlyWhileTheLeagueIsReady) {
    for (int id : kJuniorCommands) {
        const CmdUI ui = router.Update(id);
        EXPECT_TRUE(ui.owned) << id;
        EXPECT_FALSE(ui.enabled) << id;
    }
    MakeReady();
    for (int id : kJuniorCommands) EXPECT_TRUE(router.Update(id).enabled) << id;
}

TEST_F(JuniorCommands, AllJuniorsAndStatsShowTheJuniorDisplayRebuiltFromScratch) {
    MakeReady();
    struct Case {
        int id;
        std::int32_t kind;
    };
    for (const Case& c :
         {Case{ID_JUNIORS_ALL, CJuniorReport::kAllJuniors}, Case{ID_JUNIORS_STATS, CJuniorReport::kStats}}) {
        doc.m_DisplayMode = DisplayMode::CurrentReport;
        if (doc.m_JuniorReport.m_pData) doc.m_JuniorReport.m_pData->m_Prepared = TRUE;
        const int repaints = window.invalidations;
        ASSERT_TRUE(router.Dispatch(c.id));
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Juniors);
        EXPECT_EQ(doc.m_JuniorReport.m_ReportKind, c.kind);
        ASSERT_NE(doc.m_JuniorReport.m_pData, nullptr);
        EXPECT_TRUE(doc.m_JuniorReport.m_pData->m_Rebuild);
        EXPECT_FALSE(doc.m_JuniorReport.m_pData->m_Prepared);
        EXPECT_GT(window.invalidations, repaints);
    }
    EXPECT_FALSE(doc.IsModified());
}

// The junior display holds its names as texts: switching the league's name order names the juniors
// afresh, not as they were when the display was built.
TEST_F(JuniorCommands, SwitchingTheNameOrderNamesTheJuniorsInTheNewOrder) {
    MakeReady();
    ASSERT_TRUE(router.Dispatch(ID_JUNIORS_ALL));
    RecordingDc dc;
    auto names = [&] {
        LayoutJuniors(doc, dc);
        QStringList texts;
        for (const CRepItem* item : doc.DisplayItems(DisplayMode::CaptainsList))
            if (const auto* text = dynamic_cast<const CRepItem_Text*>(item); text && text->m_pBowler)
                texts << text->m_Text;
        return texts;
    };
    EXPECT_EQ(names(), QStringList{QStringLiteral("Forename1 Surname1")});
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_SURNAME_FIRST));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Surname1 Forename1")});
}

TEST_F(JuniorCommands, DeletingTheLastCategoryLeavesNoJuniorNamingItAndRebuildsTheDisplayOnShow) {
    MakeReady();
    ASSERT_EQ(Kid().m_JuniorCategoryName, QStringLiteral("Cadets"));
    ASSERT_TRUE(router.Dispatch(ID_JUNIORS_ALL));
    doc.m_JuniorReport.m_pData->m_Rebuild = FALSE;
    doc.m_JuniorReport.m_pData->m_Prepared = TRUE;
    const int repaints = window.invalidations;
    host.ExpectDialog<L>([](L& dlg) {
        DialogDriver user(dlg);
        user.Select(L::kIdList, 0);
        user.Click(L::kIdDelete);
        user.Click(IDCANCEL);
    });
    ASSERT_TRUE(router.Dispatch(ID_JUNIORS_CATEGORIES));
    EXPECT_TRUE(doc.m_JuniorCategories.IsEmpty());
    EXPECT_EQ(Kid().m_JuniorCategory, 0);
    EXPECT_EQ(Kid().m_JuniorCategoryName, QStringLiteral("No Cat. for Age."));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.m_JuniorReport.m_pData->m_Rebuild);
    EXPECT_FALSE(doc.m_JuniorReport.m_pData->m_Prepared);
    EXPECT_GT(window.invalidations, repaints);
    // Nothing is evaluated: the categories feed no figure.
    EXPECT_EQ(services.evaluations, 0);
}

TEST_F(JuniorCommands, ACategoriesDialogClosedWithoutChangeLeavesTheDisplayAlone) {
    MakeReady();
    const int repaints = window.invalidations;
    host.ExpectDialog<L>([](L& dlg) { DialogDriver(dlg).PressEscape(); });
    ASSERT_TRUE(router.Dispatch(ID_JUNIORS_CATEGORIES));
    EXPECT_EQ(window.invalidations, repaints);
    EXPECT_FALSE(doc.IsModified());
}

// A new league has no qualifying date: the dialog shows today and the league holds it, at noon, however
// the dialog is left (a pick of the day shown too), so the juniors are placed by their age today.
TEST_F(JuniorCommands, ALeagueWithoutADateHoldsTheDayShownAndItsJuniorsGetTheirCategories) {
    const std::pair<const char*, std::function<void(DialogDriver&)>> ways[] = {
        {"OK", [](DialogDriver& user) { user.Click(IDOK); }},
        {"Close", [](DialogDriver& user) { user.Click(IDCANCEL); }},
        {"Escape", [](DialogDriver& user) { user.PressEscape(); }},
        {"the day shown picked, then OK",
         [](DialogDriver& user) {
             user.PickDate(L::kIdDate, CTime(2020, 8, 31, 9, 30, 0));
             user.Click(IDOK);
         }},
    };
    MakeReady();
    // Ten on 1 September 2020: nine today, a Cadet by either date.
    const ScopedFixedClock today(CTime(2020, 8, 31, 9, 30, 0).GetTime());
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        doc.m_JuniorAgeDate = CTime();
        doc.AssignJuniorCategories();
        doc.SetModifiedFlag(FALSE);
        ASSERT_EQ(Kid().m_JuniorCategoryName, QStringLiteral("No Cat. for Age."));
        host.ExpectDialog<L>([&, &leave = leave](L& dlg) {
            EXPECT_EQ(dlg.Item(L::kIdDate).GetTime(), CTime(2020, 8, 31, 12, 0, 0));
            DialogDriver user(dlg);
            leave(user);
            EXPECT_TRUE(dlg.IsEnded());
        });
        ASSERT_TRUE(router.Dispatch(ID_JUNIORS_CATEGORIES));
        EXPECT_EQ(doc.m_JuniorAgeDate, CTime(2020, 8, 31, 12, 0, 0));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(Kid().m_JuniorCategory, 1);
        EXPECT_EQ(Kid().m_JuniorCategoryName, QStringLiteral("Cadets"));
    }
}

TEST_F(JuniorCommands, FontsMarkTheLeagueModifiedAndReachTheRebuiltTitle) {
    MakeReady();
    ASSERT_TRUE(router.Dispatch(ID_JUNIORS_ALL));
    RecordingDc dc;
    LayoutJuniors(doc, dc);
    FontChoice bold;
    bold.face = QStringLiteral("Arial");
    bold.pointSizeTenths = 120;
    bold.weight = 700;
    host.ExpectDialog<F>([](F& dlg) {
        DialogDriver user(dlg);
        user.Click(F::kIdFirstButton + CJuniorReport::kTitleFont);
        EXPECT_EQ(dlg.Item(F::kIdFirstButton + F::kLabelOffset).Text(), QStringLiteral("Black  Arial Bold  12 Pt.. "));
        user.Click(IDOK);
    });
    host.ExpectFont(bold);
    const int repaints = window.invalidations;
    ASSERT_TRUE(router.Dispatch(ID_JUNIORS_FONTS));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GT(window.invalidations, repaints);
    LayoutJuniors(doc, dc);
    const auto* title = dynamic_cast<const CRepItem_Text*>(doc.DisplayItems(DisplayMode::CaptainsList).GetHead());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_pFont->m_Bold, 1);
    EXPECT_EQ(title->m_pFont->m_PointSize, 12);

    // A cancelled chooser changes nothing: the league stays unmarked and the slot as it was.
    doc.SetModifiedFlag(FALSE);
    doc.m_JuniorReport.m_pData->m_Rebuild = FALSE;
    const CFontData* const kept = doc.m_JuniorReport.m_Fonts[1].get();
    host.ExpectDialog<F>([&](F& dlg) {
        host.ExpectFont(std::nullopt);
        DialogDriver(dlg).Click(F::kIdFirstButton + 1);
        DialogDriver(dlg).Click(IDOK);
    });
    ASSERT_TRUE(router.Dispatch(ID_JUNIORS_FONTS));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_JuniorReport.m_Fonts[1].get(), kept);
    EXPECT_FALSE(doc.m_JuniorReport.m_pData->m_Rebuild);
}

TEST_F(JuniorCommands, CategoriesDateAndFontsSurviveASaveAndReload) {
    MakeReady();
    host.ExpectDialog<L>([&](L& dlg) {
        DialogDriver user(dlg);
        host.ExpectDialog<E>([](E& editor) {
            DialogDriver e(editor);
            e.Type(E::kIdName, QStringLiteral("Teens"));
            e.Type(E::kIdLower, QStringLiteral("12"));
            e.Type(E::kIdUpper, QStringLiteral("17"));
            e.PressEnter();
        });
        user.Click(L::kIdAdd);
        user.PickDate(L::kIdDate, CTime(2021, 1, 15, 0, 0, 0));
        user.Click(IDOK);
    });
    ASSERT_TRUE(router.Dispatch(ID_JUNIORS_CATEGORIES));
    doc.m_JuniorReport.m_Fonts[CJuniorReport::kStatsDetailFont]->m_Italic = 1;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("juniors.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(path));
    CQuorvelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path)) << back.GetLastError().toStdString();
    ASSERT_EQ(back.m_JuniorCategories.GetCount(), 2);
    const CJuniorCategory& teens = *back.m_JuniorCategories[1];
    EXPECT_EQ(teens.m_Name, QStringLiteral("Teens"));
    EXPECT_EQ(teens.m_Id, 2);
    EXPECT_EQ(teens.m_MinAge, 12);
    EXPECT_EQ(teens.m_MaxAge, 17);
    EXPECT_EQ(back.m_JuniorAgeDate, CTime(2021, 1, 15, 12, 0, 0));
    EXPECT_EQ(back.m_JuniorReport.m_Fonts[CJuniorReport::kStatsDetailFont]->m_Italic, 1);
}

// The qualifying date picked at either end of the picker, or past it as far as the date editor of earlier
// builds went: the league saves and opens again with the date the picker holds. A day before 1900 used to
// save and then be refused at the next open.
TEST_F(JuniorCommands, AQualifyingDatePickedAtThePickersEndsSavesAndOpensAgain) {
    MakeReady();
    const struct {
        CTime picked;
        CTime kept;
    } cases[] = {
        {CTime(1899, 12, 31, 0, 0, 0), CTime(1900, 1, 1, 12, 0, 0)},
        {CTime(1752, 9, 14, 0, 0, 0), CTime(1900, 1, 1, 12, 0, 0)},
        {CTime(1900, 1, 1, 0, 0, 0), CTime(1900, 1, 1, 12, 0, 0)},
        {CTime(9999, 12, 31, 23, 0, 0), CTime(9999, 12, 31, 12, 0, 0)},
        {CTime(10000, 1, 1, 0, 0, 0), CTime(9999, 12, 31, 12, 0, 0)},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked.GetTime());
        host.ExpectDialog<L>([&](L& dlg) {
            DialogDriver user(dlg);
            user.PickDate(L::kIdDate, c.picked);
            user.Click(IDOK);
        });
        ASSERT_TRUE(router.Dispatch(ID_JUNIORS_CATEGORIES));
        EXPECT_EQ(doc.m_JuniorAgeDate, c.kept);
        const QString path = dir.filePath(QStringLiteral("juniors.tpb"));
        ASSERT_TRUE(doc.OnSaveDocument(path));
        CQuorvelDoc back;
        ASSERT_TRUE(back.OnOpenDocument(path)) << back.GetLastError().toStdString();
        EXPECT_EQ(back.m_JuniorAgeDate, c.kept);
        EXPECT_FALSE(back.OpenedDamaged());
    }
}

// A category as long as a secretary names it ("Under 12 Bumper-Free Development Squad") prints whole on
// All Juniors wherever the room right of the birthdays holds it, condensed if need be; where even that
// room is too small (a longer name, a larger list font) it stays within the margin and clear of the
// birthday beside it. Drawn through the real metrics, as printed; the pages are kept as PNGs.
TEST_F(JuniorCommands, ALongCategoryPrintsWholeWhereTheLineHasRoomAndNeverPastItsNeighbours) {
    struct Case {
        const char* name;
        const char* category;
        int detailTenths;  // the list's detail font, as the fonts dialog sets it
        bool whole;
    };
    const Case kCases[] = {
        {"bumper-free", "Under 12 Bumper-Free Development Squad", 100, true},
        {"development-12pt", "Under 14 Junior Development Squad", 120, true},
        {"bumper-free-12pt", "Under 12 Bumper-Free Development Squad", 120, false},
        {"bumper-free-16pt", "Under 12 Bumper-Free Development Squad", 160, false},
        {"longest", "Under Eighteens of the Eastbridge and Harbourside Junior Bumper-Free Development Squad", 100,
         false},
    };
    MakeReady();
    // The widest birthday a junior can have beside the category.
    doc.m_Players[0]->m_BirthDay = 28;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        doc.m_JuniorCategories[0]->m_Name = QString::fromLatin1(c.category);
        doc.AssignJuniorCategories();
        FontChoice detail;
        detail.pointSizeTenths = c.detailTenths;
        ChooseFonts({CJuniorReport::kListDetailFont}, detail);
        ASSERT_TRUE(router.Dispatch(ID_JUNIORS_ALL));
        const PrintedPage page = PrintJuniors();
        const std::vector<PaintedText>& painted = page.painted;
        const KeptPage kept(page.image, QStringLiteral("juniors-category-%1.png").arg(c.name));
        TextRule rule;
        rule.blankApart = true;
        EXPECT_TRUE(NoFaults(PageFaults(painted, rule)));
        const QString category = QString::fromLatin1(c.category);
        const auto drawn = std::find_if(painted.begin(), painted.end(), [&](const PaintedText& text) {
            return text.text == category || text.text.endsWith(u'\u2026');
        });
        ASSERT_NE(drawn, painted.end());
        EXPECT_EQ(drawn->text == category, c.whole) << drawn->text.toStdString();
        // Never narrower than three quarters of the face.
        EXPECT_GE(drawn->stretch, CRepItem::kNarrowestStretch) << drawn->text.toStdString();
    }
}

// The statistics' captions and figures at the bold sizes a secretary sets for a heading, the first caption
// ("Hgh") wider than the room left of its figures' place: every caption and figure inside the left margin,
// nothing over its neighbour, the first names moving right with them.
TEST_F(JuniorCommands, StatisticsCaptionsAndFiguresKeepInsideTheLeftMarginAtLargeBoldFonts) {
    MakeReady();
    for (const int tenths : {120, 160}) {
        SCOPED_TRACE(tenths);
        FontChoice bold;
        bold.face = QStringLiteral("Arial");
        bold.pointSizeTenths = tenths;
        bold.weight = 700;
        ChooseFonts({CJuniorReport::kStatsHeaderFont, CJuniorReport::kStatsDetailFont}, bold);
        ASSERT_TRUE(router.Dispatch(ID_JUNIORS_STATS));
        const PrintedPage page = PrintJuniors();
        const std::vector<PaintedText>& painted = page.painted;
        const KeptPage kept(page.image, QStringLiteral("junior-statistics-%1pt-bold.png").arg(tenths / 10));
        const auto caption = std::find_if(painted.begin(), painted.end(),
                                          [](const PaintedText& text) { return text.text == QStringLiteral("Hgh"); });
        ASSERT_NE(caption, painted.end());
        EXPECT_GE(caption->ink.left(), kReportLeftEdge);
        TextRule rule;
        rule.blankApart = true;
        EXPECT_TRUE(NoFaults(PageFaults(painted, rule)));
    }
}

// League > Awards belongs with the set-up dialogs; it shares this file's view fixture.
TEST_F(JuniorCommands, AwardsIsEnabledWhenReadyAndEvaluatesAndRepaintsAfterAnyClose) {
    EXPECT_FALSE(router.Update(ID_LEAGUE_AWARDS).enabled);
    MakeReady();
    EXPECT_TRUE(router.Update(ID_LEAGUE_AWARDS).enabled);
    host.ExpectDialog<CDlg_Awards>([](CDlg_Awards& dlg) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Awards"));
        DialogDriver page(dlg.m_Page1);
        page.Click(CDlg_Awards_PP1::kIdAdd);
        page.Click(CDlg_Awards_PP1::kIdRange);
        page.Click(CDlg_Awards_PP1::kIdUpdate);
        DialogDriver(dlg).PressEscape();
    });
    const int repaints = window.invalidations;
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_AWARDS));
    EXPECT_EQ(doc.m_AwardDefinitions.GetCount(), 1);
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_GT(window.invalidations, repaints);
}

}  // namespace
