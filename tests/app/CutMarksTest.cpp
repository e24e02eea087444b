#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "app/PageFaults.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/ReportFont.h"
#include "reports/CRepItem.h"
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

// Hebrew and Arabic texts cut short by each rule that cuts a text (any text, a team's name, a bowler's, the
// league's name in the page heading, a venue beside a name), and names that mix directions, at 10 and 20 points through
// the real metrics: a reader of the text finds its "…" where the cut is, at the text's reading end inside its own room,
// and a mark after the text stays after it. The page is kept as cut-marks.png when asked for.
namespace {

const QString kHebrewTeam = QString::fromUtf16(
    u"\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF \u05D4\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2 \u05E9\u05DC "
    u"\u05D7\u05D9\u05E4\u05D4 \u05E6\u05E4\u05D5\u05DF \u2013 \u05DC\u05D9\u05D2\u05EA "
    u"\u05D7\u05DE\u05D9\u05E9\u05D9");
const QString kArabicTeam = QString::fromUtf16(
    u"\u0646\u0627\u062F\u064A \u0628\u064A\u0631\u0648\u062A \u0627\u0644\u062C\u0646\u0648\u0628\u064A "
    u"\u0644\u0644\u0628\u0648\u0644\u064A\u0646\u063A \u2013 \u0627\u0644\u062F\u0648\u0631\u064A");
const QString kHebrewForename = QString::fromUtf16(u"\u05D0\u05D1\u05E8\u05D4\u05DD");
const QString kHebrewSurname = QString::fromUtf16(
    u"\u05D1\u05DF-\u05D2\u05D5\u05E8\u05D9\u05D5\u05DF \u05E8\u05D5\u05D6\u05E0\u05D1\u05DC\u05D5\u05DD");
const QString kArabicForename = QString::fromUtf16(u"\u0639\u0628\u062F \u0627\u0644\u0631\u062D\u0645\u0646");
const QString kArabicSurname =
    QString::fromUtf16(u"\u0627\u0644\u062D\u0633\u064A\u0646\u064A \u0627\u0644\u0628\u064A\u0631\u0648\u062A\u064A");
// Read left to right by its first word, and right to left by its first word.
const QString kMixedLeftToRight = QString::fromUtf16(
    u"Thursday \u05DE\u05D5\u05E2\u05D3\u05D5\u05DF \u05D4\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2 \u05E9\u05DC "
    u"\u05D7\u05D9\u05E4\u05D4");
const QString kMixedRightToLeft = QString::fromUtf16(u"\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF Thursday Night Strikers");
// Overrides and an embedding typed into a name, the cut falling inside them: the "…" stands at the reading end
// of the name, whichever way the control turned the letters before it.
const QString kLatinOverridden = QString::fromUtf16(u"\u202EThursday Night Strikers\u202C Lanes");
const QString kHebrewOverridden = QString::fromUtf16(
    u"\u202D\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF \u05D4\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2 "
    u"\u05E9\u05DC \u05D7\u05D9\u05E4\u05D4\u202C");
const QString kLatinEmbeddedRightToLeft = QString::fromUtf16(u"Eastbridge \u202BRoyal Mail Strikers Club");
// Venues with an embedding the secretary typed, closed and left open, the cut falling inside it.
const QString kVenuesEmbedded[] = {
    QString::fromUtf16(u"Eastbridge \u202BRoyal Mail Bowling Centre and Lanes\u202C Harbourside"),
    QString::fromUtf16(u"Harbourside \u202BLakeside Superbowl Entertainment Centre"),
    QString::fromUtf16(u"\u202B\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2 \u05D4\u05E8\u05E6\u05DC\u05D9\u05D4 "
                       u"\u05E6\u05E4\u05D5\u05DF \u05D5\u05D4\u05E1\u05D1\u05D9\u05D1\u05D4\u202C Lanes")};

TEST(CutMarksTest, ACutTextShowsItsMarkAtItsReadingEnd) {
    ShownLeague shown;
    const QString texts[] = {kHebrewTeam,      kArabicTeam,       kMixedLeftToRight,        kMixedRightToLeft,
                             kLatinOverridden, kHebrewOverridden, kLatinEmbeddedRightToLeft};
    constexpr int kTeams = static_cast<int>(std::size(texts));
    LeagueBuilder(shown).Teams(kTeams, 1);
    for (int t = 0; t < kTeams; ++t) shown.m_Teams[t]->m_Name = texts[t];
    CPlayer* hebrew = shown.FindPlayer(shown.m_Teams[0]->m_Members[0]);
    CPlayer* arabic = shown.FindPlayer(shown.m_Teams[1]->m_Members[0]);
    ASSERT_TRUE(hebrew && arabic);
    hebrew->m_Forename = kHebrewForename;
    hebrew->m_Surname = kHebrewSurname;
    arabic->m_Forename = kArabicForename;
    arabic->m_Surname = kArabicSurname;
    for (CPlayer* player : {hebrew, arabic}) player->MakeFullName();

    // Each way a text is cut: the text given, and how it is drawn into a slot from x.
    struct Cut {
        QString given;
        std::function<void(ReportDc&, int x, int y, int slot)> draw;
        int share = 40;  // the slot, in hundredths of the text's narrowest width
    };
    std::vector<Cut> cuts;
    for (const QString& text : texts) {
        cuts.push_back(
            {text, [text](ReportDc& dc, int x, int y, int slot) { CRepItem::DrawTextClipped(dc, x, y, text, slot); }});
        cuts.push_back({text, [text](ReportDc& dc, int x, int y, int slot) {
                            CRepItem::DrawFitted(dc, x, y, FitWholeWords(dc, text, slot));
                        }});
    }
    for (int t = 0; t < kTeams; ++t) {
        const CTeam* team = shown.m_Teams[t];
        for (const QString& before : {QString(), QStringLiteral("Lane 12 ")})
            cuts.push_back({before + team->m_Name, [team, before](ReportDc& dc, int x, int y, int slot) {
                                DrawTeamName(dc, x, y, team, before + team->m_Name, slot);
                            }});
    }
    // A bowler's name with the venue beside it in brackets, shortened there.
    const CPlayer* latin = shown.FindPlayer(shown.m_Teams[kTeams - 1]->m_Members[0]);
    ASSERT_NE(latin, nullptr);
    for (const QString& venue : kVenuesEmbedded)
        cuts.push_back({latin->m_FullName + " (" + venue + ")",
                        [latin, venue](ReportDc& dc, int x, int y, int slot) {
                            CRepItem::DrawFitted(dc, x, y,
                                                 FitBowlerNameBeside(dc, latin, latin->m_FullName, venue, slot));
                        },
                        80});
    for (const CPlayer* player : {hebrew, arabic})
        for (const QString& after : {QString(), QStringLiteral(" (c)")})
            cuts.push_back({player->m_FullName + after, [player, after](ReportDc& dc, int x, int y, int slot) {
                                DrawBowlerName(dc, x, y, player, player->m_FullName + after, slot);
                            }});

    QImage image = BlankReportPage();
    // What each cut drew, and the slot it had.
    std::vector<std::pair<std::vector<PaintedText>, int>> drawn;
    {
        TextKeepingDc dc(image, true);
        int y = kReportFirstItemTop;
        for (const int points : {10, 20}) {
            ReportFont font;
            font.height = -20 * points;
            dc.SelectFont(font);
            for (const Cut& cut : cuts) {
                // The slot a share of the text's narrowest width (two fifths; a venue's four fifths, so that
                // the cut falls inside its embedding): every text is cut.
                const int slot = NarrowestWidth(dc, cut.given) * cut.share / 100;
                cut.draw(dc, kReportLeftEdge, y, slot);
                drawn.emplace_back(std::move(dc.painted), slot);
                dc.painted.clear();
                y -= points * 22;
            }
        }
    }
    const KeptPage kept(image, QStringLiteral("cut-marks.png"));
    QStringList faults;
    for (const auto& [painted, slot] : drawn) {
        ASSERT_EQ(painted.size(), 1u);
        const PaintedText& text = painted.front();
        EXPECT_TRUE(text.text.contains(u'\u2026')) << text.text.toStdString();
        EXPECT_LT(text.ink.right(), kReportLeftEdge + slot) << text.text.toStdString();
        faults << CutMarkFaults(text);
    }
    EXPECT_TRUE(NoFaults(faults));
}

}  // namespace
