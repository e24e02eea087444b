/*
 * Switches a dialog between tabbed pages, creating each on its first showing. Create binds the
 * sheet to its parent and belongs after the AddPage calls, since it attaches just the pages
 * present then. Page and text changes are reported to the parent's observer.
 */
#include "platform/PropertySheet.h"

#include "platform/DialogObserver.h"
#include "platform/PropertyPage.h"

void PropertySheet::AddPage(PropertyPage& page) {
    m_Pages.push_back(Tab{&page, page.Template().Caption()});
}

void PropertySheet::Create(Dialog& parent, int x, int y) {
    if (parent.m_Sheet && parent.m_Sheet != this) {
        parent.ReportMisuse(QStringLiteral("a second property sheet"));
        return;
    }
    m_Parent = &parent;
    m_X = x;
    m_Y = y;
    // With -1 here, SetActivePage(0) below asks no page to leave and does not return early as
    // already active.
    m_Active = -1;
    parent.m_Sheet = this;
    for (Tab& tab : m_Pages) tab.page->Attach(*this, parent);
    NotifyChanged();
    if (!m_Pages.empty()) SetActivePage(0);
}

bool PropertySheet::SetActivePage(int index) {
    if (!m_Parent || index < 0 || index >= GetPageCount()) return false;
    if (index == m_Active) return true;
    if (PropertyPage* leaving = GetActivePage()) {
        // A refusal returns before m_Active changes, so the old page stays active.
        if (!leaving->OnKillActive()) return false;
        // The focus cannot stay on a page that is no longer shown.
        const FocusTarget focus = m_Parent->Focus();
        if (focus.owner == leaving) m_Parent->SetFocusSilently({m_Parent, FocusTarget::kTabStrip});
    }
    m_Active = index;
    PropertyPage& page = *m_Pages[index].page;
    if (!page.IsCreated()) page.Create();
    // Sent after Create, so the observer finds the page's OnInitDialog already run.
    NotifyChanged();
    page.OnSetActive();
    return true;
}

void PropertySheet::SetTabText(int index, const QString& text) {
    if (index < 0 || index >= GetPageCount()) return;
    m_Pages[index].text = text;
    NotifyChanged();
}

QString PropertySheet::TabText(int index) const {
    return index >= 0 && index < GetPageCount() ? m_Pages[index].text : QString();
}

void PropertySheet::NotifyChanged() {
    if (!m_Parent) return;
    if (DialogObserver* observer = m_Parent->Observer()) observer->SheetChanged(*this);
}
