/*
 * Checks how Dialog, its controls and its list boxes behave when a simulated user works them and
 * when dialog code changes them directly. DialogDriver plays the user and returns false when an
 * action does not get through. The dialogs append handler calls to m_Log, so a test compares a
 * whole sequence of events and not just the final state. A dialog is opened with StartModal before
 * it is driven and closed with FinishModal afterwards. Message boxes are scripted: ExpectMessage
 * has to be called on the host before the action that raises the box.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <utility>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"

namespace {

// A score-entry-like dialog: two score cells committed when they lose the focus, a note, a list, a
// check box, an extra button and OK/Cancel. Every handler writes to the event log.
class ScoreDialog : public Dialog {
public:
    // Handlers print these ids into the log, so the tests spell 1441 and 1442 out in their
    // expected lists. Changing either value means changing those strings too.
    static constexpr int kIdCell1 = 1441;
    static constexpr int kIdCell2 = 1442;
    static constexpr int kIdNote = 1016;
    static constexpr int kIdCode = 1017;
    static constexpr int kIdPlayers = 1440;
    static constexpr int kIdPlayed = 1508;
    static constexpr int kIdRandom = 1608;
    static constexpr int kIdLabel = 1561;
    static constexpr unsigned kMaxScore = 300;
    // Not part of the template: the code field has no limit until a test passes this to
    // SetLimitText.
    static constexpr int kCodeLength = 4;

    ScoreDialog() : Dialog(Template()) {
        // The id is captured by value because the handlers run long after the loop variable is
        // gone.
        for (int id : {kIdCell1, kIdCell2}) {
            OnKillFocus(id, [this, id] { OnScoreKillFocus(id); });
            OnChanged(id, [this, id] { Log(QStringLiteral("change %1").arg(id)); });
            OnSetFocus(id, [this, id] { Log(QStringLiteral("focus %1").arg(id)); });
        }
        // The note reports changes but no focus events, so passing through it with Tab leaves no
        // trace in the log.
        OnChanged(kIdNote, [this] { Log(QStringLiteral("change note")); });
        OnSelChange(kIdPlayers, [this] { Log(QStringLiteral("select %1").arg(Item(kIdPlayers).GetCurSel())); });
        OnDoubleClick(kIdPlayers, [this] { Log(QStringLiteral("double %1").arg(Item(kIdPlayers).GetCurSel())); });
        // The state is read inside the handler, so the entry shows what the box held at the moment
        // the handler ran.
        OnClicked(kIdPlayed, [this] { Log(QStringLiteral("played %1").arg(GetCheck(kIdPlayed))); });
        OnClicked(kIdRandom, [this] { Log(QStringLiteral("random")); });
    }

    QStringList m_Log;
    // m_Score holds what the data exchange last read, for both cells at once. m_Committed takes a
    // cell's value only when that very cell loses the focus, which lets a test tell the two apart.
    unsigned m_Score[2] = {0, 0};
    unsigned m_Committed[2] = {0, 0};
    BOOL m_Played = FALSE;

protected:
    // The three names become rows 0 to 2, so row 2 is Cy and a selection of row 3 has nothing to
    // hit.
    void OnInitDialog() override {
        Dialog::OnInitDialog();
        for (const char* name : {"Anne", "Bob", "Cy"}) Item(kIdPlayers).AddString(QString::fromLatin1(name));
    }
    // Leaving either score cell runs this whole exchange, so the check box and both cells are
    // read, not just the cell being left. An empty cell or one holding "x" is refused with a
    // message.
    void DoDataExchange(DataExchange& dx) override {
        dx.Check(kIdPlayed, m_Played);
        dx.Text(kIdCell1, m_Score[0], 0, kMaxScore);
        dx.Text(kIdCell2, m_Score[1], 0, kMaxScore);
    }
    // Logged before the base class runs its exchange, so the entry proves that OK was reached, not
    // that the dialog ended.
    void OnOK() override {
        Log(QStringLiteral("OnOK"));
        Dialog::OnOK();
    }
    void OnCancel() override {
        Log(QStringLiteral("OnCancel"));
        Dialog::OnCancel();
    }

private:
    // The order of the calls is the tab order: first cell, second cell, note, code, OK, Random,
    // Cancel. The combo and the check box are left out by kNoTabStop, and the label takes no
    // focus. The function is static because the constructor calls it for the base class, before
    // this class's own members exist.
    static const DialogTemplate& Template() {
        static const DialogTemplate t =
            DialogTemplate(221, QStringLiteral("Scores"), 315, 200)
                .Edit(kIdCell1, 149, 25, 21, 12)
                .Edit(kIdCell2, 174, 25, 21, 12)
                .Edit(kIdNote, 7, 45, 200, 40, Style::kMultiLine | Style::kWantReturn)
                .Edit(kIdCode, 7, 90, 40, 12, Style::kDigitsOnly)
                .Combo(kIdPlayers, 14, 25, 114, 80, Style::kNoTabStop)
                .CheckBox(kIdPlayed, QStringLiteral("Played"), 261, 145, 40, 10, Style::kNoTabStop)
                .Label(kIdLabel, QStringLiteral("Round 1"), 7, 160, 200, 8)
                .DefButton(IDOK, QStringLiteral("OK"), 7, 180, 50, 14)
                .Button(kIdRandom, QStringLiteral("Random"), 80, 180, 50, 14)
                .Button(IDCANCEL, QStringLiteral("Cancel"), 258, 180, 50, 14);
        return t;
    }

    void Log(const QString& event) { m_Log << event; }

    // The entry is logged before the exchange, so a refused value still leaves its "kill" behind.
    // Although UpdateData reads both cells, only the one being left is copied: leaving 1441 with
    // 180 in it sets m_Committed[0] to 180 and does not touch m_Committed[1].
    void OnScoreKillFocus(int id) {
        Log(QStringLiteral("kill %1").arg(id));
        UpdateData(true);
        const int cell = id == kIdCell1 ? 0 : 1;
        m_Committed[cell] = m_Score[cell];
    }
};

class DialogTest : public HeadlessUiTest {
protected:
    void SetUp() override {
        dlg.StartModal(nullptr);
        // Opening gives the first cell the focus, which may already run handlers. Dropping such
        // entries lets each test start from an empty log.
        dlg.m_Log.clear();
    }
    void TearDown() override {
        dlg.FinishModal();
        HeadlessUiTest::TearDown();
    }

    // The driver is bound to dlg, and members are constructed in the order of their declaration,
    // so dlg has to stand first.
    ScoreDialog dlg;
    DialogDriver user{dlg};
};

TEST_F(DialogTest, FirstTabStopHasTheFocusAfterOpening) {
    EXPECT_EQ(dlg.FocusedId(), ScoreDialog::kIdCell1);
}

// The first cell already has the focus, so typing 180 logs only a change. Typing in the second
// cell moves the focus first, which commits 180, and only then alters the text. The 95 stays
// uncommitted because its cell is never left.
TEST_F(DialogTest, TypingElsewhereDeliversTheFocusLossBeforeTheChange) {
    ASSERT_TRUE(user.Type(ScoreDialog::kIdCell1, QStringLiteral("180")));
    ASSERT_TRUE(user.Type(ScoreDialog::kIdCell2, QStringLiteral("95")));
    EXPECT_EQ(dlg.m_Log, QStringList({"change 1441", "kill 1441", "focus 1442", "change 1442"}));
    EXPECT_EQ(dlg.m_Committed[0], 180u);
    EXPECT_EQ(dlg.m_Committed[1], 0u);
}

// Enter presses the default button, yet the edit has to hear of its focus loss first. Otherwise
// OnOK would run while m_Committed[1] was still 0 instead of 250.
TEST_F(DialogTest, EnterOnAnEditDeliversItsFocusLossBeforeOk) {
    ASSERT_TRUE(user.Type(ScoreDialog::kIdCell2, QStringLiteral("250")));
    dlg.m_Log.clear();
    ASSERT_TRUE(user.PressEnter());
    EXPECT_EQ(dlg.m_Log, QStringList({"kill 1442", "OnOK"}));
    EXPECT_EQ(dlg.m_Committed[1], 250u);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
}

TEST_F(DialogTest, RefusedValueInOkKeepsTheDialogOpenWithTheFocusOnIt) {
    ASSERT_TRUE(user.Type(ScoreDialog::kIdCell1, QStringLiteral("120")));
    // The combo has no focus-loss handler. With the focus there, Enter runs no score handler on
    // its way, and the "x" set below is first met by the exchange in OK.
    ASSERT_TRUE(user.Focus(ScoreDialog::kIdPlayers));
    dlg.SetItemText(ScoreDialog::kIdCell2, QStringLiteral("x"));  // refused by OK's exchange
    host.ExpectMessage(QStringLiteral("Enter a positive integer."));
    ASSERT_TRUE(user.PressEnter());
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(dlg.FocusedId(), ScoreDialog::kIdCell2);
    EXPECT_EQ(dlg.m_Score[0], 120u);  // taken before the refusal
}

// An empty cell is refused. Clicking OK first takes the focus from the cell, whose handler runs
// the exchange; the refusal puts the focus back, and the button never gets its click. That is why
// the log holds "kill 1441" but no "OnOK".
TEST_F(DialogTest, ClickIsLostWhenTheFocusLossHandlerKeepsTheFocus) {
    ASSERT_TRUE(user.Type(ScoreDialog::kIdCell1, QString()));
    dlg.m_Log.clear();
    host.ExpectMessage(QStringLiteral("Enter a positive integer."));
    EXPECT_FALSE(user.Click(IDOK));
    EXPECT_EQ(dlg.m_Log, QStringList({"kill 1441"}));
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(dlg.FocusedId(), ScoreDialog::kIdCell1);
}

// The note has kWantReturn, so Enter goes into the text instead of pressing OK. Line breaks are
// kept as "\r\n" whether they come from typed text or from the key: "one\ntwo" becomes
// "one\r\ntwo", and Enter adds another pair at the end.
TEST_F(DialogTest, EnterInAMultiLineEditStartsANewLine) {
    ASSERT_TRUE(user.Type(ScoreDialog::kIdNote, QStringLiteral("one\ntwo")));
    ASSERT_TRUE(user.PressEnter());
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(dlg.ItemText(ScoreDialog::kIdNote), "one\r\ntwo\r\n");
    EXPECT_EQ(dlg.m_Log.back(), "change note");
}

TEST_F(DialogTest, EnterOnAFocusedButtonPressesThatButton) {
    ASSERT_TRUE(user.Focus(ScoreDialog::kIdRandom));
    // Moving the focus to the button has logged "kill 1441". Without this the comparison below
    // would not show the effect of Enter alone, which must press Random and not the default button
    // OK.
    dlg.m_Log.clear();
    ASSERT_TRUE(user.PressEnter());
    EXPECT_EQ(dlg.m_Log, QStringList({"random"}));
    EXPECT_FALSE(dlg.IsEnded());
}

TEST_F(DialogTest, EscapeAndCloseBoxCancelWithoutTheFocusLoss) {
    // The exchange would refuse "x" with a message. No message is scripted, so cancelling has to
    // get by without running the cell's focus-loss handler.
    ASSERT_TRUE(user.Type(ScoreDialog::kIdCell1, QStringLiteral("x")));
    dlg.m_Log.clear();
    ASSERT_TRUE(user.PressEscape());
    EXPECT_EQ(dlg.m_Log, QStringList({"OnCancel"}));
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_FALSE(user.Click(ScoreDialog::kIdRandom));  // nothing acts on an ended dialog
}

// The template has no IDCANCEL button, yet both ways out give that result. No fixture is used, so
// the host is installed here before the first dialog is made. Each pass builds a new dialog
// because an ended one takes no more input.
TEST(DialogWithoutCancelTest, EscapeAndCloseBoxGiveIdCancel) {
    HeadlessHost host;
    ScopedUiHost install(host);
    for (const bool closeBox : {false, true}) {
        Dialog dlg(DialogTemplate(182, QStringLiteral("Handicap League Setup"), 380, 174)
                       .DefButton(IDOK, QStringLiteral("OK"), 7, 150, 50, 14));
        dlg.StartModal(nullptr);
        DialogDriver user(dlg);
        EXPECT_TRUE(closeBox ? user.Close() : user.PressEscape());
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        dlg.FinishModal();
    }
    ExpectHostScriptDone(host);
}

// A dialog whose button reads "Close" rather than "Cancel": what it changes is stored at once, and its one
// typed value is taken as OK takes it, with OK's check. It logs how it was left.
class CloseDialog : public Dialog {
public:
    static constexpr int kIdLimit = 1040;

    CloseDialog() : Dialog(Template()) {
        // This handler only logs and runs no exchange, so the typed value is read on the way
        // through OnOK and not earlier.
        OnKillFocus(kIdLimit, [this] { m_Log << QStringLiteral("kill"); });
    }

    // The start value differs from both values the test types, 100 and 0, so it shows whether the
    // member was written.
    int m_Limit = 5;
    QStringList m_Log;

protected:
    // With these bounds 100 is refused and 0, the lowest value allowed, is taken. The message
    // expected in the test names both bounds and has to change with them.
    void DoDataExchange(DataExchange& dx) override { dx.Text(kIdLimit, m_Limit, 0, 99); }
    void OnOK() override {
        m_Log << QStringLiteral("OnOK");
        Dialog::OnOK();
    }
    // The test expects no entry from here. The override is what would make it visible if a way out
    // went through cancelling instead of OK.
    void OnCancel() override {
        m_Log << QStringLiteral("OnCancel");
        Dialog::OnCancel();
    }

private:
    // The second button has the id IDCANCEL but leaves through OnOK. In ScoreDialog the same id,
    // labelled "Cancel", leaves through OnCancel.
    static const DialogTemplate& Template() {
        static const DialogTemplate t = DialogTemplate(172, QStringLiteral("Awards"), 200, 60)
                                            .Edit(kIdLimit, 7, 7, 30, 12)
                                            .DefButton(IDOK, QStringLiteral("OK"), 7, 40, 50, 14)
                                            .Button(IDCANCEL, QStringLiteral("Close"), 140, 40, 50, 14);
        return t;
    }
};

// Close, Escape and the close box each keep what was typed, as OK does, the edit told first that it lost
// the focus. A value OK would refuse holds the Close button with OK's message, the caret in the field and
// its text selected; Escape and the close box leave all the same, without a word, the refused value
// keeping what its member held.
TEST(CloseDialogTest, EveryWayOutStoresTheTypedValueAsOkDoes) {
    HeadlessHost host;
    ScopedUiHost install(host);
    // Each row pairs a way out with whether it ends the dialog in spite of a refused value. That
    // flag picks which half of the loop body runs.
    const struct {
        const char* way;
        std::function<bool(DialogDriver&)> leave;
        bool leavesPastARefusal;
    } ways[] = {
        {"the Close button", [](DialogDriver& user) { return user.Click(IDCANCEL); }, false},
        {"Escape", [](DialogDriver& user) { return user.PressEscape(); }, true},
        {"the close box", [](DialogDriver& user) { return user.Close(); }, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // A new dialog for each pass puts m_Limit back to 5 and starts with an empty log.
        CloseDialog dlg;
        dlg.StartModal(nullptr);
        EXPECT_TRUE(dlg.ClosesAsOk());
        DialogDriver user(dlg);
        ASSERT_TRUE(user.Type(CloseDialog::kIdLimit, QStringLiteral("100")));
        if (way.leavesPastARefusal) {
            // Typing has left the refused 100 in the field. No message is scripted for this half,
            // the result is still IDOK, and m_Limit stays at 5 because the exchange did not take
            // the value.
            dlg.m_Log.clear();
            EXPECT_TRUE(way.leave(user));
            EXPECT_EQ(dlg.m_Log, QStringList({"kill", "OnOK"}));
            EXPECT_EQ(dlg.Result(), IDOK);
            EXPECT_EQ(dlg.m_Limit, 5);
            dlg.FinishModal();
            continue;
        }
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 99."));
        way.leave(user);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.FocusedId(), CloseDialog::kIdLimit);
        // The range 0 to 3 covers all three characters of "100".
        EXPECT_EQ(dlg.Item(CloseDialog::kIdLimit).GetEditSel(), std::make_pair(0, 3));

        // The 0 has to replace the selected 100. Added to it, the text would read 1000 and be
        // refused again.
        ASSERT_TRUE(user.Type(CloseDialog::kIdLimit, QStringLiteral("0")));
        dlg.m_Log.clear();
        EXPECT_TRUE(way.leave(user));
        EXPECT_EQ(dlg.m_Log, QStringList({"kill", "OnOK"}));
        EXPECT_TRUE(dlg.IsEnded());
        EXPECT_EQ(dlg.Result(), IDOK);
        EXPECT_EQ(dlg.m_Limit, 0);
        dlg.FinishModal();
    }
    ExpectHostScriptDone(host);
}

// Done by the user, these steps would log changes, a selection and focus moves, among them "kill
// 1441" on leaving the first cell. Done by dialog code they run no handler, so no exchange is set
// off by moving the focus either.
TEST_F(DialogTest, ProgrammaticChangesTellNoHandler) {
    dlg.SetItemText(ScoreDialog::kIdCell1, QStringLiteral("12"));
    dlg.SetItemText(ScoreDialog::kIdNote, QStringLiteral("note"));
    dlg.SetCheck(ScoreDialog::kIdPlayed, 1);
    dlg.Item(ScoreDialog::kIdPlayers).SetCurSel(2);
    dlg.SetFocus(ScoreDialog::kIdCell2);
    dlg.SetFocus(ScoreDialog::kIdRandom);
    dlg.EnableItem(ScoreDialog::kIdCell1, false);
    EXPECT_TRUE(dlg.m_Log.isEmpty());
    EXPECT_EQ(dlg.ItemText(ScoreDialog::kIdPlayers), "Cy");
}

// A refused action must have no side effect. Had the driver moved the focus before finding the
// control out of reach, the first cell would have logged "kill 1441" and FocusedId would differ.
TEST_F(DialogTest, UserCannotReachDisabledHiddenOrReadOnlyControls) {
    dlg.EnableItem(ScoreDialog::kIdCell2, false);
    dlg.ShowItem(ScoreDialog::kIdRandom, false);
    dlg.Item(ScoreDialog::kIdNote).SetReadOnly();
    EXPECT_FALSE(user.Type(ScoreDialog::kIdCell2, QStringLiteral("1")));
    EXPECT_FALSE(user.Click(ScoreDialog::kIdRandom));
    EXPECT_FALSE(user.Type(ScoreDialog::kIdNote, QStringLiteral("x")));
    EXPECT_FALSE(user.Type(ScoreDialog::kIdLabel, QStringLiteral("x")));
    EXPECT_TRUE(dlg.m_Log.isEmpty());
    EXPECT_EQ(dlg.FocusedId(), ScoreDialog::kIdCell1);
}

TEST_F(DialogTest, TypingKeepsDigitsOnlyEditsAndTextLimits) {
    dlg.Item(ScoreDialog::kIdCode).SetLimitText(ScoreDialog::kCodeLength);
    // Digits are picked out before the limit applies: "1a2-3b45" leaves 12345, which is cut to
    // 1234. Cutting to four characters first would leave "1a2-" and so only 12.
    ASSERT_TRUE(user.Type(ScoreDialog::kIdCode, QStringLiteral("1a2-3b45")));
    EXPECT_EQ(dlg.ItemText(ScoreDialog::kIdCode), "1234");
    // Dialog code is not bound by the limit.
    dlg.SetItemText(ScoreDialog::kIdCode, QStringLiteral("123456"));
    EXPECT_EQ(dlg.ItemText(ScoreDialog::kIdCode), "123456");
}

// The selection of an edit: clamped to its text, collapsed before the text when dialog code sets one and
// after it when the user types one.
TEST_F(DialogTest, EditSelectionFollowsItsText) {
    // note works as a handle to the control, not as a copy of it: text typed through the driver
    // further down shows in its selection.
    DlgItem note = dlg.Item(ScoreDialog::kIdNote);
    note.SetText(QStringLiteral("abcdef"));
    const struct {
        // The text has six characters. An end of -1 means the end of the text, 99 is cut to 6 and
        // a start of -2 is raised to 0. When the start lies past the end, both fall on the end, so
        // 5 and 2 give an empty selection at 2.
        int start, end;
        std::pair<int, int> kept;
    } cases[] = {{0, -1, {0, 6}}, {2, 4, {2, 4}}, {3, 99, {3, 6}}, {-2, 1, {0, 1}}, {5, 2, {2, 2}}};
    for (const auto& c : cases) {
        note.SetEditSel(c.start, c.end);
        EXPECT_EQ(note.GetEditSel(), c.kept) << c.start << ", " << c.end;
    }
    note.SetText(QStringLiteral("xyz"));
    EXPECT_EQ(note.GetEditSel(), std::make_pair(0, 0));
    ASSERT_TRUE(user.Type(ScoreDialog::kIdNote, QStringLiteral("typed")));
    EXPECT_EQ(note.GetEditSel(), std::make_pair(5, 5));
}

// The handler logs 1 after the first tick, so it already sees the new state. The second Check adds
// no entry, and the final Click unticks the box and logs 0. "kill 1441" comes first because
// reaching the box takes the focus from the cell.
TEST_F(DialogTest, CheckBoxTogglesBeforeItsClickHandler) {
    ASSERT_TRUE(user.Check(ScoreDialog::kIdPlayed));
    ASSERT_TRUE(user.Check(ScoreDialog::kIdPlayed));  // already ticked: no click
    ASSERT_TRUE(user.Click(ScoreDialog::kIdPlayed));
    EXPECT_EQ(dlg.m_Log, QStringList({"kill 1441", "played 1", "played 0"}));
}

// The first double click finds row 1 selected, so it logs "select 2" before "double 2"; the next
// one logs only "double 2". The list has rows 0 to 2, so choosing row 3 fails and leaves no entry.
TEST_F(DialogTest, ComboSelectionAndDoubleClick) {
    ASSERT_TRUE(user.Select(ScoreDialog::kIdPlayers, 1));
    EXPECT_EQ(dlg.ItemText(ScoreDialog::kIdPlayers), "Bob");
    ASSERT_TRUE(user.DoubleClick(ScoreDialog::kIdPlayers, 2));
    ASSERT_TRUE(user.DoubleClick(ScoreDialog::kIdPlayers, 2));  // on the selected row: no new selection
    EXPECT_FALSE(user.Select(ScoreDialog::kIdPlayers, 3));
    EXPECT_EQ(dlg.m_Log, QStringList({"kill 1441", "select 1", "select 2", "double 2", "double 2"}));
}

// Four Tabs give the note, OK, Random and Cancel, and the fifth wraps round to the first cell.
// Going backwards from there wraps to Cancel. The log shows just the first cell being left,
// entered and left again, since the other stops have no focus handlers or are out of reach.
TEST_F(DialogTest, TabPassesOverNonTabStopsDisabledAndHiddenControls) {
    dlg.EnableItem(ScoreDialog::kIdCell2, false);
    dlg.ShowItem(ScoreDialog::kIdCode, false);
    QList<int> visited;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(user.PressTab());
        visited << dlg.FocusedId();
    }
    EXPECT_EQ(visited, QList<int>({ScoreDialog::kIdNote, IDOK, ScoreDialog::kIdRandom, IDCANCEL}));
    ASSERT_TRUE(user.PressTab());
    EXPECT_EQ(dlg.FocusedId(), ScoreDialog::kIdCell1);
    ASSERT_TRUE(user.PressTab(true));
    EXPECT_EQ(dlg.FocusedId(), IDCANCEL);
    EXPECT_EQ(dlg.m_Log, QStringList({"kill 1441", "focus 1441", "kill 1441"}));
}

// The call returns normally, and the host records one error naming the id.
TEST_F(DialogTest, UnknownControlIdIsReportedAsAProgrammingError) {
    dlg.SetItemText(4242, QStringLiteral("x"));
    const QStringList errors = host.TakeUnexpected();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("no control with id 4242")));
}

// Lists: a sorted list places added rows in one case-insensitive order and reports where; insertion at
// an index keeps that index; the selection and item data travel with their rows.
class ListDialog : public Dialog {
public:
    static constexpr int kIdSorted = 10;
    static constexpr int kIdPlain = 11;
    static constexpr int kIdMulti = 12;
    static constexpr int kIdExtended = 13;
    static constexpr int kIdReport = 14;

    // The lists differ in their styles, and no names are added here, so they start empty. The
    // extended list is also sorted, which means row numbers in a test match the order of adding
    // only if the texts are added in alphabetical order.
    ListDialog()
        : Dialog(DialogTemplate(902, QStringLiteral("Lists"), 200, 200)
                     .ListBox(kIdSorted, 0, 0, 50, 50, Style::kSorted)
                     .ListBox(kIdPlain, 50, 0, 50, 50)
                     .ListBox(kIdMulti, 100, 0, 50, 50, Style::kMultipleSel)
                     .ListBox(kIdExtended, 150, 0, 50, 50, Style::kExtendedSel | Style::kSorted)
                     .ListView(kIdReport, 0, 50, 200, 50)) {}
};

class ListTest : public HeadlessUiTest {
protected:
    void SetUp() override { dlg.StartModal(nullptr); }
    void TearDown() override {
        dlg.FinishModal();
        HeadlessUiTest::TearDown();
    }
    // Reads the rows back in the order shown, so a comparison checks position as well as content.
    QStringList Rows(int id) {
        QStringList rows;
        for (int i = 0; i < dlg.Item(id).GetCount(); ++i) rows << dlg.Item(id).GetRowText(i);
        return rows;
    }

    ListDialog dlg;
    DialogDriver user{dlg};
};

TEST_F(ListTest, SortedAddTakesItsPlaceButInsertKeepsTheIndex) {
    DlgItem list = dlg.Item(ListDialog::kIdSorted);
    EXPECT_EQ(list.AddString(QStringLiteral("Navy")), 0);
    EXPECT_EQ(list.AddString(QStringLiteral("aqua")), 0);
    EXPECT_EQ(list.AddString(QStringLiteral("Black")), 1);
    // The tilde sorts after the letters, so this row goes behind aqua, Black and Navy.
    EXPECT_EQ(list.AddString(QStringLiteral("~Bye")), 3);
    EXPECT_EQ(list.AddString(QStringLiteral("black")), 2);  // after its equal
    EXPECT_EQ(list.InsertString(0, QStringLiteral("Zulu")), 0);
    // An index of -1 appends without sorting. Six rows are present by now, so the new one gets
    // index 6 although "Alpha" would sort first.
    EXPECT_EQ(list.InsertString(-1, QStringLiteral("Alpha")), 6);
    EXPECT_EQ(Rows(ListDialog::kIdSorted), QStringList({"Zulu", "aqua", "Black", "black", "Navy", "~Bye", "Alpha"}));

    DlgItem plain = dlg.Item(ListDialog::kIdPlain);
    plain.AddString(QStringLiteral("b"));
    plain.AddString(QStringLiteral("a"));
    EXPECT_EQ(Rows(ListDialog::kIdPlain), QStringList({"b", "a"}));
}

TEST_F(ListTest, SelectionAndItemDataFollowTheirRows) {
    DlgItem list = dlg.Item(ListDialog::kIdSorted);
    // Only the addresses matter: each one identifies the row it was attached to.
    int records[3] = {};
    // The names are added in falling order, Team 3, Team 2, Team 1, so each lands at row 0 and
    // pushes the others down. Team 1 ends up with records[2], Team 2 with records[1] and Team 3
    // with records[0].
    for (int i = 0; i < 3; ++i) {
        const int row = list.AddString(QStringLiteral("Team %1").arg(3 - i));
        list.SetItemDataPtr(row, &records[i]);
    }
    list.SetCurSel(1);  // Team 2
    // Team 0 goes to the front, which moves the selected Team 2 from row 1 to row 2. Deleting row
    // 0 brings it back to 1, and deleting Team 2 itself leaves no selection, given as -1.
    list.AddString(QStringLiteral("Team 0"));
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.GetItemDataPtr<int>(list.GetCurSel()), &records[1]);
    EXPECT_EQ(list.DeleteString(0), 3);
    EXPECT_EQ(list.GetCurSel(), 1);
    list.DeleteString(1);
    EXPECT_EQ(list.GetCurSel(), -1);
    // The search ignores case. Team 1 and Team 3 are left, so the match is row 1, still with its
    // first record.
    EXPECT_EQ(list.FindStringExact(QStringLiteral("team 3")), 1);
    EXPECT_EQ(list.GetItemDataPtr<int>(1), &records[0]);
}

TEST_F(ListTest, MultipleAndExtendedSelection) {
    for (int id : {ListDialog::kIdMulti, ListDialog::kIdExtended}) {
        for (const char* text : {"a", "b", "c", "d"}) dlg.Item(id).AddString(QString::fromLatin1(text));
    }
    // Here a click toggles its own row and leaves the others alone: rows 1 and 3 go on, then 1
    // goes off.
    ASSERT_TRUE(user.Select(ListDialog::kIdMulti, 1));
    ASSERT_TRUE(user.Select(ListDialog::kIdMulti, 3));
    ASSERT_TRUE(user.Select(ListDialog::kIdMulti, 1));  // toggles off
    EXPECT_EQ(dlg.Item(ListDialog::kIdMulti).GetSelItems(), std::vector<int>({3}));

    ASSERT_TRUE(user.Select(ListDialog::kIdExtended, 0));
    ASSERT_TRUE(user.SelectAlso(ListDialog::kIdExtended, 2));
    EXPECT_EQ(dlg.Item(ListDialog::kIdExtended).GetSelItems(), std::vector<int>({0, 2}));
    ASSERT_TRUE(user.Select(ListDialog::kIdExtended, 3));  // a plain click selects one row
    EXPECT_EQ(dlg.Item(ListDialog::kIdExtended).GetSelItems(), std::vector<int>({3}));
    ASSERT_TRUE(user.DoubleClick(ListDialog::kIdMulti, 3));  // a double click never deselects
    EXPECT_TRUE(dlg.Item(ListDialog::kIdMulti).GetSel(3));
}

TEST_F(ListTest, ReportListKeepsColumnTexts) {
    DlgItem report = dlg.Item(ListDialog::kIdReport);
    report.InsertColumn(0, QStringLiteral("Name"), 120);
    report.InsertColumn(1, QStringLiteral("Average"), 60, Style::kRight);
    // AddString fills column 0 of the new row; the other columns are set by row and column
    // afterwards.
    const int row = report.AddString(QStringLiteral("Anne"));
    report.SetItemText(row, 1, QStringLiteral("171"));
    EXPECT_EQ(report.GetColumnCount(), 2);
    EXPECT_EQ(report.GetItemText(row, 0), "Anne");
    EXPECT_EQ(report.GetItemText(row, 1), "171");
    // There are only columns 0 and 1, and asking for column 2 gives an empty text.
    EXPECT_EQ(report.GetItemText(row, 2), "");
}

}  // namespace
