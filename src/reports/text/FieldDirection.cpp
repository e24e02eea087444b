#include "reports/text/FieldDirection.h"

#include <algorithm>

namespace {

constexpr QChar kLeftToRightIsolate(u'\u2066');
constexpr QChar kRightToLeftIsolate(u'\u2067');
constexpr QChar kFirstStrongIsolate(u'\u2068');
constexpr QChar kPopDirectionalIsolate(u'\u2069');
// No right-to-left letter, Arabic figure or direction control stands below the Hebrew block: a line in
// Latin, Greek or Cyrillic is passed by at one comparison a character.
constexpr char16_t kFirstRightToLeft = u'\u0590';

constexpr QChar kPopDirectionalFormatting(u'\u202C');

bool OpensIsolate(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

// LRE, RLE, LRO and RLO: an embedding or an override, ended by a PDF.
bool OpensEmbedding(QChar c) {
    return c.unicode() >= 0x202A && c.unicode() <= 0x202E && c != kPopDirectionalFormatting;
}

// The closers of the direction controls a text leaves open at its end, innermost first: an isolate's for
// each isolate, a PDF for each embedding or override. A closer with nothing of its kind open ends nothing.
QString OpenControls(const QString& text) {
    QString open;
    for (const QChar c : text) {
        if (OpensIsolate(c)) {
            open += kPopDirectionalIsolate;
        } else if (OpensEmbedding(c)) {
            open += kPopDirectionalFormatting;
        } else if (c == kPopDirectionalIsolate) {
            // An isolate's end ends the embeddings opened inside it as well.
            const qsizetype isolate = open.lastIndexOf(kPopDirectionalIsolate);
            if (isolate >= 0) open.truncate(isolate);
        } else if (c == kPopDirectionalFormatting) {
            // An embedding's end cannot reach past an isolate opened after it.
            if (!open.isEmpty() && open.back() == kPopDirectionalFormatting) open.chop(1);
        }
    }
    std::reverse(open.begin(), open.end());
    return open;
}

template <typename Test>
bool AnyDirection(QStringView text, Test test) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < kFirstRightToLeft) continue;
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (test(QChar::direction(code))) return true;
    }
    return false;
}

// Whether the text reads right to left by its first strong letter, each letter by its own direction whatever
// override or embedding it stands in, the isolates within the text passed over.
bool ReadsRightToLeft(const QString& text) {
    int depth = 0;
    for (const QChar c : text) {
        if (OpensIsolate(c)) {
            ++depth;
        } else if (c == kPopDirectionalIsolate) {
            if (depth > 0) --depth;
        } else if (depth == 0) {
            const QChar::Direction direction = c.direction();
            if (direction == QChar::DirL) return false;
            if (direction == QChar::DirR || direction == QChar::DirAL) return true;
        }
    }
    return false;
}

// The field with the isolates it typed balanced: a closing one with nothing open left out, those left open
// closed at its end. An override or embedding it leaves open needs no closer of its own here: the isolate's
// end closes whatever was opened inside it.
QString Balanced(const QString& field) {
    QString balanced;
    balanced.reserve(field.size() + 2);
    int open = 0;
    for (const QChar c : field) {
        if (c == kPopDirectionalIsolate) {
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
    return isolate ? Isolated(field) : WithIsolatesClosed(field);
}

bool IsolatesField(const QString& text, qsizetype at, qsizetype length) {
    if (at < 0 || length <= 0 || at + length > text.size()) return false;
    if (at > 0 && text[at - 1] == kFirstStrongIsolate) return false;
    return NeedsIsolating(QStringView(text).mid(at, length));
}

QString WithIsolatesClosed(const QString& text) {
    const QString open = OpenControls(text);
    return open.isEmpty() ? text : text + open;
}

QString WithEmbeddingsClosed(const QString& kept) {
    const QString open = OpenControls(kept);
    const qsizetype isolate = open.indexOf(kPopDirectionalIsolate);
    return kept + (isolate < 0 ? open : open.left(isolate));
}

QString WithCutField(const QString& before, const QString& cut, const QString& after) {
    const bool isolatedAlready =
        !before.isEmpty() && OpensIsolate(before.back()) && after.startsWith(kPopDirectionalIsolate);
    if (isolatedAlready || !NeedsIsolating(cut)) return before + cut + after;
    return before + CutIsolated(cut) + after;
}

QString CutIsolated(const QString& cut) {
    // The direction its first strong letter reads, told explicitly: a first-strong isolate may take an
    // override typed before that letter for its direction, and the "…" would then stand at the other end.
    return (ReadsRightToLeft(cut) ? kRightToLeftIsolate : kLeftToRightIsolate) + Balanced(cut) + kPopDirectionalIsolate;
}
