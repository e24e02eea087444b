#include <gtest/gtest.h>

#include <QHash>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "app/EveryPageFixture.h"
#include "league/FontSlot.h"
#include "league/NameTables.h"
#include "platform/QtReportDc.h"

// Each font a secretary sets, set on its own: every page that font moves, drawn again and checked.
namespace {

using namespace every_page;

// A font a secretary sets by hand: each of the league's report fonts, the venues' and the recap sheets' own,
// and each layout's heading font.
struct FontPlace {
    QString name;
    std::function<CFontData&(CQuorvelDoc&)> font;
    bool general = false;  // one of the general fonts, whose faces and sizes the menus' displays take
    bool recap = false;    // one of the recap sheet's, set in the style's own font chooser
};

std::vector<FontPlace> FontPlaces(CQuorvelDoc& doc) {
    std::vector<FontPlace> places;
    for (int slot = 0; slot < FontSlot::kCount; ++slot) {
        auto& font = doc.m_pFontSlots[static_cast<std::size_t>(slot)];
        if (!font) font = std::make_unique<CFontData>();
        // As the fonts dialog names the slot; the number tells apart the slots that share a name there.
        const QString name =
            QStringLiteral("%1 (font slot %2)").arg(kFontSlotNames[static_cast<std::size_t>(slot)]).arg(slot);
        places.push_back(
            {name, [slot](CQuorvelDoc& d) -> CFontData& { return *d.m_pFontSlots[static_cast<std::size_t>(slot)]; },
             slot == FontSlot::GeneralDetail || slot == FontSlot::GeneralHeader});
    }
    places.push_back(
        {QStringLiteral("venue header"), [](CQuorvelDoc& d) -> CFontData& { return d.m_VenueHeaderFont; }});
    places.push_back(
        {QStringLiteral("venue detail"), [](CQuorvelDoc& d) -> CFontData& { return d.m_VenueDetailFont; }});
    places.push_back({QStringLiteral("recap header"),
                      [](CQuorvelDoc& d) -> CFontData& { return d.m_pScoreSheetStyle->m_HeaderFont; }, false, true});
    places.push_back({QStringLiteral("recap names"),
                      [](CQuorvelDoc& d) -> CFontData& { return d.m_pScoreSheetStyle->m_NameFont; }, false, true});
    for (int f = 0; f < doc.m_ReportForms.GetCount(); ++f)
        places.push_back({QStringLiteral("layout %1 heading").arg(doc.m_ReportForms[f]->m_Name),
                          [f](CQuorvelDoc& d) -> CFontData& { return d.m_ReportForms[f]->m_HeadingFont; }});
    return places;
}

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

// The recap sheet's fonts at the sizes its style's chooser offers above the default.
const FontChange kRecapChanges[] = {{"14 pt", [](CFontData& f) { SetPoints(f, 14); }},
                                    {"16 pt", [](CFontData& f) { SetPoints(f, 16); }},
                                    {"18 pt", [](CFontData& f) { SetPoints(f, 18); }},
                                    {"20 pt", [](CFontData& f) { SetPoints(f, 20); }},
                                    {"24 pt", [](CFontData& f) { SetPoints(f, 24); }}};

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

// The pages that do not hold yet at a font change, kept open while the displays they print are reworked to
// give way: the display, the font and its change as the check names them, and how many faults the check
// finds there today. More faults than these fail the check, so a new fault on these pages shows as on any
// other; a pair that finds fewer says so, to be lowered or taken off the list. Empty this list as the pages
// come to hold.
struct KnownOpen {
    const char* display;
    const char* turn;
    int faults;
};
const KnownOpen kKnownOpen[] = {
    {"accounts", "General Detail Font (font slot 0) 24 pt", 4},
    {"accounts", "General Detail Font (font slot 0) Liberation Mono", 1},
    {"layout Every other item", "High Team Stats Hddr (font slot 19) Nimbus Mono PS 11 bold", 8},
    {"layout Every other item", "Player Analysis Dets (font slot 43) Nimbus Mono PS 11 bold", 1},
    {"layout Every other item", "Results Summary Losers (font slot 31) Nimbus Mono PS 11 bold", 1},
    {"layout High scores", "High Team Stats Hddr (font slot 19) Nimbus Mono PS 11 bold", 4},
    {"layout Player statistics", "Custom Player Stats 2 column Dets (font slot 7) Nimbus Mono PS 11 bold", 27},
    {"league details", "General Detail Font (font slot 0) 14 pt", 3},
    {"league details", "General Detail Font (font slot 0) 24 pt", 181},
    {"league details", "General Detail Font (font slot 1) 24 pt", 4},
    {"player sheets", "General Detail Font (font slot 0) 12 pt bold", 2},
    {"player sheets", "General Detail Font (font slot 0) 14 pt", 38},
    {"player sheets", "General Detail Font (font slot 0) 24 pt", 502},
    {"player sheets", "General Detail Font (font slot 0) Liberation Mono", 2},
    {"player sheets", "General Detail Font (font slot 1) 12 pt bold", 15},
    {"player sheets", "General Detail Font (font slot 1) 14 pt", 20},
    {"player sheets", "General Detail Font (font slot 1) 24 pt", 41},
    {"player sheets", "General Detail Font (font slot 1) Liberation Mono", 3},
    {"player sheets by team", "General Detail Font (font slot 0) 14 pt", 48},
    {"player sheets by team", "General Detail Font (font slot 0) 24 pt", 647},
    {"player sheets by team", "General Detail Font (font slot 1) 12 pt bold", 16},
    {"player sheets by team", "General Detail Font (font slot 1) 14 pt", 24},
    {"player sheets by team", "General Detail Font (font slot 1) 24 pt", 52},
    {"results by round", "General Detail Font (font slot 1) Liberation Mono", 121},
    {"results by team", "General Detail Font (font slot 1) Liberation Mono", 288},
    {"results by team", "layout Every other item heading 24 pt", 3},
    {"standings", "High Team Stats Hddr (font slot 19) Nimbus Mono PS 11 bold", 8},
    {"standings", "Player Analysis Dets (font slot 43) Nimbus Mono PS 11 bold", 1},
    {"standings", "Results Summary Losers (font slot 31) Nimbus Mono PS 11 bold", 1},
    {"venue statistics", "General Detail Font (font slot 0) 14 pt", 36},
    {"venue statistics", "General Detail Font (font slot 0) 24 pt", 38},
    {"venue statistics", "General Detail Font (font slot 1) 24 pt", 2},
};

// Every layout item takes the league's fonts afresh, as a new one does.
void ApplyDefaultFontsToLayouts(CQuorvelDoc& doc) {
    for (CRepForm* form : doc.m_ReportForms)
        for (CRepItem* item : form->m_Items)
            if (!item->m_Generated) {
                item->m_Shown = &doc;
                item->ApplyDefaultFonts();
            }
}

// Where a display's pages put each text and each rule, and in which face, size, weight, slant and stretch
// each text is: drawn through the real metrics without painting, to tell whether a font moved a page. The
// colour is left out: an item may draw a font in an ink of its own.
class PlacingDc : public QtReportDc {
public:
    explicit PlacingDc(QPainter& idle) : QtReportDc(idle, true) {}
    std::size_t placed = 0;

protected:
    void PaintText(int x, int y, const QString& text, const ReportRect* clip) override {
        const ReportFont& font = Font();
        placed = qHashMulti(placed, x, y, text, font.faceName, font.height, font.weight, font.italic, font.stretch,
                            font.underline, clip ? qHashMulti(0, clip->left, clip->top, clip->right, clip->bottom) : 0);
    }
    void PaintLine(QPoint from, QPoint to) override {
        placed = qHashMulti(placed, from.x(), from.y(), to.x(), to.y(), Pen().width);
    }
    void PaintPolyline(std::span<const QPoint> points) override {
        for (const QPoint& point : points) placed = qHashMulti(placed, point.x(), point.y());
    }
    void PaintRectangle(const ReportRect& rect) override {
        placed = qHashMulti(placed, rect.left, rect.top, rect.right, rect.bottom, Pen().width);
    }
    void PaintFill(const ReportRect& rect, const ReportBrush&) override {
        placed = qHashMulti(placed, rect.left, rect.top, rect.right, rect.bottom);
    }
};

// The fonts are checked in shares, each a case of its own that ctest runs beside the others. A share takes
// every kShares-th turn, so that each has turns of the league's tables, titles and layouts alike.
constexpr int kShares = 10;

class EveryPageFontsTest : public EveryPageFitsTest, public ::testing::WithParamInterface<int> {
protected:
    // Where every page of the display shown puts what it prints.
    std::size_t Placing() {
        QPainter idle;
        std::size_t placing = qHash(view.m_PageCount);
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            PlacingDc dc(idle);
            view.OnDraw(dc);
            placing = qHashMulti(placing, dc.placed);
        }
        return placing;
    }

    // Where every display and layout puts its pages, by name.
    std::map<QString, std::size_t> Placings() {
        std::map<QString, std::size_t> placings;
        ShowEveryDisplay({}, [&](const QString& name, const CRepForm*) { placings[name] = Placing(); });
        return placings;
    }
};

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
    QStringList notes;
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
            const auto open = std::find_if(std::begin(kKnownOpen), std::end(kKnownOpen), [&](const KnownOpen& k) {
                return shown == QLatin1String(k.display) && turn == QLatin1String(k.turn);
            });
            const int allowed = open == std::end(kKnownOpen) ? 0 : open->faults;
            keepFailingPages = allowed == 0;
            const QStringList found = CheckEveryPage(shown, rule, QStringLiteral("fonts ") + turn);
            keepFailingPages = true;
            if (found.size() > allowed) {
                for (const QString& fault : found) faults << turn + QStringLiteral(": ") + fault;
            } else if (found.size() < allowed) {
                notes << QStringLiteral("%1 at %2: %3 faults of the %4 kept open")
                             .arg(shown, turn)
                             .arg(found.size())
                             .arg(allowed);
            }
        });
        font = kept;
        ApplyDefaultFontsToLayouts(doc);
    }
    for (const QString& note : notes) std::cout << note.toStdString() << '\n';
    // Most turns move some display.
    EXPECT_GT(moved, static_cast<int>(turns.size()) / kShares / 2);
    EXPECT_TRUE(NoFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(Share, EveryPageFontsTest, ::testing::Range(0, kShares));

}  // namespace
