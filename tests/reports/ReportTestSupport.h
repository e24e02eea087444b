#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "league/CFontData.h"
#include "platform/Archive.h"
#include "reports/CRepItem.h"

// Builds expected file bytes by hand, field by field, as the archive encoding lays them out: integers
// little-endian, strings with the UTF-16 marker, object records with their class records. It does not
// use the archive writer, so a test compares that writer against the format, not against itself.
class ByteBuilder {
public:
    ByteBuilder& B(unsigned v) {
        m_Bytes.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    ByteBuilder& W(unsigned v) { return B(v).B(v >> 8); }
    ByteBuilder& D(std::uint32_t v) { return W(v & 0xFFFF).W(v >> 16); }
    // A string shorter than 255 characters: 0xFF, the UTF-16 marker 0xFFFE, a length byte, the characters.
    ByteBuilder& Str(const QString& s) {
        B(0xFF).W(0xFFFE).B(static_cast<unsigned>(s.size()));
        for (QChar c : s) W(c.unicode());
        return *this;
    }
    // The first object of a class: new-class tag, schema 1, name length, name.
    ByteBuilder& NewClass(const char* name) {
        const QByteArray n(name);
        W(0xFFFF).W(1).W(static_cast<unsigned>(n.size()));
        m_Bytes.append(n);
        return *this;
    }
    // A later object of a class defined before, by the class record's index.
    ByteBuilder& ClassRef(unsigned index) { return W(0x8000 | index); }
    // A font's nine stored fields, the colour after the face.
    ByteBuilder& Font(const CFontData& f) {
        W(static_cast<std::uint16_t>(f.m_ScreenHeight)).W(static_cast<std::uint16_t>(f.m_Height)).B(f.m_PointSize);
        B(f.m_Bold).B(f.m_Italic).B(f.m_StrikeOut).B(f.m_Underline);
        return Str(f.m_FaceName).D(f.m_Colour);
    }
    ByteBuilder& Append(const QByteArray& bytes) {
        m_Bytes.append(bytes);
        return *this;
    }

    const QByteArray& Bytes() const { return m_Bytes; }
    operator QByteArray() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
};

// A font unlike the default and unlike the fonts of other seeds, so that tests see which font went where.
inline CFontData SampleFont(int seed) {
    CFontData f;
    f.m_ScreenHeight = static_cast<std::int16_t>(-10 - seed);
    f.m_Height = static_cast<std::int16_t>(-20 * (10 + seed));
    f.m_PointSize = static_cast<BYTE>(10 + seed);
    f.m_Bold = static_cast<BYTE>(seed & 1);
    f.m_Italic = static_cast<BYTE>((seed >> 1) & 1);
    f.m_StrikeOut = static_cast<BYTE>((seed >> 2) & 1);
    f.m_Underline = 1;
    f.m_Colour = 0x00102030u + static_cast<COLORREF>(seed);
    f.m_FaceName = QStringLiteral("Face %1").arg(seed);
    return f;
}

inline bool SameStoredFont(const CFontData& a, const CFontData& b) {
    return a.m_ScreenHeight == b.m_ScreenHeight && a.m_Height == b.m_Height && a.m_PointSize == b.m_PointSize &&
           a.m_Bold == b.m_Bold && a.m_Italic == b.m_Italic && a.m_StrikeOut == b.m_StrikeOut &&
           a.m_Underline == b.m_Underline && a.m_Colour == b.m_Colour && a.m_FaceName == b.m_FaceName;
}

// Reading and writing set the program's file version; each test puts back the one it found.
class FileVersionTest : public ::testing::Test {
protected:
    void TearDown() override { g_FileVersion = m_SavedVersion; }

private:
    BYTE m_SavedVersion = g_FileVersion;
};

// A record as the current version writes it.
inline QByteArray StoreRecord(Serializable& record) {
    Archive ar;
    ar.SetVersion(82);
    record.Serialize(ar);
    return ar.Bytes();
}

// Reads a record as a file of the version holds it; the record must take every byte.
inline void ReadRecord(Serializable& record, const QByteArray& bytes, BYTE version) {
    Archive ar(bytes);
    ar.SetVersion(version);
    record.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd()) << ar.Remaining() << " bytes left after the record";
}

// Makes a new item of the class, for tables of cases over several item classes.
template <typename T>
std::function<std::unique_ptr<CRepItem>()> Maker() {
    return [] { return std::unique_ptr<CRepItem>(std::make_unique<T>()); };
}
