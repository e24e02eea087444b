#pragma once

#include <QStringList>

#include "platform/UiHost.h"

class QWidget;

// The program's caption on message boxes.
inline const QString kProgramCaption = QStringLiteral("Quorvel");

// The UI host of the running program: Qt message boxes, dialogs shown by QtDialogHost, Qt's choosers.
class QtUiHost : public UiHost {
public:
    int MessageBox(const QString& text, unsigned flags) override;
    int RunModal(Dialog& dialog) override;
    bool ChooseFont(FontChoice& font) override;
    bool ChooseColour(COLORREF& colour) override;
    bool ChooseOpenFile(const FileDialogOptions& options, QString& path) override;
    bool ChooseSaveFile(const FileDialogOptions& options, QString& path) override;
    int ContextMenu(const std::vector<MenuItem>& items, QPoint globalPos) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    // A box saying what the window waits for, with Cancel, over a window that keeps painting.
    bool WaitForLock(const QString& text, const std::function<bool()>& over, std::chrono::milliseconds limit) override;
    void ReportProgrammingError(const QString& what) override;

private:
    // The window a new box or chooser belongs to: the modal dialog on top, else the active window.
    static QWidget* Owner();
    static bool RunFileDialog(const FileDialogOptions& options, bool open, QString& path);
};

// A chooser filter in the program's form as Qt name filters: "Report Files (*.rep)", "All Files (*)".
QStringList QtNameFilters(const QString& filter);
