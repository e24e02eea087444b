/*
 * Declares the page that edits the league's general details through members that mirror its
 * settings.
 */
#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "General Details": the league's names, size of its teams' rosters and which competitions it runs.
class CDlg_Misc_Setup_PP0 : public LiveEditing<PropertyPage> {
public:
    // Each id is used by the template, the live handler and the data exchange alike, so it must
    // stay unique within the page.
    static constexpr int kIdLeagueName = 1002;
    static constexpr int kIdMaxRegistered = 1003;
    static constexpr int kIdAssociation = 1016;
    static constexpr int kIdSanction = 1017;
    static constexpr int kIdHandicapLeague = 1255;
    static constexpr int kIdScratchLeague = 1256;
    static constexpr int kIdPyramid = 1257;
    static constexpr int kIdPositionGamesBoth = 1330;
    static constexpr int kIdFloatingSubs = 1114;
    static constexpr int kIdPrivacy = 1328;
    static constexpr int kIdFivePin = 1329;

    CDlg_Misc_Setup_PP0();

    // Working copies of the league's settings, filled in OnInitDialog; the handlers write them
    // back one at a time.
    QString m_LeagueName;
    QString m_Association;
    QString m_Sanction;
    int m_MaxRegistered = 0;
    BOOL m_HandicapLeague = FALSE;
    BOOL m_ScratchLeague = FALSE;
    BOOL m_Pyramid = FALSE;
    BOOL m_PositionGamesBoth = FALSE;
    BOOL m_FloatingSubs = FALSE;
    BOOL m_Privacy = FALSE;
    BOOL m_FivePin = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    // Depends on two check boxes, so it reads their present state from the controls.
    void RefreshEnabling() override;
};
