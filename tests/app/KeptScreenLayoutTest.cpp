#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "app/CommandEnd.h"
#include "app/DisplayServices.h"
#include "app/EveryPageFixture.h"
#include "displays/Displays.h"
#include "displays/ReportHtmlExport.h"
#include "document/LeagueChangeEnd.h"
#include "league/FontSlot.h"
#include "platform/RecordingDc.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "sample/SampleLeague.h"
#include "support/DrawnWithState.h"

// The screen lays a display out once and draws page after page on that lay-out, until something that moves
// it changes: every page drawn so equals the page drawn on a lay-out made afresh for it, and every change
// that can move the lay-out has the next paint lay the display out again.
namespace {

using namespace every_page;

// The real lay-outs, counted.
class CountingServices : public DisplayServices {
public:
    std::optional<int> LayOut(CQuorvelDoc& doc, ReportDc& dc) override {
        ++layOuts;
        return DisplayServices::LayOut(doc, dc);
    }
    int layOuts = 0;
};

class KeptScreenLayoutTest : public EveryPageFitsTest {
protected:
    KeptScreenLayoutTest() { view.SetServices(&services); }
    ~KeptScreenLayoutTest() override { view.SetServices(nullptr); }

    // One page painted as the window paints it: what reached the page, with the state it was drawn in.
    QStringList Paint(int page) {
        view.m_CurrentPage = page;
        RecordingDc dc;
        view.OnDraw(dc);
        return DrawnWithState(dc);
    }
    // The page on a lay-out made for it alone, as every paint made one before the lay-out was kept.
    QStringList PaintLaidOutAfresh(int page) {
        view.Repaint();
        return Paint(page);
    }

    // Every page of the display shown drawn forwards and back again on one lay-out, each equal to the page
    // laid out afresh; returns the faults.
    QStringList CheckKeptPagesOf(const QString& name) {
        QStringList faults;
        (void)PaintLaidOutAfresh(1);
        const int pages = view.m_PageCount;
        std::vector<int> order;
        for (int page = 1; page <= pages; ++page) order.push_back(page);
        for (int page = pages; page >= 1; --page) order.push_back(page);
        std::vector<QStringList> kept;
        const int layOutsBefore = services.layOuts;
        for (const int page : order) kept.push_back(Paint(page));
        if (services.layOuts != layOutsBefore)
            faults << QStringLiteral("%1: %2 lay-outs for %3 paints of its %4 pages")
                          .arg(name)
                          .arg(services.layOuts - layOutsBefore)
                          .arg(order.size())
                          .arg(pages);
        for (std::size_t k = 0; k < order.size(); ++k) {
            const QString difference = FirstDifference(PaintLaidOutAfresh(order[k]), kept[k]);
            if (!difference.isEmpty())
                faults
                    << QStringLiteral("%1, page %2 (paint %3): %4").arg(name).arg(order[k]).arg(k + 1).arg(difference);
        }
        return faults;
    }

    CountingServices services;
};

// Every display the menus offer and every layout of a league with both competitions, two divisions and an
// item of every kind: each page drawn after the others on the lay-out kept is the page laid out for it alone
// (the competition each item shows and the cut-off flag the lay-out leaves for the drawing included).
TEST_F(KeptScreenLayoutTest, EveryPageOfEveryDisplayDrawnOnTheKeptLayOutIsThePageLaidOutAfresh) {
    for (const bool longNames : {false, true}) {
        SCOPED_TRACE(longNames ? "long names" : "own names");
        OpenEveryItemLeague(longNames);
        QStringList faults;
        ShowEveryDisplay({}, [&](const QString& name, const CRepForm*) { faults << CheckKeptPagesOf(name); });
        EXPECT_TRUE(NoFaults(faults));
    }
}

// The house league of fifty teams and 98 rounds whose fixture list was slow to page through at 24 points
// (every page laid the whole list out again): drawn with the real metrics, every page is drawn on one lay-out
// and holds what the page laid out alone holds.
TEST_F(KeptScreenLayoutTest, TheHouseLeaguesFixtureListAtTwentyFourPointsIsLaidOutOnceForEveryPage) {
    // The big house league of the page-break tests: fifty teams of five, four games, 98 rounds of which 49
    // are bowled, 53 bowlers on no team; written to its file and read back, as a secretary's league is opened.
    const QString path = folder.filePath(QStringLiteral("HouseLeague.tpb"));
    {
        CQuorvelDoc writer;
        writer.OnNewDocument();
        BuildSampleLeague(writer, SampleLeagueShape{50, 5, 4, 98, 49, 20240903u, 53});
        ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
    }
    ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
    Evaluate(doc);
    ASSERT_TRUE(doc.IsLeagueReady());
    view.OnInitialUpdate();
    for (int slot = 0; slot < FontSlot::kCount; ++slot) {
        CFontData& font = *doc.m_pFontSlots[static_cast<std::size_t>(slot)];
        font.m_FaceName = QStringLiteral("Liberation Mono");
        SetPoints(font, 24);
    }
    ObjectList<CRepItem>& items = doc.DisplayItems(DisplayMode::Fixtures);
    items.RemoveAll();
    for (int round = 1; round <= doc.m_NumRounds; ++round) {
        auto* item = items.Emplace<CRepItem_FixWeek>();
        item->m_Shown = &doc;
        item->ApplyDefaultFonts();
        item->m_Round = static_cast<BYTE>(round);
    }
    view.ShowDisplay(DisplayMode::Fixtures);
    const std::vector<PaintedText> first = PageTexts(1);
    const int pages = view.m_PageCount;
    ASSERT_GT(pages, doc.m_NumRounds);
    const int layOuts = services.layOuts;
    std::vector<std::vector<PaintedText>> kept(static_cast<std::size_t>(pages) + 1);
    kept[1] = first;
    for (int page = 2; page <= pages; ++page) kept[static_cast<std::size_t>(page)] = PageTexts(page);
    EXPECT_EQ(services.layOuts, layOuts);
    // A page at the start, one in the middle and the last, each laid out alone.
    for (const int page : {1, 2, pages / 2, pages}) {
        view.Repaint();
        const std::vector<PaintedText> alone = PageTexts(page);
        const std::vector<PaintedText>& onKept = kept[static_cast<std::size_t>(page)];
        ASSERT_EQ(onKept.size(), alone.size()) << "page " << page;
        for (std::size_t k = 0; k < alone.size(); ++k) {
            EXPECT_EQ(onKept[k].text, alone[k].text) << "page " << page;
            EXPECT_EQ(onKept[k].ink, alone[k].ink) << "page " << page << " " << alone[k].text.toStdString();
        }
    }
}

// After each change the next paint lays the display out again and draws what the change made of the page;
// paging and scrolling without a change draw on the lay-out kept.
class KeptScreenLayoutChangesTest : public KeptScreenLayoutTest {
protected:
    CRepForm* OtherLayout() {
        for (CRepForm* form : doc.m_ReportForms)
            if (form != doc.m_pCurrentReport) return form;
        return nullptr;
    }
    // The fixture lists' fonts larger, as the font chooser sets them.
    void GrowFixtureFonts() {
        for (const int slot : {FontSlot::FixturesTitle, FontSlot::FixturesByWeekHddr, FontSlot::FixturesByWeekDets})
            SetPoints(*doc.m_pFontSlots[static_cast<std::size_t>(slot)], 20);
    }
    // The items the display shown lays out.
    ObjectList<CRepItem>& ShownItems() {
        return doc.m_DisplayMode == DisplayMode::CurrentReport ? doc.m_pCurrentReport->m_Items
                                                               : doc.DisplayItems(doc.m_DisplayMode);
    }
};

}  // namespace

TEST_F(KeptScreenLayoutChangesTest, EveryChangeThatMayMoveTheLayOutIsLaidOutAgainAndPagingIsNot) {
    using Test = std::remove_reference_t<decltype(*this)>;
    const std::vector<std::pair<const char*, std::function<void(Test&)>>> changes = {
        {"a command's change of the league (the fixture fonts), repainted",
         [](Test& t) {
             t.GrowFixtureFonts();
             FinishCommand(t.view, LeagueChange::StoredData);
         }},
        {"a change that keeps the screen as it is until the next paint",
         [](Test& t) {
             t.GrowFixtureFonts();
             FinishCommand(t.view, LeagueChange::StoredData | LeagueChange::KeepScreen);
         }},
        {"a dialog's change while it stays open",
         [](Test& t) {
             t.GrowFixtureFonts();
             EndLeagueChange(t.doc, LeagueChange::StoredData | LeagueChange::KeepScreen);
         }},
        {"a flow that tells the views",
         [](Test& t) {
             t.GrowFixtureFonts();
             t.doc.UpdateAllViews();
         }},
        {"a repaint", [](Test& t) { t.view.Repaint(); }},
        {"the zoom", [](Test& t) { EXPECT_TRUE(t.router.Dispatch(ID_VIEW_ZOOM)); }},
        {"a print job",
         [](Test& t) {
             RecordingDc printer(true);
             const int pages = t.view.OnPreparePrinting(printer);
             for (int page = 1; page <= pages; ++page) t.view.OnPrint(printer, page);
             t.view.OnEndPrinting();
         }},
        {"the evaluation", [](Test& t) { t.view.Services().Evaluate(t.doc); }},
        {"the current report prepared for an export", [](Test& t) { PrepareReport(t.doc, nullptr); }},
        {"the display's items made again",
         [](Test& t) {
             ObjectList<CRepItem>& items = t.ShownItems();
             ASSERT_FALSE(items.IsEmpty());
             items.RemoveAt(items.GetCount() - 1);
         }},
        {"another layout made current", [](Test& t) { t.doc.m_pCurrentReport = t.OtherLayout(); }},
    };
    OpenEveryItemLeague(false);
    for (const auto& [name, change] : changes) {
        for (const bool report : {false, true}) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(report ? "the current report" : "the fixture list");
            if (report) {
                doc.m_pCurrentReport = doc.m_ReportForms.GetHead();
                view.ShowDisplay(DisplayMode::CurrentReport);
            } else {
                AcceptListDetails(host);
                ASSERT_TRUE(router.Dispatch(ID_FIXTURES_BY_ROUND));
            }
            (void)Paint(1);
            // Paging, the keys and scrolling draw on the lay-out kept.
            const int layOuts = services.layOuts;
            if (view.m_PageCount > 1) {
                EXPECT_TRUE(router.Dispatch(ID_VIEW_NEXT_PAGE));
                (void)Paint(view.m_CurrentPage);
                EXPECT_TRUE(view.OnKeyDown(Qt::Key_PageUp));
                (void)Paint(view.m_CurrentPage);
            }
            EXPECT_TRUE(router.Dispatch(ID_VIEW_BOTTOM_OF_PAGE));
            (void)Paint(view.m_CurrentPage);
            EXPECT_EQ(services.layOuts, layOuts);

            change(*this);
            const int page = view.m_CurrentPage;
            const int before = services.layOuts;
            const QStringList drawn = Paint(page);
            EXPECT_EQ(services.layOuts, before + 1);
            EXPECT_EQ(FirstDifference(PaintLaidOutAfresh(page), drawn), QString());
        }
    }
}
