#pragma once

#include <QKeyCombination>
#include <QString>
#include <vector>

// The main window's menu, toolbar and accelerator tables as plain data, so the Qt main window and the
// headless tests read one and the same description.

struct MenuTemplateItem {
    enum class Kind { Command, Separator, Popup };

    Kind kind = Kind::Command;
    int id = 0;                           // commands only
    QString text;                         // commands and pop-ups; "\t" separates the shortcut text
    bool checked = false;                 // the check mark the template gives the item
    std::vector<MenuTemplateItem> items;  // pop-ups only

    static MenuTemplateItem Command(int id, const QString& text, bool checked = false);
    static MenuTemplateItem Separator();
    static MenuTemplateItem Popup(const QString& text, std::vector<MenuTemplateItem> items);
};

// The twelve top-level menus of menu 128, captions as the main frame sets them.
const std::vector<MenuTemplateItem>& MainMenu();
constexpr int kMainMenuCount = 12;
// The caption of top-level menu `position` (0 to 11).
QString MainMenuCaption(int position);

// Every command id of a menu and its submenus, depth first in menu order.
std::vector<int> CommandIdsOf(const MenuTemplateItem& menu);
// The command item with `id` anywhere in the main menu, or null.
const MenuTemplateItem* FindMenuCommand(int id);

// Toolbar 128: command ids in button order, 0 for a separator.
constexpr int kToolbarSeparator = 0;
const std::vector<int>& MainToolbar();
constexpr int kToolbarButtonWidth = 16;
constexpr int kToolbarButtonHeight = 15;

// Accelerators 128.
struct Accelerator {
    QKeyCombination key;
    int id;
};
const std::vector<Accelerator>& MainAccelerators();
