#include "gui/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <cstdlib>

namespace {

constexpr int kQuartersPerCharacter = 4;
constexpr int kEighthsPerLine = 8;
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font = QApplication::font();
    font.setPointSize(dialogTemplate.FontPointSize());
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int lettersWidth = metrics.horizontalAdvance(kLetters);
    const int letterCount = static_cast<int>(kLetters.size()) / 2;
    return {(lettersWidth / letterCount + 1) / 2, metrics.height()};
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
    return QRect(HorizontalPixels(rect.x, base), VerticalPixels(rect.y, base), HorizontalPixels(rect.cx, base),
                 VerticalPixels(rect.cy, base));
}
