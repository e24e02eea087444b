#pragma once

#include <unistd.h>

#include <QByteArray>
#include <vector>

// Files and folders a test made under names that are no UTF-8, removed (the last made first) when the
// object goes: QTemporaryDir removes its folder through Qt's own reading of the names, which cannot name
// them, and would leave them behind.
class ByteNamedFiles {
public:
    ByteNamedFiles() = default;
    ByteNamedFiles(const ByteNamedFiles&) = delete;
    ByteNamedFiles& operator=(const ByteNamedFiles&) = delete;
    ~ByteNamedFiles() {
        for (auto it = m_Paths.rbegin(); it != m_Paths.rend(); ++it)
            if (::unlink(it->constData()) != 0) ::rmdir(it->constData());
    }
    // The path, to be removed at the end.
    const QByteArray& Add(const QByteArray& path) { return m_Paths.emplace_back(path); }

private:
    std::vector<QByteArray> m_Paths;
};
