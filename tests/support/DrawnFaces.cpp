/*
 * Finds out which face each drawn letter comes out in. DrawnFacesOf draws a text through
 * QtReportDc onto a TextItemDevice, which keeps the text items, and FacesOfItems then asks Qt
 * about each item's font.
 */
#include "support/DrawnFaces.h"

#include <QChar>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <climits>

#include "platform/QtReportDc.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

int TextItemDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            // Dots to millimetres at 1440 dots an inch, in whole numbers: 100000 * 25.4 / 1440
            // gives 1763.
            return 100000 * 254 / 14400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return static_cast<int>(kTwipsPerInch);
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        default:
            return 0;
    }
}

// Whether some installed face other than a symbol face has the letter in its regular style, which every
// fallback search tries.
bool AnInstalledFaceHas(char32_t code) {
    // Each answer is kept for the life of the process, since a letter no face has costs a walk
    // through all the families.
    static QHash<char32_t, bool> known;
    if (auto found = known.constFind(code); found != known.constEnd()) return *found;
    bool has = false;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) continue;
        QFont font;
        font.setFamilies({family});
        font.setPixelSize(40);
        // With merging on, Qt would answer for its fallback faces too, and the first family would
        // seem to have the letter.
        font.setStyleStrategy(QFont::NoFontMerging);
        if (QFontMetricsF(font).inFontUcs4(code)) {
            has = true;
            break;
        }
    }
    return *known.insert(code, has);
}

DrawnFaces FacesOfItems(std::span<const TextItemDevice::Item> items) {
    DrawnFaces drawn;
    for (const TextItemDevice::Item& item : items) {
        // The face the item's letters were shaped in: each font is drawn with merging off, so the face Qt
        // found for it serves every script.
        const QFontInfo face(item.font);
        const QFontMetricsF metrics(item.font);
        for (const char32_t code : item.text.toUcs4()) {
            // Spaces and format characters have no shape to look for, so they are listed neither
            // as faces nor as boxes.
            if (QChar::isSpace(code) || QChar::category(code) == QChar::Other_Format) continue;
            const QString letter = QString::fromUcs4(&code, 1);
            drawn.faces << QStringLiteral("%1: %2 %3").arg(letter, face.family(), face.styleName());
            // A letter no installed face has is left out of the boxes, as no choice of font could
            // have drawn it.
            if (!metrics.inFontUcs4(code) && AnInstalledFaceHas(code)) drawn.boxes << letter;
        }
    }
    return drawn;
}

DrawnFaces DrawnFacesOf(const ReportFont& font, const QString& text) {
    TextItemDevice device;
    {
        // The inner block ends the context before the items are read; the device outlives it.
        QtReportDc dc(device);
        dc.SelectFont(font);
        dc.TextOut(0, 0, text);
    }
    return FacesOfItems(device.Items());
}
