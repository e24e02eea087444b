#pragma once

#include <QString>
#include <array>

#include "reports/stats/HighScoreTableItem.h"

// The best games or series of the current round (or of the rounds of the current date), by bowlers or
// by teams, up to four columns side by side.
class CRepItem_HiWeek : public HighScoreTableItem {
public:
    static constexpr const char* kClassName = "CRepItem_HiWeek";
    // The rows of the tables the recent scores are collected into.
    static constexpr BYTE kMaxNumberToList = 16;

    CRepItem_HiWeek() : HighScoreTableItem(RepItemKind::HiWeek, kVersionFonts, kMaxNumberToList) {}

    const char* GetClassName() const override { return kClassName; }
    // Writing keeps only the low four bits of each sex filter, in the item as well.
    void Serialize(Archive& ar) override { SerializeTable(ar, &m_ColTeam); }
    QString GetName() const override { return QStringLiteral("Prev Round Hi Stats"); }
    void ApplyDefaultFonts() override;

    // Every setting of the table and the team flags; not the round.
    void CopyFrom(const CRepItem_HiWeek& other);

    BYTE m_Round = 0;  // named by the headings; set from the current round before each; not stored
    std::array<BOOL, kColumnCount> m_ColTeam{};

private:
    // The table gained its fonts in this version.
    static constexpr int kVersionFonts = 40;
};
