#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstddef>

#include "app/EveryPageFixture.h"
#include "league/CAccountItem.h"
#include "league/FontSlot.h"

// The displays that draw in the league's two general fonts and place their captions and values at fixed
// places (the league details, the accounts and the treasurer's sheet, the venues' details and statistics, the result
// sheets by round and by team), each general font set as a secretary sets it: every page holds, nothing over
// anything or past a margin, figures whole and a blank apart.
namespace {

using namespace every_page;

// One general font set one way.
struct GeneralFont {
    const char* name;
    int slot;
    void (*apply)(CFontData& font);
};

void SetFace(CFontData& font, const char* face, int points, bool bold) {
    font.m_FaceName = QLatin1String(face);
    SetPoints(font, points);
    font.m_Bold = bold ? 1 : 0;
    font.m_Italic = 0;
}

// The sizes the font chooser offers up to its largest, a face wider than the usual one, and the typewriter
// faces a secretary picks for a header.
const GeneralFont kGeneralFonts[] = {
    {"detail 12 pt bold", FontSlot::GeneralDetail, [](CFontData& f) { SetFace(f, "Arial", 12, true); }},
    {"detail 14 pt", FontSlot::GeneralDetail, [](CFontData& f) { SetFace(f, "Arial", 14, false); }},
    {"detail 24 pt", FontSlot::GeneralDetail, [](CFontData& f) { SetFace(f, "Arial", 24, false); }},
    {"detail DejaVu Sans 14 pt", FontSlot::GeneralDetail, [](CFontData& f) { SetFace(f, "DejaVu Sans", 14, false); }},
    {"detail Liberation Mono 10 pt", FontSlot::GeneralDetail,
     [](CFontData& f) { SetFace(f, "Liberation Mono", 10, false); }},
    {"header 12 pt bold", FontSlot::GeneralHeader, [](CFontData& f) { SetFace(f, "Arial", 12, true); }},
    {"header 14 pt", FontSlot::GeneralHeader, [](CFontData& f) { SetFace(f, "Arial", 14, false); }},
    {"header 24 pt", FontSlot::GeneralHeader, [](CFontData& f) { SetFace(f, "Arial", 24, false); }},
    {"header DejaVu Sans 14 pt", FontSlot::GeneralHeader, [](CFontData& f) { SetFace(f, "DejaVu Sans", 14, false); }},
    {"header Liberation Mono 10 pt", FontSlot::GeneralHeader,
     [](CFontData& f) { SetFace(f, "Liberation Mono", 10, false); }},
    {"header Nimbus Mono PS 10 pt bold", FontSlot::GeneralHeader,
     [](CFontData& f) { SetFace(f, "Nimbus Mono PS", 10, true); }},
    {"header Nimbus Mono PS 11 pt bold", FontSlot::GeneralHeader,
     [](CFontData& f) { SetFace(f, "Nimbus Mono PS", 11, true); }},
};

// The displays of fixed captions and values that the general fonts print.
const QStringList kGeneralFontDisplays = {
    QStringLiteral("league details"),  QStringLiteral("accounts"),         QStringLiteral("treasurer"),
    QStringLiteral("venue details"),   QStringLiteral("venue statistics"), QStringLiteral("results by round"),
    QStringLiteral("results by team"),
};

// A season's postings over three rounds: income and expenses of four and five figures, a comment as long as
// a treasurer types one, and a round that spends more than it takes.
void PostAccounts(CQuorvelDoc& doc) {
    struct Posting {
        WORD round;
        BOOL income;
        std::int32_t amount;
        const char* comment;
    };
    const Posting postings[] = {
        {1, TRUE, 1234567, "Sponsorship from Eastbridge Lanes"},
        {1, FALSE, 98765, "Trophies and engraving"},
        {2, TRUE, 4500, "Late fees"},
        {2, FALSE, 2250075, "Lane hire for the whole season"},
        {3, TRUE, 10000, ""},
    };
    for (const Posting& posting : postings) {
        auto* item = doc.m_AccountPostings.Emplace<CAccountItem>(WORD{0}, posting.income);
        item->m_Round = posting.round;
        item->m_Amount = posting.amount;
        item->m_Comment = QLatin1String(posting.comment);
    }
}

class EveryPageGeneralFontsTest : public EveryPageFitsTest, public ::testing::WithParamInterface<std::size_t> {};

// The every-item league with its long names and accounts posted, one general font set one way, the rest at
// the league's defaults: every page of the displays it prints, as posted.
TEST_P(EveryPageGeneralFontsTest, EveryPageOfFixedCaptionsHolds) {
    const GeneralFont& font = kGeneralFonts[GetParam()];
    OpenEveryItemLeague(true);
    PostAccounts(doc);
    auto& slot = doc.m_pFontSlots[static_cast<std::size_t>(font.slot)];
    ASSERT_NE(slot, nullptr);
    font.apply(*slot);
    const TextRule rule = PostedRuleTellingNamesApart();
    const QString name = QStringLiteral("general ") + QLatin1String(font.name);
    QStringList faults;
    int shown = 0;
    ShowEveryDisplay([](const QString& display) { return kGeneralFontDisplays.contains(display); },
                     [&](const QString& display, const CRepForm*) {
                         ++shown;
                         faults << CheckEveryPage(display, rule, name);
                     });
    EXPECT_EQ(shown, kGeneralFontDisplays.size());
    EXPECT_TRUE(NoFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(Font, EveryPageGeneralFontsTest, ::testing::Range<std::size_t>(0, std::size(kGeneralFonts)));

}  // namespace
