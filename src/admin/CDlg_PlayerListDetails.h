/*
 * Declares the dialog that holds the player list's column switches and fonts while they are
 * edited. The opener fills the public members beforehand and reads them afterwards; the private
 * methods only keep the font descriptions up to date.
 */
#pragma once

#include "league/CFontData.h"
#include "platform/Dialog.h"

class LeagueRecords;

// "Player List Additional Items" (template 135): the columns the player list shows besides the name and
// its three fonts, on copies that the opener takes back on OK only.
class CDlg_PlayerListDetails : public Dialog {
public:
    static constexpr int kTemplateId = 135;
    // The ids do not follow the order of the boxes on the form, so they cannot be replaced by a
    // running number.
    static constexpr int kIdName = 1021;
    static constexpr int kIdAddress = 1022;
    static constexpr int kIdTelephone = 1023;
    static constexpr int kIdPin = 1026;
    static constexpr int kIdAssociationNo = 1025;
    static constexpr int kIdAssociationType = 1029;
    static constexpr int kIdDateOfBirth = 1024;
    static constexpr int kIdUserData1 = 1027;
    static constexpr int kIdUserData2 = 1028;
    static constexpr int kIdDetailFont = 1015;
    static constexpr int kIdNameFont = 1016;
    static constexpr int kIdTitleFont = 1017;
    static constexpr int kIdDetailDescription = 1002;
    static constexpr int kIdNameDescription = 1004;
    static constexpr int kIdTitleDescription = 1003;

    CDlg_PlayerListDetails();

    // Used only to find out whether there are membership types; null hides that choice.
    LeagueRecords* m_League = nullptr;
    CFontData m_DetailFont;
    CFontData m_NameFont;
    CFontData m_TitleFont;
    BOOL m_ShowName = FALSE;
    BOOL m_ShowAddress = FALSE;
    BOOL m_ShowTelephone = FALSE;
    BOOL m_ShowPin = FALSE;
    BOOL m_ShowAssociationNo = FALSE;
    BOOL m_ShowAssociationType = FALSE;
    BOOL m_ShowDateOfBirth = FALSE;
    BOOL m_ShowUserData1 = FALSE;
    BOOL m_ShowUserData2 = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // The id must be that of the description field belonging to the font passed.
    void ChooseFont(CFontData& font, int descriptionId);
    void ShowDescription(const CFontData& font, int descriptionId);
};
