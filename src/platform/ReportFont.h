#pragma once

#include <QString>

#include "platform/Types.h"

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;
// Ten points: a character height of 200 twips.
constexpr int kDefaultFontHeight = -200;
// Horizontal stretch in per cent of the face's own width; a name too wide for its slot is condensed.
constexpr int kFontStretchNormal = 100;

// A report font as the drawing layer needs it, free of the league's own font record (which converts
// to it). Heights follow the old convention: negative is the character (em) height, positive is the
// height of the whole character cell (ascent + descent), 0 means the default height.
struct ReportFont {
    QString faceName = QStringLiteral("Arial");
    int height = kDefaultFontHeight;  // twips
    int weight = kFontWeightNormal;   // 100 .. 900; 0 means normal
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int stretch = kFontStretchNormal;  // per cent, the same face condensed below 100
    // Carried for the caller's convenience only: selecting a font leaves the text colour alone, as
    // some items draw a font in the colour the context already holds.
    COLORREF colour = RGB(0, 0, 0);

    bool operator==(const ReportFont&) const = default;
};

// The kind of face a report font names, so that where that face is not installed the text is drawn in a
// face of its kind. The stored fonts carry no family of their own: the kind is told from the face's name,
// a face the program does not know counting as a sans, as the report's own default face is.
enum class FaceKind { Sans, Serif, Mono };
FaceKind KindOfFace(const QString& faceName);
