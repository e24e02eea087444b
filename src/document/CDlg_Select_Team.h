#pragma once

#include "document/RecordPicker.h"

// "Select Team" (template 204): one team of the league, by name; a team dropped from the league is
// marked "~". After IDOK m_Team is the team chosen.
class CDlg_Select_Team : public RecordPicker<CTeam> {
public:
    static constexpr int kTemplateId = 204;

    CTeam* m_Team = nullptr;

protected:
    CTeam*& Chosen() override { return m_Team; }
};
