/*
 * Pins down what report items share and where single item classes differ: their names and kind
 * numbers, their stored bytes, their height, the base fields they copy and the league font slots
 * they start from. Most tests build an item directly, call one method and compare the result with
 * literal values, so a changed name, slot or byte shows up here. The font tests first attach a
 * ShownLeague through m_Shown, because ApplyDefaultFonts reads its slots from there. The last test
 * covers HtmlWriter, the writer that items are handed in WriteHTML.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ReportTestSupport.h"
#include "league/FontSlot.h"
#include "platform/RecordingDc.h"
#include "reports/CRepItem.h"
#include "reports/CRepItem_Heading.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Page.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/CRepItem_line.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/RepItemKind.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomItem.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_PlayerItem.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"

namespace {

using CRepItemTest = FileVersionTest;

// GetName on a plain CRepItem depends on the kind number alone. Kinds 2 to 22 have names; the
// samples on either side, 0, 1, 23 and up to 255, must fall back to "Unknown" rather than fail.
TEST_F(CRepItemTest, BaseNamesComeFromTheKindTable) {
    const std::vector<std::pair<int, QString>> cases = {
        {0, "Unknown"},
        {1, "Unknown"},
        {2, "Standings"},
        {3, "Players Stats"},
        {4, "Individual Hi Stats"},
        {5, "Team Hi Stats"},
        {6, "Prev Round Hi Stats"},
        {7, "Secretary's note"},
        {8, "New Page"},
        {9, "Line"},
        {10, "Fixtures for next round"},
        {11, "League Officers"},
        {12, "Results Summary"},
        {13, "SubHeading"},
        {14, "Floating Subs"},
        {15, "Awards"},
        {16, "Date"},
        {17, "Outstanding Matches"},
        {18, "Custom Standings"},
        {19, "Custom Player Stats"},
        {20, "Best Games/Series"},
        {21, "Round Analysis"},
        {22, "Average Busters"},
        {23, "Unknown"},
        {27, "Unknown"},
        {43, "Unknown"},
        {46, "Unknown"},
        {255, "Unknown"},
    };
    for (const auto& [kind, name] : cases) {
        // The cast lets the table hold numbers outside the named range, such as 255, which the
        // constructor has to accept as they are.
        CRepItem item(static_cast<RepItemKind>(kind));
        EXPECT_EQ(item.GetName(), name) << "kind " << kind;
    }
}

// A derived class may answer with a name that differs from the table for the same kind. Kind 1 is
// "Unknown" on a plain item but "League Heading" here, and kind 12 changes from "Results Summary"
// to "Result Summary " with a trailing space, which the exact comparison requires.
TEST_F(CRepItemTest, ItemClassesAnswerWithTheirOwnNames) {
    struct Case {
        // A factory rather than an instance, so that one table can hold unrelated item classes and
        // each row gets a freshly constructed object whose defaults can be checked.
        std::function<std::unique_ptr<CRepItem>()> make;
        int kind;
        QString name;
    };
    const std::vector<Case> cases = {
        {Maker<CRepItem_Heading>(), 1, "League Heading"},
        {Maker<CRepItem_Standings>(), 2, "Standings"},
        {Maker<CRepItem_PlayerStats>(), 3, "Players Stats"},
        {Maker<CRepItem_HiPlayers>(), 4, "Individual Hi Stats"},
        {Maker<CRepItem_HiTeam>(), 5, "Team Hi Stats"},
        {Maker<CRepItem_HiWeek>(), 6, "Prev Round Hi Stats"},
        {Maker<CRepItem_Notes>(), 7, "Secretary's note"},
        {Maker<CRepItem_Page>(), 8, "New Page"},
        {Maker<CRepItem_line>(), 9, "Line"},
        {Maker<CRepItem_FixWeek>(), 10, "Fixtures for next round"},
        {Maker<CRepItem_Officers>(), 11, "League Officers"},
        {Maker<CRepItem_ResultSummary>(), 12, "Result Summary "},
        {Maker<CRepItem_SubHeading>(), 13, "SubHeading"},
        {Maker<CRepItem_Floaters>(), 14, "Floating Subs"},
        {Maker<CRepItem_Awards>(), 15, "Awards"},
        {Maker<CRepItem_Date>(), 16, "Date"},
        {Maker<CRepItem_LateGames>(), 17, "Outstanding Matches"},
        {Maker<CRepItem_CustomStandings>(), 18, "Custom Standings"},
        {Maker<CRepItem_CustomPlayerStats>(), 19, "Custom Player Stats"},
        // Its own name, unlike the kind table's "Best Games/Series".
        {Maker<CRepItem_best>(), 20, "Best Game/Series"},
        {Maker<CRepItem_Analysis1>(), 21, "Round Analysis"},
        {Maker<CRepItem_AvgBusters>(), 22, "Average Busters"},
        // The columns of the two custom tables answer as plain items.
        {Maker<CRepItem_CustomItem>(), 0, "Unknown"},
        {Maker<CRepItem_PlayerItem>(), 0, "Unknown"},
        {Maker<CRepItem_ScoreSheet>(), 27, "Unknown"},
    };
    for (const Case& c : cases) {
        auto item = c.make();
        EXPECT_EQ(item->m_Kind, c.kind) << c.name.toStdString();
        // A new item starts on page 1, not 0, whatever its class.
        EXPECT_EQ(item->m_Page, 1);
        EXPECT_EQ(item->GetName(), c.name);
    }
}

TEST_F(CRepItemTest, PlainItemStoresOneByteAfterItsObjectRecordAndKeepsAnyKind) {
    CRepItem item(RepItemKind::HiTeam);
    Archive out;
    // The version is set before the object is written, so the expected bytes below are those for
    // version 82.
    out.SetVersion(82);
    out.WriteObject(&item);
    // HiTeam is kind 5, so the whole record is the class header for CRepItem followed by the
    // single byte 5. Any further field written by the base would break this match.
    const QByteArray expected = ByteBuilder().NewClass("CRepItem").B(5);
    EXPECT_EQ(out.Bytes().toHex(), expected.toHex());

    // Kinds outside the table read as they stand: a plain item has no kind of its own.
    Archive in(ByteBuilder().NewClass("CRepItem").B(43));
    // The allow list names CRepItem alone, the one class this stream holds.
    auto read = in.ReadObject(AllowList<CRepItem>::Of<CRepItem>());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_Kind, 43);
    EXPECT_EQ(read->GetName(), "Unknown");
    // Reaching the end shows that the reader took exactly the one kind byte, matching what the
    // writer produces.
    EXPECT_TRUE(in.AtEnd());
}

TEST_F(CRepItemTest, BaseMeasuresTheDefaultHeightAndDrawsNothing) {
    RecordingDc dc;
    HtmlWriter html;
    // An unnamed kind, a named one and one just past the table: the base result must not vary with
    // the kind.
    for (int kind : {0, 5, 23}) {
        CRepItem item(static_cast<RepItemKind>(kind));
        EXPECT_EQ(item.GetHeight(dc), -432);
        item.Draw(dc, PrintInfo{});
        item.WriteHTML(html);
    }
    // Checked after the loop, so one stray call or character from any of the three kinds fails the
    // test.
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_TRUE(html.Html().isEmpty());
    CRepItem_Page page;
    // The page item replaces the base height with its own, far larger one. Heights are negative in
    // both cases, so code that adds them up must keep the sign.
    EXPECT_EQ(page.GetHeight(dc), -16560);
}

using CRepItemEditTest = HeadlessUiTest;

// The message has to be expected before Edit runs, and each of the two Edit calls is given its own
// expectation. The second item shows that a derived class without settings gives the same answer
// as the base.
TEST_F(CRepItemEditTest, ItemsWithoutSettingsSayThereIsNothingToEdit) {
    host.ExpectMessage(QStringLiteral("Nothing worth editing."));
    CRepItem(RepItemKind::HiTeam).Edit();
    host.ExpectMessage(QStringLiteral("Nothing worth editing."));
    CRepItem_Officers().Edit();
}

TEST_F(CRepItemTest, CopyBaseTakesDocumentPositionAndGeneratedFlag) {
    ShownLeague shown;
    CRepItem from(RepItemKind::Line);
    from.m_Shown = &shown;
    from.m_X = 720;
    from.m_Y = -1440;
    from.m_Page = 3;
    from.m_Spare = 9;
    from.m_Generated = TRUE;
    CRepItem to;
    to.CopyBase(from);
    // The pointer itself is copied, so both items refer to the same league, which must outlive
    // them; here it is declared first and therefore destroyed last.
    EXPECT_EQ(to.m_Shown, &shown);
    EXPECT_EQ(to.m_X, 720);
    EXPECT_EQ(to.m_Y, -1440);
    // The kind travels too: Line is 9, and the target was built without naming a kind.
    EXPECT_EQ(to.m_Kind, 9);
    EXPECT_EQ(to.m_Page, 3);
    EXPECT_EQ(to.m_Spare, 9);
    EXPECT_EQ(to.m_Generated, TRUE);
}

TEST_F(CRepItemTest, DefaultFontsComeFromTheSlotsOfEachKind) {
    ShownLeague shown;
    // Each slot is filled with a sample made from its own index, so the font an item ends up with
    // tells which slot it was read from.
    for (int slot = 0; slot < FontSlot::kCount; ++slot)
        shown.m_pFontSlots[static_cast<std::size_t>(slot)] = std::make_unique<CFontData>(SampleFont(slot));
    auto slot = [](int s) { return SampleFont(s); };

    CRepItem_SubHeading sub;
    CRepItem_Notes note;
    CRepItem_ResultSummary summary;
    CRepItem_LateGames late;
    CRepItem_FixWeek fix;
    CRepItem_Date date;
    CRepItem_Floaters floaters;
    CRepItem_CustomPlayerStats stats;
    // Set before the defaults are applied; slots 8 and 9 expected at the end are those for a table
    // two columns across.
    stats.m_ColumnsAcross = 2;
    // The list type is spelled out because the pointers have different derived types and none
    // could be deduced. Calling through the base pointer also proves that ApplyDefaultFonts
    // dispatches to each class.
    for (CRepItem* item :
         std::initializer_list<CRepItem*>{&sub, &note, &summary, &late, &fix, &date, &floaters, &stats}) {
        item->m_Shown = &shown;
        item->ApplyDefaultFonts();
    }
    // Slot numbers are not kind numbers. The subheading happens to have 13 for both, but the date
    // item is kind 16 and reads slot 12, and the notes item is kind 7 and reads 26 and 27.
    EXPECT_TRUE(SameStoredFont(sub.m_Font, slot(13)));
    EXPECT_TRUE(SameStoredFont(note.m_TitleFont, slot(26)));
    EXPECT_TRUE(SameStoredFont(note.m_TextFont, slot(27)));
    EXPECT_TRUE(SameStoredFont(summary.m_HeaderFont, slot(28)));
    EXPECT_TRUE(SameStoredFont(summary.m_DetailFont, slot(29)));
    EXPECT_TRUE(SameStoredFont(summary.m_WinFont, slot(30)));
    EXPECT_TRUE(SameStoredFont(summary.m_LoseFont, slot(31)));
    EXPECT_TRUE(SameStoredFont(late.m_HeaderFont, slot(24)));
    EXPECT_TRUE(SameStoredFont(late.m_DetailFont, slot(25)));
    EXPECT_TRUE(SameStoredFont(fix.m_HeaderFont, slot(14)));
    EXPECT_TRUE(SameStoredFont(fix.m_DetailFont, slot(15)));
    EXPECT_TRUE(SameStoredFont(date.m_Font, slot(12)));
    EXPECT_TRUE(SameStoredFont(floaters.m_TitleFont, slot(32)));
    EXPECT_TRUE(SameStoredFont(floaters.m_HeaderFont, slot(33)));
    EXPECT_TRUE(SameStoredFont(floaters.m_DetailFont, slot(34)));
    EXPECT_TRUE(SameStoredFont(stats.m_HeaderFont, slot(8)));
    EXPECT_TRUE(SameStoredFont(stats.m_DetailFont, slot(9)));
}

TEST_F(CRepItemTest, DefaultFontsNeedADocumentWithTheSlots) {
    // This item is never given a league, so applying defaults must return with its fonts
    // unchanged.
    CRepItem_Notes orphan;
    orphan.ApplyDefaultFonts();
    EXPECT_TRUE(SameStoredFont(orphan.m_TitleFont, CFontData{}));

    // A league whose slots are gone (emptied, not yet read) leaves the fonts alone instead of failing.
    ShownLeague shown;
    // Only the body slot is filled. Without the title slot neither font is taken, not even the
    // body font that is available, so the title slot decides whether anything happens.
    shown.m_pFontSlots[FontSlot::SecretaryNotesDets] = std::make_unique<CFontData>(SampleFont(1));
    CRepItem_Notes note;
    note.m_Shown = &shown;
    note.ApplyDefaultFonts();
    EXPECT_TRUE(SameStoredFont(note.m_TitleFont, CFontData{}));
    EXPECT_TRUE(SameStoredFont(note.m_TextFont, CFontData{}));

    // Only the title slot: the title takes it, the body keeps its font.
    shown.m_pFontSlots[FontSlot::SecretaryNotesDets].reset();
    shown.m_pFontSlots[FontSlot::SecretaryNotesHddr] = std::make_unique<CFontData>(SampleFont(2));
    // The same item is used again. Its fonts are still the defaults after the previous call, so an
    // unchanged body font here means the empty slot was skipped.
    note.ApplyDefaultFonts();
    EXPECT_TRUE(SameStoredFont(note.m_TitleFont, SampleFont(2)));
    EXPECT_TRUE(SameStoredFont(note.m_TextFont, CFontData{}));
}

// The measured text height is part of what CopyFrom carries over, along with the font it belongs
// to.
TEST_F(CRepItemTest, CopyingAFontKeepsItsMeasurement) {
    CRepItem_Notes from;
    from.m_TitleFont.m_TextHeight = -276;
    CRepItem_Notes to;
    to.CopyFrom(from);
    EXPECT_EQ(to.m_TitleFont.m_TextHeight, -276);
}

// League text is escaped and markup is not; through either, every character beyond ASCII (a Latin-1 one
// too) is a numeric reference.
TEST_F(CRepItemTest, HtmlEscapesLeagueTextButNotMarkup) {
    HtmlWriter html;
    html.Markup(u"<td align=left>");
    // The last character lies beyond 16 bits, so QString holds it as two units, D83C and DFB3. The
    // writer must join them into one code point, 0x1F3B3, and write the single reference &#127923;
    // instead of two.
    html.Text(QStringLiteral("Pins & <Needles> \"A\" 'B' caf\u00E9 \u20AC \U0001F3B3"));
    // Quotes and angle brackets pass through markup untouched, while 0xBD and 0xA9 still become
    // &#189; and &#169;, which leaves the output pure ASCII.
    html.Markup(QStringLiteral("<b title=\"3\u00BD\">\u00A9</b>"));
    html.Markup(u"</td>");
    EXPECT_EQ(html.Html(), QStringLiteral("<td align=left>Pins &amp; &lt;Needles&gt; &quot;A&quot; &#39;B&#39; "
                                          "caf&#233; &#8364; &#127923;<b title=\"3&#189;\">&#169;</b></td>"));
}

}  // namespace
