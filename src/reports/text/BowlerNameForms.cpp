/*
 * Fits bowlers' names by the bowler rule and, while gathering, keeps the shortest resulting form
 * per player. Once gathering stops, the same calls print the name in that form where it fits, else
 * as the rule gives it. A place first met after the switch cannot influence the form.
 */
#include "reports/text/BowlerNameForms.h"

#include "league/CPlayer.h"
#include "platform/ReportDc.h"

void OneFormPerBowler::Gather(const CPlayer* player, const std::optional<BowlerNameForm>& form) {
    // The rule gives no form for a null player, so null never becomes a key.
    if (!form) return;
    const auto [kept, added] = m_Shortest.try_emplace(player, *form);
    if (!added && form->ShorterThan(kept->second)) kept->second = *form;
}

CRepItem::FittedText OneFormPerBowler::FitBeside(ReportDc& dc, const CPlayer* player, const QString& name,
                                                 const QString& venue, int slot) {
    if (m_Gathering) {
        std::optional<BowlerNameForm> form;
        CRepItem::FittedText fitted = FitBowlerNameBeside(dc, player, name, venue, slot, &form);
        Gather(player, form);
        return fitted;
    }
    if (player)
        if (const auto shortest = m_Shortest.find(player); shortest != m_Shortest.end())
            if (auto fitted = FitBowlerNameBesideAs(dc, *player, name, venue, slot, shortest->second)) return *fitted;
    return FitBowlerNameBeside(dc, player, name, venue, slot);
}

CRepItem::FittedText OneFormPerBowler::Fit(ReportDc& dc, const CPlayer* player, const QString& text, int slot) {
    if (m_Gathering) {
        std::optional<BowlerNameForm> form;
        CRepItem::FittedText fitted = FitBowlerNameForm(dc, player, text, slot, form);
        Gather(player, form);
        return fitted;
    }
    std::optional<BowlerNameForm> form;
    CRepItem::FittedText fitted = FitBowlerNameForm(dc, player, text, slot, form);
    // A name that is whole but condensed stays so; where the rule found no form at all, the
    // gathered one is still tried.
    if (!player || (form && form->Whole(*player))) return fitted;
    if (const auto shortest = m_Shortest.find(player); shortest != m_Shortest.end())
        if (auto shortened = FitBowlerNameAs(dc, *player, text, slot, shortest->second)) return *shortened;
    return fitted;
}

void OneFormPerBowler::Draw(ReportDc& dc, int x, int y, const CPlayer* player, const QString& text, int slot) {
    // Fit would take 0 as no room, so it is handled first; such a place gathers no form.
    if (slot == 0) {
        if (!text.isEmpty()) dc.TextOut(x, y, text);
        return;
    }
    CRepItem::DrawFitted(dc, x, y, Fit(dc, player, text, slot));
}
