#pragma once

#include <QString>

#include "reports/stats/HighScoreTableItem.h"

// The league's leading teams by high game, high series, average or pinfall, up to four columns side by
// side. Its columns' sex and category bytes are stored and copied, and read by nothing.
class CRepItem_HiTeam : public HighScoreTableItem {
public:
    static constexpr const char* kClassName = "CRepItem_HiTeam";
    // Rows are ranked one by one, with no table to overrun: every byte value is a usable count.
    static constexpr BYTE kMaxNumberToList = 255;

    CRepItem_HiTeam() : HighScoreTableItem(RepItemKind::HiTeam, kVersionFonts, kMaxNumberToList) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override { SerializeTable(ar); }
    QString GetName() const override { return QStringLiteral("Team Hi Stats"); }
    void ApplyDefaultFonts() override;

    void CopyFrom(const CRepItem_HiTeam& other) { CopyTable(other); }

private:
    // The table gained its fonts in this version.
    static constexpr int kVersionFonts = 39;
};
