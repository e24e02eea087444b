/*
 * Edits the calendar of a league in place: list rows and m_RoundDates entries match one for one,
 * so a row number is also an entry index. An entry is either a free date or a block of one or more
 * rounds played on one night. Moves of several dates are first tried with Kept or ShiftKept and
 * written only afterwards, then Refill rebuilds the list. Adding or deleting a round must keep
 * three things in step: the fixtures, m_NumRounds and the last block of rounds. The dates go
 * straight into the league, while the minutes between rounds are taken over only in OnOK.
 */
#include "admin/CDlg_Adjust_Dates.h"

#include <algorithm>
#include <array>
#include <vector>

#include "admin/CDlg_Add_Position_Week.h"
#include "admin/CDlg_Free_Week_Reason.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/DocumentFlows.h"
#include "league/League.h"
#include "league/RoundEdits.h"
#include "league/Schedule.h"
#include "platform/UiHost.h"

namespace {

constexpr int kColumnWidth = 240;
constexpr int kMaxRounds = 255;  // the league counts its rounds in one byte
// In the order of kRoundIntervalDays, because IntervalDays uses the chosen row as its index there.
const std::array<const char*, 3> kIntervalNames{"Weekly", "Fortnightly", "Every 4 weeks"};

const QString kNothingSelected = QStringLiteral("Nothing selected.");

// Keeps the calendar day and sets the seconds to zero.
CTime WithTime(const CTime& date, int hour, int minute) {
    return CTime(date.GetYear(), date.GetMonth(), date.GetDay(), hour, minute, 0);
}

// Moves by calendar days, so that a league night keeps its clock time when the clocks change between.
CTime DaysLater(const CTime& date, int days) {
    // The day number may pass the end of the month, as 28 + 7 = 35, or drop below 1 when days is
    // negative; CTime is relied on to carry it into the neighbouring month.
    return CTime(date.GetYear(), date.GetMonth(), date.GetDay() + days, date.GetHour(), date.GetMinute(),
                 date.GetSecond());
}

}  // namespace

// Only a reference to the flows is kept, so they must outlive the dialog.
CDlg_Adjust_Dates::CDlg_Adjust_Dates(DocumentFlows& flows) : Dialog(AdjustTemplate()), m_Flows(flows) {
    OnSelChange(kIdList, [this] { OnSelChanged(); });
    OnDoubleClick(kIdList, [this] { OnDoubleClicked(); });
    OnClicked(kIdAddFree, [this] { OnAddFree(); });
    OnClicked(kIdDelFree, [this] { OnDelFree(); });
    OnClicked(kIdAddPosition, [this] { OnAddPosition(); });
    OnClicked(kIdDelPosition, [this] { OnDelPosition(); });
    OnClicked(kIdResetFromStart, [this] { OnResetFromStart(); });
    OnClicked(kIdChangeDate, [this] { OnChangeDate(); });
    OnClicked(kIdDeleteFinal, [this] { OnDeleteFinal(); });
    OnClicked(kIdResetTimes, [this] { OnResetTimes(); });
}

const DialogTemplate& CDlg_Adjust_Dates::AdjustTemplate() {
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("Adjust Fixture Dates"), 360, 220)
            .ListBox(kIdList, 7, 7, 250, 160, Style::kMultiColumn)
            .AddButton(kIdAddFree, QStringLiteral("Add Free Date"), 264, 7, 90, 14)
            .Button(kIdDelFree, QStringLiteral("Del Free Date"), 264, 25, 90, 14, Style::kDisabled)
            .AddButton(kIdAddPosition, QStringLiteral("Add Position Round"), 264, 43, 90, 14)
            .Button(kIdDelPosition, QStringLiteral("Del Position Round"), 264, 61, 90, 14, Style::kDisabled)
            .Button(kIdResetFromStart, QStringLiteral("Reset From Start"), 264, 79, 90, 14)
            .Button(kIdChangeDate, QStringLiteral("Change Date"), 264, 97, 90, 14)
            .Button(kIdDeleteFinal, QStringLiteral("Delete Final Round"), 264, 115, 90, 14)
            .Button(kIdResetTimes, QStringLiteral("Reset All Match Times"), 264, 133, 90, 14)
            .DefButton(IDOK, QStringLiteral("Finished"), 264, 199, 90, 14)
            .GroupBox(1275, QStringLiteral("Match Frequency"), 7, 172, 160, 40)
            .Combo(kIdInterval, 14, 186, 64, 60)
            .Label(1274, QStringLiteral("Weeks"), 80, 188, 24, 8)
            .Combo(kIdMinutes, 106, 186, 32, 120)
            .Label(1273, QStringLiteral("Mins"), 140, 188, 20, 8)
            .Label(1276, QStringLiteral("Rounds played each date"), 174, 188, 60, 16)
            .Edit(kIdRoundsPerDate, 236, 186, 20, 12, Style::kReadOnly);
    return t;
}

void CDlg_Adjust_Dates::OnInitDialog() {
    SetCaption(QStringLiteral("Adjust Fixture Dates"));
    Dialog::OnInitDialog();
    DlgItem minutes = Item(kIdMinutes);
    for (int m = kFewestMinutes; m <= kMostMinutes; m += kMinuteStep) minutes.AddString(QString::asprintf("%d", m));
    // Any stored value the combo offers is shown as it is; anything else as the first entry.
    const bool offered = m_MinutesBetweenRounds >= kFewestMinutes && m_MinutesBetweenRounds <= kMostMinutes;
    // Row 0 stands for two steps, so three steps give 3 - 2 = row 1. OnOK turns the row back with
    // kFewestMinutes + kMinuteStep * row, which agrees only while kFewestMinutes is two steps.
    minutes.SetCurSel(offered ? m_MinutesBetweenRounds / kMinuteStep - 2 : 0);
    // The gap between rounds matters only when a night has more than one.
    minutes.Enable(m_RoundsPerDate > 1);
    DlgItem interval = Item(kIdInterval);
    for (const char* name : kIntervalNames) interval.AddString(QString::fromLatin1(name));
    interval.SetCurSel(kWeekly);
    SetItemInt(kIdRoundsPerDate, m_RoundsPerDate);
    Item(kIdList).SetColumnWidth(kColumnWidth);
    UpdateDelPosition();
    Refill(0);
}

int CDlg_Adjust_Dates::IntervalDays() {
    // No selection is row -1, which the clamp turns into the first interval.
    const int row = std::clamp(Item(kIdInterval).GetCurSel(), 0, static_cast<int>(kRoundIntervalDays.size()) - 1);
    return kRoundIntervalDays[row];
}

// Null for an index outside the list, which lets callers ask for the neighbours of the first and
// last entry without checks of their own.
CFreeWeek* CDlg_Adjust_Dates::Entry(int index) const {
    const auto& list = m_League->m_RoundDates;
    return index >= 0 && index < list.GetCount() ? list.GetAt(index) : nullptr;
}

// The last entry that holds rounds; free dates after it are passed over. Null when the list has
// none.
CFreeWeek* CDlg_Adjust_Dates::LastBlock() const {
    const auto& list = m_League->m_RoundDates;
    for (int i = list.GetCount() - 1; i >= 0; --i)
        if (!list.GetAt(i)->m_FreeDate) return list.GetAt(i);
    return nullptr;
}

// Returns -1 when no row with an entry is selected, with a message if asked for; callers test for
// a negative index before they use the entry.
int CDlg_Adjust_Dates::SelectedIndex(bool complain) {
    const int row = Item(kIdList).GetCurSel();
    if (row < 0 || !Entry(row)) {
        if (complain) MessageBox(kNothingSelected, MB_OK);
        return -1;
    }
    return row;
}

void CDlg_Adjust_Dates::Refill(int select) {
    // Marks the position rounds before the descriptions are read for the rows.
    MarkPositionRounds(*m_League);
    DlgItem list = Item(kIdList);
    list.ResetContent();
    QString text;
    for (const CFreeWeek* entry : m_League->m_RoundDates) {
        entry->GetDescription(text);
        list.AddString(text);
    }
    // The clamp covers a list that has become shorter: asking for row 9 when 9 rows are left
    // selects row 8.
    if (list.GetCount() > 0) list.SetCurSel(std::clamp(select, 0, list.GetCount() - 1));
    const CFreeWeek* selected = Entry(list.GetCurSel());
    // Set here as well as in OnSelChanged, because the selected row may now hold another kind of
    // entry.
    EnableItem(kIdDelFree, selected && selected->m_FreeDate);
}

void CDlg_Adjust_Dates::UpdateDelPosition() {
    const auto& fixtures = m_League->m_Fixtures;
    // Match 1 stands for its whole round, the same test OnDelPosition uses to gather the rounds it
    // offers.
    const bool any = std::any_of(fixtures.begin(), fixtures.end(),
                                 [](const CFixture* f) { return f->m_PositionRound && f->m_MatchNumber == 1; });
    EnableItem(kIdDelPosition, any);
}

void CDlg_Adjust_Dates::SetTimes(int hour, int minute) {
    for (CFreeWeek* entry : m_League->m_RoundDates) entry->m_Date = WithTime(entry->m_Date, hour, minute);
}

// An empty refusal means the league accepts the date; otherwise the reason is shown and nothing
// changes.
bool CDlg_Adjust_Dates::Kept(const CTime& to) {
    const QString why = RoundDateRefusal(*m_League, to);
    if (why.isEmpty()) return true;
    MessageBox(why, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The trial run for ShiftFrom: same entries, same distance, but nothing written. It stops at the
// first refused date, so one message appears. An index past the end has nothing to check and
// passes.
bool CDlg_Adjust_Dates::ShiftKept(int index, int steps) {
    const int days = IntervalDays() * steps;
    const auto& list = m_League->m_RoundDates;
    for (int i = std::max(0, index); i < list.GetCount(); ++i) {
        if (!Kept(DaysLater(list.GetAt(i)->m_Date, days))) return false;
    }
    return true;
}

// Moves the entry at index and those after it by whole intervals, back in time when steps is
// negative. Callers run ShiftKept first.
void CDlg_Adjust_Dates::ShiftFrom(int index, int steps) {
    const int days = IntervalDays() * steps;
    const auto& list = m_League->m_RoundDates;
    for (int i = std::max(0, index); i < list.GetCount(); ++i) {
        CFreeWeek* entry = list.GetAt(i);
        entry->m_Date = DaysLater(entry->m_Date, days);
    }
}

// Lengthens the season by one round at its end, without creating fixtures. False means nothing was
// changed: there is no block of rounds, the limit of 255 is reached, or the new date was refused.
bool CDlg_Adjust_Dates::AddRound() {
    CFreeWeek* last = LastBlock();
    if (!last || m_League->m_NumRounds >= kMaxRounds) return false;
    // With three rounds a night, a last block of 28 to 29 holds two and takes round 30; a block of
    // 28 to 30 is full, so round 31 needs a new night.
    const bool nightHasRoom = m_RoundsPerDate > 1 && last->m_LastRound - last->m_FirstRound + 1 < m_RoundsPerDate;
    // Checked before the count goes up, so a refused date leaves the season as it was.
    if (!nightHasRoom && !Kept(DaysLater(last->m_Date, IntervalDays()))) return false;
    ++m_League->m_NumRounds;
    const int newRound = m_League->m_NumRounds;
    if (nightHasRoom) {
        last->m_LastRound = static_cast<BYTE>(newRound);
    } else {
        auto* next = m_League->m_RoundDates.Emplace<CFreeWeek>(CFreeWeek::FromScheduleTag{});
        next->m_FirstRound = next->m_LastRound = static_cast<BYTE>(newRound);
        next->m_Date = DaysLater(last->m_Date, IntervalDays());
    }
    // Gives the whole calendar the clock time of what was the last block.
    SetTimes(last->m_Date.GetHour(), last->m_Date.GetMinute());
    return true;
}

// Takes the last round off the calendar: a block of 28 to 30 becomes 28 to 29, while a block of
// one round is removed whole. The round's fixtures must be gone already, since UpdateDelPosition
// looks through them. Callers refill the list.
void CDlg_Adjust_Dates::RemoveFinalRound() {
    if (m_League->m_NumRounds > 0) --m_League->m_NumRounds;
    CFreeWeek* last = LastBlock();
    if (last) {
        if (m_RoundsPerDate > 1 && last->m_LastRound > last->m_FirstRound)
            --last->m_LastRound;
        else
            m_League->m_RoundDates.Remove(last);
    }
    UpdateDelPosition();
}

bool CDlg_Adjust_Dates::ConfirmLosingResults(int firstRound, int lastRound) {
    const int played = CountFixturesWithResults(*m_League, firstRound, lastRound);
    // Without played matches there is nothing to lose, so no question is asked.
    if (played == 0) return true;
    // No is the default button, so a quick Enter does not throw results away.
    return MessageBox(QString::asprintf("%d matches already played will be removed!  Continue?", played),
                      MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

void CDlg_Adjust_Dates::OnSelChanged() {
    const int index = SelectedIndex(true);
    // Index -1 gives a null entry, which turns the button off.
    const CFreeWeek* entry = Entry(index);
    EnableItem(kIdDelFree, entry && entry->m_FreeDate);
}

// Makes room for a night without play. On the first entry no free date is stored and the season
// simply starts later; on others a free entry is inserted and the dates behind it move on by one
// interval.
void CDlg_Adjust_Dates::OnAddFree() {
    const int index = SelectedIndex(true);
    if (index < 0) return;
    CFreeWeek* selected = Entry(index);
    if (index == 0) {
        // The whole season starts one interval later; the clock hour stays across a change of the clocks.
        const CTime old = selected->m_Date;
        if (m_RoundsPerDate > 1) {
            // Nights of several rounds are not re-spaced from the start, so every night moves with the first.
            if (!ShiftKept(0, 1)) return;
            ShiftFrom(0, 1);
            SetTimes(old.GetHour(), old.GetMinute());
            Refill(0);
            return;
        }
        // Reset from the new start, the entries run from one interval after the old start to as many
        // intervals after it as the list has entries.
        const int entries = m_League->m_RoundDates.GetCount();
        // Weekly with three entries from 1 September, the reset gives the 8th, 15th and 22nd: one
        // to three intervals after the old start. Both ends are tried before the first date moves.
        if (!Kept(DaysLater(old, IntervalDays())) || !Kept(DaysLater(old, IntervalDays() * entries))) return;
        selected->m_Date = DaysLater(old, IntervalDays());
        // Reads its start from the first entry, so the new date must be stored before this call.
        OnResetFromStart();
        return;
    }
    CDlg_Free_Week_Reason reason;
    if (reason.DoModal() != IDOK) return;
    const CTime date = selected->m_Date;
    // Each case tries the free date first and then the entries that would move; nothing has been
    // written when either is refused.
    if (reason.m_InsertAfter ? !Kept(DaysLater(date, IntervalDays())) || !ShiftKept(index + 1, 1)
                             : !Kept(date) || !ShiftKept(index, 1))
        return;
    auto free = std::make_unique<CFreeWeek>();
    free->m_FreeDate = TRUE;
    free->m_Reason = reason.m_Reason;
    if (reason.m_InsertAfter) {
        free->m_Date = DaysLater(date, IntervalDays());
        // Shifted before the insert, so the free date itself does not move. With the 1st, 8th and
        // 15th and the 8th selected, inserting after it gives 1, 8, 15 free and 22.
        ShiftFrom(index + 1, 1);
        m_League->m_RoundDates.InsertAt(index + 1, std::move(free));
    } else {
        free->m_Date = date;
        // The selected entry moves too: from the same dates this gives 1, 8 free, 15 and 22.
        ShiftFrom(index, 1);
        m_League->m_RoundDates.InsertAt(index, std::move(free));
    }
    SetTimes(date.GetHour(), date.GetMinute());
    Refill(index);
}

void CDlg_Adjust_Dates::OnDelFree() {
    const int index = SelectedIndex(true);
    if (index < 0 || !Entry(index)->m_FreeDate) return;
    // Tried from index + 1 while the free date is still in the list; once it is removed, the same
    // entries start at index, where ShiftFrom begins.
    if (!ShiftKept(index + 1, -1)) return;
    m_League->m_RoundDates.RemoveAt(index);
    ShiftFrom(index, -1);
    Refill(index);
}

void CDlg_Adjust_Dates::OnDoubleClicked() {
    const int index = SelectedIndex(true);
    if (index < 0) return;
    CFreeWeek* entry = Entry(index);
    // A block of rounds opens the date change, a free date its reason.
    if (!entry->m_FreeDate) {
        OnChangeDate();
        return;
    }
    CDlg_Free_Week_Reason reason;
    reason.m_Reason = entry->m_Reason;
    if (reason.DoModal() == IDOK) entry->m_Reason = reason.m_Reason;
}

void CDlg_Adjust_Dates::OnChangeDate() {
    const int index = SelectedIndex(true);
    if (index < 0) return;
    // A copy, so neither a cancelled nor a refused change touches the entry.
    CTime date = Entry(index)->m_Date;
    if (!m_Flows.RunChangeRoundDate(date)) return;
    const CFreeWeek* before = Entry(index - 1);
    const CFreeWeek* after = Entry(index + 1);
    // Dates must rise strictly, so one equal to a neighbour's is refused too; the first and last
    // entries have only one neighbour to respect.
    if ((before && date <= before->m_Date) || (after && date >= after->m_Date)) {
        MessageBox(QStringLiteral("Date Out Of Sequence"), MB_OK);
        return;
    }
    Entry(index)->m_Date = date;
    Refill(index);
}

void CDlg_Adjust_Dates::OnResetFromStart() {
    const CFreeWeek* first = Entry(0);
    if (!first) return;
    // Copied, because the loop below rewrites the first entry as well.
    const CTime start = first->m_Date;
    // Only calendars with one round a night are spaced out again; with several, the dates stay and
    // only the clock times are set.
    if (m_RoundsPerDate <= 1) {
        const int days = IntervalDays();
        const int entries = m_League->m_RoundDates.GetCount();
        // The entries run on from the start: the last is the furthest.
        for (int i = 0; i < entries; ++i)
            if (!Kept(DaysLater(start, days * i))) return;
        int k = 0;
        // Free dates take a place in the sequence like rounds: weekly, the third entry lands 14
        // days after the start.
        for (CFreeWeek* entry : m_League->m_RoundDates) entry->m_Date = DaysLater(start, days * k++);
    }
    SetTimes(start.GetHour(), start.GetMinute());
    Refill(0);
}

void CDlg_Adjust_Dates::OnResetTimes() {
    const CFreeWeek* first = Entry(0);
    if (!first) return;
    CTime date = first->m_Date;
    if (!m_Flows.RunChangeRoundDate(date)) return;
    // Only the hour and minute of the chosen date are used, and every entry is tried with them
    // before any is changed.
    for (const CFreeWeek* entry : m_League->m_RoundDates)
        if (!Kept(WithTime(entry->m_Date, date.GetHour(), date.GetMinute()))) return;
    SetTimes(date.GetHour(), date.GetMinute());
    Refill(Item(kIdList).GetCurSel());
}

void CDlg_Adjust_Dates::OnAddPosition() {
    CDlg_Add_Position_Week dlg;
    dlg.m_League = m_League;
    if (dlg.DoModal() != IDOK) return;
    const int round = dlg.m_Round;
    const QString question = QString::asprintf("%s %d.  %s.", "Add Position Round", round, "Click Yes To Confirm");
    if (MessageBox(question, MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
    // The calendar grows first; if it cannot, the fixtures are left alone.
    if (!AddRound()) return;
    // Scratch wins when both boxes are ticked; Handicap is used otherwise.
    InsertPositionRound(*m_League, round, dlg.m_Scratch ? Competition::Scratch : Competition::Handicap);
    UpdateDelPosition();
    Refill(Item(kIdList).GetCurSel());
}

void CDlg_Adjust_Dates::OnDelPosition() {
    // The round numbers are gathered before any question, since removing fixtures alters the list
    // they come from.
    std::vector<int> rounds;
    for (const CFixture* f : m_League->m_Fixtures)
        if (f->m_PositionRound && f->m_MatchNumber == 1) rounds.push_back(f->m_Round);
    for (int round : rounds) {
        // No goes on to the next position round. The first Yes settles the click, so at most one
        // round is deleted.
        if (MessageBox(QString::asprintf("%s %d?", "Del Position Round", round), MB_YESNO | MB_DEFBUTTON2) != IDYES)
            continue;
        if (!ConfirmLosingResults(round, round)) return;
        RemoveRoundFixtures(*m_League, round);
        // The calendar gives up its last round, whichever round's fixtures were removed.
        RemoveFinalRound();
        Refill(Item(kIdList).GetCurSel());
        return;
    }
}

void CDlg_Adjust_Dates::OnDeleteFinal() {
    const int rounds = m_League->m_NumRounds;
    // A season keeps at least one round.
    if (rounds <= 1) return;
    const QString question = QString::asprintf("%s %d.  %s", "Delete Final Round", rounds, "Click Yes To Confirm");
    if (MessageBox(question, MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
    if (!ConfirmLosingResults(rounds, rounds)) return;
    // Fixtures go first, while `rounds` is still the number of the last round, and the calendar
    // follows.
    RemoveRoundFixtures(*m_League, rounds);
    RemoveFinalRound();
    Refill(Item(kIdList).GetCurSel());
}

void CDlg_Adjust_Dates::OnOK() {
    // Read before the dialog ends; no selection counts as row 0, the fewest minutes.
    m_MinutesBetweenRounds = kFewestMinutes + kMinuteStep * std::max(0, Item(kIdMinutes).GetCurSel());
    EndDialog(IDOK);
}
