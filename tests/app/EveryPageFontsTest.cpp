#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <iterator>
#include <map>
#include <vector>

#include "app/FontPlaces.h"

// Each font a secretary sets, set on its own: every page that font moves, drawn again and checked.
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

// The sizes and faces the general fonts are set to, each alone: the largest size the font chooser offers, the
// bold header the fonts dialog gives as its example for copying a font into every layout, a size between, and
// a typewriter face (the metric twin of the usual one), whose every letter is as wide as its widest.
const FontChange kGeneralChanges[] = {{"24 pt", [](CFontData& f) { SetPoints(f, 24); }},
                                      {"12 pt bold",
                                       [](CFontData& f) {
                                           SetPoints(f, 12);
                                           SetStyle(f, true, false);
                                       }},
                                      {"14 pt", [](CFontData& f) { SetPoints(f, 14); }},
                                      {"Liberation Mono", [](CFontData& f) { SetFace(f, "Liberation Mono"); }}};

// The recap sheet's fonts at the sizes its style's chooser offers above the default, and in the typewriter
// face.
const FontChange kRecapChanges[] = {{"14 pt", [](CFontData& f) { SetPoints(f, 14); }},
                                    {"16 pt", [](CFontData& f) { SetPoints(f, 16); }},
                                    {"18 pt", [](CFontData& f) { SetPoints(f, 18); }},
                                    {"20 pt", [](CFontData& f) { SetPoints(f, 20); }},
                                    {"24 pt", [](CFontData& f) { SetPoints(f, 24); }},
                                    {"Liberation Mono", [](CFontData& f) { SetFace(f, "Liberation Mono"); }}};

// Every other font: the largest size, then one of the others in turn: a style, a face of other metrics, a
// typewriter face, a face the machine does not have (the page falls back to another), the smallest size, and
// the sizes between.
const FontChange kLargestFont = kGeneralChanges[0];
const FontChange kFontChanges[] = {{"12 pt bold",
                                    [](CFontData& f) {
                                        SetPoints(f, 12);
                                        SetStyle(f, true, false);
                                    }},
                                   {"italic", [](CFontData& f) { SetStyle(f, false, true); }},
                                   {"DejaVu Serif", [](CFontData& f) { SetFace(f, "DejaVu Serif"); }},
                                   {"Liberation Mono", [](CFontData& f) { SetFace(f, "Liberation Mono"); }},
                                   {"14 pt", [](CFontData& f) { SetPoints(f, 14); }},
                                   {"a face not installed", [](CFontData& f) { SetFace(f, "Quorvel Missing Face"); }},
                                   {"6 pt", [](CFontData& f) { SetPoints(f, 6); }},
                                   {"Nimbus Mono PS 11 bold",
                                    [](CFontData& f) {
                                        SetFace(f, "Nimbus Mono PS");
                                        SetPoints(f, 11);
                                        SetStyle(f, true, false);
                                    }},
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

// Each font set on its own in each of the ways above: a place and a change.
struct FontTurn {
    std::size_t place;
    const FontChange* change;
};

std::vector<FontTurn> FontTurns(const std::vector<FontPlace>& places) {
    std::vector<FontTurn> turns;
    for (std::size_t p = 0; p < places.size(); ++p) {
        if (places[p].general) {
            for (const FontChange& change : kGeneralChanges) turns.push_back({p, &change});
        } else if (places[p].recap) {
            for (const FontChange& change : kRecapChanges) turns.push_back({p, &change});
        } else {
            turns.push_back({p, &kLargestFont});
            turns.push_back({p, &kFontChanges[p % std::size(kFontChanges)]});
        }
    }
    return turns;
}

// The fonts are checked in shares, each a case of its own that ctest runs beside the others. A share takes
// every kShares-th turn, so that each has turns of the league's tables, titles and layouts alike.
constexpr int kShares = 10;

class EveryPageFontsTest : public EveryFontFixture, public ::testing::WithParamInterface<int> {};

// The every-item league under the names, scripts and teams the other tests give it, every font at the
// league's defaults and then each font set on its own, in each of its turns. A font's pages are found by what
// it moves: every display and layout is drawn at the change, and each one whose pages put a text or a rule
// elsewhere, or print a text in another face, size or style, is checked page by page as posted: nothing over
// anything or outside the margins, figures whole and a blank apart, headings whole, no text a bare "…" or
// cut inside a team's first word, and no text read as two bowlers or two teams.
TEST_P(EveryPageFontsTest, EachFontSetOnItsOwnKeepsEveryPageItMoves) {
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
    // The displays shown once before, so that what a display leaves for the next (the round the recap sheets
    // set back) is as it will be at every turn.
    Placings();
    const std::map<QString, std::size_t> atDefaults = Placings();

    const TextRule rule = PostedRuleTellingNamesApart();
    QStringList faults;
    int moved = 0;
    const std::vector<FontTurn> turns = FontTurns(places);
    for (std::size_t t = static_cast<std::size_t>(GetParam()); t < turns.size(); t += kShares) {
        const FontPlace& place = places[turns[t].place];
        const QString turn = QStringLiteral("%1 %2").arg(place.name, QLatin1String(turns[t].change->name));
        SCOPED_TRACE(turn.toStdString());
        CFontData& font = place.font(doc);
        const CFontData kept = font;
        turns[t].change->apply(font);
        ApplyDefaultFontsToLayouts(doc);
        ShowEveryDisplay({}, [&](const QString& shown, const CRepForm*) {
            if (Placing() == atDefaults.at(shown)) return;
            ++moved;
            for (const QString& fault : CheckEveryPage(shown, rule, QStringLiteral("fonts ") + turn))
                faults << turn + QStringLiteral(": ") + fault;
        });
        font = kept;
        ApplyDefaultFontsToLayouts(doc);
    }
    // Most turns move some display.
    EXPECT_GT(moved, static_cast<int>(turns.size()) / kShares / 2);
    EXPECT_TRUE(NoFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(Share, EveryPageFontsTest, ::testing::Range(0, kShares));

}  // namespace
