#include "app/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/Settings.h"

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int index) {
    return kSection + QStringLiteral("/File%1").arg(index + 1);
}

QString Normalised(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

RecentFileList::RecentFileList(int size) : m_MaxSize(size) {}

void RecentFileList::Add(const QString& path) {
    if (path.isEmpty() || m_MaxSize <= 0) return;
    const QString file = Normalised(path);
    m_Files.removeAll(file);
    m_Files.prepend(file);
    while (m_Files.size() > m_MaxSize) m_Files.removeLast();
}

void RecentFileList::Remove(int index) {
    if (index >= 0 && index < m_Files.size()) m_Files.removeAt(index);
}

QString RecentFileList::MenuText(int index) const {
    if (index < 0 || index >= m_Files.size()) return {};
    // An ampersand in a path would otherwise turn the next letter into the mnemonic.
    QString shown = QDir::toNativeSeparators(m_Files[index]);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

QString RecentFileList::ProfilePath() {
    return QFileInfo(SettingsFilePath()).dir().filePath(QStringLiteral("Quorvel.ini"));
}

void RecentFileList::ReadList() {
    QSettings profile(ProfilePath(), QSettings::IniFormat);
    m_Files.clear();
    for (int i = 0; i < m_MaxSize; ++i) {
        const QString file = profile.value(EntryKey(i)).toString();
        if (!file.isEmpty() && !m_Files.contains(file)) m_Files.push_back(file);
    }
}

void RecentFileList::WriteList() const {
    QSettings profile(ProfilePath(), QSettings::IniFormat);
    profile.remove(kSection);
    for (int i = 0; i < m_Files.size(); ++i) profile.setValue(EntryKey(i), m_Files[i]);
    profile.sync();
}
