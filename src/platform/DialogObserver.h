#pragma once

class Dialog;
class PropertySheet;

// What changed in a control, as bits.
namespace ControlChange {
inline constexpr unsigned kText = 0x1;
inline constexpr unsigned kCheck = 0x2;
inline constexpr unsigned kState = 0x4;  // enabled, visible, read-only, limit
inline constexpr unsigned kRows = 0x8;   // rows added, removed or changed, columns, tab stops
inline constexpr unsigned kSelection = 0x10;
inline constexpr unsigned kGeometry = 0x20;
inline constexpr unsigned kValue = 0x40;  // progress range and position, date and date format
// An edit's selected characters, set by dialog code; the user's own caret is the widget's.
inline constexpr unsigned kEditSelection = 0x80;
}  // namespace ControlChange

// A UI host that shows a dialog listens to it. Every change of state is reported, whether made by
// dialog code or by a user action, so the host can mirror it; the host must not answer a report with
// a user action.
class DialogObserver {
public:
    virtual ~DialogObserver() = default;
    // owner is the dialog or property page holding the control; index is its place in the template.
    virtual void ControlChanged(Dialog& owner, int index, unsigned changes) = 0;
    virtual void CaptionChanged(Dialog& owner) = 0;
    // The focus moved (Dialog::Focus of the root tells where).
    virtual void FocusChanged() = 0;
    // A sheet was created, its active page or a tab text changed.
    virtual void SheetChanged(PropertySheet& sheet) = 0;
    virtual void DialogEnded(Dialog& dialog) = 0;
};
