#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The recent-file list of the File menu: the most recent league first, at most four, kept in the
// user's profile (section "Recent File List", values "File1" to "File4" of ProfilePath()). The profile is
// read through the bounded reader. Every run on the machine writes it, so a write applies this run's
// additions and removals to the list as the profile has it then, under the profile's lock, and the list
// shown becomes that.
class RecentFileList {
public:
    static constexpr int kDefaultSize = 4;

    explicit RecentFileList(int size = kDefaultSize);

    int GetMaxSize() const { return m_MaxSize; }
    int GetSize() const { return static_cast<int>(m_Files.size()); }
    const QString& operator[](int index) const { return m_Files[index]; }
    const QStringList& Files() const { return m_Files; }

    // Puts the file first; a file already on the list moves up, and the oldest beyond the size drops.
    void Add(const QString& path);
    void Remove(int index);

    // The text of entry `index` in the File menu: "&1 path".
    QString MenuText(int index) const;

    // A profile that is no regular file or is too large to be one is refused, said once, and left as it
    // is for the rest of the run: the list starts empty and is not written.
    void ReadList();
    // A write that fails is said once, and its changes stay for the next write.
    void WriteList();
    // The list as the profile has it now, which another run may have written since, with this run's
    // changes not yet written on top. Nothing is said or written; a profile that cannot be read leaves the
    // list as it is.
    void Refresh();

    // The profile's text, both ways: the files of "File1" onwards up to maxSize (an empty or repeated
    // entry skipped), and the text that holds the files, keeping what else the profile held before.
    static QStringList ParseProfile(const QByteArray& bytes, int maxSize);
    static QByteArray ProfileBytes(const QStringList& files, const QByteArray& before = {});

    // The profile file: beside the program's settings, so a test's settings folder holds it too.
    static QString ProfilePath();

private:
    // One change of this run not yet written: a file put first, or a file taken off.
    struct Change {
        bool add;
        QString file;
    };
    static void Apply(const Change& change, QStringList& files, int maxSize);
    // The files of the profile's bytes as the list holds them: absolute, each once.
    static QStringList ListedFiles(const QByteArray& bytes, int maxSize);

    int m_MaxSize;
    QStringList m_Files;
    std::vector<Change> m_Changes;
    bool m_LeaveAlone = false;
};
