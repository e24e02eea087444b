#pragma once

#include "platform/Dialog.h"

class CPlayer;
class CTeam;
class LeagueRecords;
class ShownLeague;

// A picker of one record of the league ("Select Player", "Select Team"): the league's records in a
// sorted list, the first current; OK or a double-click takes the current row, and with no row at all
// OK closes as Cancel. What tells the record types apart (template, caption, how a record is listed)
// is stated once per type beside the definitions; each picker class names where the choice goes. The
// caller sets m_League.
template <typename Record>
class RecordPicker : public Dialog {
public:
    static constexpr int kIdList = 1000;

    RecordPicker();

    LeagueRecords* m_League = nullptr;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    // The picker's result: the record chosen, null when there was none to choose.
    virtual Record*& Chosen() = 0;
};

// A picker of several records of the league ("Select Players", "Select Teams"): a sorted list of
// several choices, none selected at first; OK is enabled only while one is selected. On IDOK the
// league shown (m_Shown, set by the caller) holds the records chosen, top to bottom, and m_SelectedCount is
// their number; the caller deletes an earlier choice first.
template <typename Record>
class RecordsPicker : public Dialog {
public:
    static constexpr int kIdList = 1000;

    RecordsPicker();

    ShownLeague* m_Shown = nullptr;
    int m_SelectedCount = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;
};

extern template class RecordPicker<CPlayer>;
extern template class RecordPicker<CTeam>;
extern template class RecordsPicker<CPlayer>;
extern template class RecordsPicker<CTeam>;
