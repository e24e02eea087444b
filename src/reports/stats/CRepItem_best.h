#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The N best games or series of individuals or teams over a range of rounds. Report preparation
// follows the item with generated copies of itself, one per printed row, numbered by m_RowIndex.
class CRepItem_best : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_best";
    static constexpr WORD kDefaultNumberToList = 50;
    static constexpr BYTE kSexAll = 3;

    CRepItem_best() : CRepItem(RepItemKind::Best) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Best Game/Series"); }
    void ApplyDefaultFonts() override;

    // Document, kind, page, spare byte, generated flag, every setting, the row index and both fonts:
    // report preparation makes the rows with it.
    void CopyFrom(const CRepItem_best& other);

    WORD m_RowIndex = 0;  // of a generated row, from 0; not stored
    BYTE m_TwoColumns = 0;
    BYTE m_ScoreKind = 0;  // BestScoreKind: 0 scratch, 1 handicap, 2 over average
    BOOL m_Teams = FALSE;
    BOOL m_CurrentRoundOnly = FALSE;
    BYTE m_Sex = kSexAll;  // SexFilter of individuals
    BYTE m_Game = 0;       // 0 series, else each game separately; 0 to 3 in the file
    WORD m_FromRound = 1;
    WORD m_ToRound = 1;
    WORD m_NumberToList = kDefaultNumberToList;  // 0 to 16383 in the file
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
};
