#pragma once

#include "platform/CTime.h"
#include "platform/Dialog.h"
#include "platform/Types.h"

// "Change Date/Time." (template 226): one date and time in a picker, and the box "Set for both teams.".
// The score sheets ask it for the date a side bowled; the schedule's date adjustment asks it for a
// round's date and hides the box, as a round has no sides. The caller sets m_DatePlayed (and
// m_HideBothTeams) and, after IDOK, reads m_DatePlayed and m_BothTeams; Cancel leaves both as set.
class CDlg_Change_Date_Played : public Dialog {
public:
    static constexpr int kTemplateId = 226;
    static constexpr int kIdPicker = 1646;
    static constexpr int kIdBothTeams = 1021;

    CDlg_Change_Date_Played();

    CTime m_DatePlayed;            // in: the date and time shown; out: the one chosen
    BOOL m_HideBothTeams = FALSE;  // in: no "Set for both teams."
    BOOL m_BothTeams = FALSE;      // out: "Set for both teams." ticked

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& DatePlayedTemplate();

    DlgItem Picker() { return Item(kIdPicker); }
};
