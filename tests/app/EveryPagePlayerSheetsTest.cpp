#include <gtest/gtest.h>

#include <QDate>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "app/EveryPageFixture.h"
#include "league/FontSlot.h"
#include "league/NameTables.h"

// A bowler's record sheets, by bowler and by team, at the general fonts a secretary sets: the general
// detail font prints the sheet's details and rows, the general header its name line and the round table's
// captions. Each font set on its own, at the sizes and faces secretaries set them, every page as posted.
namespace {

using namespace every_page;

struct GeneralFont {
    const char* name;
    void (*apply)(CFontData& font);
};

void SetFace(CFontData& font, const char* face) {
    font.m_FaceName = QLatin1String(face);
    font.m_TextHeight = 0;
}

// The fonts as set; "Set All Hddr Fonts" with a 12 pt bold header, 14 and 24 pt, and typewriter faces (the
// metric twin of the usual one among them); then the other ways the fonts test sets a font.
const GeneralFont kGeneralFonts[] = {
    {"as set", [](CFontData&) {}},
    {"12 pt bold",
     [](CFontData& f) {
         SetPoints(f, 12);
         f.m_Bold = 1;
     }},
    {"14 pt", [](CFontData& f) { SetPoints(f, 14); }},
    {"24 pt", [](CFontData& f) { SetPoints(f, 24); }},
    {"Liberation Mono 10",
     [](CFontData& f) {
         SetFace(f, "Liberation Mono");
         SetPoints(f, 10);
     }},
    {"Nimbus Mono PS 11 bold",
     [](CFontData& f) {
         SetFace(f, "Nimbus Mono PS");
         SetPoints(f, 11);
         f.m_Bold = 1;
     }},
    {"6 pt", [](CFontData& f) { SetPoints(f, 6); }},
    {"18 pt bold italic",
     [](CFontData& f) {
         SetPoints(f, 18);
         f.m_Bold = 1;
         f.m_Italic = 1;
     }},
    {"20 pt", [](CFontData& f) { SetPoints(f, 20); }},
    {"DejaVu Sans 16 pt",
     [](CFontData& f) {
         SetFace(f, "DejaVu Sans");
         SetPoints(f, 16);
     }},
    {"DejaVu Serif", [](CFontData& f) { SetFace(f, "DejaVu Serif"); }},
    {"a face not installed", [](CFontData& f) { SetFace(f, "Quorvel Missing Face"); }}};

const int kGeneralSlots[] = {FontSlot::GeneralDetail, FontSlot::GeneralHeader};

bool PlayerSheets(const QString& display) {
    return display.startsWith(QLatin1String("player sheets"));
}

class EveryPagePlayerSheetsTest : public EveryPageFitsTest {
protected:
    // The sheets' pages with each general font set on its own, in each of the ways above: every page as
    // posted, the round table's captions never cut, and no rule of the graph's box through a text.
    QStringList CheckSheetsAtEachGeneralFont(const QString& prefix) {
        TextRule rule = PostedRuleTellingNamesApart();
        rule.clearOfRules = true;
        rule.headings << QStringLiteral("Rnd") << QStringLiteral("Date") << QStringLiteral("Hcp")
                      << QStringLiteral("Ser") << QStringLiteral("Pins") << QStringLiteral("Opponents");
        for (int game = 1; game <= CFixture::kMaxGames; ++game) rule.headings << QStringLiteral("G%1").arg(game);
        QStringList faults;
        for (const int slot : kGeneralSlots) {
            auto& font = doc.m_pFontSlots[static_cast<std::size_t>(slot)];
            if (!font) font = std::make_unique<CFontData>();
            for (const GeneralFont& change : kGeneralFonts) {
                // The fonts dialog names both slots alike; the number tells them apart.
                const QString name = QStringLiteral("%1 %2 (font slot %3) %4")
                                         .arg(prefix, kFontSlotNames[static_cast<std::size_t>(slot)])
                                         .arg(slot)
                                         .arg(QLatin1String(change.name));
                SCOPED_TRACE(name.toStdString());
                const CFontData kept = *font;
                change.apply(*font);
                int shown = 0;
                ShowEveryDisplay(PlayerSheets, [&](const QString& display, const CRepForm*) {
                    ++shown;
                    for (const QString& fault : CheckEveryPage(display, rule, name))
                        faults << name + QStringLiteral(": ") + fault;
                });
                EXPECT_EQ(shown, 2);
                *font = kept;
            }
        }
        return faults;
    }

    // The rows' dates of every page of the display shown, in page order.
    QStringList RowDates() {
        QStringList dates;
        for (const QStringList& page : RowDatesByPage()) dates << page;
        return dates;
    }
};

// The every-item league under long names, names in other scripts, teams told apart only at their end and
// international contacts, each bowler with every contact line: the heading, the details beside the graph, the addresses
// and numbers, the round table with its opponents.
TEST_F(EveryPagePlayerSheetsTest, EachGeneralFontKeepsEverySheetOfTheEveryItemLeague) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    GiveInternationalContacts(doc);
    // Every contact line a sheet prints: a date of birth and an association number too.
    for (CPlayer* player : doc.m_Players) {
        player->m_Pin = 4411;
        player->m_BirthDay = 28;
        player->m_BirthMonth = 9;
        player->m_BirthYear = 1964;
        player->m_AssociationNumber = QStringLiteral("ETA-0044-17");
    }
    EXPECT_TRUE(NoFaults(CheckSheetsAtEachGeneralFont(QStringLiteral("sheets"))));
}

// A four-game handicap league: the widest round table, a handicap beside every game and series with
// handicap past a thousand, over more than one page.
TEST_F(EveryPagePlayerSheetsTest, EachGeneralFontKeepsTheWidestRoundTable) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 30});
    ASSERT_TRUE(doc.m_HandicapLeague);
    EXPECT_TRUE(NoFaults(CheckSheetsAtEachGeneralFont(QStringLiteral("four-games"))));
}

// However many lines a row takes at the fonts, the season is printed once, in order, over the pages.
TEST_F(EveryPagePlayerSheetsTest, EveryRowPrintsOnceInOrderAtEveryGeneralFont) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 30});
    host.ExpectDialog<CDlg_Select_Players>(
        [](CDlg_Select_Players& d) { PickRows(d, CDlg_Select_Players::kIdList, {0}); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    const QStringList atDefault = RowDates();
    ASSERT_GT(atDefault.size(), 20);
    for (const int slot : kGeneralSlots)
        for (const GeneralFont& change : kGeneralFonts) {
            SCOPED_TRACE(change.name);
            CFontData& font = *doc.m_pFontSlots[static_cast<std::size_t>(slot)];
            const CFontData kept = font;
            change.apply(font);
            view.ShowDisplay(DisplayMode::PlayerDetails);
            EXPECT_EQ(RowDates(), atDefault);
            font = kept;
        }
}

}  // namespace

namespace {

// The general detail font large, bold and in a face whose cell is tall for its size, with the general header
// small: the rows, spaced by the detail font as it is drawn, and the captions and name line by the header.
// Every page as posted, its last row's letters above the bottom limit (they were spaced by a plain line of
// the size set, which such a face's letters pass).
TEST_F(EveryPagePlayerSheetsTest, ALargeDetailFontBesideASmallHeaderKeepsEveryRowAboveTheLimit) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 30});
    struct Pair {
        const char* detailFace;
        int detailPoints;
        const char* headerFace;
        int headerPoints;
    };
    // Faces whose cell is tall for their size (its letters reach lower than a plain line of the size), each
    // beside a header that puts a row's end near the bottom limit: their last rows inked below it.
    const Pair pairs[] = {{"P052", 19, "IPAMincho", 8},
                          {"URW Bookman", 18, "IPAMincho", 11},
                          {"URW Bookman", 23, "IPAMincho", 6},
                          {"C059", 24, "IPAMincho", 6}};
    TextRule rule = PostedRuleTellingNamesApart();
    QStringList faults;
    for (const Pair& pair : pairs) {
        CFontData& detail = *doc.m_pFontSlots[FontSlot::GeneralDetail];
        CFontData& header = *doc.m_pFontSlots[FontSlot::GeneralHeader];
        const CFontData keptDetail = detail;
        const CFontData keptHeader = header;
        SetFace(detail, pair.detailFace);
        SetPoints(detail, pair.detailPoints);
        detail.m_Bold = 1;
        SetFace(header, pair.headerFace);
        SetPoints(header, pair.headerPoints);
        const QString name = QStringLiteral("detail %1 %2 bold, header %3 %4")
                                 .arg(QLatin1String(pair.detailFace))
                                 .arg(pair.detailPoints)
                                 .arg(QLatin1String(pair.headerFace))
                                 .arg(pair.headerPoints);
        int pages = 0;
        ShowEveryDisplay(PlayerSheets, [&](const QString& display, const CRepForm*) {
            pages += view.m_PageCount;
            for (const QString& fault : CheckEveryPage(display, rule, name))
                faults << name + QStringLiteral(": ") + fault;
        });
        // Both displays, every sheet carried over more than one page.
        EXPECT_GT(pages, 4) << name.toStdString();
        detail = keptDetail;
        header = keptHeader;
    }
    EXPECT_TRUE(NoFaults(faults));
}

}  // namespace

namespace {

// Whether two texts stand on one line: their inks share a height.
bool SameLine(const PaintedText& a, const PaintedText& b) {
    // The ink's rectangles run upwards: top() is the lowest twip, bottom() the highest.
    return std::max(a.ink.top(), b.ink.top()) <= std::min(a.ink.bottom(), b.ink.bottom());
}

// A row's round number and its date at the general detail font in a serif, a sans and a typewriter face, plain
// and bold, at every size from 8 to 24 points and every larger one the font chooser lists: the round's ink
// ends left of the date's on every row of every page, or the date stands on a line of its own below. From 36 points (a
// typewriter face) or 43 (C059 bold) the table found no way that holds and took the sheet's fixed places all the same,
// where a round of two figures ran into its date.
TEST_F(EveryPagePlayerSheetsTest, TheRoundNumberKeepsLeftOfItsDateAtEveryDetailFont) {
    OpenSample(false);
    host.ExpectDialog<CDlg_Select_Players>(
        [](CDlg_Select_Players& d) { PickRows(d, CDlg_Select_Players::kIdList, {0}); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    std::set<int> sizes;
    for (int points = 8; points <= 24; ++points) sizes.insert(points);
    for (const int points : QFontDatabase::standardSizes())
        if (points > 24) sizes.insert(points);
    static const QRegularExpression date(QStringLiteral("^\\d\\d [A-Z][a-z][a-z] \\d\\d$"));
    static const QRegularExpression round(QStringLiteral("^\\d+$"));
    CFontData& detail = *doc.m_pFontSlots[FontSlot::GeneralDetail];
    const CFontData kept = detail;
    QStringList faults;
    for (const char* face : {"C059", "Liberation Sans", "Liberation Mono"})
        for (const int points : sizes)
            for (const BYTE bold : {BYTE{0}, BYTE{1}}) {
                SetFace(detail, face);
                SetPoints(detail, points);
                detail.m_Bold = bold;
                const QString name = QStringLiteral("%1 %2 pt%3")
                                         .arg(QLatin1String(face))
                                         .arg(points)
                                         .arg(bold ? QStringLiteral(" bold") : QString());
                view.ShowDisplay(DisplayMode::PlayerDetails);
                int rows = 0;
                for (int page = 1; page <= view.m_PageCount; ++page) {
                    const std::vector<PaintedText> texts = PageTexts(page);
                    // A row draws its round and then its date.
                    for (std::size_t i = 1; i < texts.size(); ++i) {
                        if (!date.match(texts[i].text).hasMatch()) continue;
                        ++rows;
                        const PaintedText& before = texts[i - 1];
                        if (!round.match(before.text).hasMatch())
                            faults << QStringLiteral("%1, page %2: the date %3 follows \"%4\", not its round")
                                          .arg(name)
                                          .arg(page)
                                          .arg(texts[i].text, before.text);
                        else if (before.ink.right() >= texts[i].ink.left() && SameLine(before, texts[i]))
                            faults << QStringLiteral("%1, page %2: round %3 inked to x %4, its date %5 from x %6")
                                          .arg(name)
                                          .arg(page)
                                          .arg(before.text)
                                          .arg(before.ink.right())
                                          .arg(texts[i].text)
                                          .arg(texts[i].ink.left());
                    }
                }
                // The rounds bowled so far, two figures among them, a row each.
                EXPECT_EQ(rows, doc.m_CurrentRound) << name.toStdString();
            }
    detail = kept;
    EXPECT_TRUE(NoFaults(faults));
}

}  // namespace

namespace {

// The widest round table, at the general detail font in a serif and a typewriter face from the largest sizes
// the chooser lists to the largest it takes: nothing on any page of the sheet inks past the paper's edges or
// below the bottom limit, or overlaps, and every row (the round he missed too) prints once, in order, where
// its date fits the paper. Before, a line of figures ran past the right edge from 60 points (up to 44 inches
// past it at 255) and a detail's value from 60 points bold ("1056", "199.2"); the details in one column
// pushed the score box below the bottom limit from 48 points and ran below it themselves from 60; and a row
// taller than a page ran below it from 72.
TEST_F(EveryPagePlayerSheetsTest, TheSheetKeepsInsideThePaperAtEveryDetailSize) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 30});
    ASSERT_TRUE(doc.m_HandicapLeague);
    // The first bowler misses round 3: a row with its date alone.
    const WORD missing = doc.m_Players[0]->m_Number;
    int emptied = 0;
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round != 3) continue;
        for (const int side : {CFixture::kSideA, CFixture::kSideB})
            for (int position = 0; position < CFixture::kMaxPlayersPerTeam; ++position)
                for (int game = 0; game < CFixture::kMaxGames; ++game)
                    if (fixture->PlayerId(game, side, position) == missing) {
                        fixture->PlayerId(game, side, position) = 0;
                        ++emptied;
                    }
    }
    ASSERT_GT(emptied, 0);
    Evaluate(doc);
    host.ExpectDialog<CDlg_Select_Players>(
        [](CDlg_Select_Players& d) { PickRows(d, CDlg_Select_Players::kIdList, {0}); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    const QStringList atDefault = RowDates();
    ASSERT_GT(atDefault.size(), 20);

    // No figure cut short to read as another; a date too wide for the paper at the largest sizes is cut as
    // a text is, after its day.
    TextRule rule;
    rule.figuresWhole = true;
    static const QRegularExpression dateCutAfterItsDay(QStringLiteral("^figure cut: \"\\d\\d\u2026\"$"));
    CFontData& detail = *doc.m_pFontSlots[FontSlot::GeneralDetail];
    CFontData& header = *doc.m_pFontSlots[FontSlot::GeneralHeader];
    const CFontData keptDetail = detail;
    const CFontData keptHeader = header;
    struct Case {
        CFontData* font;
        const char* slot;
        int points;
        CFontData* alsoSet = nullptr;  // set alike
    };
    // The detail font at every size; the header, which sets the name line and the captions, at the larger sizes
    // the chooser lists (at 72 points its captions filled a page below the name line, and the rows ran below
    // the limit) and typed larger up to the largest it takes (from 96 points the program's name ran past the
    // left edge, and from 160 the name line pushed the box and its figures below the bottom limit); both
    // together at 72 (the rows ran below the limit and past the right edge, and the team's line over the
    // box's figures on a later page) and at the largest size.
    std::vector<Case> cases;
    for (const int points : {48, 60, 72, 96, 160, 255}) cases.push_back({&detail, "detail", points});
    for (const int points : {36, 48, 60, 72, 96, 128, 160, 255}) cases.push_back({&header, "header", points});
    cases.push_back({&detail, "detail and header", 72, &header});
    cases.push_back({&detail, "detail and header", 255, &header});
    QStringList faults;
    for (const char* face : {"C059", "Liberation Mono"})
        for (const Case& set : cases) {
            const int points = set.points;
            CFontData& font = *set.font;
            detail = keptDetail;
            header = keptHeader;
            for (CFontData* alike : {&font, set.alsoSet}) {
                if (!alike) continue;
                SetFace(*alike, face);
                SetPoints(*alike, points);
                alike->m_Bold = 1;
            }
            const QString name =
                QStringLiteral("%1 %2 %3 pt bold").arg(QLatin1String(set.slot), QLatin1String(face)).arg(points);
            view.ShowDisplay(DisplayMode::PlayerDetails);
            for (int page = 1; page <= view.m_PageCount; ++page)
                for (const QString& fault : PageFaults(PageTexts(page), rule, {}, kReportBottomLimit))
                    if (!dateCutAfterItsDay.match(fault).hasMatch())
                        faults << QStringLiteral("%1, page %2: %3").arg(name).arg(page).arg(fault);
            // A date wider than the paper is cut; up to 96 points every one prints whole.
            if (points <= 96) {
                EXPECT_EQ(RowDates(), atDefault) << name.toStdString();
            }
        }
    detail = keptDetail;
    header = keptHeader;
    EXPECT_TRUE(NoFaults(faults));
}

}  // namespace

namespace {

// The heading (the program's name, the bowler's name line, his team) in the general header font, typed from
// the sizes the chooser lists to the largest it takes, 255 points, in a serif and the typewriter face: drawn at
// the size set wherever the page still holds the sheet below it, and only past that at a smaller size, never
// below the sheet's usual 10 points. Measured by the blank of the font the program's name is drawn in, on
// every page of the sheet, at the width the font is set to. Before, the heading kept 255 points and pushed the box, its
// figures and the rows off the paper.
TEST_F(EveryPagePlayerSheetsTest, TheHeadingKeepsTheSizeSetWhereThePageHoldsIt) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 30});
    host.ExpectDialog<CDlg_Select_Players>(
        [](CDlg_Select_Players& d) { PickRows(d, CDlg_Select_Players::kIdList, {0}); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    CFontData& header = *doc.m_pFontSlots[FontSlot::GeneralHeader];
    const CFontData kept = header;
    // The blank of the program's name on each page, which starts every page of the sheet.
    auto titleBlanks = [&](const char* face, int points) {
        SetFace(header, face);
        SetPoints(header, points);
        view.ShowDisplay(DisplayMode::PlayerDetails);
        std::vector<int> blanks;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            const std::vector<PaintedText> texts = PageTexts(page);
            // The blank of the font as set, before the name was condensed to the paper.
            if (!texts.empty() && texts.front().text.startsWith(u'Q'))
                blanks.push_back(texts.front().blank * kFontStretchNormal / texts.front().stretch);
        }
        EXPECT_EQ(static_cast<int>(blanks.size()), view.m_PageCount) << face << " " << points;
        return blanks;
    };
    for (const char* face : {"C059", "Liberation Mono"}) {
        SCOPED_TRACE(face);
        const std::vector<int> at10 = titleBlanks(face, 10);
        const std::vector<int> at48 = titleBlanks(face, 48);
        ASSERT_FALSE(at10.empty());
        ASSERT_FALSE(at48.empty());
        // As set, twice the size of 48 points, where the page holds it.
        for (const int blank : titleBlanks(face, 96)) EXPECT_NEAR(blank, 2 * at48.front(), 2);
        // Smaller than set where it does not, but no smaller than 10 points, and alike on every page.
        const std::vector<int> at255 = titleBlanks(face, 255);
        ASSERT_FALSE(at255.empty());
        EXPECT_LT(at255.front(), at48.front() * 255 / 48 * 9 / 10);
        EXPECT_GE(at255.front(), at10.front());
        for (const int blank : at255) EXPECT_EQ(blank, at255.front());
    }
    header = kept;
}

}  // namespace

namespace {

// Teams whose names differ only in a word in their middle ("Crown & Anchor Strikers Tenpin Club" beside "Crown
// & Anchor Stars Tenpin Club"), at the general fonts of 36 and 48 points in a sans, the typewriter face and a
// serif: every opponent on every page of the sheets prints in a form that tells his team from the others, on
// a line of its own where the date leaves it too little. Before, the round table packed the opponents beside
// the date in what room was left, cut below that form ("Crown…Stars Ten…", "Ro…"), rather than give them a
// line of their own (119 to 210 texts a face and size). From 60 points the form that tells these teams apart
// is wider than the paper's line, and the team rule cuts it twice.
TEST_F(EveryPagePlayerSheetsTest, TheOpponentsKeepTheFormThatTellsTheirTeamAtLargeSizes) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 30});
    const char* const pubs[] = {"Crown & Anchor", "Royal Oak"};
    const char* const sides[] = {"Strikers", "Stars", "Kingpins", "Kings", "Spares"};
    int t = 0;
    for (CTeam* team : doc.m_Teams) {
        team->m_Name = QStringLiteral("%1 %2 Tenpin Club").arg(QLatin1String(pubs[t / 5]), QLatin1String(sides[t % 5]));
        ++t;
    }
    checkTeamsAlike = true;
    CFontData& detail = *doc.m_pFontSlots[FontSlot::GeneralDetail];
    CFontData& header = *doc.m_pFontSlots[FontSlot::GeneralHeader];
    const CFontData keptDetail = detail;
    const CFontData keptHeader = header;
    QStringList faults;
    for (const char* face : {"Liberation Sans", "Liberation Mono", "C059"})
        for (const int points : {36, 48}) {
            for (CFontData* font : {&detail, &header}) {
                SetFace(*font, face);
                SetPoints(*font, points);
            }
            const QString name = QStringLiteral("%1 %2 pt").arg(QLatin1String(face)).arg(points);
            ShowEveryDisplay(PlayerSheets, [&](const QString& display, const CRepForm*) {
                for (const QString& fault : CheckEveryPage(display, TextRule{}, name))
                    faults << name + QStringLiteral(": ") + fault;
            });
        }
    detail = keptDetail;
    header = keptHeader;
    EXPECT_TRUE(NoFaults(faults));
}

}  // namespace
