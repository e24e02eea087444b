#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/CTime.h"
#include "platform/ObjectList.h"
#include "platform/Types.h"

class Archive;

// The version of the league file being read or written. Records consult it to decide which of their
// fields a file holds; the archive keeps it in step with its own version.
extern BYTE g_FileVersion;

// The one failure that leaves the reader: a damaged or unexpected file. Caught where a file is opened.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const std::string& what) : std::runtime_error(what) {}
};

// A file refused as a whole (a file of a later version) rather than damage found while reading. The
// flow that opened the file has already told the user why; the text is the whole message.
class ArchiveRefusal : public ArchiveError {
public:
    using ArchiveError::ArchiveError;
};

// Base of every record stored through an object reference (an object list or a single reference).
// Embedded objects need only a Serialize member of their own and need not derive from it.
class Serializable {
public:
    virtual ~Serializable() = default;
    // The exact class name written in the file's class record.
    virtual const char* GetClassName() const = 0;
    virtual void Serialize(Archive& ar) = 0;
};

// The classes one object list (or reference) may hold: stored class name and how to make one.
// Each record class declares `static constexpr const char* kClassName`.
template <typename Base>
class AllowList {
public:
    struct Entry {
        const char* name;
        std::function<std::unique_ptr<Base>()> make;
    };
    AllowList() = default;
    AllowList(std::initializer_list<Entry> entries) : m_Entries(entries) {}
    explicit AllowList(std::vector<Entry> entries) : m_Entries(std::move(entries)) {}

    template <typename T>
    static Entry Allow() {
        return Entry{T::kClassName, [] { return std::unique_ptr<Base>(std::make_unique<T>()); }};
    }
    template <typename... Ts>
    static AllowList Of() {
        return AllowList{Allow<Ts>()...};
    }

    const Entry* Find(const QByteArray& name) const {
        for (const Entry& e : m_Entries)
            if (name == e.name) return &e;
        return nullptr;
    }

private:
    std::vector<Entry> m_Entries;
};

// Reader and writer of the league archive encoding: little-endian integers, strings with the UTF-16
// marker, counts, word arrays, string lists, object references with class records and one index
// table per archive, times and embedded objects. A reading archive distrusts its bytes: every length
// is checked against what remains, and every damage ends in one ArchiveError.
class Archive {
public:
    enum class Mode { Store, Load };

    // A storing archive that collects the bytes in memory (see Bytes()).
    Archive();
    // A loading archive over the whole content of a file.
    explicit Archive(QByteArray bytes);

    bool IsStoring() const { return m_Mode == Mode::Store; }
    bool IsLoading() const { return m_Mode == Mode::Load; }

    // The file version in force; setting it sets g_FileVersion too.
    BYTE GetVersion() const { return m_Version; }
    void SetVersion(BYTE version);

    // Written bytes (storing). Writing on afterwards leaves a copy taken of them as it was.
    const QByteArray& Bytes() const;
    // Bytes left to read, and bytes read so far (loading).
    qsizetype Remaining() const { return m_InSize - m_Pos; }
    qsizetype Consumed() const { return m_Pos; }
    bool AtEnd() const { return Remaining() == 0; }
    // Whether every byte left to read is zero (a file a failed disk left as a run of zeros).
    bool RestIsZeros() const;
    // Signs that a read went out of step, for a reader whose file ends where its last list does and so has
    // nothing after it to show one (loading). The texts read that hold the marks the writer puts before a
    // text: the writer never writes them inside one, so a text holding them took in the fields after it.
    int TextsHoldingMarks() const { return m_TextsHoldingMarks; }
    // The names of the class records the file holds where none was read, in file order: the writer writes
    // each class record once, where the reader takes it, so one read as something else was read out of step.
    QList<QByteArray> ClassRecordsNotRead() const;

    // Primitives, MFC style: `ar << value` when storing, `ar >> value` when loading. The integers are
    // inline: a league file is mostly small integers, one at a time.
    Archive& operator<<(BYTE v) { return Put(v); }
    Archive& operator<<(WORD v) { return Put(v); }
    Archive& operator<<(DWORD v) { return Put(v); }
    Archive& operator<<(std::int32_t v) { return Put(static_cast<DWORD>(v)); }  // also BOOL and LONG
    Archive& operator<<(std::int16_t v) { return Put(static_cast<WORD>(v)); }
    Archive& operator<<(double v);
    Archive& operator<<(const QString& v);
    Archive& operator<<(const CTime& v);

    Archive& operator>>(BYTE& v) { return Get(v); }
    Archive& operator>>(WORD& v) { return Get(v); }
    Archive& operator>>(DWORD& v) { return Get(v); }
    Archive& operator>>(std::int32_t& v) { return Get(v); }
    Archive& operator>>(std::int16_t& v) { return Get(v); }
    Archive& operator>>(double& v);
    Archive& operator>>(QString& v);
    Archive& operator>>(CTime& v);

    // Either direction: writes the value when storing, reads into it when loading.
    template <typename T>
    Archive& Io(T& value) {
        if (IsStoring())
            *this << static_cast<const T&>(value);
        else
            *this >> value;
        return *this;
    }

    // Counts before the elements of lists and arrays (WORD, or 0xFFFF and a DWORD).
    void WriteCount(std::uint32_t n);
    // Reads a count; a count that cannot fit in the remaining bytes at minElementSize each is refused.
    std::uint32_t ReadCount(std::uint32_t minElementSize = 1);

    void SerializeWordArray(QVector<WORD>& words);
    void SerializeStringList(QStringList& strings);

    // Object references. Writing: null, a new class with its class record, or a known class index,
    // then the object's own fields. Reading: only classes of the allow-list; a back-reference to an
    // object already read, an unknown class, or a schema other than 1 is refused.
    void WriteObject(Serializable* object);
    template <typename Base>
    std::unique_ptr<Base> ReadObject(const AllowList<Base>& allowed);

    // Count, then one reference per element (null elements are skipped when reading).
    template <typename T>
    void SerializeList(ObjectList<T>& list, const AllowList<T>& allowed);

private:
    // Counts how deep object references nest while reading, so that a file cannot nest records of a
    // class that holds its own kind until the stack runs out.
    class NestingGuard {
    public:
        explicit NestingGuard(Archive& ar);
        ~NestingGuard() { --m_Ar.m_Depth; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        Archive& m_Ar;
    };

    // Reads the reference tag and, for a new class, its class record. Returns the class name, or an
    // empty name for a null reference.
    QByteArray ReadClassTag();
    void RegisterLoadedObject();
    QByteArray LoadedClassAt(std::uint32_t index) const;
    std::uint32_t ReadStringLength(bool& wide);
    void WriteClassTag(std::uint32_t classIndex);
    // Throws unless n more bytes can be read.
    void Need(std::uint64_t n) const;
    // Room for n more bytes, or the refusal to write to an archive that is loading.
    void Grow(qsizetype n);
    void Raw(const void* data, qsizetype n);
    void RawRead(void* data, qsizetype n);

    // The file's integers are little-endian on any machine. Written here rather than taken from Qt's
    // endian header: that header brings Qt's type registry with it, a quarter of a second of parsing in
    // every file that reads a record.
    template <typename T>
    static void StoreLittle(T value, char* out) {
        std::memcpy(out, &value, sizeof value);
        if constexpr (std::endian::native == std::endian::big) std::reverse(out, out + sizeof value);
    }
    template <typename T>
    static T LoadLittle(const char* in) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, in, sizeof bytes);
        if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof bytes);
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    template <typename T>
    Archive& Put(T value) {
        if (m_OutCapacity - m_OutSize < qsizetype(sizeof value)) Grow(sizeof value);
        StoreLittle(value, m_Out + m_OutSize);
        m_OutSize += sizeof value;
        return *this;
    }
    template <typename T>
    Archive& Get(T& value) {
        if (Remaining() < qsizetype(sizeof value)) {
            // Says why: the end of the file, or an archive that is storing.
            RawRead(&value, sizeof value);
            return *this;
        }
        value = LoadLittle<T>(m_In + m_Pos);
        m_Pos += sizeof value;
        return *this;
    }

    Mode m_Mode;
    BYTE m_Version = 0;
    // Loading: the file, read from m_Pos on. Storing: the bytes written, m_OutSize of them in a buffer of
    // m_OutCapacity (mutable: Bytes() trims the buffer to the bytes written).
    mutable QByteArray m_Bytes;
    const char* m_In = nullptr;
    qsizetype m_InSize = 0;
    qsizetype m_Pos = 0;
    mutable char* m_Out = nullptr;
    mutable qsizetype m_OutCapacity = 0;
    qsizetype m_OutSize = 0;
    // One index table per archive: index 0 is null, class records and objects take 1, 2, ...
    std::uint32_t m_NextIndex = 1;
    std::map<QByteArray, std::uint32_t> m_StoredClasses;  // storing: name -> index
    std::map<std::uint32_t, QByteArray> m_LoadedClasses;  // loading: index -> name; other indexes are objects
    std::vector<qsizetype> m_ClassRecordsAt;              // loading: where each class record read starts
    int m_TextsHoldingMarks = 0;
    int m_Depth = 0;
};

template <typename Base>
std::unique_ptr<Base> Archive::ReadObject(const AllowList<Base>& allowed) {
    const QByteArray name = ReadClassTag();
    if (name.isEmpty()) return nullptr;
    const auto* entry = allowed.Find(name);
    if (!entry)
        throw ArchiveError("The file holds a record of class \"" + name.toStdString() + "\" where it is not allowed.");
    std::unique_ptr<Base> object = entry->make();
    RegisterLoadedObject();
    NestingGuard guard(*this);
    object->Serialize(*this);
    return object;
}

template <typename T>
void Archive::SerializeList(ObjectList<T>& list, const AllowList<T>& allowed) {
    if (IsStoring()) {
        WriteCount(static_cast<std::uint32_t>(list.GetCount()));
        for (T* item : list) WriteObject(item);
    } else {
        const std::uint32_t n = ReadCount(2);
        for (std::uint32_t i = 0; i < n; ++i) {
            auto object = ReadObject(allowed);
            if (object) list.AddTail(std::move(object));
        }
    }
}
