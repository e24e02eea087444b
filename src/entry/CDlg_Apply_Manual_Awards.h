#pragma once

#include "platform/Dialog.h"
#include "platform/Types.h"

class CAwards;
class CFixture;
class CPlayer;
class LeagueRecords;

// "Apply Manual Awards" (template 229): one of the league's manual award categories, one bowler of the
// match and a game number. "Apply" asks for a confirmation and closes; the caller then issues the award
// from m_pAwardCategory, m_pPlayer and m_Game. The dialog itself writes nothing.
class CDlg_Apply_Manual_Awards : public Dialog {
public:
    static constexpr int kTemplateId = 229;
    static constexpr int kIdHeading = 1188;
    static constexpr int kIdCategory = 1029;
    static constexpr int kIdBowler = 1030;
    static constexpr int kIdGameLabel = 1319;
    static constexpr int kIdGame = 1002;
    static constexpr unsigned kMaxGame = 0xFFFF;  // the issued award keeps the game in 16 bits

    CDlg_Apply_Manual_Awards();

    LeagueRecords* m_League = nullptr;
    CFixture* m_pFixture = nullptr;
    CPlayer* m_pPlayer = nullptr;         // out: the bowler
    CAwards* m_pAwardCategory = nullptr;  // out: the category
    unsigned m_Game = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& ManualAwardsTemplate();
    void FillCategories();
    void FillBowlers();
};
