#pragma once

#include "platform/CTime.h"
#include "platform/Dialog.h"

class DocumentFlows;
class League;
class CFreeWeek;

// "Adjust Fixture Dates" (template 178): edits the round-date list and the shape of the season in
// place. Every button changes the league at once; the caller reads m_MinutesBetweenRounds back and
// dates the fixtures from the list after the dialog, however it was closed.
class CDlg_Adjust_Dates : public Dialog {
public:
    static constexpr int kTemplateId = 178;
    static constexpr int kIdList = 1001;
    static constexpr int kIdRoundsPerDate = 1002;
    static constexpr int kIdAddFree = 1015;
    static constexpr int kIdDelFree = 1016;
    static constexpr int kIdAddPosition = 1017;
    static constexpr int kIdDelPosition = 1018;
    static constexpr int kIdResetFromStart = 1019;
    static constexpr int kIdChangeDate = 1020;
    static constexpr int kIdDeleteFinal = 1021;
    static constexpr int kIdResetTimes = 1022;
    static constexpr int kIdInterval = 1029;
    static constexpr int kIdMinutes = 1030;

    static constexpr int kFewestMinutes = 10;
    static constexpr int kMostMinutes = 90;
    static constexpr int kMinuteStep = 5;

    // The document's flows: the date-and-time dialog of score entry.
    explicit CDlg_Adjust_Dates(DocumentFlows& flows);

    League* m_League = nullptr;
    DocumentFlows& m_Flows;
    int m_MinutesBetweenRounds = kFewestMinutes;
    int m_RoundsPerDate = 1;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    // Escape and the close box finish too: the edits are in the league already, and fixtures left on
    // their old dates would disagree with the calendar shown.
    void OnCancel() override { OnOK(); }

private:
    static const DialogTemplate& AdjustTemplate();

    // Days between league nights by the interval chosen.
    int IntervalDays();
    CFreeWeek* Entry(int index) const;
    CFreeWeek* LastBlock() const;
    int SelectedIndex(bool complain);
    void Refill(int select);
    void UpdateDelPosition();
    void SetTimes(int hour, int minute);
    // True when a round may be dated `to`; otherwise says why (RoundDateRefusal), and false.
    bool Kept(const CTime& to);
    // True when every entry from `index` on may move by `steps` intervals; otherwise says why, and false.
    bool ShiftKept(int index, int steps);
    void ShiftFrom(int index, int steps);
    // Adds a round after the last, in the last night while it has room or on a night of its own an
    // interval later; false, with nothing changed, at the last round the season counts or when that
    // night would pass the dates a league keeps.
    bool AddRound();
    void RemoveFinalRound();
    // Asks before a change removes matches already played; true to go on.
    bool ConfirmLosingResults(int firstRound, int lastRound);

    void OnSelChanged();
    void OnAddFree();
    void OnDelFree();
    void OnDoubleClicked();
    void OnChangeDate();
    void OnResetFromStart();
    void OnResetTimes();
    void OnAddPosition();
    void OnDelPosition();
    void OnDeleteFinal();
};
