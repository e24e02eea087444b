#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

class CPlayer;

// "Player": names, team, status, category, designation, PIN, the two averages and the status checks of
// one bowler, written into the player as the user changes them.
class CDlg_Player_Edit_PP1 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kTemplateId = 210;
    static constexpr int kIdForename = 1415;
    static constexpr int kIdSurname = 1414;
    static constexpr int kIdTeam = 1405;
    static constexpr int kIdStatus = 1406;
    static constexpr int kIdCategory = 1407;
    static constexpr int kIdDesignation = 1408;
    static constexpr int kIdPin = 1003;
    static constexpr int kIdEnteringAverage = 1002;
    static constexpr int kIdImprovedBase = 1004;
    static constexpr int kIdFloatingSub = 1419;
    static constexpr int kIdResigned = 1418;
    static constexpr int kIdReserve = 1420;
    static constexpr int kIdIgnoreEntering = 1422;
    static constexpr int kIdIneligible = 1421;
    static constexpr int kIdRemove = 1103;

    CDlg_Player_Edit_PP1();

    // Set by the owning dialog: the player edited and the dialog that Remove closes.
    CPlayer* m_pPlayer = nullptr;
    Dialog* m_pOwner = nullptr;

    QString m_Forename;
    QString m_Surname;
    int m_TeamRow = -1;
    int m_StatusRow = -1;
    int m_CategoryRow = -1;
    int m_DesignationRow = -1;
    int m_Pin = 0;
    QString m_EnteringAverage;
    QString m_ImprovedBase;
    BOOL m_FloatingSub = FALSE;
    BOOL m_Resigned = FALSE;
    BOOL m_Reserve = FALSE;
    BOOL m_IgnoreEntering = FALSE;
    BOOL m_Ineligible = FALSE;

    // Tenths of a pin from the text typed: what is no number reads 0, a negative number 0, and anything
    // above 300.0 is 300.0.
    static WORD ParseAverage(const QString& text);
    // Tenths as the page shows them: whole pins in five places, a point and the tenths digit.
    static QString FormatAverage(WORD tenths);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void RefreshEnabling() override;

private:
    void FillTeams();
    // Gives the bowler the names and the display name they make; a singles team bearing his name follows.
    void Rename(const QString& forename, const QString& surname);
    void ChangeTeam();
    void WritePin();
    void SetStatusBit(WORD bit, BOOL on);
    bool MayRemove() const;
    void OnRemove();
};
