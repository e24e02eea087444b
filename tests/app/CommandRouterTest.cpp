/*
 * Checks how CommandRouter finds the one target that answers for a command id. Fake targets at the
 * four stops are told which ids they own and write each run into a shared log as "name:id", so the
 * log shows which stop ran what, and in what order. The first owner along view, document, frame
 * and application settles both the command's state and its run, even when it has the command
 * disabled.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/CommandRouter.h"

namespace {

// A target that owns a set of commands, each enabled or not, and records what it ran.
class FakeTarget : public CommandTarget {
public:
    explicit FakeTarget(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}

    void Own(int id, bool enabled = true, bool checked = false) { m_Owned[id] = {enabled, checked}; }

    bool OnCommand(int id) override {
        // Looking the id up with operator[] instead would insert it, and the target would own it
        // from then on.
        if (!m_Owned.count(id)) return false;
        m_Log.push_back(m_Name + ":" + std::to_string(id));
        return true;
    }
    // Returns true for a disabled command too: the result means owned, not enabled, and an owner
    // that disables a command must still keep later stops from being asked.
    bool OnUpdateCommand(CmdUI& ui) override {
        auto it = m_Owned.find(ui.id);
        if (it == m_Owned.end()) return false;
        ui.Enable(it->second.first);
        ui.SetCheck(it->second.second);
        return true;
    }

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
    std::map<int, std::pair<bool, bool>> m_Owned;
};

class CommandRouterTest : public ::testing::Test {
protected:
    CommandRouterTest() : view("view", log), document("document", log), frame("frame", log), app("app", log) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        router.SetTarget(CommandRouter::Stop::Document, &document);
        router.SetTarget(CommandRouter::Stop::Frame, &frame);
        router.SetTarget(CommandRouter::Stop::Application, &app);
    }
    // Declared ahead of the targets, which hold a reference to it, so that it outlives them.
    std::vector<std::string> log;
    FakeTarget view, document, frame, app;
    CommandRouter router;
};

TEST_F(CommandRouterTest, TheFirstOwnerInViewDocumentFrameApplicationOrderRunsTheCommand) {
    app.Own(1);
    frame.Own(1);
    frame.Own(2);
    document.Own(2);
    document.Own(3);
    view.Own(3);
    app.Own(4);

    for (int id : {1, 2, 3, 4}) EXPECT_TRUE(router.Dispatch(id)) << id;
    EXPECT_EQ(log, (std::vector<std::string>{"frame:1", "document:2", "view:3", "app:4"}));
}

TEST_F(CommandRouterTest, UpdateComesFromTheOwnerAndAnUnownedCommandIsDisabled) {
    view.Own(5, false);
    app.Own(5, true);
    frame.Own(6, true, true);

    EXPECT_FALSE(router.Update(5).enabled);  // the view owns it and disables it; the app is not asked
    const CmdUI six = router.Update(6);
    EXPECT_TRUE(six.enabled);
    EXPECT_TRUE(six.checked);
    EXPECT_TRUE(six.owned);
    EXPECT_FALSE(router.Update(7).enabled);
    EXPECT_FALSE(router.Update(7).owned);
}

TEST_F(CommandRouterTest, ADisabledOrUnownedCommandIsNotRun) {
    view.Own(5, false);
    app.Own(5, true);
    // The application has 5 enabled, but the view's disabled ownership ends the search before it.
    EXPECT_FALSE(router.Dispatch(5));
    EXPECT_FALSE(router.Dispatch(7));
    EXPECT_TRUE(log.empty());
}

TEST_F(CommandRouterTest, AnEmptyStopIsSkipped) {
    router.SetTarget(CommandRouter::Stop::View, nullptr);
    view.Own(8);
    app.Own(8);
    EXPECT_TRUE(router.Dispatch(8));
    EXPECT_EQ(log, std::vector<std::string>{"app:8"});
}

TEST_F(CommandRouterTest, ListenersHearOfEveryCommandRunAfterItRan) {
    app.Own(9);
    std::vector<int> heard;
    router.AddCommandListener([&](int id) {
        heard.push_back(id);
        // One entry at this point proves the command ran before its listener; the check on heard
        // below proves the listener was called at all.
        EXPECT_EQ(log.size(), 1u);
    });
    router.Dispatch(9);
    router.Dispatch(10);  // not owned: nothing ran, nothing to hear
    EXPECT_EQ(heard, std::vector<int>{9});
}

}  // namespace
