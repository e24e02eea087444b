/*
 * Carries a document through new, open and save. Open reads all bytes before it touches the
 * current contents and then runs them through Serialize; save gathers Serialize's output in memory
 * before a file is written. The setters compare first and tell observers only of a real change.
 * Open and save leave the path name alone, so the caller sets it.
 */
#include "platform/Document.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/Archive.h"
#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"

const QString Document::kUntitled = QStringLiteral("Untitled");

Document::Document() : m_Title(kUntitled) {}

Document::~Document() = default;

void Document::SetModifiedFlag(BOOL modified) {
    // Any nonzero value becomes TRUE, so passing 2 to a document already modified compares equal
    // and sends no event.
    const BOOL value = modified ? TRUE : FALSE;
    if (value == m_Modified) return;
    m_Modified = value;
    Notify(DocumentEvent::ModifiedChanged, 0);
}

void Document::SetPathName(const QString& path) {
    m_PathName = path;
    // A path without a slash gives -1 + 1 = 0 and is kept whole. Going from "/a/x" to "/b/x"
    // changes the path but sends no TitleChanged, as the title stays "x".
    SetTitle(path.isEmpty() ? kUntitled : ShownFileName(path.mid(path.lastIndexOf(u'/') + 1)));
}

void Document::SetTitle(const QString& title) {
    if (title == m_Title) return;
    m_Title = title;
    Notify(DocumentEvent::TitleChanged, 0);
}

void Document::Serialize(Archive&) {}

BOOL Document::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(FALSE);
    SetPathName(QString());
    return TRUE;
}

qint64 Document::MaxFileSize() const {
    return kMaxReadFileSize;
}

BOOL Document::OnOpenDocument(const QString& path) {
    m_LastErrorShown = FALSE;
    QByteArray bytes;
    // This must come before DeleteContents: a failure here returns with the contents and the
    // modified flag untouched.
    if (!ReadWholeFile(path, &bytes, &m_LastError, MaxFileSize())) return FALSE;

    DeleteContents();
    // The old contents are gone from here on; should the read fail, the flag says so.
    SetModifiedFlag(TRUE);
    try {
        Archive ar(std::move(bytes));
        Serialize(ar);
    } catch (const ArchiveRefusal& refusal) {
        // Drops whatever Serialize had filled in before it threw.
        DeleteContents();
        m_LastError = QString::fromStdString(refusal.what());
        m_LastErrorShown = TRUE;
        return FALSE;
    } catch (const ArchiveError& error) {
        DeleteContents();
        m_LastError = QStringLiteral("Unable to read %1: %2").arg(path, QString::fromStdString(error.what()));
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    m_LastError.clear();
    return TRUE;
}

BOOL Document::OnSaveDocument(const QString& path) {
    m_LastErrorShown = FALSE;
    QByteArray bytes;
    try {
        Archive ar;
        Serialize(ar);
        // Taken while ar still lives, since it ends with the try block.
        bytes = ar.Bytes();
    } catch (const ArchiveError& error) {
        m_LastError = QStringLiteral("Unable to save %1: %2").arg(path, QString::fromStdString(error.what()));
        return FALSE;
    }

    QString error;
    if (!WriteFileAtomically(path, bytes, &error)) {
        m_LastError = QStringLiteral("Unable to save %1").arg(error);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    m_LastError.clear();
    return TRUE;
}

Document::ObserverId Document::AddObserver(Observer observer) {
    // Ids count upwards and are not handed out again on removal, so a stale id cannot remove a
    // later observer.
    const ObserverId id = m_NextObserverId++;
    m_Observers.emplace_back(id, std::move(observer));
    return id;
}

void Document::RemoveObserver(ObserverId id) {
    std::erase_if(m_Observers, [id](const auto& entry) { return entry.first == id; });
}

void Document::UpdateAllViews(int hint) {
    Notify(DocumentEvent::Update, hint);
}

void Document::Notify(DocumentEvent event, int hint) {
    // A view may add or remove observers while it is told; work on a copy and skip the ones removed.
    const auto observers = m_Observers;
    // If observer 1 removes 2 while being told, 2 is skipped and 3 is still told. One added
    // meanwhile is not in the copy and first hears the next event.
    for (const auto& entry : observers) {
        const ObserverId id = entry.first;
        const bool stillThere =
            std::any_of(m_Observers.begin(), m_Observers.end(), [id](const auto& other) { return other.first == id; });
        if (stillThere) entry.second(event, hint);
    }
}
