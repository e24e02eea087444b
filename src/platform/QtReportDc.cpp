#include "platform/QtReportDc.h"

#include <fontconfig/fontconfig.h>

#include <QBrush>
#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineF>
#include <QMutex>
#include <QMutexLocker>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr int kMinimumWeight = 1;
constexpr int kMaximumWeight = 1000;
// The stored font heights are 16-bit; nothing larger is ever asked for on purpose.
constexpr int kMaximumPixelSize = 0x7FFF;
// The widest stretch a font takes.
constexpr int kMaximumStretch = 4000;

QColor ToQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Twips, y up, to painter units before our scale, y down.
QPointF ToPainter(QPoint p) {
    return QPointF(p.x(), -p.y());
}

QRectF ToPainter(const ReportRect& r) {
    return QRectF(QPointF(std::min(r.left, r.right), -std::max(r.top, r.bottom)),
                  QPointF(std::max(r.left, r.right), -std::min(r.top, r.bottom)));
}

// Texts already measured, by font. A layout measures the same names, figures and captions many times over
// (a name is tried at several stretches, a team's name for every row it heads, and each repaint lays the page
// out again), and shaping a text in unhinted outlines loads each of its glyphs afresh. A width depends on the
// font and the text alone, as text is measured in twips whatever the device, so every context of the thread
// shares what any of them measured. Past kMaxKeptWidths texts the cache starts again.
constexpr qsizetype kMaxKeptWidths = qsizetype{1} << 17;

// A face lacks the letters of the scripts it was not made for, and a style may lack what its face has (the
// italic of a Latin face has no Arabic). Qt's own fallback finds a face letter by letter, standing differently
// as the process goes on drawing other scripts: a text measured at one moment came out at another width, or
// in another face, when drawn at a later one. So the context finds the faces itself and Qt draws each run in
// the one face it is given, merging none. The face for a letter the font's own face lacks is the machine's
// own answer: fontconfig (which Qt itself reads the installed faces from) sorts every installed face for the
// font's pattern (its family and the generic family of its kind, weight, slant, width and spacing), and the
// first face of that order whose character set holds the letter draws it; the faces of the font's kind
// (typewriter, serif or sans) are taken first, each kind in fontconfig's order. Fontconfig puts the faces of
// the font's own family first, and gives the same order whatever was drawn before. A word the font's face lacks a
// letter of is drawn whole in the first face of the order that has every letter of it; a word no face holds whole goes
// letter by letter to the first face that has each. A letter no installed face has is drawn in the font's own face (its
// box), and is no reason to look further for the word's other letters.

// The face Qt substitutes for one not installed is one of its kind: a sans for "Tahoma", not a serif.
QFont::StyleHint StyleHintOf(const QString& faceName) {
    switch (KindOfFace(faceName)) {
        case FaceKind::Serif:
            return QFont::Serif;
        case FaceKind::Mono:
            return QFont::TypeWriter;
        case FaceKind::Sans:
            break;
    }
    return QFont::SansSerif;
}

// Which characters the font's own face has, the same at every size: found once for every font that resolves
// to that face, as finding it loads the face. Keyed by the face Qt draws (its family and style as Qt names
// them, and the weight and slant asked of it), never by the family a font asks for.
using Coverage = QHash<char32_t, bool>;

std::shared_ptr<Coverage> OwnCoverageOf(const QFontInfo& drawn) {
    thread_local QHash<QString, std::shared_ptr<Coverage>> byFace;
    std::shared_ptr<Coverage>& known = byFace
        [QStringLiteral("%1|%2|%3|%4").arg(drawn.family(), drawn.styleName()).arg(drawn.weight()).arg(drawn.italic())];
    if (!known) known = std::make_shared<Coverage>();
    return known;
}

bool FaceHas(const QFontMetricsF& metrics, Coverage& has, char32_t code) {
    auto known = has.constFind(code);
    if (known != has.constEnd()) return *known;
    return *has.insert(code, metrics.inFontUcs4(code));
}

// The PostScript name a face's naming table gives it (name 6), which tells one face from another whatever
// its family and style are called: empty where the table has none.
QString PostScriptNameOf(const QByteArray& table) {
    auto u16 = [&table](qsizetype at) {
        return at + 2 <= table.size()
                   ? static_cast<quint16>((static_cast<quint8>(table[at]) << 8) | static_cast<quint8>(table[at + 1]))
                   : quint16{0};
    };
    const int count = u16(2);
    const qsizetype strings = u16(4);
    QString mac;
    for (int r = 0; r < count; ++r) {
        const qsizetype record = 6 + qsizetype{r} * 12;
        if (record + 12 > table.size()) break;
        if (u16(record + 6) != 6) continue;
        const qsizetype length = u16(record + 8);
        const qsizetype at = strings + u16(record + 10);
        if (at + length > table.size()) continue;
        const quint16 platform = u16(record);
        if (platform == 3 || platform == 0) {
            QString name;
            for (qsizetype i = 0; i + 1 < length; i += 2) name += QChar(u16(at + i));
            return name;
        }
        if (platform == 1) mac = QString::fromLatin1(table.constData() + at, length);
    }
    return mac;
}

}  // namespace

// One installed face as fontconfig lists it: what identifies it (its file and index), the names Qt knows it
// by, and the characters it has.
struct QtReportDc::InstalledFace {
    QByteArray file;
    int index = 0;
    QString family;   // fontconfig's first family name, the one Qt registers the face under
    QString style;    // and its first style name
    QString foundry;  // which Qt names beside the family where two foundries share it
    QString postScriptName;
    int spacing = FC_PROPORTIONAL;
    FcCharSet* charset = nullptr;  // owned
    // Whether Qt, asked for `qtFamily` in `style`, draws this very face; found the first time it is chosen.
    enum class Drawn { Unknown, Yes, No } drawn = Drawn::Unknown;
    QString qtFamily;
    ~InstalledFace() {
        if (charset) FcCharSetDestroy(charset);
    }
    bool Has(char32_t code) const { return charset && FcCharSetHasChar(charset, code); }
    // A typewriter face by its spacing or, where fontconfig finds its widths uneven ("Noto Sans Mono"), by its
    // name; else a serif or a sans by its name.
    FaceKind Kind() const { return spacing >= FC_DUAL ? FaceKind::Mono : KindOfFace(family); }
};

namespace {

using InstalledFace = QtReportDc::InstalledFace;

// The faces fontconfig sorted for one pattern, in its order, and the face found for each letter: the first
// that has it, or none.
struct SortedFaces {
    std::vector<InstalledFace*> order;
    QHash<char32_t, InstalledFace*> byLetter;
};

// What the process found of the installed faces, which every thread shares: each face fontconfig listed, once
// (by file and index), and the sorted faces of each pattern asked.
struct ProcessFonts {
    QMutex mutex;
    // The family each report face name is drawn in, by name and slant.
    QHash<QString, QString> families;
    QHash<QPair<QByteArray, int>, std::shared_ptr<InstalledFace>> faces;
    QHash<QString, std::shared_ptr<SortedFaces>> sorted;
};

ProcessFonts& Process() {
    static ProcessFonts fonts;
    return fonts;
}

QString PatternString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch
               ? QString::fromUtf8(reinterpret_cast<const char*>(value))
               : QString();
}

// Whether Qt, asked for the face's family and style, draws that very face: told by its PostScript name, with
// the family alone and then with its foundry beside it.
bool QtDraws(InstalledFace& face) {
    if (face.drawn != InstalledFace::Drawn::Unknown) return face.drawn == InstalledFace::Drawn::Yes;
    face.drawn = InstalledFace::Drawn::No;
    QStringList names = {face.family};
    if (!face.foundry.isEmpty()) names << QStringLiteral("%1 [%2]").arg(face.family, face.foundry);
    for (const QString& name : names) {
        QFont font;
        font.setFamilies({name});
        font.setStyleName(face.style);
        font.setPixelSize(-kDefaultFontHeight);
        font.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid() && PostScriptNameOf(raw.fontTable("name")) == face.postScriptName) {
            face.qtFamily = name;
            face.drawn = InstalledFace::Drawn::Yes;
            return true;
        }
    }
    return false;
}

// The installed face fontconfig's pattern names, kept once for the process: a face Qt cannot draw (a bitmap
// or Type 1 face, which Qt does not list) is none.
InstalledFace* FaceOf(ProcessFonts& process, FcPattern* pattern) {
    FcBool outline = FcFalse;
    if (FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) return nullptr;
    const QString format = PatternString(pattern, FC_FONTFORMAT);
    if (format != QLatin1String("TrueType") && format != QLatin1String("CFF")) return nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    std::shared_ptr<InstalledFace>& face =
        process.faces[qMakePair(QByteArray(reinterpret_cast<const char*>(file)), index)];
    if (!face) {
        face = std::make_shared<InstalledFace>();
        face->file = reinterpret_cast<const char*>(file);
        face->index = index;
        face->family = PatternString(pattern, FC_FAMILY);
        face->style = PatternString(pattern, FC_STYLE);
        face->foundry = PatternString(pattern, FC_FOUNDRY);
        face->postScriptName = PatternString(pattern, FC_POSTSCRIPT_NAME);
        FcPatternGetInteger(pattern, FC_SPACING, 0, &face->spacing);
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch)
            face->charset = FcCharSetCopy(charset);
    }
    return face->family.isEmpty() ? nullptr : face.get();
}

// Fontconfig's order of the installed faces for a font drawn in `drawn`, asked as `font`: once a process for
// each face drawn and style.
std::shared_ptr<SortedFaces> SortedFacesFor(const QFont& font, const QFontInfo& drawn) {
    const bool mono = drawn.fixedPitch() || KindOfFace(drawn.family()) == FaceKind::Mono;
    const int stretch = font.stretch() == QFont::AnyStretch ? kFontStretchNormal : font.stretch();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(drawn.family(), drawn.styleName())
                            .arg(font.weight())
                            .arg(font.italic())
                            .arg(stretch)
                            .arg(mono);
    ProcessFonts& process = Process();
    const QMutexLocker lock(&process.mutex);
    std::shared_ptr<SortedFaces>& sorted = process.sorted[key];
    if (sorted) return sorted;
    sorted = std::make_shared<SortedFaces>();
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = drawn.family().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    // The generic family of its kind after it, so that a serif's letters come from a serif and a typewriter
    // font's from a typewriter face, where fontconfig does not know the family's kind itself.
    const char* generic = mono ? "monospace" : KindOfFace(drawn.family()) == FaceKind::Serif ? "serif" : "sans-serif";
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    FcPatternAddDouble(pattern, FC_WEIGHT, FcWeightFromOpenTypeDouble(font.weight()));
    FcPatternAddInteger(pattern, FC_SLANT, font.italic() ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, stretch);
    if (mono) FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
        for (int f = 0; f < set->nfont; ++f)
            if (InstalledFace* face = FaceOf(process, set->fonts[f])) sorted->order.push_back(face);
        FcFontSetDestroy(set);
    }
    // Faces of the font's kind first, each kind in fontconfig's order: past the families its rules name for
    // the font, fontconfig weighs a face's style above its kind, and put a bold italic typewriter face before
    // the bold italic serif that has the letter. So a typewriter font's letters come from a typewriter face
    // wherever one has them, a serif's from a serif, a sans's from a sans, and a proportional font's from a
    // typewriter face only where no proportional face has them.
    const FaceKind kind = mono ? FaceKind::Mono : KindOfFace(drawn.family());
    auto tier = [kind](const InstalledFace* face) {
        const FaceKind its = face->Kind();
        if (its == kind) return 0;
        return its != FaceKind::Mono && kind != FaceKind::Mono ? 1 : 2;
    };
    std::stable_sort(sorted->order.begin(), sorted->order.end(),
                     [&tier](const InstalledFace* a, const InstalledFace* b) { return tier(a) < tier(b); });
    FcPatternDestroy(pattern);
    return sorted;
}

// The first face of the order that has every letter and that Qt draws as itself; none where no face has them
// all.
InstalledFace* FirstFaceWithAll(const SortedFaces& sorted, const std::vector<char32_t>& letters) {
    for (InstalledFace* face : sorted.order)
        if (std::all_of(letters.begin(), letters.end(), [face](char32_t code) { return face->Has(code); }) &&
            QtDraws(*face))
            return face;
    return nullptr;
}

// The face the letter is drawn from where the font's own face lacks it: none where no installed face has it.
InstalledFace* FaceForLetter(SortedFaces& sorted, char32_t code) {
    ProcessFonts& process = Process();
    const QMutexLocker lock(&process.mutex);
    auto known = sorted.byLetter.constFind(code);
    if (known != sorted.byLetter.constEnd()) return *known;
    return *sorted.byLetter.insert(code, FirstFaceWithAll(sorted, {code}));
}

// The installed family a report font's face is drawn in: the face itself where it is installed, else the
// one Qt substitutes for it (a face of its kind). Qt's answer for a name it substitutes is not steady: the
// faces it loads for a request are kept by the request, and a request first shaped in another script (an
// Arabic name in "Times New Roman") resolves to a face that has that script, for every script after (a
// sans). So the name is resolved once a process, through a request of its own that is only ever asked of
// the plain script, and the fonts drawn name the family it found, which resolves alike in every script.
QString OwnFamily(const QString& faceName, bool italic) {
    ProcessFonts& process = Process();
    const QString key = faceName + (italic ? QStringLiteral("|i") : QStringLiteral("|u"));
    const QMutexLocker lock(&process.mutex);
    auto known = process.families.constFind(key);
    if (known != process.families.constEnd()) return *known;
    QString family = faceName;
    if (!QFontDatabase::hasFamily(faceName)) {
        // A size of its own: the fonts drawn name the family found, and nothing else asks for this one, so
        // that no request shaped in another script shares its faces.
        constexpr int kProbePixelSize = 997;
        QFont probe;
        probe.setFamilies({faceName});
        probe.setStyleHint(StyleHintOf(faceName));
        probe.setPixelSize(kProbePixelSize);
        probe.setItalic(italic);
        probe.setStyleStrategy(QFont::NoFontMerging);
        const QString found = QFontInfo(probe).family();
        if (!found.isEmpty()) family = found;
    }
    return *process.families.insert(key, family);
}

// Characters that have no glyph of their own (a direction mark, a joiner): they go with the face of the
// letters about them.
bool HasNoGlyph(char32_t code) {
    const QChar::Category category = QChar::category(code);
    return category == QChar::Other_Format || category == QChar::Other_Control;
}

}  // namespace

// The texts measured in one font, and the faces that draw what the font's own face lacks: the font's own
// and the installed faces fontconfig sorted for it, each by its place in that order.
struct QtReportDc::FontTexts {
    explicit FontTexts(const QFont& font) : own(font), ownMetrics(font) {
        const QFontInfo drawn(own);
        ownHas = OwnCoverageOf(drawn);
        sorted = SortedFacesFor(own, drawn);
        for (char32_t code = u' '; code < 0x7F && ownHasAscii; ++code) ownHasAscii = ownMetrics.inFontUcs4(code);
    }
    QFont own;
    QFontMetricsF ownMetrics;
    std::shared_ptr<Coverage> ownHas;
    std::shared_ptr<SortedFaces> sorted;
    QHash<QString, QtReportDc::MeasuredText> texts;
    bool ownHasAscii = true;  // every printable ASCII character in the font's own face, as in all but symbol faces
    // The Qt font each face is drawn in, made once in this thread.
    QHash<const InstalledFace*, QFont> fonts;

    bool OwnHas(char32_t code) {
        if (code < 0x80 && ownHasAscii) return true;
        return FaceHas(ownMetrics, *ownHas, code);
    }
    // The face that draws a letter the own face lacks; none where no installed face has it.
    const InstalledFace* FaceFor(char32_t code) { return FaceForLetter(*sorted, code); }
    const InstalledFace* FaceWithAll(const std::vector<char32_t>& letters) {
        const QMutexLocker lock(&Process().mutex);
        return FirstFaceWithAll(*sorted, letters);
    }
    // The font the face is drawn in: the font's own size, weight, slant and stretch, in that very face.
    const QFont& Font(const InstalledFace* face) {
        auto made = fonts.constFind(face);
        if (made != fonts.constEnd()) return *made;
        QFont font = own;
        font.setFamilies({face->qtFamily});
        font.setStyleName(face->style);
        return *fonts.insert(face, font);
    }
};
namespace {

using FontTexts = QtReportDc::FontTexts;

struct KeptWidths {
    QHash<QString, std::shared_ptr<FontTexts>> byFont;  // by QFont::key()
    qsizetype count = 0;
    qsizetype bound = kMaxKeptWidths;
    int startedAgain = 0;
};

KeptWidths& Kept() {
    thread_local KeptWidths kept;
    return kept;
}

std::shared_ptr<FontTexts> TextsOf(const QString& fontKey, const QFont& font) {
    std::shared_ptr<FontTexts>& texts = Kept().byFont[fontKey];
    if (!texts) texts = std::make_shared<FontTexts>(font);
    return texts;
}

// A report font as the context measures it: its Qt font, that font's metrics, and the key its texts are kept
// by. A layout selects a handful of fonts thousands of times over (every name tried in its own font and then in
// the line's), and making a Qt font, resolving its face and writing its key each time cost more than the
// measuring itself; so each font is made once a thread. The colour is not part of it.
struct ResolvedFont {
    QFont font;
    QFontMetricsF metrics;
    ReportTextMetrics textMetrics;
    QString key;
};

struct ResolvedFontKey {
    QString faceName;
    int height;
    int weight;
    int stretch;
    bool italic;
    bool underline;
    bool strikeOut;
    bool operator==(const ResolvedFontKey&) const = default;
};

size_t qHash(const ResolvedFontKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.faceName, key.height, key.weight, key.stretch, key.italic, key.underline,
                      key.strikeOut);
}

// Fonts made past this many start the list again: a report has a few dozen, a damaged one any number.
constexpr qsizetype kMaxResolvedFonts = 4096;

ResolvedFont MakeResolvedFont(const ReportFont& font) {
    QFont q = QtReportDc::MakeQFont(font);
    // Each run in the one face it is given: the faces that draw what the font's lacks are found here.
    q.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(q);
    ReportTextMetrics textMetrics;
    textMetrics.ascent = static_cast<int>(std::lround(metrics.ascent()));
    textMetrics.descent = static_cast<int>(std::lround(metrics.descent()));
    textMetrics.height = textMetrics.ascent + textMetrics.descent;
    textMetrics.internalLeading = std::max(0, textMetrics.height - q.pixelSize());
    textMetrics.externalLeading = std::max(0, static_cast<int>(std::lround(metrics.leading())));
    textMetrics.averageCharWidth = static_cast<int>(std::lround(metrics.averageCharWidth()));
    return ResolvedFont{q, metrics, textMetrics, q.key()};
}

QHash<ResolvedFontKey, ResolvedFont>& ResolvedFonts() {
    thread_local QHash<ResolvedFontKey, ResolvedFont> resolved;
    return resolved;
}

const ResolvedFont& ResolvedOf(const ReportFont& font) {
    QHash<ResolvedFontKey, ResolvedFont>& resolved = ResolvedFonts();
    const ResolvedFontKey key{font.faceName, font.height,    font.weight,   font.stretch,
                              font.italic,   font.underline, font.strikeOut};
    auto known = resolved.constFind(key);
    if (known != resolved.constEnd()) return *known;
    if (resolved.size() >= kMaxResolvedFonts) resolved.clear();
    return *resolved.insert(key, MakeResolvedFont(font));
}

// The runs of a text drawn in another face than the font's own, in the faces found for them.
class FallbackRunsOf {
public:
    FallbackRunsOf(FontTexts& texts, const QString& text) : m_Texts(texts), m_Text(text) {}

    QList<QTextLayout::FormatRange> Runs() {
        // Word by word: a word runs up to the next space (a control character is drawn as one).
        for (qsizetype i = 0; i < m_Text.size();) {
            if (m_Text[i].isSpace()) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < m_Text.size() && !m_Text[end].isSpace()) ++end;
            Word(i, end);
            i = end;
        }
        return std::move(m_Runs);
    }

private:
    void Word(qsizetype start, qsizetype end) {
        // Plain ASCII in a face that has it all is passed by without a look-up, as every text in Latin letters.
        if (m_Texts.ownHasAscii &&
            std::all_of(m_Text.begin() + start, m_Text.begin() + end, [](QChar c) { return c.unicode() < 0x80; }))
            return;
        std::vector<char32_t> letters;
        bool ownHasAll = true;
        for (qsizetype i = start; i < end;) {
            const char32_t code = CodeAt(i);
            if (HasNoGlyph(code)) continue;
            if (m_Texts.OwnHas(code)) {
                letters.push_back(code);
                continue;
            }
            // A letter no face has is drawn as any face draws a letter it lacks: it chooses no face of its own.
            if (!m_Texts.FaceFor(code)) continue;
            letters.push_back(code);
            ownHasAll = false;
        }
        if (ownHasAll) return;
        if (const InstalledFace* whole = m_Texts.FaceWithAll(letters)) {
            Add(start, end, whole);
            return;
        }
        // No face has the whole word: each letter from the font's own face where it has it, else from the first
        // face that has it; a character without a glyph and a mark the face before it has with that face, so
        // that it is shaped onto its letter.
        const InstalledFace* previous = nullptr;
        for (qsizetype i = start; i < end;) {
            const qsizetype at = i;
            const char32_t code = CodeAt(i);
            const QChar::Category category = QChar::category(code);
            const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                              category == QChar::Mark_Enclosing;
            const InstalledFace* face = nullptr;
            if (HasNoGlyph(code) || (mark && (previous ? previous->Has(code) : m_Texts.OwnHas(code)))) {
                face = previous;
            } else if (!m_Texts.OwnHas(code)) {
                face = m_Texts.FaceFor(code);
            }
            previous = face;
            Add(at, i, face);
        }
    }
    // The character at i, which moves past it.
    char32_t CodeAt(qsizetype& i) const {
        char32_t code = m_Text[i].unicode();
        if (m_Text[i].isHighSurrogate() && i + 1 < m_Text.size() && m_Text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(m_Text[i], m_Text[i + 1]);
            ++i;
        }
        ++i;
        return code;
    }
    // A run drawn in the face; none draws it in the font's own.
    void Add(qsizetype start, qsizetype end, const InstalledFace* face) {
        if (!face) return;
        if (!m_Runs.isEmpty() && m_Faces.back() == face && m_Runs.back().start + m_Runs.back().length == start) {
            m_Runs.back().length += static_cast<int>(end - start);
            return;
        }
        QTextLayout::FormatRange run;
        run.start = static_cast<int>(start);
        run.length = static_cast<int>(end - start);
        run.format.setFont(m_Texts.Font(face));
        m_Runs.push_back(run);
        m_Faces.push_back(face);
    }

    FontTexts& m_Texts;
    const QString& m_Text;
    QList<QTextLayout::FormatRange> m_Runs;
    std::vector<const InstalledFace*> m_Faces;  // of each run
};

// The text laid out on one line as the context draws it: left to right, each field in its own direction, the
// runs a face lacks in the faces that have them.
void LayOutLine(QTextLayout& layout, const QList<QTextLayout::FormatRange>& runs) {
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(runs);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

QFont BaseFont(const ReportFont& font, int pixelSize) {
    QFont q;
    q.setFamilies({OwnFamily(font.faceName, font.italic)});
    q.setStyleHint(StyleHintOf(font.faceName));
    q.setPixelSize(std::clamp(pixelSize, 1, kMaximumPixelSize));
    const int weight = font.weight == 0 ? kFontWeightNormal : std::clamp(font.weight, kMinimumWeight, kMaximumWeight);
    q.setWeight(static_cast<QFont::Weight>(weight));
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    if (font.stretch != kFontStretchNormal) q.setStretch(std::clamp(font.stretch, 1, kMaximumStretch));
    // Unhinted outlines keep the advances proportional to the size, so a measurement in twips holds on
    // every device; no kerning, so the width of a text is the sum of its characters'.
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false);
    return q;
}

}  // namespace

QFont QtReportDc::MakeQFont(const ReportFont& font) {
    const int height =
        font.height == 0 ? kDefaultFontHeight : std::clamp(font.height, -kMaximumPixelSize, kMaximumPixelSize);
    if (height < 0) return BaseFont(font, -height);
    // A positive height is that of the whole cell: find the character height that gives it.
    const QFont probe = BaseFont(font, height);
    const double cell = QFontMetricsF(probe).height();
    return cell > 0 ? BaseFont(font, static_cast<int>(std::lround(static_cast<double>(height) * height / cell)))
                    : probe;
}

QtReportDc::QtReportDc(QPainter& painter, bool printing, double zoom) : ReportDc(printing), m_Painter(&painter) {
    Begin(zoom);
}

QtReportDc::QtReportDc(QPaintDevice& device, bool printing, double zoom)
    : ReportDc(printing), m_OwnPainter(std::make_unique<QPainter>(&device)), m_Painter(m_OwnPainter.get()) {
    Begin(zoom);
}

QtReportDc::~QtReportDc() {
    if (m_PainterSaved) m_Painter->restore();
    if (m_OwnPainter && m_OwnPainter->isActive()) m_OwnPainter->end();
}

void QtReportDc::Begin(double zoom) {
    UpdateFont();
    if (!m_Painter->isActive()) return;
    if (!(zoom > 0)) zoom = 1.0;
    // The logical resolution is the one the painter's units are counted in: pixels of an image,
    // device-independent pixels of a widget, dots of a printer or PDF.
    const QPaintDevice* device = m_Painter->device();
    const double scaleX = device->logicalDpiX() / kTwipsPerInch * zoom;
    const double scaleY = device->logicalDpiY() / kTwipsPerInch * zoom;
    m_Painter->save();
    m_PainterSaved = true;
    m_Painter->scale(scaleX, scaleY);
    const QTransform& t = m_Painter->combinedTransform();
    const double pixelsX = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 0))).length();
    const double pixelsY = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
    m_DevicePixelsPerTwip = std::min(pixelsX, pixelsY);
    m_Zoom = zoom;
}

int QtReportDc::DevicePixelTwips(double zoom) const {
    if (!m_Painter->isActive() || !(m_DevicePixelsPerTwip > 0) || !(zoom > 0)) return 0;
    // A hair below a whole twip counts as that twip: 96 dots an inch at 75 % are 20 twips, not 21.
    constexpr double kRounding = 1e-6;
    return static_cast<int>(std::ceil(m_Zoom / (m_DevicePixelsPerTwip * zoom) - kRounding));
}

void QtReportDc::UpdateFont() {
    m_MeasuredFont = Font();
    const ResolvedFont& resolved = ResolvedOf(m_MeasuredFont);
    m_QFont = resolved.font;
    m_Metrics = resolved.metrics;
    m_TextMetrics = resolved.textMetrics;
    m_FontKey = resolved.key;
    m_Texts = TextsOf(m_FontKey, m_QFont);
}

void QtReportDc::StateChanged(DcOperation operation) {
    if (operation == DcOperation::SelectFont || operation == DcOperation::RestoreState) {
        if (Font() != m_MeasuredFont) UpdateFont();
    }
}

ReportTextMetrics QtReportDc::GetTextMetrics() const {
    return m_TextMetrics;
}

QString QtReportDc::DrawnText(const QString& text) {
    auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::none_of(text.cbegin(), text.cend(), isControl)) return text;
    QString drawn = text;
    std::replace_if(drawn.begin(), drawn.end(), isControl, QChar(u' '));
    return drawn;
}

qsizetype QtReportDc::SetKeptWidthsBound(qsizetype texts) {
    return std::exchange(Kept().bound, std::max<qsizetype>(1, texts));
}

int QtReportDc::KeptWidthsStartedAgain() {
    return Kept().startedAgain;
}

void QtReportDc::ForgetFonts() {
    KeptWidths& kept = Kept();
    kept.byFont.clear();
    kept.count = 0;
    ResolvedFonts().clear();
    ProcessFonts& process = Process();
    const QMutexLocker lock(&process.mutex);
    process.families.clear();
    process.sorted.clear();
}

QtReportDc::LetterFace QtReportDc::FaceOfLetter(const ReportFont& font, char32_t code) {
    const std::shared_ptr<FontTexts> texts = TextsOf(ResolvedOf(font).key, ResolvedOf(font).font);
    LetterFace drawn;
    if (texts->OwnHas(code)) return drawn;
    const InstalledFace* face = texts->FaceFor(code);
    if (!face) return drawn;
    drawn.own = false;
    drawn.file = face->file;
    drawn.index = face->index;
    drawn.family = face->family;
    drawn.style = face->style;
    drawn.typewriter = face->Kind() == FaceKind::Mono;
    return drawn;
}

QSize QtReportDc::GetTextExtent(const QString& text) const {
    return QSize(Measured(text).width, m_TextMetrics.height);
}

QtReportDc::MeasuredText QtReportDc::Measured(const QString& text) const {
    auto known = m_Texts->texts.constFind(text);
    if (known != m_Texts->texts.constEnd()) return *known;
    KeptWidths& kept = Kept();
    if (kept.count >= kept.bound) {
        kept.byFont.clear();
        kept.count = 0;
        ++kept.startedAgain;
        m_Texts = TextsOf(m_FontKey, m_QFont);
    }
    ++kept.count;
    MeasuredText measured;
    const QString drawn = DrawnText(text);
    measured.runs = FallbackRunsOf(*m_Texts, drawn).Runs();
    if (measured.runs.isEmpty()) {
        measured.width = static_cast<int>(std::lround(m_Metrics.horizontalAdvance(drawn)));
    } else {
        // Measured as it is drawn, each run in the face that draws it.
        QTextLayout layout(drawn, m_QFont);
        LayOutLine(layout, measured.runs);
        measured.width = static_cast<int>(std::lround(layout.lineAt(0).horizontalAdvance()));
    }
    return *m_Texts->texts.insert(text, measured);
}

QPen QtReportDc::MakePen() const {
    const ReportPen& pen = State().pen;
    if (pen.style == PenStyle::None) return QPen(Qt::NoPen);
    QPen q(ToQColor(pen.colour));
    q.setStyle(pen.style == PenStyle::Dash ? Qt::DashLine : pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    if (pen.width * m_DevicePixelsPerTwip < 1.0) {
        // Never thinner than one device pixel, so a hairline shows on every device.
        q.setWidth(0);
        q.setCosmetic(true);
    } else {
        q.setWidthF(pen.width);
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

QBrush QtReportDc::MakeBrush(const ReportBrush& brush) {
    switch (brush.style) {
        case BrushStyle::Solid:
            return QBrush(ToQColor(brush.colour));
        case BrushStyle::Hollow:
            return QBrush(Qt::NoBrush);
        case BrushStyle::DiagonalCross:
            // Qt lays hatches out in device pixels whatever the transform, as hatch brushes always were.
            return QBrush(ToQColor(brush.colour), Qt::DiagCrossPattern);
    }
    return QBrush(Qt::NoBrush);
}

void QtReportDc::ApplyBackground() {
    const bool opaque = State().backgroundMode == BackgroundMode::Opaque;
    m_Painter->setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    m_Painter->setBackground(QBrush(ToQColor(State().backgroundColour)));
}

void QtReportDc::PaintText(int x, int y, const QString& given, const ReportRect* clip) {
    if (!m_Painter->isActive() || given.isEmpty()) return;
    const QString text = DrawnText(given);
    QPainter& p = *m_Painter;
    if (clip) {
        p.save();
        p.setClipRect(ToPainter(*clip), Qt::IntersectClip);
    }
    const QPointF topLeft = ToPainter(QPoint(x, y));
    const MeasuredText measured = Measured(text);
    if (State().backgroundMode == BackgroundMode::Opaque) {
        p.fillRect(QRectF(topLeft, QSizeF(measured.width, m_TextMetrics.height)), ToQColor(State().backgroundColour));
    }
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(m_QFont);
    p.setPen(ToQColor(State().textColour));
    // A report's line reads left to right whatever letter it starts with and whatever the desktop's
    // direction: a right-to-left field reads so inside its own run, and the fields of a line are isolated
    // from each other where they are put together.
    p.setLayoutDirection(Qt::LeftToRight);
    // Qt places text by its baseline.
    const double baseline = topLeft.y() + m_Metrics.ascent();
    if (measured.runs.isEmpty()) {
        p.drawText(QPointF(topLeft.x(), baseline), text);
    } else {
        QTextLayout layout(text, m_QFont);
        LayOutLine(layout, measured.runs);
        // On the font's own baseline, whatever the ascent of the faces the line borrows.
        layout.draw(&p, QPointF(topLeft.x(), baseline - layout.lineAt(0).ascent()));
    }
    if (clip) p.restore();
}

void QtReportDc::PaintLine(QPoint from, QPoint to) {
    if (!m_Painter->isActive()) return;
    ApplyBackground();
    m_Painter->setPen(MakePen());
    m_Painter->drawLine(ToPainter(from), ToPainter(to));
}

void QtReportDc::PaintPolyline(std::span<const QPoint> points) {
    if (!m_Painter->isActive()) return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& point : points) polygon << ToPainter(point);
    ApplyBackground();
    m_Painter->setPen(MakePen());
    m_Painter->drawPolyline(polygon);
}

void QtReportDc::PaintRectangle(const ReportRect& rect) {
    if (!m_Painter->isActive()) return;
    ApplyBackground();
    m_Painter->setPen(MakePen());
    m_Painter->setBrush(MakeBrush(State().brush));
    m_Painter->drawRect(ToPainter(rect));
}

void QtReportDc::PaintFill(const ReportRect& rect, const ReportBrush& brush) {
    if (!m_Painter->isActive()) return;
    ApplyBackground();
    m_Painter->fillRect(ToPainter(rect), MakeBrush(brush));
}
