// Every display the menus offer is drawn by the tests that walk the display cases (tests/app/DisplayCases.h):
// the every-page checks, the modes and their golden texts, the screen's zoom, a display after another. A
// display command added to a menu without a case there would be checked by none of them, so this test runs
// every command of the menus that show displays and fails for one that shows a display and is neither a
// case nor a named exception.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <vector>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "app/DisplayServices.h"
#include "app/MenuResource.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "platform/Dialog.h"
#include "platform/DialogDriver.h"
#include "platform/DlgItem.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/NoFaults.h"
#include "support/SavedSample.h"

namespace {

// Display commands with no case of their own, each with the reason. The display cases open the sample
// league, in which every match up to the current round is bowled and no match has its points adjusted: the
// commands that show only such matches are not offered there.
const std::map<int, const char*> kNotACase = {
    // After the venue's dialog, the venue details: the display of the "venue details" case.
    {ID_VENUES_ADD, "Venues > Add shows the venue details"},
    {ID_VENUES_EDIT, "Venues > Edit shows the venue details"},
    // The recap sheets of the matches not yet bowled: the sheets the "recap sheets" case draws for a round.
    {ID_FIXTURES_MAKEUP_RECAP_SHEETS, "Fixtures > Makeup Recap sheets shows recap sheets"},
    // A line of each match not yet bowled, the lines of a team's fixtures; offered only with such a match.
    {ID_FIXTURES_OUTSTANDING, "Fixtures > Display outstanding shows fixture lines"},
    // A line of each match whose points were adjusted; the every-page names test draws it
    // (EveryPageNamesTest.TeamsThatShareLongBeginningsAreToldApartBesideOtherTexts).
    {ID_POINTS_REPORT, "Results > Points Adjust > Report shows the adjusted matches"},
};

// The menus whose commands show displays: View, Player, Team, Fixtures, Results and Venues.
const std::vector<int> kDisplayMenus = {1, 3, 4, 5, 6, 9};

// Answers a dialog as a person going on with the default choice: the first row of every list chosen, then
// Enter. A dialog that refuses it is closed as a person giving up would.
void GoOn(Dialog& dialog) {
    DialogDriver user(dialog);
    for (int i = 0; i < dialog.ControlCount(); ++i) {
        const ControlTemplate& control = dialog.ControlTemplateAt(i);
        if (IsListKind(control.kind) && dialog.Item(control.id).GetCount() > 0) user.Select(control.id, 0);
    }
    user.PressEnter();
}

class DisplayMenusTest : public HeadlessUiTest {
protected:
    DisplayMenusTest() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    void SetUp() override {
        const QString error = OpenSavedSample(doc, SamplePath());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    QString SamplePath() const { return folder.filePath(QStringLiteral("SampleLeague.tpb")); }

    // The display the command shows, given to the sample league as opened (a command before it may have
    // set another round or entered a match) from a view showing nothing, with every question answered by
    // going on; Reserved when it shows none. What it asks on the way does not matter here, so a lenient host
    // answers it. The league has what the commands that show only some matches need: a match of the current
    // round one side has still to bowl, its points adjusted.
    DisplayMode Shows(int id) {
        doc.DeleteContents();
        EXPECT_TRUE(doc.OnOpenDocument(SamplePath())) << doc.GetLastError().toStdString();
        const auto match = std::find_if(doc.m_Fixtures.begin(), doc.m_Fixtures.end(), [this](const CFixture* f) {
            return f->m_Round == doc.m_CurrentRound && !f->IsByeMatch();
        });
        if (match != doc.m_Fixtures.end()) {
            (*match)->m_PlayedB = FALSE;
            (*match)->m_PointsAdjust = {2, -2, 0, 0};
        }
        view.OnInitialUpdate();
        view.ClearBack();
        view.ShowDisplay(DisplayMode::Reserved);
        LenientHost lenient;
        const ScopedUiHost use(lenient);
        for (int dialogs = 0; dialogs < 8; ++dialogs) lenient.ExpectDialog(GoOn);
        router.Dispatch(id);
        return doc.m_DisplayMode;
    }

    QTemporaryDir folder;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

bool IsCase(int id) {
    const std::vector<DisplayCase>& cases = DisplayCases();
    return std::any_of(cases.begin(), cases.end(), [id](const DisplayCase& c) { return c.command == id; });
}

// A command that ends on the current report (a change of the league, a command cancelled) shows no display
// of its own: the report is the display every other returns to, which the standings case and every layout
// of the display tests draw.
TEST_F(DisplayMenusTest, EveryDisplayCommandOfTheMenusIsADisplayCaseOrANamedException) {
    QStringList missing;
    std::vector<int> walked;
    std::vector<int> shown;
    for (const int menu : kDisplayMenus) {
        for (const int id : CommandIdsOf(MainMenu()[static_cast<std::size_t>(menu)])) {
            walked.push_back(id);
            const DisplayMode mode = Shows(id);
            if (mode == DisplayMode::Reserved || mode == DisplayMode::CurrentReport) continue;
            shown.push_back(id);
            if (IsCase(id) || kNotACase.count(id)) continue;
            missing << QStringLiteral("%1 > %2 shows %3")
                           .arg(MainMenuCaption(menu).remove(u'&'), FindMenuCommand(id)->text,
                                QString::fromUtf8(DisplayName(mode)));
        }
    }
    EXPECT_TRUE(NoFaults(missing)) << "a display command of the menus with no case in tests/app/DisplayCases.h";
    // The walk reaches what it looks for: each case of these menus but the report, and each exception, shows
    // its display.
    const auto reached = [&](int id) { return std::find(shown.begin(), shown.end(), id) != shown.end(); };
    for (const DisplayCase& c : DisplayCases())
        if (c.shows != DisplayMode::CurrentReport &&
            std::find(walked.begin(), walked.end(), c.command) != walked.end()) {
            EXPECT_TRUE(reached(c.command)) << c.name << " showed nothing";
        }
    for (const auto& [id, why] : kNotACase) EXPECT_TRUE(reached(id)) << why << ": it showed nothing";
}

}  // namespace
