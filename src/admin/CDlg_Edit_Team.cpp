#include "admin/CDlg_Edit_Team.h"

#include <cmath>

#include "admin/LiveEditing.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "platform/DataExchange.h"
#include "platform/DecimalText.h"
#include "platform/UiHost.h"
#include "reports/ReportPoints.h"

namespace {

using D = CDlg_Edit_Team;

constexpr double kHalvesPerPoint = 2.0;
constexpr double kHundredthsPerPoint = 100.0;
// Hundredths are rounded to the nearest; half points are cut towards zero.
constexpr double kHundredthRounding = 0.005;

const DialogTemplate& EditTeamTemplate() {
    static const DialogTemplate t =
        DialogTemplate(D::kTemplateId, QStringLiteral("Edit Teams"), 250, 236)
            .Label(1324, QStringLiteral("Name"), 7, 9, 40, 8)
            .Edit(D::kIdName, 50, 7, 193, 12)
            .Label(1383, QStringLiteral("Captain"), 7, 25, 40, 8)
            .Combo(D::kIdCaptain, 50, 23, 193, 100)
            .CheckBox(D::kIdOmitFromStandings, QStringLiteral("Vacancy - Omit from standings"), 7, 42, 200, 10)
            .CheckBox(D::kIdOmitFromHiStats, QStringLiteral("Vacancy - Omit from Hi Stats."), 7, 55, 200, 10)
            .CheckBox(D::kIdBye, QStringLiteral("BYE team - no fixtures at all."), 7, 68, 200, 10)
            .GroupBox(1384, QStringLiteral("Team Withdrawal"), 7, 84, 236, 52)
            .CheckBox(D::kIdFolded, QStringLiteral("Team_Folded"), 14, 96, 100, 10)
            .Label(1386, QStringLiteral("Score to Round"), 120, 97, 60, 8)
            .Edit(D::kIdScoreToRound, 185, 95, 40, 12)
            .CheckBox(D::kIdDeductPoints, QStringLiteral("Deduct points from opponents"), 14, 116, 150, 10)
            .GroupBox(1385, QStringLiteral("Vacancy Filled"), 7, 142, 236, 66)
            .CheckBox(D::kIdVacancyFilled, QStringLiteral("Vacancy Filled"), 14, 154, 100, 10)
            .Label(1387, QStringLiteral("Start Round"), 120, 155, 60, 8)
            .Edit(D::kIdStartRound, 185, 153, 40, 12)
            .Label(1388, QStringLiteral("Start with points won"), 14, 172, 100, 8)
            .Edit(D::kIdStartPointsWon, 120, 170, 50, 12)
            .Label(1389, QStringLiteral("Start with points Lost"), 14, 188, 100, 8)
            .Edit(D::kIdStartPointsLost, 120, 186, 50, 12)
            .DefButton(IDOK, QStringLiteral("OK"), 130, 215, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 193, 215, 50, 14);
    return t;
}

// The text as one number by the rule of every number edit: "2.5" (or "2,5" where a comma is the mark).
// Text that only starts with a number ("1,234.5", "1e3") is no number.
std::optional<double> PointsNumber(QString text) {
    // The half sign the points are shown with reads as the half it stands for.
    text.replace(QChar(0xBD), QStringLiteral(".5"));
    return ReadDecimal(text);
}

}  // namespace

CDlg_Edit_Team::CDlg_Edit_Team() : Dialog(EditTeamTemplate()) {
    OnChanged(kIdName, [this] {
        m_Name = ItemText(kIdName);
        m_pTeam->m_Name = m_Name;
        m_Modified = TRUE;
    });
    OnSelChange(kIdCaptain, [this] { OnCaptainChosen(); });
    OnClicked(kIdOmitFromStandings, [this] { OnFlagClicked(kIdOmitFromStandings, m_pTeam->m_OmitFromStandings); });
    OnClicked(kIdOmitFromHiStats, [this] { OnFlagClicked(kIdOmitFromHiStats, m_pTeam->m_OmitFromHiStats); });
    OnClicked(kIdBye, [this] { OnFlagClicked(kIdBye, m_pTeam->m_Bye); });
    OnClicked(kIdFolded, [this] { OnFlagClicked(kIdFolded, m_pTeam->m_Folded); });
    OnClicked(kIdDeductPoints, [this] { OnFlagClicked(kIdDeductPoints, m_pTeam->m_DeductPointsFromOpponents); });
    OnChanged(kIdScoreToRound, [this] { OnByteChanged(kIdScoreToRound, m_pTeam->m_ScoreToRound); });
    OnChanged(kIdStartRound, [this] { OnByteChanged(kIdStartRound, m_pTeam->m_StartRound); });
    OnClicked(kIdVacancyFilled, [this] { OnVacancyFilled(); });
    // Points are taken as a whole entry, when the user leaves the edit.
    OnKillFocus(kIdStartPointsWon, [this] { OnStartPointsLeft(kIdStartPointsWon, m_pTeam->m_StartPointsWon); });
    OnKillFocus(kIdStartPointsLost, [this] { OnStartPointsLeft(kIdStartPointsLost, m_pTeam->m_StartPointsLost); });
}

bool CDlg_Edit_Team::StartPointsInHundredths(const League& league) {
    // The start points count in both competitions, so they are held as the points of any competition
    // the league runs are: a Petersen switch of a competition it does not run counts for nothing.
    return PointsHeldInHundredths(league, false) || PointsHeldInHundredths(league, true);
}

std::optional<qint64> CDlg_Edit_Team::ParseStartPoints(const QString& text, bool hundredths) {
    if (text.trimmed().isEmpty()) return 0;
    const std::optional<double> number = PointsNumber(text);
    if (!number) return std::nullopt;
    const double points = *number;
    const double stored = hundredths ? std::trunc((points + kHundredthRounding) * kHundredthsPerPoint)
                                     : std::trunc(points * kHalvesPerPoint);
    // Anything past the word is only ever refused: the figure needs no more than to stay past it.
    if (stored > kWordMax) return qint64{kWordMax} + 1;
    if (stored < 0) return -1;
    return static_cast<qint64>(stored);
}

QString CDlg_Edit_Team::StartPointsRangeMessage(bool hundredths) {
    const double most = kWordMax / (hundredths ? kHundredthsPerPoint : kHalvesPerPoint);
    return kMsgEnterNumberRange.arg(QStringLiteral("0"), QString::number(most, 'f', hundredths ? 2 : 1));
}

QString CDlg_Edit_Team::FormatStartPoints(int value, bool hundredths) {
    return hundredths ? FormatHundredthPoints(value) : FormatHalfPoints(value);
}

bool CDlg_Edit_Team::Hundredths() const {
    return m_League && StartPointsInHundredths(*m_League);
}

void CDlg_Edit_Team::OnInitDialog() {
    CTeam& team = *m_pTeam;
    if (team.m_League) m_League = team.m_League;
    m_Name = team.m_Name;
    m_ScoreToRound = team.m_ScoreToRound;
    m_StartRound = team.m_StartRound;
    m_StartPointsWon = FormatStartPoints(team.m_StartPointsWon, Hundredths());
    m_StartPointsLost = FormatStartPoints(team.m_StartPointsLost, Hundredths());
    FillCaptains();
    Dialog::OnInitDialog();
    SetCheck(kIdOmitFromStandings, team.m_OmitFromStandings ? 1 : 0);
    SetCheck(kIdOmitFromHiStats, team.m_OmitFromHiStats ? 1 : 0);
    SetCheck(kIdBye, team.m_Bye ? 1 : 0);
    SetCheck(kIdFolded, team.m_Folded ? 1 : 0);
    SetCheck(kIdDeductPoints, team.m_DeductPointsFromOpponents ? 1 : 0);
    SetCheck(kIdVacancyFilled, team.m_StartRound != 0 ? 1 : 0);
    RefreshEnabling();
    m_Modified = FALSE;
}

void CDlg_Edit_Team::FillCaptains() {
    CTeam& team = *m_pTeam;
    DlgItem list = Item(kIdCaptain);
    list.ResetContent();
    m_CaptainRow = -1;
    // A member number naming no bowler of the league is dropped on the way.
    if (m_League) team.m_Members.removeIf([this](WORD number) { return m_League->FindPlayer(number) == nullptr; });
    if (!m_League || team.m_Members.isEmpty()) {
        list.Enable(false);
        return;
    }
    if (team.m_Captain == 0) {
        list.SetItemData(list.AddString(QStringLiteral("Nobody")), 0);
        m_CaptainRow = 0;
    }
    for (const WORD number : team.m_Members) {
        const CPlayer* player = m_League->FindPlayer(number);
        const int row = list.AddString(player->m_FullName);
        list.SetItemData(row, number);
        if (number == team.m_Captain) m_CaptainRow = row;
    }
}

void CDlg_Edit_Team::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdName, m_Name);
    dx.Index(kIdCaptain, m_CaptainRow);
    ExchangeByte(dx, kIdScoreToRound, m_ScoreToRound);
    ExchangeByte(dx, kIdStartRound, m_StartRound);
    dx.Text(kIdStartPointsWon, m_StartPointsWon);
    dx.Text(kIdStartPointsLost, m_StartPointsLost);
}

void CDlg_Edit_Team::OnCaptainChosen() {
    m_Modified = TRUE;
    DlgItem list = Item(kIdCaptain);
    m_CaptainRow = list.GetCurSel();
    if (m_CaptainRow < 0) return;
    const auto number = static_cast<WORD>(list.GetItemData(m_CaptainRow));
    // "Nobody" changes nothing: a captain once chosen is only ever replaced.
    const CPlayer* captain = number != 0 && m_League ? m_League->FindPlayer(number) : nullptr;
    if (!captain) return;
    m_pTeam->m_Captain = number;
    // A singles team is known by its one bowler, forename first whatever the league's name order.
    if (m_League->m_PlayersPerTeam == 1) {
        m_Name = captain->m_Forename + QLatin1Char(' ') + captain->m_Surname;
        m_pTeam->m_Name = m_Name;
        SetItemText(kIdName, m_Name);
    }
}

void CDlg_Edit_Team::OnFlagClicked(int id, BOOL& flag) {
    flag = GetCheck(id) ? TRUE : FALSE;
    m_Modified = TRUE;
    RefreshEnabling();
}

void CDlg_Edit_Team::OnByteChanged(int id, BYTE& field) {
    int& member = id == kIdScoreToRound ? m_ScoreToRound : m_StartRound;
    // Only this edit is read: a value refused elsewhere must not hold back this one.
    DataExchange dx(*this, true);
    ExchangeByte(dx, id, member);
    if (dx.Failed()) return;
    field = static_cast<BYTE>(member);
    m_Modified = TRUE;
}

void CDlg_Edit_Team::OnVacancyFilled() {
    m_Modified = TRUE;
    if (!GetCheck(kIdVacancyFilled)) {
        CTeam& team = *m_pTeam;
        team.m_StartRound = 0;
        team.m_StartPointsWon = 0;
        team.m_StartPointsLost = 0;
        m_StartRound = 0;
        m_StartPointsWon = m_StartPointsLost = QStringLiteral("0");
        SetItemInt(kIdStartRound, 0);
        SetItemText(kIdStartPointsWon, m_StartPointsWon);
        SetItemText(kIdStartPointsLost, m_StartPointsLost);
    }
    // Turning it on writes nothing: the team fills a vacancy once a start round is typed.
    RefreshEnabling();
}

void CDlg_Edit_Team::OnStartPointsLeft(int id, WORD& field) {
    QString& shown = id == kIdStartPointsWon ? m_StartPointsWon : m_StartPointsLost;
    const QString typed = ItemText(id);
    // Passing through the edit is no entry: the points shown stay as they are held.
    if (typed == shown) return;
    const bool hundredths = Hundredths();
    const std::optional<qint64> points = ParseStartPoints(typed, hundredths);
    // What was typed is no number, or one the team's word cannot hold: said, and the points held stay as
    // they were (cut to fit, they would be points nobody typed). The caret stays in the field with the
    // typed text selected, as after any range check, so what the user types next replaces it.
    const bool inRange = points && *points >= 0 && *points <= kWordMax;
    if (!inRange) {
        MessageBox(points ? StartPointsRangeMessage(hundredths) : kMsgEnterNumber, MB_OK | MB_ICONEXCLAMATION);
        GoToField(id);
        return;
    }
    field = static_cast<WORD>(*points);
    shown = FormatStartPoints(field, hundredths);
    SetItemText(id, shown);
    m_Modified = TRUE;
}

void CDlg_Edit_Team::RefreshEnabling() {
    const bool folded = GetCheck(kIdFolded) != 0;
    EnableItem(kIdDeductPoints, folded);
    EnableItem(kIdScoreToRound, folded);
    const bool filled = GetCheck(kIdVacancyFilled) != 0;
    EnableItem(kIdStartRound, filled);
    EnableItem(kIdStartPointsWon, filled);
    EnableItem(kIdStartPointsLost, filled);
}
