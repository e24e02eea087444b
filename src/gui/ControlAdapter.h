#pragma once

#include <QRect>
#include <functional>

#include "gui/DialogUnits.h"
#include "platform/DialogTemplate.h"

class Dialog;
class DialogDriver;
class QObject;
class QWidget;
struct ControlState;

// How one kind of dialog control shows as a Qt widget: the widget made for it, the dialog's state
// copied into it, and the user's actions on it sent back to the dialog, whole in one place per kind.
// The dialog host does what every kind shares: placing the widget, enabling, showing and hiding it,
// the focus, the keys of the window.
class ControlAdapter {
public:
    // What the host lends an adapter.
    struct Host {
        DialogBaseUnits units;
        // Sees a key press before the widget does, so that a widget can leave Enter to the dialog.
        QObject* enterFilter = nullptr;
    };
    // A driver action on the dialog that owns a control, as a user would take it.
    using Action = std::function<void(DialogDriver&)>;
    // One control's way back to its dialog.
    struct Link {
        // The connections end with it.
        QObject* receiver = nullptr;
        const Dialog* owner = nullptr;
        int index = 0;
        int id = 0;
        // Runs the action, then shows the control again, whatever the dialog made of it; an action
        // arriving while the host copies the dialog's state into the widgets is dropped.
        std::function<void(const Action&)> act;
    };

    ControlAdapter() = default;
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;
    virtual ~ControlAdapter() = default;

    virtual QWidget* Create(const ControlTemplate& control, QWidget* container, const Host& host) const = 0;
    // Copies what `changes` (ControlChange bits) names of the state into the widget, whose signals the
    // host has blocked; its place and whether it is enabled and shown are set already.
    virtual void Sync(QWidget* widget, const ControlTemplate& control, const ControlState& state, unsigned changes,
                      const Host& host) const = 0;
    // Sends what a user does with the widget to the dialog; nothing for a kind no user can change.
    virtual void Connect(QWidget* /*widget*/, const Link& /*link*/) const {}
    // The widget's place, from the rectangle its dialog gives the control.
    virtual QRect Placed(const QRect& rect, const QWidget* /*widget*/) const { return rect; }
};

// The adapter of a kind; a kind it does not know shows as an empty area.
const ControlAdapter& AdapterFor(ControlKind kind);

// The horizontal alignment a control's style (Style::kAlignMask) asks for.
Qt::Alignment AlignmentOf(unsigned style);
