#pragma once

#include <QString>
#include <vector>

// Positions between whole characters of a UTF-16 string, so that a text is shortened or broken
// without splitting a surrogate pair.

// The start of the character that ends at pos (pos > 0).
inline int PreviousBoundary(const QString& text, int pos) {
    --pos;
    if (pos > 0 && text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate()) --pos;
    return pos;
}

// The end of the character that starts at pos (pos < size).
inline int NextBoundary(const QString& text, int pos) {
    ++pos;
    if (pos < text.size() && text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate()) ++pos;
    return pos;
}

// Where every character starts, followed by the text's length.
inline std::vector<int> CharacterBoundaries(const QString& text) {
    std::vector<int> bounds;
    for (int pos = 0; pos < text.size(); pos = NextBoundary(text, pos)) bounds.push_back(pos);
    bounds.push_back(static_cast<int>(text.size()));
    return bounds;
}

// The text cut to at most maxUnits UTF-16 units, at a character boundary.
inline QString TruncateAtBoundary(const QString& text, int maxUnits) {
    if (text.size() <= maxUnits) return text;
    int end = maxUnits;
    if (end > 0 && text[end].isLowSurrogate() && text[end - 1].isHighSurrogate()) --end;
    return text.left(end);
}
