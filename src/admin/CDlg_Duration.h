#pragma once

#include "platform/CTime.h"
#include "platform/Dialog.h"

// "Set Fixture List" (template 177): the length of a new season, the date and time of its first round,
// how often the league meets and how many rounds it bowls on one date. The caller sets m_Teams and
// m_RoundsPerDate; after IDOK it reads m_Rounds, m_Frequency, m_StartTime and m_RoundsPerDate.
class CDlg_Duration : public Dialog {
public:
    static constexpr int kTemplateId = 177;
    static constexpr int kIdRoundsPerDate = 1002;
    static constexpr int kIdMatches = 1261;
    static constexpr int kIdFrequency = 1262;
    static constexpr int kIdHour = 1263;
    static constexpr int kIdMinute = 1264;
    static constexpr int kIdMonth = 1266;
    static constexpr int kIdYear = 1267;
    static constexpr int kIdWeekday = 1271;
    static constexpr int kIdDay = 1272;

    // Seasons are offered in whole round robins of fewer rounds than this.
    static constexpr int kRoundsLimit = 84;
    static constexpr int kDefaultHour = 18;
    static constexpr int kMinuteStep = 5;
    // The years the calendar can turn into a start time.
    static constexpr unsigned kFirstYear = 1970;
    static constexpr unsigned kLastYear = 3000;
    static constexpr unsigned kMaxRoundsPerDate = 255;  // the league keeps it in one byte

    CDlg_Duration();

    int m_Teams = 0;               // in: teams of the league, without BYE teams
    int m_Frequency = 0;           // out: RoundInterval
    int m_Rounds = 0;              // out: rounds of the season
    CTime m_StartTime;             // out: date and local time of round 1
    int m_Hour = kDefaultHour;     // of the start time
    int m_Minute = 0;              // of the start time, a multiple of kMinuteStep
    unsigned m_RoundsPerDate = 1;  // in and out
    unsigned m_Day = 1;            // of the start date
    unsigned m_Year = kFirstYear;  // of the start date

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& DurationTemplate();

    void FillCombos();
    // Builds the start time from the date and time shown; keeps the last good one when the date
    // shown is no calendar date (a day outside 1 to 31, a year the calendar cannot hold).
    bool RebuildStartTime();
    void ShowWeekday();
    void OnDateChanged();
    void OnHourChanged();
    void OnMinuteChanged();
};
