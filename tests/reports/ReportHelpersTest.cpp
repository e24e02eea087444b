#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "league/CFontData.h"
#include "league/CPlayer.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "platform/StandardColours.h"
#include "reports/CRepItem.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportLabels.h"
#include "reports/ReportPoints.h"
#include "reports/fontcolour/CDlg_GetColour.h"
#include "reports/fontcolour/FontColourDialogs.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/Showing.h"

namespace {

// With the recording context's default font every character is 100 twips wide and a line 240 high.
constexpr int kCharWidth = 100;
const QString kHalf = QString(QChar(0xBD));

bool HasLoneSurrogate(const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate())) return true;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate())) return true;
    }
    return false;
}

TEST(ReportTextTest, WrappingBreaksAtBlanksAndKeepsEveryCharacter) {
    const QString emoji = QStringLiteral("\U0001F3B3");  // one character, two UTF-16 units
    struct Case {
        QString text;
        int rightEdge;  // from x 0
        QStringList lines;
    };
    const std::vector<Case> cases = {
        // "abc def" fits in 700, one more character does not: the line ends at the blank before "ghi".
        {"abc def ghi", 7 * kCharWidth, {"abc def", "ghi"}},
        {"abc def ghi", 11 * kCharWidth, {"abc def ghi"}},
        // Where the first character past the edge ends a word, the line still breaks before that word.
        {"abc def ghi", 6 * kCharWidth + 50, {"abc", "def", "ghi"}},
        // The last line too.
        {"abc def", 6 * kCharWidth + 50, {"abc", "def"}},
        // A word wider than the space breaks at the edge and loses no character.
        {"abcdefghij", 4 * kCharWidth + 50, {"abcd", "efgh", "ij"}},
        // Not even one character fits: each stands on a line of its own.
        {"abc", kCharWidth / 2, {"a", "b", "c"}},
        {" ", kCharWidth / 2, {" "}},
        {"", kCharWidth, {}},
        // Broken at the text's last blank: nothing is left for another line.
        {"abc def ", 7 * kCharWidth + 50, {"abc def"}},
        // Characters outside the basic plane break between whole characters only.
        {emoji + emoji + emoji, 4 * kCharWidth + 50, {emoji + emoji, emoji}},
    };
    for (const Case& c : cases) {
        RecordingDc dc;
        const int lines = CRepItem::DrawTextWrapped(dc, 0, -720, c.text, c.rightEdge, -240);
        EXPECT_EQ(lines, std::max<int>(1, static_cast<int>(c.lines.size()))) << c.text.toStdString();
        EXPECT_EQ(CRepItem::CountWrappedLines(dc, 0, c.text, c.rightEdge), lines);
        EXPECT_EQ(dc.Texts(), c.lines) << c.text.toStdString();
        QStringList expectedLog;
        for (int i = 0; i < c.lines.size(); ++i)
            expectedLog << QStringLiteral("TextOut 0,%1 \"%2\"").arg(-720 - 240 * i).arg(c.lines[i]);
        EXPECT_EQ(dc.Log(), expectedLog);
        for (const QString& line : dc.Texts()) EXPECT_FALSE(HasLoneSurrogate(line));
    }
}

// The zoomed screen scales the page about its corner: the lines centre on the page's centre line.
TEST(ReportTextTest, WrappedLinesCentreOnThePagesCentreLineAtAnyZoom) {
    ShownLeague shown;
    shown.m_Zoom = TRUE;
    shown.m_ZoomPercent = 150;
    CRepItem item;
    item.m_Shown = &shown;
    RecordingDc dc;
    EXPECT_EQ(item.DrawTextWrappedCentred(dc, 0, -720, QStringLiteral("abc def ghij"), 700, -300), 2);
    EXPECT_EQ(dc.Log(), QStringList({"TextOut 5410,-720 \"abc def\"", "TextOut 5560,-1020 \"ghij\""}));
}

// "x text @stretch" of every text drawn, in drawing order.
QStringList DrawnWithStretch(const RecordingDc& dc) {
    QStringList drawn;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut)
            drawn << QStringLiteral("%1 %2 @%3").arg(call.points[0].x()).arg(call.text).arg(call.state.font.stretch);
    return drawn;
}

// A text wider than its slot is condensed first, down to three quarters of its width, and only then
// shortened with "…", whole characters only, a name's own mark kept whole and a blank's room kept after
// the cut. The recording context's characters are 100 twips wide, narrower in proportion to the stretch.
TEST(ReportTextTest, ATextTooWideForItsSlotIsCondensedThenShortened) {
    const QString emoji = QStringLiteral("\U0001F3B3");
    const QString dots = QStringLiteral("\u2026");
    struct Case {
        bool rightAligned;
        QString text;
        int slot;
        QString drawn;  // "x text @stretch"; empty: nothing drawn
    };
    const std::vector<Case> cases = {
        {false, "Hello", 0, "5000 Hello @100"},
        {false, "Hello", 500, "5000 Hello @100"},
        {false, "Hello", 400, "5000 Hello @80"},
        // A shortened text leaves a blank's room (75 at 75 %) free after its "…".
        {false, "Hello", 300, "5000 He" + dots + " @75"},
        {false, "Hello", 50, ""},
        {false, "Hello", 200, "5000 " + dots + " @75"},
        {false, "Jasper Dunmore (c)", 1200, "5000 Jasper Dun" + dots + " (c) @75"},
        {false, "Jasper Dunmore (cr)", 1350, "5000 Jasper Dunm" + dots + " (cr) @75"},
        {false, "Two  Words", 520, "5000 Two" + dots + " @75"},
        {false, "a" + emoji + emoji, 250, "5000 a" + dots + " @75"},
        {true, "Smith", 0, "4500 Smith @100"},
        {true, "Smith", 400, "4600 Smith @80"},
        {true, "Smith", 300, "4775 Sm" + dots + " @75"},
        {true, "Smith", 70, ""},
    };
    for (const Case& c : cases) {
        RecordingDc dc;
        if (c.rightAligned)
            CRepItem::DrawTextRightAligned(dc, 5000, -720, c.text, c.slot);
        else
            CRepItem::DrawTextClipped(dc, 5000, -720, c.text, c.slot);
        EXPECT_EQ(DrawnWithStretch(dc), c.drawn.isEmpty() ? QStringList() : QStringList(c.drawn))
            << c.text.toStdString() << " in " << c.slot;
        // The context is left in the face it was given.
        EXPECT_EQ(dc.Font().stretch, kFontStretchNormal);
    }
}

// Fitting measures a long text a few times, not once for every character it drops.
TEST(ReportTextTest, FittingALongTextMeasuresItAFewTimes) {
    class CountingDc : public RecordingDc {
    public:
        QSize GetTextExtent(const QString& text) const override {
            ++measured;
            return RecordingDc::GetTextExtent(text);
        }
        mutable int measured = 0;
    };
    CountingDc dc;
    const CRepItem::FittedText fitted = CRepItem::FitText(dc, QString(400, u'x') + QStringLiteral(" (c)"), 1000);
    EXPECT_LE(fitted.width, 1000);
    EXPECT_TRUE(fitted.text.endsWith(QStringLiteral("\u2026 (c)")));
    EXPECT_LE(dc.measured, 16);
}

// The fitting arithmetic holds for any slot and any text: a slot below nothing, of nothing, of one twip or
// of all the room an int holds; a text that is empty, that measures nothing, or that is nothing but a mark.
// Nothing drawn is wider than its slot, and a mark is whole or not drawn at all.
TEST(ReportTextTest, FittingHoldsForAnySlotAndAnyText) {
    // U+200B takes no room, as in the faces the pages are printed in.
    class ZeroWidthSpaceDc : public RecordingDc {
    public:
        QSize GetTextExtent(const QString& text) const override {
            return RecordingDc::GetTextExtent(QString(text).remove(QChar(0x200B)));
        }
    };
    const QString zeroWidth = QStringLiteral("\u200B");
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        QString text;
        int slot;
        QString fitted;
    };
    const std::vector<Case> cases = {
        {"", kMin, ""},
        {"", -1, ""},
        {"", 0, ""},
        {"", kMax, ""},
        {zeroWidth, kMin, ""},
        {zeroWidth, -1, ""},
        {zeroWidth, 0, zeroWidth},
        {zeroWidth, 1, zeroWidth},
        {zeroWidth, kMax, zeroWidth},
        {"(c)", kMin, ""},
        {"(c)", -1, ""},
        {"(c)", 0, ""},
        {"(c)", 1, ""},
        {"(c)", 200, ""},
        {"(c)", 226, "(c)"},
        {"(c)", kMax, "(c)"},
        {" (c)", 250, ""},
        {" (c)", kMax, " (c)"},
        {"Hello", kMin, ""},
        {"Hello", -1, ""},
        {"Hello", 0, ""},
        {"Hello", 1, ""},
        {"Hello", kMax, "Hello"},
    };
    for (const Case& c : cases) {
        ZeroWidthSpaceDc dc;
        const CRepItem::FittedText fitted = CRepItem::FitText(dc, c.text, c.slot);
        EXPECT_EQ(fitted.text, c.fitted) << c.text.toStdString() << " in " << c.slot;
        EXPECT_LE(fitted.width, std::max(c.slot, 0)) << c.text.toStdString() << " in " << c.slot;
        EXPECT_EQ(dc.Font().stretch, kFontStretchNormal);
    }
}

// A figure, a date, a telephone number or a mark inside a text (a closing group in brackets, or a mark the
// caller names) is drawn whole or left out whole, and the name beside it gives way first: it keeps at least
// its first character beside the mark, else the mark goes and the name takes the slot alone.
TEST(ReportTextTest, AFigureOrMarkInsideATextIsWholeOrLeftOutWhole) {
    const QString dots = QStringLiteral("\u2026");
    struct Case {
        QString text;
        QString mark;  // named by the caller; empty: the text's own closing group
        int slot;
        QString drawn;  // "text @stretch"
    };
    // The recording context's characters are 100 twips wide, 75 at the narrowest.
    const QString phone = QStringLiteral("Ann Smith  (01632 960123)");  // 25 characters
    const std::vector<Case> cases = {
        {phone, "", 2500, phone + " @100"},
        {phone, "", 2000, phone + " @80"},
        {phone, "", 1800, "Ann Sm" + dots + "  (01632 960123) @75"},
        {phone, "", 1300, "Ann Smith @100"},
        {phone, "", 500, "Ann" + dots + " @75"},
        {"Annabel  ((01632) 960123)", "", 1800, "Anna" + dots + "  ((01632) 960123) @75"},
        {"Annabel  ((01632) 960123)", "", 1300, "Annabel @100"},
        {"Kingpins (Riverside Bowl)", "", 1500, "K" + dots + " (Riverside Bowl) @75"},
        {"Kingpins (Riverside Bowl)", "", 1000, "Kingpins @100"},
        {"Jasper Dunmore (c)", "", 500, "Jasp" + dots + " @75"},
        {"Riverside Lanes", "  26 Sep 24", 2000, "Riverside Lanes  26 Sep 24 @76"},
        {"Riverside Lanes", "  26 Sep 24", 1500, "Riversi" + dots + "  26 Sep 24 @75"},
        {"Riverside Lanes", "  26 Sep 24", 900, "Riverside" + dots + " @75"},
        {"", "Sanction Number 77", 1000, " @100"},
    };
    for (const Case& c : cases) {
        RecordingDc dc;
        const CRepItem::FittedText fitted =
            c.mark.isEmpty() ? CRepItem::FitText(dc, c.text, c.slot) : FitTextWithMark(dc, c.text, c.mark, c.slot);
        EXPECT_EQ(QStringLiteral("%1 @%2").arg(fitted.text).arg(fitted.stretch), c.drawn)
            << c.text.toStdString() << " in " << c.slot;
        EXPECT_LE(fitted.width, c.slot);
    }
}

// A league's name in the heading gives way as any text, condensed first, but is cut only at a word's end:
// its season is kept whole or left out whole, never "League 20…". A first word too long for the slot is cut
// as any text, before a figure in it.
TEST(ReportTextTest, AHeadingsNameIsCutOnlyAtAWordsEnd) {
    const QString dots = QStringLiteral("\u2026");
    struct Case {
        QString text;
        int slot;
        QString drawn;  // "text @stretch"
    };
    // The recording context's characters are 100 twips wide, 75 at the narrowest; a blank's room is kept.
    const QString season = QStringLiteral("Thursday League 2025/26");  // 23 characters
    const std::vector<Case> cases = {
        {season, 2300, season + " @100"},
        {season, 1800, season + " @78"},
        // A cut between characters would keep "Thursday League 20…" here.
        {season, 1500, "Thursday League" + dots + " @75"},
        {season, 1000, "Thursday" + dots + " @75"},
        {season, 600, "Thursd" + dots + " @75"},
        {"2025/26 Winter League", 1000, "2025/26" + dots + " @75"},
        {"2025/26 Winter League", 500, dots + " @75"},
        {"Thursday \u2013 League", 1000, "Thursday" + dots + " @75"},
        {"Division2North League", 1000, "Division" + dots + " @75"},
    };
    for (const Case& c : cases) {
        RecordingDc dc;
        const CRepItem::FittedText fitted = FitWholeWords(dc, c.text, c.slot);
        EXPECT_EQ(QStringLiteral("%1 @%2").arg(fitted.text).arg(fitted.stretch), c.drawn)
            << c.text.toStdString() << " in " << c.slot;
        EXPECT_LE(fitted.width, c.slot);
    }
}

// A telephone number wider than its slot is never cut: condensed on its line where that holds, else broken
// between its groups at its blanks, as many groups a line as fit at the narrowest, each line condensed only as
// much as it needs; a group no line holds is broken between its characters. Read in order, the lines give back
// every character of the number.
TEST(ReportTextTest, ANumberWiderThanItsSlotIsCondensedThenBrokenNeverCut) {
    struct Case {
        QString number;
        int slot;
        QStringList lines;  // "text @stretch"
    };
    // The recording context's characters are 100 twips wide, 75 at the narrowest.
    const std::vector<Case> cases = {
        {"01632 960 123", 1300, {"01632 960 123 @100"}},
        {"01632 960 123", 1000, {"01632 960 123 @76"}},
        {"01632 960 123", 700, {"01632 960 @77", "123 @100"}},
        {"+44 (0)1632 960 123 ext. 45", 1200, {"+44 (0)1632 960 @80", "123 ext. 45 @100"}},
        {"01632 960 123", 400, {"01632 @80", "960 @100", "123 @100"}},
        // No blank to break at: between its characters, as many as a line holds at the narrowest.
        {"016329601234", 600, {"01632960 @75", "1234 @100"}},
        {"", 500, {" @100"}},
    };
    for (const Case& c : cases) {
        RecordingDc dc;
        QStringList drawn;
        QString read;
        for (const CRepItem::FittedText& line : NumberLines(dc, c.number, c.slot)) {
            drawn << QStringLiteral("%1 @%2").arg(line.text).arg(line.stretch);
            read += QString(line.text).remove(u' ');
            EXPECT_LE(line.width, c.slot) << line.text.toStdString();
        }
        EXPECT_EQ(drawn, c.lines) << c.number.toStdString() << " in " << c.slot;
        EXPECT_EQ(read, QString(c.number).remove(u' ')) << c.number.toStdString();
        EXPECT_EQ(dc.Font().stretch, kFontStretchNormal);
    }
}

// Two texts on one line share its room: each whole when both fit, both narrowed alike when that fits, else
// each keeps at least half and the one that needs less leaves the rest to the other.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(ReportTextTest, TwoTextsShareTheRoomOfTheirLine) {
    struct Case {
        int firstWhole, firstNarrowest, secondWhole, secondNarrowest, room;
        std::pair<int, int> slots;
    };
    const std::vector<Case> cases = {
        {300, 225, 400, 300, 1000, {600, 400}},
        {800, 600, 400, 300, 1000, {666, 334}},
        {4000, 3000, 400, 300, 1000, {700, 300}},
        {400, 300, 4000, 3000, 1000, {300, 700}},
        {4000, 3000, 4000, 3000, 1000, {500, 500}},
        {0, 0, 0, 0, 0, {0, 0}},
        {2000000000, 1500000000, 2000000000, 1500000000, 1000, {500, 500}},
        // Any room: one below nothing is none, and the ends of the range neither wrap nor overflow.
        {300, 225, 400, 300, kMin, {0, 0}},
        {300, 225, 400, 300, kMin + 1, {0, 0}},
        {300, 225, 400, 300, -1, {0, 0}},
        {0, 0, 0, 0, kMin, {0, 0}},
        {kMax, kMax, kMax, kMax, kMin, {0, 0}},
        {300, 225, 400, 300, kMax, {kMax - 400, 400}},
        {kMax, kMax, kMax, kMax, kMax, {kMax / 2, kMax - kMax / 2}},
        {kMax, 1000, kMax, 1000, kMax, {kMax / 2, kMax - kMax / 2}},
        {kMax, 0, 400, 300, kMax - 1, {kMax - 401, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareRoom(c.firstWhole, c.firstNarrowest, c.secondWhole, c.secondNarrowest, c.room), c.slots)
            << c.firstWhole << " and " << c.secondWhole << " in " << c.room;
}

// Lines and titles of any room: where a line starts near an end of the range, or its margins stand as far
// apart as they can, it breaks and fits as it does at the page's own place.
TEST(ReportTextTest, WrappingAndTitlesHoldForAnyRoom) {
    const QString text = QStringLiteral("abc def ghi");
    for (const int x : {kMin, kMin + 1, -1, 0, kMax - 7 * kCharWidth, kMax - 11 * kCharWidth}) {
        for (const int room : {7 * kCharWidth, 11 * kCharWidth}) {
            if (static_cast<long long>(x) + room > kMax) continue;
            RecordingDc dc;
            EXPECT_EQ(CRepItem::CountWrappedLines(dc, x, text, x + room), room == 7 * kCharWidth ? 2 : 1)
                << "from " << x << " in " << room;
        }
    }
    for (const BYTE align : {BYTE{0}, BYTE{1}, BYTE{2}}) {
        RecordingDc dc;
        DrawTitleAligned(dc, align, kMin, kMax, -720, text);
        ASSERT_EQ(dc.Texts(), QStringList{text}) << int(align);
    }
}

// A bowler's name too wide even condensed keeps its surname: the forename goes to its initial, condensed
// again where needed, before anything is cut; marks the item puts before or after the name stay. A name
// with nothing to initial, and every other text, is cut as before.
TEST(ReportTextTest, ABowlersForenameGoesToItsInitialBeforeTheNameIsCut) {
    const QString dots = QStringLiteral("\u2026");
    struct Case {
        bool surnameFirst;
        QString forename;
        QString surname;
        QString before;
        QString after;
        bool rightAligned;
        int slot;
        QString drawn;  // "x text @stretch"; empty: nothing drawn
    };
    const QString bart = QStringLiteral("Bartholomew");
    const QString fitz = QStringLiteral("Fitzwilliam-Hughes");
    // "Bartholomew Fitzwilliam-Hughes (c)" is 34 characters, 3400 twips whole and 2550 at 75 %.
    const std::vector<Case> cases = {
        {false, bart, fitz, "", " (c)", false, 3400, "5000 Bartholomew Fitzwilliam-Hughes (c) @100"},
        {false, bart, fitz, "", " (c)", false, 2600, "5000 Bartholomew Fitzwilliam-Hughes (c) @76"},
        {false, bart, fitz, "", " (c)", false, 2500, "5000 B. Fitzwilliam-Hughes (c) @100"},
        {false, bart, fitz, "", " (c)", false, 2000, "5000 B. Fitzwilliam-Hughes (c) @80"},
        {false, bart, fitz, "", " (c)", false, 1700, "5000 B. Fitzwilliam-H" + dots + " (c) @75"},
        {false, bart, fitz, "", " (c)", true, 2000, "3000 B. Fitzwilliam-Hughes (c) @80"},
        {false, bart, fitz, "*", "", false, 2000, "5000 *B. Fitzwilliam-Hughes @90"},
        {true, bart, fitz, "", " (c)", false, 2000, "5000 Fitzwilliam-Hughes B. (c) @80"},
        {false, "", "Fitzwilliam-Hughes-Smythe", "", "", false, 1200, "5000 Fitzwilliam-Hu" + dots + " @75"},
        {false, QStringLiteral("\U0001F3B3ric"), fitz, "", "", false, 1700, "5000 \U0001F3B3. Fitzwilliam-Hughes @77"},
    };
    for (const Case& c : cases) {
        ShownLeague league;
        league.m_SurnameFirst = c.surnameFirst ? TRUE : FALSE;
        CPlayer player(QString(), 1);
        player.m_League = &league;
        player.m_Forename = c.forename;
        player.m_Surname = c.surname;
        player.MakeFullName();
        const QString text = c.before + player.m_FullName + c.after;
        RecordingDc dc;
        if (c.rightAligned)
            DrawBowlerNameRightAligned(dc, 5000, -720, &player, text, c.slot);
        else
            DrawBowlerName(dc, 5000, -720, &player, text, c.slot);
        EXPECT_EQ(DrawnWithStretch(dc), c.drawn.isEmpty() ? QStringList() : QStringList(c.drawn))
            << text.toStdString() << " in " << c.slot;
        EXPECT_EQ(dc.Font().stretch, kFontStretchNormal);
    }
    // Team names and other texts have no forename to give up.
    RecordingDc dc;
    EXPECT_EQ(CRepItem::FitText(dc, QStringLiteral("Bartholomew Fitzwilliam-Hughes"), 1700).text,
              "Bartholomew Fitzwill" + dots);
}

// No two bowlers print alike: a shortened forename keeps the fewest letters that tell the bowler from
// the league's others of his surname ("Marg."/"Marj."), and more where cutting the surname would leave him
// printed as another ("Ba."/"Be."). The surname is cut from its end, or where no forename letter tells
// him from another, in its middle; the forename part, first or last, and the marks stay whole.
TEST(ReportTextTest, ABowlersShortenedNameTellsHimFromTheLeaguesOthers) {
    const QString dots = QStringLiteral("\u2026");
    struct Bowler {
        const char* forename;
        const char* surname;
    };
    // The league's bowlers; the name drawn is the first one's of the case unless said otherwise.
    const std::vector<Bowler> league = {
        {"Margaret", "Featherstonehaugh-Cholmondeley"},
        {"Marjorie", "Featherstonehaugh-Cholmondeley"},
        {"Bartholomew", "Fitzwilliam-Hughes"},
        {"Bernard", "Fitzwilliam-Hughson"},
        {"Ann", "Smithson-Whitworth"},
        {"Anne", "Smithson-Whitworth"},
        {"\u017Baneta", "\u00D6berg-Lindqvist"},
        {"\u017Bofia", "\u00D6berg-Lindqvist"},
        {"Zachary", "\u00D6berg-Lindqvist"},
        {"John", "Smith-Fotheringham"},
        {"John", "Smith-Fotheringham"},
        {"Harriet", "Wolstenholme-Cavendish"},
        {"Harriet", "Wolstenholme-Cavanagh"},
        {"Harriet", "Featherstonehaughley"},
        {"Harriet", "Featherstonehaughton"},
    };
    struct Case {
        const char* what;
        int bowler;  // index in the league
        bool surnameFirst;
        QString after;  // a mark the item adds
        int slot;
        QString drawn;  // "x text @stretch"
    };
    // Every character is 100 twips wide at 100 %; a cut leaves a blank's room (75 at 75 %) after the "…".
    const std::vector<Case> cases = {
        {"whole", 0, false, "", 3900, "5000 Margaret Featherstonehaugh-Cholmondeley @100"},
        {"condensed", 0, false, "", 3000, "5000 Margaret Featherstonehaugh-Cholmondeley @76"},
        {"told apart", 0, false, "", 2800, "5000 Marg. Featherstonehaugh-Cholmondeley @77"},
        {"told apart", 1, false, "", 2800, "5000 Marj. Featherstonehaugh-Cholmondeley @77"},
        {"cut, told apart", 1, false, "", 1900, "5000 Marj. Featherstonehaugh" + dots + " @75"},
        {"surname first", 0, true, "", 2800, "5000 Featherstonehaugh-Cholmondeley Marg. @77"},
        {"surname first, cut", 1, true, "", 1900, "5000 Featherstonehaugh" + dots + " Marj. @75"},
        {"mark kept", 0, false, " (c)", 2100, "5000 Marg. Featherstonehaug" + dots + " (c) @75"},
        {"surname first, mark kept", 0, true, " (c)", 2100, "5000 Featherstonehaug" + dots + " Marg. (c) @75"},
        // Alone with his surname an initial does, until the cut would print him as Bernard.
        {"initial", 2, false, "", 1800, "5000 B. Fitzwilliam-Hughes @85"},
        {"cut like another", 2, false, "", 1500, "5000 Ba. Fitzwilliam-Hu" + dots + " @75"},
        {"cut like another", 3, false, "", 1500, "5000 Be. Fitzwilliam-Hu" + dots + " @75"},
        // The letters that tell Ann from Anne are her whole forename.
        {"whole forename tells", 4, false, "", 1500, "5000 Ann Smithson-Whitw" + dots + " @75"},
        {"beyond Latin-1", 6, false, "", 1500, "5000 \u017Ba. \u00D6berg-Lindqvist @78"},
        {"beyond Latin-1", 7, false, "", 1500, "5000 \u017Bo. \u00D6berg-Lindqvist @78"},
        {"another initial", 8, false, "", 1600, "5000 Z. \u00D6berg-Lindqvist @88"},
        // Nothing in the forename tells two of one name apart: the initial it is.
        {"one name twice", 9, false, "", 1500, "5000 J. Smith-Fothering" + dots + " @75"},
        // Nor one forename given to two surnames that part only where the cut takes them: the cut keeps
        // the end from where they part, back to the start of its part where that fits.
        {"one forename", 11, false, "", 1500, "5000 H. Wolst" + dots + "-Cavendish @75"},
        {"one forename", 12, false, "", 1500, "5000 H. Wolste" + dots + "-Cavanagh @75"},
        {"one forename, surname first", 11, true, "", 1500, "5000 Wolst" + dots + "-Cavendish H. @75"},
        {"one forename, mark kept", 12, false, " (c)", 1800, "5000 H. Wolste" + dots + "-Cavanagh (c) @75"},
        {"one forename, no room for the part", 11, false, "", 900, "5000 H. W" + dots + "endish @75"},
        {"one forename, no part", 13, false, "", 1500, "5000 H. Featherstone" + dots + "ley @75"},
        {"one forename, no part", 14, false, "", 1500, "5000 H. Featherstone" + dots + "ton @75"},
        // With not even that room, a shorter end that still tells them apart, from after where they part.
        {"one forename, no room", 11, false, "", 800, "5000 H. W" + dots + "dish @75"},
        {"one forename, no room", 11, false, "", 700, "5000 H. W" + dots + "ish @75"},
    };
    for (const Case& c : cases) {
        ShownLeague shown;
        shown.m_SurnameFirst = c.surnameFirst ? TRUE : FALSE;
        WORD number = 0;
        for (const Bowler& b : league) {
            auto* player = shown.m_Players.Emplace<CPlayer>(QString(), ++number);
            player->m_League = &shown;
            player->m_Forename = QString::fromUtf8(b.forename);
            player->m_Surname = QString::fromUtf8(b.surname);
            player->MakeFullName();
        }
        const CPlayer& player = *shown.m_Players[c.bowler];
        RecordingDc dc;
        DrawBowlerName(dc, 5000, -720, &player, player.m_FullName + c.after, c.slot);
        EXPECT_EQ(DrawnWithStretch(dc), QStringList(c.drawn)) << c.what << ": " << player.m_FullName.toStdString();
    }
}

TEST(ReportTextTest, BoxIsATopEdgeOrAClosedOutline) {
    RecordingDc dc;
    CRepItem::DrawBox(dc, 720, -720, 1000, 0);
    CRepItem::DrawBox(dc, 720, -720, 1000, 200);
    EXPECT_EQ(dc.Log(), QStringList({"MoveTo 720,-720", "LineTo 720,-720 1720,-720", "MoveTo 720,-720",
                                     "LineTo 720,-720 1720,-720", "LineTo 1720,-720 1720,-920",
                                     "LineTo 1720,-920 720,-920", "LineTo 720,-920 720,-720"}));
}

TEST(ReportPointsTest, HalfPointsAndHundredths) {
    const std::vector<std::pair<int, QString>> halves = {
        {5, "2" + kHalf}, {4, "2 "}, {-3, "-1" + kHalf}, {-4, "-2 "}, {1, kHalf}, {-1, "-" + kHalf}, {0, "0 "},
    };
    for (const auto& [value, text] : halves) EXPECT_EQ(FormatHalfPoints(value), text) << value;
    const std::vector<std::pair<int, QString>> hundredths = {
        {250, "2.50"}, {7, "0.07"}, {-250, "-2.50"}, {-50, "-0.50"}, {-7, "-0.07"}, {0, "0.00"}, {-100, "-1.00"},
    };
    for (const auto& [value, text] : hundredths) EXPECT_EQ(FormatHundredthPoints(value), text) << value;
}

TEST(ReportPointsTest, HundredthsFollowTheMatchPointsRuleOfTheCompetitionShown) {
    struct Case {
        bool scratchLeague, handicapLeague, scratchPetersen, handicapPetersen, showingHandicap;
        QString points, scratchPoints, handicapPoints;  // of the value 1
    };
    const QString h = kHalf;
    const QString c = QStringLiteral("0.01");
    const std::vector<Case> cases = {
        {true, true, false, false, false, h, h, h},
        // Both competitions: Petersen points for either make both hundredths.
        {true, true, false, true, false, c, c, c},
        {true, true, true, false, true, c, c, c},
        // Scratch only: the handicap switch is stale and changes nothing.
        {true, false, false, true, false, h, h, h},
        {true, false, true, false, false, c, c, h},
        // Handicap only, showing handicap with its own switch on.
        {false, true, false, true, true, c, h, c},
        {false, true, true, false, true, h, h, h},
    };
    for (const Case& k : cases) {
        ShownLeague shown;
        shown.m_ScratchLeague = k.scratchLeague;
        shown.m_HandicapLeague = k.handicapLeague;
        shown.m_PetersenPoints.m_ScratchOn = k.scratchPetersen;
        shown.m_PetersenPoints.m_HandicapOn = k.handicapPetersen;
        Show(shown, k.showingHandicap);
        CRepItem item;
        item.m_Shown = &shown;
        const std::string label = std::to_string(&k - cases.data());
        EXPECT_EQ(item.FormatPoints(1), k.points) << label;
        EXPECT_EQ(item.FormatScratchPoints(1), k.scratchPoints) << label;
        EXPECT_EQ(item.FormatHandicapPoints(1), k.handicapPoints) << label;
        EXPECT_EQ(item.FormatPointsOrBlank(0), k.points == h ? QStringLiteral(" ") : QStringLiteral("0.00")) << label;
    }
    CRepItem orphan;
    EXPECT_EQ(orphan.FormatPoints(5), "2" + kHalf);
    EXPECT_EQ(orphan.FormatPointsOrBlank(0), " ");
}

TEST(ReportLabelsTest, TablesAndColours) {
    EXPECT_EQ(GetCategoryFilterLabel(3), "All");
    EXPECT_EQ(GetStandingsTypeName(4), "Pyramid Handicap");
    EXPECT_EQ(GetPlayerStatName(4), "Games > Av");
    EXPECT_EQ(GetPlayerStatName(10), "Game 4");
    EXPECT_EQ(GetTeamStatName(3), "PinFall");
    EXPECT_EQ(GetScoreBasisLabel(2), "> Avg");
    for (int outside : {-1, 11}) EXPECT_TRUE(GetPlayerStatName(outside).isEmpty());
    EXPECT_TRUE(GetCategoryFilterLabel(4).isEmpty());

    const std::vector<int> html = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                   0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (std::size_t i = 0; i < kStandardColours.size(); ++i) EXPECT_EQ(ColourToHtml(kStandardColours[i]), html[i]);
}

CFontData Font(int points, bool bold, COLORREF colour = 0) {
    CFontData font;
    font.m_PointSize = static_cast<BYTE>(points);
    font.m_Height = static_cast<std::int16_t>(-20 * points);
    font.m_Bold = bold ? 1 : 0;
    font.m_Colour = colour;
    return font;
}

TEST(ReportHtmlTest, CellsAndBlocksWriteTheirTagsInOrder) {
    struct Case {
        void (*write)(HtmlWriter&, const CFontData&, const HtmlContent&);
        CFontData font;
        QString expected;
    };
    const std::vector<Case> cases = {
        {&CRepItem::WriteHtmlCellLeft, Font(12, true),
         "<td align=left><b><font face='Arial'><font color='#000000'><font SIZE=+2>Total</font></font></font></b>"
         "</td>\n"},
        {&CRepItem::WriteHtmlCellCentre, Font(8, false, RGB(0, 0, 128)),
         "<td align=center><font face='Arial'><font color='#000080'><font SIZE=-2>Total</font></font></font></td\n>"},
        {&CRepItem::WriteHtmlCellRight, Font(10, true, RGB(255, 0, 0)),
         "<td align=right><b><font face='Arial'><font color='#FF0000'>Total</font></font></b>\n</td>\n"},
        {&CRepItem::WriteHtmlDivLeft, Font(11, true),
         "<div align=left>\n<font face='Arial'><font color='#000000'><b>\n<font size=+1>Total</font></font></font>"
         "</b>\n</div>\n"},
        {&CRepItem::WriteHtmlDivCentre, Font(10, false),
         "<div align=center>\n<font face='Arial'><font color='#000000'>Total</font></font></div>\n"},
        {&CRepItem::WriteHtmlDivRight, Font(9, false),
         "<div align=right>\n<font face='Arial'><font color='#000000'><font size=-1>Total</font></font></font>"
         "</div>\n"},
    };
    for (const Case& c : cases) {
        HtmlWriter html;
        c.write(html, c.font, QStringLiteral("Total"));
        EXPECT_EQ(html.Html(), c.expected);
    }
}

TEST(ReportHtmlTest, LeagueTextIsEscapedAndProgramMarkupPassesAsItIs) {
    CFontData font = Font(10, false);
    font.m_FaceName = QStringLiteral("Bob's <Face>");
    HtmlWriter html;
    CRepItem::WriteHtmlCellLeft(
        html, font,
        HtmlContent::Markup(QStringLiteral("President&nbsp;&nbsp;")) + QStringLiteral("<&> \"\u0141ukasz\""));
    EXPECT_EQ(html.Html(),
              "<td align=left><font face='Bob&#39;s &lt;Face&gt;'><font color='#000000'>President&nbsp;&nbsp;"
              "&lt;&amp;&gt; &quot;&#321;ukasz&quot;</font></font></td>\n");
}

using ReportChooserTest = HeadlessUiTest;

TEST_F(ReportChooserTest, FontChoiceIsStoredInTwipsAndPoints) {
    CFontData font = Font(10, true, RGB(0, 0, 128));
    font.m_TextHeight = -276;
    FontChoice chosen;
    chosen.face = QStringLiteral("Times New Roman");
    chosen.pointSizeTenths = 120;
    chosen.screenHeight = -16;
    chosen.weight = 400;
    chosen.underline = true;
    chosen.colour = RGB(255, 0, 0);
    host.ExpectFont(chosen);
    EXPECT_TRUE(ChooseReportFont(font));
    ASSERT_EQ(host.FontRequests().size(), 1u);
    EXPECT_EQ(host.FontRequests()[0].face, "Arial");
    EXPECT_EQ(host.FontRequests()[0].pointSizeTenths, 100);
    EXPECT_EQ(host.FontRequests()[0].weight, 700);
    EXPECT_EQ(host.FontRequests()[0].colour, RGB(0, 0, 128));
    EXPECT_EQ(font.m_Height, -240);
    EXPECT_EQ(font.m_PointSize, 12);
    EXPECT_EQ(font.m_FaceName, "Times New Roman");
    EXPECT_EQ(font.m_ScreenHeight, -16);
    EXPECT_EQ(font.m_Bold, 0);
    EXPECT_EQ(font.m_Underline, 1);
    EXPECT_EQ(font.m_Italic, 0);
    EXPECT_EQ(font.m_Colour, RGB(255, 0, 0));
    EXPECT_EQ(font.m_TextHeight, 0);

    // Only the bold weight itself is bold; sizes stay within what the record's point size byte holds.
    chosen.weight = 800;
    chosen.pointSizeTenths = 4000;
    host.ExpectFont(chosen);
    EXPECT_TRUE(ChooseReportFont(font));
    EXPECT_EQ(font.m_Bold, 0);
    EXPECT_EQ(font.m_PointSize, 255);
    EXPECT_EQ(font.m_Height, -5118);
    chosen.weight = 700;
    chosen.pointSizeTenths = 0;
    host.ExpectFont(chosen);
    EXPECT_TRUE(ChooseReportFont(font));
    EXPECT_EQ(font.m_Bold, 1);
    EXPECT_EQ(font.m_PointSize, 1);
    EXPECT_EQ(font.m_Height, -20);

    const CFontData before = font;
    host.ExpectFont(std::nullopt);
    EXPECT_FALSE(ChooseReportFont(font));
    EXPECT_EQ(font.m_Height, before.m_Height);
    EXPECT_EQ(font.m_FaceName, before.m_FaceName);
}

TEST_F(ReportChooserTest, ColourChooserKeepsThePresetOnCancel) {
    using C = CDlg_GetColour;
    host.ExpectDialog<C>([](C& dlg) {
        DialogDriver user(dlg);
        user.Select(C::kIdList, dlg.Item(C::kIdList).FindStringExact(QStringLiteral("Green")));
        user.PressEnter();
    });
    EXPECT_EQ(ChooseColour(RGB(255, 0, 0)), RGB(0, 128, 0));
    host.ExpectDialog<C>([](C& dlg) {
        DialogDriver user(dlg);
        user.Select(C::kIdList, dlg.Item(C::kIdList).FindStringExact(QStringLiteral("Green")));
        user.PressEscape();
    });
    EXPECT_EQ(ChooseColour(RGB(255, 0, 0)), RGB(255, 0, 0));
}

}  // namespace
