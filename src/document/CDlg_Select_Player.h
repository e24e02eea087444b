#pragma once

#include "document/RecordPicker.h"

// "Select Player" (template 208): one player of the league, by display name (built afresh), in a list of
// columns. The caller leaves m_Player null; after IDOK it is the player chosen.
class CDlg_Select_Player : public RecordPicker<CPlayer> {
public:
    static constexpr int kTemplateId = 208;

    CPlayer* m_Player = nullptr;

protected:
    CPlayer*& Chosen() override { return m_Player; }
};
