// Feeds arbitrary bytes to the archive reader as an object list. Anything but an ArchiveError
// escaping, a sanitizer report, or a list that does not survive being written and read again is a
// finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Archive.h"

namespace {

class FuzzRecord : public Serializable {};

class FuzzPin : public FuzzRecord {
public:
    static constexpr const char* kClassName = "CFuzzPin";
    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override { ar.Io(m_Value).Io(m_Label); }

    WORD m_Value = 0;
    QString m_Label;
};

// Every kind of field, and a nested reference.
class FuzzBall : public FuzzRecord {
public:
    static constexpr const char* kClassName = "CFuzzBall";
    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override {
        ar.Io(m_Byte).Io(m_Dword).Io(m_Long).Io(m_Short).Io(m_Weight).Io(m_Name).Io(m_When);
        ar.SerializeWordArray(m_Words);
        ar.SerializeStringList(m_Tags);
        if (ar.IsStoring()) {
            ar.WriteObject(m_Inner.get());
        } else {
            m_Inner = ar.ReadObject(AllowList<FuzzRecord>::Of<FuzzPin, FuzzBall>());
        }
    }

    BYTE m_Byte = 0;
    DWORD m_Dword = 0;
    std::int32_t m_Long = 0;
    std::int16_t m_Short = 0;
    double m_Weight = 0;
    QString m_Name;
    CTime m_When;
    QVector<WORD> m_Words;
    QStringList m_Tags;
    std::unique_ptr<FuzzRecord> m_Inner;
};

const AllowList<FuzzRecord>& Allowed() {
    static const AllowList<FuzzRecord> allowed = AllowList<FuzzRecord>::Of<FuzzPin, FuzzBall>();
    return allowed;
}

QByteArray Store(ObjectList<FuzzRecord>& list) {
    Archive out;
    out.SerializeList(list, Allowed());
    return out.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Archive in(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    ObjectList<FuzzRecord> list;
    try {
        in.SerializeList(list, Allowed());
    } catch (const ArchiveError&) {
        return 0;
    }

    // The input may use forms the writer never produces (one-byte strings, old times, long length
    // forms), but what the writer produces must read back to the same bytes.
    const QByteArray written = Store(list);
    Archive again(written);
    ObjectList<FuzzRecord> reread;
    try {
        again.SerializeList(reread, Allowed());
    } catch (const ArchiveError&) {
        std::abort();
    }
    if (!again.AtEnd() || Store(reread) != written) std::abort();
    return 0;
}
