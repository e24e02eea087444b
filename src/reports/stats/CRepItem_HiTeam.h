#pragma once

#include <QString>
#include <memory>

#include "reports/stats/HighScoreTableItem.h"

// The league's leading teams by high game, high series, average or pinfall, up to four columns side by
// side. Its columns' sex and category bytes are stored and copied, and read by nothing.
class CRepItem_HiTeam : public HighScoreTableItem {
public:
    static constexpr const char* kClassName = "CRepItem_HiTeam";
    // Rows are ranked one by one, with no table to overrun: every byte value is a usable count.
    static constexpr BYTE kMaxNumberToList = 255;

    // HiTeamStat, read from a column's statistic by its low two bits.
    enum Stat : BYTE { Game = 0, Series = 1, Average = 2, PinFall = 3 };

    CRepItem_HiTeam();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override { SerializeTable(ar); }
    QString GetName() const override { return QStringLiteral("Team Hi Stats"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    void WriteHTML(HtmlWriter& html) override;
    void ApplyDefaultFonts() override;

    void Prepare() override;
    using HighScoreTableItem::Prepare;
    QString FullHeading(std::size_t column) const override { return ColumnHeading(column); }

    void CopyFrom(const CRepItem_HiTeam& other) { CopySettings(*this, other); }
    // "High Team Game Scr" and the like.
    QString ColumnHeading(std::size_t column) const;
    // The statistic a column shows (its low two bits; the setting keeps what it holds).
    Stat ColumnStat(std::size_t column) const { return static_cast<Stat>(m_ColStat[column] & kStatBits); }

protected:
    std::unique_ptr<HighScoreTableItem> CopyForBlock() const override {
        auto copy = std::make_unique<CRepItem_HiTeam>();
        copy->CopyFrom(*this);
        return copy;
    }
    // One detail line at 100 %.
    int HitHeight() const override;

private:
    // The table gained its fonts in this version.
    static constexpr int kVersionFonts = 39;
    static constexpr BYTE kStatBits = 0x03;
};
