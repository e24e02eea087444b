#pragma once

#include <functional>
#include <utility>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"

class League;

// Marks the league modified; out of line, so that a page that holds the league needs only its name.
void MarkLeagueModified(League& league);

// The step of every administration dialog or page that writes the league as the user works, with no
// working copy and nothing to undo. Each control that holds a setting registers what writing it means;
// on every change of that control (a typed character, a click, a choice in a list) the step
//   1. reads all of the page's controls into its members, in the order of DoDataExchange, stopping at
//      the first refused value with its message; when that was another control's value, the changed
//      control is then read on its own (it may come after the refused one, whose member would be stale);
//   2. writes the changed control's setting from its member, unless it was that control's own value
//      that was refused: a refused value never reaches the league, and a value refused in one control
//      loses no change made in another;
//   3. marks the league modified when something was written;
//   4. refreshes what the page enables and shows (RefreshEnabling).
// Base is Dialog or PropertyPage. A page that needs one of the document's flows is handed them beside
// the league (league/DocumentFlows.h):
//
//     class CDlg_Player_Edit_PP1 : public LiveEditing<PropertyPage> {
//         CDlg_Player_Edit_PP1() : LiveEditing(Template()) {
//             LiveEdit(kIdPin, [this] { m_pPlayer->m_Pin = static_cast<WORD>(m_Pin); });
//             LiveCheck(kIdFemale, [this] { SetStatusBit(PlayerStatus::Female, m_Female); });
//         }
//         void DoDataExchange(DataExchange& dx) override {
//             ExchangeUnsigned(dx, kIdPin, m_Pin, 0, 65535);
//             dx.Check(kIdFemale, m_Female);
//         }
//     };
template <typename Base>
class LiveEditing : public Base {
public:
    using Base::Base;

    // The league the page writes and marks modified; set by the dialog before the page is shown.
    League* m_League = nullptr;

protected:
    using Write = std::function<void()>;

    // The step on every text change of an edit, click of a check box or selection in a list.
    void LiveEdit(int id, Write write) { this->OnChanged(id, Bind(id, std::move(write))); }
    void LiveCheck(int id, Write write) { this->OnClicked(id, Bind(id, std::move(write))); }
    void LiveSelect(int id, Write write) { this->OnSelChange(id, Bind(id, std::move(write))); }

    // Runs the step for the control `id`; returns whether its setting was written.
    bool LiveStep(int id, const Write& write) {
        const bool accepted = ReadControls(id);
        if (accepted) {
            write();
            if (m_League) MarkLeagueModified(*m_League);
        }
        RefreshEnabling();
        return accepted;
    }

    // Step 1 of the live step: reads the page's controls into its members and returns whether the value
    // of control `id` was taken into its member.
    bool ReadControls(int id) {
        DataExchange dx(*this, true);
        this->DoDataExchange(dx);
        if (!dx.Failed()) return true;
        if (dx.RefusedId() == id) return false;
        DataExchange own(*this, true, id);
        this->DoDataExchange(own);
        return !own.Failed();
    }

    // What the page enables, shows and works out from its members; run after every step.
    virtual void RefreshEnabling() {}

private:
    std::function<void()> Bind(int id, Write write) {
        return [this, id, write = std::move(write)] { LiveStep(id, write); };
    }
};

// Numbers kept in settings narrower than an int. The value is taken only when it is a number within
// min..max, so the member never holds a refused number. Anything else is refused with the standard
// messages: signed edits "Enter an integer." for text that is no number, unsigned edits "Enter a positive
// integer."; both "Enter an integer between %1 and %2." for a number outside the range.
void ExchangeSigned(DataExchange& dx, int id, int& value, int min, int max);
void ExchangeUnsigned(DataExchange& dx, int id, int& value, int min, int max);

// The widths of the settings the edits fill.
inline constexpr int kByteMax = 255;
inline constexpr int kWordMax = 65535;
// Points are typed whole and kept as half points in one byte.
inline constexpr int kPointsMax = 127;

// A number kept in one byte, 0 to max: text that is no number of 0 to 255 gets "Enter an integer between
// 0 and 255.", a byte above max the range message.
void ExchangeByte(DataExchange& dx, int id, int& value, int max = kByteMax);
