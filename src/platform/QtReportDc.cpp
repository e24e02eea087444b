#include "platform/QtReportDc.h"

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
// italic of a Latin face has no Arabic). Qt's own fallback finds a face letter by letter, in an order that
// may put a monospace face under a proportional one, never for a symbol face, and standing differently as
// the process goes on drawing other scripts: a text measured at one moment came out at another width when
// drawn at a later one. So the context finds the faces itself and Qt draws each run in the one face it is
// given, merging none. A word the font's face lacks a letter of is drawn whole in the first face that has
// every letter of it: the font's style before its upright, its normal weight, then both; in each, the font's
// own face, then the installed faces of its kind (proportional for proportional, a serif first for a serif),
// those of the most scripts first, and the faces of another kind last. A word no face holds whole goes letter
// by letter to the first face that has each; a letter no installed face has (an emoji) stays in the font's
// own, and is no reason to look further for the word's other letters.
constexpr int kOwnFace = 0;
// The font's own, upright, normal weight, upright at normal weight; then, last, bold and bold upright: some
// letters are only in the bold of a face (a dingbat only the bold typewriter face has).
constexpr int kStyles = 6;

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

// The installed faces a font of each kind falls back to, in the order they are tried.
const std::array<QStringList, 3>& FallbackFamilies() {
    static const std::array<QStringList, 3> families = [] {
        struct Installed {
            QString family;
            FaceKind kind;
            qsizetype scripts;
        };
        std::vector<Installed> installed;
        for (const QString& family : QFontDatabase::families()) {
            const QList<QFontDatabase::WritingSystem> scripts = QFontDatabase::writingSystems(family);
            // A symbol face's letters are symbols: it stands in for no other face.
            if (scripts.contains(QFontDatabase::Symbol)) continue;
            const FaceKind kind = QFontDatabase::isFixedPitch(family)     ? FaceKind::Mono
                                  : KindOfFace(family) == FaceKind::Serif ? FaceKind::Serif
                                                                          : FaceKind::Sans;
            installed.push_back({family, kind, scripts.size()});
        }
        std::sort(installed.begin(), installed.end(), [](const Installed& a, const Installed& b) {
            return a.scripts != b.scripts ? a.scripts > b.scripts : a.family < b.family;
        });
        auto ofKind = [&](FaceKind kind) {
            QStringList list;
            for (const Installed& face : installed)
                if (face.kind == kind) list << face.family;
            return list;
        };
        const QStringList sans = ofKind(FaceKind::Sans);
        const QStringList serif = ofKind(FaceKind::Serif);
        const QStringList mono = ofKind(FaceKind::Mono);
        // A face of another kind last: a letter only a typewriter face has (a dingbat) is drawn from it
        // rather than as a box.
        std::array<QStringList, 3> byKind;
        byKind[static_cast<std::size_t>(FaceKind::Sans)] = sans + serif + mono;
        byKind[static_cast<std::size_t>(FaceKind::Serif)] = serif + sans + mono;
        byKind[static_cast<std::size_t>(FaceKind::Mono)] = mono + sans + serif;
        return byKind;
    }();
    return families;
}

// Which characters a face has in one style, the same at every size: found once for every font that
// resolves to that face, as finding it loads the face. Keyed by the face the font resolves to, not the
// family it asks for: a stretch may resolve the same family to another face (a condensed face of another
// family), whose letters are not the family's own. Which face a request resolves to is the same at every
// size, so it is asked once for each family, style and stretch: asking loads the face at the size given.
// Every font asked of names an installed family (see OwnFamily), which Qt resolves to that family in any
// script, so the answer stands whatever was drawn before.
using Coverage = QHash<char32_t, bool>;

struct ThreadCoverage {
    QHash<QString, std::shared_ptr<Coverage>> byFace;
    QHash<QString, std::shared_ptr<Coverage>> byRequest;
};

ThreadCoverage& CoverageKept() {
    thread_local ThreadCoverage kept;
    return kept;
}

std::shared_ptr<Coverage> CoverageOf(const QFont& font) {
    ThreadCoverage& kept = CoverageKept();
    std::shared_ptr<Coverage>& asked = kept.byRequest[QStringLiteral("%1|%2|%3|%4")
                                                          .arg(font.families().value(0, font.family()))
                                                          .arg(font.weight())
                                                          .arg(font.italic())
                                                          .arg(font.stretch())];
    if (asked) return asked;
    const QFontInfo resolved(font);
    std::shared_ptr<Coverage>& known = kept.byFace[QStringLiteral("%1|%2|%3|%4")
                                                       .arg(resolved.family(), resolved.styleName())
                                                       .arg(resolved.weight())
                                                       .arg(resolved.italic())];
    if (!known) known = std::make_shared<Coverage>();
    asked = known;
    return known;
}

bool FaceHas(const QFontMetricsF& metrics, Coverage& has, char32_t code) {
    auto known = has.constFind(code);
    if (known != has.constEnd()) return *known;
    return *has.insert(code, metrics.inFontUcs4(code));
}

// What the process has found of the installed faces, which every thread shares: the family each face name
// is drawn in, and the letters no face has.
struct ProcessFonts {
    QMutex mutex;
    QHash<QString, QString> families;
    QHash<char32_t, bool> inNoFace;
};

ProcessFonts& Process() {
    static ProcessFonts fonts;
    return fonts;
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

bool AnyStyleHas(const QString& family, char32_t code) {
    for (const bool italic : {false, true})
        for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            QFont font;
            font.setFamilies({family});
            font.setPixelSize(-kDefaultFontHeight);
            font.setItalic(italic);
            font.setWeight(weight);
            font.setStyleStrategy(QFont::NoFontMerging);
            if (FaceHas(QFontMetricsF(font), *CoverageOf(font), code)) return true;
        }
    return false;
}

// Whether no installed face has the letter (an emoji where no colour face is installed) in any style a
// search tries: asked of every face the fallback lists hold, regular, bold, italic and bold italic, once a
// process, so that no face is loaded for it again at any size or stretch, and the answer is the same for
// every font whatever was drawn before.
bool InNoInstalledFace(char32_t code) {
    ProcessFonts& process = Process();
    const QMutexLocker lock(&process.mutex);
    auto known = process.inNoFace.constFind(code);
    if (known != process.inNoFace.constEnd()) return *known;
    // The sans list holds every face of every kind.
    const QStringList& families = FallbackFamilies()[static_cast<std::size_t>(FaceKind::Sans)];
    const bool none = std::none_of(families.begin(), families.end(),
                                   [&](const QString& family) { return AnyStyleHas(family, code); });
    return *process.inNoFace.insert(code, none);
}

// Characters that have no glyph of their own (a direction mark, a joiner): they go with the face of the
// letters about them.
bool HasNoGlyph(char32_t code) {
    const QChar::Category category = QChar::category(code);
    return category == QChar::Other_Format || category == QChar::Other_Control;
}

}  // namespace

// The texts measured in one font, and the faces that draw what the font's own face lacks. A face is its
// style (kStyles of them) and its family (the font's own first, then the fallbacks of its kind): numbered
// style * families + family, the font's own face 0.
struct QtReportDc::FontTexts {
    explicit FontTexts(const QFont& font, const QString& faceName) : own(font) {
        families << QFontInfo(own).family();
        for (const QString& family : FallbackFamilies()[static_cast<std::size_t>(KindOfFace(faceName))])
            if (family != families.front()) families << family;
        faces.resize(static_cast<std::size_t>(kStyles * families.size()));
        const QFontMetricsF& metrics = Metrics(kOwnFace);
        for (char32_t code = u' '; code < 0x7F && ownHasAscii; ++code) ownHasAscii = metrics.inFontUcs4(code);
    }
    QFont own;
    QHash<QString, QtReportDc::MeasuredText> texts;
    QStringList families;
    bool ownHasAscii = true;  // every printable ASCII character in the font's own face, as in all but symbol faces
    struct Face {
        QFont font;
        QFontMetricsF metrics;
        std::shared_ptr<Coverage> has;
    };
    std::vector<std::unique_ptr<Face>> faces;

    int FaceCount() const { return static_cast<int>(faces.size()); }
    Face& FaceAt(int face) {
        std::unique_ptr<Face>& made = faces[static_cast<std::size_t>(face)];
        if (!made) {
            const qsizetype familyCount = families.size();
            const int style = face / static_cast<int>(familyCount);
            const qsizetype family = face % familyCount;
            QFont font = own;
            if (family != 0) font.setFamilies({families[family]});
            // Upright first: a reader misses a slant less than the weight that marks a winner.
            if (style == 1 || style == 3 || style == 5) font.setItalic(false);
            if (style == 2 || style == 3) font.setWeight(QFont::Normal);
            if (style >= 4) font.setWeight(QFont::Bold);
            made = std::make_unique<Face>(Face{font, QFontMetricsF(font), CoverageOf(font)});
        }
        return *made;
    }
    const QFont& Font(int face) { return FaceAt(face).font; }
    const QFontMetricsF& Metrics(int face) { return FaceAt(face).metrics; }
    bool Has(int face, char32_t code) {
        if (face == kOwnFace && code < 0x80 && ownHasAscii) return true;
        Face& f = FaceAt(face);
        return FaceHas(f.metrics, *f.has, code);
    }
    // A style that only repeats the font's own (upright for an upright font) is not tried again.
    bool StyleRepeats(int style) const {
        if (style >= 4) return own.weight() == QFont::Bold || (style == 5 && !own.italic());
        const bool upright = style == 1 || style == 3;
        const bool normal = style == 2 || style == 3;
        return (upright && !own.italic() && !normal) || (normal && own.weight() == QFont::Normal && !upright) ||
               (style == 3 && !own.italic() && own.weight() == QFont::Normal);
    }
    // The first face that has every letter given; -1 where none does.
    int FaceWithAll(const std::vector<char32_t>& letters) {
        const int familyCount = static_cast<int>(families.size());
        for (int style = 0; style < kStyles; ++style) {
            if (StyleRepeats(style)) continue;
            for (int family = 0; family < familyCount; ++family) {
                const int face = style * familyCount + family;
                if (std::all_of(letters.begin(), letters.end(), [&](char32_t code) { return Has(face, code); }))
                    return face;
            }
        }
        return -1;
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

std::shared_ptr<FontTexts> TextsOf(const QString& fontKey, const QFont& font, const QString& faceName) {
    std::shared_ptr<FontTexts>& texts = Kept().byFont[fontKey];
    if (!texts) texts = std::make_shared<FontTexts>(font, faceName);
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
            if (m_Texts.Has(kOwnFace, code)) {
                letters.push_back(code);
                continue;
            }
            // A letter no face has is drawn as any face draws a letter it lacks: it chooses no face of its own.
            if (InNoInstalledFace(code)) continue;
            letters.push_back(code);
            ownHasAll = false;
        }
        if (ownHasAll) return;
        const int whole = m_Texts.FaceWithAll(letters);
        if (whole >= 0) {
            Add(start, end, whole);
            return;
        }
        // No face has the whole word: each letter from the first face that has it, a character without a glyph
        // and a mark the face before it has with that face, so that it is shaped onto its letter.
        int previous = kOwnFace;
        for (qsizetype i = start; i < end;) {
            const qsizetype at = i;
            const char32_t code = CodeAt(i);
            const QChar::Category category = QChar::category(code);
            const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                              category == QChar::Mark_Enclosing;
            int face = kOwnFace;
            if (HasNoGlyph(code) || (mark && m_Texts.Has(previous, code))) {
                face = previous;
            } else if (!InNoInstalledFace(code)) {
                for (int f = 0; f < m_Texts.FaceCount(); ++f)
                    if (m_Texts.Has(f, code)) {
                        face = f;
                        break;
                    }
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
    void Add(qsizetype start, qsizetype end, int face) {
        if (face == kOwnFace) return;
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
    std::vector<int> m_Faces;  // of each run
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
}

void QtReportDc::UpdateFont() {
    m_MeasuredFont = Font();
    const ResolvedFont& resolved = ResolvedOf(m_MeasuredFont);
    m_QFont = resolved.font;
    m_Metrics = resolved.metrics;
    m_TextMetrics = resolved.textMetrics;
    m_FontKey = resolved.key;
    m_Texts = TextsOf(m_FontKey, m_QFont, m_MeasuredFont.faceName);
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
    CoverageKept() = ThreadCoverage();
    ProcessFonts& process = Process();
    const QMutexLocker lock(&process.mutex);
    process.families.clear();
    process.inNoFace.clear();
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
        m_Texts = TextsOf(m_FontKey, m_QFont, m_MeasuredFont.faceName);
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
