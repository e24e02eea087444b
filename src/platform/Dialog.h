#pragma once

#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/ControlState.h"
#include "platform/DialogTemplate.h"
#include "platform/DlgItem.h"
#include "platform/UiHost.h"

class DataExchange;
class DialogObserver;
class PropertySheet;
class PropertyPage;

// What a control reports to the dialog's handlers. Only user actions report; a change made by dialog
// code (SetItemText, SetCheck, SetCurSel, SetFocus, ...) never does.
enum class Notification {
    Clicked,      // push button or check box clicked (the check box has already toggled)
    Changed,      // edit or editable combo text typed; date picked
    KillFocus,    // the control lost the focus to a user action (click, Tab, Enter, typing elsewhere)
    SetFocus,     // the control gained the focus by a user action
    SelChange,    // the user chose a row of a list, combo box or list view
    DoubleClick,  // the user double-clicked a row of a list or list view
};

// Where the keyboard focus is: a control of a dialog or property page, or the tab strip of the
// dialog's property sheet.
struct FocusTarget {
    static constexpr int kTabStrip = -2;

    Dialog* owner = nullptr;
    int index = -1;  // place of the control in the owner's template, or kTabStrip

    bool operator==(const FocusTarget&) const = default;
};

// A modal dialog, headless: its template plus the live state of every control. Program logic reads and
// writes controls by id, handles notifications, exchanges data with its members and ends with a
// result. DoModal hands it to the UI host, which shows it (QtUiHost) or drives it from a test script
// (HeadlessHost). A dialog is written like this:
//
//     class CDlg_Junior_Category_Edit : public Dialog {
//     public:
//         static constexpr int kIdName = 1001;
//         static constexpr int kIdUpper = 1002;
//         static constexpr int kIdLower = 1003;
//
//         CDlg_Junior_Category_Edit() : Dialog(Template()) {
//             OnKillFocus(kIdUpper, [this] { OnUpperKillFocus(); });  // the handlers, once
//         }
//
//         QString m_Name;
//         BYTE m_Upper = 0;
//         BYTE m_Lower = 0;
//
//     protected:
//         void OnInitDialog() override {
//             Dialog::OnInitDialog();  // shows the members in the controls
//             SetCaption("Junior Categories");
//         }
//         void DoDataExchange(DataExchange& dx) override {
//             dx.Text(kIdName, m_Name, 31);
//             dx.Text(kIdUpper, m_Upper);
//             dx.Text(kIdLower, m_Lower);
//         }
//
//     private:
//         static const DialogTemplate& Template() {
//             static const DialogTemplate t = DialogTemplate(242, "Dialog", 157, 84)
//                 .Label(IDC_STATIC, "Name", 7, 9, 30, 8)
//                 .Edit(kIdName, 40, 7, 110, 12)
//                 ...
//                 .DefButton(IDOK, "OK", 7, 63, 50, 14)
//                 .Button(IDCANCEL, "Cancel", 100, 63, 50, 14);
//             return t;
//         }
//         void OnUpperKillFocus();
//     };
//
//     CDlg_Junior_Category_Edit dlg;
//     dlg.m_Name = category.m_Name;
//     if (dlg.DoModal() == IDOK) category.m_Name = dlg.m_Name;
//
// The base OnOK takes the controls into the members (UpdateData(true)) and ends with IDOK; a refused
// value keeps the dialog open. The base OnCancel ends with IDCANCEL; Escape and the close box come to
// it even when the dialog has no Cancel button. A dialog whose cancel button reads "Close" has no
// Cancel at all: that button, Escape and the close box all run OnOK, so what it shows is stored as OK
// stores it, after the same checks. The button keeps it open on a refused value, with its message
// (see Dismiss); Escape and the close box leave all the same (see Leave), so such an OnOK stores the
// rest while IsLeaving(). Tests drive a dialog with DialogDriver.
class Dialog {
public:
    explicit Dialog(DialogTemplate dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog modally through the current UI host; returns the result EndDialog was given.
    int DoModal();
    // The cancel button: OnCancel, unless the dialog closes as OK does (ClosesAsOk); then OnOK, after
    // the focused control heard it lost the focus, so a refused value keeps the dialog open.
    void Dismiss();
    // Escape or the close box: OnCancel, unless the dialog closes as OK does; then OnOK runs with
    // IsLeaving() true, so a refused value says nothing and keeps its last accepted value, and OnOK
    // stores everything else and ends the dialog. The person asked to get out, and gets out.
    void Leave();
    // Whether the cancel button (IDCANCEL) reads "Close": what the dialog changes is stored as it is
    // made, so that button undoes nothing, and what is typed in it is kept too.
    bool ClosesAsOk() const;
    // Whether the window is being left by Escape or the close box (Leave).
    bool IsLeaving() const { return Root().m_Leaving; }
    void EndDialog(int result);
    bool IsEnded() const { return m_Ended; }
    int Result() const { return m_Result; }

    // Takes the controls into the members (true: validating, stopping at the first refused value,
    // which shows its message and takes the focus) or shows the members in the controls (false).
    // Returns false when a value was refused.
    bool UpdateData(bool saveAndValidate = true);

    int TemplateId() const { return m_Template.Id(); }
    const DialogTemplate& Template() const { return m_Template; }
    void SetCaption(const QString& caption);
    const QString& Caption() const { return m_Caption; }

    // Controls by id. An id the template does not hold is a programming error (reported to the host;
    // the handle then does nothing).
    DlgItem Item(int id);
    bool HasItem(int id) const { return IndexOf(id) >= 0; }
    void SetItemText(int id, const QString& text) { Item(id).SetText(text); }
    QString ItemText(int id) { return Item(id).Text(); }
    void SetItemInt(int id, int value) { Item(id).SetInt(value); }
    void SetCheck(int id, int check) { Item(id).SetCheck(check); }
    int GetCheck(int id) { return Item(id).GetCheck(); }
    void EnableItem(int id, bool enable = true) { Item(id).Enable(enable); }
    bool IsItemEnabled(int id) { return Item(id).IsEnabled(); }
    void ShowItem(int id, bool show = true) { Item(id).Show(show); }
    bool IsItemVisible(int id) { return Item(id).IsVisible(); }

    // Puts the focus on a control of this dialog without telling any handler.
    void SetFocus(int id);
    // Puts the focus into a control and selects an edit's whole text, so what is typed next replaces it:
    // where a refused value sends the person.
    void GoToField(int id);
    // The id of the focused control when it belongs to this dialog, else 0.
    int FocusedId() const;
    // Moves the focus as the Tab key does, to the next enabled, visible tab stop; the control left
    // and the control reached are told (KillFocus, SetFocus), as for the key.
    void NextDlgCtrl();

    // Handlers, usually registered in the constructor; one per control and notification, a later one
    // replaces an earlier one. IDOK and IDCANCEL take no click handler: override OnOK and OnCancel.
    using Handler = std::function<void()>;
    void On(Notification notification, int id, Handler handler);
    void OnClicked(int id, Handler handler) { On(Notification::Clicked, id, std::move(handler)); }
    void OnChanged(int id, Handler handler) { On(Notification::Changed, id, std::move(handler)); }
    void OnKillFocus(int id, Handler handler) { On(Notification::KillFocus, id, std::move(handler)); }
    void OnSetFocus(int id, Handler handler) { On(Notification::SetFocus, id, std::move(handler)); }
    void OnSelChange(int id, Handler handler) { On(Notification::SelChange, id, std::move(handler)); }
    void OnDoubleClick(int id, Handler handler) { On(Notification::DoubleClick, id, std::move(handler)); }

    // The property sheet created in this dialog (PropertySheet::Create), if any, and its active page.
    PropertySheet* Sheet() const { return m_Sheet; }
    PropertyPage* ActivePage() const;

    // For UI hosts. The dialog holding this one (a page's sheet parent), or null.
    Dialog* Parent() const { return m_Parent; }
    Dialog& Root();
    const Dialog& Root() const;
    int ControlCount() const { return static_cast<int>(m_Controls.size()); }
    const ControlTemplate& ControlTemplateAt(int index) const { return m_Controls[index].tmpl; }
    const ControlState& StateAt(int index) const { return m_Controls[index].state; }
    int IndexOf(int id) const;
    // The focus of the whole window (kept by the root dialog).
    FocusTarget Focus() const { return Root().m_Focus; }
    // Whether the user can reach the control now: enabled, visible, and on the active page.
    bool CanTakeFocus(const FocusTarget& target) const;
    // Starts a modal run: every control back to its template state, OnInitDialog, then, unless
    // OnInitDialog placed the focus, the first field focused with an edit's text selected (the default
    // button when there are only buttons). The observer hears of every change until the end.
    void StartModal(DialogObserver* observer);
    // Ends the run's link to the observer.
    void FinishModal();
    DialogObserver* Observer() const { return Root().m_Observer; }

protected:
    // Shows the members in the controls (UpdateData(false)). Overrides call it first.
    virtual void OnInitDialog();
    // Exchanges the members with the controls, in the order the values are checked.
    virtual void DoDataExchange(DataExchange& dx);
    // Takes the controls into the members and ends with IDOK; stays open when a value is refused.
    virtual void OnOK();
    virtual void OnCancel();

    // A fault in the dialog's own code, reported to the UI host.
    void ReportMisuse(const QString& what) const;

private:
    friend class DlgItem;
    friend class DialogDriver;
    friend class PropertySheet;
    friend class PropertyPage;

    struct Control {
        ControlTemplate tmpl;
        ControlState state;
    };

    void ResetControls();
    void Changed(int index, unsigned changes);
    void Fire(int index, Notification notification);
    // Moves the focus as a user would, telling the control left and the control reached. Returns
    // whether the focus is where it was sent afterwards and the dialog still runs, so the action that
    // moved it may go on.
    bool UserMoveFocus(const FocusTarget& target);
    void SetFocusSilently(const FocusTarget& target);
    // After a click on a button that adds (Style::kAdds) that left the focus on it: the focus goes back
    // where the user was before it, or to the default button when that was a button or is out of reach.
    void FocusAfterAdding(const FocusTarget& button);
    // The window's default button (Style::kDefaultButton, else IDOK) in the root's template, or -1.
    int DefaultButtonIndex() const;
    bool MoveFocusAlongTabOrder(bool backwards);
    // Where the focus starts when the dialog's own code put it nowhere: the first tab stop that is not a
    // push button, on the active page of a sheet (else the tab strip); without one, the default button
    // (else the first tab stop of the order given, not empty).
    FocusTarget FirstFocus(const std::vector<FocusTarget>& order);
    std::vector<FocusTarget> TabOrder();
    bool IsShown() const;

    DialogTemplate m_Template;
    QString m_Caption;
    std::vector<Control> m_Controls;
    std::map<std::pair<int, Notification>, Handler> m_Handlers;
    Dialog* m_Parent = nullptr;
    PropertySheet* m_Sheet = nullptr;
    DialogObserver* m_Observer = nullptr;
    FocusTarget m_Focus;
    FocusTarget m_FocusBefore;  // where the user's last move of the focus came from
    bool m_Ended = false;
    bool m_Running = false;
    bool m_InInit = false;
    bool m_Leaving = false;
    bool m_FocusPlacedInInit = false;
    int m_Result = 0;
};
