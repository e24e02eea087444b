#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <vector>

// The installed faces as the machine's font matching lists them, read by the tests apart from the report
// context: to tell whether some face of a kind has a letter, and which face Qt draws a font in.
struct ListedFace {
    QByteArray file;
    int index = 0;
    QString family;  // the first family name, as Qt registers the face
    QString style;
    bool typewriter = false;  // mono or dual spacing, or a typewriter face by its name ("Noto Sans Mono")
    bool Has(char32_t code) const;
    void* charset = nullptr;
};

// Every scalable face fontconfig lists (the test main's font set).
const std::vector<ListedFace>& ListedFaces();
// Whether some typewriter face has the letter.
bool ATypewriterFaceHas(char32_t code);
// The listed face Qt draws the font in, told by the bytes of the face's header and naming tables in its file: none
// where no listed face's tables match; the first where the same face is installed twice.
const ListedFace* FaceQtDraws(const QFont& font);
// Whether Qt draws the font in the face of that file and index, by the same tables.
bool QtDrawsTheFaceIn(const QFont& font, const QByteArray& file, int index);
