#pragma once

#include <QString>

#include "platform/Dialog.h"
#include "platform/Types.h"
#include "reports/CRepItem.h"

class CFixture;
class ShownLeague;

// "Adjust Points" (template 238): the points added to or taken from each side of one match by hand, in
// one competition at a time. The caller copies the fixture's four adjustments into the members, runs
// it, and on IDOK copies them back. The values are in the competition's points unit, as the points
// they are added to; the lists offer every half point from the most a side can win down to its negative.
class CDlg_Fiddle_Points : public Dialog {
public:
    static constexpr int kTemplateId = 238;
    static constexpr int kIdHeading = 1231;
    static constexpr int kIdTeamA = 1189;
    static constexpr int kIdTeamB = 1190;
    static constexpr int kIdSideA = 1768;
    static constexpr int kIdSideB = 1769;
    static constexpr int kIdCompetition = 1030;
    static constexpr int kHandicap = 0;  // entries of the competition list
    static constexpr int kScratch = 1;

    CDlg_Fiddle_Points();

    ShownLeague* m_Shown = nullptr;
    CFixture* m_pFixture = nullptr;
    int m_AdjustHcapA = 0;
    int m_AdjustHcapB = 0;
    int m_AdjustScratchA = 0;
    int m_AdjustScratchB = 0;
    CRepItem m_PointsItem;  // formats the points; given the document at opening
    QString m_Text;
    int m_Competition = kScratch;

    void FillHandicapChoices() { FillChoices(true); }
    void FillScratchChoices() { FillChoices(false); }
    void OnSelchangeSideA();
    void OnSelchangeSideB();
    void OnSelchangeCompetition();

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& FiddlePointsTemplate();
    void FillChoices(bool handicap);
    // The value the list's chosen entry carries, into the adjustment of the competition shown.
    void TakeChoice(int listId, int& handicapValue, int& scratchValue);
};
