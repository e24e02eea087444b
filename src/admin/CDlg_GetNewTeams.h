#pragma once

#include <array>

#include "platform/Dialog.h"
#include "platform/Types.h"

class LeagueRecords;

// "Teams for new league" (template 248): chooses and orders the teams of a new league based on the
// old one. The caller sets m_League, m_TeamCount and m_AvailableCount; after IDOK m_NewOrder holds the
// chosen team numbers in the chosen order, m_TeamCount of them.
class CDlg_GetNewTeams : public Dialog {
public:
    static constexpr int kTemplateId = 248;
    static constexpr int kIdAvailable = 1797;
    static constexpr int kIdNewOrder = 1798;
    static constexpr int kIdMove = 1799;
    static constexpr int kIdReset = 1800;
    static constexpr int kMaxTeams = 50;

    CDlg_GetNewTeams();

    LeagueRecords* m_League = nullptr;
    std::array<WORD, kMaxTeams> m_NewOrder{};
    int m_TeamCount = 0;
    int m_AvailableCount = 0;
    int m_ChosenCount = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& TeamsTemplate();
    void FillLists();
    void UpdateMoveButton();
    void OnMove();
    bool CanMove();
};
