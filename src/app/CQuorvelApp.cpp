#include "app/CQuorvelApp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include "app/CAboutDlg.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/DocumentCommands.h"
#include "app/StringTable.h"
#include "platform/FileChoosers.h"
#include "platform/FileName.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "platform/UiHost.h"
#include "platform/UserFolders.h"
#include "shown/DisplayState.h"

// The resources live in the core library, which is static: nothing would pull them in otherwise.
// (The macro declares a function and so must stand outside any namespace.)
static void InitResources() {
    Q_INIT_RESOURCE(quorvel);
}

namespace {

const QString kHelpResource = QStringLiteral(":/help/index.html");

int RecentIndex(int id) {
    return id - ID_FILE_MRU_FILE1;
}

bool IsRecentFileCommand(int id) {
    return id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + RecentFileList::kDefaultSize;
}

QString DefaultExtension() {
    return GetDocString(DocString::FilterExt).mid(1);
}

}  // namespace

CQuorvelApp::CQuorvelApp()
    : m_DocumentCommands(std::make_unique<DocumentCommands>(*this)),
      m_View(std::make_unique<CQuorvelView>(m_Doc, m_Router)) {
    InitResources();
    // The zoom is the user's, kept in the settings; the league shown only holds it.
    DWORD zoom = DisplayState::kDefaultZoomPercent;
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, DisplayState::kDefaultZoomPercent);
    m_Doc.SetZoomPercent(zoom);
    m_Router.SetTarget(CommandRouter::Stop::View, m_View.get());
    m_Router.SetTarget(CommandRouter::Stop::Document, m_DocumentCommands.get());
    m_Router.SetTarget(CommandRouter::Stop::Application, this);
    m_Doc.m_ShowOpenedLeague = [this](const QString& path) {
        m_View->OnInitialUpdate();
        m_Doc.SetPathName(path);
    };
}

CQuorvelApp::~CQuorvelApp() = default;

QString CQuorvelApp::FileFilter() {
    return GetDocString(DocString::FilterName) + QStringLiteral(" | *") + GetDocString(DocString::FilterExt) +
           QStringLiteral(" | All Files (*.*) | *.* ||");
}

BOOL CQuorvelApp::InitInstance(const QStringList& arguments) {
    m_RecentFiles.ReadList();
    const CommandLineInfo info = ParseCommandLine(arguments);
    if (!info.ignored.isEmpty())
        qWarning().noquote() << "Quorvel: ignored on the command line:" << info.ignored.join(QLatin1Char(' '));
    switch (info.action) {
        case CommandLineInfo::Action::FileNew:
            return NewDocument();
        case CommandLineInfo::Action::FileOpen:
            if (OpenDocumentFile(info.fileName)) return TRUE;
            m_ExitCode = 1;
            return FALSE;
        case CommandLineInfo::Action::FilePrint:
        case CommandLineInfo::Action::FilePrintTo:
            m_ExitCode = PrintFromCommandLine(info) ? 0 : 1;
            return FALSE;
        case CommandLineInfo::Action::Usage:
            qWarning().noquote() << CommandLineUsage();
            m_ExitCode = 1;
            return FALSE;
    }
    return FALSE;
}

BOOL CQuorvelApp::PrintFromCommandLine(const CommandLineInfo& info) {
    const PrintTarget target = ResolvePrintTarget(info, m_InstalledPrinters, m_DefaultPrinter);
    if (target.kind == PrintTarget::Kind::NoSuchPrinter) {
        MessageBox(NoSuchPrinterText(target.name), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // A PDF written over the league would destroy the season it prints.
    if (target.kind == PrintTarget::Kind::PdfFile && IsSameFile(target.name, info.fileName)) {
        MessageBox(QStringLiteral("Unable to print %1 to itself: name another PDF file.")
                       .arg(QDir::toNativeSeparators(info.fileName)),
                   MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Internal errors met from here on: while the league is read, worked out or drawn.
    const int internalErrors = InternalErrorNoticesPosted();
    if (!OpenDocumentFile(info.fileName)) return FALSE;
    if (m_Print) {
        const bool printed = m_Print(target);
        // The bowlers the print linked are not in the player database, the league may be damaged, or the
        // pages met an internal error: the script that ran it must hear of it, though the pages were printed.
        const bool sound = !m_Doc.PlayerDatabaseUnwritten() && !m_Doc.OpenedDamaged() &&
                           InternalErrorNoticesPosted() == internalErrors;
        return printed && sound ? TRUE : FALSE;
    }
    // Pages are printed by the main window; an application object running without one cannot print.
    const QString where = target.kind == PrintTarget::Kind::PdfFile
                              ? QStringLiteral("the PDF file %1").arg(QDir::toNativeSeparators(target.name))
                              : QStringLiteral("the printer %1").arg(target.name);
    MessageBox(QStringLiteral("Printing needs the main window: %1 was not printed to %2.")
                   .arg(QDir::toNativeSeparators(info.fileName), where),
               MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

QString CQuorvelApp::GetFrameTitle(bool modifiedMark) const {
    // The old league's title stays while File > New asks about it (saving it, basing the new one on it);
    // once the wizard asks about the new league, over a window that shows no league, the window names what
    // it shows.
    const QString& league = m_TitleDuringNew.isEmpty() || m_Doc.m_Loading ? m_Doc.GetTitle() : m_TitleDuringNew;
    return league + (modifiedMark ? QStringLiteral("[*]") : QString()) + QStringLiteral(" - ") +
           LoadResString(IDS_APP_TITLE);
}

BOOL CQuorvelApp::SaveModified() {
    if (!m_Doc.IsModified()) return TRUE;
    const QString name =
        m_Doc.GetPathName().isEmpty() ? m_Doc.GetTitle() : QDir::toNativeSeparators(m_Doc.GetPathName());
    switch (MessageBox(QStringLiteral("Save changes to %1?").arg(name), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
        case IDYES:
            return DoFileSave();
        case IDNO:
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CQuorvelApp::NewDocument() {
    if (!SaveModified()) return FALSE;
    if (!m_Doc.OnNewDocument()) return FALSE;
    m_View->OnInitialUpdate();
    return TRUE;
}

void CQuorvelApp::OnFileNew() {
    m_TitleDuringNew = m_Doc.GetTitle();
    const BOOL made = m_Doc.OnFileNew([this] {
        const BOOL goOn = SaveModified();
        // A first save of the old league may have named it.
        m_TitleDuringNew = m_Doc.GetTitle();
        return goOn;
    });
    m_TitleDuringNew.clear();
    if (made) m_View->OnInitialUpdate();
}

BOOL CQuorvelApp::OpenDocumentFile(const QString& given) {
    const QString path = UserFilePath(given);
    // The league already open is not read again.
    if (IsSameFile(path, m_Doc.GetPathName())) return TRUE;
    if (!SaveModified()) return FALSE;
    BOOL opened = FALSE;
    {
        WaitCursor wait;
        // The read league is shown under its file's name (m_ShowOpenedLeague) before its bowlers are
        // written to the player database.
        opened = m_Doc.OnOpenDocument(path);
    }
    if (!opened) {
        // A refused file has been spoken of by the reader itself.
        if (!m_Doc.WasLastErrorShown()) MessageBox(m_Doc.GetLastError(), MB_OK | MB_ICONEXCLAMATION);
        // A refused file has emptied the league: go on with an untitled one, so that no later save
        // writes the emptied league over the file that was just refused or over the old league's file.
        if (m_Doc.IsModified() && m_Doc.OnNewDocument()) m_View->OnInitialUpdate();
        return FALSE;
    }
    AddToRecentFiles(path);
    return TRUE;
}

BOOL CQuorvelApp::DoSave(const QString& path, bool replace) {
    QString target = path;
    if (target.isEmpty()) {
        FileDialogOptions options;
        options.filter = FileFilter();
        options.defaultExtension = DefaultExtension();
        options.defaultName = m_Doc.GetPathName();
        if (options.defaultName.isEmpty()) {
            // A new league offers its own name, in the folder of the league it replaced.
            const QString ext = GetDocString(DocString::FilterExt);
            const QString title = m_Doc.GetTitle();
            const QString name = title.endsWith(ext, Qt::CaseInsensitive) ? title : title + ext;
            options.defaultName = m_Doc.m_NewLeagueFolder.isEmpty() ? name : m_Doc.m_NewLeagueFolder + u'/' + name;
        }
        if (!ChooseFileToSave(FileKind::League, options, target) || target.isEmpty()) return FALSE;
    }
    target = UserFilePath(target);
    BOOL saved = FALSE;
    {
        WaitCursor wait;
        saved = m_Doc.OnSaveDocument(target);
    }
    if (!saved) {
        // A league under several names is left whole; the way on is a file of its own, which Save As
        // makes, so it is offered.
        if (NamesOfFile(target) > 1) {
            const QString offer =
                m_Doc.GetLastError() + QStringLiteral(" Save the league under another name (Save As)?");
            return MessageBox(offer, MB_YESNO | MB_ICONEXCLAMATION) == IDYES ? DoSave(QString()) : FALSE;
        }
        MessageBox(m_Doc.GetLastError(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (replace) {
        m_Doc.SetPathName(target);
        AddToRecentFiles(target);
    }
    return TRUE;
}

BOOL CQuorvelApp::DoFileSave() {
    const QString path = m_Doc.GetPathName();
    // A league without a file, or one whose file has become read-only, is saved under a new name.
    if (path.isEmpty() || (FileExists(path) && !FileIsWritable(path))) return DoSave(QString());
    return DoSave(path);
}

void CQuorvelApp::OnFileOpen() {
    FileDialogOptions options;
    options.filter = FileFilter();
    options.defaultExtension = DefaultExtension();
    QString path;
    if (!ChooseFileToOpen(FileKind::League, options, path) || path.isEmpty()) return;
    OpenDocumentFile(path);
}

void CQuorvelApp::OpenRecentFile(int index) {
    if (index < 0 || index >= m_RecentFiles.GetSize()) return;
    const QString path = m_RecentFiles[index];
    if (OpenDocumentFile(path)) return;
    // A file that is gone leaves the list; one that is there stays (the user may have cancelled the
    // question about unsaved changes, or the file may be readable again later).
    if (!FileExists(path)) {
        m_RecentFiles.Remove(index);
        m_RecentFiles.WriteList();
    }
}

void CQuorvelApp::AddToRecentFiles(const QString& path) {
    m_RecentFiles.Add(path);
    m_RecentFiles.WriteList();
}

void CQuorvelApp::OnAppExit() {
    if (!SaveModified()) return;
    m_ExitRequested = TRUE;
    if (m_CloseMainWindow) m_CloseMainWindow();
}

void CQuorvelApp::OnAppAbout() {
    CAboutDlg dlg;
    dlg.DoModal();
}

void CQuorvelApp::OnHelpFinder() {
    QString unwritten;
    const QString help = HelpFilePath(&unwritten);
    // Said with the path and the system's reason; an older copy on disk is shown all the same.
    if (!unwritten.isEmpty())
        MessageBox(WriteFailureText(QStringLiteral("Unable to write the help page."), unwritten),
                   MB_OK | MB_ICONEXCLAMATION);
    if (help.isEmpty() && !unwritten.isEmpty()) return;
    if (!help.isEmpty() && m_ShowHelp && m_ShowHelp(help)) return;
    MessageBox(QStringLiteral("Unable to open the help file %1.").arg(QDir::toNativeSeparators(help)),
               MB_OK | MB_ICONEXCLAMATION);
}

bool CQuorvelApp::OnCommand(int id) {
    if (IsRecentFileCommand(id)) {
        OpenRecentFile(RecentIndex(id));
        return true;
    }
    switch (id) {
        case ID_FILE_OPEN:
            OnFileOpen();
            return true;
        case ID_APP_EXIT:
            OnAppExit();
            return true;
        case ID_APP_ABOUT:
            OnAppAbout();
            return true;
        case ID_HELP_FINDER:
            OnHelpFinder();
            return true;
        default:
            return false;
    }
}

bool CQuorvelApp::OnUpdateCommand(CmdUI& ui) {
    if (IsRecentFileCommand(ui.id)) {
        const int index = RecentIndex(ui.id);
        ui.Enable(index < m_RecentFiles.GetSize());
        if (index < m_RecentFiles.GetSize()) ui.SetText(m_RecentFiles.MenuText(index));
        return true;
    }
    switch (ui.id) {
        case ID_FILE_OPEN:
        case ID_APP_EXIT:
        case ID_APP_ABOUT:
        case ID_HELP_FINDER:
            ui.Enable();
            return true;
        default:
            return false;
    }
}

QString HelpFilePath(QString* unwritten) {
    InitResources();
    // The program's own cache folder, as the desktop names it: the organisation's, then the program's.
    QString folder = CacheFolder();
    for (const QString& part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!part.isEmpty()) folder += u'/' + part;
    const QString path = folder + QStringLiteral("/help/index.html");
    QFile source(kHelpResource);
    if (!source.open(QIODevice::ReadOnly)) return {};
    const QByteArray page = source.readAll();
    // A folder that cannot be made shows as the write's failure below, with the system's reason.
    MakeFolder(folder + QStringLiteral("/help"));
    // Written afresh each time, so a newer program never shows an older copy while it can write one.
    if (WriteFileAtomically(path, page, unwritten)) return path;
    return IsRegularFile(path) ? path : QString();
}
