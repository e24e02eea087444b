#pragma once

#include <QString>
#include <array>
#include <memory>
#include <utility>

#include "reports/stats/HighScoreTableItem.h"

// The league's leading bowlers, up to four columns side by side, each for one statistic with its own
// basis, sex and average-category filter.
class CRepItem_HiPlayers : public HighScoreTableItem {
public:
    static constexpr const char* kClassName = "CRepItem_HiPlayers";
    // The rows of the table's work table.
    static constexpr BYTE kMaxNumberToList = 200;
    static constexpr std::size_t kThresholdCount = 5;

    // HiPlayerStat: the statistic of a column, by the editor's list index.
    enum Stat : BYTE {
        Game = 0,
        Series = 1,
        Average = 2,
        MostImproved = 3,
        GamesOverAverage = 4,
        MostWins = 5,
        PctWins = 6,
        Game1 = 7,
        Game4 = 10,
    };

    CRepItem_HiPlayers();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override { SerializeTable(ar); }
    QString GetName() const override { return QStringLiteral("Individual Hi Stats"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    void WriteHTML(HtmlWriter& html) override;
    void ApplyDefaultFonts() override;

    // Refreshes the minimum games to qualify and collects every shown column's rows.
    void Prepare() override;
    using HighScoreTableItem::Prepare;
    QString FullHeading(std::size_t column) const override {
        return ColumnHeading(column) + QLatin1Char(' ') + FilterLabel(column);
    }

    // The thresholds are the last preparation's, so the copy keeps its own.
    void CopyFrom(const CRepItem_HiPlayers& other) {
        CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_HiPlayers::m_MinGamesToQualify);
    }
    // "High Game Hcp", "Most Improved " and the like.
    QString ColumnHeading(std::size_t column) const;
    // "(M)", "(All3)" and the like.
    QString FilterLabel(std::size_t column) const;

    // Minimum games to qualify for High Average, High Game, High Series, Most Improved and Most Games
    // over Average, as the last preparation worked them out.
    std::array<int, kThresholdCount> m_MinGamesToQualify{};

protected:
    std::unique_ptr<HighScoreTableItem> CopyForBlock() const override {
        auto copy = std::make_unique<CRepItem_HiPlayers>();
        copy->CopyFrom(*this);
        return copy;
    }
    int HitHeight() const override { return kHitHeight; }

private:
    // The table gained its fonts in this version.
    static constexpr int kVersionFonts = 39;
    static constexpr int kHitHeight = -200;

    struct ColumnQuery;
    ColumnQuery QueryOf(std::size_t column) const;
    // Works out one shown column's rows: by position for high game and series, else by ranking.
    void CollectColumn(std::size_t column, int rows);
    void CollectPositions(std::size_t column, const ColumnQuery& query, int rows);
    // Ranks the league's bowlers for the column; how many the ranking placed.
    int RankColumn(const ColumnQuery& query, int rows);
    // The figure a ranked bowler's cell draws, and what the export writes before his name.
    static std::pair<QString, QString> RankedTexts(const ColumnQuery& query, CPlayer& player);
    void FillCell(std::size_t column, int row, const CPlayer& player, const QString& drawn, const QString& html,
                  BYTE venueId);
};
