/*
 * Runs the common part of the two resize dialogs: from a start round and a cycle length it lists
 * the round counts that may be chosen and shows the season each would give. A change of start
 * round refills the list and then the season line, since the line is worked out from the selected
 * row. Closing with OK validates the start round first and copies the chosen count out last.
 * Derived dialogs supply the team count and may replace the season formula.
 */
#include "admin/LeagueResizeDialog.h"

#include <algorithm>

#include "league/League.h"
#include "platform/DataExchange.h"

LeagueResizeDialog::LeagueResizeDialog(const DialogTemplate& t) : Dialog(t) {
    OnKillFocus(kIdStartRound, [this] { OnStartKillFocus(); });
    OnSelChange(kIdRounds, [this] { ShowSeason(); });
}

void LeagueResizeDialog::OnInitDialog() {
    // Only a start round of 0 is filled in, so a value set by the opener stays. After 5 rounds the
    // proposal is 6.
    if (m_League && m_StartRound == 0) m_StartRound = m_League->m_CurrentRound + 1u;
    Dialog::OnInitDialog();
    SetItemText(kIdStartLabel, QStringLiteral("Start From Round"));
    SetItemText(kIdSize, QStringLiteral("%1 %2 %3")
                             .arg(QStringLiteral("League will have"))
                             .arg(NewTeamCount())
                             .arg(QStringLiteral("Teams")));
    // Must come before ShowSeason, which reads the row selected here.
    FillRounds();
    if (m_Sync) {
        ShowSeason();
    } else {
        SetItemText(kIdRoundsBefore, QString());
        SetItemText(kIdSeason, QString());
    }
}

void LeagueResizeDialog::DoDataExchange(DataExchange& dx) {
    // One past the last round is allowed, so that new rounds can follow directly on a complete
    // season.
    const unsigned last = m_League ? m_League->m_NumRounds + 1u : 1u;
    dx.Text(kIdStartRound, m_StartRound, 1u, std::max(last, 1u));
    if (dx.Saving() && !dx.Failed()) {
        m_RoundsChoice = ChosenRounds();
        // ChosenRounds gives 0 only for no selection, because every entry holds at least one
        // cycle.
        if (m_RoundsChoice == 0) dx.Refuse(kIdRounds, QStringLiteral("Select the number of rounds."));
    }
}

int LeagueResizeDialog::SeasonFor(int rounds) const {
    // The rounds before the start are kept: start round 11 with 18 new rounds gives 10 + 18 = 28.
    return StartRound() - 1 + rounds;
}

void LeagueResizeDialog::OnStartKillFocus() {
    bool ok = false;
    const int typed = Item(kIdStartRound).GetInt(&ok);
    if (ok && typed == 0) SetItemInt(kIdStartRound, 1);
    // Text that is no number, or a negative one, leaves the last good start round in force for the
    // refill below.
    if (ok && typed >= 0) m_StartRound = static_cast<unsigned>(std::max(typed, 1));
    FillRounds();
    ShowSeason();
}

void LeagueResizeDialog::FillRounds() {
    // Read before ResetContent, which empties the list and its selection.
    const int kept = ChosenRounds();
    DlgItem combo = Item(kIdRounds);
    combo.ResetContent();
    if (m_CycleLength <= 0) return;
    int rounds = m_CycleLength;
    // Begins at the first whole number of cycles that reaches the current round: a cycle of 9 at
    // round 20 starts at 27.
    if (m_Sync && m_League) {
        while (rounds < m_League->m_CurrentRound) rounds += m_CycleLength;
    }
    // Neither a season past the byte nor one that ends before the rounds kept are offered.
    for (; rounds < kOfferBelow; rounds += m_CycleLength) {
        const int season = SeasonFor(rounds);
        // With start round 200 and a cycle of 9, 54 rounds give 253 and are offered; 63 would give
        // 262 and are skipped. The lower bound matters only to a derived SeasonFor, as the formula
        // here never falls below it.
        if (season > kMaxSeason || season < StartRound() - 1) continue;
        const int row = combo.AddString(QStringLiteral("%1 %2").arg(rounds).arg(QStringLiteral("Rounds")));
        combo.SetItemData(row, static_cast<ItemData>(rounds));
    }
    int select = combo.GetCount() > 0 ? 0 : -1;
    for (int row = 0; row < combo.GetCount(); ++row)
        if (static_cast<int>(combo.GetItemData(row)) == kept) select = row;
    combo.SetCurSel(select);
}

int LeagueResizeDialog::ChosenRounds() {
    DlgItem combo = Item(kIdRounds);
    const int row = combo.GetCurSel();
    return row < 0 ? 0 : static_cast<int>(combo.GetItemData(row));
}

void LeagueResizeDialog::ShowSeason() {
    const int rounds = ChosenRounds();
    SetItemText(kIdRoundsBefore,
                QStringLiteral("%1 %2 + ").arg(QStringLiteral("New number of rounds :")).arg(StartRound() - 1));
    SetItemText(kIdSeason, rounds > 0 ? QStringLiteral("(%1)").arg(SeasonFor(rounds)) : QString());
}
