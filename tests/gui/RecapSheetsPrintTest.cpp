#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "designer/CDlg_ScoresheetStyle.h"
#include "document/CDlg_SelectRound.h"
#include "document/CQuorvelDoc.h"
#include "gui/ViewPrinter.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/Clock.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"

namespace {

const QString kSampleLeague = QStringLiteral(QUORVEL_BUILD_DIR "/sample/SampleLeague.tpb");

class RecapSheetsPrint : public HeadlessUiTest {
protected:
    void SetUp() override { ASSERT_TRUE(QFile::exists(kSampleLeague)) << "the build writes the sample league"; }
    const ScopedFixedClock now{CTime(2025, 4, 3, 12, 0, 0).GetTime()};
};

// The texts of one printed page, as the print pass draws them.
QStringList PrintedTexts(CQuorvelView& view, int page) {
    RecordingDc printer(true);
    view.OnPrint(printer, page);
    return printer.Texts();
}

// Round 13 of the sample league, names filled in, two sheets a page: printed through the view's print
// path to a PDF kept in the build folder, and the same print pass recorded. Each sheet's bowler lines
// are its two teams' members in roster order, each with his handicap.
TEST_F(RecapSheetsPrint, TheSampleLeaguesRound13MatchesItsRosters) {
    CQuorvelApp app;
    app.InitInstance({});
    ASSERT_TRUE(app.OpenDocumentFile(kSampleLeague));
    CQuorvelDoc& doc = app.GetDocument();
    CQuorvelView& view = app.GetView();

    host.ExpectDialog<CDlg_SelectRound>([](CDlg_SelectRound& dlg) {
        DlgItem list = dlg.Item(CDlg_SelectRound::kIdList);
        ASSERT_GE(list.GetCurSel(), 0);
        EXPECT_EQ(int(list.GetItemData(list.GetCurSel())), 13) << "the picker offers the next round to bowl";
        DialogDriver(dlg).Click(IDOK);
    });
    host.ExpectDialog<CDlg_ScoresheetStyle>([](CDlg_ScoresheetStyle& dlg) {
        DialogDriver user(dlg);
        user.Check(CDlg_ScoresheetStyle::kIdFillInNames);
        const int twoPerPage =
            dlg.Item(CDlg_ScoresheetStyle::kIdSheetsPerPage).FindStringExact(QStringLiteral("*2 Per Page"));
        ASSERT_GE(twoPerPage, 0);
        user.Select(CDlg_ScoresheetStyle::kIdSheetsPerPage, twoPerPage);
        user.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FIXTURES_RECAP_SHEETS));
    ASSERT_EQ(doc.DisplayItems(DisplayMode::RecapSheets).GetCount(), 5);

    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString pdf = scratch.filePath(QStringLiteral("recap-sheets-round13.pdf"));
    {
        ViewPrinter printer(view, nullptr);
        ASSERT_TRUE(printer.PrintTo({PrintTarget::Kind::PdfFile, pdf}));
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    RecordingDc measure(true);
    const int pages = view.OnPreparePrinting(measure);
    EXPECT_EQ(pages, 3) << "five sheets, two to a page";
    QStringList texts;
    for (int page = 1; page <= pages; ++page) texts << PrintedTexts(view, page);
    view.OnEndPrinting();

    // Each sheet's texts run from its title to the next one. The two sides' lines may be drawn side by
    // side, so each team's names are looked for in order on their own.
    const QRegularExpression title(
        QRegularExpression::escape(QStringLiteral("Round 13/%1  Lanes ").arg(doc.m_NumRounds)) +
        QStringLiteral("\\d+/\\d+"));
    int start = static_cast<int>(texts.indexOf(title));
    for (CRepItem* item : doc.DisplayItems(DisplayMode::RecapSheets)) {
        const CFixture& match = *static_cast<CRepItem_ScoreSheet*>(item)->m_pFixture;
        ASSERT_GE(start, 0) << "sheet of match " << int{match.m_MatchNumber};
        const int next = static_cast<int>(texts.indexOf(title, start + 1));
        const QStringList sheet = texts.mid(start, next < 0 ? -1 : next - start);
        for (const WORD teamNumber : {match.m_TeamA, match.m_TeamB}) {
            const CTeam* team = doc.FindTeam(teamNumber);
            ASSERT_NE(team, nullptr);
            EXPECT_TRUE(sheet.contains(team->m_Name));
            int at = 0;
            for (const WORD member : team->m_Members) {
                const CPlayer* player = doc.FindPlayer(member);
                ASSERT_NE(player, nullptr);
                const int line = static_cast<int>(sheet.indexOf(player->m_FullName, at));
                ASSERT_GE(line, at) << player->m_FullName.toStdString() << " on match " << int{match.m_MatchNumber}
                                    << "'s sheet, after the members before";
                // The handicap follows the name on its line.
                EXPECT_EQ(sheet.value(line + 1), QString::number(player->m_Handicap))
                    << player->m_FullName.toStdString();
                at = line + 1;
            }
        }
        start = next;
    }
    EXPECT_LT(start, 0) << "no sixth sheet";
}

// Results by Round on the sample league: round 12's five matches, one sheet each, from page 1.
TEST_F(RecapSheetsPrint, ResultsByRound12OfTheSampleLeagueAreFiveSheets) {
    CQuorvelApp app;
    app.InitInstance({});
    ASSERT_TRUE(app.OpenDocumentFile(kSampleLeague));
    CQuorvelDoc& doc = app.GetDocument();
    app.GetView().m_CurrentPage = 2;
    host.ExpectDialog<CDlg_SelectRound>([](CDlg_SelectRound& dlg) {
        DlgItem list = dlg.Item(CDlg_SelectRound::kIdList);
        for (int row = 0; row < list.GetCount(); ++row)
            if (int(list.GetItemData(row)) == 12) {
                DialogDriver(dlg).DoubleClick(CDlg_SelectRound::kIdList, row);
                return;
            }
        ADD_FAILURE() << "round 12 not offered";
    });
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_RESULTS_BY_ROUND));
    EXPECT_EQ(doc.DisplayItems(DisplayMode::Results).GetCount(), 5);
    EXPECT_EQ(doc.m_ReportTitle, QStringLiteral("Results for Round 12"));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Results);
    EXPECT_EQ(app.GetView().m_CurrentPage, 1);
}

}  // namespace
