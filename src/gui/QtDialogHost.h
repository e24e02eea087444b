#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <limits>
#include <map>
#include <utility>

#include "gui/DialogUnits.h"
#include "gui/WidgetTextFitting.h"
#include "platform/DialogObserver.h"

class Dialog;
class DialogDriver;
class QDialog;
class QTabWidget;
class QWidget;
class QtDialogWindow;

// Shows a headless Dialog as a QDialog: one widget per template control, made, kept in step and
// connected by the adapter of its kind (ControlAdapter.h), placed from dialog units, and a QTabWidget
// for its property sheet. The dialog's state is the truth: every change of it is copied into the
// widgets (with their signals blocked, so no copy comes back as a user action), and every user action
// on a widget goes to the dialog through DialogDriver, as a test would drive it. Focus moves, Tab,
// Enter, Escape and the close box go through the driver too, so a focused edit's focus loss arrives
// before OK.
//
// Constructing the host starts the dialog (OnInitDialog) and builds the window; Exec runs it modally.
class QtDialogHost : public QObject, public DialogObserver {
public:
    QtDialogHost(Dialog& dialog, QWidget* parent);
    ~QtDialogHost() override;
    QtDialogHost(const QtDialogHost&) = delete;
    QtDialogHost& operator=(const QtDialogHost&) = delete;

    // Runs the window modally and returns the dialog's result.
    int Exec();

    QDialog* Window() const;
    // The widget of a control of the dialog or of one of its pages, or null.
    QWidget* WidgetFor(const Dialog& owner, int id) const;
    // The widget of the control at that place in the owner's template (labels share one id), or null.
    QWidget* WidgetAt(const Dialog& owner, int index) const;
    QTabWidget* SheetWidget() const { return m_Tabs; }
    const DialogBaseUnits& BaseUnits() const { return m_Units; }
    // Copies every pending change of the dialog into the widgets now (it also happens on its own as
    // soon as the event loop runs).
    void Flush();

    void ControlChanged(Dialog& owner, int index, unsigned changes) override;
    void CaptionChanged(Dialog& owner) override;
    void FocusChanged() override;
    void SheetChanged(PropertySheet& sheet) override;
    void DialogEnded(Dialog& dialog) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class QtDialogWindow;
    using ControlKey = std::pair<Dialog*, int>;

    void Build(QWidget* parent);
    void BuildControls(Dialog& owner, QWidget* container);
    // Runs a user action on a control of the owner, then shows the control again, whatever the dialog
    // made of it.
    void ActOn(Dialog& owner, int index, const std::function<void(DialogDriver&)>& action);
    void BuildSheet();
    QSize TemplateSize() const;
    // Moves the controls the sheet reaches over to below it.
    void MakeRoomBelowSheet();
    // Grows the window to hold every control shown.
    void FitWindow();
    // Where a control of the owner stands in pixels, as its dialog placed it.
    QRect PlacedRect(const Dialog& owner, int index, const QWidget* widget) const;
    // Gives the one-line texts of the owner's buttons and read-only edits the room they need.
    void FitTexts(const Dialog& owner);
    void SyncControl(const Dialog& owner, int index, unsigned changes);
    void SyncSheet();
    void SyncFocus();
    void ScheduleFlush();
    // Runs a user action on the dialog, then shows what it changed.
    template <typename Action>
    void Dispatch(Action action);
    void UserFocusMoved(QWidget* now);
    void UserTabClicked(int index);
    void UserTabChanged(int index);
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    bool HandleTabKey(bool next);
    void HandleClose();

    Dialog& m_Dialog;
    QPointer<QtDialogWindow> m_Window;
    QTabWidget* m_Tabs = nullptr;
    DialogBaseUnits m_Units;
    std::map<ControlKey, QWidget*> m_Widgets;
    std::map<const QWidget*, ControlKey> m_Controls;
    std::map<ControlKey, unsigned> m_Dirty;
    bool m_CaptionDirty = false;
    bool m_SheetDirty = false;
    bool m_FocusDirty = false;
    bool m_Built = false;
    bool m_Syncing = false;
    bool m_FlushQueued = false;
    int m_Dispatching = 0;
    int m_PendingTabClick = -1;
    WidgetTextFitting m_TextFitting;
    // Why the focus shown next moves: the Tab key, or anything else.
    Qt::FocusReason m_FocusReason = Qt::OtherFocusReason;
    // Controls of the dialog whose top lies at m_ShiftFrom pixels or lower are shown m_ShiftBy lower.
    int m_ShiftFrom = std::numeric_limits<int>::max();
    int m_ShiftBy = 0;
};
