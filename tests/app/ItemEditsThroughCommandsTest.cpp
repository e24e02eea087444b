/*
 * Drives two menu commands through scripted dialogs and checks what the document holds afterwards.
 * The first half is table driven: each KindCase says how to make a layout item, what to change in
 * its dialog and what the item must then show, and the parameterised fixture runs the table once
 * with OK and once with Cancel. The second half reaches the score sheet style on the way to recap
 * sheets, where changes take effect at once. In both halves the answers to dialogs, font choosers
 * and messages are queued on the host first, because the command raises them while it is being
 * dispatched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "designer/CDlg_RepItem_Edit_Analysis.h"
#include "designer/CDlg_RepItem_Edit_AverageBuster.h"
#include "designer/CDlg_RepItem_Edit_Award_Item.h"
#include "designer/CDlg_RepItem_Edit_Best.h"
#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats.h"
#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats_pp2.h"
#include "designer/CDlg_RepItem_Edit_Date.h"
#include "designer/CDlg_RepItem_Edit_FixWeek.h"
#include "designer/CDlg_RepItem_Edit_Floating_Subs.h"
#include "designer/CDlg_RepItem_Edit_Line.h"
#include "designer/CDlg_RepItem_Edit_Note.h"
#include "designer/CDlg_RepItem_Edit_Outstanding_Games.h"
#include "designer/CDlg_RepItem_Edit_Result_Summary.h"
#include "designer/CDlg_RepItem_Edit_SubHeading.h"
#include "designer/CDlg_Report_Edit.h"
#include "designer/CDlg_ScoresheetStyle.h"
#include "designer/HighScoreEditDialog.h"
#include "displays/Displays.h"
#include "document/CDlg_SelectRound.h"
#include "document/CQuorvelDoc.h"
#include "league/CAwards.h"
#include "platform/DialogDriver.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/CRepItem_line.h"
#include "reports/LayoutItemClasses.h"
#include "reports/ReportLayoutFile.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_best.h"
#include "support/CountingWindow.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

// The height a 20-point choice gives a report font.
constexpr std::int32_t kChosenHeight = -400;

// The font every scripted chooser returns. The size is in tenths of a point, so 200 is 20 points;
// at 20 height units to the point that gives 20 * 20 = 400, the magnitude of kChosenHeight. Change
// the two together.
FontChoice Chosen() {
    FontChoice choice;
    choice.face = QStringLiteral("Times New Roman");
    choice.pointSizeTenths = 200;
    choice.weight = 700;
    return choice;
}

// Casting to a reference makes a wrong item type throw std::bad_cast, which fails the test at once
// instead of reading the fields of some other class.
template <typename T>
const T& As(const CRepItem& item) {
    return dynamic_cast<const T&>(item);
}

// One kind's edit: the item the layout holds, what the user changes in its dialog (a setting and a
// font, with `fonts` font choices), and how the layout's item shows both after OK.
struct KindCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only characters GoogleTest accepts there, which rules out spaces.
    const char* name;
    // Compared with the dialog that actually opens, which proves that Edit chose the dialog
    // belonging to this kind of item.
    int templateId;
    // Must equal the number of font buttons that `change` clicks, since that many chooser answers
    // are queued before the command runs.
    int fonts;
    // Called anew for each test, so the OK run and the Cancel run do not share an item.
    std::function<std::unique_ptr<CRepItem>()> make;
    // Takes the base Dialog so that one signature fits every kind; a case that needs members of
    // its own dialog class casts down itself.
    std::function<void(Dialog&)> change;
    // Used by the OK test alone. It is handed the item found in the layout after the edit.
    std::function<void(const CRepItem&)> changed;
    // What stays after a Cancel in the item dialog, put into the expected copy of the item.
    std::function<void(CRepItem& expected, const CRepItem& actual)> keptAfterCancel;
};

// Builds a factory rather than an item, so that each call yields a separate default-constructed T.
// The optional `set` adjusts the new item before it is handed over, and is captured by value so
// the factory can outlive this call.
template <typename T>
std::function<std::unique_ptr<CRepItem>()> Make(std::function<void(T&)> set = {}) {
    return [set] {
        auto item = std::make_unique<T>();
        // Calling an empty std::function throws, and empty is the default here, hence the test.
        if (set) set(*item);
        return std::unique_ptr<CRepItem>(std::move(item));
    };
}

using Hi = HighScoreEditDialog;

const std::vector<KindCase>& KindCases() {
    // A function-local static is built on the first call and then lives to the end of the program,
    // so returning a reference to it is sound.
    static const std::vector<KindCase> cases{
        {"IndividualHiStats",
         CDlg_RepItem_Edit_HiPlayer::kTemplateId,
         1,
         Make<CRepItem_HiPlayers>(),
         [](Dialog& d) {
             // Controls are addressed by kind and column. Entry 1 picked for column 0 must arrive
             // as m_ColStat[0] == 1, so the stored value is the entry's index.
             DialogDriver(d).Select(Hi::ColumnId(Hi::kIdStat, 0), 1);
             DialogDriver(d).Click(Hi::kIdHeaderFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_HiPlayers>(i).m_ColStat[0], 1);
             EXPECT_EQ(As<CRepItem_HiPlayers>(i).m_HeaderFont.m_Height, kChosenHeight);
         },
         {}},
        {"TeamHiStats",
         CDlg_RepItem_Edit_HiTeam::kTemplateId,
         1,
         Make<CRepItem_HiTeam>(),
         [](Dialog& d) {
             // A different column and entry from the case above: column 2 and entry 3 must arrive
             // as m_ColStat[2] == 3, which a mix-up of column and value would not give.
             DialogDriver(d).Select(Hi::ColumnId(Hi::kIdStat, 2), 3);
             DialogDriver(d).Click(Hi::kIdDetailFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_HiTeam>(i).m_ColStat[2], 3);
             EXPECT_EQ(As<CRepItem_HiTeam>(i).m_DetailFont.m_Height, kChosenHeight);
         },
         {}},
        {"PrevRoundHiStats",
         CDlg_RepItem_Edit_HiWeek::kTemplateId,
         1,
         Make<CRepItem_HiWeek>(),
         [](Dialog& d) {
             // The team boxes have consecutive ids, so the base plus 1 is the box of column 1. One
             // click has to leave it ticked.
             DialogDriver(d).Click(Hi::kIdTeam + 1);
             DialogDriver(d).Click(Hi::kIdHeaderFont);
         },
         [](const CRepItem& i) {
             EXPECT_TRUE(As<CRepItem_HiWeek>(i).m_ColTeam[1]);
             EXPECT_EQ(As<CRepItem_HiWeek>(i).m_HeaderFont.m_Height, kChosenHeight);
         },
         {}},
        {"SecretarysNote",
         CDlg_RepItem_Edit_Note::kTemplateId,
         1,
         Make<CRepItem_Notes>(),
         [](Dialog& d) {
             DialogDriver(d).Select(CDlg_RepItem_Edit_Note::kIdAlign, 2);
             DialogDriver(d).Type(CDlg_RepItem_Edit_Note::kIdTitle, QStringLiteral("Club news"));
             DialogDriver(d).Click(CDlg_RepItem_Edit_Note::kIdTextFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_Notes>(i).m_Title, QStringLiteral("Club news"));
             EXPECT_EQ(As<CRepItem_Notes>(i).m_Align, 2);
             EXPECT_EQ(As<CRepItem_Notes>(i).m_TextFont.m_Height, kChosenHeight);
         },
         {}},
        {"Line",
         CDlg_RepItem_Edit_Line::kTemplateId,
         0,
         Make<CRepItem_line>(),
         [](Dialog& d) {
             // This dialog is given no font to choose, so the case's font count is 0 and no
             // chooser answer is queued.
             DialogDriver(d).Type(CDlg_RepItem_Edit_Line::kIdWidth, QStringLiteral("60"));
             DialogDriver(d).Type(CDlg_RepItem_Edit_Line::kIdThickness, QStringLiteral("3"));
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_line>(i).m_WidthPercent, 60);
             EXPECT_EQ(As<CRepItem_line>(i).m_Thickness, 3);
         },
         {}},
        {"FixturesForNextRound",
         CDlg_RepItem_Edit_FixWeek::kTemplateId,
         2,
         Make<CRepItem_FixWeek>(),
         [](Dialog& d) {
             // Two font buttons, two choosers: the count of 2 above supplies one answer for each
             // click.
             DialogDriver(d).Click(CDlg_RepItem_Edit_FixWeek::kIdHeaderFont);
             DialogDriver(d).Click(CDlg_RepItem_Edit_FixWeek::kIdDetailFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_FixWeek>(i).m_HeaderFont.m_Height, kChosenHeight);
             EXPECT_EQ(As<CRepItem_FixWeek>(i).m_DetailFont.m_Height, kChosenHeight);
         },
         {}},
        {"ResultsSummary",
         CDlg_RepItem_Edit_Result_Summary::kTemplateId,
         1,
         Make<CRepItem_ResultSummary>(),
         [](Dialog& d) {
             // The layout is a list in the dialog but a flag in the item: entry 1 has to turn
             // m_WithMatchHigh on.
             DialogDriver(d).Select(CDlg_RepItem_Edit_Result_Summary::kIdLayout, 1);
             DialogDriver(d).Click(CDlg_RepItem_Edit_Result_Summary::kIdPyramidScratch);
             DialogDriver(d).Click(CDlg_RepItem_Edit_Result_Summary::kIdWinFont);
         },
         [](const CRepItem& i) {
             EXPECT_TRUE(As<CRepItem_ResultSummary>(i).m_WithMatchHigh);
             EXPECT_TRUE(As<CRepItem_ResultSummary>(i).m_PyramidScratchPoints);
             EXPECT_EQ(As<CRepItem_ResultSummary>(i).m_WinFont.m_Height, kChosenHeight);
         },
         {}},
        {"SubHeading",
         CDlg_RepItem_Edit_SubHeading::kTemplateId,
         1,
         Make<CRepItem_SubHeading>(),
         [](Dialog& d) {
             DialogDriver(d).Type(CDlg_RepItem_Edit_SubHeading::kIdText, QStringLiteral("Division One"));
             // The number typed into the "space after" box is held by the item as m_SpaceBelow.
             DialogDriver(d).Type(CDlg_RepItem_Edit_SubHeading::kIdSpaceAfter, QStringLiteral("40"));
             DialogDriver(d).Click(CDlg_RepItem_Edit_SubHeading::kIdFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_SubHeading>(i).m_Text, QStringLiteral("Division One"));
             EXPECT_EQ(As<CRepItem_SubHeading>(i).m_SpaceBelow, 40);
             EXPECT_EQ(As<CRepItem_SubHeading>(i).m_Font.m_Height, kChosenHeight);
         },
         {}},
        {"FloatingSubs",
         CDlg_RepItem_Edit_Floating_Subs::kTemplateId,
         2,
         Make<CRepItem_Floaters>(),
         [](Dialog& d) {
             DialogDriver(d).Click(CDlg_RepItem_Edit_Floating_Subs::kIdTitleFont);
             DialogDriver(d).Click(CDlg_RepItem_Edit_Floating_Subs::kIdDetailFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_Floaters>(i).m_TitleFont.m_Height, kChosenHeight);
             EXPECT_EQ(As<CRepItem_Floaters>(i).m_DetailFont.m_Height, kChosenHeight);
         },
         {}},
        {"Awards",
         CDlg_RepItem_Edit_Award_Item::kTemplateId,
         1,
         Make<CRepItem_Awards>(),
         [](Dialog& d) {
             // The settings sit on two pages that are dialogs of their own, so each page needs its
             // own driver. The font button and the tabs belong to the outer dialog and are driven
             // through `d`.
             auto& dlg = dynamic_cast<CDlg_RepItem_Edit_Award_Item&>(d);
             DialogDriver(dlg.m_Page1).Click(CDlg_RepItem_Edit_Award_Item_Pp1::kIdExcludeResigned);
             DialogDriver(d).SelectTab(1);
             DialogDriver(dlg.m_Page2).Type(CDlg_RepItem_Edit_Award_Item_Pp2::kIdNumber, QStringLiteral("25"));
             DialogDriver(d).Click(CDlg_RepItem_Edit_Award_Item::kIdHeaderFont);
         },
         [](const CRepItem& i) {
             EXPECT_TRUE(As<CRepItem_Awards>(i).m_ExcludeResigned);
             EXPECT_EQ(As<CRepItem_Awards>(i).m_NumberToList, 25);
             EXPECT_EQ(As<CRepItem_Awards>(i).m_HeaderFont.m_Height, kChosenHeight);
         },
         {}},
        {"Date", CDlg_RepItem_Edit_Date::kTemplateId, 1, Make<CRepItem_Date>(),
         [](Dialog& d) {
             DialogDriver(d).Select(CDlg_RepItem_Edit_Date::kIdFormat, 4);
             // Spacing may be negative: "-20" has to be stored with its sign.
             DialogDriver(d).Type(CDlg_RepItem_Edit_Date::kIdSpaceBefore, QStringLiteral("-20"));
             DialogDriver(d).Click(CDlg_RepItem_Edit_Date::kIdFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_Date>(i).m_Format, 4);
             EXPECT_EQ(As<CRepItem_Date>(i).m_SpaceBefore, -20);
             EXPECT_EQ(As<CRepItem_Date>(i).m_Font.m_Height, kChosenHeight);
         },
         // The date's font is changed on the item itself and outlives a Cancel.
         [](CRepItem& expected, const CRepItem& actual) {
             // Checked before the copy below, because the copy makes both fonts equal. Without
             // this line, a font that Cancel had put back would pass unnoticed.
             EXPECT_EQ(As<CRepItem_Date>(actual).m_Font.m_Height, kChosenHeight);
             dynamic_cast<CRepItem_Date&>(expected).m_Font = As<CRepItem_Date>(actual).m_Font;
         }},
        {"OutstandingMatches",
         CDlg_RepItem_Edit_Outstanding_Games::kTemplateId,
         1,
         Make<CRepItem_LateGames>(),
         [](Dialog& d) {
             DialogDriver(d).Type(CDlg_RepItem_Edit_Outstanding_Games::kIdHeading, QStringLiteral("Still to bowl"));
             DialogDriver(d).Click(CDlg_RepItem_Edit_Outstanding_Games::kIdAlwaysPrint);
             DialogDriver(d).Click(CDlg_RepItem_Edit_Outstanding_Games::kIdDetailFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_LateGames>(i).m_Title, QStringLiteral("Still to bowl"));
             EXPECT_EQ(As<CRepItem_LateGames>(i).m_AlwaysPrintHeading, 1);
             EXPECT_EQ(As<CRepItem_LateGames>(i).m_DetailFont.m_Height, kChosenHeight);
         },
         {}},
        {"BestGames",
         CDlg_RepItem_Edit_Best::kTemplateId,
         1,
         Make<CRepItem_best>(),
         [](Dialog& d) {
             DialogDriver(d).Select(CDlg_RepItem_Edit_Best::kIdTeams, 1);
             DialogDriver(d).Type(CDlg_RepItem_Edit_Best::kIdNumber, QStringLiteral("16383"));
             DialogDriver(d).Click(CDlg_RepItem_Edit_Best::kIdHeaderFont);
         },
         [](const CRepItem& i) {
             EXPECT_TRUE(As<CRepItem_best>(i).m_Teams);
             EXPECT_EQ(As<CRepItem_best>(i).m_NumberToList, 16383);
             EXPECT_EQ(As<CRepItem_best>(i).m_HeaderFont.m_Height, kChosenHeight);
         },
         {}},
        {"RoundAnalysis",
         CDlg_RepItem_Edit_Analysis::kTemplateId,
         1,
         Make<CRepItem_Analysis1>(),
         [](Dialog& d) {
             // One click must leave the setting at 0, so this box starts ticked, unlike those in
             // cases where a click turns a setting on.
             DialogDriver(d).Click(CDlg_RepItem_Edit_Analysis::kIdGeneralStats);
             DialogDriver(d).Select(CDlg_RepItem_Edit_Analysis::kIdLeagueBasis, 1);
             DialogDriver(d).Click(CDlg_RepItem_Edit_Analysis::kIdHeaderFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_Analysis1>(i).m_IncludeGeneralStats, 0);
             EXPECT_EQ(As<CRepItem_Analysis1>(i).m_LeagueBasis, 1);
             EXPECT_EQ(As<CRepItem_Analysis1>(i).m_HeaderFont.m_Height, kChosenHeight);
         },
         {}},
        {"AverageBusters",
         CDlg_RepItem_Edit_AverageBuster::kTemplateId,
         1,
         Make<CRepItem_AvgBusters>(),
         [](Dialog& d) {
             DialogDriver(d).Type(CDlg_RepItem_Edit_AverageBuster::kIdNumber, QStringLiteral("12"));
             DialogDriver(d).Click(CDlg_RepItem_Edit_AverageBuster::kIdCurrentRoundOnly);
             DialogDriver(d).Click(CDlg_RepItem_Edit_AverageBuster::kIdDetailFont);
         },
         [](const CRepItem& i) {
             EXPECT_EQ(As<CRepItem_AvgBusters>(i).m_NumberToList, 12);
             EXPECT_TRUE(As<CRepItem_AvgBusters>(i).m_CurrentRoundOnly);
             EXPECT_EQ(As<CRepItem_AvgBusters>(i).m_DetailFont.m_Height, kChosenHeight);
         },
         {}},
    };
    return cases;
}

// Runs "Edit current report" on a layout whose sole item is the one made by the current KindCase.
// The constructor prepares the league and the layout, EditThroughEditor plays the user, and the
// tests then inspect the document.
class ItemEditsThroughCommands : public ViewCommandTest, public ::testing::WithParamInterface<KindCase> {
protected:
    ItemEditsThroughCommands() {
        doc.m_Loading = FALSE;
        for (auto& slot : doc.m_pFontSlots) slot = std::make_unique<CFontData>();
        doc.m_HandicapLeague = TRUE;
        doc.m_ScratchLeague = TRUE;
        auto* award = doc.m_AwardDefinitions.Emplace<CAwards>();
        award->m_Id = 1;
        award->m_Description = QStringLiteral("300 Game");
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
        // The default report comes with a layout of its own. Emptying it puts the item under test
        // at index 0, where LayoutItem looks for it.
        doc.m_pCurrentReport->m_Items.RemoveAll();
        // The list takes over the unique_ptr from `make`; `item` is a plain pointer to the object
        // and must not be deleted through.
        item = doc.m_pCurrentReport->m_Items.AddTail(GetParam().make());
        item->m_Shown = &doc;
        item->ApplyDefaultFonts();
        // Comes last so that nothing done during set-up counts as a change; a modified flag seen
        // later was raised by the command.
        doc.SetModifiedFlag(FALSE);
    }
    // Runs "Edit current report": Edit on the item's row, the item dialog as `act` drives it, OK.
    void EditThroughEditor(bool okInItemDialog) {
        // All answers are queued before the dispatch at the end, since the dialogs open and close
        // inside that call. The nesting is editor, then item dialog, then any font choosers.
        const KindCase& c = GetParam();
        host.ExpectDialog<CDlg_Report_Edit>([](CDlg_Report_Edit& editor) {
            DialogDriver user(editor);
            // This click opens the item dialog, which the next expectation answers. The editor's
            // own OK follows once that dialog has closed.
            user.Click(CDlg_Report_Edit::kIdEdit);
            // The report editor is left with OK in both tests, so in the Cancel test the item
            // dialog is the one thing cancelled.
            user.Click(IDOK);
        });
        host.ExpectDialog([&c, okInItemDialog](Dialog& d) {
            EXPECT_EQ(d.TemplateId(), c.templateId);
            // The changes, font choices included, are made before either button is clicked. Cancel
            // therefore has real edits to discard.
            c.change(d);
            DialogDriver(d).Click(okInItemDialog ? IDOK : IDCANCEL);
        });
        for (int f = 0; f < c.fonts; ++f) host.ExpectFont(Chosen());
        ASSERT_TRUE(router.Dispatch(ID_REPORTS_EDIT));
    }
    // Looks the item up in the document afresh, so the tests judge what the report holds after the
    // edit even if the editor has put another object in its place.
    CRepItem& LayoutItem() { return *doc.m_pCurrentReport->m_Items.GetAt(0); }

    // The object the constructor put into the layout. It is used up to the moment of the edit;
    // afterwards the tests go through LayoutItem.
    CRepItem* item = nullptr;
};

// The count is asserted before the item is read: it shows that the edit neither added nor lost an
// item, and it makes the access to index 0 valid.
TEST_P(ItemEditsThroughCommands, OkGivesTheLayoutItemTheSettingAndTheFont) {
    EditThroughEditor(true);
    ASSERT_EQ(doc.m_pCurrentReport->m_Items.GetCount(), 1);
    GetParam().changed(LayoutItem());
    EXPECT_TRUE(doc.IsModified());
}

// Compares stored records instead of single fields, so a stray change to anything the layout
// record holds is caught. Both records are turned into hex text for the comparison.
TEST_P(ItemEditsThroughCommands, CancelLeavesTheStoredRecordAsItWas) {
    CRepForm expected;
    expected.m_Name = doc.m_pCurrentReport->m_Name;
    expected.m_HeadingFont = doc.m_pCurrentReport->m_HeadingFont;
    // The copy has to be taken before the edit; cloned afterwards, it would contain whatever the
    // edit left behind and the comparison would prove nothing.
    CRepItem* expectedItem = expected.m_Items.AddTail(CloneLayoutItem(*item));
    EditThroughEditor(false);
    ASSERT_EQ(doc.m_pCurrentReport->m_Items.GetCount(), 1);
    // An empty function counts as false, so kinds with nothing to keep skip this. The Date case is
    // the one that supplies it.
    if (GetParam().keptAfterCancel) GetParam().keptAfterCancel(*expectedItem, LayoutItem());
    EXPECT_EQ(StoreReportLayout(*doc.m_pCurrentReport).toHex(), StoreReportLayout(expected).toHex());
}

// Runs both tests for each row of the table: 15 kinds give 30 tests, each ending in the row's
// name, for example "/Date". A new row in KindCases is picked up without further registration.
INSTANTIATE_TEST_SUITE_P(EveryEditedKind, ItemEditsThroughCommands, ::testing::ValuesIn(KindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// The score sheet style, opened by "Recap sheets" before the sheets are made: every change goes into
// the style at once and stays whatever closes the dialog; the league is modified only when the style
// changed.
class StyleFromRecapSheets : public HeadlessUiTest {
protected:
    // Builds a small ready league with a style and a report. The view is made from the document
    // and the router, then registered as the router's view target so that a dispatched command
    // reaches it.
    StyleFromRecapSheets() : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        view.SetServices(&services);
        view.SetWindow(&window);
        // Four teams of two with two fixtures in each round. Round 2 exists so that the tests can
        // ask for sheets of a round other than the current one, which is set to 1 below.
        LeagueBuilder(doc).Teams(4, 2).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
        doc.m_Loading = FALSE;
        for (auto& slot : doc.m_pFontSlots) slot = std::make_unique<CFontData>();
        doc.m_HandicapLeague = TRUE;
        // Needs the fixtures in place, so it follows the builder.
        doc.CountFixturesPerRound();
        doc.m_CurrentRound = 1;
        doc.m_pScoreSheetStyle = std::make_unique<CRepItem_ScoreSheet>(&doc);
        // A known starting value that differs from the 7 typed in the tests, so that typing it is
        // a real change.
        doc.m_pScoreSheetStyle->m_PlayerLines = 4;
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
        doc.SetModifiedFlag(FALSE);
    }
    // "Recap sheets" for round 2 with `act` as the user in the style dialog; `during` scripts what the
    // dialog raises.
    void RecapSheets(const std::function<void(CDlg_ScoresheetStyle&, DialogDriver&)>& act,
                     const std::function<void()>& during = {}) {
        // Expectations are queued in the order the command raises them: the round selection, the
        // style dialog, whatever `during` adds, then the question about lane numbers.
        host.ExpectDialog<CDlg_SelectRound>([](CDlg_SelectRound& dlg) {
            DlgItem list = dlg.Item(CDlg_SelectRound::kIdList);
            // Finds the row by the round number kept as its item data, so the test does not depend
            // on how the list is sorted. A double-click both picks the round and closes the
            // dialog.
            for (int row = 0; row < list.GetCount(); ++row)
                if (int(list.GetItemData(row)) == 2) {
                    DialogDriver(dlg).DoubleClick(CDlg_SelectRound::kIdList, row);
                    return;
                }
            // Reached when no row carries round 2. It reports the real cause, as the dialog is
            // then left without a choice.
            ADD_FAILURE() << "round 2 not listed";
        });
        host.ExpectDialog<CDlg_ScoresheetStyle>([act](CDlg_ScoresheetStyle& d) {
            DialogDriver user(d);
            act(d, user);
        });
        // Runs here so that messages, choosers and dialogs raised from within the style dialog
        // stand ahead of the lane question.
        if (during) during();
        // Expected however the style dialog was closed: the cases below leave it by Enter, Escape
        // and OK, and the command goes on to this question each time.
        host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
        ASSERT_TRUE(router.Dispatch(ID_FIXTURES_RECAP_SHEETS));
    }
    // Fetches the style on each call, because the table test replaces the object for every case
    // and a reference kept from before would dangle.
    CRepItem_ScoreSheet& Style() { return *doc.m_pScoreSheetStyle; }

    // Members are constructed in this order, and the view's initialiser refers to the document and
    // the router, so both must stay declared ahead of it.
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
    FakeDisplayServices services;
    CountingWindow window;
};

// Each case drives the style dialog, then checks the style itself and whether the league was
// marked. The flag is compared both ways, so a needless mark fails just as a missing one does.
TEST_F(StyleFromRecapSheets, EveryChangeStaysAndMarksTheLeague) {
    using S = CDlg_ScoresheetStyle;
    struct Case {
        const char* name;
        std::function<void(S&, DialogDriver&)> act;
        std::function<void(const CRepItem_ScoreSheet&)> check;
        bool modified;
        // Defaults to empty, so cases whose dialog raises nothing further can leave it out.
        std::function<void()> during = {};
    };
    const Case cases[] = {
        {"fourth entry",
         [](S&, DialogDriver& u) {
             u.Select(S::kIdSheetsPerPage, 3);
             u.PressEnter();
         },
         [](const CRepItem_ScoreSheet& s) { EXPECT_EQ(s.m_SheetsPerPage, 3); }, true},
        {"economy",
         [](S&, DialogDriver& u) {
             // Entry 0 is a choice like any other and must be stored as 0, not taken for "nothing
             // chosen".
             u.Select(S::kIdSheetsPerPage, 0);
             u.PressEnter();
         },
         [](const CRepItem_ScoreSheet& s) { EXPECT_EQ(s.m_SheetsPerPage, 0); }, true},
        {"lines while typing, kept by Escape",
         [this](S&, DialogDriver& u) {
             u.Type(S::kIdPlayerLines, QStringLiteral("7"));
             // Checked while the dialog is still open: the typed value is in the style before any
             // button is pressed, which is why the Escape below cannot take it back.
             EXPECT_EQ(Style().m_PlayerLines, 7);
             // One click is expected to leave m_SideBySide at 0, so the box starts ticked.
             u.Click(S::kIdSideBySide);
             u.PressEscape();
         },
         [](const CRepItem_ScoreSheet& s) {
             EXPECT_EQ(s.m_PlayerLines, 7);
             EXPECT_EQ(s.m_SideBySide, 0);
         },
         true},
        {"lines beyond a byte refused",
         [](S& d, DialogDriver& u) {
             // The limit is 255. The 7 is the last value expected to stand, and the final check
             // looks for it: had 256 been cut down to a byte, the style would hold 0 instead.
             u.Type(S::kIdPlayerLines, QStringLiteral("300"));
             u.Type(S::kIdPlayerLines, QStringLiteral("7"));  // the refusal kept the focus here
             u.Type(S::kIdPlayerLines, QStringLiteral("7x"));
             u.Type(S::kIdPlayerLines, QStringLiteral("256"));
             // The focus is still on the box after the last entry, and Escape must nevertheless
             // close the dialog.
             EXPECT_EQ(d.FocusedId(), S::kIdPlayerLines);
             u.PressEscape();
         },
         [](const CRepItem_ScoreSheet& s) { EXPECT_EQ(s.m_PlayerLines, 7); }, true,
         [this] {
             // Four entries, two messages: the number queued here has to match the number of
             // refusals.
             host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
             host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
         }},
        {"unchanged", [](S&, DialogDriver& u) { u.PressEnter(); }, [](const CRepItem_ScoreSheet&) {}, false},
        {"name font",
         [](S& d, DialogDriver& u) {
             // Both descriptions are read before the font is picked. Comparing them afterwards
             // shows that the name font's text was refreshed and that the header font's was not
             // touched.
             const QString header = d.ItemText(S::kIdHeaderFontText);
             const QString name = d.ItemText(S::kIdNameFontText);
             u.Click(S::kIdNameFont);
             EXPECT_EQ(d.ItemText(S::kIdHeaderFontText), header);
             EXPECT_NE(d.ItemText(S::kIdNameFontText), name);
             u.Click(IDOK);
         },
         [](const CRepItem_ScoreSheet& s) { EXPECT_EQ(s.m_NameFont.m_Height, kChosenHeight); }, true,
         [this] { host.ExpectFont(Chosen()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh style and a cleared flag for each case, so that neither a value nor a mark left
        // by an earlier case can decide a later one.
        doc.m_pScoreSheetStyle = std::make_unique<CRepItem_ScoreSheet>(&doc);
        doc.m_pScoreSheetStyle->m_PlayerLines = 4;
        doc.SetModifiedFlag(FALSE);
        RecapSheets(c.act, c.during);
        c.check(Style());
        EXPECT_EQ(doc.IsModified(), c.modified);
    }
}

// The same player statistics dialog is opened here for the table owned by the score sheet style. A
// second table placed in the report's layout acts as a witness: its font must come through
// unchanged.
TEST_F(StyleFromRecapSheets, PlayerStatsEditsTheSheetsOwnTableAndItsFontsReachNoLayoutItem) {
    auto* layoutTable = doc.m_pCurrentReport->m_Items.Emplace<CRepItem_CustomPlayerStats>();
    layoutTable->m_Shown = &doc;
    // Remembered as a plain number before the command runs, because the table itself is what the
    // test suspects of changing.
    const std::int32_t layoutHeight = layoutTable->m_HeaderFont.m_Height;
    RecapSheets(
        [](CDlg_ScoresheetStyle&, DialogDriver& user) {
            user.Click(CDlg_ScoresheetStyle::kIdEditPlayerStats);
            user.Click(IDOK);
        },
        [this] {
            // Queued through `during`, since this dialog opens while the style dialog is still up,
            // at the click on its player statistics button.
            host.ExpectDialog<CDlg_RepItem_Edit_Custom_Player_Stats>([](CDlg_RepItem_Edit_Custom_Player_Stats& dlg) {
                // Tabs are counted from 0, so tab 1 is m_Page2. The font controls are on that page
                // and need a driver of their own, while OK belongs to the outer dialog.
                DialogDriver(dlg).SelectTab(1);
                DialogDriver page(dlg.m_Page2);
                page.Click(CDlg_RepItem_Edit_Custom_Player_Stats_pp2::kIdHeaderFont);
                // Spreads the chosen font further, which is the step that could reach the layout's
                // table; the height check at the end shows that it does not.
                page.Click(CDlg_RepItem_Edit_Custom_Player_Stats_pp2::kIdApplyToAll);
                DialogDriver(dlg).Click(IDOK);
            });
            // Answers the header font click made inside the dialog above, so it is queued after
            // that dialog.
            host.ExpectFont(Chosen());
        });
    EXPECT_EQ(Style().m_pPlayerStats->m_HeaderFont.m_Height, kChosenHeight);
    EXPECT_EQ(layoutTable->m_HeaderFont.m_Height, layoutHeight);
    // A change within the style's own statistics table counts as a change to the style, so the
    // league is marked.
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
