#include "reports/stats/CRepItem_Analysis1.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"

namespace {

// The record gained the gap below the totals in this version.
constexpr int kVersionSpaceAfter = 57;

}  // namespace

void CRepItem_Analysis1::Serialize(Archive& ar) {
    ar.Io(m_AllRoundsToCurrent).Io(m_CurrentRoundOnly).Io(m_IncludeGeneralStats).Io(m_LeagueBasis);
    ar.Io(m_FromRound).Io(m_ToRound).Io(m_Columns);
    for (std::size_t i = 0; i < kRowCount; ++i) {
        ar.Io(m_RowEnabled[i]).Io(m_RowCategory[i]).Io(m_RowBasis[i]).Io(m_RowLow[i]).Io(m_RowHigh[i]);
        ar.Io(m_RowMeasure[i]).Io(m_RowSex[i]).Io(m_RowGame[i]);
    }
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
    if (FieldPresent(ar, kVersionSpaceAfter))
        ar.Io(m_SpaceAfter);
    else
        m_SpaceAfter = kOldSpaceAfter;
}

void CRepItem_Analysis1::ApplyDefaultFonts() {
    CopyDefaultFont(m_LeagueDoc, m_HeaderFont, FontSlot::PlayerAnalysisHddr);
    CopyDefaultFont(m_LeagueDoc, m_DetailFont, FontSlot::PlayerAnalysisDets);
}

void CRepItem_Analysis1::CopyFrom(const CRepItem_Analysis1& other) {
    CopyKindAndPage(other);
    m_LeagueDoc = other.m_LeagueDoc;
    m_AllRoundsToCurrent = other.m_AllRoundsToCurrent;
    m_CurrentRoundOnly = other.m_CurrentRoundOnly;
    m_IncludeGeneralStats = other.m_IncludeGeneralStats;
    m_LeagueBasis = other.m_LeagueBasis;
    m_FromRound = other.m_FromRound;
    m_ToRound = other.m_ToRound;
    m_SpaceAfter = other.m_SpaceAfter;
    m_Columns = other.m_Columns;
    m_RowLow = other.m_RowLow;
    m_RowHigh = other.m_RowHigh;
    m_RowEnabled = other.m_RowEnabled;
    m_RowCategory = other.m_RowCategory;
    m_RowBasis = other.m_RowBasis;
    m_RowMeasure = other.m_RowMeasure;
    m_RowSex = other.m_RowSex;
    m_RowGame = other.m_RowGame;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
}
