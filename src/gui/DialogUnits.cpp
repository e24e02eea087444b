#include "gui/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kQuartersPerCharacter = 4;
constexpr int kEighthsPerLine = 8;
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
int g_FontGrowth = 0;

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font = QApplication::font();
    font.setPointSize(dialogTemplate.FontPointSize() + g_FontGrowth);
    return font;
}

void SetDialogFontGrowth(int points) {
    g_FontGrowth = points;
}

int DialogFontGrowth() {
    return g_FontGrowth;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int lettersWidth = metrics.horizontalAdvance(kLetters);
    const int letterCount = static_cast<int>(kLetters.size()) / 2;
    // The height rounded up, not to the nearest pixel: a label one line high (8 units) then holds its
    // line whole, descenders included, at every size of the face.
    const int height = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    return {(lettersWidth / letterCount + 1) / 2, std::max(metrics.height(), height)};
}

int MulDivRound(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long divisor = denominator;
    const long long magnitude = (std::llabs(product) + std::llabs(divisor) / 2) / std::llabs(divisor);
    return static_cast<int>((product < 0) != (divisor < 0) ? -magnitude : magnitude);
}

int HorizontalPixels(int units, const DialogBaseUnits& base) {
    return MulDivRound(units, base.x, kQuartersPerCharacter);
}

int VerticalPixels(int units, const DialogBaseUnits& base) {
    return MulDivRound(units, base.y, kEighthsPerLine);
}

QRect ToPixels(const DlgRect& rect, const DialogBaseUnits& base) {
    // The edges are mapped, not the sizes, so controls that meet in dialog units meet in pixels too
    // instead of overlapping by a rounded pixel.
    const int left = HorizontalPixels(rect.x, base);
    const int top = VerticalPixels(rect.y, base);
    return QRect(left, top, HorizontalPixels(rect.x + rect.cx, base) - left,
                 VerticalPixels(rect.y + rect.cy, base) - top);
}
