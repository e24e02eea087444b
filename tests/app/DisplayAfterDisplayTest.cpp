#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "designer/CDlg_Report_Edit.h"
#include "document/CQuorvelDoc.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/ReportLayoutFile.h"
#include "shown/DisplayMode.h"
#include "support/DrawnWithState.h"
#include "support/HeadlessUiTest.h"

// A display looks as its own settings say: drawn right after any other display it draws exactly what it
// draws alone, every text, line and box with its font, pen, brush and colours.
namespace {

class DisplayAfterDisplayTest : public HeadlessUiTest {
protected:
    DisplayAfterDisplayTest() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    // One display as a person reaches it, by name.
    struct Shown {
        QString name;
        std::function<void()> show;
    };

    // The sample league as its file holds it, with a layout of every item kind besides its own.
    void OpenSample() {
        const QString sample = QStringLiteral(QUORVEL_BUILD_DIR "/sample/SampleLeague.tpb");
        ASSERT_TRUE(doc.OnOpenDocument(sample)) << doc.GetLastError().toStdString();
        doc.m_ReportForms.AddTail(EveryItemLayout());
        doc.m_Loading = FALSE;
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // Every display of the menus but the recap sheets, whose command sets the league's current round back
    // (a choice the person made, which every display after it shows), then every layout of the league.
    // Choosing a layout is a setting too (the standings show it): once drawn, the league's own choice is put
    // back.
    std::vector<Shown> Displays() {
        std::vector<Shown> shown;
        for (const DisplayCase& display : DisplayCases()) {
            if (display.shows == DisplayMode::RecapSheets) continue;
            shown.push_back({QLatin1String(display.name), [this, &display] {
                                 if (display.answers) display.answers(host);
                                 EXPECT_TRUE(router.Dispatch(display.command)) << display.name;
                             }});
        }
        for (int i = 0; i < doc.m_ReportForms.GetCount(); ++i) {
            shown.push_back({QStringLiteral("layout %1").arg(doc.m_ReportForms[i]->m_Name), [this, i] {
                                 doc.m_pCurrentReport = doc.m_ReportForms[i];
                                 view.ShowDisplay(DisplayMode::CurrentReport);
                             }});
        }
        return shown;
    }

    // Every call of every page of the display shown, as the screen pages through it.
    QStringList DrawEveryPage() {
        QStringList drawn;
        view.m_CurrentPage = 1;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            RecordingDc dc;
            view.OnDraw(dc);
            drawn << QStringLiteral("== page %1 of %2").arg(page).arg(view.m_PageCount);
            drawn << DrawnWithState(dc);
        }
        return drawn;
    }

    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

TEST_F(DisplayAfterDisplayTest, EveryDisplayDrawsTheSameAfterEveryOtherAsAlone) {
    OpenSample();
    const std::size_t count = Displays().size();
    QStringList faults;
    for (std::size_t shown = 0; shown < count; ++shown) {
        OpenSample();
        std::vector<Shown> displays = Displays();
        displays[shown].show();
        const QStringList alone = DrawEveryPage();
        ASSERT_GT(alone.size(), 1) << displays[shown].name.toStdString();
        CRepForm* const chosen = doc.m_pCurrentReport;
        for (std::size_t before = 0; before < count; ++before) {
            if (before == shown) continue;
            displays[before].show();
            DrawEveryPage();
            doc.m_pCurrentReport = chosen;
            displays[shown].show();
            const QString difference = FirstDifference(alone, DrawEveryPage());
            if (!difference.isEmpty())
                faults
                    << QStringLiteral("%1 after %2: %3").arg(displays[shown].name, displays[before].name, difference);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " displays changed by the one before:\n"
                                  << faults.join(u'\n').toStdString();
}

// A heading of 20 pt in a serif face, as the font chooser gives it.
FontChoice SerifTwenty() {
    FontChoice choice;
    choice.face = QStringLiteral("Times New Roman");
    choice.pointSizeTenths = 200;
    choice.screenHeight = -27;
    return choice;
}

// The League Details take the heading font of the league's current layout, the one the secretary made
// current last: after Reports > Add or Import, the new layout's, not the first layout's (which they drew in
// before, Arial 10 bold here). Drawn after a layout or alone, the officers' names and labels and the page
// heading are in that font.
TEST_F(DisplayAfterDisplayTest, LeagueDetailsTakeTheHeadingFontOfTheLayoutMadeCurrent) {
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> makeCurrent;
    };
    const Case cases[] = {
        {"Reports > Add, its heading font chosen",
         [this](const QString&) {
             host.ExpectDialog<CDlg_Report_Edit>([](CDlg_Report_Edit& dlg) {
                 DialogDriver user(dlg);
                 user.Click(CDlg_Report_Edit::kIdFont);
                 user.Click(IDOK);
             });
             host.ExpectFont(SerifTwenty());
             ASSERT_TRUE(router.Dispatch(ID_REPORTS_ADD));
         }},
        {"Reports > Import of a layout with that heading font",
         [this](const QString& folder) {
             CRepForm form;
             form.CopyFrom(*doc.m_ReportForms.GetHead());
             form.m_Name = QStringLiteral("Serif");
             form.m_HeadingFont.m_FaceName = QStringLiteral("Times New Roman");
             form.m_HeadingFont.m_PointSize = 20;
             form.m_HeadingFont.m_Height = -400;
             form.m_HeadingFont.m_Bold = 0;
             const QString path = folder + QStringLiteral("/Serif.rep");
             ASSERT_TRUE(WriteReportLayoutFile(path, form, nullptr));
             host.ExpectOpenFile(path);
             ASSERT_TRUE(router.Dispatch(ID_REPORTS_IMPORT));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        OpenSample();
        const CRepForm* const first = doc.m_ReportForms.GetHead();
        ASSERT_NO_FATAL_FAILURE(c.makeCurrent(folder.path()));
        ExpectHostScriptDone(host);
        ASSERT_NE(doc.m_pCurrentReport, first);
        const CFontData& heading = doc.m_pCurrentReport->m_HeadingFont;
        ASSERT_EQ(heading.m_FaceName, QStringLiteral("Times New Roman"));
        ASSERT_NE(heading.m_FaceName, first->m_HeadingFont.m_FaceName);
        // Alone, and again after the layout itself was drawn.
        for (int time = 0; time < 2; ++time) {
            ASSERT_TRUE(router.Dispatch(ID_VIEW_LEAGUE_DETAILS));
            QStringList inOtherFonts;
            int seen = 0;
            for (int page = 1; page <= view.m_PageCount; ++page) {
                view.m_CurrentPage = page;
                RecordingDc dc;
                view.OnDraw(dc);
                for (const RecordedCall& call : dc.Calls()) {
                    if (call.operation != DcOperation::TextOut && call.operation != DcOperation::TextOutClipped)
                        continue;
                    if (!call.text.contains(QStringLiteral("President")) &&
                        !call.text.contains(QStringLiteral("Treasurer")) &&
                        !call.text.contains(QStringLiteral("League Setup Details")))
                        continue;
                    ++seen;
                    const ReportFont& font = call.state.font;
                    if (font.faceName != heading.m_FaceName || font.height != heading.m_Height)
                        inOtherFonts << QStringLiteral("%1 in %2 %3").arg(call.text, font.faceName).arg(font.height);
                }
            }
            EXPECT_GE(seen, 3);
            EXPECT_TRUE(inOtherFonts.isEmpty()) << inOtherFonts.join(u'\n').toStdString();
            view.ShowDisplay(DisplayMode::CurrentReport);
            DrawEveryPage();
        }
    }
}

}  // namespace
