#pragma once

#include <QTemporaryDir>
#include <memory>

#include "app/CQuorvelView.h"
#include "app/CommandRouter.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayerDatabase.h"
#include "support/CountingWindow.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

// The view wired as the program's window wires it (the router's view stop, display services that count
// pages, a window that counts repaints) over a league of four teams of three and one round, or over the
// league a fixture builds, for tests that run menu commands. The folder comes first: the league writes its
// player database there when it goes.
class ViewCommandTest : public HeadlessUiTest {
protected:
    ViewCommandTest() : ViewCommandTest(NoLeague{}) { LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}}); }
    // The view wired over an empty document: the fixture builds its league (or its cases make one ready).
    struct NoLeague {};
    explicit ViewCommandTest(NoLeague) : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        view.SetServices(&services);
        view.SetWindow(&window);
    }

    // An empty player database, kept in the test's own folder.
    void UseEmptyPlayerDatabase() {
        doc.m_DatabasePath = dir.path();
        doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    }

    QTemporaryDir dir;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
    FakeDisplayServices services;
    CountingWindow window;
};
