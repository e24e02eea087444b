#pragma once

#include "platform/Dialog.h"

class LeagueRecords;

// The venue picker (template 245): a drop-down of the league's venues by name. The caller sets m_League;
// m_VenueId follows the venue selected, the first from the start, and is the one chosen after IDOK.
class CDlg_Select_Venue : public Dialog {
public:
    static constexpr int kTemplateId = 245;
    static constexpr int kIdVenues = 1000;

    CDlg_Select_Venue();

    LeagueRecords* m_League = nullptr;
    int m_VenueId = 0;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& SelectVenueTemplate();
    void OnSelectionChanged();
};
