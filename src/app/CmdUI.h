#pragma once

#include <QString>
#include <optional>

// What an update handler says about one command before a menu shows it or a toolbar button is
// drawn: whether it may run, whether it carries a check mark, and the text it reads.
struct CmdUI {
    int id = 0;
    // Whether any target owns the command; one nobody owns is disabled and keeps its template look.
    bool owned = false;
    bool enabled = false;
    bool checked = false;
    // Set when a handler gives the item a text of its own; the menu's text stays otherwise.
    std::optional<QString> text;

    explicit CmdUI(int commandId) : id(commandId) {}
    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) { checked = on; }
    void SetText(const QString& newText) { text = newText; }
};
