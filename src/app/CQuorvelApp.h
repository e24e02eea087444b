#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "app/CommandRouter.h"
#include "app/CommandTarget.h"
#include "app/RecentFileList.h"
#include "document/CQuorvelDoc.h"

class CQuorvelView;
class DocumentCommands;

// The application: owns the one league document of the run and the recent-file list, carries out
// the command line, and answers the framework's commands (Open, the recent files, Exit, About, Help).
// Nothing here shows a window: questions and choosers go through the UI host, and the GUI installs
// the hooks for what only it can do (closing the main window, the help viewer, printing).
class CQuorvelApp : public CommandTarget {
public:
    CQuorvelApp();
    ~CQuorvelApp() override;
    CQuorvelApp(const CQuorvelApp&) = delete;
    CQuorvelApp& operator=(const CQuorvelApp&) = delete;

    // Start-up: reads the recent files, joins the document and the application to the command route
    // and carries out the command line. FALSE when the program is to end at once: the league on the
    // command line could not be opened, or it was printed (see GetExitCode).
    BOOL InitInstance(const QStringList& arguments);
    int GetExitCode() const { return m_ExitCode; }

    CQuorvelDoc& GetDocument() { return m_Doc; }
    CQuorvelView& GetView() { return *m_View; }
    CommandRouter& GetRouter() { return m_Router; }
    RecentFileList& GetRecentFiles() { return m_RecentFiles; }

    // "Untitled - Quorvel" or "<file name> - Quorvel". While File > New asks about the league still shown,
    // it keeps its title; the wizard that follows shows an untitled window, and then the new league's.
    // With modifiedMark, Qt's place-holder for the unsaved-changes mark follows the league's name.
    QString GetFrameTitle(bool modifiedMark = false) const;

    // Asks "Save changes to %1?" when the league is modified: Yes saves (FALSE when the save fails or
    // its chooser is cancelled), No goes on without saving, Cancel stops. TRUE when the caller may go on.
    BOOL SaveModified();
    // Opens a league as File > Open does once the file is chosen (also a dropped file and a recent
    // file): asks about unsaved changes, reads the file and makes it the league's file.
    BOOL OpenDocumentFile(const QString& path);
    // An empty, untitled league (the start without a league; not the File > New command).
    BOOL NewDocument();
    // File > New: the document's new-league flow, after the question about unsaved work.
    void OnFileNew();
    // Saves to `path`, or asks for a file when it is empty. With `replace` the file becomes the
    // league's file and goes on the recent-file list.
    BOOL DoSave(const QString& path, bool replace = true);
    BOOL DoFileSave();

    void OnFileOpen();
    void OnAppExit();
    void OnAppAbout();
    void OnHelpFinder();
    BOOL ExitRequested() const { return m_ExitRequested; }

    // The file filter of the open and save choosers, in the UI host's form.
    static QString FileFilter();

    // Hooks the GUI installs.
    std::function<void()> m_CloseMainWindow;
    std::function<bool(const QString& helpFile)> m_ShowHelp;
    // Prints the current display of the open league to the target (the command line's print switches).
    std::function<bool(const PrintTarget& target)> m_Print;
    QStringList m_InstalledPrinters;
    QString m_DefaultPrinter;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CmdUI& ui) override;

private:
    BOOL PrintFromCommandLine(const CommandLineInfo& info);
    void OpenRecentFile(int index);
    void AddToRecentFiles(const QString& path);

    CQuorvelDoc m_Doc;
    std::unique_ptr<DocumentCommands> m_DocumentCommands;
    CommandRouter m_Router;
    std::unique_ptr<CQuorvelView> m_View;
    RecentFileList m_RecentFiles;
    BOOL m_ExitRequested = FALSE;
    int m_ExitCode = 0;
    // The title shown while File > New asks its questions; empty outside it.
    QString m_TitleDuringNew;
};

// The program's help page, copied out of the program's resources into the user's cache folder so
// that any browser can show it. When it cannot be written, unwritten (when given) says where and why,
// and the page is the older copy already there, or empty when there is none.
QString HelpFilePath(QString* unwritten = nullptr);
