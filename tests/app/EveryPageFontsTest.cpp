#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "app/FontPlaces.h"

// Each font a secretary sets, set on its own: every page that prints in it, drawn again.
namespace {

using namespace every_page;

// One way of setting a font by hand.
struct FontChange {
    const char* name;
    void (*apply)(CFontData& font);
};

void SetStyle(CFontData& font, bool bold, bool italic) {
    font.m_Bold = bold ? 1 : 0;
    font.m_Italic = italic ? 1 : 0;
    font.m_TextHeight = 0;
}

void SetFace(CFontData& font, const char* face) {
    font.m_FaceName = QLatin1String(face);
    font.m_TextHeight = 0;
}

// The largest size the font chooser offers, then the others in turn: a style, a face of other metrics, a
// face the machine does not have (the page falls back to another), the smallest size, and the sizes between.
const FontChange kLargestFont{"24 pt", [](CFontData& f) { SetPoints(f, 24); }};
const FontChange kFontChanges[] = {{"12 pt bold",
                                    [](CFontData& f) {
                                        SetPoints(f, 12);
                                        SetStyle(f, true, false);
                                    }},
                                   {"italic", [](CFontData& f) { SetStyle(f, false, true); }},
                                   {"DejaVu Serif", [](CFontData& f) { SetFace(f, "DejaVu Serif"); }},
                                   {"14 pt", [](CFontData& f) { SetPoints(f, 14); }},
                                   {"a face not installed", [](CFontData& f) { SetFace(f, "Quorvel Missing Face"); }},
                                   {"6 pt", [](CFontData& f) { SetPoints(f, 6); }},
                                   {"bold", [](CFontData& f) { SetStyle(f, true, false); }},
                                   {"18 pt bold italic",
                                    [](CFontData& f) {
                                        SetPoints(f, 18);
                                        SetStyle(f, true, true);
                                    }},
                                   {"20 pt", [](CFontData& f) { SetPoints(f, 20); }},
                                   {"DejaVu Sans 16 pt", [](CFontData& f) {
                                        SetFace(f, "DejaVu Sans");
                                        SetPoints(f, 16);
                                    }}};

// The fonts are checked in shares, each a case of its own that ctest runs beside the others: every font
// at once was the longest test of the run (15 s on a quiet machine, 35 s on a busy one). A share takes
// every kShares-th font, so that each has fonts of the league's tables, titles and layouts alike.
constexpr int kShares = 4;

class EveryPageFontsTest : public EveryFontFixture, public ::testing::WithParamInterface<int> {};

// The every-item league under the names, scripts and teams the other tests give it, every font at the
// league's defaults and then each font of the share set on its own: at the largest size, and in one of the
// other ways in turn, font by font. Only the displays and layouts that print in the font are drawn again,
// found by painting every page once with each font in a colour of its own. Every page as posted: nothing
// over anything or outside the margins, figures whole and a blank apart, headings whole, no text a bare
// "…" or cut inside a team's first word, and no text read as two bowlers or two teams.
TEST_P(EveryPageFontsTest, EachFontSetOnItsOwnKeepsEveryPage) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    // Every column of the player list, the labelled ones (P.I.N., membership type) among them.
    for (BOOL& column : doc.m_PlayerListColumns) column = TRUE;
    doc.m_MembershipTypes = {QStringLiteral("Senior Sanctioned Member")};
    for (CPlayer* player : doc.m_Players) {
        player->m_Pin = 4411;
        player->m_MembershipType = 1;
    }
    // An association whose name no team's starts alike: the page heading's association is no team's name.
    doc.m_BowlingAssociation = QStringLiteral("Kingsbury County Lanes Association of Leagues");
    Evaluate(doc);
    const std::vector<FontPlace> places = FontPlaces(doc);
    ApplyDefaultFontsToLayouts(doc);
    // Which display and layout prints in which font.
    const std::vector<QStringList> printedIn = DisplaysPrintingIn(places);

    const TextRule rule = PostedRuleTellingNamesApart();
    QStringList faults;
    int drawn = 0;
    for (std::size_t p = 0; p < places.size(); ++p) {
        if (printedIn[p].isEmpty() || static_cast<int>(p % kShares) != GetParam()) continue;
        const FontChange& turn = kFontChanges[p % std::size(kFontChanges)];
        for (const FontChange* change : {&kLargestFont, &turn}) {
            const QString name = QStringLiteral("%1 %2").arg(places[p].name, QLatin1String(change->name));
            SCOPED_TRACE(name.toStdString());
            CFontData& font = places[p].font(doc);
            const CFontData kept = font;
            change->apply(font);
            ApplyDefaultFontsToLayouts(doc);
            ShowEveryDisplay(
                [&](const QString& shown) { return printedIn[p].contains(shown); },
                [&](const QString& shown, const CRepForm*) {
                    ++drawn;
                    for (const QString& fault : CheckEveryPage(shown, rule, QStringLiteral("fonts ") + name))
                        faults << name + QStringLiteral(": ") + fault;
                });
            font = kept;
            ApplyDefaultFontsToLayouts(doc);
        }
    }
    // The fonts were found on the pages: most of the league's fonts print somewhere, some of them in each
    // share.
    EXPECT_GT(drawn, 40 / kShares);
    EXPECT_TRUE(NoFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(Share, EveryPageFontsTest, ::testing::Range(0, kShares));

}  // namespace
