#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Get_Score.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

// One match of round 1 between team 1 (side A) and team 2 (side B) of n bowlers each, due and bowled
// on Tuesday 7 March 2023 at 19:30, in a league of both competitions. Team 1's bowlers enter on 180,
// team 2's on 170; handicaps are half the difference from 200 (10 and 15). A team game is worth 1
// point and the series 2; there are no individual points.
class ScoreEntryLeague : public HeadlessUiTest {
protected:
    static constexpr int kA = CFixture::kSideA;
    static constexpr int kB = CFixture::kSideB;
    using Act = std::function<void(CDlg_Get_Score&, DialogDriver&)>;

    static CTime Due() { return CTime(2023, 3, 7, 19, 30, 0); }

    void Build(int players, int games = 3) {
        m_League = std::make_unique<CQuorvelDoc>();
        doc = m_League.get();
        doc->m_GamesPerMatch = static_cast<BYTE>(games);
        doc->m_HandicapLeague = TRUE;
        doc->m_ScratchLeague = TRUE;
        doc->m_HcpBasis.fill(200);
        doc->m_HcpPercent.fill(50);
        doc->m_GamePoints = {};
        for (int g = 0; g < games; ++g) doc->m_GamePoints[g] = doc->m_GamePoints[8 + g] = 2;
        doc->m_ScrTeamSeriesPoints = doc->m_HcpTeamSeriesPoints = 4;
        doc->m_ScrIndividualSeriesPoints = doc->m_HcpIndividualSeriesPoints = 0;
        LeagueBuilder(*doc).Teams(2, players).Fixture(1, 1, 2);
        for (CPlayer* p : doc->m_Players) p->m_EnteringAverageStored = p->m_TeamNumber == 1 ? 1800 : 1700;
        doc->m_CurrentRound = 1;
        f = doc->FindFixture(1, 1);
        f->m_DateDue = f->m_DatePlayed = f->m_DatePlayedA = f->m_DatePlayedB = Due();
    }

    // An amendment of the match: both sides bowled by their teams in member order. Every bowler has
    // an established average of 175 (no new bowler's handicap is worked out from this match).
    void BuildPlayed(int players, int games = 3) {
        Build(players, games);
        LeagueBuilder(*doc).Played(1, 1).RosterLineup(1, 1);
        for (CPlayer* p : doc->m_Players) {
            p->m_GamesH = p->m_GamesS = 9;
            p->m_PinsH = p->m_PinsS = 9 * 175;
        }
    }

    struct Message {
        QString text;
        int answer = IDOK;
    };
    // Runs the league's score sheet on the match through the document's runner; `act` works it as the
    // user, who is shown the messages in that order, and must end it.
    BOOL Run(const Act& act, std::initializer_list<Message> messages = {}) {
        host.ExpectDialog<CDlg_Get_Score>([&](CDlg_Get_Score& sheet) {
            DialogDriver user(sheet);
            act(sheet, user);
        });
        for (const Message& message : messages) host.ExpectMessage(message.text, message.answer);
        CFixture* target = f;
        switch (doc->m_PlayersPerTeam) {
            case 1:
                return doc->RunScoreEntry1(target);
            case 2:
                return doc->RunScoreEntry2(target);
            case 3:
                return doc->RunScoreEntry3(target);
            case 4:
                return doc->RunScoreEntry4(target);
            default:
                return doc->RunScoreEntry5(target);
        }
    }

    static int Cell(int side, int row, int game) { return ScoreSheet::kSideIds[side]->cell[row][game]; }
    static const ScoreSheet::SideIds& Ids(int side) { return *ScoreSheet::kSideIds[side]; }
    CPlayer& Player(int number) { return *doc->FindPlayer(static_cast<WORD>(number)); }
    CTeam& Team(int number) { return *doc->FindTeam(static_cast<WORD>(number)); }
    // Every score of one side's row, game 1 first.
    static void TypeRow(DialogDriver& user, int side, int row, std::initializer_list<int> scores) {
        int game = 0;
        for (int score : scores) user.Type(Cell(side, row, game++), QString::number(score));
    }
    // The rows of a list or combo box of a dialog, in order.
    static QStringList ListRows(Dialog& dlg, int id) {
        QStringList rows;
        DlgItem list = dlg.Item(id);
        for (int i = 0; i < list.GetCount(); ++i) rows << list.GetRowText(i);
        return rows;
    }
    // The texts of one of a side's team rows: games 1 to 4 and the total.
    static QStringList TeamRow(CDlg_Get_Score& sheet, const std::array<int, 4>& games, int total) {
        QStringList texts;
        for (int id : games) texts << sheet.ItemText(id);
        texts << sheet.ItemText(total);
        return texts;
    }

    std::unique_ptr<CQuorvelDoc> m_League;
    CQuorvelDoc* doc = nullptr;
    CFixture* f = nullptr;
};
