/*
 * Runs two kinds of picker, one for a single record and one for several, with the same template
 * code for players and teams. Each dialog asks a shape, chosen at compile time by the record type,
 * for its size, caption, records and row text. Opening adds a row for each record listed, with the
 * record's pointer as item data; OK turns the chosen rows back into pointers and hands them on,
 * through Chosen() in the first kind and the shape's Keep in the second. The league must be set
 * before the dialog opens, or the list stays empty.
 */
#include "document/RecordPicker.h"

#include <memory>
#include <optional>
#include <vector>

#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Players.h"
#include "document/CDlg_Select_Team.h"
#include "document/CDlg_Select_Teams.h"
#include "document/PickerLists.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "shown/ShownLeague.h"

namespace {

// What differs between the pickers of one record type and another.
template <typename Record>
struct PickerShape;

template <>
struct PickerShape<CPlayer> {
    static constexpr int kTemplateId = CDlg_Select_Player::kTemplateId;
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 180;
    static constexpr unsigned kListStyle = Style::kSorted | Style::kMultiColumn;
    static constexpr int kColumnWidth = 140;
    static QString Caption() { return QStringLiteral("Select Player"); }
    static ObjectList<CPlayer>& Records(LeagueRecords& league) { return league.m_Players; }
    // Takes the player by non-const reference because building the name writes to the league's own
    // record.
    static QString RowText(CPlayer& player) {
        // The name is built afresh, so that a change of the name order shows here at once.
        player.MakeFullName();
        return player.m_FullName;
    }
};

template <>
struct PickerShape<CTeam> {
    static constexpr int kTemplateId = CDlg_Select_Team::kTemplateId;
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 150;
    static constexpr unsigned kListStyle = Style::kSorted;
    static constexpr int kColumnWidth = 0;  // one column
    static QString Caption() { return QStringLiteral("Select Team"); }
    static ObjectList<CTeam>& Records(LeagueRecords& league) { return league.m_Teams; }
    static QString RowText(const CTeam& team) {
        // A team with this flag can still be chosen here and is only marked, as in "~Name"; the
        // picker of several teams leaves it out.
        return team.m_OptionFlag3 ? QStringLiteral("~") + team.m_Name : team.m_Name;
    }
};

// What differs between the pickers of several records of one type and another.
template <typename Record>
struct ChoicesShape;

template <>
struct ChoicesShape<CPlayer> {
    static constexpr int kTemplateId = CDlg_Select_Players::kTemplateId;
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 180;
    static constexpr bool kDoubleClickIsOk = true;
    static QString Caption() { return QStringLiteral("Select Players"); }
    static ObjectList<CPlayer>& Records(ShownLeague& shown) { return shown.m_Players; }
    // The name as it stands, not built afresh.
    static std::optional<QString> RowText(const CPlayer& player) { return player.m_FullName; }
    // The vector is moved in, but it holds plain pointers to the records in the league's list, so
    // the choice is usable only as long as those records exist.
    static void Keep(ShownLeague& shown, std::vector<CPlayer*> players) {
        shown.m_pSelectedPlayers = std::make_unique<std::vector<CPlayer*>>(std::move(players));
    }
};

template <>
struct ChoicesShape<CTeam> {
    static constexpr int kTemplateId = CDlg_Select_Teams::kTemplateId;
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 150;
    static constexpr bool kDoubleClickIsOk = false;
    static QString Caption() { return QStringLiteral("Select Teams"); }
    static ObjectList<CTeam>& Records(ShownLeague& shown) { return shown.m_Teams; }
    // A team dropped from the league is not offered.
    static std::optional<QString> RowText(const CTeam& team) {
        return team.m_OptionFlag3 ? std::nullopt : std::optional<QString>(team.m_Name);
    }
    static void Keep(ShownLeague& shown, std::vector<CTeam*> teams) {
        shown.m_pSelectedTeams = std::make_unique<std::vector<CTeam*>>(std::move(teams));
        // Read from the stored vector, as the parameter has been moved from. front() needs at
        // least one team, which OnOK makes sure of before it calls Keep.
        shown.m_pSelectedTeam = shown.m_pSelectedTeams->front();
    }
};

// The template of a picker of the shape, made once.
template <typename Shape, int kIdList, unsigned kListStyle>
const DialogTemplate& PickerTemplate() {
    // Each combination of shape, list id and style has its own static, so pickers of different
    // shapes do not share a template, and the reference stays valid after the call that hands it
    // to a dialog.
    static const DialogTemplate t =
        PickerLists::ListPickerTemplate(Shape::kTemplateId, Shape::kWidth, Shape::kHeight, kIdList, kListStyle);
    return t;
}

}  // namespace

template <typename Record>
RecordPicker<Record>::RecordPicker()
    : Dialog(PickerTemplate<PickerShape<Record>, kIdList, PickerShape<Record>::kListStyle>()) {
    OnDoubleClick(kIdList, [this] { OnOK(); });
}

template <typename Record>
void RecordPicker<Record>::OnInitDialog() {
    using Shape = PickerShape<Record>;
    Dialog::OnInitDialog();
    SetCaption(Shape::Caption());
    DlgItem list = Item(kIdList);
    if (Shape::kColumnWidth != 0) list.SetColumnWidth(Shape::kColumnWidth);
    if (m_League) {
        // The list is sorted, so a new row may land anywhere: the pointer goes to the row
        // AddString returns, not to a running count.
        for (Record* record : Shape::Records(*m_League))
            list.SetItemDataPtr(list.AddString(Shape::RowText(*record)), record);
    }
    // Done after the filling, since only then is row 0 the first in sort order.
    if (list.GetCount() > 0) list.SetCurSel(0);
    SetFocus(kIdList);
}

template <typename Record>
void RecordPicker<Record>::OnOK() {
    const std::optional<ItemData> chosen = PickerLists::TakeCurrentOrCancel(*this, kIdList);
    Chosen() = chosen ? reinterpret_cast<Record*>(*chosen) : nullptr;
    // With no row current, TakeCurrentOrCancel has already ended the dialog with IDCANCEL, and
    // Chosen() has been set to null so that no earlier record is left in it.
    if (chosen) EndDialog(IDOK);
}

template <typename Record>
RecordsPicker<Record>::RecordsPicker()
    : Dialog(PickerTemplate<ChoicesShape<Record>, kIdList, Style::kSorted | Style::kMultipleSel>()) {
    if (ChoicesShape<Record>::kDoubleClickIsOk) OnDoubleClick(kIdList, [this] { OnOK(); });
    OnSelChange(kIdList, [this] { PickerLists::EnableOkOnSelection(*this, kIdList); });
}

template <typename Record>
void RecordsPicker<Record>::OnInitDialog() {
    using Shape = ChoicesShape<Record>;
    Dialog::OnInitDialog();
    SetCaption(Shape::Caption());
    DlgItem list = Item(kIdList);
    if (m_Shown) {
        // A shape that gives no text for a record keeps it out of the list.
        for (Record* record : Shape::Records(*m_Shown))
            if (const std::optional<QString> text = Shape::RowText(*record))
                list.SetItemDataPtr(list.AddString(*text), record);
    }
    PickerLists::EnableOkOnSelection(*this, kIdList);
    SetFocus(kIdList);
}

template <typename Record>
void RecordsPicker<Record>::OnOK() {
    std::vector<Record*> records = PickerLists::SelectedRecords<Record>(Item(kIdList));
    // Keep for teams reads the first element, and without m_Shown there is nowhere to put the
    // choice; in both cases the dialog stays open.
    if (records.empty() || !m_Shown) return;
    // Counted before the move below, which leaves the vector empty.
    m_SelectedCount = static_cast<int>(records.size());
    ChoicesShape<Record>::Keep(*m_Shown, std::move(records));
    EndDialog(IDOK);
}

// The member functions are defined in this file and the header declares these instantiations
// extern, so other files link to the ones made here. A further record type needs its shape, a line
// here and an extern line in the header.
template class RecordPicker<CPlayer>;
template class RecordPicker<CTeam>;
template class RecordsPicker<CPlayer>;
template class RecordsPicker<CTeam>;
