#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/Types.h"

class Archive;

// What a document tells the views that listen to it.
enum class DocumentEvent {
    Update,           // UpdateAllViews: the views redraw; the hint says what changed
    ModifiedChanged,  // the modified flag changed
    TitleChanged,     // the title (and with it perhaps the path) changed
};

// The life of one document: its file, its title, whether it holds unsaved changes, and the views
// that follow it. A derived document supplies DeleteContents and Serialize; New, Open and Save here
// run them in the order the program relies on. Nothing here talks to the user: a failed open or save
// returns FALSE and leaves its reason in GetLastError() for the caller to show.
class Document {
public:
    using Observer = std::function<void(DocumentEvent event, int hint)>;
    using ObserverId = int;

    Document();
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    BOOL IsModified() const { return m_Modified; }
    void SetModifiedFlag(BOOL modified = TRUE);

    const QString& GetPathName() const { return m_PathName; }
    // Sets the path and takes the file's name as the title; an empty path gives the untitled title.
    void SetPathName(const QString& path);
    const QString& GetTitle() const { return m_Title; }
    void SetTitle(const QString& title);

    // Empties the document. Called before New and Open fill it and after a failed Open.
    virtual void DeleteContents() {}
    virtual void Serialize(Archive& ar);

    // Empties the document and starts an untitled, unmodified one.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize. When the file cannot be read the document is left as it
    // was. When its content is refused the document is emptied again and stays marked modified,
    // so the caller knows the old contents are gone and starts a new document.
    virtual BOOL OnOpenDocument(const QString& path);
    // The largest file Open reads; a larger one is refused by its size, unread.
    virtual qint64 MaxFileSize() const;
    // Writes the whole document through Serialize. The old file is replaced only when every byte
    // was written, so a failed save leaves it as it was. The path name is the caller's to set.
    virtual BOOL OnSaveDocument(const QString& path);

    // The reason the last open or save failed.
    const QString& GetLastError() const { return m_LastError; }
    // The reader itself has already shown GetLastError() to the user (a refused file), so the caller
    // does not show it again.
    BOOL WasLastErrorShown() const { return m_LastErrorShown; }

    ObserverId AddObserver(Observer observer);
    void RemoveObserver(ObserverId id);
    void UpdateAllViews(int hint = 0);

    static const QString kUntitled;

private:
    void Notify(DocumentEvent event, int hint);

    BOOL m_Modified = FALSE;
    QString m_PathName;
    QString m_Title;
    QString m_LastError;
    BOOL m_LastErrorShown = FALSE;
    std::vector<std::pair<ObserverId, Observer>> m_Observers;
    ObserverId m_NextObserverId = 1;
};
