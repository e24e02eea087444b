/*
 * Lets the user change the two fonts and the three position colours of a custom standings table.
 * The font buttons and the colour handlers work on the item's own fields, so there is nothing to
 * collect when the page closes. The labels are only a view of the item and are drawn again after a
 * colour choice and whenever the page becomes active. The owner must set m_pItem before the page
 * initialises.
 */
#include "designer/CDlg_RepItem_Edit_Custom_Standings_pp2.h"

#include "league/NameTables.h"
#include "reports/fontcolour/FontColourDialogs.h"
#include "reports/stats/CRepItem_CustomStandings.h"

CDlg_RepItem_Edit_Custom_Standings_pp2::CDlg_RepItem_Edit_Custom_Standings_pp2()
    : PropertyPage(FontsColoursTemplate()) {
    // The font is looked up through a function and not bound here, because m_pItem is still null
    // while the page is being constructed.
    m_HeaderFont.Attach(*this, kIdHeaderFont, kIdHeaderText, [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFont.Attach(*this, kIdDetailFont, kIdDetailText, [this]() -> CFontData& { return m_pItem->m_DetailFont; });
    // Each handler passes the item's colour field by reference, so one method serves all three
    // positions.
    OnClicked(kIdFirst, [this] { ChoosePositionColour(m_pItem->m_Colour1st); });
    OnClicked(kIdSecond, [this] { ChoosePositionColour(m_pItem->m_Colour2nd); });
    OnClicked(kIdThird, [this] { ChoosePositionColour(m_pItem->m_Colour3rd); });
}

const DialogTemplate& CDlg_RepItem_Edit_Custom_Standings_pp2::FontsColoursTemplate() {
    // Built on the first call and then shared by later pages. Captions such as "Button1" and
    // "Static" are placeholders that OnInitDialog replaces.
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Fonts and Colours"), 280, 170)
                                        .GroupBox(kIdColourGroup, QStringLiteral("Static"), 7, 7, 266, 70)
                                        .Button(kIdFirst, QStringLiteral("Button1"), 14, 19, 70, 14)
                                        .Label(kIdFirstName, QString(), 90, 22, 100, 8)
                                        .Button(kIdSecond, QStringLiteral("Button2"), 14, 37, 70, 14)
                                        .Label(kIdSecondName, QString(), 90, 40, 100, 8)
                                        .Button(kIdThird, QStringLiteral("Button3"), 14, 55, 70, 14)
                                        .Label(kIdThirdName, QString(), 90, 58, 100, 8)
                                        .GroupBox(1090, QStringLiteral("Fonts"), 7, 83, 266, 52)
                                        .Button(kIdHeaderFont, QStringLiteral("Hddr Font"), 14, 95, 60, 14)
                                        .Edit(kIdHeaderText, 80, 96, 186, 12, Style::kReadOnly | Style::kNoTabStop)
                                        .Button(kIdDetailFont, QStringLiteral("Detail Font"), 14, 113, 60, 14)
                                        .Edit(kIdDetailText, 80, 114, 186, 12, Style::kReadOnly | Style::kNoTabStop);
    return t;
}

void CDlg_RepItem_Edit_Custom_Standings_pp2::OnInitDialog() {
    PropertyPage::OnInitDialog();
    const auto twoWords = [](const char* a, const char* b) {
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(a), QString::fromLatin1(b));
    };
    SetItemText(kIdColourGroup, twoWords("Position", "Colour"));
    SetItemText(kIdFirst, twoWords("1st", "Position"));
    SetItemText(kIdSecond, twoWords("2nd", "Position"));
    SetItemText(kIdThird, twoWords("3rd", "Position"));
    m_HeaderFont.Show(QStringLiteral("Hddr Font"));
    m_DetailFont.Show(QStringLiteral("Detail Font"));
    ShowColours();
}

// The item is the state the pages share, so this page reads it again on activation instead of
// relying on what it showed before.
void CDlg_RepItem_Edit_Custom_Standings_pp2::OnSetActive() {
    // "Set Default Report" on the content page may have replaced the fonts and colours.
    m_HeaderFont.Refresh();
    m_DetailFont.Refresh();
    ShowColours();
}

void CDlg_RepItem_Edit_Custom_Standings_pp2::ShowColours() {
    SetItemText(kIdFirstName, ColourName(m_pItem->m_Colour1st));
    SetItemText(kIdSecondName, ColourName(m_pItem->m_Colour2nd));
    SetItemText(kIdThirdName, ColourName(m_pItem->m_Colour3rd));
}

// The colour parameter refers to a field of the item, so the assignment changes the table itself.
// The present colour goes in as the argument, and whatever ChooseColour returns is stored without
// a further check. The labels are redrawn afterwards because they do not follow the item by
// themselves.
void CDlg_RepItem_Edit_Custom_Standings_pp2::ChoosePositionColour(COLORREF& colour) {
    colour = ChooseColour(colour);
    ShowColours();
}
