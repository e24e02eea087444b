#pragma once

#include <QString>
#include <array>

#include "reports/CRepItem.h"

// The older player statistics item of layouts from earlier versions: bowlers ranked by average in three
// (or two) columns, or team by team. Report preparation follows it with generated copies, one per
// printed row, that carry the row's player or team numbers.
class CRepItem_PlayerStats : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_PlayerStats";
    static constexpr int kMaxRowEntries = 3;

    CRepItem_PlayerStats() : CRepItem(RepItemKind::PlayerStats) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Players Stats"); }

    // Kind, page, spare byte, the settings and the row's entries; not the document, position or
    // generated flag.
    void CopyFrom(const CRepItem_PlayerStats& other);

    BYTE m_Basis = 0;      // ScoreBasis: 0 scratch, 1 handicap figures
    BYTE m_SexFilter = 0;  // ranked list: 0 male, 1 female, 2 junior, any other value everyone
    BOOL m_ByTeam = FALSE;
    BOOL m_TwoColumns = FALSE;
    // A generated row's entries: player numbers, or team numbers by team; not stored.
    int m_RowCount = 0;
    std::array<WORD, kMaxRowEntries> m_RowIds{};
};
