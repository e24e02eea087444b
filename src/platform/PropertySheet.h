#pragma once

#include <QString>
#include <vector>

#include "platform/DialogTemplate.h"

class Dialog;
class PropertyPage;

// Tabbed pages inside a dialog. The dialog owns the sheet and its pages (as members, usually), adds
// the pages, and creates the sheet in its OnInitDialog:
//
//     void CDlg_Awards::OnInitDialog() {
//         Dialog::OnInitDialog();
//         m_Page1.m_League = m_League;  ...
//         m_Sheet.AddPage(m_Page1);  ...
//         m_Sheet.Create(*this, 4, 4);
//         m_Sheet.SetTabText(0, "Automatic Awards");  ...
//     }
//
// Changing the page asks the page being left (OnKillActive), which may refuse; the page being shown
// is created the first time and then told (OnSetActive).
class PropertySheet {
public:
    PropertySheet() = default;
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;

    void AddPage(PropertyPage& page);
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    PropertyPage& GetPage(int index) const { return *m_Pages[index].page; }

    // Places the sheet in parent at (x, y) dialog units and shows the first page.
    void Create(Dialog& parent, int x, int y);
    bool IsCreated() const { return m_Parent != nullptr; }
    Dialog* Parent() const { return m_Parent; }
    int X() const { return m_X; }
    int Y() const { return m_Y; }

    // Shows a page, as a click on its tab does; false when the page shown refused to be left.
    bool SetActivePage(int index);
    int GetActiveIndex() const { return m_Active; }
    PropertyPage* GetActivePage() const { return m_Active >= 0 ? m_Pages[m_Active].page : nullptr; }

    // Tab texts start as the pages' template captions.
    void SetTabText(int index, const QString& text);
    QString TabText(int index) const;

private:
    struct Tab {
        PropertyPage* page;
        QString text;
    };

    void NotifyChanged();

    std::vector<Tab> m_Pages;
    Dialog* m_Parent = nullptr;
    int m_X = 0;
    int m_Y = 0;
    int m_Active = -1;
};
