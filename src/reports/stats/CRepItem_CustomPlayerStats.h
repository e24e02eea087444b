#pragma once

#include <QString>
#include <array>

#include "league/CFontData.h"
#include "platform/ObjectList.h"
#include "reports/CRepItem.h"
#include "reports/stats/CRepItem_PlayerItem.h"

class CPlayer;
class CTeam;

// A table of bowlers with columns the user chooses, as a ranked player list or team by team. A recap
// sheet owns one for the two teams of its match.
class CRepItem_CustomPlayerStats : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_CustomPlayerStats";
    static constexpr WORD kDefaultSexMask = 7;  // male, female and junior
    static constexpr BYTE kMaxColumnsAcross = 2;
    static constexpr int kMaxRowEntries = 3;

    CRepItem_CustomPlayerStats() : CRepItem(RepItemKind::CustomPlayerStats) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Custom Player Stats"); }
    // The header and detail fonts of the default slots for one, two or three bowlers per line.
    void ApplyDefaultFonts() override;

    // The row data, every setting, the pending-defaults flag, both fonts and a new copy of every column;
    // not the base members, nor the embedded mark.
    void CopyFrom(const CRepItem_CustomPlayerStats& other);
    // While defaults are pending: the default columns for the bowlers per line and the basis, a team gap
    // of 5 and the default fonts.
    void SetDefaultColumns();
    // The columns' widths added up, in percent.
    int GetTotalColumnWidth() const;

    BYTE m_Embedded = 0;               // the table of a recap sheet; not stored
    BYTE m_Basis = 0;                  // 0 handicap figures, 1 scratch figures
    BYTE m_ColumnsAcross = 1;          // bowlers (or teams) per line, minus one: 0 to 2
    BYTE m_SortOrder = 0;              // PlayerStatsSortOrder
    WORD m_SexMask = kDefaultSexMask;  // PlayerStatus bits of the bowlers listed
    BYTE m_ListByTeam = 0;
    BYTE m_TeamGap = 0;  // below each team block, hundredths of an inch, 0 to 127
    BOOL m_DefaultsPending = FALSE;
    BOOL m_SubsOnly = FALSE;
    BOOL m_TeamAverage = FALSE;  // a team-average line below each team
    BYTE m_TeamAverageKind = 0;  // TeamAverageKind, 0 to 31
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
    // Rows made by report preparation, and the recap sheet's teams; not stored.
    int m_RowCount = 0;
    std::array<CTeam*, kMaxRowEntries> m_RowTeams{};
    std::array<CPlayer*, kMaxRowEntries> m_RowPlayers{};
    std::array<int, kMaxRowEntries> m_RowNumbers{};
    ObjectList<CRepItem_PlayerItem> m_Columns;  // of one block, left to right
};
