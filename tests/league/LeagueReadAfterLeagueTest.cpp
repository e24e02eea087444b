#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "league/CAwardRestrictions.h"
#include "league/CBlindScore.h"
#include "league/CPlayerDatabase.h"
#include "league/CRobot.h"
#include "league/LeagueBytes.h"
#include "league/LeagueTestDoc.h"
#include "reports/CRepItem_Notes.h"
#include "reports/lists/CRepItem_ScoreSheet.h"

// What a league file does not hold never comes from the league read before it: a league read after any
// other is the league read alone, down to the bytes it saves.
namespace {

QByteArray GoldenAt(std::uint8_t version) {
    return LeagueFileBytes(GoldenLeague(), version);
}

// The versions that each hold less than the one after: no venues, no thresholds, no tail, no blind rules,
// no vice-president, no score-sheet style, no game points, no vacancy rules, and the current form.
constexpr std::uint8_t kVersions[] = {6, 14, 19, 29, 31, 37, 45, 70, 82};

// The golden league, worked on as a secretary would in every setting a file of an older version lacks
// and in every object the document keeps for the whole run: the league a fault would leak from.
QByteArray WorkedOnLeague() {
    LeagueTestDoc doc;
    ReadLeagueBytes(doc, GoldenAt(82));
    doc.m_VicePresidentName = QStringLiteral("Vera Vice-President");
    doc.m_VicePresidentPhone = QStringLiteral("0999");
    doc.m_pScoreSheetStyle->m_PrintNote = 1;
    doc.m_pScoreSheetStyle->m_pNote->m_Text = QString(343, u'n');
    doc.m_pBlindScore[2]->m_FlatGross = 201;
    doc.m_pRobot[1]->m_Average = 177;
    doc.m_pAwardRestrictions->m_Options[4] = 1;
    doc.m_PetersenPoints.m_TableC[0] = 61;
    doc.m_JuniorReport.m_ListByName = 1;
    doc.m_HtmlBackgroundImage = QStringLiteral("worked.png");
    doc.m_MaxBlindScore = 222;
    doc.m_GamePoints.fill(5);
    return LeagueBytesOf(doc);
}

TEST(LeagueReadAfterLeagueTest, ALeagueReadAfterAnyOtherSavesAsItDoesReadAlone) {
    std::vector<std::pair<std::string, QByteArray>> before = {{"the worked-on league", WorkedOnLeague()}};
    for (const std::uint8_t version : kVersions)
        before.emplace_back("version " + std::to_string(version), GoldenAt(version));

    for (const std::uint8_t version : kVersions) {
        const QByteArray league = GoldenAt(version);
        LeagueTestDoc alone;
        ReadLeagueBytes(alone, league);
        const QByteArray expected = LeagueBytesOf(alone);
        for (const auto& [name, bytes] : before) {
            SCOPED_TRACE("version " + std::to_string(version) + " after " + name);
            LeagueTestDoc doc;
            ReadLeagueBytes(doc, bytes);
            ReadLeagueBytes(doc, league);
            const QByteArray saved = LeagueBytesOf(doc);
            EXPECT_EQ(saved.size(), expected.size());
            EXPECT_TRUE(saved == expected)
                << "the saved bytes part at byte "
                << std::mismatch(saved.begin(), saved.end(), expected.begin()).first - saved.begin();
            EXPECT_EQ(doc.m_VicePresidentName, alone.m_VicePresidentName);
            EXPECT_EQ(doc.m_pScoreSheetStyle->m_pNote->m_Text, alone.m_pScoreSheetStyle->m_pNote->m_Text);
        }
    }
}

// File > New is not a read: what the wizard shows the secretary of the league before (its set-up pages) is
// still offered; only an opened league starts afresh.
TEST(LeagueReadAfterLeagueTest, ANewLeagueStillStartsFromTheSettingsOfTheLeagueBefore) {
    LeagueTestDoc doc;
    ReadLeagueBytes(doc, WorkedOnLeague());
    doc.DeleteContents();
    EXPECT_EQ(doc.m_MaxBlindScore, 222);
    EXPECT_EQ(doc.m_pBlindScore[2]->m_FlatGross, 201);
}

}  // namespace
