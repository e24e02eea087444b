/*
 * Stores, loads and copies a report layout, keeping generated items out of both what is stored and
 * what is copied.
 */
#include "reports/CRepForm.h"

#include "league/RecordVersion.h"
#include "reports/LayoutItemClasses.h"

namespace {

// Layouts gained their heading font in this version.
constexpr int kVersionHeadingFont = 37;

}  // namespace

void CRepForm::Serialize(Archive& ar) {
    // Storing changes the form itself: its generated items are gone from m_Items afterwards.
    if (ar.IsStoring()) RemoveGeneratedItems();
    ar.SerializeList(m_Items, LayoutItemAllowList());
    ar.Io(m_Name).Io(m_SpareInt1).Io(m_SpareInt2).Io(m_SpareByte1).Io(m_SpareByte2);
    if (FieldPresent(ar, kVersionHeadingFont)) m_HeadingFont.Serialize(ar);
}

void CRepForm::CopyFrom(const CRepForm& other) {
    // Copying a form onto itself would otherwise empty the very list it is about to read.
    if (&other == this) return;
    m_Items.RemoveAll();
    m_Name = other.m_Name;
    m_HeadingFont = other.m_HeadingFont;
    for (const CRepItem* item : other.m_Items) {
        if (item->m_Generated || !CRepItem::IsLayoutKind(item->m_Kind)) continue;
        if (auto copy = CloneLayoutItem(*item)) m_Items.AddTail(std::move(copy));
    }
}

void CRepForm::RemoveGeneratedItems() {
    m_Items.RemoveIf([](const CRepItem* item) { return item->m_Generated != FALSE; });
}
