/*
 * Turns a report layout into bytes and back through the form's own Serialize, with file access as
 * a thin layer around that. Both directions set the same fixed version on the archive before they
 * serialize, so the reading follows the rules of the writing. A guard on the stack restores the
 * global file version afterwards.
 */
#include "reports/ReportLayoutFile.h"

#include "platform/Archive.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "reports/CRepForm.h"

namespace {

// Keeps the program's file version for the length of a layout file's reading or writing.
class FileVersionGuard {
public:
    FileVersionGuard() : m_Saved(g_FileVersion) {}
    ~FileVersionGuard() { g_FileVersion = m_Saved; }
    FileVersionGuard(const FileVersionGuard&) = delete;
    FileVersionGuard& operator=(const FileVersionGuard&) = delete;

private:
    BYTE m_Saved;
};

}  // namespace

QByteArray StoreReportLayout(CRepForm& form) {
    // Its destructor also runs when Serialize throws, so the saved version comes back on that path
    // too.
    FileVersionGuard guard;
    Archive ar;
    ar.SetVersion(kReportLayoutFileVersion);
    form.Serialize(ar);
    return ar.Bytes();
}

std::unique_ptr<CRepForm> LoadReportLayout(const QByteArray& bytes) {
    FileVersionGuard guard;
    Archive ar(bytes);
    ar.SetVersion(kReportLayoutFileVersion);
    auto form = std::make_unique<CRepForm>();
    form->Serialize(ar);
    // The check comes after Serialize, once the layout has taken its bytes; the throw frees the
    // new form.
    if (!ar.AtEnd()) throw ArchiveError("The file holds more than a report layout.");
    return form;
}

bool WriteReportLayoutFile(const QString& path, CRepForm& form, QString* error) {
    return WriteFileAtomically(path, StoreReportLayout(form), error);
}

std::unique_ptr<CRepForm> ReadReportLayoutFile(const QString& path, QString* error) {
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error)) return nullptr;
    return LoadReportLayout(bytes);
}
