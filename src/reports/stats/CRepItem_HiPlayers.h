#pragma once

#include <QString>

#include "reports/stats/HighScoreTableItem.h"

// The league's leading bowlers, up to four columns side by side, each for one statistic with its own
// basis, sex and average-category filter.
class CRepItem_HiPlayers : public HighScoreTableItem {
public:
    static constexpr const char* kClassName = "CRepItem_HiPlayers";
    // The rows of the table's work table.
    static constexpr BYTE kMaxNumberToList = 200;

    CRepItem_HiPlayers() : HighScoreTableItem(RepItemKind::HiPlayers, kVersionFonts, kMaxNumberToList) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override { SerializeTable(ar); }
    QString GetName() const override { return QStringLiteral("Individual Hi Stats"); }
    void ApplyDefaultFonts() override;

    void CopyFrom(const CRepItem_HiPlayers& other) { CopyTable(other); }

private:
    // The table gained its fonts in this version.
    static constexpr int kVersionFonts = 39;
};
