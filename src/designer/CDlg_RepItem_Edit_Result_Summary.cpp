/*
 * Edits the fonts, the four point options and the layout of a CRepItem_ResultSummary. The item's
 * Edit opens the dialog on the item itself, and the values then take three paths. Fonts are
 * changed in place through the references the button lambdas return. The check boxes go through
 * BOOL members, loaded in OnInitDialog, exchanged in DoDataExchange and stored in OnOK. The layout
 * combo has no member, so ShowChoices and TakeChoice connect it with the item directly.
 */
#include "designer/CDlg_RepItem_Edit_Result_Summary.h"

#include "designer/ItemEditChoices.h"
#include "platform/DataExchange.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"

namespace {

// Joins the words with single spaces, so {"Pyramid", "Handicap", "Points"} gives "Pyramid Handicap
// Points"; an empty list gives an empty string. The words are read as Latin-1, so a character
// outside that set would not survive.
QString Words(std::initializer_list<const char*> words) {
    QStringList list;
    for (const char* word : words) list << QString::fromLatin1(word);
    return list.join(QLatin1Char(' '));
}

}  // namespace

CDlg_RepItem_Edit_Result_Summary::CDlg_RepItem_Edit_Result_Summary(CRepItem_ResultSummary& item)
    : Dialog(SummaryTemplate()), m_pItem(&item) {
    // The lambdas return references, not copies, so a button works on the item's own font. They
    // read m_pItem at each call, which the initializer list has set before the buttons are
    // attached.
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
    m_WinFontButton.Attach(*this, kIdWinFont, kIdWinFontText, [this]() -> CFontData& { return m_pItem->m_WinFont; });
    m_LoseFontButton.Attach(*this, kIdLoseFont, kIdLoseFontText,
                            [this]() -> CFontData& { return m_pItem->m_LoseFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_Result_Summary::SummaryTemplate() {
    // The check boxes have no text of their own: handicap boxes stand at x 106 with right-aligned
    // labels to their left, scratch boxes at x 130 with labels to their right. Moving a box means
    // moving its label too. The "+" uses IDC_STATIC because no code addresses it later.
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 250, 170)
                                        .Button(kIdHeaderFont, QString(), 7, 7, 50, 14)
                                        .Label(kIdHeaderFontText, QString(), 62, 10, 180, 8)
                                        .Button(kIdDetailFont, QString(), 7, 25, 50, 14)
                                        .Label(kIdDetailFontText, QString(), 62, 28, 180, 8)
                                        .Button(kIdWinFont, QString(), 7, 43, 50, 14)
                                        .Label(kIdWinFontText, QString(), 62, 46, 180, 8)
                                        .Button(kIdLoseFont, QString(), 7, 61, 50, 14)
                                        .Label(kIdLoseFontText, QString(), 62, 64, 180, 8)
                                        .Label(kIdHandicapLabel, QString(), 7, 84, 96, 8, Style::kRight)
                                        .CheckBox(kIdHandicap, QString(), 106, 83, 10, 10)
                                        .Label(IDC_STATIC, QStringLiteral("+"), 119, 92, 8, 8, Style::kCenter)
                                        .CheckBox(kIdScratch, QString(), 130, 83, 10, 10)
                                        .Label(kIdScratchLabel, QString(), 143, 84, 100, 8)
                                        .Label(kIdPyramidHandicapLabel, QString(), 7, 100, 96, 8, Style::kRight)
                                        .CheckBox(kIdPyramidHandicap, QString(), 106, 99, 10, 10)
                                        .CheckBox(kIdPyramidScratch, QString(), 130, 99, 10, 10)
                                        .Label(kIdPyramidScratchLabel, QString(), 143, 100, 100, 8)
                                        .Combo(kIdLayout, 7, 120, 110, 60)
                                        .DefButton(IDOK, QStringLiteral("OK"), 137, 149, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 193, 149, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Result_Summary::OnInitDialog() {
    SetCaption(QStringLiteral("Result Summary "));
    SetItemText(kIdHandicapLabel, Words({"Handicap", "Points"}));
    SetItemText(kIdScratchLabel, Words({"Scratch", "Points"}));
    SetItemText(kIdPyramidHandicapLabel, Words({"Pyramid", "Handicap", "Points"}));
    SetItemText(kIdPyramidScratchLabel, Words({"Pyramid", "Scratch", "Points"}));
    // The second entry reads "Points + High Series". The texts are passed without values of their
    // own, so their order is what links them to m_WithMatchHigh; a new layout belongs at the end.
    ShowChoices(
        *this, kIdLayout,
        {QStringLiteral("Games"),
         QStringLiteral("%1 + %2 %3").arg(QStringLiteral("Points"), QStringLiteral("High"), QStringLiteral("Series"))},
        m_pItem->m_WithMatchHigh);
    // Stored flags are reduced to TRUE or FALSE, so a flag read as 5 shows as checked and is
    // written back as TRUE after OK.
    m_Handicap = m_pItem->m_HandicapPoints ? TRUE : FALSE;
    m_Scratch = m_pItem->m_ScratchPoints ? TRUE : FALSE;
    m_PyramidHandicap = m_pItem->m_PyramidHandicapPoints ? TRUE : FALSE;
    m_PyramidScratch = m_pItem->m_PyramidScratchPoints ? TRUE : FALSE;
    // The four flags must be loaded by now, as nothing else here carries them to the check boxes.
    Dialog::OnInitDialog();
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
    m_WinFontButton.Show(Words({"Win", "Font"}));
    m_LoseFontButton.Show(Words({"Lose", "Font"}));
}

void CDlg_RepItem_Edit_Result_Summary::DoDataExchange(DataExchange& dx) {
    // Runs in both directions: the same four lines fill the boxes from the members and read them
    // back for OnOK.
    dx.Check(kIdHandicap, m_Handicap);
    dx.Check(kIdScratch, m_Scratch);
    dx.Check(kIdPyramidHandicap, m_PyramidHandicap);
    dx.Check(kIdPyramidScratch, m_PyramidScratch);
}

void CDlg_RepItem_Edit_Result_Summary::OnOK() {
    // Nothing is stored until the exchange succeeds, so a failure leaves layout and points
    // unchanged and the dialog open.
    if (!UpdateData(true)) return;
    TakeChoice(*this, kIdLayout, m_pItem->m_WithMatchHigh);
    m_pItem->m_HandicapPoints = m_Handicap;
    m_pItem->m_ScratchPoints = m_Scratch;
    m_pItem->m_PyramidHandicapPoints = m_PyramidHandicap;
    m_pItem->m_PyramidScratchPoints = m_PyramidScratch;
    EndDialog(IDOK);
}

void CRepItem_ResultSummary::Edit() {
    // The dialog lives only inside the lambda; its result tells EditInPlaceWithBackup how the
    // dialog was closed.
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_Result_Summary dlg(*this);
        return dlg.DoModal();
    });
}
