/*
 * Checks the UI host that stands in for a person: a test queues answers with the Expect calls,
 * runs code that asks through MessageBox, DoModal or CurrentUiHost(), then reads what the host
 * recorded. Answers are taken from one queue in the order given, whatever kind of question they
 * belong to, so script and calls must run in step. Fixture tests use their `host` member, the
 * table and failure helpers build a host of their own, and the last tests go to the shared
 * DefaultTestHost(), whose state outlives a single test. File filters and message box icons are
 * checked as plain functions with no host involved.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/DataExchange.h"
#include "platform/DialogDriver.h"
#include "platform/FileFilter.h"
#include "platform/HeadlessHost.h"
#include "platform/StandardColours.h"
#include "support/HeadlessUiTest.h"

namespace {

// The template id 146 is what DialogsRun() reports and what the recorded texts name, so changing
// it means changing those expectations too.
class OkDialog : public Dialog {
public:
    // Template, data exchange and the driver's typing must all use this id, or the typed text does
    // not reach m_Name.
    static constexpr int kIdName = 1002;
    OkDialog() : Dialog(DialogTemplate(146, QStringLiteral("Pick"), 100, 60).Edit(kIdName, 7, 7, 80, 12)) {}
    QString m_Name;

protected:
    void DoDataExchange(DataExchange& dx) override { dx.Text(kIdName, m_Name); }
};

// Not opened by any test: it is the class a script expects when an OkDialog comes up instead. The
// expected text spells out its name with the anonymous namespace, so renaming or moving it breaks
// that case.
class OtherDialog : public Dialog {
public:
    OtherDialog() : Dialog(DialogTemplate(147, QStringLiteral("Other"), 100, 60)) {}
};

using HeadlessHostTest = HeadlessUiTest;

// A flow that asks one thing of each kind, in this order.
struct FlowResult {
    // Zero is no button's id, so a question that was not asked cannot pass for an answered one.
    int answer = 0;
    int dialogResult = 0;
    QString name;
    bool fontChosen = false;
    FontChoice font;
    QString path;
    int menuChoice = 0;
};

// The calls must keep the order in which the script queues its answers; swapping two of them makes
// the host find an answer of another kind at the head of its queue.
FlowResult RunFlow() {
    FlowResult result;
    result.answer = MessageBox(QStringLiteral("Save Changes?"), MB_YESNOCANCEL);
    OkDialog dlg;
    result.dialogResult = dlg.DoModal();
    result.name = dlg.m_Name;
    result.fontChosen = CurrentUiHost().ChooseFont(result.font);
    // The returned bool is dropped here; the path, empty until the chooser fills it, shows whether
    // a file was chosen.
    CurrentUiHost().ChooseSaveFile({QStringLiteral("CSV Files (*.csv) | *.csv ||"), QStringLiteral("Export.csv"),
                                    QStringLiteral("csv"), QString()},
                                   result.path);
    // The middle entry, with id 0 and no text, is counted as well, which is why MenusShown() later
    // holds three entries.
    result.menuChoice =
        CurrentUiHost().ContextMenu({{10, QStringLiteral("Edit")}, {0, {}}, {11, QStringLiteral("Delete")}}, {});
    return result;
}

TEST_F(HeadlessHostTest, ScriptedAnswersAreConsumedInOrder) {
    FontChoice bold;
    bold.weight = 700;
    host.ExpectMessage(QStringLiteral("Save Changes?"), IDNO);
    // This runs while DoModal() is waiting, and has to close the dialog itself: a script that
    // returns with it open is recorded as unexpected and the result is IDCANCEL.
    host.ExpectDialog<OkDialog>([](OkDialog& dlg) {
        DialogDriver user(dlg);
        user.Type(OkDialog::kIdName, QStringLiteral("Cadets"));
        user.PressEnter();
    });
    host.ExpectFont(bold);
    host.ExpectSaveFile(QStringLiteral("/tmp/players.csv"));
    host.ExpectContextMenu(11);

    const FlowResult result = RunFlow();
    EXPECT_EQ(result.answer, IDNO);
    EXPECT_EQ(result.dialogResult, IDOK);
    EXPECT_EQ(result.name, "Cadets");
    EXPECT_TRUE(result.fontChosen);
    EXPECT_EQ(result.font, bold);
    EXPECT_EQ(result.path, "/tmp/players.csv");
    EXPECT_EQ(result.menuChoice, 11);

    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].flags, MB_YESNOCANCEL);
    EXPECT_EQ(host.DialogsRun(), std::vector<int>({146}));
    ASSERT_EQ(host.FileRequests().size(), 1u);
    EXPECT_EQ(host.FileRequests()[0].defaultName, "Export.csv");
    // The request keeps the font the flow passed in, a default one, and not the bold one it was
    // answered with.
    EXPECT_EQ(host.FontRequests()[0], FontChoice{});
    EXPECT_EQ(host.MenusShown()[0].size(), 3u);
}

// An empty optional stands for a chooser closed without a choice: the call returns false and the
// caller's variable keeps its value.
TEST_F(HeadlessHostTest, CancelledChoosersChangeNothing) {
    host.ExpectFont(std::nullopt);
    host.ExpectColour(std::nullopt);
    host.ExpectOpenFile(std::nullopt);
    // Queued last, so the first ChooseColour() gets the cancel and only the second gets this
    // colour, which is entry 14 of the standard colours.
    host.ExpectColour(RGB(0, 255, 255));
    FontChoice font;
    COLORREF colour = RGB(1, 2, 3);
    QString path = QStringLiteral("unchanged");
    EXPECT_FALSE(CurrentUiHost().ChooseFont(font));
    EXPECT_FALSE(CurrentUiHost().ChooseColour(colour));
    EXPECT_FALSE(CurrentUiHost().ChooseOpenFile({}, path));
    EXPECT_EQ(font, FontChoice{});
    EXPECT_EQ(colour, RGB(1, 2, 3));
    EXPECT_EQ(path, "unchanged");
    EXPECT_TRUE(CurrentUiHost().ChooseColour(colour));
    EXPECT_EQ(colour, kStandardColours[14]);
}

// One row: `script` fills a fresh host, `call` asks through whichever host is current, and
// `recorded` need only be a part of the text noted.
struct UnexpectedCase {
    const char* name;
    std::function<void(HeadlessHost&)> script;
    std::function<int()> call;  // returns the answer the program got
    int expectedAnswer;
    const char* recorded;
};

// Whatever the script did not foresee is recorded and answered as if the person had closed the box.
TEST(HeadlessHostUnexpectedTest, UnforeseenCallsAreRecordedAndDismissed) {
    // The inner lambda copies `flags`, since it is called long after this helper has returned.
    const auto message = [](unsigned flags) {
        return [flags] { return MessageBox(QStringLiteral("Delete the team?"), flags); };
    };
    // The dismissing answer depends on the buttons: IDCANCEL where there is a Cancel, IDNO for
    // Yes/No, and IDOK where OK is the only button. A scripted answer the box or menu cannot give
    // is refused the same way, so IDYES to an OK box comes back as IDOK.
    const UnexpectedCase cases[] = {
        {"nothing scripted", [](HeadlessHost&) {}, message(MB_YESNO), IDNO,
         "message \"Delete the team?\", with nothing scripted"},
        {"OK box", [](HeadlessHost&) {}, message(MB_OK), IDOK, "with nothing scripted"},
        {"Yes/No/Cancel box", [](HeadlessHost&) {}, message(MB_YESNOCANCEL), IDCANCEL, "with nothing scripted"},
        {"OK/Cancel box", [](HeadlessHost&) {}, message(MB_OKCANCEL), IDCANCEL, "with nothing scripted"},
        {"other text", [](HeadlessHost& h) { h.ExpectMessage(QStringLiteral("Delete the player?"), IDYES); },
         message(MB_YESNO), IDNO, "while the script expects \"Delete the player?\""},
        {"button the box lacks", [](HeadlessHost& h) { h.ExpectMessage(QStringLiteral("Delete the team?"), IDYES); },
         message(MB_OK), IDOK, "answered IDYES, a button the box does not have"},
        {"other kind", [](HeadlessHost& h) { h.ExpectColour(0); }, message(MB_YESNO), IDNO,
         "while the script expects colour chooser"},
        {"dialog of another class",
         [](HeadlessHost& h) { h.ExpectDialog<OtherDialog>([](OtherDialog& d) { DialogDriver(d).PressEnter(); }); },
         [] { return OkDialog().DoModal(); }, IDCANCEL, "dialog 146 is not a (anonymous namespace)::OtherDialog"},
        {"dialog left open", [](HeadlessHost& h) { h.ExpectDialog([](Dialog&) {}); },
         [] { return OkDialog().DoModal(); }, IDCANCEL, "dialog 146 was left open by its script"},
        {"menu item not offered", [](HeadlessHost& h) { h.ExpectContextMenu(12); },
         [] {
             return CurrentUiHost().ContextMenu({{10, QStringLiteral("Edit")}}, {});
         },
         0, "context menu answered 12, which it does not offer"},
    };
    // Each row gets its own host, so the single entry expected belongs to that row alone.
    // `install` is declared after `host` and so is destroyed first, while the host still exists.
    for (const UnexpectedCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessHost host;
        ScopedUiHost install(host);
        c.script(host);
        EXPECT_EQ(c.call(), c.expectedAnswer);
        // Must be an ASSERT: with an empty list the index below would be out of range.
        ASSERT_EQ(host.Unexpected().size(), 1);
        EXPECT_TRUE(host.Unexpected()[0].contains(QString::fromLatin1(c.recorded)))
            << host.Unexpected()[0].toStdString();
    }
}

void UnexpectedMessageInAHeadlessTest() {
    HeadlessHost host;
    ScopedUiHost install(host);
    MessageBox(QStringLiteral("Major system error."));
    ExpectHostScriptDone(host);
}

// Nothing is asked, so the host need not be installed. ExpectMessage() without a button queues
// IDOK, as the expected failure text shows.
void UnusedAnswerInAHeadlessTest() {
    HeadlessHost host;
    host.ExpectMessage(QStringLiteral("No Points Set"));
    ExpectHostScriptDone(host);
}

void WaitCursorLeftOnInAHeadlessTest() {
    HeadlessHost host;
    host.BeginWaitCursor();
    ExpectHostScriptDone(host);
}

// EXPECT_NONFATAL_FAILURE passes only if its statement raises exactly one non-fatal failure
// holding the text, so each helper above makes one mistake and no more.
TEST(HeadlessHostUnexpectedTest, TheTestSupportFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(UnexpectedMessageInAHeadlessTest(), "Unexpected: message \"Major system error.\"");
    EXPECT_NONFATAL_FAILURE(UnusedAnswerInAHeadlessTest(), "Never asked for: message \"No Points Set\" answered IDOK");
    EXPECT_NONFATAL_FAILURE(WaitCursorLeftOnInAHeadlessTest(), "The wait cursor is still shown");
}

// The host counts depth, so the end of an inner wait leaves the outer one's cursor showing: 2,
// then 1, then 0.
TEST_F(HeadlessHostTest, WaitCursorNests) {
    {
        WaitCursor outer;
        {
            WaitCursor inner;
            EXPECT_EQ(host.WaitCursorDepth(), 2);
        }
        EXPECT_EQ(host.WaitCursorDepth(), 1);
    }
    EXPECT_EQ(host.WaitCursorDepth(), 0);
}

// The default follows the button bits alone, undisturbed by MB_DEFBUTTON2, and gives way to an
// icon named in the flags.
TEST(UiHostTest, MessageBoxIconDefaultsByButtons) {
    EXPECT_EQ(MessageBoxIcon(MB_OK), MB_ICONEXCLAMATION);
    EXPECT_EQ(MessageBoxIcon(MB_OKCANCEL), MB_ICONEXCLAMATION);
    EXPECT_EQ(MessageBoxIcon(MB_YESNO), MB_ICONQUESTION);
    EXPECT_EQ(MessageBoxIcon(MB_YESNOCANCEL | MB_DEFBUTTON2), MB_ICONQUESTION);
    EXPECT_EQ(MessageBoxIcon(MB_YESNO | MB_ICONINFORMATION), MB_ICONINFORMATION);
}

TEST(UiHostTest, WithoutAHostQuestionsAreDismissed) {
    // Tests run under a strict host of their own; take it away to reach the program's fallback.
    SetCurrentUiHost(nullptr);
    const int answer = MessageBox(QStringLiteral("Anyone there?"), MB_YESNO);
    const int result = OkDialog().DoModal();
    // Put back before the checks, so that later tests find a host even when these fail.
    SetCurrentUiHost(&DefaultTestHost());
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(result, IDCANCEL);
}

// Labels and patterns alternate between the bars, with the spaces around them trimmed, and a
// semicolon splits one pattern into several. A label with no pattern after it yields no entry.
TEST(FileFilterTest, ReadsLabelAndPatternPairs) {
    using Entries = std::vector<FileFilterEntry>;
    EXPECT_EQ(ParseFileFilter(QStringLiteral("Report Files (*.rep) | *.rep | All Files (*.*) | *.* ||")),
              Entries({{QStringLiteral("Report Files (*.rep)"), {QStringLiteral("*.rep")}},
                       {QStringLiteral("All Files (*.*)"), {QStringLiteral("*.*")}}}));
    EXPECT_EQ(ParseFileFilter(QStringLiteral("Pages|*.htm;*.html||")),
              Entries({{QStringLiteral("Pages"), {QStringLiteral("*.htm"), QStringLiteral("*.html")}}}));
    EXPECT_EQ(ParseFileFilter(QStringLiteral("Leagues (*.tpb)")), Entries());
    EXPECT_EQ(ParseFileFilter(QString()), Entries());
}

}  // namespace

TEST(StrictDefaultHost, AnUnscriptedMessageIsCaughtWithItsText) {
    MessageBox(QStringLiteral("Nobody scripted me"), MB_OK);
    // Taken back here so that this test passes; left alone it would fail the test at its end.
    const QStringList unexpected = DefaultTestHost().TakeUnexpected();
    ASSERT_EQ(unexpected.size(), 1);
    EXPECT_TRUE(unexpected[0].contains(QStringLiteral("Nobody scripted me"))) << unexpected[0].toStdString();
}

// Posting only queues: a text already waiting is dropped and keeps its first place. Showing
// empties the queue, so the same text can be posted anew.
TEST(ReportNotices, EachTextIsShownOnceAfterThePaintInTheOrderFirstPosted) {
    PostReportNotice(QStringLiteral("Second gap"));
    PostReportNotice(QStringLiteral("First font"));
    PostReportNotice(QStringLiteral("Second gap"));
    EXPECT_TRUE(DefaultTestHost().Messages().empty());
    EXPECT_EQ(PendingReportNotices(), QStringList({QStringLiteral("Second gap"), QStringLiteral("First font")}));
    ShowReportNotices();
    EXPECT_EQ(DefaultTestHost().ReportNotices(),
              QStringList({QStringLiteral("Second gap"), QStringLiteral("First font")}));
    EXPECT_TRUE(PendingReportNotices().isEmpty());
    // A later paint that finds the same fault says it again.
    PostReportNotice(QStringLiteral("Second gap"));
    ShowReportNotices();
    // The host's list adds up over both showings: two texts from the first and the repeated one
    // from the second.
    EXPECT_EQ(DefaultTestHost().ReportNotices().size(), 3);
}

TEST(ReportNotices, TheQtHostsShowThemAsBoxes) {
    // A host that keeps no notices of its own shows each as an OK box.
    struct BoxHost : HeadlessHost {
        // Calls the base class past HeadlessHost's own version, which would only note the text, so
        // the notice becomes a message box and uses up the scripted answer.
        void ShowReportNotice(const QString& text) override { UiHost::ShowReportNotice(text); }
    } boxes;
    ScopedUiHost install(boxes);
    boxes.ExpectMessage(QStringLiteral("Gap"));
    PostReportNotice(QStringLiteral("Gap"));
    ShowReportNotices();
    // Fails if the box did not appear, since its answer would be left over, or if it appeared with
    // another text.
    ExpectHostScriptDone(boxes);
}
