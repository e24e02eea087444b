#include "reports/FieldDirection.h"

namespace {

constexpr QChar kLeftToRightIsolate(u'\u2066');
constexpr QChar kFirstStrongIsolate(u'\u2068');
constexpr QChar kPopDirectionalIsolate(u'\u2069');
// No right-to-left letter stands below the Hebrew block: a line in Latin, Greek or Cyrillic is passed by
// at one comparison a character.
constexpr char16_t kFirstRightToLeft = u'\u0590';

}  // namespace

bool HasRightToLeft(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < kFirstRightToLeft) continue;
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QChar::Direction direction = QChar::direction(code);
        if (direction == QChar::DirR || direction == QChar::DirAL) return true;
    }
    return false;
}

QString Isolated(const QString& field) {
    return kFirstStrongIsolate + field + kPopDirectionalIsolate;
}

QString AsTyped(const QString& number) {
    return kLeftToRightIsolate + number + kPopDirectionalIsolate;
}
