#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Builds the bytes of a stored record by hand, field by field, in the archive encoding: integers
// little-endian, texts as 0xFF, 0xFFFE, a one-byte length and UTF-16LE code units (texts shorter
// than 255), class records as 0xFFFF, schema 1, name length and name. Deliberately independent of the
// archive writer, so a test compares the writer against the format rather than against itself.
class HandBytes {
public:
    HandBytes& Byte(std::uint8_t v) { return Le(v, 1); }
    HandBytes& Word(std::uint16_t v) { return Le(v, 2); }
    HandBytes& Dword(std::uint32_t v) { return Le(v, 4); }
    HandBytes& Text(const QString& s) {
        Byte(0xFF).Word(0xFFFE).Byte(static_cast<std::uint8_t>(s.size()));
        for (QChar c : s) Word(c.unicode());
        return *this;
    }
    HandBytes& NewClass(const char* name) {
        const QByteArray n(name);
        Word(0xFFFF).Word(1).Word(static_cast<std::uint16_t>(n.size()));
        m_Bytes.append(n);
        return *this;
    }
    // A reference to the class record at the given archive index.
    HandBytes& ClassRef(std::uint16_t index) { return Word(static_cast<std::uint16_t>(0x8000 | index)); }

    const QByteArray& Bytes() const { return m_Bytes; }

private:
    HandBytes& Le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_Bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }

    QByteArray m_Bytes;
};
