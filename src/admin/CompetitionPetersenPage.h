/*
 * Declares a Petersen page that can serve either competition. Its members are working copies
 * exchanged with the controls, while the values that count are in the league. The competition and
 * the drop flag are fixed at construction.
 */
#pragma once

#include "admin/CompetitionSetup.h"
#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Petersen Points": one competition's switch and pins per point, and the remainder rule both
// competitions share. The handicap sheet's page also holds the drop rule ("Drop 5").
class CompetitionPetersenPage : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdEnable = 1021;
    static constexpr int kIdPercentRemainder = 1022;
    static constexpr int kIdHundredthRemainder = 1023;
    static constexpr int kIdDropEnable = 1024;
    static constexpr int kIdPinsPerPoint = 1002;
    static constexpr int kIdPinsLabel = 1003;
    static constexpr int kIdDropGames = 1004;
    static constexpr int kIdDropGamesLabel = 1005;
    static constexpr int kIdDropMaxPins = 1006;
    static constexpr int kIdDropMaxPinsLabel = 1007;
    static inline const QString kNoPointsSet = QStringLiteral("No Points Set");

    CompetitionPetersenPage(const CompetitionSetup& competition, int templateId, bool withDrop);

    BOOL m_Enable = FALSE;
    int m_PinsPerPoint = 0;
    // These two show one league flag from opposite sides, and RefreshEnabling sets them as a pair.
    BOOL m_PercentRemainder = FALSE;
    BOOL m_HundredthRemainder = FALSE;
    BOOL m_DropEnable = FALSE;
    int m_DropGames = 0;
    int m_DropMaxPins = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void RefreshEnabling() override;

private:
    static DialogTemplate MakeTemplate(int templateId, bool withDrop);
    void OnEnable();
    void OnPinsChanged();

    // Held by reference, so the setup must outlive the page.
    const CompetitionSetup& m_Competition;
    // Has to match the flag the template was built with, or the code would address controls that
    // are not there.
    const bool m_WithDrop;
};
