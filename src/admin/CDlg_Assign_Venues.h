#pragma once

#include "platform/Dialog.h"
#include "platform/Types.h"

class LeagueRecords;

// "Assign Venue to Rounds" (template 246): gives every match of the chosen league nights a venue, or
// clears every match's venue. It changes the fixtures at once, whichever button closes it.
class CDlg_Assign_Venues : public Dialog {
public:
    static constexpr int kTemplateId = 246;
    static constexpr int kIdList = 1001;
    static constexpr int kIdVenue = 1029;
    static constexpr int kIdAssign = 1016;
    static constexpr int kIdClearAll = 1017;
    // Selections past this many are not used.
    static constexpr int kMaxSelected = 128;

    CDlg_Assign_Venues();

    LeagueRecords* m_League = nullptr;
    BYTE m_VenueId = 0;
    // Whether a button wrote the fixtures: a dialog only opened and closed leaves the league as it was.
    BOOL m_Changed = FALSE;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& AssignTemplate();
    void OnVenueChanged();
    void OnAssign();
    void OnClearAll();
};
