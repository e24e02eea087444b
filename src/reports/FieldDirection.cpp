/*
 * Finds out whether a text holds right-to-left or direction-changing characters and wraps fields
 * in Unicode isolates. One scan serves both questions, each bringing its own test of a character's
 * direction class. Wrapping goes through a balancing step, so isolate signs inside a field neither
 * end the pair put around it nor outlast it. The last functions work on whole lines, isolating a
 * field in its place or closing what the line leaves open.
 */
#include "reports/FieldDirection.h"

namespace {

constexpr QChar kLeftToRightIsolate(u'\u2066');
constexpr QChar kFirstStrongIsolate(u'\u2068');
constexpr QChar kPopDirectionalIsolate(u'\u2069');
// No right-to-left letter, Arabic figure or direction control stands below the Hebrew block: a line in
// Latin, Greek or Cyrillic is passed by at one comparison a character.
constexpr char16_t kFirstRightToLeft = u'\u0590';

bool OpensIsolate(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

template <typename Test>
bool AnyDirection(QStringView text, Test test) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < kFirstRightToLeft) continue;
        char32_t code = text[i].unicode();
        // A character beyond 16 bits comes as two units, joined here for the lookup and stepped
        // over together; a lone surrogate is looked up as it stands.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (test(QChar::direction(code))) return true;
    }
    return false;
}

// The field with the isolates it typed balanced: a closing one with nothing open left out, those left open
// closed at its end.
QString Balanced(const QString& field) {
    QString balanced;
    balanced.reserve(field.size() + 2);
    int open = 0;
    for (const QChar c : field) {
        if (c == kPopDirectionalIsolate) {
            // Kept, this sign would close the isolate wrapped around the field and let the rest of
            // the field out of it.
            if (open == 0) continue;
            --open;
        } else if (OpensIsolate(c)) {
            ++open;
        }
        balanced += c;
    }
    while (open-- > 0) balanced += kPopDirectionalIsolate;
    return balanced;
}

}  // namespace

bool HasRightToLeft(QStringView text) {
    return AnyDirection(text, [](QChar::Direction d) { return d == QChar::DirR || d == QChar::DirAL; });
}

// Wider than HasRightToLeft: Arabic numbers and direction controls count too, as they can reorder
// their neighbours with no right-to-left letter present.
bool NeedsIsolating(QStringView text) {
    return AnyDirection(text, [](QChar::Direction d) {
        switch (d) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                return true;
            default:
                return false;
        }
    });
}

QString Isolated(const QString& field) {
    return kFirstStrongIsolate + Balanced(field) + kPopDirectionalIsolate;
}

QString AsTyped(const QString& number) {
    return kLeftToRightIsolate + Balanced(number) + kPopDirectionalIsolate;
}

QString FieldOfLine(const QString& field, bool isolate) {
    return isolate ? Isolated(field) : field;
}

QString WithFieldIsolated(const QString& text, qsizetype at, qsizetype length) {
    // A field that fills the whole text has no neighbours to be kept apart from.
    if (at < 0 || length <= 0 || length >= text.size()) return text;
    // The sign just before the field shows that it is isolated already, so it is not wrapped
    // twice.
    if (at > 0 && text[at - 1] == kFirstStrongIsolate) return text;
    const QString field = text.mid(at, length);
    if (!NeedsIsolating(field)) return text;
    return text.left(at) + Isolated(field) + text.mid(at + length);
}

QString WithIsolatesClosed(const QString& text) {
    int open = 0;
    for (const QChar c : text) {
        if (OpensIsolate(c)) ++open;
        // A stray closing sign stays in the text but is not counted, so it cannot cancel an
        // isolate opened after it.
        if (c == kPopDirectionalIsolate && open > 0) --open;
    }
    return open == 0 ? text : text + QString(open, kPopDirectionalIsolate);
}

QString WithCutField(const QString& before, const QString& cut, const QString& after) {
    const bool isolatedAlready =
        !before.isEmpty() && OpensIsolate(before.back()) && after.startsWith(kPopDirectionalIsolate);
    if (isolatedAlready || !NeedsIsolating(cut)) return before + cut + after;
    return before + Isolated(cut) + after;
}
