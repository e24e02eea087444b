/*
 * Collects the choices for a printed fixture list: the range of rounds, what to omit and the
 * fonts. Rounds and switches pass through the exchange into members for the caller, whereas fonts
 * are edited in the league's own slots. m_ByTeam decides which header and detail slots the buttons
 * and descriptions refer to, and the title slot is shared by both lists.
 */
#include "admin/CDlg_Lane_Print_Dets.h"

#include <algorithm>

#include "league/FontSlot.h"
#include "league/LeagueSettings.h"
#include "platform/DataExchange.h"
#include "reports/fontcolour/FontColourDialogs.h"

CDlg_Lane_Print_Dets::CDlg_Lane_Print_Dets(LeagueSettings* league) : Dialog(PrintTemplate()), m_League(league) {
    OnClicked(kIdTitleFont, [this] { ChooseFont(FontSlot::FixturesTitle); });
    // The slot is worked out at the click, not here, because the caller can set m_ByTeam only
    // after the constructor has run.
    OnClicked(kIdDetailFont, [this] { ChooseFont(DetailSlot()); });
    OnClicked(kIdHeaderFont, [this] { ChooseFont(HeaderSlot()); });
}

const DialogTemplate& CDlg_Lane_Print_Dets::PrintTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Select Rounds"), 250, 120)
                                        .Label(1388, QStringLiteral("From round"), 7, 9, 50, 8)
                                        .Edit(kIdFirstRound, 60, 7, 24, 12, Style::kDigitsOnly)
                                        .Label(1389, QStringLiteral("To Round"), 100, 9, 40, 8)
                                        .Edit(kIdLastRound, 142, 7, 24, 12, Style::kDigitsOnly)
                                        .CheckBox(kIdOmitLanes, QStringLiteral("Omit Lanes"), 7, 26, 80, 10)
                                        .CheckBox(kIdOmitTime, QStringLiteral("Omit Time"), 100, 26, 80, 10)
                                        .Button(kIdTitleFont, QStringLiteral("Title Font"), 7, 44, 50, 14)
                                        .Label(kIdTitleFontText, QString(), 62, 47, 181, 8)
                                        .Button(kIdDetailFont, QStringLiteral("Detail Font"), 7, 62, 50, 14)
                                        .Label(kIdDetailFontText, QString(), 62, 65, 181, 8)
                                        .Button(kIdHeaderFont, QStringLiteral("Hddr Font"), 7, 80, 50, 14)
                                        .Label(kIdHeaderFontText, QString(), 62, 83, 181, 8)
                                        .DefButton(IDOK, QStringLiteral("OK"), 193, 7, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 193, 25, 50, 14);
    return t;
}

int CDlg_Lane_Print_Dets::HeaderSlot() const {
    return m_ByTeam ? FontSlot::FixturesByTeamHddr : FontSlot::FixturesByWeekHddr;
}

int CDlg_Lane_Print_Dets::DetailSlot() const {
    return m_ByTeam ? FontSlot::FixturesByTeamDets : FontSlot::FixturesByWeekDets;
}

// The descriptions depend on m_ByTeam, so the caller must set it before the dialog opens; it is
// not watched for changes afterwards.
void CDlg_Lane_Print_Dets::OnInitDialog() {
    SetCaption(QStringLiteral("Select Rounds"));
    Dialog::OnInitDialog();
    ShowFonts();
}

void CDlg_Lane_Print_Dets::DoDataExchange(DataExchange& dx) {
    // Rounds outside the season list nothing; the messages say which rounds there are.
    const unsigned rounds = m_League ? std::max<unsigned>(m_League->m_NumRounds, 1) : 255;
    dx.Text(kIdFirstRound, m_FirstRound, 1, rounds);
    dx.Text(kIdLastRound, m_LastRound, 1, rounds);
    dx.Check(kIdOmitLanes, m_OmitLanes);
    dx.Check(kIdOmitTime, m_OmitTime);
}

void CDlg_Lane_Print_Dets::ChooseFont(int slot) {
    if (!m_League) return;
    auto& font = m_League->m_pFontSlots[static_cast<std::size_t>(slot)];
    // The chooser edits the font in place and needs an object to work on, so an empty slot is
    // given a default one first.
    if (!font) font = std::make_unique<CFontData>();
    // The flag is only ever set here, so cancelling a later chooser does not undo the report of an
    // earlier change.
    if (ChooseReportFont(*font)) m_FontsChanged = TRUE;
    ShowFonts();
}

void CDlg_Lane_Print_Dets::ShowFonts() {
    if (!m_League) return;
    // Builds one description line, such as "Title Font : " followed by the font's text. An empty
    // slot shows the label with nothing after the colon.
    auto line = [this](int id, const char* label, int slot) {
        QString description;
        if (const CFontData* font = m_League->m_pFontSlots[static_cast<std::size_t>(slot)].get())
            font->GetDescription(description);
        SetItemText(id, QStringLiteral("%1 : %2").arg(QString::fromLatin1(label), description));
    };
    line(kIdHeaderFontText, "Hddr Font", HeaderSlot());
    line(kIdDetailFontText, "Detail Font", DetailSlot());
    line(kIdTitleFontText, "Title Font", FontSlot::FixturesTitle);
}
