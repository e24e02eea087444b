/*
 * Edits the points for each finishing position, the games that score them and the greatest
 * adjustment. The positions live in one string of the league, a character per position, and the
 * list box shows it. Selecting a row runs ShowPosition, which loads that position's points into
 * the edit; editing them writes the character back and rebuilds the list with the same row
 * selected. The check boxes and the adjustment go straight to their own settings.
 */
#include "admin/CDlg_Misc_Setup_PP3.h"

#include "league/League.h"
#include "league/LeagueSettings.h"

namespace {

using P = CDlg_Misc_Setup_PP3;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(198, QStringLiteral("Pyramid Points"), 360, 132);
        d.ListBox(P::kIdPositions, 7, 7, 110, 118);
        d.Label(P::kIdPositionLabel, QString(), 125, 9, 40, 8);
        d.Edit(P::kIdPoints, 168, 7, 30, 12);
        d.Label(P::kIdPointsLabel, QString(), 202, 9, 40, 8);
        for (int g = 0; g < 5; ++g) d.CheckBox(P::kIdScoreGame[g], QString(), 125, 28 + 14 * g, 100, 10);
        d.Edit(P::kIdMaxAdjust, 125, 102, 30, 12, Style::kDigitsOnly);
        d.Label(1869, QStringLiteral("Max points ajdust +-"), 160, 104, 120, 8);
        return d;
    }();
    return t;
}

// Takes the low eight bits of the character as the number of points: a character of code 12 means
// 12 points, while kStoredZero reads as 0.
int PointsOf(QChar stored) {
    const int code = stored.unicode() & 0xFF;
    return code == P::kStoredZero ? 0 : code;
}

}  // namespace

CDlg_Misc_Setup_PP3::CDlg_Misc_Setup_PP3() : LiveEditing(PageTemplate()) {
    LiveEdit(kIdPoints, [this] {
        // The edit belongs to whichever row is selected, so with no selection, or a row past the
        // string's end, there is no character to write.
        const int position = Item(kIdPositions).GetCurSel();
        if (position < 0 || position >= m_League->m_PyramidPoints.size()) return;
        m_League->m_PyramidPoints[position] = QChar(static_cast<char16_t>(m_Points));
        // Rebuilding the list drops its selection, so the position is passed on to be selected
        // again; otherwise the next keystroke would find no row.
        ListPositions(position);
    });
    LiveEdit(kIdMaxAdjust, [this] { m_League->m_PyramidMaxAdjust = m_MaxAdjust; });
    // The first four boxes stand for single games and the fifth for the series, in the order of
    // m_PyramidScoreGame.
    for (int g = 0; g < 5; ++g)
        LiveCheck(kIdScoreGame[g], [this, g] { m_League->m_PyramidScoreGame[g] = m_ScoreGame[g]; });
    OnSelChange(kIdPositions, [this] { ShowPosition(); });
}

void CDlg_Misc_Setup_PP3::OnInitDialog() {
    for (int g = 0; g < 4; ++g)
        SetItemText(kIdScoreGame[g], QStringLiteral("%1 %2 %3").arg("Score", "Game").arg(g + 1));
    SetItemText(kIdScoreGame[4], QStringLiteral("%1 %2").arg("Score", "Series"));
    m_ScoreGame = m_League->m_PyramidScoreGame;
    m_MaxAdjust = m_League->m_PyramidMaxAdjust;
    LiveEditing::OnInitDialog();
    // The list must be filled and a row selected before ShowPosition, which takes its position
    // from the selection.
    ListPositions(0);
    ShowPosition();
    SetFocus(kIdPositions);
}

void CDlg_Misc_Setup_PP3::DoDataExchange(DataExchange& dx) {
    ExchangeByte(dx, kIdPoints, m_Points);
    for (int g = 0; g < 5; ++g) dx.Check(kIdScoreGame[g], m_ScoreGame[g]);
    dx.Text(kIdMaxAdjust, m_MaxAdjust);
}

void CDlg_Misc_Setup_PP3::ListPositions(int selected) {
    DlgItem list = Item(kIdPositions);
    list.ResetContent();
    for (int i = 0; i < m_League->m_PyramidPoints.size(); ++i) {
        const int points = PointsOf(m_League->m_PyramidPoints[i]);
        list.AddString(QString::asprintf("%s %2d = %d %s", "Pos", i + 1, points, points > 1 ? "Pts" : "Pt"));
    }
    // An empty string of points gives an empty list, and -1 then leaves nothing selected.
    list.SetCurSel(selected < list.GetCount() ? selected : -1);
}

void CDlg_Misc_Setup_PP3::ShowPosition() {
    const int position = Item(kIdPositions).GetCurSel();
    // Without a row there is no position to show, and -1 must not be used as an index into the
    // string.
    if (position < 0) return;
    m_Points = m_League->m_PyramidPoints[position].unicode() & 0xFF;
    SetItemText(kIdPositionLabel, QString::asprintf("%s %d", "Pos", position + 1));
    SetItemInt(kIdPoints, m_Points);
    SetItemText(kIdPointsLabel, m_Points < 2 ? QStringLiteral("Point") : QStringLiteral("Points"));
}
