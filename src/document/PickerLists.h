#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/DlgItem.h"

class CFixture;
class League;
class Dialog;

// What the pickers and the Results commands ask of a fixture and its teams.
namespace PickerLists {

// Both sides have bowled.
bool IsFullyEntered(const CFixture& fixture);
// The fixture belongs to a round of the season: not round 0, not beyond the last round.
bool IsInSeason(const League& league, const CFixture& fixture);
// The team's name, or "Team 7" for a number that names no team of the league.
QString TeamName(const League& league, int number);

// Fills a round picker's list: one entry "Rnd 3  14 Mar 2023 " per round of the season, for the first
// fixture of the round in list order that passes, with the round as item data. Returns the row of `preset`'s round,
// or -1 when it is not listed.
int FillRounds(const League& league, DlgItem list, const std::function<bool(const CFixture&)>& passes, int preset);

// The template of a picker of records: its list (`listId`, with `listStyle`) fills the dialog but for a
// margin and the row of OK and Cancel below it, the two buttons centred. In dialog units.
DialogTemplate ListPickerTemplate(int templateId, int width, int height, int listId, unsigned listStyle);

// OK in a picker of one choice: the item data of the list's current row. With no row current there is
// nothing to choose, and the picker closes as Cancel.
std::optional<ItemData> TakeCurrentOrCancel(Dialog& dlg, int listId);

// In a picker of several choices OK waits for one: it is enabled while a row of the list is selected, so
// that OK or Return with none never closes the picker as though a choice were made. Called when the picker
// opens and whenever the selection changes.
void EnableOkOnSelection(Dialog& dlg, int listId);

// The records of the rows selected in a list of several choices, top to bottom.
template <typename T>
std::vector<T*> SelectedRecords(const DlgItem& list) {
    std::vector<T*> records;
    for (int row = 0; row < list.GetCount(); ++row)
        if (list.GetSel(row)) records.push_back(list.GetItemDataPtr<T>(row));
    return records;
}

}  // namespace PickerLists
