#pragma once

#include <QByteArray>
#include <cstdint>

#include "platform/CTime.h"

// Bytes of a stored record written by hand: little-endian integers and archive times appended in the
// order a test lists them, without going through the archive writer.
class HandBytes {
public:
    HandBytes& U8(unsigned v) {
        m_Bytes.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    HandBytes& U16(unsigned v) { return U8(v).U8(v >> 8); }
    HandBytes& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    HandBytes& I64(std::int64_t v) {
        const auto u = static_cast<std::uint64_t>(v);
        return U32(static_cast<std::uint32_t>(u & 0xFFFFFFFFu)).U32(static_cast<std::uint32_t>(u >> 32));
    }
    // A time in the archive's 64-bit form: the marker, then the seconds.
    HandBytes& Time(const CTime& t) { return U32(0x8000000Au).I64(t.GetTime()); }
    // A time in the old 32-bit form.
    HandBytes& Time32(const CTime& t) { return U32(static_cast<std::uint32_t>(t.GetTime())); }

    const QByteArray& Bytes() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
};
