#pragma once

#include <QString>
#include <array>
#include <variant>

#include "platform/Archive.h"
#include "platform/Types.h"

class CFixture;
class CPlayer;
class CTeam;

// A bowling centre where matches are bowled: its texts, its lane settings, and the high-score
// tables the venue statistics fill.
class CVenue : public Serializable {
public:
    static constexpr const char* kClassName = "CVenue";
    static constexpr int kTextCount = 8;
    static constexpr int kHighTables = 8;
    static constexpr int kHighEntries = 10;
    // The lane settings in m_Options.
    static constexpr int kStartLane = 0;
    static constexpr int kLastLane = 1;  // last lane before wrapping, 0 = none
    static constexpr int kSplitStart = 2;
    static constexpr int kLanesBeforeSplit = 3;
    static constexpr BYTE kDefaultStartLane = 1;

    // Who holds an entry of a high-score table: a team, a bowler, or nobody.
    using HighSubject = std::variant<std::monostate, CTeam*, CPlayer*>;

    CVenue() = default;
    CVenue(const CVenue&) = default;
    CVenue& operator=(const CVenue&) = default;
    ~CVenue() override = default;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    BYTE m_Id = 0;  // unique in the league; 0 in a fixture means no venue
    // Name, address lines 1 to 4, postcode, telephone, directions.
    std::array<QString, kTextCount> m_Texts;
    std::array<BYTE, 4> m_Options{kDefaultStartLane, 0, 0, 0};
    BOOL m_SplitLanes = FALSE;  // on exactly when both split settings are set
    int m_MatchesPlayed = 0;
    // Eight high-score tables of ten entries, highest first.
    std::array<std::array<HighSubject, kHighEntries>, kHighTables> m_HighWho{};
    std::array<std::array<CFixture*, kHighEntries>, kHighTables> m_HighFixture{};
    std::array<std::array<WORD, kHighEntries>, kHighTables> m_HighScore{};
};
