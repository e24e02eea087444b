/*
 * Edits five numbers and one tick that govern averages and handicaps, and writes them to the
 * league. Opening the page copies the league's values into int members; DoDataExchange checks each
 * number against its range, and the lambdas of the constructor narrow it to the WORD or BYTE the
 * league stores. No control here depends on another, so there is no enabling step.
 */
#include "admin/CDlg_Handicap_Setup_PP3.h"

#include <array>
#include <utility>

#include "league/League.h"
#include "league/LeagueSettings.h"

namespace {

using P = CDlg_Handicap_Setup_PP3;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(186, QStringLiteral("Miscellaneous"), 360, 121);
        const std::array<std::pair<int, const char*>, 5> edits{{
            {P::kIdGamesWithEnteringAverage, "Games played with entering average."},
            {P::kIdCutoffRound, "Entering average cutoff round (0 = no cutoff)"},
            {P::kIdRecalcFrequency, "Recalculate frequency (in rounds)"},
            {P::kIdSeriesToEstablish, "Series needed to establish floating average."},
            {P::kIdScratchGames, "Games bowled scratch before a handicap"},
        }};
        // Each number takes a row 17 units high, its label 2 units lower than its box: the rows
        // start at 8, 25, 42, 59 and 76, which leaves room for the tick at 96. A sixth row would
        // start at 93 and run into it.
        for (int i = 0; i < static_cast<int>(edits.size()); ++i) {
            const int y = 8 + 17 * i;
            d.Edit(edits[i].first, 14, y, 30, 12);
            d.Label(IDC_STATIC, QString::fromLatin1(edits[i].second), 50, y + 2, 250, 8);
        }
        d.CheckBox(P::kIdNegativeImprovements, QStringLiteral("Show negative improvements in 'Most Improved'."), 14, 96,
                   250, 10);
        return d;
    }();
    return t;
}

}  // namespace

CDlg_Handicap_Setup_PP3::CDlg_Handicap_Setup_PP3() : LiveEditing(PageTemplate()) {
    // The casts in these lambdas rely on the limits in DoDataExchange; widening a range there
    // needs a wider field in the league too.
    LiveEdit(kIdGamesWithEnteringAverage,
             [this] { m_League->m_GamesWithEnteringAverage = static_cast<WORD>(m_GamesWithEnteringAverage); });
    LiveEdit(kIdCutoffRound, [this] { m_League->m_EnteringAverageCutoffRound = static_cast<BYTE>(m_CutoffRound); });
    LiveEdit(kIdRecalcFrequency, [this] { m_League->m_RecalcFrequency = static_cast<BYTE>(m_RecalcFrequency); });
    LiveEdit(kIdSeriesToEstablish,
             [this] { m_League->m_SeriesToEstablishAverage = static_cast<BYTE>(m_SeriesToEstablish); });
    LiveEdit(kIdScratchGames, [this] { m_League->m_ScratchGamesBeforeHandicap = static_cast<BYTE>(m_ScratchGames); });
    LiveCheck(kIdNegativeImprovements, [this] { m_League->m_ShowNegativeImprovements = m_NegativeImprovements; });
}

void CDlg_Handicap_Setup_PP3::OnInitDialog() {
    m_GamesWithEnteringAverage = m_League->m_GamesWithEnteringAverage;
    m_CutoffRound = m_League->m_EnteringAverageCutoffRound;
    m_RecalcFrequency = m_League->m_RecalcFrequency;
    m_SeriesToEstablish = m_League->m_SeriesToEstablishAverage;
    m_ScratchGames = m_League->m_ScratchGamesBeforeHandicap;
    m_NegativeImprovements = m_League->m_ShowNegativeImprovements;
    LiveEditing::OnInitDialog();
}

void CDlg_Handicap_Setup_PP3::DoDataExchange(DataExchange& dx) {
    ExchangeUnsigned(dx, kIdGamesWithEnteringAverage, m_GamesWithEnteringAverage, 0, kWordMax);
    ExchangeUnsigned(dx, kIdCutoffRound, m_CutoffRound, 0, kByteMax);
    // The one number here that may not be 0: it runs from 1 to 99. The cutoff round above does
    // accept 0, which its label gives as no cutoff.
    ExchangeUnsigned(dx, kIdRecalcFrequency, m_RecalcFrequency, kMinRecalcFrequency, kMaxRecalcFrequency);
    ExchangeUnsigned(dx, kIdSeriesToEstablish, m_SeriesToEstablish, 0, kByteMax);
    ExchangeUnsigned(dx, kIdScratchGames, m_ScratchGames, 0, kByteMax);
    dx.Check(kIdNegativeImprovements, m_NegativeImprovements);
}
