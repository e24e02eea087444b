#include "platform/Archive.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "platform/PickedYears.h"

BYTE g_FileVersion = 0;

namespace {

// Lengths of strings: a BYTE below 0xFF, else 0xFF and a WORD below 0xFFFF, else 0xFF, 0xFFFF and a DWORD.
constexpr BYTE kByteLengthEscape = 0xFF;
constexpr WORD kWordLengthEscape = 0xFFFF;
// After a first 0xFF, this WORD says the characters are UTF-16 and the length starts over.
constexpr WORD kUnicodeMarker = 0xFFFE;

// Counts: a WORD below 0xFFFF, else 0xFFFF and a DWORD.
constexpr WORD kCountEscape = 0xFFFF;

// Object reference tags.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTagBit = 0x8000;
constexpr WORD kBigIndexTag = 0x7FFF;
constexpr DWORD kBigClassTagBit = 0x80000000u;
constexpr std::uint32_t kFirstBigIndex = kBigIndexTag;
constexpr WORD kSchema = 1;

constexpr DWORD kTime64Marker = 0x8000000Au;
// The times a league may hold. Every date picker and every command that dates a round holds its dates to
// the years 1900 to 9999 in local time, but the date editor of earlier builds went back to 14 September
// 1752, and leagues saved then hold such dates; so the reader takes from 1 January 1752 UTC. At the other
// end it takes a day past 31 December 9999 UTC, for a date picked on the last day in a zone behind UTC,
// and the matches of a last night timed past it by its later rounds and squad delays. A time beyond these
// is damage, and would reach the calendar arithmetic of every report that shows it.
constexpr int kEarliestYearRead = 1752;
constexpr std::int64_t kEarliestTime = -6879427200;          // 1 January 1752, 00:00:00 UTC
constexpr std::int64_t kLastPickedSecondUtc = 253402300799;  // 31 December 9999, 23:59:59 UTC
constexpr std::int64_t kLatestTime = kLastPickedSecondUtc + 24 * 60 * 60 + kFurthestMatchPastItsRound;

// Deeper than any record needs; only a hostile file gets here.
constexpr int kMaxNesting = 64;

// The one-byte characters of old files are in the Windows Western code page. It differs from
// Latin-1 only in 0x80-0x9F; the five codes it leaves undefined keep their Latin-1 value, as the
// system's own conversion does. Qt converts this code page only when built with ICU, so it is
// spelt out here.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr BYTE kCp1252HighFirst = 0x80;

char16_t FromCp1252(BYTE c) {
    if (c >= kCp1252HighFirst && c < kCp1252HighFirst + kCp1252High.size()) return kCp1252High[c - kCp1252HighFirst];
    return c;
}

// The first buffer of a storing archive; it doubles whenever it is full.
constexpr qsizetype kFirstBufferSize = 4096;

}  // namespace

Archive::Archive() : m_Mode(Mode::Store) {}

Archive::Archive(QByteArray bytes)
    : m_Mode(Mode::Load), m_Bytes(std::move(bytes)), m_In(m_Bytes.constData()), m_InSize(m_Bytes.size()) {}

Archive::NestingGuard::NestingGuard(Archive& ar) : m_Ar(ar) {
    if (++m_Ar.m_Depth > kMaxNesting) {
        --m_Ar.m_Depth;
        throw ArchiveError("The file nests records deeper than any league holds.");
    }
}

bool Archive::RestIsZeros() const {
    return std::all_of(m_In + m_Pos, m_In + m_InSize, [](char byte) { return byte == 0; });
}

QList<QByteArray> Archive::ClassRecordsNotRead() const {
    // The new-class tag and the schema, then the name's length and the name as the reader takes it.
    static const QByteArray kRecordStart = QByteArray("\xFF\xFF\x01\x00", 4);
    constexpr qsizetype kLengthSize = sizeof(WORD);
    QList<QByteArray> notRead;
    for (qsizetype at = m_Bytes.indexOf(kRecordStart); at >= 0 && at < m_InSize;
         at = m_Bytes.indexOf(kRecordStart, at + 1)) {
        const qsizetype nameAt = at + kRecordStart.size() + kLengthSize;
        if (nameAt > m_InSize) break;
        const WORD length = LoadLittle<WORD>(m_In + nameAt - kLengthSize);
        if (length == 0 || length > m_InSize - nameAt) continue;
        // A name as the program's record classes have them: C and a word of letters, digits and underscores.
        // Numbers that happen to start like a class record are not taken for one.
        const QByteArray name(m_In + nameAt, length);
        const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        if (length < 2 || name[0] != 'C' || !std::all_of(name.begin(), name.end(), wordChar)) continue;
        if (std::find(m_ClassRecordsAt.begin(), m_ClassRecordsAt.end(), at) == m_ClassRecordsAt.end())
            notRead.push_back(name);
    }
    return notRead;
}

void Archive::SetVersion(BYTE version) {
    m_Version = version;
    g_FileVersion = version;
}

const QByteArray& Archive::Bytes() const {
    if (IsStoring()) {
        m_Bytes.truncate(m_OutSize);
        // The caller may keep a copy of the bytes: the next write goes to a buffer of the archive's own.
        m_Out = nullptr;
        m_OutCapacity = m_OutSize;
    }
    return m_Bytes;
}

void Archive::Need(std::uint64_t n) const {
    if (n > static_cast<std::uint64_t>(Remaining())) throw ArchiveError("The file ends before its data does.");
}

void Archive::Grow(qsizetype n) {
    if (!IsStoring()) throw std::logic_error("Archive: writing to an archive that is loading");
    if (m_OutCapacity - m_OutSize >= n) return;
    const qsizetype wanted = std::max({m_OutSize + n, 2 * m_OutCapacity, kFirstBufferSize});
    // The written bytes stay at the front; a buffer shared with a copy taken by Bytes() is copied first.
    m_Bytes.resize(wanted);
    m_Out = m_Bytes.data();
    m_OutCapacity = wanted;
}

void Archive::Raw(const void* data, qsizetype n) {
    if (m_OutCapacity - m_OutSize < n) Grow(n);
    std::memcpy(m_Out + m_OutSize, data, static_cast<std::size_t>(n));
    m_OutSize += n;
}

void Archive::RawRead(void* data, qsizetype n) {
    if (!IsLoading()) throw std::logic_error("Archive: reading from an archive that is storing");
    Need(static_cast<std::uint64_t>(n));
    std::memcpy(data, m_In + m_Pos, static_cast<std::size_t>(n));
    m_Pos += n;
}

// ---- primitives ----

Archive& Archive::operator<<(double v) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof v);
    return Put(bits);
}

Archive& Archive::operator>>(double& v) {
    std::uint64_t bits = 0;
    Get(bits);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

// ---- strings ----

Archive& Archive::operator<<(const QString& v) {
    if (static_cast<std::uint64_t>(v.size()) > std::numeric_limits<DWORD>::max())
        throw ArchiveError("A text is too long to be stored.");
    const auto n = static_cast<DWORD>(v.size());
    *this << kByteLengthEscape << kUnicodeMarker;
    if (n < kByteLengthEscape) {
        *this << static_cast<BYTE>(n);
    } else {
        *this << kByteLengthEscape;
        if (n < kUnicodeMarker)
            *this << static_cast<WORD>(n);
        else
            *this << kWordLengthEscape << n;
    }
    if (m_OutCapacity - m_OutSize < v.size() * qsizetype(sizeof(WORD))) Grow(v.size() * qsizetype(sizeof(WORD)));
    qToLittleEndian<quint16>(v.utf16(), v.size(), m_Out + m_OutSize);
    m_OutSize += v.size() * qsizetype(sizeof(WORD));
    return *this;
}

// The marker may come only once, in the place of a long one-byte string's WORD length; after it the
// length starts over.
std::uint32_t Archive::ReadStringLength(bool& wide) {
    BYTE b = 0;
    *this >> b;
    if (b < kByteLengthEscape) return b;
    WORD w = 0;
    *this >> w;
    if (w == kUnicodeMarker && !wide) {
        wide = true;
        return ReadStringLength(wide);
    }
    if (w < kWordLengthEscape) return w;
    DWORD d = 0;
    *this >> d;
    return d;
}

Archive& Archive::operator>>(QString& v) {
    bool wide = false;
    const std::uint32_t n = ReadStringLength(wide);
    const std::uint64_t bytes = static_cast<std::uint64_t>(n) * (wide ? sizeof(WORD) : 1);
    if (bytes > static_cast<std::uint64_t>(Remaining()))
        throw ArchiveError("The file holds a text longer than the rest of the file.");
    const char* in = m_In + m_Pos;
    m_Pos += static_cast<qsizetype>(bytes);
    static constexpr std::string_view kMarks("\xFF\xFE\xFF", 3);
    if (std::string_view(in, static_cast<std::size_t>(bytes)).find(kMarks) != std::string_view::npos)
        ++m_TextsHoldingMarks;
    QString s(static_cast<qsizetype>(n), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    if (wide) {
        qFromLittleEndian<quint16>(in, n, out);
    } else {
        for (std::uint32_t i = 0; i < n; ++i) out[i] = FromCp1252(static_cast<BYTE>(in[i]));
    }
    v = std::move(s);
    return *this;
}

// ---- times ----

Archive& Archive::operator<<(const CTime& v) {
    *this << kTime64Marker;
    return Put(static_cast<std::uint64_t>(v.GetTime()));
}

Archive& Archive::operator>>(CTime& v) {
    DWORD first = 0;
    *this >> first;
    if (first != kTime64Marker) {
        v = CTime(static_cast<std::int32_t>(first));
        return *this;
    }
    std::int64_t seconds = 0;
    Get(seconds);
    if (seconds < kEarliestTime || seconds > kLatestTime)
        throw ArchiveError("The file holds a date outside the years " + std::to_string(kEarliestYearRead) + " to " +
                           std::to_string(kLastPickedYear) + ".");
    v = CTime(seconds);
    return *this;
}

// ---- counts, arrays, lists ----

void Archive::WriteCount(std::uint32_t n) {
    if (n < kCountEscape) {
        *this << static_cast<WORD>(n);
    } else {
        *this << kCountEscape << static_cast<DWORD>(n);
    }
}

std::uint32_t Archive::ReadCount(std::uint32_t minElementSize) {
    WORD w = 0;
    *this >> w;
    std::uint32_t n = w;
    if (w == kCountEscape) {
        DWORD d = 0;
        *this >> d;
        n = d;
    }
    if (static_cast<std::uint64_t>(n) * minElementSize > static_cast<std::uint64_t>(Remaining()))
        throw ArchiveError("The file holds a list longer than the rest of the file.");
    return n;
}

void Archive::SerializeWordArray(QVector<WORD>& words) {
    if (IsStoring()) {
        WriteCount(static_cast<std::uint32_t>(words.size()));
        for (WORD w : words) *this << w;
    } else {
        // A fresh array: an empty one then holds no buffer, like a default one, and a damaged file
        // leaves the old content alone.
        QVector<WORD> read(static_cast<qsizetype>(ReadCount(sizeof(WORD))));
        for (WORD& w : read) *this >> w;
        words = std::move(read);
    }
}

void Archive::SerializeStringList(QStringList& strings) {
    if (IsStoring()) {
        WriteCount(static_cast<std::uint32_t>(strings.size()));
        for (const QString& s : strings) *this << s;
    } else {
        // The shortest string is a single length byte.
        const std::uint32_t n = ReadCount(1);
        QStringList read;
        read.reserve(static_cast<qsizetype>(n));
        for (std::uint32_t i = 0; i < n; ++i) {
            QString s;
            *this >> s;
            read.append(std::move(s));
        }
        strings = std::move(read);
    }
}

// ---- object references ----

void Archive::WriteClassTag(std::uint32_t classIndex) {
    if (classIndex < kFirstBigIndex) {
        *this << static_cast<WORD>(kClassTagBit | classIndex);
    } else {
        *this << kBigIndexTag << static_cast<DWORD>(kBigClassTagBit | classIndex);
    }
}

void Archive::WriteObject(Serializable* object) {
    if (!object) {
        *this << kNullTag;
        return;
    }
    const QByteArray name(object->GetClassName());
    const auto known = m_StoredClasses.find(name);
    if (known != m_StoredClasses.end()) {
        WriteClassTag(known->second);
    } else {
        *this << kNewClassTag << kSchema << static_cast<WORD>(name.size());
        Raw(name.constData(), name.size());
        m_StoredClasses.emplace(name, m_NextIndex++);
    }
    // Every object takes an index too, though this writer never refers back to one: each object is
    // written in full wherever it appears, and the reader refuses references to earlier objects.
    ++m_NextIndex;
    object->Serialize(*this);
}

QByteArray Archive::ReadClassTag() {
    WORD tag = 0;
    *this >> tag;
    if (tag == kNullTag) return {};

    if (tag == kNewClassTag) {
        m_ClassRecordsAt.push_back(m_Pos - qsizetype(sizeof tag));
        WORD schema = 0;
        WORD length = 0;
        *this >> schema >> length;
        if (schema != kSchema)
            throw ArchiveError("The file holds a record of schema " + std::to_string(schema) +
                               ", which this version cannot read.");
        if (length == 0) throw ArchiveError("The file holds a class record without a name.");
        Need(length);
        QByteArray name(m_In + m_Pos, length);
        m_Pos += length;
        for (char c : name)
            if (c < 0x20 || c > 0x7E) throw ArchiveError("The file holds a damaged class name.");
        m_LoadedClasses.emplace(m_NextIndex++, name);
        return name;
    }

    std::uint32_t classIndex = 0;
    if (tag == kBigIndexTag) {
        DWORD big = 0;
        *this >> big;
        if (!(big & kBigClassTagBit))
            throw ArchiveError("The file refers back to a record read before, which a league file never does.");
        classIndex = big & ~kBigClassTagBit;
    } else if (tag & kClassTagBit) {
        classIndex = tag & ~kClassTagBit;
    } else {
        throw ArchiveError("The file refers back to a record read before, which a league file never does.");
    }
    return LoadedClassAt(classIndex);
}

QByteArray Archive::LoadedClassAt(std::uint32_t index) const {
    if (index == 0 || index >= m_NextIndex)
        throw ArchiveError("The file refers to class " + std::to_string(index) + ", which it has not defined.");
    const auto it = m_LoadedClasses.find(index);
    if (it == m_LoadedClasses.end())
        throw ArchiveError("The file refers to entry " + std::to_string(index) + " as a class, but it is a record.");
    return it->second;
}

void Archive::RegisterLoadedObject() {
    ++m_NextIndex;
}
