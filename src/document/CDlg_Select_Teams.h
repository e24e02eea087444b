#pragma once

#include "document/RecordPicker.h"

// "Select Teams" (template 203): several teams of the league, by name, without the teams dropped from
// it. The document's m_pSelectedTeams holds the teams chosen, the first of them in m_pSelectedTeam.
class CDlg_Select_Teams : public RecordsPicker<CTeam> {
public:
    static constexpr int kTemplateId = 203;
};
