#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/ObjectList.h"
#include "platform/UiHost.h"

// The edit cycle of the list pages (bonus point rules, award categories): the selected record is shown
// read-only; "ADD" starts a new record and "EDIT" a working copy of the shown one; "UPDATE" commits the
// edit to the league's list. Every other action of the page first settles a pending edit: "Save
// Changes?" (Yes commits, No drops), and after Yes the action that asked is not carried out.
//
//     void CDlg_Awards_PP1::OnAdd() {
//         if (!m_Session.Settle([this] { OnUpdate(); })) return;
//         m_Session.BeginNew(std::make_unique<CAwards>());
//         ShowCategory();
//     }
//     void CDlg_Awards_PP1::OnUpdate() {
//         m_Session.Commit(m_League->m_AwardDefinitions);
//         m_League->MarkModified();
//         FillList();
//     }
//
// Record must be copy-assignable: the working copy is a copy, and committing an edit of an existing
// record assigns the copy back to it.
template <typename Record>
class RecordEditSession {
public:
    inline static const QString kSaveChanges = QStringLiteral("Save Changes?");

    // The record the page shows: the new record or the working copy while an edit runs, else the
    // record last shown (null: none).
    Record* Current() const {
        if (m_New) return m_New.get();
        if (m_Editing) return m_Work.get();
        return m_Shown;
    }
    // An edit runs: the record's controls are open to the user.
    bool IsEditing() const { return m_Editing; }
    // The edit holds something to commit: a new record, or a change to the working copy.
    bool IsPending() const { return m_Editing && (m_Pending || m_New); }
    bool IsNew() const { return m_New != nullptr; }

    // Shows a record of the list (or none); an edit running is dropped.
    void Show(Record* record) {
        Drop();
        m_Shown = record;
    }
    // Starts the edit of a new record, pending at once.
    void BeginNew(std::unique_ptr<Record> record) {
        Drop();
        m_New = std::move(record);
        m_Editing = true;
    }
    // Starts the edit of a working copy of the shown record; false when none is shown.
    bool BeginEdit() {
        Record* source = m_Shown;
        Drop();
        if (!source) return false;
        m_Shown = source;
        m_Work = std::make_unique<Record>(*source);
        m_Editing = true;
        return true;
    }
    // The user changed the record being edited.
    void MarkChanged() {
        if (m_Editing) m_Pending = true;
    }
    // Commits the edit: a new record is appended to the list, a working copy is assigned back to its
    // source. Ends the edit; returns the record in the list (null when no edit ran).
    Record* Commit(ObjectList<Record>& list) {
        Record* committed = nullptr;
        if (m_New) {
            committed = list.AddTail(std::move(m_New));
        } else if (m_Editing && m_Work && m_Shown && list.Contains(m_Shown)) {
            *m_Shown = *m_Work;
            committed = m_Shown;
        }
        EndEdit();
        if (committed) m_Shown = committed;
        return committed;
    }
    // Ends the edit without committing; a new record is discarded.
    void Drop() { EndEdit(); }
    // Before another action of the page: with an edit pending asks "Save Changes?"; Yes runs `commit`
    // (the page's "UPDATE") and returns false, the action then not being carried out, and the edit still
    // running when `commit` refused it; No drops the edit.
    // Returns true when the action may go on.
    bool Settle(const std::function<void()>& commit) {
        if (!IsPending()) {
            Drop();
            return true;
        }
        if (MessageBox(kSaveChanges, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            commit();
            // A commit that refused the record (its message shown) leaves the edit running, to be put right.
            if (!IsPending()) Drop();
            return false;
        }
        Drop();
        return true;
    }
    // The shown record left the list (deleted): nothing is shown.
    void Forget(const Record* record) {
        if (m_Shown == record) m_Shown = nullptr;
    }

private:
    void EndEdit() {
        m_New.reset();
        m_Work.reset();
        m_Editing = false;
        m_Pending = false;
    }

    Record* m_Shown = nullptr;
    std::unique_ptr<Record> m_New;
    std::unique_ptr<Record> m_Work;
    bool m_Editing = false;
    bool m_Pending = false;
};
