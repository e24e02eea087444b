#pragma once

#include "document/RecordPicker.h"

// "Select Players" (template 207): several players of the league, by display name as it stands; a
// double-click acts as OK. The document's m_pSelectedPlayers holds the players chosen.
class CDlg_Select_Players : public RecordsPicker<CPlayer> {
public:
    static constexpr int kTemplateId = 207;
};
