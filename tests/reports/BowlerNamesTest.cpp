#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "league/CPlayer.h"
#include "platform/RecordingDc.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "shown/ShownLeague.h"
#include "support/TimeBound.h"

// The bowler rule's own unit: the index a drawing builds of a league's bowlers, its arithmetic at any slot,
// the forms a shortened forename takes, and a venue beside a name. With the recording context's default
// font every character is 100 twips wide, 75 at the narrowest stretch.
namespace {

const QString kDots = QStringLiteral("\u2026");

struct Name {
    const char* forename;
    const char* surname;
};

// A league of the bowlers named, in order.
void AddBowlers(ShownLeague& shown, const std::vector<Name>& names) {
    for (const Name& name : names) {
        auto* player = shown.m_Players.Emplace<CPlayer>(QString(), static_cast<WORD>(shown.m_Players.GetCount() + 1));
        player->m_League = &shown;
        player->m_Forename = QString::fromUtf8(name.forename);
        player->m_Surname = QString::fromUtf8(name.surname);
        player->MakeFullName();
    }
}

// A shortened forename is the fewest letters that tell the bowler from the others of his surname, run on
// to end on a letter: it reads as an abbreviation, never as a slip ("Pieter-.", "Jo .", "A..").
TEST(BowlerNamesTest, AShortenedForenameEndsOnALetter) {
    ShownLeague shown;
    AddBowlers(shown, {
                          {"Pieter-Jan", "van der Westhuizen"},
                          {"Pieter", "van der Westhuizen"},
                          {"Jo Ann Mae", "Rodr\u00EDguez"},
                          {"Josephine", "Rodr\u00EDguez"},
                          {"A. J.", "MacDonald"},
                          {"Al", "MacDonald"},
                          {"Mary-Kate", "O'Neill"},
                          {"Mary", "O'Neill"},
                          {"Marc", "O'Neill"},
                          {"D'Arcy", "Smith"},
                          {"D'Artagnan", "Smith"},
                      });
    const std::vector<QString> expected = {"Pieter-J.", "Pieter", "Jo A.", "Jos.",   "A. J.", "Al",
                                           "Mary-K.",   "Mary",   "Marc",  "D'Arc.", "D'Art."};
    ASSERT_EQ(shown.m_Players.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < shown.m_Players.GetCount(); ++i)
        EXPECT_EQ(ShortForename(*shown.m_Players[i]), expected[static_cast<std::size_t>(i)])
            << shown.m_Players[i]->m_FullName.toStdString();

    // Drawn in a slot that takes the short form, and in one that cuts the surname too.
    const CPlayer& pieterJan = *shown.m_Players[0];
    RecordingDc dc;
    EXPECT_EQ(FitBowlerName(dc, &pieterJan, pieterJan.m_FullName, 2100).text, "Pieter-J. van der Westhuizen");
    EXPECT_EQ(FitBowlerName(dc, &pieterJan, pieterJan.m_FullName, 1500).text, "Pieter-J. van der" + kDots);
    const CPlayer& initials = *shown.m_Players[4];
    EXPECT_EQ(FitBowlerName(dc, &initials, initials.m_FullName, 900).text, "A. J. MacD" + kDots);
}

// Inside a drawing's scope the rule finds a bowler's rivals in the index built for the scope's league,
// and only for that league: a bowler of another league is told from his own league's bowlers. Names
// changed after the scope closes are seen by the next.
TEST(BowlerNamesTest, ADrawingsIndexServesItsOwnLeagueAlone) {
    ShownLeague sisters;
    AddBowlers(sisters, {{"Margaret", "Featherstonehaugh"}, {"Marjorie", "Featherstonehaugh"}});
    ShownLeague alone;
    AddBowlers(alone, {{"Margaret", "Featherstonehaugh"}, {"Bernard", "Smith"}});
    const CPlayer& sister = *sisters.m_Players[0];
    const CPlayer& single = *alone.m_Players[0];
    const QString told = "Marg. Featherstonehaugh";
    const QString initial = "M. Featherstonehaugh";
    RecordingDc dc;
    {
        const BowlerRivalsScope drawing(sisters);
        EXPECT_EQ(FitBowlerName(dc, &sister, sister.m_FullName, 1800).text, told);
        EXPECT_EQ(FitBowlerName(dc, &single, single.m_FullName, 1800).text, initial);
        {
            // A page drawn inside the lay-out's scope, for the same league.
            const BowlerRivalsScope page(sisters);
            EXPECT_EQ(ShortForename(sister), "Marg.");
        }
        const BowlerRivalsScope other(alone);
        EXPECT_EQ(FitBowlerName(dc, &single, single.m_FullName, 1800).text, initial);
        EXPECT_EQ(FitBowlerName(dc, &sister, sister.m_FullName, 1800).text, told);
    }
    sisters.m_Players[1]->m_Forename = QStringLiteral("Bernadette");
    sisters.m_Players[1]->MakeFullName();
    const BowlerRivalsScope next(sisters);
    EXPECT_EQ(FitBowlerName(dc, &sister, sister.m_FullName, 1800).text, initial);
}

// The rule's arithmetic holds for any slot, as the plain text rule's does: nothing drawn is wider than
// the slot, however far below nothing it is, and the whole room an int holds draws the name whole.
TEST(BowlerNamesTest, FittingANameHoldsForAnySlot) {
    ShownLeague shown;
    AddBowlers(shown, {{"Harriet", "Wolstenholme-Cavendish"}, {"Harriet", "Wolstenholme-Cavanagh"}});
    const CPlayer& harriet = *shown.m_Players[0];
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const BowlerNameForm cut{QStringLiteral("H."), QStringLiteral("Wolst"), kDots + QStringLiteral("-Cavendish")};
    for (const int slot : {kMin, kMin + 1, -1, 0, 1, 700, kMax}) {
        RecordingDc dc;
        const auto fitted = FitBowlerName(dc, &harriet, harriet.m_FullName, slot);
        EXPECT_LE(fitted.width, std::max(slot, 0)) << slot;
        if (slot == kMax) {
            EXPECT_EQ(fitted.text, harriet.m_FullName);
        }
        const auto as = FitBowlerNameAs(dc, harriet, harriet.m_FullName, slot, cut);
        if (as) {
            EXPECT_LE(as->width, std::max(slot, 0)) << slot;
        }
        EXPECT_EQ(as.has_value(), slot >= 1500) << slot;
        const auto beside =
            FitBowlerNameBeside(dc, &harriet, harriet.m_FullName, QStringLiteral("D'Arcy's Lanes"), slot);
        EXPECT_LE(beside.width, std::max(slot, 0)) << slot;
        EXPECT_EQ(dc.Font().stretch, kFontStretchNormal);
    }
}

// Where the end from the letter at which two surnames part is too wide for the slot, a shorter end still
// tells them apart beside the start it leaves room for, and holds the form that tells him.
TEST(BowlerNamesTest, AMiddleCutKeepsAShorterEndThatStillTellsTheBowler) {
    ShownLeague shown;
    AddBowlers(shown, {{"Margaret", "Higginbotham"}, {"Margaret", "Higginbottom"}});
    RecordingDc dc;
    for (const auto& [player, drawn] :
         {std::pair{shown.m_Players[0], "M. H" + kDots + "am"}, std::pair{shown.m_Players[1], "M. H" + kDots + "om"}}) {
        EXPECT_EQ(FitBowlerName(dc, player, player->m_FullName, 600).text, drawn);
        EXPECT_TRUE(HoldsToldApartName(dc, shown, *player, player->m_FullName, 600));
    }
}

// A venue beside a bowler's name gives way before the name gives any letter: it keeps its first letters in
// its brackets beside the whole name, then beside the name in its told-apart form (the forename letters that
// tell him, the surname whole), then it is left out whole and the name fitted alone. A captain's "(c)" is
// the name's own mark and stays.
TEST(BowlerNamesTest, AVenueGivesWayBeforeTheName) {
    ShownLeague shown;
    AddBowlers(shown, {{"Kathleen", "O'Sullivan"}, {"Kathryn", "O'Sullivan"}});
    const CPlayer& kathleen = *shown.m_Players[0];
    const QString venue = QStringLiteral("D'Arcy's Lanes");
    struct Case {
        int slot;
        QString drawn;
    };
    // "Kathleen O'Sullivan (D'Arcy's Lanes)" is 36 characters; "Kathl. O'Sullivan" 17.
    const std::vector<Case> cases = {
        {3600, "Kathleen O'Sullivan (D'Arcy's Lanes)"},
        {2700, "Kathleen O'Sullivan (D'Arcy's Lanes)"},
        {2600, "Kathleen O'Sullivan (D'Arcy's L" + kDots + ")"},
        {2100, "Kathleen O'Sullivan (D'Ar" + kDots + ")"},
        {1900, "Kathl. O'Sullivan (D'A" + kDots + ")"},
        {1800, "Kathleen O'Sullivan"},
        {1400, "Kathl. O'Sullivan"},
        {1000, "Kathl. O'Su" + kDots},
    };
    for (const Case& c : cases) {
        RecordingDc dc;
        const auto fitted = FitBowlerNameBeside(dc, &kathleen, kathleen.m_FullName, venue, c.slot);
        EXPECT_EQ(fitted.text, c.drawn) << c.slot;
        EXPECT_LE(fitted.width, c.slot) << c.slot;
    }
    RecordingDc dc;
    EXPECT_EQ(FitBowlerName(dc, &kathleen, kathleen.m_FullName + " (c)", 1400).text, "Kathl. O'Sul" + kDots + " (c)");
}

// A venue whose own name holds brackets is shortened inside the brackets around it with its brackets still
// in pairs: a bracket it opens is closed after the "…", one with nothing kept after it goes. At every slot
// from the whole line down to the name alone.
TEST(BowlerNamesTest, AVenueShortenedInsideItsBracketsKeepsThemInPairs) {
    ShownLeague shown;
    AddBowlers(shown, {{"Kathleen", "O'Sullivan"}, {"Kathryn", "O'Sullivan"}});
    const CPlayer& kathleen = *shown.m_Players[0];
    auto balanced = [](const QString& text) {
        int open = 0;
        for (const QChar c : text) {
            if (c == u'(') ++open;
            if (c == u')' && --open < 0) return false;
        }
        return open == 0;
    };
    int shortened = 0;
    for (const char* venue : {"Lane 7 Bowl (Docklands)", "Lane 7 Bowl (Docklands) Annexe", "(Old) Lane 7 Bowl"})
        for (int slot = 1800; slot <= 4400; slot += 100) {
            RecordingDc dc;
            const auto fitted = FitBowlerNameBeside(dc, &kathleen, kathleen.m_FullName, QString::fromUtf8(venue), slot);
            EXPECT_TRUE(balanced(fitted.text)) << slot << ": " << fitted.text.toStdString();
            EXPECT_FALSE(fitted.text.contains(QStringLiteral("(") + kDots)) << fitted.text.toStdString();
            if (fitted.text.contains(kDots + QStringLiteral(")"))) ++shortened;
        }
    // The venues were shortened, not only kept whole or left out.
    EXPECT_GT(shortened, 0);
    RecordingDc dc;
    EXPECT_EQ(
        FitBowlerNameBeside(dc, &kathleen, kathleen.m_FullName, QStringLiteral("Lane 7 Bowl (Docklands)"), 3000).text,
        "Kathleen O'Sullivan (Lane 7 Bowl (Do" + kDots + "))");
}

// A venue of any length beside a name too long for the slot is fitted and the fitting ends: one character
// (a letter, an ideograph, a character of two UTF-16 units), a venue no longer than the fewest letters a
// shortened venue keeps, or none. Such a venue is kept whole or left out, never cut to a bare "…".
TEST(BowlerNamesTest, AVenueOfAnyLengthIsFittedBesideALongName) {
    ShownLeague shown;
    AddBowlers(shown, {{"Bartholomew", "Featherstonehaugh-Cholmondeley"}, {"Bartholomew", "Fitzwilliam"}});
    const CPlayer& bowler = *shown.m_Players[0];
    // "Bartholomew Featherstonehaugh-Cholmondeley" is 42 characters.
    for (const char* venue : {"X", "\u9928", "\U0001F3B3", "Ab", "Abc", ""}) {
        const QString v = QString::fromUtf8(venue);
        for (const int slot : {-1, 0, 1, 500, 2000, 3300, 4700}) {
            RecordingDc dc;
            const auto fitted = FitBowlerNameBeside(dc, &bowler, bowler.m_FullName, v, slot);
            EXPECT_LE(fitted.width, std::max(slot, 0)) << venue << " " << slot;
            EXPECT_FALSE(fitted.text.contains(kDots + QStringLiteral(")"))) << fitted.text.toStdString();
            if (slot == 4700 && !v.isEmpty()) {
                EXPECT_EQ(fitted.text, bowler.m_FullName + QStringLiteral(" (%1)").arg(v));
            }
            // Too narrow for the whole name beside the venue: the forename gives way, the surname whole.
            if (slot == 3300) {
                EXPECT_EQ(fitted.text, v.isEmpty() ? bowler.m_FullName
                                                   : QStringLiteral("B. Featherstonehaugh-Cholmondeley (%1)").arg(v))
                    << venue;
            }
        }
    }
}

// A bowler whose names are made of nothing a reader sees (isolates, other direction controls, an accent
// alone), as a paste or a damaged file gives them, is fitted in a bounded time by every form of the rule,
// alone and beside a mark or a venue, in any slot: the 270 fits of the case in 10 s, where they take some
// milliseconds; what it prints leaves no control open. A name that could move its neighbours is isolated
// alone in its line as it is beside a mark.
TEST(BowlerNamesTest, ANameOfNothingButControlsIsFittedInAnySlot) {
    const TimeBound bound(std::chrono::seconds(10));
    const std::vector<Name> names = {
        {"\u2068", "\u2068"}, {"\u2068\u2068", "\u2068"}, {"\u2069", "\u2068\u2069"},
        {"\u202E", "\u202C"}, {"\u0301", "\u2066"},       {"Ab", "\u2068 \u2068"},
    };
    RecordingDc dc;
    for (const Name& name : names) {
        ShownLeague shown;
        AddBowlers(shown, {name, {"Rolling", "Thunder"}});
        const CPlayer& player = *shown.m_Players[0];
        for (const QString& text : {player.m_FullName, "* " + player.m_FullName + " (c)",
                                    player.m_Surname + QLatin1Char(' ') + player.m_Forename}) {
            for (const int slot : {100000, 300, 100, 1, 0}) {
                SCOPED_TRACE(QStringLiteral("%1 at %2").arg(text).arg(slot).toStdString());
                const QString fitted = FitBowlerName(dc, &player, text, slot).text;
                EXPECT_EQ(WithIsolatesClosed(fitted), fitted);
                const QString beside = FitBowlerNameBeside(dc, &player, text, QStringLiteral("Oak"), slot).text;
                EXPECT_EQ(WithIsolatesClosed(beside), beside);
                HoldsToldApartName(dc, shown, player, text, slot);
            }
        }
        if (NeedsIsolating(player.m_FullName)) {
            EXPECT_EQ(FitBowlerName(dc, &player, player.m_FullName, 100000).text, Isolated(player.m_FullName));
        }
    }
    EXPECT_TRUE(bound.Kept());
}

// A bowler known by one name, printed after a figure, is told apart only by what the cut keeps of the name
// itself: a cut that reaches into the figure keeps nothing that tells him from another.
TEST(BowlerNamesTest, ACutIntoTheFigureBeforeAOneNameBowlerTellsHimFromNobody) {
    ShownLeague shown;
    AddBowlers(shown, {{"", "Cher"}, {"", "Chesney"}});
    const CPlayer& cher = *shown.m_Players[0];
    RecordingDc dc;
    const QString text = QStringLiteral("12 ") + cher.m_FullName;
    for (int slot = 800; slot >= 0; slot -= 25) {
        const QString printed = CRepItem::FitText(dc, text, slot).text;
        SCOPED_TRACE(printed.toStdString());
        const bool tellsHim = printed == text || printed.startsWith(QStringLiteral("12 Cher"));
        EXPECT_EQ(HoldsToldApartName(dc, shown, cher, text, slot), tellsHim);
    }
}

}  // namespace
