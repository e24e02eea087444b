#pragma once

#include <QSaveFile>

#include "platform/SaveFile.h"

// A disk that fails part way: on writing (half the bytes reach the temporary file) or on putting the
// finished file in the old one's place.
enum class FailAt { Write, Commit };

class FailingDisk : public SaveDevice {
public:
    FailingDisk(const QString& path, FailAt at) : m_File(path), m_At(at) { m_File.setDirectWriteFallback(false); }
    bool Open() override { return m_File.open(QIODevice::WriteOnly); }
    bool Write(const QByteArray& bytes) override {
        if (m_At != FailAt::Write) return m_File.write(bytes) == bytes.size();
        m_File.write(bytes.left(bytes.size() / 2));
        return false;
    }
    bool Flush() override { return m_File.flush(); }
    bool Commit() override {
        if (m_At != FailAt::Commit) return m_File.commit();
        m_File.cancelWriting();
        return false;
    }
    void Cancel() override { m_File.cancelWriting(); }
    QString ErrorString() const override { return QStringLiteral("No space left on device"); }

private:
    QSaveFile m_File;
    FailAt m_At;
};
