#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"

class CFixture;
class CPlayer;
class CTeam;
class Dialog;

// What the dialogs of the registry work on: the sample league `make run` opens, and the same league
// with teams of each size the score sheets are made for. Objects a dialog edits by reference (a report
// item, a substitute line) are kept here for as long as the dialog lives.
class DialogFixture {
public:
    DialogFixture();
    DialogFixture(const DialogFixture&) = delete;
    DialogFixture& operator=(const DialogFixture&) = delete;

    CQuorvelDoc& Doc() { return League(kSampleTeamSize); }
    // The sample league with teams of `players` bowlers (1 to 5).
    CQuorvelDoc& League(int players);
    // A match of the first round, bowled, of the league given.
    CFixture& PlayedMatch(CQuorvelDoc& doc);
    CFixture& PlayedMatch() { return PlayedMatch(Doc()); }
    CPlayer& Player();
    CTeam& Team();

    template <typename T, typename... Args>
    T& Keep(Args&&... args) {
        auto kept = std::make_shared<T>(std::forward<Args>(args)...);
        m_Kept.push_back(kept);
        return *kept;
    }

private:
    static constexpr int kSampleTeamSize = 4;

    std::map<int, std::unique_ptr<CQuorvelDoc>> m_Leagues;
    std::vector<std::shared_ptr<void>> m_Kept;
};

// One dialog class of the program, as the every-dialog test shows it. `name` is the class's own name and
// `pages` the classes of its property sheet's pages in tab order; the test checks both against the
// objects `make` builds, and tools/check_dialog_registry.py checks that every dialog and page class of
// src/ is named here.
struct DialogEntry {
    QString name;
    QStringList pages;
    std::function<std::unique_ptr<Dialog>(DialogFixture&)> make;
};

const std::vector<DialogEntry>& DialogRegistry();
