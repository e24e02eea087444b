/*
 * Checks the archive's byte format in both directions: values are written and compared with
 * hand-written hex, and hand-written bytes are read back into values. The small record classes
 * stand in for real ones; an AllowList names the classes a read accepts. Class records and objects
 * share one numbering that runs through the whole archive, so lists must be read from the same
 * archive in the order they were written. The last part feeds shortened and damaged streams to the
 * reader and expects an ArchiveError for each, with ten levels of tags read as the counterpart of
 * too deep a nest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Archive.h"

namespace {

// Bytes written by hand: pairs of hex digits, spaces ignored.
QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A class record as the encoding lays it out: new-class tag, schema 1, name length, name.
QByteArray ClassRecord(const char* name) {
    // The length goes in as a word, low byte first. CTestPin gives FF FF 01 00 08 00 and then its
    // eight letters, 14 bytes in all.
    const QByteArray n(name);
    QByteArray out = Hex("FF FF 01 00");
    out.append(static_cast<char>(n.size() & 0xFF)).append(static_cast<char>(n.size() >> 8)).append(n);
    return out;
}

// Writes each UTF-16 unit low byte first, without a length or a marker: the euro sign, 0x20AC,
// becomes AC 20. Callers put the header in front themselves.
QByteArray Utf16Le(const QString& s) {
    QByteArray out;
    for (QChar c : s) out.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    return out;
}

// A string of n characters that are not all alike and not all ASCII.
QString Sample(qsizetype n) {
    // The text starts uninitialised, so the loop has to set each position. The euro sign falls at
    // 3, 10, 17 and so on, between letters that run through the alphabet, so a lost or shifted
    // character shows up in a comparison.
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) s[i] = i % 7 == 3 ? QChar(0x20AC) : QChar(static_cast<char16_t>(u'a' + i % 26));
    return s;
}

// The common base that the lists and allow lists are typed on. What a read returns is a
// TestRecord, and the tests use dynamic_cast to see which class was really made.
class TestRecord : public Serializable {};

// A record with a word as its only field, two bytes in the stream. The name written in its class
// record is kClassName, not the C++ name, and the single Serialize serves both storing and loading
// because Io goes the way the archive goes.
class TestPin : public TestRecord {
public:
    static constexpr const char* kClassName = "CTestPin";
    explicit TestPin(WORD value = 0) : m_Value(value) {}
    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override { ar.Io(m_Value); }
    WORD m_Value;
};

// Its field takes one byte where a pin's takes two, so a reader that made the wrong class for a
// tag would be out of step from there on.
class TestLane : public TestRecord {
public:
    static constexpr const char* kClassName = "CTestLane";
    explicit TestLane(BYTE value = 0) : m_Value(value) {}
    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override { ar.Io(m_Value); }
    BYTE m_Value;
};

// Holds one of each kind of field, for streams whose every byte matters.
class TestBall : public TestRecord {
public:
    static constexpr const char* kClassName = "CTestBall";
    const char* GetClassName() const override { return kClassName; }
    // The order of these calls is the layout, and reading depends on the same order. Name, words,
    // tags, time and weight of an empty ball take 4 + 2 + 2 + 12 + 8 = 28 bytes.
    void Serialize(Archive& ar) override {
        ar.Io(m_Name);
        ar.SerializeWordArray(m_Words);
        ar.SerializeStringList(m_Tags);
        ar.Io(m_When);
        ar.Io(m_Weight);
    }
    QString m_Name;
    QVector<WORD> m_Words;
    QStringList m_Tags;
    CTime m_When;
    double m_Weight = 0;
};

// A record that may hold another of its kind, as a nested layout might.
class TestNest : public TestRecord {
public:
    static constexpr const char* kClassName = "CTestNest";
    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override {
        // A nest without an inner one writes a null reference, which is what ends the chain when
        // it is read. Each ReadObject that finds a nest comes back into this method one level
        // deeper, so the depth of the data is the depth of the calls.
        if (ar.IsStoring())
            ar.WriteObject(m_Inner.get());
        else
            m_Inner = ar.ReadObject(AllowList<TestRecord>::Of<TestNest>());
    }
    std::unique_ptr<TestRecord> m_Inner;
};

// Not Serializable: written in place with its fields only.
struct TestEmbedded {
    WORD m_Code = 0;
    QString m_Text;
    void Serialize(Archive& ar) {
        ar.Io(m_Code);
        ar.Io(m_Text);
    }
};

// TestBall is left out on purpose: a stream with a CTestBall record must be refused where this
// list is passed.
const AllowList<TestRecord> kPinsAndLanes = AllowList<TestRecord>::Of<TestPin, TestLane>();
// TestNest is not among these, so a nest has to be read with an allow list of its own.
const AllowList<TestRecord> kAll = AllowList<TestRecord>::Of<TestPin, TestLane, TestBall>();

// ---- primitives, strings, counts, times ----

TEST(ArchiveTest, PrimitivesAreLittleEndian) {
    Archive out;
    // The braces fix the width of each value, and with it the number of bytes. The two -2 differ
    // only in that: FEFFFFFF as 32 bits, FEFF as 16. 1.5 is stored as the eight bytes of the
    // double 0x3FF8000000000000, lowest first.
    out << BYTE{0x12} << WORD{0x3456} << DWORD{0x789ABCDE} << std::int32_t{-2} << std::int16_t{-2} << 1.5;
    EXPECT_EQ(out.Bytes(), Hex("12 5634 DEBC9A78 FEFFFFFF FEFF 000000000000F83F"));

    Archive in(out.Bytes());
    BYTE b = 0;
    WORD w = 0;
    DWORD d = 0;
    std::int32_t l = 0;
    std::int16_t s = 0;
    double f = 0;
    in >> b >> w >> d >> l >> s >> f;
    EXPECT_EQ(b, 0x12);
    EXPECT_EQ(w, 0x3456);
    EXPECT_EQ(d, 0x789ABCDEu);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(f, 1.5);
    EXPECT_TRUE(in.AtEnd());
}

// The writer hands out its buffer: bytes taken part way keep what they held while writing goes on,
// however often the buffer grows meanwhile.
TEST(ArchiveTest, BytesTakenBeforeTheEndKeepWhatTheyHeld) {
    Archive out;
    out << WORD(0x1234);
    // This copy may share its data with the writer's buffer, so later writes must not reach the
    // bytes it holds.
    const QByteArray first = out.Bytes();
    out << DWORD(0xA1B2C3D4);
    const QByteArray second = out.Bytes();
    const QString text = Sample(5000);
    out << text << BYTE(7);

    EXPECT_EQ(first.toHex(' '), "34 12");
    EXPECT_EQ(second.toHex(' '), "34 12 d4 c3 b2 a1");
    // 5,000 characters are 0x1388, too many for the length byte, so FF stands there and the word
    // 88 13 follows.
    EXPECT_TRUE(out.Bytes() == second + Hex("FF FEFF FF 8813") + Utf16Le(text) + Hex("07"));
}

TEST(ArchiveTest, SetVersionKeepsTheGlobalInStep) {
    Archive ar;
    ar.SetVersion(82);
    EXPECT_EQ(ar.GetVersion(), 82);
    EXPECT_EQ(g_FileVersion, 82);
    // A second archive, made for reading and without any bytes, takes over the global: it holds
    // whatever version was set last, on either archive.
    Archive other(QByteArray{});
    other.SetVersion(7);
    EXPECT_EQ(g_FileVersion, 7);
}

TEST(ArchiveTest, StringsCarryTheMarkerAndTheShortestLengthForm) {
    struct Case {
        qsizetype length;
        const char* header;
    };
    // Each length form gives way where its value would be taken for something else. 254 still fits
    // the byte, but 255 is the byte's escape and moves to a word. 0xFFFD is the last in a word:
    // 0xFFFE is the wide-text marker and 0xFFFF the escape to 32 bits, so both go to the longest
    // form.
    const Case cases[] = {
        {0, "FF FEFF 00"},
        {1, "FF FEFF 01"},
        {254, "FF FEFF FE"},
        {255, "FF FEFF FF FF00"},
        {0xFFFD, "FF FEFF FF FDFF"},
        {0xFFFE, "FF FEFF FF FFFF FEFF0000"},
        {0x10000, "FF FEFF FF FFFF 00000100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const QString text = Sample(c.length);
        const QByteArray golden = Hex(c.header) + Utf16Le(text);

        Archive out;
        out << text;
        // The size and the first 16 bytes make a failure readable. The whole stream, over 128 KB
        // for the longest text, is compared as a plain true or false so that it isn't printed.
        EXPECT_EQ(out.Bytes().size(), golden.size());
        EXPECT_EQ(out.Bytes().left(16).toHex(' '), golden.left(16).toHex(' '));
        EXPECT_TRUE(out.Bytes() == golden);

        Archive in(golden);
        QString read;
        in >> read;
        EXPECT_TRUE(read == text);
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(ArchiveTest, OneByteStringsAreReadInTheWesternCodePage) {
    struct Case {
        QByteArray bytes;
        QString expected;
    };
    // These two need the longer length forms without the wide marker: 300 is 0x012C, written FF
    // 2C01, and 70,000 is 0x11170, written FF FFFF 70110100.
    const QByteArray long300(300, 'q');
    const QByteArray long70000(70000, 'z');
    const Case cases[] = {
        {Hex("00"), QString()},
        {Hex("03 41 80 E9"), QStringLiteral(u"A\u20AC\u00E9")},
        // Codes the page remaps; the five it leaves undefined keep their own value.
        {Hex("08 81 8D 8F 90 9D 9F 99 A0"), QStringLiteral(u"\u0081\u008D\u008F\u0090\u009D\u0178\u2122\u00A0")},
        {Hex("FE") + QByteArray(254, 'x'), QString(254, u'x')},
        {Hex("FF 2C01") + long300, QString::fromLatin1(long300)},
        {Hex("FF FFFF 70110100") + long70000, QString::fromLatin1(long70000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.left(8).toHex(' ').toStdString());
        Archive in(c.bytes);
        // The old content shows that reading replaces the string, also when the text in the stream
        // is empty.
        QString read = QStringLiteral("not touched");
        in >> read;
        EXPECT_EQ(read, c.expected);
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(ArchiveTest, CountsUseAWordUntilItIsTheEscape) {
    struct Case {
        std::uint32_t count;
        const char* bytes;
    };
    // 0xFFFF in the word announces a 32-bit count, so the count 0xFFFF itself can't stay in the
    // word and takes six bytes.
    const Case cases[] = {
        {0, "0000"},
        {1, "0100"},
        {0xFFFE, "FEFF"},
        {0xFFFF, "FFFF FFFF0000"},
        {0x10000, "FFFF 00000100"},
        {0xFFFFFFFF, "FFFF FFFFFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Archive out;
        out.WriteCount(c.count);
        EXPECT_EQ(out.Bytes(), Hex(c.bytes));
        Archive in(Hex(c.bytes));
        // With 0 passed, even a count of 0xFFFFFFFF is accepted with no bytes behind it. The list
        // readers do refuse a count that their bytes can't hold, as the damaged cases further down
        // show.
        EXPECT_EQ(in.ReadCount(0), c.count);
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(ArchiveTest, TimesAreWrittenWithTheMarkerAndReadInBothForms) {
    struct Case {
        std::int64_t seconds;
        const char* bytes;
    };
    // The marker is 0x8000000A, low byte first, and 64 bits of seconds follow. The first value
    // needs more than 32 bits, and -1 must keep its sign.
    const Case written[] = {
        {0x123456789, "0A000080 8967452301000000"},
        {-1, "0A000080 FFFFFFFFFFFFFFFF"},
        {0, "0A000080 0000000000000000"},
    };
    for (const Case& c : written) {
        SCOPED_TRACE(c.seconds);
        Archive out;
        out << CTime(c.seconds);
        EXPECT_EQ(out.Bytes(), Hex(c.bytes));
        Archive in(Hex(c.bytes));
        CTime t;
        in >> t;
        EXPECT_EQ(t.GetTime(), c.seconds);
        EXPECT_TRUE(in.AtEnd());
    }
    // Older files hold a signed 32-bit value.
    const Case old[] = {{16, "10000000"}, {-1, "FFFFFFFF"}, {0x7FFFFFFF, "FFFFFF7F"}};
    // Without the marker the first four bytes are the time itself. FFFFFFFF has to come out as -1,
    // not as 4,294,967,295.
    for (const Case& c : old) {
        SCOPED_TRACE(c.seconds);
        Archive in(Hex(c.bytes));
        CTime t;
        in >> t;
        EXPECT_EQ(t.GetTime(), c.seconds);
        EXPECT_TRUE(in.AtEnd());
    }
}

// Every date a picker of any build made is read, the earliest date editor's 14 September 1752 and a last
// day of 9999 picked in a zone behind UTC among them, and the matches of such a night timed past it by its
// later rounds and squads; a time far beyond them is damage.
TEST(ArchiveTest, TimesAreReadFrom1752ToTheLastNightOf9999InEveryZone) {
    constexpr std::int64_t k1752 = -6879427200;      // 1 January 1752, 00:00:00 UTC
    constexpr std::int64_t kEnd9999 = 253402300799;  // 31 December 9999, 23:59:59 UTC
    // A zone behind UTC, 254 rounds of a night 255 minutes apart, and a squad delay of 65,535 minutes.
    constexpr std::int64_t kPastLastDay = 24 * 60 * 60 + (254 * 255 + 65535) * 60;
    // The margin past the last day is 86,400 seconds plus 130,305 minutes, 7,904,700 seconds or
    // about 91 days. Both limits are tested on the last second that is read and on the one beyond
    // it.
    const struct {
        std::int64_t seconds;
        bool read;
    } cases[] = {
        {k1752, true},
        {k1752 - 1, false},
        {-2208988801, true},  // 31 December 1899, 23:59:59
        {kEnd9999 + kPastLastDay, true},
        {kEnd9999 + kPastLastDay + 1, false},
        {std::int64_t{1} << 62, false},
        {-(std::int64_t{1} << 62), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Archive out;
        // Writing has no limit of its own: a time out of range is stored like any other, and only
        // reading it back throws.
        out << CTime(c.seconds);
        Archive in(out.Bytes());
        CTime t;
        if (c.read) {
            in >> t;
            EXPECT_EQ(t.GetTime(), c.seconds);
        } else {
            EXPECT_THROW(in >> t, ArchiveError);
        }
    }
}

TEST(ArchiveTest, EmbeddedObjectIsItsFieldsAlone) {
    TestEmbedded embedded{0x2A, QStringLiteral("x")};
    Archive out;
    embedded.Serialize(out);
    EXPECT_EQ(out.Bytes(), Hex("2A00 FFFEFF01 7800"));

    Archive in(out.Bytes());
    TestEmbedded read;
    read.Serialize(in);
    EXPECT_EQ(read.m_Code, 0x2A);
    EXPECT_EQ(read.m_Text, QStringLiteral("x"));
}

TEST(ArchiveTest, WordArraysAndStringListsRoundTrip) {
    // 65,536 words are one more than a word can count, so this array is written with the escape
    // and a 32-bit count. The values wrap at 16 bits.
    QVector<WORD> big(0x10000);
    for (int i = 0; i < big.size(); ++i) big[i] = static_cast<WORD>(i * 7);
    const QVector<QVector<WORD>> arrays = {{}, {1, 0x8000, 0xFFFF}, big};
    const QVector<QStringList> lists = {{}, {QString(), QStringLiteral("Alley \u20AC"), Sample(300)}};

    Archive out;
    // Each array is copied because the method takes a reference it could also read into, and the
    // originals are needed for the comparison.
    for (QVector<WORD> a : arrays) out.SerializeWordArray(a);
    for (QStringList l : lists) out.SerializeStringList(l);
    // An empty array is its count alone. The three words follow with their count, then FFFF and
    // 0x10000 for the large array, whose first element is 0.
    EXPECT_TRUE(out.Bytes().startsWith(Hex("0000 0300 0100 0080 FFFF FFFF00000100 0000")));

    Archive in(out.Bytes());
    for (const QVector<WORD>& expected : arrays) {
        // Filled beforehand, so that a read which appended instead of replacing would fail.
        QVector<WORD> read = {9, 9};
        in.SerializeWordArray(read);
        EXPECT_EQ(read, expected);
    }
    for (const QStringList& expected : lists) {
        QStringList read = {QStringLiteral("stale")};
        in.SerializeStringList(read);
        EXPECT_EQ(read, expected);
    }
    EXPECT_TRUE(in.AtEnd());
}

// ---- object references ----

// Two lists in one archive share the index table: CTestPin is class 1, its objects 2 and 3;
// CTestLane is class 4 and its first object 5, so the second CTestLane is tagged 0x8004.
const QByteArray& TwoListsGolden() {
    // A tag for a known class is its number with the top bit set: 0x8001 for the pins, written 01
    // 80. The null reference counts as an element of the list but takes no number. Pin 10 is
    // therefore object 6 and the last lane object 7.
    static const QByteArray golden = Hex("0300") + ClassRecord("CTestPin") + Hex("0700") + Hex("0000") +
                                     Hex("0180 0800") + Hex("0300") + ClassRecord("CTestLane") + Hex("05") +
                                     Hex("0180 0A00") + Hex("0480 06");
    return golden;
}

TEST(ArchiveTest, ObjectListsWriteClassRecordsOnceAndNumberOneTable) {
    Archive out;
    ObjectList<TestRecord> first;
    first.AddTail(std::make_unique<TestPin>(7));
    // The list keeps the null, counts it among its three elements and writes it as the tag 0000.
    first.AddTail(nullptr);
    first.AddTail(std::make_unique<TestPin>(8));
    ObjectList<TestRecord> second;
    second.AddTail(std::make_unique<TestLane>(5));
    second.AddTail(std::make_unique<TestPin>(10));
    second.AddTail(std::make_unique<TestLane>(6));
    out.SerializeList(first, kPinsAndLanes);
    out.SerializeList(second, kPinsAndLanes);
    EXPECT_EQ(out.Bytes().toHex(' '), TwoListsGolden().toHex(' '));
}

TEST(ArchiveTest, ObjectListsReadBackFromHandWrittenBytes) {
    Archive in(TwoListsGolden());
    ObjectList<TestRecord> first;
    ObjectList<TestRecord> second;
    // This read has to come first. The second list calls the pins class 1, which is known only
    // from the record in the first.
    in.SerializeList(first, kPinsAndLanes);
    in.SerializeList(second, kPinsAndLanes);
    EXPECT_TRUE(in.AtEnd());

    // The null reference is dropped.
    ASSERT_EQ(first.GetCount(), 2);
    // With the null gone the two pins are neighbours and hold 7 and 8.
    for (int i = 0; i < 2; ++i) {
        auto* pin = dynamic_cast<TestPin*>(first[i]);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->m_Value, 7 + i);
    }
    ASSERT_EQ(second.GetCount(), 3);
    ASSERT_NE(dynamic_cast<TestLane*>(second[0]), nullptr);
    EXPECT_EQ(dynamic_cast<TestLane*>(second[0])->m_Value, 5);
    ASSERT_NE(dynamic_cast<TestPin*>(second[1]), nullptr);
    EXPECT_EQ(dynamic_cast<TestPin*>(second[1])->m_Value, 10);
    ASSERT_NE(dynamic_cast<TestLane*>(second[2]), nullptr);
    EXPECT_EQ(dynamic_cast<TestLane*>(second[2])->m_Value, 6);
}

// The signs of a read out of step: a class record the file holds where none was read, and a text that holds
// the marks that begin a text. A sound stream shows neither, nor do numbers that only start like a record.
TEST(ArchiveTest, ClassRecordsNotReadAndTextsHoldingMarksAreCounted) {
    {
        Archive in(TwoListsGolden());
        ObjectList<TestRecord> lists[2];
        // Reading the same bytes as the lists they are takes in both class records, so nothing is
        // left to report.
        for (auto& list : lists) in.SerializeList(list, kPinsAndLanes);
        EXPECT_TRUE(in.ClassRecordsNotRead().isEmpty());
        EXPECT_EQ(in.TextsHoldingMarks(), 0);
    }
    {
        // Read as numbers: a word 0xFFFF, 1, a length, then one letter, or a name no class has.
        Archive in(Hex("FF FF 01 00 01 00 43") + Hex("FF FF 01 00 03 00") + "x12");
        WORD word = 0;
        BYTE byte = 0;
        for (int i = 0; i < 3; ++i) in >> word;
        in >> byte;
        for (int i = 0; i < 3; ++i) in >> word;
        for (int i = 0; i < 3; ++i) in >> byte;
        EXPECT_TRUE(in.AtEnd());
        EXPECT_TRUE(in.ClassRecordsNotRead().isEmpty());
    }
    {
        // A one-byte text that took in a class record and the marks of the wide text after it.
        const QByteArray swallowed = ClassRecord("CTestPin") + Hex("07 00 FF FE FF 01") + Utf16Le(QStringLiteral("A"));
        // The length byte is 22: 14 bytes of class record, six for the pin's value and the marks,
        // and two for the letter. The whole run is thus a valid one-byte text, and only its
        // content gives it away.
        Archive in(QByteArray(1, char(swallowed.size())) + swallowed);
        QString text;
        in >> text;
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(in.ClassRecordsNotRead(), QList<QByteArray>{QByteArray("CTestPin")});
        EXPECT_EQ(in.TextsHoldingMarks(), 1);
    }
}

TEST(ArchiveTest, ClassIndexesFromTheEscapeOnAreWrittenInTheBigForm) {
    // CTestLane is class 1 and its lanes take 2 .. 0x7FFC, so CTestPin is class 0x7FFD (its pin
    // 0x7FFE) and CTestBall class 0x7FFF (its ball 0x8000). A word tag for 0x7FFF would read as a
    // new class.
    constexpr int kLanes = 0x7FFB;
    ObjectList<TestRecord> lanes;
    // The value wraps at 256, so the last lane, number 0x7FFA counted from 0, holds 0xFA.
    for (int i = 0; i < kLanes; ++i) lanes.AddTail(std::make_unique<TestLane>(static_cast<BYTE>(i)));
    TestPin pin1(1), pin2(2);
    TestBall ball1, ball2;

    Archive out;
    out.SerializeList(lanes, kAll);
    const qsizetype listEnd = out.Bytes().size();
    // The first pin and the first ball bring their class records with them. The second pair can
    // then be written by class number alone, and those are the tags under test.
    out.WriteObject(&pin1);
    out.WriteObject(&ball1);
    const qsizetype tail = out.Bytes().size();
    out.WriteObject(&pin2);
    out.WriteObject(&ball2);

    // Empty text, no words, no tags, then the marker with a time of 0 and a weight of 0.
    const QByteArray emptyBall = Hex("FFFEFF00 0000 0000 0A000080 0000000000000000 0000000000000000");
    EXPECT_EQ(out.Bytes().mid(listEnd, tail - listEnd).toHex(' '),
              (ClassRecord("CTestPin") + Hex("0100") + ClassRecord("CTestBall") + emptyBall).toHex(' '));
    // The pins' tag is 0x8000 + 0x7FFD = 0xFFFD and still fits a word. The balls' would be 0xFFFF,
    // so the word 0x7FFF is written as an escape, followed by 32 bits with the class number and
    // the top bit set: 0x80007FFF.
    EXPECT_EQ(out.Bytes().mid(tail).toHex(' '), (Hex("FDFF 0200 FF7F FF7F0080") + emptyBall).toHex(' '));

    Archive in(out.Bytes());
    ObjectList<TestRecord> readLanes;
    in.SerializeList(readLanes, kAll);
    ASSERT_EQ(readLanes.GetCount(), kLanes);
    EXPECT_EQ(dynamic_cast<TestLane*>(readLanes[kLanes - 1])->m_Value, static_cast<BYTE>(kLanes - 1));
    for (const char* expected : {"CTestPin", "CTestBall", "CTestPin", "CTestBall"}) {
        auto object = in.ReadObject(kAll);
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->GetClassName(), expected);
    }
    EXPECT_TRUE(in.AtEnd());
}

TEST(ArchiveTest, RecordsOfEveryFieldKindRoundTrip) {
    TestBall ball;
    ball.m_Name = QStringLiteral("Strike \u20AC");
    ball.m_Words = {1, 2, 0xFFFF};
    ball.m_Tags = {QStringLiteral("a"), QString()};
    ball.m_When = CTime(1700000000);
    ball.m_Weight = 6.75;
    TestNest nest;
    // The inner nest has none of its own, so the stream holds two nests and then a null reference.
    nest.m_Inner = std::make_unique<TestNest>();

    Archive out;
    out.WriteObject(&ball);
    out.WriteObject(&nest);

    Archive in(out.Bytes());
    auto read = in.ReadObject(kAll);
    auto* readBall = dynamic_cast<TestBall*>(read.get());
    ASSERT_NE(readBall, nullptr);
    EXPECT_EQ(readBall->m_Name, ball.m_Name);
    EXPECT_EQ(readBall->m_Words, ball.m_Words);
    EXPECT_EQ(readBall->m_Tags, ball.m_Tags);
    EXPECT_EQ(readBall->m_When, ball.m_When);
    EXPECT_EQ(readBall->m_Weight, ball.m_Weight);
    // The allow list may change from one read to the next while the numbering of the archive runs
    // on.
    auto readNest = in.ReadObject(AllowList<TestRecord>::Of<TestNest>());
    ASSERT_NE(readNest, nullptr);
    auto* inner = dynamic_cast<TestNest*>(dynamic_cast<TestNest*>(readNest.get())->m_Inner.get());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->m_Inner, nullptr);
    EXPECT_TRUE(in.AtEnd());
}

// ---- damaged input ----

// A stream with every kind of element: two lists, three classes, strings, counts, arrays and times.
QByteArray ValidStream() {
    ObjectList<TestRecord> first;
    auto* ball = first.Emplace<TestBall>();
    ball->m_Name = QStringLiteral("Lane 12");
    ball->m_Words = {300, 200};
    ball->m_Tags = {QStringLiteral("x"), QStringLiteral("yz")};
    ball->m_When = CTime(1234567890);
    ball->m_Weight = 7.25;
    first.Emplace<TestPin>(3);
    first.AddTail(nullptr);
    // The class of the balls is known by now, so this one is written with a tag in place of a
    // class record.
    first.Emplace<TestBall>();
    ObjectList<TestRecord> second;
    second.Emplace<TestLane>(4);
    // Refers to a class first recorded in the other list: the ball class is 1, its object 2, the
    // pin class 3, so the tag is 0x8003.
    second.Emplace<TestPin>(5);
    Archive out;
    out.SerializeList(first, kAll);
    out.SerializeList(second, kAll);
    return out.Bytes();
}

// Reads the lists in the order ValidStream writes them, from one archive, since the second relies
// on class numbers given in the first.
void ReadStream(Archive& in) {
    ObjectList<TestRecord> first;
    ObjectList<TestRecord> second;
    in.SerializeList(first, kAll);
    in.SerializeList(second, kAll);
}

TEST(ArchiveTest, EveryTruncationOfAValidStreamIsRefused) {
    const QByteArray valid = ValidStream();
    {
        Archive in(valid);
        // The whole stream has to be readable first, or the refusals below would prove nothing
        // about the cut.
        ASSERT_NO_THROW(ReadStream(in));
        ASSERT_TRUE(in.AtEnd());
    }
    // Runs from an empty stream to one that lacks just its last byte. An exception of another type
    // than ArchiveError fails the test as well.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        SCOPED_TRACE(length);
        Archive in(valid.left(length));
        EXPECT_THROW(ReadStream(in), ArchiveError);
    }
}

TEST(ArchiveTest, DamagedInputEndsInOneClearError) {
    const auto readList = [](Archive& ar) {
        ObjectList<TestRecord> list;
        ar.SerializeList(list, kPinsAndLanes);
    };
    const auto readString = [](Archive& ar) {
        QString s;
        ar >> s;
    };
    // A count is measured against the bytes its elements need: three words take six, so with four
    // left the list is refused as too long.
    const auto readWords = [](Archive& ar) {
        QVector<WORD> words;
        ar.SerializeWordArray(words);
    };
    // Even an empty string takes its length byte, so three strings can't fit in the two bytes that
    // follow the count.
    const auto readStrings = [](Archive& ar) {
        QStringList strings;
        ar.SerializeStringList(strings);
    };
    const auto readNest = [](Archive& ar) { ar.ReadObject(AllowList<TestRecord>::Of<TestNest>()); };
    const QByteArray pin = ClassRecord("CTestPin") + Hex("0700");  // class 1, object 2

    QByteArray deepNest = ClassRecord("CTestNest");
    // One class record and 200 tags for class 1 make 201 nests, closed by a null. The stream is
    // otherwise well formed, so only the limit on depth can refuse it.
    for (int i = 0; i < 200; ++i) deepNest += Hex("0180");
    deepNest += Hex("0000");

    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<void(Archive&)> read;
        const char* message;  // a part of the error's text
    };
    // After the pin the table holds class 1 and object 2. A tag without the top bit, such as 0200,
    // points back at a record and is refused, whether it names an object or a class. With the top
    // bit it names a class: 0380 asks for number 3, which doesn't exist yet, and 0280 for number
    // 2, which is an object. The FF7F cases repeat this in the 32-bit form.
    const Case cases[] = {
        {"empty", {}, readList, "ends before"},
        {"count beyond the bytes", Hex("1000 0000"), readList, "list longer"},
        {"big count beyond the bytes", Hex("FFFF FFFFFFFF 0000"), readList, "list longer"},
        {"word array beyond the bytes", Hex("0300 0100 0200"), readWords, "list longer"},
        {"string list beyond the bytes", Hex("0300 00 00"), readStrings, "list longer"},
        {"string longer than the bytes", Hex("FF FEFF 05 4100"), readString, "text longer"},
        {"long string longer than the bytes", Hex("FF FEFF FF 0001 4100"), readString, "text longer"},
        {"huge string length", Hex("FF FEFF FF FFFF FFFFFFFF"), readString, "text longer"},
        {"one-byte string longer than the bytes", Hex("05 41"), readString, "text longer"},
        {"marker without a length", Hex("FF FEFF"), readString, "ends before"},
        {"unknown class", Hex("0100") + ClassRecord("CTeam") + Hex("0000"), readList, "\"CTeam\""},
        {"class not allowed in this list", Hex("0100") + ClassRecord("CTestBall") + Hex("FFFEFF00"), readList,
         "not allowed"},
        {"schema 2", Hex("0100 FFFF 0200 0800") + QByteArray("CTestPin") + Hex("0700"), readList, "schema 2"},
        {"schema 0", Hex("0100 FFFF 0000 0800") + QByteArray("CTestPin") + Hex("0700"), readList, "schema 0"},
        {"class name longer than the bytes", Hex("0100 FFFF 0100 4000") + QByteArray("CTestPin"), readList,
         "ends before"},
        {"class record without a name", Hex("0100 FFFF 0100 0000 0700"), readList, "without a name"},
        {"class name with control bytes", Hex("0100 FFFF 0100 0200 0A00"), readList, "damaged class name"},
        {"back-reference to an object", Hex("0200") + pin + Hex("0200"), readList, "refers back"},
        {"back-reference to a class record", Hex("0200") + pin + Hex("0100"), readList, "refers back"},
        {"big back-reference", Hex("0200") + pin + Hex("FF7F 02000000"), readList, "refers back"},
        {"class index beyond the table", Hex("0200") + pin + Hex("0380 0700"), readList, "not defined"},
        {"class index 0", Hex("0100 0080 0700"), readList, "not defined"},
        {"class index of an object", Hex("0200") + pin + Hex("0280 0700"), readList, "is a record"},
        {"big class index beyond the table", Hex("0200") + pin + Hex("FF7F 03000080 0700"), readList, "not defined"},
        {"big class index of an object", Hex("0200") + pin + Hex("FF7F 02000080 0700"), readList, "is a record"},
        {"records nested without end", deepNest, readNest, "nests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Archive in(c.bytes);
        try {
            c.read(in);
            ADD_FAILURE() << "accepted";
        } catch (const ArchiveError& e) {
            // Checking a part of the text makes sure the stream was refused for the damage meant,
            // and not for something the reader met earlier.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ArchiveTest, ModeratelyNestedRecordsAreRead) {
    QByteArray bytes = ClassRecord("CTestNest");
    // Ten tags after the class record make eleven nests, and the null closes the innermost.
    for (int i = 0; i < 10; ++i) bytes += Hex("0180");
    bytes += Hex("0000");
    Archive in(bytes);
    auto outer = in.ReadObject(AllowList<TestRecord>::Of<TestNest>());
    int depth = 0;
    // Follows the inner pointers from the outermost nest until the null one and counts the nests
    // on the way.
    for (auto* n = dynamic_cast<TestNest*>(outer.get()); n; n = dynamic_cast<TestNest*>(n->m_Inner.get())) ++depth;
    EXPECT_EQ(depth, 11);
    EXPECT_TRUE(in.AtEnd());
}

}  // namespace
