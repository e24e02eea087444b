/*
 * Checks the session that stands between an editor and a list of records, using a one-field record
 * in place of a real one. An edit works on a copy, or on a new record not yet listed, and reaches
 * the list through Commit; Drop discards it. Settle decides what becomes of an open edit before
 * another action goes ahead.
 */
#include <gtest/gtest.h>

#include "admin/RecordEditSession.h"
#include "support/HeadlessUiTest.h"

namespace {

struct Rule {
    int value = 0;
};

class RecordEditSessionTest : public HeadlessUiTest {
protected:
    // The list owns the record; `first` just points into it.
    RecordEditSessionTest() { first = list.AddTail(std::make_unique<Rule>(Rule{5})); }

    ObjectList<Rule> list;
    Rule* first = nullptr;
    RecordEditSession<Rule> session;
};

TEST_F(RecordEditSessionTest, AWorkingCopyReachesItsRecordOnlyWhenCommitted) {
    session.Show(first);
    ASSERT_TRUE(session.BeginEdit());
    EXPECT_FALSE(session.IsPending()) << "nothing changed yet";
    session.Current()->value = 9;
    // Changing the copy's field does not tell the session anything, so the change has to be
    // marked.
    session.MarkChanged();
    EXPECT_EQ(first->value, 5);
    EXPECT_EQ(session.Commit(list), first);
    EXPECT_EQ(first->value, 9);
    EXPECT_FALSE(session.IsEditing());
    // After the commit the session shows the listed record again, not the copy.
    EXPECT_EQ(session.Current(), first);
}

TEST_F(RecordEditSessionTest, ANewRecordIsAppendedOrDiscarded) {
    session.BeginNew(std::make_unique<Rule>(Rule{3}));
    // A new record is pending from the start, without MarkChanged.
    EXPECT_TRUE(session.IsPending());
    session.Drop();
    EXPECT_EQ(list.GetCount(), 1);
    session.BeginNew(std::make_unique<Rule>(Rule{4}));
    Rule* added = session.Commit(list);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetTail(), added);
    EXPECT_EQ(added->value, 4);
}

TEST_F(RecordEditSessionTest, SettlingAsksOnlyForAPendingEdit) {
    int commits = 0;
    // Counts its calls, so the test can tell a saved edit from a discarded one.
    const auto commit = [&] {
        ++commits;
        session.Commit(list);
    };
    session.Show(first);
    session.BeginEdit();
    EXPECT_TRUE(session.Settle(commit)) << "an unchanged edit goes without a question";

    session.BeginNew(std::make_unique<Rule>(Rule{7}));
    host.ExpectMessage(QStringLiteral("Save Changes?"), IDYES);
    EXPECT_FALSE(session.Settle(commit)) << "after Yes the action is not carried out";
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(list.GetCount(), 2);

    session.BeginNew(std::make_unique<Rule>(Rule{8}));
    host.ExpectMessage(QStringLiteral("Save Changes?"), IDNO);
    EXPECT_TRUE(session.Settle(commit));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_FALSE(session.IsEditing());
}

TEST_F(RecordEditSessionTest, AWorkingCopyOfARecordNoLongerListedIsNotWritten) {
    session.Show(first);
    session.BeginEdit();
    session.Current()->value = 1;
    session.MarkChanged();
    // Detach hands over ownership, which keeps the record alive for the check that its 5 was not
    // overwritten.
    std::unique_ptr<Rule> removed = list.Detach(first);
    EXPECT_EQ(session.Commit(list), nullptr);
    EXPECT_EQ(removed->value, 5);
}

}  // namespace
