#include "support/RealGlyphs.h"

#include <QHash>
#include <QImage>

#include "platform/QtReportDc.h"
#include "support/RenderedPage.h"

namespace {

// Big enough to tell a glyph from a box at a glance.
constexpr int kLetterHeight = -480;
constexpr int kCellDpi = 96;
// A code point that is assigned to nothing: every face draws its box for it.
constexpr char32_t kUnassigned = 0x0378;

QImage Drawn(ReportFont font, char32_t code) {
    font.height = kLetterHeight;
    QImage image = BlankImage(96, 64, kCellDpi);
    {
        QtReportDc dc(image, true);
        dc.SelectFont(font);
        dc.TextOut(240, -120, QString::fromUcs4(&code, 1));
    }
    return image;
}

bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) return true;
    return false;
}

// Whether the font draws the character as a glyph of its own: some ink, and not the box it draws for a
// character no face has.
bool DrawsGlyph(const ReportFont& font, char32_t code) {
    // A page asks of the same letters in the same fonts over and over.
    static QHash<QString, bool> known;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font.faceName)
                            .arg(font.weight)
                            .arg(font.italic)
                            .arg(font.stretch)
                            .arg(static_cast<uint>(code));
    if (auto found = known.constFind(key); found != known.constEnd()) return *found;
    const QImage drawn = Drawn(font, code);
    return *known.insert(key, HasInk(drawn) && drawn != Drawn(font, kUnassigned));
}

}  // namespace

QString LettersWithoutGlyph(const ReportFont& font, const QString& text) {
    ReportFont regular = font;
    regular.weight = kFontWeightNormal;
    regular.italic = false;
    return LettersWithoutGlyph(font, text, regular);
}

QString LettersWithoutGlyph(const ReportFont& font, const QString& text, const ReportFont& reference) {
    QString missing;
    for (const char32_t code : text.toUcs4()) {
        if (!QChar::isLetterOrNumber(code)) continue;
        const QString letter = QString::fromUcs4(&code, 1);
        if (missing.contains(letter)) continue;
        if (!DrawsGlyph(font, code) && DrawsGlyph(reference, code)) missing += letter;
    }
    return missing;
}
