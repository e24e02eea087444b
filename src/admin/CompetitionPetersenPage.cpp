/*
 * Edits a competition's Petersen point rules straight in the league: the handlers wired in the
 * constructor write a setting when its control changes. The CompetitionSetup leads to the switch
 * and the pins per point of its own competition, while the remainder rule is one flag for both.
 * OnInitDialog copies the league's values into the members, and RefreshEnabling then sets the
 * remainder boxes and greys what does not apply. The league must be set before the page opens.
 */
#include "admin/CompetitionPetersenPage.h"

#include "league/LeagueSettings.h"

CompetitionPetersenPage::CompetitionPetersenPage(const CompetitionSetup& competition, int templateId, bool withDrop)
    : LiveEditing(MakeTemplate(templateId, withDrop)), m_Competition(competition), m_WithDrop(withDrop) {
    // These two are not wired as plain live controls, because their handlers may refuse the change
    // first.
    OnClicked(kIdEnable, [this] { OnEnable(); });
    OnChanged(kIdPinsPerPoint, [this] { OnPinsChanged(); });
    // Either box of the pair sets the one switch; the refresh shows the pair as opposites again.
    LiveCheck(kIdPercentRemainder, [this] { m_League->m_PetersenPoints.m_FractionalRemainder = m_PercentRemainder; });
    LiveCheck(kIdHundredthRemainder,
              [this] { m_League->m_PetersenPoints.m_FractionalRemainder = m_HundredthRemainder ? FALSE : TRUE; });
    // Without the drop rule these controls are not in the template; the same flag guards the
    // exchange and the enabling.
    if (withDrop) {
        LiveCheck(kIdDropEnable, [this] { m_League->m_DropEnabled = m_DropEnable; });
        LiveEdit(kIdDropGames, [this] { m_League->m_DropGamesToEstablish = static_cast<BYTE>(m_DropGames); });
        LiveEdit(kIdDropMaxPins, [this] { m_League->m_DropMaxPinsBelowAverage = static_cast<BYTE>(m_DropMaxPins); });
    }
}

// Static, because it runs while the base class is being built, when m_WithDrop does not exist yet;
// hence the flag as a parameter.
DialogTemplate CompetitionPetersenPage::MakeTemplate(int templateId, bool withDrop) {
    DialogTemplate t(templateId, QStringLiteral("Petersen Points"), 360, 121);
    t.GroupBox(IDC_STATIC, QStringLiteral("Petersen Points"), 7, 4, 346, 58);
    t.CheckBox(kIdEnable, QStringLiteral("Enable"), 14, 16, 60, 10);
    t.Edit(kIdPinsPerPoint, 84, 15, 28, 12, Style::kDigitsOnly);
    t.Label(kIdPinsLabel, QStringLiteral("Pins per point."), 116, 17, 80, 8);
    t.CheckBox(kIdPercentRemainder, QStringLiteral("Score remaining pins as % of 1 point."), 14, 32, 200, 10);
    t.CheckBox(kIdHundredthRemainder, QStringLiteral("Score remaining pins as 0.01 of 1 point."), 14, 46, 200, 10);
    if (withDrop) {
        t.GroupBox(IDC_STATIC, QStringLiteral("Drop 5"), 7, 66, 346, 50);
        t.CheckBox(kIdDropEnable, QStringLiteral("Enable"), 14, 78, 60, 10);
        t.Edit(kIdDropGames, 84, 77, 28, 12, Style::kDigitsOnly);
        t.Label(kIdDropGamesLabel, QStringLiteral("Games played with, or to establish."), 116, 79, 200, 8);
        t.Edit(kIdDropMaxPins, 84, 95, 28, 12, Style::kDigitsOnly);
        t.Label(kIdDropMaxPinsLabel, QStringLiteral("Maximum pins below established average."), 116, 97, 200, 8);
    }
    return t;
}

void CompetitionPetersenPage::OnInitDialog() {
    const CPetersenPoints& petersen = m_League->m_PetersenPoints;
    // petersenOn is a pointer to member, so this line reads whichever competition's switch the
    // setup names.
    m_Enable = petersen.*m_Competition.petersenOn ? TRUE : FALSE;
    m_PinsPerPoint = m_Competition.PinsPerPoint(*m_League);
    if (m_WithDrop) {
        m_DropEnable = m_League->m_DropEnabled;
        m_DropGames = m_League->m_DropGamesToEstablish;
        m_DropMaxPins = m_League->m_DropMaxPinsBelowAverage;
    }
    LiveEditing::OnInitDialog();
    // Comes last, as it reads check boxes back from the controls. It also fills the remainder
    // pair, which is not loaded above.
    RefreshEnabling();
}

void CompetitionPetersenPage::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdEnable, m_Enable);
    // The pins edit never holds a refused number for long: its own change puts the last good one back.
    ExchangeUnsigned(dx, kIdPinsPerPoint, m_PinsPerPoint, 0, kByteMax);
    dx.Check(kIdPercentRemainder, m_PercentRemainder);
    dx.Check(kIdHundredthRemainder, m_HundredthRemainder);
    if (!m_WithDrop) return;
    dx.Check(kIdDropEnable, m_DropEnable);
    ExchangeUnsigned(dx, kIdDropGames, m_DropGames, 0, kByteMax);
    ExchangeUnsigned(dx, kIdDropMaxPins, m_DropMaxPins, 0, kByteMax);
}

void CompetitionPetersenPage::OnEnable() {
    // Petersen points divide the pinfall by the pins per point: none set, no switching on.
    if (GetCheck(kIdEnable) && m_Competition.PinsPerPoint(*m_League) == 0) {
        MessageBox(kNoPointsSet, MB_OK);
        // The tick is taken back and the member follows it; the league stays as it was, because
        // the return skips LiveStep.
        SetCheck(kIdEnable, 0);
        m_Enable = FALSE;
        return;
    }
    LiveStep(kIdEnable, [this] { m_League->m_PetersenPoints.*m_Competition.petersenOn = m_Enable; });
}

void CompetitionPetersenPage::OnPinsChanged() {
    // The evaluation divides by the pins per point, and it is kept in one byte: 0, nothing, or a number
    // above 255 is put back to the last good number without a word, as a half-typed entry would be.
    bool ok = false;
    const int pins = Item(kIdPinsPerPoint).GetInt(&ok);
    // Typing 300 stores 3, then 30; at 300 the number is refused and 30 comes back.
    if (!ok || pins < 1 || pins > kByteMax) {
        SetItemInt(kIdPinsPerPoint, m_Competition.PinsPerPoint(*m_League));
        return;
    }
    LiveStep(kIdPinsPerPoint, [this] { m_Competition.PinsPerPoint(*m_League) = static_cast<BYTE>(m_PinsPerPoint); });
}

void CompetitionPetersenPage::RefreshEnabling() {
    const BOOL fractional = m_League->m_PetersenPoints.m_FractionalRemainder;
    // Both boxes come from the one flag, so exactly one is ticked: unticking the percent box
    // clears the flag and ticks the 0.01 box.
    m_PercentRemainder = fractional ? TRUE : FALSE;
    m_HundredthRemainder = fractional ? FALSE : TRUE;
    SetCheck(kIdPercentRemainder, m_PercentRemainder);
    SetCheck(kIdHundredthRemainder, m_HundredthRemainder);
    const bool on = GetCheck(kIdEnable) != 0;
    for (int id : {kIdPinsPerPoint, kIdPinsLabel, kIdPercentRemainder, kIdHundredthRemainder}) EnableItem(id, on);
    if (!m_WithDrop) return;
    // The drop fields follow their own switch, whatever the Petersen switch says.
    const bool drop = GetCheck(kIdDropEnable) != 0;
    for (int id : {kIdDropGames, kIdDropGamesLabel, kIdDropMaxPins, kIdDropMaxPinsLabel}) EnableItem(id, drop);
}
