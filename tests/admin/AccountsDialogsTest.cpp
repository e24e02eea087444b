/*
 * Drives the league's accounts, arrears and venue dialogs without a screen and checks what they
 * leave in the document. A test first scripts the dialogs and messages it expects on the host,
 * then opens a real dialog with DoModal or a document method, and the script works the controls as
 * a user would while the dialog is open. Nested dialogs and message boxes are scripted just before
 * the click that raises them. The fixtures own the document, so it outlives each dialog and can be
 * inspected after the dialog has closed. Money is typed and shown as decimals but stored as whole
 * hundredths: "12.50" is 1250.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

#include "admin/ArrearsDialog.h"
#include "admin/CDlg_Accounts_Admin.h"
#include "admin/CDlg_Accounts_Confirm.h"
#include "admin/CDlg_Venue_Details.h"
#include "document/CDlg_Select_Venue.h"
#include "document/CQuorvelDoc.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "platform/DialogDriver.h"
#include "reports/lists/CRepItem_Treas2.h"
#include "support/HeadlessUiTest.h"
#include "support/ScopedLocale.h"

namespace {

using Admin = CDlg_Accounts_Admin;
using Post = AccountsPostingPage;
using Types = AccountsItemTypesPage;
using Subs = CDlg_Accounts_PP5;
using Confirm = CDlg_Accounts_Confirm;

// These indexes go to SelectTab and must follow the order of the sheet's tabs, which the first
// test checks by their captions.
constexpr int kPostIncomeTab = 0;
constexpr int kPostExpensesTab = 1;
constexpr int kIncomeItemsTab = 2;
constexpr int kExpenseItemsTab = 3;
constexpr int kSubsTab = 4;

// Reads what the list displays, row by row from the top, so a test compares texts in list order
// and not the records behind them.
QStringList Rows(Dialog& dlg, int id) {
    QStringList rows;
    DlgItem item = dlg.Item(id);
    for (int r = 0; r < item.GetCount(); ++r) rows << item.GetRowText(r);
    return rows;
}

// Runs the accounts sheet on a document of its own for each test. The helpers come in two kinds:
// some work the open sheet, and Ledger() reads the document, usually once the sheet has closed.
class AccountsDialog : public HeadlessUiTest {
protected:
    // Posting pages offer the current round as the default, so a posting whose round is left alone
    // is booked in round 3.
    AccountsDialog() { doc.m_CurrentRound = 3; }

    // Runs "Administer Accounts"; `act` works it as the user.
    void Run(const std::function<void(Admin&, DialogDriver&)>& act) {
        // The script has to be in place before DoModal, which returns only when the dialog has
        // ended. Run presses "Finished" itself after `act`, so `act` must leave the sheet open;
        // tests in which a key closes the sheet script the dialog themselves.
        host.ExpectDialog<Admin>([&](Admin& shown) {
            DialogDriver user(shown);
            act(shown, user);
            user.Click(IDOK);
        });
        Admin dlg;
        dlg.m_League = &doc;
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    // On a management page: a new type of that description and amount text.
    static void AddType(Admin& dlg, int tab, const QString& description, const QString& amount) {
        // The tab is selected first because the page is then fetched as the active one. This lets
        // the same steps serve the income and the expense page, whose controls share their ids.
        // The tab stays selected afterwards.
        DialogDriver(dlg).SelectTab(tab);
        DialogDriver page(*dlg.m_Sheet.GetActivePage());
        page.Type(Types::kIdNewDescription, description);
        page.Type(Types::kIdNewAmount, amount);
        page.Click(Types::kIdAddNew);
    }
    // On a posting page: posts the type of that row with the amount and round typed, answering the
    // confirmation with `answer`.
    void PostItem(Admin& dlg, int tab, int row, const QString& amount, int round, int answer = IDOK,
                  const QString& comment = QString()) {
        DialogDriver(dlg).SelectTab(tab);
        DialogDriver page(*dlg.m_Sheet.GetActivePage());
        // The type is chosen before the amount is typed, because choosing a type puts its default
        // amount into the field and would overwrite a typed one.
        page.Select(Post::kIdTypes, row);
        page.Type(Post::kIdAmount, amount);
        page.Type(Post::kIdRound, QString::number(round));
        page.Type(Post::kIdComment, comment);
        // Scripted before the click on Post, which opens the confirmation. The text is recorded
        // before the answer is given, so a posting that is cancelled still leaves its line in
        // `confirmations`.
        host.ExpectDialog<Confirm>([this, answer](Confirm& confirm) {
            confirmations << confirm.Caption() + QStringLiteral(" | ") + confirm.ItemText(Confirm::kIdDescription) +
                                 QStringLiteral(" | ") + confirm.ItemText(Confirm::kIdAmount) + QStringLiteral(" | ") +
                                 confirm.ItemText(Confirm::kIdRound);
            DialogDriver(confirm).Click(answer);
        });
        page.Click(Post::kIdPost);
    }
    // Writes each posting as round, kind with type id, and amount in hundredths, in the order the
    // document holds them. An income of 37.50 of type 0 in round 2 reads "2 I0 3750". The type id
    // needs the letter before it, because income and expense types are numbered separately and
    // both can have an id 0.
    QStringList Ledger() const {
        QStringList out;
        for (const CAccountItem* p : doc.m_AccountPostings)
            out << QStringLiteral("%1 %2%3 %4")
                       .arg(p->m_Round)
                       .arg(p->m_Income ? QStringLiteral("I") : QStringLiteral("E"))
                       .arg(p->m_ItemType)
                       .arg(p->m_Amount);
        return out;
    }

    // The dialogs work on this document through a plain pointer, so changes show here directly and
    // remain after the dialog is destroyed.
    CQuorvelDoc doc;
    // One line per confirmation shown, in the order of posting, which can differ from the order in
    // the ledger.
    QStringList confirmations;
};

// With no types there is nothing to post, so the posting controls are all disabled. Adding one
// income type on its management page is enough to enable Post Income within the same run of the
// sheet, without reopening it.
TEST_F(AccountsDialog, OpensWithFivePagesAndPostingsDisabledWithoutTypes) {
    Run([](Admin& dlg, DialogDriver&) {
        EXPECT_EQ(dlg.Caption(), "Administer Accounts");
        EXPECT_EQ(dlg.ItemText(IDOK), "Finished");
        QStringList tabs;
        for (int i = 0; i < dlg.m_Sheet.GetPageCount(); ++i) tabs << dlg.m_Sheet.TabText(i);
        EXPECT_EQ(tabs, QStringList({"Post Income", "Post Expenses", "Manage Income Items", "Manage Expense Items",
                                     "Subs every round"}));
        for (int id : {Post::kIdTypes, Post::kIdAmount, Post::kIdRound, Post::kIdComment, Post::kIdPost})
            EXPECT_FALSE(dlg.m_PostIncome.IsItemEnabled(id)) << id;
        // The first type added opens the page's controls.
        AddType(dlg, kIncomeItemsTab, "Subs", "5");
        // Going back to the page shows the new type already chosen: its amount, typed as "5",
        // appears with two decimals behind two spaces, and the round is the document's current
        // one.
        DialogDriver(dlg).SelectTab(kPostIncomeTab);
        EXPECT_TRUE(dlg.m_PostIncome.IsItemEnabled(Post::kIdPost));
        EXPECT_EQ(dlg.m_PostIncome.ItemText(Post::kIdAmount), "  5.00");
        EXPECT_EQ(dlg.m_PostIncome.ItemText(Post::kIdRound), "3");
    });
}

// A league without income items has nothing to type on Post Income: the sheet opens on "Finished", and
// Return, which Post Income keeps for its amounts, presses it.
TEST_F(AccountsDialog, WithoutIncomeItemsItOpensOnFinishedWhichReturnPresses) {
    // Scripted directly and not through Run, since Return ends the dialog here and Run would then
    // press "Finished" a second time.
    host.ExpectDialog<Admin>([](Admin& dlg) {
        // Post Income is still the active page although its controls are disabled; only the focus
        // moves out to the sheet's own button.
        EXPECT_EQ(dlg.m_Sheet.GetActivePage(), static_cast<PropertyPage*>(&dlg.m_PostIncome));
        EXPECT_EQ(dlg.FocusedId(), IDOK);
        EXPECT_TRUE(DialogDriver(dlg).PressEnter());
        EXPECT_TRUE(dlg.IsEnded());
    });
    Admin dlg;
    dlg.m_League = &doc;
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Ids count from 0 separately for income and expenses, so "Subs" and "Lane fees" both get 0. A
// refused entry uses up no id: "Trophies" fails with "abc", then gets id 1 when it is added with a
// readable amount.
TEST_F(AccountsDialog, TypesGetIdsInOrderOfAddingForEachKind) {
    Run([](Admin& dlg, DialogDriver&) {
        AddType(dlg, kIncomeItemsTab, "Subs", "5.00");
        AddType(dlg, kIncomeItemsTab, "Sponsorship", "0");
        AddType(dlg, kExpenseItemsTab, "Lane fees", "55.5");
        AddType(dlg, kExpenseItemsTab, "Trophies", "abc");  // refused: nothing added
        EXPECT_EQ(dlg.m_ExpenseItems.ItemText(Types::kIdNewAmount), "???.??");
        AddType(dlg, kExpenseItemsTab, "Trophies", "120.25");
        EXPECT_EQ(Rows(dlg.m_ExpenseItems, Types::kIdTypes), QStringList({"Lane fees", "Trophies"}));
        // The default amount shown is that of the type just added, not of the first one in the
        // list.
        EXPECT_EQ(dlg.m_ExpenseItems.ItemText(Types::kIdDefaultAmount), "  120.25");
    });
    // ASSERT and not EXPECT, because the checks that follow index into the lists and must not run
    // on shorter ones.
    ASSERT_EQ(doc.m_IncomeItemTypes.GetCount(), 2);
    ASSERT_EQ(doc.m_ExpenseItemTypes.GetCount(), 2);
    EXPECT_EQ(doc.m_IncomeItemTypes[0]->m_Description, "Subs");
    // Stored in hundredths: "5.00" becomes 500, and further down "120.25" becomes 12025.
    EXPECT_EQ(doc.m_IncomeItemTypes[0]->m_DefaultAmount, 500);
    EXPECT_EQ(doc.m_IncomeItemTypes[1]->m_Id, 1);
    EXPECT_EQ(doc.m_ExpenseItemTypes[0]->m_Id, 0);
    EXPECT_FALSE(doc.m_ExpenseItemTypes[0]->m_Income);
    EXPECT_EQ(doc.m_ExpenseItemTypes[1]->m_Id, 1);
    EXPECT_EQ(doc.m_ExpenseItemTypes[1]->m_DefaultAmount, 12025);
    EXPECT_TRUE(doc.IsModified());
}

// Selecting a row loads the type into the edit fields, and Update writes the fields back to that
// same type. An unreadable amount stops the update and leaves the type selected, so the corrected
// values can be typed straight after it.
TEST_F(AccountsDialog, UpdateRewritesTheSelectedTypeAndRefusesBadMoney) {
    Run([](Admin& dlg, DialogDriver&) {
        AddType(dlg, kIncomeItemsTab, "Subs", "5");
        AddType(dlg, kIncomeItemsTab, "Sponsorship", "100");
        DialogDriver page(dlg.m_IncomeItems);
        page.Select(Types::kIdTypes, 0);
        EXPECT_EQ(dlg.m_IncomeItems.ItemText(Types::kIdDescription), "Subs");
        page.Type(Types::kIdAmount, QStringLiteral("x"));
        page.Click(Types::kIdUpdate);
        EXPECT_EQ(dlg.m_IncomeItems.ItemText(Types::kIdAmount), "???.??");
        page.Type(Types::kIdDescription, QStringLiteral("Weekly subs"));
        page.Type(Types::kIdAmount, QStringLiteral("6.5"));
        page.Click(Types::kIdUpdate);
        // The list has to show the new description at once, without the row being chosen again.
        EXPECT_EQ(dlg.m_IncomeItems.ItemText(Types::kIdTypes), "Weekly subs");
    });
    EXPECT_EQ(doc.m_IncomeItemTypes[0]->m_Description, "Weekly subs");
    EXPECT_EQ(doc.m_IncomeItemTypes[0]->m_DefaultAmount, 650);
}

// The ledger is sorted by round, with income before expenses inside a round, and a new posting
// goes after those that are equal to it. Here the expense of round 3 is posted first, yet both
// incomes of that round end up before it, 100.00 ahead of 12.49 as they were posted. Round 4 goes
// to the end, and round 2, though posted last, to the front.
TEST_F(AccountsDialog, PostingsGoIntoTheLedgerByRoundIncomeFirstAfterTheirEquals) {
    Run([this](Admin& dlg, DialogDriver&) {
        AddType(dlg, kIncomeItemsTab, "Subs", "5.00");
        AddType(dlg, kIncomeItemsTab, "Sponsorship", "0");
        AddType(dlg, kExpenseItemsTab, "Lane fees", "55.50");
        AddType(dlg, kExpenseItemsTab, "Trophies", "0");
        PostItem(dlg, kPostExpensesTab, 1, "120.25", 3);
        PostItem(dlg, kPostIncomeTab, 1, "100", 3);
        PostItem(dlg, kPostIncomeTab, 1, "12.49", 3);
        PostItem(dlg, kPostIncomeTab, 0, "40", 4);
        PostItem(dlg, kPostIncomeTab, 0, "37.5", 2, IDOK, "late");
        PostItem(dlg, kPostIncomeTab, 0, "99", 1, IDCANCEL);  // Cancel posts nothing
        // After Cancel the amount stays in its field, already in the shown form, ready to be
        // posted again or changed.
        EXPECT_EQ(dlg.m_PostIncome.ItemText(Post::kIdAmount), "  99.00");
    });
    EXPECT_EQ(Ledger(), QStringList({"2 I0 3750", "3 I1 10000", "3 I1 1249", "3 E1 12025", "4 I0 4000"}));
    EXPECT_EQ(doc.m_AccountPostings[0]->m_Comment, "late");
    // The expense comes first here because it was posted first, although it is fourth in the
    // ledger. The two spaces that lead a shown amount follow the separator's own space, which
    // makes three before 120.25.
    EXPECT_EQ(confirmations.first(), "Confirm Item Correct - Expenses | Trophies |   120.25 | 3");
    EXPECT_EQ(confirmations[1], "Confirm Item Correct - Income | Sponsorship |   100.00 | 3");
}

TEST_F(AccountsDialog, PostingRefusesRoundZeroAndUnreadableMoney) {
    Run([this](Admin& dlg, DialogDriver&) {
        AddType(dlg, kIncomeItemsTab, "Subs", "5.00");
        DialogDriver(dlg).SelectTab(kPostIncomeTab);
        DialogDriver page(dlg.m_PostIncome);
        page.Type(Post::kIdRound, QStringLiteral("0"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 255."));
        page.Click(Post::kIdPost);
        page.Type(Post::kIdRound, QStringLiteral("2"));
        page.Type(Post::kIdAmount, QStringLiteral("abc"));
        page.Focus(Post::kIdComment);
        EXPECT_EQ(dlg.m_PostIncome.ItemText(Post::kIdAmount), "???.??");
        page.Click(Post::kIdPost);
        // In hundredths this is 2147483648, one more than a signed 32-bit integer can hold
        // (2147483647). It must be refused like unreadable text and not wrap round to a negative
        // amount.
        page.Type(Post::kIdAmount, QStringLiteral("21474836.48"));
        page.Click(Post::kIdPost);
        EXPECT_EQ(dlg.m_PostIncome.ItemText(Post::kIdAmount), "???.??");
        page.Type(Post::kIdAmount, QStringLiteral("12.5"));
        page.Focus(Post::kIdComment);
        EXPECT_EQ(dlg.m_PostIncome.ItemText(Post::kIdAmount), "  12.50");
    });
    EXPECT_TRUE(doc.m_AccountPostings.IsEmpty());
}

// A comma-decimal locale: what a page shows is what it books, whichever mark the treasurer types.
TEST_F(AccountsDialog, InAGermanLocaleTheDefaultAndBothMarksBookTheAmountShown) {
    // Stays in force until the test ends, so the dialog's opening, its typing and its display all
    // happen under the German locale.
    const ScopedLocale german(QLocale(QStringLiteral("de_DE")));
    Run([this](Admin& dlg, DialogDriver&) {
        AddType(dlg, kIncomeItemsTab, "Subs", "5,00");
        AddType(dlg, kExpenseItemsTab, "Lane fees", "55.50");
        // The type's default, as selecting it shows it, posted untouched.
        DialogDriver(dlg).SelectTab(kPostIncomeTab);
        DialogDriver page(dlg.m_PostIncome);
        page.Select(Post::kIdTypes, 0);
        EXPECT_EQ(dlg.m_PostIncome.ItemText(Post::kIdAmount), "  5.00");
        // The focus passes through the amount without any typing. Leaving the field reads the
        // shown "  5.00" back, and it has to stay 500 although its dot is not the locale's decimal
        // mark.
        page.Focus(Post::kIdAmount);
        page.Focus(Post::kIdComment);
        // PostItem is no use here because it types an amount of its own; this script confirms the
        // untouched default and records only the amount, which is why the first entry checked
        // below is shorter than the second.
        host.ExpectDialog<Confirm>([this](Confirm& confirm) {
            confirmations << confirm.ItemText(Confirm::kIdAmount);
            DialogDriver(confirm).Click(IDOK);
        });
        page.Click(Post::kIdPost);
        PostItem(dlg, kPostExpensesTab, 0, "12,5", 3);
        // "1.234" is no amount here: refused before any confirmation.
        DialogDriver(dlg).SelectTab(kPostIncomeTab);
        // German writes thousands with a dot, so this text could mean 1234 or a little over 1.23.
        // It is refused and not guessed at.
        page.Type(Post::kIdAmount, QStringLiteral("1.234"));
        page.Click(Post::kIdPost);
        EXPECT_EQ(dlg.m_PostIncome.ItemText(Post::kIdAmount), "???.??");
    });
    // Both land in round 3, the first by the page's default and the second by the round typed.
    // "12,5" with a comma is booked as 1250.
    EXPECT_EQ(Ledger(), QStringList({"3 I0 500", "3 E0 1250"}));
    EXPECT_EQ(confirmations, QStringList({"  5.00", "Confirm Item Correct - Expenses | Lane fees |   12.50 | 3"}));
    EXPECT_EQ(doc.m_IncomeItemTypes[0]->m_DefaultAmount, 500);
    EXPECT_EQ(doc.m_ExpenseItemTypes[0]->m_DefaultAmount, 5550);
}

// Enter means different things by page. On Post Income it is handled but neither posts nor closes,
// whether the focus is in the amount or in the comment; on Post Expenses it ends the sheet. The
// first income type is needed because without one the focus starts on "Finished".
TEST_F(AccountsDialog, EnterOnPostIncomeKeepsTheSheetOpenElsewhereItFinishes) {
    host.ExpectDialog<Admin>([this](Admin& dlg) {
        DialogDriver user(dlg);
        AddType(dlg, kIncomeItemsTab, "Subs", "5.00");
        user.SelectTab(kPostIncomeTab);
        DialogDriver page(dlg.m_PostIncome);
        page.Type(Post::kIdAmount, QStringLiteral("12.5"));
        // PressEnter returns true here although nothing is pressed, so its result alone doesn't
        // tell that the sheet closed. That is why IsEnded is checked separately.
        EXPECT_TRUE(page.PressEnter());
        page.Focus(Post::kIdComment);
        EXPECT_TRUE(page.PressEnter());
        EXPECT_FALSE(dlg.IsEnded()) << "Enter on Post Income presses nothing";
        EXPECT_TRUE(doc.m_AccountPostings.IsEmpty());
        // The same key on another page presses "Finished".
        user.SelectTab(kPostExpensesTab);
        EXPECT_TRUE(user.PressEnter());
        EXPECT_TRUE(dlg.IsEnded());
    });
    Admin dlg;
    dlg.m_League = &doc;
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Enter after typing a new item on a management page adds it, as "Add New" does, and the sheet stays open
// for the next; with nothing typed there, Enter closes the sheet as "Finished" does.
TEST_F(AccountsDialog, EnterWithANewItemTypedAddsItAndKeepsTheSheetOpen) {
    host.ExpectDialog<Admin>([](Admin& dlg) {
        // Both management pages go through the same steps and each must end with two types, so the
        // checks after the dialog can treat the two lists alike.
        for (const int tab : {kIncomeItemsTab, kExpenseItemsTab}) {
            SCOPED_TRACE(tab);
            DialogDriver user(dlg);
            user.SelectTab(tab);
            DialogDriver page(*dlg.m_Sheet.GetActivePage());
            page.Type(Types::kIdNewDescription, QStringLiteral("Lane fees"));
            page.Type(Types::kIdNewAmount, QStringLiteral("12.50"));
            EXPECT_TRUE(user.PressEnter());
            EXPECT_FALSE(dlg.IsEnded());
            // A bad amount adds nothing and keeps what was typed, to be put right.
            page.Type(Types::kIdNewDescription, QStringLiteral("Trophies"));
            page.Type(Types::kIdNewAmount, QStringLiteral("lots"));
            EXPECT_TRUE(user.PressEnter());
            EXPECT_FALSE(dlg.IsEnded());
            EXPECT_EQ(dlg.m_Sheet.GetActivePage()->ItemText(Types::kIdNewAmount), "???.??");
            EXPECT_EQ(dlg.m_Sheet.GetActivePage()->ItemText(Types::kIdNewDescription), "Trophies");
            // Only the amount is typed again. The description "Trophies" was kept after the
            // refusal, so this Enter adds the complete item, with 3 stored as 300.
            page.Type(Types::kIdNewAmount, QStringLiteral("3"));
            EXPECT_TRUE(user.PressEnter());
            EXPECT_FALSE(dlg.IsEnded());
        }
        // The last item was added and nothing has been typed since, so this time Enter reaches
        // "Finished".
        EXPECT_TRUE(DialogDriver(dlg).PressEnter());
        EXPECT_TRUE(dlg.IsEnded());
    });
    Admin dlg;
    dlg.m_League = &doc;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    for (const auto* types : {&doc.m_IncomeItemTypes, &doc.m_ExpenseItemTypes}) {
        ASSERT_EQ(types->GetCount(), 2);
        EXPECT_EQ((*types)[0]->m_Description, QStringLiteral("Lane fees"));
        EXPECT_EQ((*types)[0]->m_DefaultAmount, 1250);
        EXPECT_EQ((*types)[1]->m_Description, QStringLiteral("Trophies"));
        EXPECT_EQ((*types)[1]->m_DefaultAmount, 300);
    }
    EXPECT_TRUE(doc.IsModified());
}

// Weekly payments carry a start and an end round. An end of 0 means no end, so only a start after
// a real end round is refused. Update stays disabled until there is an item to update.
TEST_F(AccountsDialog, SubsEveryRoundKeepTheirRoundsInOrder) {
    Run([this](Admin& dlg, DialogDriver&) {
        DialogDriver(dlg).SelectTab(kSubsTab);
        DialogDriver page(dlg.m_Subs);
        EXPECT_FALSE(dlg.m_Subs.IsItemEnabled(Subs::kIdUpdate));
        page.Type(Subs::kIdNewDescription, QStringLiteral("Subs"));
        page.Type(Subs::kIdNewAmount, QStringLiteral("2.50"));
        page.Click(Subs::kIdAddNew);
        EXPECT_TRUE(dlg.m_Subs.IsItemEnabled(Subs::kIdUpdate));
        // A successful add resets the new-item fields, the start round to 0, so the next item
        // inherits nothing from this one.
        EXPECT_EQ(dlg.m_Subs.ItemText(Subs::kIdNewDescription), "");
        EXPECT_EQ(dlg.m_Subs.ItemText(Subs::kIdNewStart), "0");
        page.Type(Subs::kIdNewDescription, QStringLiteral("Prize fund"));
        page.Type(Subs::kIdNewAmount, QStringLiteral("3"));
        page.Type(Subs::kIdNewStart, QStringLiteral("3"));
        page.Click(Subs::kIdAddNew);
        // Start 5, end 3 is refused; an open end (0) is not.
        page.Select(Subs::kIdItems, 0);
        page.Type(Subs::kIdStart, QStringLiteral("5"));
        page.Type(Subs::kIdEnd, QStringLiteral("3"));
        host.ExpectMessage(QStringLiteral("Start Round is after End Round!"));
        page.Click(Subs::kIdUpdate);
        // The rounds are acceptable now (5 with an open end), so the amount is what stops this
        // update.
        page.Type(Subs::kIdAmount, QStringLiteral("??"));
        page.Type(Subs::kIdEnd, QStringLiteral("0"));
        page.Click(Subs::kIdUpdate);
        EXPECT_EQ(dlg.m_Subs.ItemText(Subs::kIdAmount), "???.??");
    });
    ASSERT_EQ(doc.m_WeeklyPayments.GetCount(), 2);
    const CPaymentItem* subs = doc.m_WeeklyPayments[0];
    // Neither refused update wrote any part of itself. The start round is still 0 although 5 was
    // typed with an end that was allowed, since the bad amount in the same update held everything
    // back.
    EXPECT_EQ(std::make_tuple(subs->m_Amount, subs->m_StartRound, subs->m_EndRound),
              std::make_tuple(250, BYTE(0), BYTE(0)));
    EXPECT_TRUE(subs->m_Flags & CPaymentItem::kEnabled);
    const CPaymentItem* prize = doc.m_WeeklyPayments[1];
    EXPECT_EQ(std::make_tuple(prize->m_Amount, prize->m_StartRound, prize->m_EndRound),
              std::make_tuple(300, BYTE(3), BYTE(0)));
    // In round 2 only "Subs" is due, at 250, as "Prize fund" starts in round 3. In round 4 both
    // are due: 250 + 300 = 550.
    EXPECT_EQ(SumPaymentsDueForRound(doc, 2), 250);
    EXPECT_EQ(SumPaymentsDueForRound(doc, 4), 550);
}

// After "Add New" the next item is typed where this one was: the focus is in the new-item description,
// on each page that adds; an amount refused there ("???.??") takes the focus with its text selected, and
// so does a start round after the end round.
TEST_F(AccountsDialog, AfterAddNewTheNextItemStartsAtItsDescription) {
    // The subs page has its own control ids, so each row names the controls that play the same
    // part on its page and the loop can treat the three pages alike.
    struct Page {
        int tab;
        int description;
        int amount;
        int addNew;
    };
    const Page pages[] = {
        {kIncomeItemsTab, Types::kIdNewDescription, Types::kIdNewAmount, Types::kIdAddNew},
        {kExpenseItemsTab, Types::kIdNewDescription, Types::kIdNewAmount, Types::kIdAddNew},
        {kSubsTab, Subs::kIdNewDescription, Subs::kIdNewAmount, Subs::kIdAddNew},
    };
    Run([&](Admin& dlg, DialogDriver&) {
        for (const Page& p : pages) {
            SCOPED_TRACE(p.tab);
            DialogDriver(dlg).SelectTab(p.tab);
            // Fetched after the tab is selected, since it is whichever page is active at that
            // moment.
            Dialog& shown = *dlg.m_Sheet.GetActivePage();
            DialogDriver page(shown);
            page.Type(p.description, QStringLiteral("Lane fees"));
            page.Type(p.amount, QStringLiteral("12.50"));
            page.Click(p.addNew);
            EXPECT_EQ(shown.FocusedId(), p.description);
            page.Type(p.amount, QStringLiteral("twelve"));
            page.Click(p.addNew);
            EXPECT_EQ(shown.FocusedId(), p.amount);
            EXPECT_EQ(shown.Item(p.amount).GetEditSel(), std::make_pair(0, 6));
        }
        DialogDriver page(dlg.m_Subs);
        // The loop ended with a refused amount on this page. A readable one has to replace it so
        // that the rounds are what Add New refuses next.
        page.Type(Subs::kIdNewAmount, QStringLiteral("1"));
        page.Type(Subs::kIdNewStart, QStringLiteral("5"));
        page.Type(Subs::kIdNewEnd, QStringLiteral("3"));
        host.ExpectMessage(QStringLiteral("Start Round is after End Round!"));
        page.Click(Subs::kIdAddNew);
        EXPECT_EQ(dlg.m_Subs.FocusedId(), Subs::kIdNewStart);
        EXPECT_EQ(dlg.m_Subs.Item(Subs::kIdNewStart).GetEditSel(), std::make_pair(0, 1));
    });
    // One item per list: the first add of each page succeeded, and the refused ones after it left
    // nothing behind.
    EXPECT_EQ(doc.m_IncomeItemTypes.GetCount(), 1);
    EXPECT_EQ(doc.m_ExpenseItemTypes.GetCount(), 1);
    EXPECT_EQ(doc.m_WeeklyPayments.GetCount(), 1);
}

// ---- Arrears ----

class ArrearsDialogs : public HeadlessUiTest {
protected:
    // Sets up a player who owes 12.50 and one income type of 5.00 for the dialog to offer. The
    // list is filled directly, which leaves the document's modified flag clear; later tests depend
    // on that to see whether the dialog itself changed anything.
    ArrearsDialogs() : player(QStringLiteral("Ann Jones"), 7), team(QStringLiteral("Strikers"), 2) {
        auto* subs = doc.m_IncomeItemTypes.Emplace<CAccountItemType>();
        subs->m_Description = QStringLiteral("Subs");
        subs->m_DefaultAmount = 500;
        subs->m_Income = TRUE;
        player.m_Arrears = 1250;
    }

    // The player's arrears dialog, run on Ann Jones; the test's dialog script answers it.
    void RunPlayerArrears() {
        // The caller must have scripted the dialog before this call. The dialog gets a pointer to
        // the fixture's player, so what OK stores can be read from `player` afterwards.
        CDlg_Player_Arrears dlg;
        dlg.m_League = &doc;
        dlg.m_pPlayer = &player;
        dlg.DoModal();
    }

    CQuorvelDoc doc;
    CPlayer player;
    CTeam team;
};

// The dialog opens with the income type's default amount already filled in, so one click adds it:
// 12.50 + 5.00 = 17.50, stored as 1750 on OK. Amounts here are shown without the leading spaces of
// the accounts pages.
TEST_F(ArrearsDialogs, AddingAnItemRaisesTheAmountOwed) {
    host.ExpectDialog<CDlg_Player_Arrears>([](CDlg_Player_Arrears& dlg) {
        EXPECT_EQ(dlg.Caption(), "Arrears");
        EXPECT_EQ(dlg.ItemText(ArrearsDialog::kIdName), "Ann Jones");
        EXPECT_EQ(dlg.ItemText(ArrearsDialog::kIdOwed), "12.50");
        EXPECT_EQ(dlg.ItemText(ArrearsDialog::kIdItemAmount), "5.00");
        DialogDriver user(dlg);
        user.Click(ArrearsDialog::kIdAddItem);
        EXPECT_EQ(dlg.ItemText(ArrearsDialog::kIdOwed), "17.50");
        user.Click(IDOK);
    });
    RunPlayerArrears();
    EXPECT_EQ(player.m_Arrears, 1750);
    EXPECT_TRUE(doc.IsModified());
}

// After "Add Selected Item" the focus goes back where it was, so Return presses OK and adds nothing more:
// from the item chosen in the list, and from the amount typed.
TEST_F(ArrearsDialogs, ReturnAfterAddingAnItemClosesWithoutAddingItAgain) {
    // Each entry puts the focus somewhere different before the item is added. The amount typed
    // equals the arrears set in the loop, so both ways start from 40.50 and must end at the same
    // sum.
    const std::pair<const char*, std::function<void(DialogDriver&)>> starts[] = {
        {"an item chosen", [](DialogDriver& user) { user.Select(ArrearsDialog::kIdTypes, 0); }},
        {"an amount typed", [](DialogDriver& user) { user.Type(ArrearsDialog::kIdOwed, QStringLiteral("40.50")); }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        // Set again on each pass, because the pass before left 4550 behind.
        player.m_Arrears = 4050;
        int focused = 0;
        // `start` is a structured binding, which a lambda cannot capture by plain [&] in C++17, so
        // a reference to it is made in the capture list.
        host.ExpectDialog<CDlg_Player_Arrears>([&, &start = start](CDlg_Player_Arrears& dlg) {
            DialogDriver user(dlg);
            start(user);
            const int before = dlg.FocusedId();
            user.Click(ArrearsDialog::kIdAddItem);
            focused = dlg.FocusedId();
            // If the focus stayed on the button, Return would press it again and the player would
            // owe 50.50 instead of 45.50.
            EXPECT_EQ(focused, before);
            user.PressEnter();
            EXPECT_TRUE(dlg.IsEnded());
            EXPECT_EQ(dlg.Result(), IDOK);
        });
        RunPlayerArrears();
        EXPECT_EQ(player.m_Arrears, 4550);
    }
}

TEST_F(ArrearsDialogs, TheSameAmountOrClearingNothingLeavesTheLeagueUnmodified) {
    host.ExpectDialog<CDlg_Player_Arrears>([](CDlg_Player_Arrears& dlg) {
        DialogDriver user(dlg);
        user.Type(ArrearsDialog::kIdOwed, QStringLiteral("12.50"));
        // Focusing the Clear button doesn't press it; it only takes the focus from the amount,
        // which is when the typed text is read.
        user.Focus(ArrearsDialog::kIdClear);
        user.Type(ArrearsDialog::kIdOwed, QStringLiteral("not money"));
        user.Focus(ArrearsDialog::kIdClear);
        EXPECT_EQ(dlg.ItemText(ArrearsDialog::kIdOwed), "???.??");
        user.Click(IDOK);
    });
    RunPlayerArrears();
    EXPECT_EQ(player.m_Arrears, 1250);
    EXPECT_FALSE(doc.IsModified());

    // A team owing nothing, in a league without income types: typing and clearing only.
    doc.m_IncomeItemTypes.RemoveAll();
    host.ExpectDialog<CDlg_Team_Arrears>([](CDlg_Team_Arrears& dlg) {
        EXPECT_FALSE(dlg.IsItemEnabled(ArrearsDialog::kIdTypes));
        EXPECT_FALSE(dlg.IsItemEnabled(ArrearsDialog::kIdAddItem));
        DialogDriver user(dlg);
        user.Click(ArrearsDialog::kIdClear);
        // A negative amount is accepted and stored as -1250. This entry is what finally marks the
        // document as modified.
        user.Type(ArrearsDialog::kIdOwed, QStringLiteral("-12.5"));
        user.Click(IDOK);  // the edit loses the focus before OK
    });
    CDlg_Team_Arrears teamDlg;
    teamDlg.m_League = &doc;
    teamDlg.m_pTeam = &team;
    teamDlg.DoModal();
    EXPECT_EQ(team.m_Arrears, -1250);
    EXPECT_TRUE(doc.IsModified());
}

// The amount is shown as "12.50" in each of these locales, including those that write a decimal
// comma, and is read back whenever the focus leaves it. If the dot were taken for a thousands
// mark, 12.50 would come back as 1250. Several passes also catch an error that only builds up with
// repetition.
TEST_F(ArrearsDialogs, InEveryLocaleFocusPassingThroughTheAmountOwedChangesNothing) {
    for (const char* name : {"C", "en_GB", "de_DE", "fr_FR", "nl_NL", "pl_PL"}) {
        SCOPED_TRACE(name);
        const ScopedLocale locale(QLocale(QString::fromLatin1(name)));
        // Cleared on each pass so that a change made under one locale is not blamed on the next.
        doc.SetModifiedFlag(FALSE);
        host.ExpectDialog<CDlg_Player_Arrears>([](CDlg_Player_Arrears& dlg) {
            DialogDriver user(dlg);
            for (int pass = 0; pass < 3; ++pass) {
                user.Focus(ArrearsDialog::kIdOwed);
                user.Focus(ArrearsDialog::kIdClear);
            }
            EXPECT_EQ(dlg.ItemText(ArrearsDialog::kIdOwed), "12.50");
            user.Click(IDOK);
        });
        RunPlayerArrears();
        EXPECT_EQ(player.m_Arrears, 1250);
        EXPECT_FALSE(doc.IsModified());
    }
}

// ---- Venues ----

class VenueDetails : public HeadlessUiTest {
protected:
    // Puts a venue straight into the list, without the dialog that doc.AddVenue() opens, so a test
    // can choose ids with gaps or at the limit.
    CVenue* AddVenue(BYTE id, const char* name) {
        auto* venue = doc.m_Venues.Emplace<CVenue>();
        venue->m_Id = id;
        venue->m_Texts[0] = QString::fromLatin1(name);
        return venue;
    }
    void ExpectDetails(const std::function<void(CDlg_Venue_Details&, DialogDriver&)>& act) {
        // `act` is captured by copy, because the script runs only when a later document call opens
        // the dialog, by which time the argument passed here may be gone. The script must also
        // close the dialog itself.
        host.ExpectDialog<CDlg_Venue_Details>([act](CDlg_Venue_Details& dlg) {
            DialogDriver user(dlg);
            act(dlg, user);
        });
    }

    CQuorvelDoc doc;
};

TEST_F(VenueDetails, AddingGivesTheLargestIdPlusOneAndKeepsSplitsOnlyWhenTicked) {
    AddVenue(1, "North");
    AddVenue(3, "South");  // venue 2 was deleted: count + 1 would repeat id 3
    ExpectDetails([](CDlg_Venue_Details& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.Caption(), "Venue Details");
        EXPECT_EQ(dlg.ItemText(CDlg_Venue_Details::kIdStartLane), "1");
        user.Type(CDlg_Venue_Details::kIdName, QStringLiteral("Riverside Bowl"));
        // The control after the first address line, stored in m_Texts[2]; the name is at index 0,
        // the telephone at 6 and the directions at 7.
        user.Type(CDlg_Venue_Details::kIdAddress1 + 1, QStringLiteral("High Street"));
        user.Type(CDlg_Venue_Details::kIdTelephone, QStringLiteral("01234 567"));
        user.Type(CDlg_Venue_Details::kIdDirections, QStringLiteral("Left at the lights\nthen right"));
        user.Type(CDlg_Venue_Details::kIdStartLane, QStringLiteral("9"));
        user.Type(CDlg_Venue_Details::kIdSplitStart, QStringLiteral("7"));
        user.Type(CDlg_Venue_Details::kIdLanesBeforeSplit, QStringLiteral("4"));
        user.Click(IDOK);
    });
    doc.AddVenue();
    ASSERT_EQ(doc.m_Venues.GetCount(), 3);
    const CVenue* added = doc.m_Venues[2];
    EXPECT_EQ(added->m_Id, 4);
    EXPECT_EQ(added->m_Texts[0], "Riverside Bowl");
    EXPECT_EQ(added->m_Texts[2], "High Street");
    EXPECT_EQ(added->m_Texts[6], "01234 567");
    // Line breaks typed as "\n" are stored as "\r\n".
    EXPECT_EQ(added->m_Texts[7], "Left at the lights\r\nthen right");
    EXPECT_EQ(added->m_Options[CVenue::kStartLane], 9);
    EXPECT_EQ(added->m_Options[CVenue::kSplitStart], 0);  // Split Lanes was not ticked
    EXPECT_TRUE(doc.IsModified());

    // Lanes are one byte: 256 is refused and the dialog stays open until Cancel.
    doc.SetModifiedFlag(FALSE);
    // The message is scripted between typing and OK, and the Cancel that follows works only
    // because the refused OK left the dialog open. No fourth venue may be added and the document
    // must stay unmodified.
    ExpectDetails([this](CDlg_Venue_Details&, DialogDriver& user) {
        user.Type(CDlg_Venue_Details::kIdLastLane, QStringLiteral("256"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        user.Click(IDOK);
        user.Click(IDCANCEL);
    });
    doc.AddVenue();
    EXPECT_EQ(doc.m_Venues.GetCount(), 3);
    EXPECT_FALSE(doc.IsModified());
}

// The next id would be 256, which doesn't fit the one-byte id and would wrap to 0. The document
// refuses with a message, and no details dialog is scripted because none may open.
TEST_F(VenueDetails, NoIdPast255) {
    AddVenue(255, "Last");
    host.ExpectMessage(QStringLiteral("No more venues can be added."));
    doc.AddVenue();
    EXPECT_EQ(doc.m_Venues.GetCount(), 1);
}

// A split needs both its start lane and the lanes before it. With start 7 and 0 lanes before, the
// dialog opens with the split already cleared, and Cancel doesn't bring it back. A complete split,
// 7 and 3, is shown ticked; taking the tick away and pressing OK stores both numbers as 0.
TEST_F(VenueDetails, EditingOneVenueOpensItWithoutThePickerAndClearsAHalfSetSplit) {
    CVenue* venue = AddVenue(4, "Only");  // the one venue is edited whatever its id
    venue->m_SplitLanes = TRUE;
    venue->m_Options[CVenue::kSplitStart] = 7;
    venue->m_Options[CVenue::kLanesBeforeSplit] = 0;
    ExpectDetails([](CDlg_Venue_Details& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.ItemText(CDlg_Venue_Details::kIdName), "Only");
        EXPECT_EQ(dlg.GetCheck(CDlg_Venue_Details::kIdSplitLanes), 0);
        EXPECT_EQ(dlg.ItemText(CDlg_Venue_Details::kIdSplitStart), "0");
        user.Click(IDCANCEL);
    });
    doc.EditVenue();
    EXPECT_FALSE(venue->m_SplitLanes);
    EXPECT_EQ(venue->m_Options[CVenue::kSplitStart], 0);

    venue->m_SplitLanes = TRUE;
    venue->m_Options[CVenue::kSplitStart] = 7;
    venue->m_Options[CVenue::kLanesBeforeSplit] = 3;
    ExpectDetails([](CDlg_Venue_Details& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.GetCheck(CDlg_Venue_Details::kIdSplitLanes), 1);
        user.Click(CDlg_Venue_Details::kIdSplitLanes);
        user.Type(CDlg_Venue_Details::kIdName, QStringLiteral("Renamed"));
        user.Click(IDOK);
    });
    doc.EditVenue();
    EXPECT_EQ(venue->m_Texts[0], "Renamed");
    EXPECT_EQ(venue->m_Options[CVenue::kSplitStart], 0);
    EXPECT_EQ(venue->m_Options[CVenue::kLanesBeforeSplit], 0);
    EXPECT_TRUE(doc.IsModified());
}

// With more than one venue the picker comes first. Cancelling it ends EditVenue, so no details
// dialog is scripted for the first call. In the second call the scripts are given in the order the
// dialogs open, and row 1 of the picker leads to "Beta".
TEST_F(VenueDetails, WithTwoVenuesThePickerChoosesAndCancelEnds) {
    AddVenue(1, "Alpha");
    AddVenue(2, "Beta");
    host.ExpectDialog<CDlg_Select_Venue>([](CDlg_Select_Venue& dlg) { DialogDriver(dlg).Click(IDCANCEL); });
    doc.EditVenue();
    host.ExpectDialog<CDlg_Select_Venue>([](CDlg_Select_Venue& dlg) {
        DialogDriver user(dlg);
        user.Select(CDlg_Select_Venue::kIdVenues, 1);
        user.Click(IDOK);
    });
    ExpectDetails([](CDlg_Venue_Details& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.ItemText(CDlg_Venue_Details::kIdName), "Beta");
        user.Click(IDOK);
    });
    doc.EditVenue();
}

}  // namespace
