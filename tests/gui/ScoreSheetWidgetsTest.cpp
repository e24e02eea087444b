#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <tuple>
#include <utility>

#include "entry/CDlg_Get_Score_Subs.h"
#include "entry/ScoreEntryLeague.h"
#include "gui/QtDialogHost.h"
#include "gui/QtUiHost.h"
#include "gui/ShortenedComboBox.h"
#include "league/CPlayer.h"
#include "league/League.h"
#include "support/RenderedPage.h"

namespace {

class ScoreSheetWidgets : public ScoreEntryLeague {
protected:
    // Team 1 has bowled 3 games; team 2 is still to be entered.
    std::unique_ptr<CDlg_Get_Score> Sheet(int players) {
        Build(players);
        LeagueBuilder(*doc).RosterLineup(1, 1);
        f->m_PlayedA = 1;
        for (int r = 0; r < players; ++r) {
            for (int g = 0; g < 3; ++g) f->m_Score[g][kA][r] = static_cast<WORD>(150 + 10 * r + 7 * g);
        }
        for (CPlayer* p : doc->m_Players) {
            p->m_GamesH = p->m_GamesS = 9;
            p->m_PinsH = p->m_PinsS = static_cast<WORD>(9 * (p->m_TeamNumber == 1 ? 180 : 170));
            p->m_Handicap = p->m_TeamNumber == 1 ? 10 : 15;
        }
        std::unique_ptr<CDlg_Get_Score> sheet;
        switch (players) {
            case 1:
                sheet = std::make_unique<CDlg_Get_Score1>(*doc);
                break;
            case 2:
                sheet = std::make_unique<CDlg_Get_Score2>(*doc);
                break;
            case 3:
                sheet = std::make_unique<CDlg_Get_Score3>(*doc);
                break;
            case 4:
                sheet = std::make_unique<CDlg_Get_Score4>(*doc);
                break;
            default:
                sheet = std::make_unique<CDlg_Get_Score5>(*doc);
                break;
        }
        sheet->m_Shown = doc;
        sheet->m_pFixture = f;
        return sheet;
    }
    // Clicks into a cell and types a score over whatever it held; null when the cell has no line edit.
    static QLineEdit* TypeIntoCell(QtDialogHost& qt, CDlg_Get_Score& sheet, int id, const QString& score) {
        auto* cell = qobject_cast<QLineEdit*>(qt.WidgetFor(sheet, id));
        if (!cell) return nullptr;
        QTest::mouseClick(cell, Qt::LeftButton);
        cell->selectAll();
        QTest::keyClicks(cell, score);
        return cell;
    }
    static void Show(QtDialogHost& qt) {
        qt.Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt.Window()));
        qt.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(qt.Window()));
    }
};

TEST_F(ScoreSheetWidgets, EverySheetRendersEveryControl) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        std::unique_ptr<CDlg_Get_Score> sheet = Sheet(n);
        QtDialogHost qt(*sheet, nullptr);
        Show(qt);
        EXPECT_EQ(qt.Window()->windowTitle(), "Score");
        for (int i = 0; i < sheet->ControlCount(); ++i) {
            const ControlTemplate& control = sheet->ControlTemplateAt(i);
            if (control.id == IDC_STATIC) continue;
            QWidget* widget = qt.WidgetFor(*sheet, control.id);
            ASSERT_NE(widget, nullptr) << control.id;
            EXPECT_EQ(widget->isVisible(), sheet->StateAt(i).visible) << control.id;
            EXPECT_EQ(widget->isEnabled(), sheet->StateAt(i).enabled) << control.id;
            EXPECT_TRUE(qt.Window()->rect().contains(widget->geometry())) << control.id << " lies inside the window";
        }
        EXPECT_EQ(qobject_cast<QLineEdit*>(qt.WidgetFor(*sheet, Cell(kA, n - 1, 2)))->text(),
                  QString::number(150 + 10 * (n - 1) + 14));
        if (n == 1 || n == 5) {
            QCoreApplication::processEvents();
            KeepPage(qt.Window()->grab().toImage(), QStringLiteral("score-sheet-%1.png").arg(n));
        }
        sheet->EndDialog(IDCANCEL);
    }
}

TEST_F(ScoreSheetWidgets, AScoreTypedIntoTheWidgetReachesTheMatch) {
    std::unique_ptr<CDlg_Get_Score> sheet = Sheet(3);
    QtDialogHost qt(*sheet, nullptr);
    Show(qt);
    ASSERT_NE(TypeIntoCell(qt, *sheet, Cell(kB, 0, 0), QStringLiteral("187")), nullptr);
    QTest::mouseClick(qt.WidgetFor(*sheet, Cell(kB, 0, 1)), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->m_Score[0][kB][0], 187);
    EXPECT_EQ(sheet->ItemText(Ids(kB).series[0]), "187");
    EXPECT_EQ(qobject_cast<QLineEdit*>(qt.WidgetFor(*sheet, Cell(kB, 0, 0)))->text(), "187");
    sheet->EndDialog(IDCANCEL);
}

// A bowler who took game 3 over is named on the row's list as the person sees it.
TEST_F(ScoreSheetWidgets, TheRowNamesTheBowlerWhoTookAGameOver) {
    std::unique_ptr<CDlg_Get_Score> sheet = Sheet(3);
    CPlayer& regular = *doc->FindPlayer(Team(1).m_Members[0]);
    regular.m_FullName = QStringLiteral("Hamish Hallam");
    CPlayer* rufus = doc->m_Players.AddTail(std::make_unique<CPlayer>(QStringLiteral("Rufus Rudd"), WORD(43)));
    rufus->m_League = doc;
    f->PlayerId(2, kA, 0) = rufus->m_Number;
    f->m_pPlayer[kA][2][0] = rufus;
    QtDialogHost qt(*sheet, nullptr);
    Show(qt);
    auto* combo = qobject_cast<QComboBox*>(qt.WidgetFor(*sheet, Ids(kA).combo[0]));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "Hamish Hallam, G3 Rufus Rudd");
    QCoreApplication::processEvents();
    KeepPage(qt.Window()->grab().toImage(), QStringLiteral("score-sheet-substitute.png"));
    sheet->EndDialog(IDCANCEL);
}

// A row naming more bowlers than its box holds shows "…" where it is cut, its beginning kept; a row that
// fits shows whole.
TEST_F(ScoreSheetWidgets, ARowTooLongForItsBoxShowsWhereItIsCut) {
    std::unique_ptr<CDlg_Get_Score> sheet = Sheet(3);
    doc->FindPlayer(Team(1).m_Members[0])->m_FullName = QStringLiteral("Hamish Hallam");
    for (const auto& [number, name, game] : {std::tuple{WORD(43), "Rufus Rudd", 1}, {WORD(44), "Sadie Sallow", 2}}) {
        CPlayer* other = doc->m_Players.AddTail(std::make_unique<CPlayer>(QString::fromLatin1(name), number));
        other->m_League = doc;
        f->PlayerId(game, kA, 0) = number;
        f->m_pPlayer[kA][game][0] = other;
    }
    QtDialogHost qt(*sheet, nullptr);
    Show(qt);
    const auto shown = [&](int row) {
        auto* combo = dynamic_cast<ShortenedComboBox*>(qt.WidgetFor(*sheet, Ids(kA).combo[row]));
        EXPECT_NE(combo, nullptr);
        return combo ? std::pair{combo->currentText(), combo->ShownText()} : std::pair<QString, QString>{};
    };
    const auto [whole, cut] = shown(0);
    EXPECT_EQ(whole, "Hamish Hallam, G2 Rufus Rudd, G3 Sadie Sallow");
    EXPECT_TRUE(cut.endsWith(u'\u2026')) << cut.toStdString();
    EXPECT_TRUE(cut.startsWith(QStringLiteral("Hamish Hallam"))) << cut.toStdString();
    const auto [alone, alsoAlone] = shown(1);
    EXPECT_EQ(alsoAlone, alone);
    QCoreApplication::processEvents();
    KeepPage(qt.Window()->grab().toImage(), QStringLiteral("score-sheet-long-row.png"));
    sheet->EndDialog(IDCANCEL);
}

// A singles team is known by its bowler's name: a name too long for its box's title line gives way before
// the "Hcp" heading, as names do on the page, rather than run into it.
TEST_F(ScoreSheetWidgets, ALongSinglesNameGivesWayBeforeTheHcpHeading) {
    std::unique_ptr<CDlg_Get_Score> sheet = Sheet(1);
    CPlayer& bowler = *doc->FindPlayer(Team(1).m_Members[0]);
    bowler.m_Forename = QStringLiteral("Bartholomew-Maximilian");
    bowler.m_Surname = QStringLiteral("Fitzwilliam-Hargreaves-Cholmondeley");
    bowler.MakeFullName();
    Team(1).m_Name = bowler.m_Forename + u' ' + bowler.m_Surname;
    QtDialogHost qt(*sheet, nullptr);
    Show(qt);
    auto* box = qobject_cast<QGroupBox*>(qt.WidgetFor(*sheet, Ids(kA).box));
    QWidget* hcp = qt.WidgetFor(*sheet, Ids(kA).headingHcp);
    ASSERT_TRUE(box && hcp);
    const QString title = box->title();
    EXPECT_NE(title, Team(1).m_Name);
    EXPECT_TRUE(title.startsWith(QStringLiteral("B. Fitzwilliam"))) << title.toStdString();
    const int titleRight = box->x() + QFontMetrics(box->font()).horizontalAdvance(title);
    EXPECT_LT(titleRight, hcp->x()) << title.toStdString();
    QCoreApplication::processEvents();
    KeepPage(qt.Window()->grab().toImage(), QStringLiteral("score-sheet-singles-long-name.png"));
    sheet->EndDialog(IDCANCEL);
}

// A refused score is ready to be typed over, however the cell was left: after the real message box the
// cell has the focus with its text selected, and the 2 typed next replaces 350 rather than give 2350.
TEST_F(ScoreSheetWidgets, ARefusedScoreIsSelectedToBeTypedOver) {
    enum class Leave { Tab, ClickOnAnotherCell, Return };
    for (const Leave leave : {Leave::Tab, Leave::ClickOnAnotherCell, Leave::Return}) {
        SCOPED_TRACE(static_cast<int>(leave));
        std::unique_ptr<CDlg_Get_Score> sheet = Sheet(3);
        QtUiHost boxes;
        ScopedUiHost realBoxes(boxes);
        QtDialogHost qt(*sheet, nullptr);
        Show(qt);
        QLineEdit* cell = TypeIntoCell(qt, *sheet, Cell(kB, 0, 0), QStringLiteral("350"));
        ASSERT_NE(cell, nullptr);
        // Every box shown is answered with Return, and counted: one refusal says one thing.
        QStringList said;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        answer.start(10);
        switch (leave) {
            case Leave::Tab:
                QTest::keyClick(cell, Qt::Key_Tab);
                break;
            case Leave::ClickOnAnotherCell:
                QTest::mouseClick(qt.WidgetFor(*sheet, Cell(kB, 1, 0)), Qt::LeftButton);
                break;
            case Leave::Return:
                QTest::keyClick(cell, Qt::Key_Return);
                break;
        }
        // The box ran its own loop inside the key press or click, where the timer answered it: it is gone.
        answer.stop();
        // The desktop gives the window back its focus once the box has gone; the test platform does not.
        qt.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(qt.Window()));
        qt.Flush();
        EXPECT_EQ(said, QStringList{QStringLiteral("Enter an integer between 0 and 300.")});
        EXPECT_FALSE(sheet->IsEnded());
        EXPECT_EQ(sheet->FocusedId(), Cell(kB, 0, 0));
        EXPECT_EQ(sheet->Item(Cell(kB, 0, 0)).GetEditSel(), std::make_pair(0, 3));
        EXPECT_EQ(QApplication::focusWidget(), cell);
        EXPECT_EQ(cell->selectedText(), QStringLiteral("350"));
        QTest::keyClicks(cell, QStringLiteral("2"));
        EXPECT_EQ(cell->text(), QStringLiteral("2"));
        sheet->EndDialog(IDCANCEL);
    }
}

// The Substitutes box opens with the focus on OK, not on "Player #1": Return on opening closes it and opens
// no bowler's sheet (the strict host would fail on one).
TEST_F(ScoreSheetWidgets, ReturnOnOpeningTheSubstitutesBoxClosesIt) {
    std::unique_ptr<CDlg_Get_Score> sheet = Sheet(3);
    CDlg_Get_Score_Subs chooser(3);
    chooser.m_pScoreDialog = sheet.get();
    chooser.m_League = doc;
    chooser.m_pFixture = f;
    QtDialogHost qt(chooser, nullptr);
    Show(qt);
    EXPECT_EQ(QApplication::focusWidget(), qt.WidgetFor(chooser, IDOK));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    qt.Flush();
    EXPECT_TRUE(chooser.IsEnded());
    EXPECT_EQ(chooser.Result(), IDOK);
}

}  // namespace
