/*
 * Lists the outline fonts through fontconfig and works out which of them Qt really uses for a
 * QFont. The list is built on the first call and kept until the process ends, so the font set has
 * to be in place before then. Faces are matched by content, not by name: the tables Qt hands out
 * are compared with the same tables cut from each listed file. Those cuts are cached by file and
 * index, because one lookup may walk the whole list.
 */
#include "support/InstalledFaces.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QHash>
#include <QPair>
#include <QRawFont>
#include <QtEndian>

#include "platform/ReportFont.h"

bool ListedFace::Has(char32_t code) const {
    return charset && FcCharSetHasChar(static_cast<FcCharSet*>(charset), code);
}

const std::vector<ListedFace>& ListedFaces() {
    static const std::vector<ListedFace> faces = [] {
        std::vector<ListedFace> listed;
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects =
            FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_SPACING, FC_CHARSET, FC_OUTLINE, nullptr);
        FcFontSet* set = FcFontList(nullptr, pattern, objects);
        for (int f = 0; set && f < set->nfont; ++f) {
            FcPattern* font = set->fonts[f];
            FcBool outline = FcFalse;
            if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) continue;
            ListedFace face;
            FcChar8* text = nullptr;
            // The text belongs to the pattern, which goes with the set below, so the face keeps
            // its own copy.
            if (FcPatternGetString(font, FC_FILE, 0, &text) == FcResultMatch) face.file = reinterpret_cast<char*>(text);
            FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
            if (FcPatternGetString(font, FC_FAMILY, 0, &text) == FcResultMatch)
                face.family = QString::fromUtf8(reinterpret_cast<char*>(text));
            if (FcPatternGetString(font, FC_STYLE, 0, &text) == FcResultMatch)
                face.style = QString::fromUtf8(reinterpret_cast<char*>(text));
            // This stays proportional when the pattern has no spacing entry; dual, mono and
            // character-cell spacing all pass the test below.
            int spacing = FC_PROPORTIONAL;
            FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
            face.typewriter = spacing >= FC_DUAL || KindOfFace(face.family) == FaceKind::Mono;
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch)
                face.charset = FcCharSetCopy(charset);
            listed.push_back(face);
        }
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return listed;
    }();
    return faces;
}

bool ATypewriterFaceHas(char32_t code) {
    for (const ListedFace& face : ListedFaces())
        if (face.typewriter && face.Has(code)) return true;
    return false;
}

namespace {

// The face's header and naming tables as its file holds them, one after the other: from a collection, the
// face of that index (whose faces may share a header but never a naming table).
QByteArray TablesOf(const QByteArray& file, int index) {
    static QHash<QPair<QByteArray, int>, QByteArray> known;
    const auto key = qMakePair(file, index);
    if (auto found = known.constFind(key); found != known.constEnd()) return *found;
    // The entry is made before the file is opened, so a file that cannot be read is remembered as
    // empty and not tried again.
    QByteArray& tables = known[key];
    QFile in(QString::fromUtf8(file));
    if (!in.open(QIODevice::ReadOnly)) return tables;
    const QByteArray bytes = in.readAll();
    // Reads beyond the end give 0, so a file cut short yields no tables instead of an overrun.
    auto u32 = [&bytes](qsizetype at) {
        return at + 4 <= bytes.size() ? qFromBigEndian<quint32>(bytes.constData() + at) : quint32{0};
    };
    auto u16 = [&bytes](qsizetype at) {
        return at + 2 <= bytes.size() ? qFromBigEndian<quint16>(bytes.constData() + at) : quint16{0};
    };
    qsizetype directory = 0;
    // A collection has a 12-byte header followed by 4-byte offsets, one a face: index 2 is read at
    // byte 20. A single font has its directory at 0.
    if (bytes.startsWith("ttcf")) directory = u32(12 + qsizetype{index} * 4);
    const int count = u16(directory + 4);
    for (const char* tag : {"head", "name"})
        for (int t = 0; t < count; ++t) {
            // Records of 16 bytes follow the 12-byte directory header, with the tag at 0, the
            // offset at 8 and the length at 12.
            const qsizetype record = directory + 12 + qsizetype{t} * 16;
            if (bytes.mid(record, 4) == tag) tables += bytes.mid(u32(record + 8), u32(record + 12));
        }
    return tables;
}

}  // namespace

namespace {

QByteArray TablesQtDraws(const QFont& font) {
    QFont exact = font;
    // Without this Qt may bring in other faces for letters the chosen one lacks.
    exact.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(exact);
    // The order, head before name, has to be the one TablesOf uses, as the joined bytes are
    // compared whole.
    return raw.fontTable("head") + raw.fontTable("name");
}

}  // namespace

const ListedFace* FaceQtDraws(const QFont& font) {
    const QByteArray tables = TablesQtDraws(font);
    if (tables.isEmpty()) return nullptr;
    for (const ListedFace& face : ListedFaces())
        if (TablesOf(face.file, face.index) == tables) return &face;
    return nullptr;
}

bool QtDrawsTheFaceIn(const QFont& font, const QByteArray& file, int index) {
    const QByteArray tables = TablesQtDraws(font);
    // The check for empty comes first because two failed reads would otherwise compare equal.
    return !tables.isEmpty() && TablesOf(file, index) == tables;
}
