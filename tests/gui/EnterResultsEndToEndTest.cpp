#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/CQuorvelApp.h"
#include "app/CommandIds.h"
#include "document/CDlg_SelectRound.h"
#include "document/CQuorvelDoc.h"
#include "entry/ScoreSheetTemplate.h"
#include "gui/CMainFrame.h"
#include "gui/ModalScript.h"
#include "gui/QtUiHost.h"
#include "gui/ViewWidget.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/Clock.h"
#include "shown/DisplayMode.h"
#include "support/RenderedPage.h"

namespace {

const QString kSampleLeague = QStringLiteral(QUORVEL_BUILD_DIR "/sample/SampleLeague.tpb");
constexpr int kRound = 13;

// A points line of the sheet ("3½", "4 ") in half points.
int HalfPoints(const QString& shown) {
    const QString text = shown.trimmed();
    const bool half = text.endsWith(QChar(0x00BD));
    const QString whole = half ? text.chopped(1) : text;
    return (whole.isEmpty() ? 0 : whole.toInt()) * 2 + (half ? 1 : 0);
}

// In the round picker: a click on the round's entry, then OK.
void ChooseRound(QWidget* picker, int round) {
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Select Round"));
    auto* list = Control<QListWidget>(picker, CDlg_SelectRound::kIdList);
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("Rnd %1 ").arg(round), Qt::MatchStartsWith);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    Click(Control<QPushButton>(picker, IDOK));
}

struct Opened {
    explicit Opened(const QString& path) : frame(app) {
        app.InitInstance({});
        frame.resize(1400, 1100);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        EXPECT_TRUE(app.OpenDocumentFile(path));
    }
    CQuorvelDoc& Doc() { return app.GetDocument(); }

    CQuorvelApp app;
    CMainFrame frame;
};

class EnterResultsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(kSampleLeague)) << "the build writes the sample league";
        ASSERT_TRUE(dir.isValid());
    }

    QtUiHost host;
    ScopedUiHost install{host};
    ScopedFixedClock now{CTime(2024, 1, 15, 10, 0, 0).GetTime()};
    QTemporaryDir dir;
};

// Round 13 of the sample league: the first match typed into the sheet's widgets and taken with OK, the
// second sheet cancelled. The points the sheet showed are the points the standings gain.
TEST_F(EnterResultsEndToEnd, TheFirstMatchOfRound13RaisesBothTeamsByTheSheetsPoints) {
    Opened league(kSampleLeague);
    CQuorvelDoc& doc = league.Doc();
    ASSERT_EQ(doc.m_PlayersPerTeam, 4);
    ASSERT_EQ(doc.m_GamesPerMatch, 3);
    CFixture* first = doc.FindUnplayedFixtureInRound(kRound);
    ASSERT_NE(first, nullptr);
    CTeam* teamA = doc.FindTeam(first->m_TeamA);
    CTeam* teamB = doc.FindTeam(first->m_TeamB);
    ASSERT_TRUE(teamA && teamB);
    // The toolbar's button runs the same command, enabled while the season has rounds to bowl.
    league.frame.UpdateCommandUI();
    EXPECT_TRUE(league.frame.ToolbarAction(ID_RESULTS_ENTER)->isEnabled());
    doc.m_SeasonComplete = TRUE;
    league.frame.UpdateCommandUI();
    EXPECT_FALSE(league.frame.ToolbarAction(ID_RESULTS_ENTER)->isEnabled());
    doc.m_SeasonComplete = FALSE;
    league.frame.UpdateCommandUI();

    const int hcpBeforeA = teamA->m_WonH;
    const int hcpBeforeB = teamB->m_WonH;
    const int scrBeforeA = teamA->m_WonS;
    const int scrBeforeB = teamB->m_WonS;

    int hcpLineA = -1, hcpLineB = -1, scrLineA = -1, scrLineB = -1;
    QString sheetTitle;
    ModalScript script({
        [](QWidget* picker) { ChooseRound(picker, kRound); },
        [&](QWidget* sheet) {
            sheetTitle = sheet->windowTitle();
            int score = 141;
            for (const ScoreSheet::SideIds* side : ScoreSheet::kSideIds) {
                for (int row = 0; row < 4; ++row) {
                    for (int game = 0; game < 3; ++game) {
                        auto* cell = Control<QLineEdit>(sheet, side->cell[row][game]);
                        ASSERT_NE(cell, nullptr);
                        QTest::mouseClick(cell, Qt::LeftButton);
                        cell->selectAll();
                        QTest::keyClicks(cell, QString::number(score));
                        score = 120 + (score * 37) % 130;
                    }
                }
            }
            // Tab out of the last cell puts its score in; the points show once both sides have bowled.
            QTest::keyClick(Control<QLineEdit>(sheet, ScoreSheet::kSideB.cell[3][2]), Qt::Key_Tab);
            // The host shows what the focus change did once the key's events are over: those are posted
            // already, so handling what is posted is all the waiting there is.
            QCoreApplication::processEvents();
            ASSERT_FALSE(Control<QLabel>(sheet, ScoreSheet::kSideB.hcpPoints)->text().trimmed().isEmpty());
            hcpLineA = HalfPoints(Control<QLabel>(sheet, ScoreSheet::kSideA.hcpPoints)->text());
            hcpLineB = HalfPoints(Control<QLabel>(sheet, ScoreSheet::kSideB.hcpPoints)->text());
            scrLineA = HalfPoints(Control<QLabel>(sheet, ScoreSheet::kSideA.scrPoints)->text());
            scrLineB = HalfPoints(Control<QLabel>(sheet, ScoreSheet::kSideB.scrPoints)->text());
            Click(Control<QPushButton>(sheet, IDOK));
        },
        [](QWidget* sheet) { Click(Control<QPushButton>(sheet, IDCANCEL)); },
    });
    league.frame.MenuAction(ID_RESULTS_ENTER)->trigger();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(sheetTitle, QStringLiteral("Score"));

    EXPECT_EQ(doc.m_CurrentRound, kRound);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(first->m_PlayedA && first->m_PlayedB);
    // Each sheet awards the points of a match: both teams' lines are shown and add up to something.
    EXPECT_GT(hcpLineA + hcpLineB, 0);
    EXPECT_GT(scrLineA + scrLineB, 0);
    EXPECT_EQ(teamA->m_WonH, hcpBeforeA + hcpLineA);
    EXPECT_EQ(teamB->m_WonH, hcpBeforeB + hcpLineB);
    EXPECT_EQ(teamA->m_WonS, scrBeforeA + scrLineA);
    EXPECT_EQ(teamB->m_WonS, scrBeforeB + scrLineB);
    // The second match was cancelled: nothing of it stays.
    const CFixture* second = doc.FindFixture(kRound, first->m_MatchNumber + 1);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->m_PlayedA || second->m_PlayedB);

    // The current report from its first page, as the window paints it.
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    QCoreApplication::processEvents();
    const QImage page = league.frame.View()->viewport()->grab().toImage();
    KeepPage(page, QStringLiteral("enter-results-round13.png"));
}

// Cancelling the first sheet leaves the league as it was opened, to the byte.
TEST_F(EnterResultsEndToEnd, CancellingTheFirstSheetChangesNothing) {
    Opened league(kSampleLeague);
    const QString before = dir.filePath(QStringLiteral("before.tpb"));
    const QString after = dir.filePath(QStringLiteral("after.tpb"));
    ASSERT_TRUE(league.app.DoSave(before));

    ModalScript script({
        [](QWidget* picker) { ChooseRound(picker, kRound); },
        [](QWidget* sheet) { Click(Control<QPushButton>(sheet, IDCANCEL)); },
    });
    league.frame.MenuAction(ID_RESULTS_ENTER)->trigger();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(league.Doc().IsModified());
    EXPECT_EQ(league.Doc().m_CurrentRound, kRound);

    ASSERT_TRUE(league.app.DoSave(after));
    QFile a(before), b(after);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytesBefore = a.readAll();
    EXPECT_FALSE(bytesBefore.isEmpty());
    EXPECT_TRUE(bytesBefore == b.readAll());
}

}  // namespace
