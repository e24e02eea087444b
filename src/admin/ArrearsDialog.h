#pragma once

#include <QString>
#include <cstdint>

#include "platform/Dialog.h"

class CPlayer;
class League;
class CTeam;

// "Arrears": what one bowler or one team owes the league. The amount is typed, raised by an income item
// type's default amount, or cleared; each change is written at once and marks the league modified only
// when the amount really changed. Nothing goes into the ledger.
class ArrearsDialog : public Dialog {
public:
    static constexpr int kIdName = 1228;
    static constexpr int kIdTypes = 1029;
    static constexpr int kIdItemAmount = 1801;
    static constexpr int kIdOwed = 1802;
    static constexpr int kIdClear = 1803;
    static constexpr int kIdAddItem = 1804;
    static constexpr int kIdOwedLabel = 1805;

    explicit ArrearsDialog(int templateId);

    League* m_League = nullptr;
    int m_Owed = 0;        // as last shown
    int m_ItemAmount = 0;  // the selected type's default amount
    QString m_OwedText;
    QString m_ItemAmountText;

protected:
    void OnInitDialog() override;
    // The record's amount owed, and the name shown above it; null when there is no record.
    virtual std::int32_t* Arrears() = 0;
    virtual QString Name() const = 0;

private:
    void ShowOwed();
    void SetOwed(std::int32_t amount);
    void OnTypeChanged();
    void OnAddItem();
    void OnOwedKillFocus();
    void OnClear();
};

class CDlg_Player_Arrears : public ArrearsDialog {
public:
    static constexpr int kTemplateId = 250;
    CDlg_Player_Arrears() : ArrearsDialog(kTemplateId) {}
    CPlayer* m_pPlayer = nullptr;

protected:
    std::int32_t* Arrears() override;
    QString Name() const override;
};

class CDlg_Team_Arrears : public ArrearsDialog {
public:
    static constexpr int kTemplateId = 249;
    CDlg_Team_Arrears() : ArrearsDialog(kTemplateId) {}
    CTeam* m_pTeam = nullptr;

protected:
    std::int32_t* Arrears() override;
    QString Name() const override;
};
