/*
 * Checks that a venue survives the trip from record bytes to object and back. VenueBytes lays out
 * a record by hand, LoadRecord reads it as a given version, and StoreRecord must then give the
 * same layout in the current version, holding the options as the load settled them. A venue that
 * was never loaded is checked for its starting values.
 */
#include <gtest/gtest.h>

#include <array>

#include "league/CVenue.h"
#include "league/RecordBytes.h"

namespace {

const std::array<QString, 8> kTexts{QStringLiteral("Lanes Plaza"),  QStringLiteral("Unit 4"),
                                    QStringLiteral("Retail Park"),  QStringLiteral("Upton"),
                                    QStringLiteral("Wessex"),       QStringLiteral("UP1 4LP"),
                                    QStringLiteral("01234 000111"), QStringLiteral("Left at the lights\r\nthen right")};

QByteArray VenueBytes(int version, BYTE id, const std::array<BYTE, 4>& options) {
    RecordBytes b;
    b.Byte(id);
    for (const QString& text : kTexts) b.String(text);
    // Records below version 22 end after the texts, so the 9s of the version 21 case are never
    // written and the venue must keep its starting options.
    if (version >= 22)
        for (BYTE option : options) b.Byte(option);
    return b.Bytes();
}

TEST(CVenueFile, LaneSettingsByVersion) {
    struct Case {
        const char* what;
        int version;
        std::array<BYTE, 4> stored;
        std::array<BYTE, 4> options;
        BOOL split;
    };
    // The last two options count only as a pair: stored {3, 12, 3, 0} loads as {3, 12, 0, 0} with
    // the split off, while {1, 0, 3, 4} is kept whole.
    const Case cases[] = {
        {"version 21 has no lane settings", 21, {9, 9, 9, 9}, {1, 0, 0, 0}, FALSE},
        {"split start without lanes before the split", 22, {3, 12, 3, 0}, {3, 12, 0, 0}, FALSE},
        {"lanes before the split without a split start", 22, {3, 12, 0, 4}, {3, 12, 0, 0}, FALSE},
        {"both split settings", 22, {1, 0, 3, 4}, {1, 0, 3, 4}, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVenue venue;
        LoadRecord(VenueBytes(c.version, 7, c.stored), static_cast<BYTE>(c.version), venue);
        EXPECT_EQ(venue.m_Id, 7);
        EXPECT_EQ(venue.m_Texts, kTexts);
        EXPECT_EQ(venue.m_Options, c.options);
        EXPECT_EQ(venue.m_SplitLanes, c.split);
        EXPECT_EQ(StoreRecord(venue), VenueBytes(RecordBytes::kCurrentVersion, 7, c.options));
    }
}

TEST(CVenueFile, NewVenueStartsAtLaneOne) {
    CVenue venue;
    EXPECT_EQ(venue.m_Options, (std::array<BYTE, 4>{1, 0, 0, 0}));
    EXPECT_FALSE(venue.m_SplitLanes);
    EXPECT_TRUE(venue.m_Texts[0].isEmpty());
}

}  // namespace
