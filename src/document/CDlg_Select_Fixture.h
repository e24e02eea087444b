#pragma once

#include "platform/Dialog.h"

class CFixture;
class League;

// "Select Fixture" (template 224): one match of a round or of a team, BYE matches left out. The caller
// sets m_League, m_ByRound with m_Round (0: every round) or m_TeamId (0: every team), and m_PlayedOnly;
// m_Fixture should be null. The first match listed is current and m_Fixture from the start; after
// IDOK m_Fixture is the match chosen.
class CDlg_Select_Fixture : public Dialog {
public:
    static constexpr int kTemplateId = 224;
    static constexpr int kIdList = 1000;

    CDlg_Select_Fixture();

    League* m_League = nullptr;
    BOOL m_ByRound = TRUE;
    int m_Round = 0;
    int m_TeamId = 0;
    // 0: matches not fully entered; 1: matches both of whose sides have bowled.
    int m_PlayedOnly = 0;
    CFixture* m_Fixture = nullptr;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SelectFixtureTemplate();
    bool Passes(const CFixture& fixture) const;
};
