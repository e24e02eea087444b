#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/Archive.h"

// Builds a record's expected stored bytes by hand, field by field, the way the league archive lays
// them out, so that the tests check the records against the format and not against our own writer.
class RecordBytes {
public:
    static constexpr BYTE kCurrentVersion = 82;

    RecordBytes& Byte(std::uint8_t v) {
        m_Bytes.append(static_cast<char>(v));
        return *this;
    }
    RecordBytes& Word(std::uint16_t v) { return Byte(v & 0xFF).Byte(v >> 8); }
    RecordBytes& Dword(std::uint32_t v) { return Word(v & 0xFFFF).Word(v >> 16); }
    RecordBytes& Int32(std::int32_t v) { return Dword(static_cast<std::uint32_t>(v)); }
    RecordBytes& Int64(std::int64_t v) {
        const auto u = static_cast<std::uint64_t>(v);
        return Dword(static_cast<std::uint32_t>(u)).Dword(static_cast<std::uint32_t>(u >> 32));
    }
    // A text below 255 characters: 0xFF, the UTF-16 marker 0xFFFE, a length byte, the UTF-16 units.
    RecordBytes& String(const QString& s) {
        Byte(0xFF).Word(0xFFFE).Byte(static_cast<std::uint8_t>(s.size()));
        for (QChar c : s) Word(c.unicode());
        return *this;
    }
    // A text of one-byte characters, as the oldest files hold them: a length byte, the characters.
    RecordBytes& NarrowString(const QByteArray& s) {
        Byte(static_cast<std::uint8_t>(s.size()));
        m_Bytes.append(s);
        return *this;
    }
    // A time: the 64-bit marker, then the seconds.
    RecordBytes& Time(std::int64_t seconds) { return Dword(0x8000000Au).Int64(seconds); }

    const QByteArray& Bytes() const { return m_Bytes; }
    operator const QByteArray&() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
};

// Reads a record from bytes at a file version and checks that it took every byte.
template <typename Record>
void LoadRecord(const QByteArray& bytes, BYTE version, Record& record) {
    Archive ar(bytes);
    ar.SetVersion(version);
    record.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd()) << ar.Remaining() << " bytes left unread at version " << int(version);
}

// What a record writes: always the current version.
template <typename Record>
QByteArray StoreRecord(Record& record) {
    Archive ar;
    ar.SetVersion(RecordBytes::kCurrentVersion);
    record.Serialize(ar);
    return ar.Bytes();
}
