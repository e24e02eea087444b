#pragma once

#include <array>

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"
#include "reports/stats/HighScoreTableItem.h"

class CRepItem_HiPlayers;
class CRepItem_HiTeam;
class CRepItem_HiWeek;

// The one implementation of the three high-score table edits (Individual, Team and Prev Round Hi
// Stats): a group of lists per column, a box that leaves the column out, the rows per column, the two
// fonts and "Apply fonts to all these report items". The dialog works on the item itself; fonts change
// at once, everything else on OK. The item's Edit keeps the backup.
class HighScoreEditDialog : public Dialog {
public:
    enum class Variant { Individual, Team, PrevRound };

    static constexpr int kColumnStep = 5;  // column i's controls are the ids below plus 5 x i
    static constexpr int kIdSex = 1160;
    static constexpr int kIdStat = 1161;
    static constexpr int kIdBasis = 1162;
    static constexpr int kIdCategory = 1163;
    static constexpr int kIdUnused = 1164;
    static constexpr int kIdTeam = 1184;  // plus i, not 5 x i
    static constexpr int kIdApplyFonts = 1183;
    static constexpr int kIdRowsLabel = 1182;
    static constexpr int kIdRows = 1002;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderFontText = 1180;
    static constexpr int kIdDetailFont = 1112;
    static constexpr int kIdDetailFontText = 1181;
    static constexpr int kMaxPrevRoundRows = 12;

    static constexpr int ColumnId(int id, std::size_t column) { return id + kColumnStep * static_cast<int>(column); }

    HighScoreTableItem* m_pItem;
    BOOL m_ApplyFontsToAll = FALSE;

protected:
    HighScoreEditDialog(const DialogTemplate& dialogTemplate, Variant variant, HighScoreTableItem& item,
                        std::array<BOOL, HighScoreTableItem::kColumnCount>* teamFlags);

    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

    static DialogTemplate BuildTemplate(int templateId, Variant variant);

private:
    bool HasFilters() const { return m_Variant != Variant::Team; }
    const QStringList& StatChoices() const;
    void EnableColumn(std::size_t column);
    void OnRowsKillFocus();

    Variant m_Variant;
    std::array<BOOL, HighScoreTableItem::kColumnCount>* m_pTeamFlags;
    std::array<BOOL, HighScoreTableItem::kColumnCount> m_Unused{};
    std::array<BOOL, HighScoreTableItem::kColumnCount> m_Team{};
    unsigned m_Rows = 0;
    // The rows shown before the edit last took the focus; a refused count goes back to it.
    unsigned m_RowsBefore = 0;
    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
};

// "Individual Hi Stats" (template 158).
class CDlg_RepItem_Edit_HiPlayer : public HighScoreEditDialog {
public:
    static constexpr int kTemplateId = 158;
    explicit CDlg_RepItem_Edit_HiPlayer(CRepItem_HiPlayers& item);
};

// "Team Hi Stats" (template 160): statistic and basis per column; the columns' sex and category stay.
class CDlg_RepItem_Edit_HiTeam : public HighScoreEditDialog {
public:
    static constexpr int kTemplateId = 160;
    explicit CDlg_RepItem_Edit_HiTeam(CRepItem_HiTeam& item);
};

// "Prev Round Hi Stats" (template 159): as the individual edit, with a "Team" box per column.
class CDlg_RepItem_Edit_HiWeek : public HighScoreEditDialog {
public:
    static constexpr int kTemplateId = 159;
    explicit CDlg_RepItem_Edit_HiWeek(CRepItem_HiWeek& item);
};
