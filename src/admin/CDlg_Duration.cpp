/*
 * Collects the settings for a new fixture list and keeps one composed start time in step with the
 * controls. Opening fills the lists and starts from today at the default hour. Each change to the
 * date, hour or minute rebuilds m_StartTime, and OK rebuilds it a last time after the exchange.
 * The month has no member of its own: it is held by its combo's selection and read from there.
 */
#include "admin/CDlg_Duration.h"

#include <algorithm>
#include <array>

#include "league/Schedule.h"
#include "platform/DataExchange.h"

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kMonths = 12;
constexpr int kFirstDay = 1;
constexpr int kLastDay = 31;

// The order matters: the row, counted from 0, plus 1 is the month number given to CTime.
const std::array<const char*, kMonths> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The row index itself is what m_Frequency holds, so these names must stay in the order of the
// RoundInterval values.
const std::array<const char*, 3> kFrequencyNames{"Weekly", "Fortnightly", "Every 4 weeks"};

}  // namespace

CDlg_Duration::CDlg_Duration() : Dialog(DurationTemplate()) {
    // Day and year are judged when the focus leaves them, not at each keystroke, so a half-typed
    // year does not blank the weekday.
    OnSelChange(kIdMonth, [this] { OnDateChanged(); });
    OnKillFocus(kIdYear, [this] { OnDateChanged(); });
    OnKillFocus(kIdDay, [this] { OnDateChanged(); });
    OnSelChange(kIdHour, [this] { OnHourChanged(); });
    OnSelChange(kIdMinute, [this] { OnMinuteChanged(); });
}

const DialogTemplate& CDlg_Duration::DurationTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Set Fixture List"), 200, 132)
                                        .Label(1259, QStringLiteral("Matches"), 7, 9, 40, 8)
                                        .Combo(kIdMatches, 52, 7, 72, 120)
                                        .Label(1260, QStringLiteral("Frequency"), 7, 27, 40, 8)
                                        .Combo(kIdFrequency, 52, 25, 72, 60)
                                        .GroupBox(1269, QStringLiteral("Start Date and Time"), 7, 45, 186, 56)
                                        .Label(1229, QStringLiteral("Start Date"), 14, 59, 40, 8)
                                        .Edit(kIdDay, 56, 57, 18, 12, Style::kDigitsOnly)
                                        .Combo(kIdMonth, 78, 57, 34, 150)
                                        .Edit(kIdYear, 116, 57, 26, 12, Style::kDigitsOnly)
                                        .Label(kIdWeekday, QString(), 146, 59, 44, 8)
                                        .Label(1268, QStringLiteral("Start Time"), 14, 79, 40, 8)
                                        .Combo(kIdHour, 56, 77, 28, 150)
                                        .Label(IDC_STATIC, QStringLiteral(":"), 86, 79, 4, 8)
                                        .Combo(kIdMinute, 92, 77, 28, 120)
                                        .Label(1270, QStringLiteral("Rounds played each date"), 7, 111, 90, 8)
                                        .Edit(kIdRoundsPerDate, 100, 109, 20, 12, Style::kDigitsOnly)
                                        .DefButton(IDOK, QStringLiteral("OK"), 143, 7, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 143, 25, 50, 14);
    return t;
}

void CDlg_Duration::OnInitDialog() {
    SetCaption(QStringLiteral("Set Fixture List"));
    // The lists must have their rows before a row can be selected, here for the month and in the
    // exchange for hour, minute and frequency.
    FillCombos();
    const CTime today = CTime::GetCurrentTime();
    m_Day = static_cast<unsigned>(today.GetDay());
    m_Year = static_cast<unsigned>(today.GetYear());
    m_Hour = kDefaultHour;
    m_Minute = 0;
    m_Frequency = kWeekly;
    // The month is selected by hand because DoDataExchange does not cover it.
    Item(kIdMonth).SetCurSel(today.GetMonth() - 1);
    Dialog::OnInitDialog();
    m_StartTime = CTime(today.GetYear(), today.GetMonth(), today.GetDay(), m_Hour, m_Minute, 0);
    ShowWeekday();
}

void CDlg_Duration::FillCombos() {
    DlgItem matches = Item(kIdMatches);
    // A league of one team would offer every number below the limit rather than loop for ever.
    const int roundRobin = std::max(1, m_Teams - 1);
    // Offers whole multiples of a round robin: 10 teams give 9, 18 and so on up to 81, since 90 is
    // past the limit. With 85 teams or more a single round robin already reaches the limit and the
    // list stays empty.
    for (int rounds = roundRobin; rounds < kRoundsLimit; rounds += roundRobin) {
        const int row = matches.AddString(QString::asprintf("%2d %s", rounds, "Matches"));
        // The round count travels as item data, so OnOK need not parse the row's text.
        matches.SetItemData(row, static_cast<ItemData>(rounds));
    }
    matches.SetCurSel(0);

    DlgItem hour = Item(kIdHour);
    for (int h = 0; h < kHoursPerDay; ++h) hour.AddString(QString::asprintf("%02d", h));
    DlgItem minute = Item(kIdMinute);
    for (int m = 0; m < kMinutesPerHour; m += kMinuteStep) minute.AddString(QString::asprintf("%02d", m));

    DlgItem frequency = Item(kIdFrequency);
    for (const char* name : kFrequencyNames) frequency.AddString(QString::fromLatin1(name));
    frequency.SetCurSel(0);

    DlgItem month = Item(kIdMonth);
    for (const char* name : kMonthNames) month.AddString(QString::fromLatin1(name));
}

void CDlg_Duration::DoDataExchange(DataExchange& dx) {
    dx.Index(kIdFrequency, m_Frequency);
    dx.Text(kIdDay, m_Day, kFirstDay, kLastDay);
    dx.Text(kIdYear, m_Year, kFirstYear, kLastYear);
    dx.Index(kIdHour, m_Hour);
    // The combo works in rows and the member in minutes: 35 is shown as row 7 and comes back as 7
    // * 5. The member is written only after a successful save, so a refused entry leaves it alone.
    int minuteRow = m_Minute / kMinuteStep;
    dx.Index(kIdMinute, minuteRow);
    if (dx.Saving() && !dx.Failed()) m_Minute = minuteRow * kMinuteStep;
    dx.Text(kIdRoundsPerDate, m_RoundsPerDate, 0, kMaxRoundsPerDate);
}

// Day, month and year are read straight from the controls, because the members are only as fresh
// as the last exchange. Hour and minute come from their members, so a handler must update those
// before calling this. On false, m_StartTime is untouched.
bool CDlg_Duration::RebuildStartTime() {
    bool dayOk = false;
    bool yearOk = false;
    const int day = Item(kIdDay).GetInt(&dayOk);
    const int year = Item(kIdYear).GetInt(&yearOk);
    const int month = Item(kIdMonth).GetCurSel();
    if (!dayOk || !yearOk || day < kFirstDay || day > kLastDay || year < static_cast<int>(kFirstYear) ||
        year > static_cast<int>(kLastYear) || month < 0) {
        return false;
    }
    // The combo's rows count from 0, so row 0 becomes month 1.
    m_StartTime = CTime(year, month + 1, day, m_Hour, m_Minute, 0);
    return true;
}

void CDlg_Duration::ShowWeekday() {
    SetItemText(kIdWeekday, m_StartTime.Format(QStringLiteral("%A")));
}

void CDlg_Duration::OnDateChanged() {
    // Beside a day or year that makes no date the label names no day: the last good date's would read as
    // the day of the date shown.
    if (RebuildStartTime()) {
        ShowWeekday();
    } else {
        SetItemText(kIdWeekday, QString());
    }
}

void CDlg_Duration::OnHourChanged() {
    // No selection gives -1, which is taken as hour 0. The weekday label is not redrawn, as the
    // date stays the same.
    m_Hour = std::max(0, Item(kIdHour).GetCurSel());
    RebuildStartTime();
}

void CDlg_Duration::OnMinuteChanged() {
    // Row 7 means minute 35; no selection counts as minute 0.
    m_Minute = kMinuteStep * std::max(0, Item(kIdMinute).GetCurSel());
    RebuildStartTime();
}

void CDlg_Duration::OnOK() {
    // A refused entry stops here and the dialog stays open.
    if (!UpdateData(true)) return;
    DlgItem matches = Item(kIdMatches);
    const int row = matches.GetCurSel();
    // Matches is not part of the exchange, so its choice is fetched here; without a selection
    // m_Rounds keeps its value.
    if (row >= 0) m_Rounds = static_cast<int>(matches.GetItemData(row));
    // Pressing Enter can trigger OK while the caret is still in the day or year edit, before any
    // focus change has rebuilt the time.
    RebuildStartTime();
    EndDialog(IDOK);
}
