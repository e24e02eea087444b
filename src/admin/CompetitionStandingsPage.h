#pragma once

#include <array>

#include "admin/CompetitionSetup.h"
#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Standings": the three tie-break rules of one competition's standings, each a 4-bit field of
// m_StandingsRules. A field still 0 shows the competition's default rule and stays 0 until its list is
// changed; the other competition's fields are never touched.
class CompetitionStandingsPage : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdRule1 = 1029;
    static constexpr int kIdRule2 = 1030;
    static constexpr int kIdRule3 = 1031;
    static constexpr std::array<int, 3> kRuleIds{kIdRule1, kIdRule2, kIdRule3};
    static constexpr int kRuleCount = 6;
    static constexpr DWORD kFieldMask = 0xF;

    CompetitionStandingsPage(const CompetitionSetup& competition, int templateId);

    // The list row of each rule; -1 when the stored code names no rule.
    std::array<int, 3> m_Rule{-1, -1, -1};

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static DialogTemplate MakeTemplate(int templateId);

    const CompetitionSetup& m_Competition;
};
