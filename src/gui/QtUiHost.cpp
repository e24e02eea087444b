#include "gui/QtUiHost.h"

#include <QApplication>
#include <QColorDialog>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeView>

#include "gui/LockWaitBox.h"
#include "gui/QtDialogHost.h"
#include "gui/QtFontChooser.h"
#include "platform/FileFilter.h"
#include "platform/FileName.h"

namespace {

QMessageBox::Icon QtIcon(unsigned flags) {
    switch (MessageBoxIcon(flags)) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::Warning;
    }
}

QMessageBox::StandardButton QtButton(int result) {
    switch (result) {
        case IDCANCEL:
            return QMessageBox::Cancel;
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

int ResultOf(QMessageBox::StandardButton button, unsigned flags) {
    switch (button) {
        case QMessageBox::Ok:
            return IDOK;
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return MessageBoxDismissAnswer(flags);
    }
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filters;
    for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
        QString label = entry.label;
        label.remove(trailingPatterns);
        QStringList patterns;
        // "*.*" asks for every file; on systems where names need no dot that is "*".
        for (const QString& pattern : entry.patterns)
            patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
        filters << QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

QWidget* QtUiHost::Owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

int QtUiHost::MessageBox(const QString& text, unsigned flags) {
    QMessageBox box(QtIcon(flags), kProgramCaption, text, QMessageBox::NoButton, Owner());
    const std::vector<int> results = MessageBoxButtons(flags);
    for (int result : results) box.addButton(QtButton(result));
    const size_t defaultIndex = (flags & MB_DEFBUTTON2) && results.size() > 1 ? 1 : 0;
    box.setDefaultButton(QtButton(results[defaultIndex]));
    box.exec();
    return ResultOf(box.standardButton(box.clickedButton()), flags);
}

int QtUiHost::RunModal(Dialog& dialog) {
    QtDialogHost host(dialog, Owner());
    return host.Exec();
}

bool QtUiHost::ChooseFont(FontChoice& font) {
    QtFontChooser chooser(font, Owner());
    if (chooser.exec() != QDialog::Accepted) return false;
    font = chooser.Choice();
    return true;
}

bool QtUiHost::ChooseColour(COLORREF& colour) {
    const QColor chosen =
        QColorDialog::getColor(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)), Owner());
    if (!chosen.isValid()) return false;
    colour = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

bool QtUiHost::ChooseOpenFile(const FileDialogOptions& options, QString& path) {
    return RunFileDialog(options, true, path);
}

bool QtUiHost::ChooseSaveFile(const FileDialogOptions& options, QString& path) {
    return RunFileDialog(options, false, path);
}

namespace {

// Qt's chooser reads every name as UTF-8 and shows a byte it cannot read as U+FFFD; asked to open such a
// name, it looks for the file of the UTF-8 name it shows, finds none and says "File not found". The name
// chosen is matched against the folder's own names first: the one file it stands for is taken as chosen.
class ByteNameFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The file chosen, with the bytes of its name.
    QString Chosen() const {
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : ChosenFilePath(files.constFirst());
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptOpen && files.size() == 1) {
            const QString chosen = ChosenFilePath(files.constFirst());
            if (chosen != files.constFirst() && IsRegularFile(chosen)) {
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }
};

// The chooser's detail view opens with columns of fixed widths, too narrow for a file's size and date in
// most fonts: those columns take the width of what they show, and the name takes the rest.
void ShowWholeColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details || !details->model()) return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < details->model()->columnCount(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace

bool QtUiHost::RunFileDialog(const FileDialogOptions& options, bool open, QString& path) {
    ByteNameFileDialog dialog(Owner());
    ShowWholeColumns(dialog);
    if (!QFileInfo(options.defaultName).isAbsolute() && !options.startFolder.isEmpty())
        dialog.setDirectory(options.startFolder);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!open && !options.defaultExtension.isEmpty()) dialog.setDefaultSuffix(options.defaultExtension);
    if (!options.title.isEmpty()) dialog.setWindowTitle(options.title);
    const QStringList filters = QtNameFilters(options.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // The chooser is offered the name as it shows names, U+FFFD for a byte no UTF-8 holds; a name it gives
    // back as offered is the name proposed, with its bytes (a PDF for "caf\xE9.tpb" is "caf\xE9.pdf").
    const QString offered = ShownFileName(options.defaultName);
    if (!options.defaultName.isEmpty()) dialog.selectFile(offered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString picked = dialog.selectedFiles().constFirst();
    path = dialog.Chosen();
    if (!open && offered != options.defaultName) {
        const auto nameOf = [](const QString& file) { return file.mid(file.lastIndexOf(u'/') + 1); };
        if (picked == offered)
            path = options.defaultName;
        else if (nameOf(picked) == nameOf(offered))
            path = path.left(path.lastIndexOf(u'/') + 1) + nameOf(options.defaultName);
    }
    return true;
}

int QtUiHost::ContextMenu(const std::vector<MenuItem>& items, QPoint globalPos) {
    QMenu menu(Owner());
    for (const MenuItem& item : items) {
        if (item.id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(item.text);
        action->setData(item.id);
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
    const QAction* chosen = menu.exec(globalPos);
    return chosen ? chosen->data().toInt() : 0;
}

void QtUiHost::BeginWaitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUiHost::EndWaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

bool QtUiHost::WaitForLock(const QString& text, const std::function<bool()>& over, std::chrono::milliseconds limit) {
    // At start the main window has just been shown and the window system may not have made it active yet:
    // the box is its all the same, and gives the keys back to it.
    QWidget* owner = Owner();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!owner && window->isVisible() && qobject_cast<QMainWindow*>(window)) owner = window;
    LockWaitBox box(text, over, limit, owner);
    return box.Wait();
}

void QtUiHost::ReportProgrammingError(const QString& what) {
    qWarning().noquote() << "Quorvel:" << what;
}
