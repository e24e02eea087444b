#pragma once

#include <array>

#include "platform/Dialog.h"
#include "platform/Types.h"

class CDlg_Get_Score;
class CFixture;
class LeagueRecords;

// The substitute chooser of a score sheet of two to five bowlers ("Substitutes"): one button per
// position, "Player #1" to "Player #N", and OK. Each button runs the substitutes of that position and
// writes a confirmed answer into the match and the sheet at once.
class CDlg_Get_Score_Subs : public Dialog {
public:
    static constexpr int kMaxPositions = 5;
    static constexpr int kIdTeam = 1609;
    static constexpr std::array<int, kMaxPositions> kIdPosition{1015, 1016, 1017, 1018, 1019};

    // The template of the chooser of `positions` (2 to 5): 237, 236, 235, 222.
    static int TemplateId(int positions);

    explicit CDlg_Get_Score_Subs(int positions);

    int Positions() const { return m_Positions; }

    CDlg_Get_Score* m_pScoreDialog = nullptr;
    LeagueRecords* m_League = nullptr;
    CFixture* m_pFixture = nullptr;
    BOOL m_SideA = TRUE;

    // The position procedure, position from 1.
    void EditSlotA(int position);
    void EditSlotB(int position);
    void OnPositionButton(int position);

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& ChooserTemplate(int positions);
    void EditSlot(int side, int position);

    int m_Positions;
};

class CDlg_Get_Score2_Subs : public CDlg_Get_Score_Subs {
public:
    CDlg_Get_Score2_Subs() : CDlg_Get_Score_Subs(2) {}
};
class CDlg_Get_Score3_Subs : public CDlg_Get_Score_Subs {
public:
    CDlg_Get_Score3_Subs() : CDlg_Get_Score_Subs(3) {}
};
class CDlg_Get_Score4_Subs : public CDlg_Get_Score_Subs {
public:
    CDlg_Get_Score4_Subs() : CDlg_Get_Score_Subs(4) {}
};
class CDlg_Get_Score5_Subs : public CDlg_Get_Score_Subs {
public:
    CDlg_Get_Score5_Subs() : CDlg_Get_Score_Subs(5) {}
};
