#pragma once

#include <QString>
#include <array>
#include <memory>

#include "reports/stats/HighScoreTableItem.h"

// The best games or series of the current round (or of the rounds of the current date), by bowlers or
// by teams, up to four columns side by side.
class CRepItem_HiWeek : public HighScoreTableItem {
public:
    static constexpr const char* kClassName = "CRepItem_HiWeek";
    // The rows of the tables the recent scores are collected into.
    static constexpr BYTE kMaxNumberToList = 16;

    CRepItem_HiWeek();

    const char* GetClassName() const override { return kClassName; }
    // Writing keeps only the low four bits of each sex filter, in the item as well.
    void Serialize(Archive& ar) override { SerializeTable(ar, &m_ColTeam); }
    QString GetName() const override { return QStringLiteral("Prev Round Hi Stats"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    void WriteHTML(HtmlWriter& html) override;
    void ApplyDefaultFonts() override;

    // Takes the current round for the headings and collects every shown column's scores.
    void Prepare() override;
    using HighScoreTableItem::Prepare;
    QString FullHeading(std::size_t column) const override { return ColumnHeading(column); }
    // A stored over-average basis (2) stays what it is in a league without handicap.
    BYTE ShownBasis(std::size_t column) const override;

    // Every setting of the table and the team flags; not the round.
    void CopyFrom(const CRepItem_HiWeek& other);
    // "Rnd 4 Hi Game Scr (M)" and the other forms.
    QString ColumnHeading(std::size_t column) const;

    BYTE m_Round = 0;  // named by the headings; set from the current round at preparation; not stored
    std::array<BOOL, kColumnCount> m_ColTeam{};

protected:
    std::unique_ptr<HighScoreTableItem> CopyForBlock() const override {
        auto copy = std::make_unique<CRepItem_HiWeek>();
        copy->CopyFrom(*this);
        copy->m_Round = m_Round;  // its headings name the round
        return copy;
    }
    int HitHeight() const override { return kHitHeight; }

private:
    // The table gained its fonts in this version.
    static constexpr int kVersionFonts = 40;
    static constexpr int kHeadingPercent = 125;
    static constexpr int kHitHeight = -200;
};
