/*
 * Lays out the About box in code as one shared template, then completes its revision line from the
 * settings as the dialog opens.
 */
#include "app/CAboutDlg.h"

#include "platform/ProgramIcon.h"
#include "platform/ProgramVersion.h"
#include "platform/Settings.h"

CAboutDlg::CAboutDlg() : Dialog(AboutTemplate()) {}

const DialogTemplate& CAboutDlg::AboutTemplate() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("About Quorvel"), 235, 55)
            .Label(IDC_PROGRAM_ICON, QString(), 11, 10, 20, 20)
            .Label(IDC_STATIC,
                   QStringLiteral("%1 Version %2").arg(QLatin1String(kQuorvelName), QLatin1String(kQuorvelVersion)), 40,
                   10, 119, 8)
            .Label(kIdRevision, QStringLiteral("Revision"), 40, 25, 119, 8)
            .DefButton(IDOK, QStringLiteral("OK"), 178, 7, 50, 14);
    return t;
}

void CAboutDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    RegGetString(kRegistryKey, kRegSourceRevision, m_Revision, kDefaultSourceRevision);
    // Replaces the template's bare "Revision": with m_Revision "12" the label reads "Revision 12".
    SetItemText(kIdRevision, QStringLiteral("%1 %2").arg(QStringLiteral("Revision"), m_Revision));
}
