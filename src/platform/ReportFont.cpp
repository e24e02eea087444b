/*
 * Tells a face's kind from its name alone, looking for known words in a fixed order: fixed-pitch,
 * then sans, then serif. The first group with a match decides.
 */
#include "platform/ReportFont.h"

#include <QStringView>
#include <algorithm>
#include <initializer_list>

namespace {

// Finds a word anywhere in the name and in any letter case, so "courier new" matches Courier.
bool ContainsAny(const QString& face, std::initializer_list<QStringView> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](QStringView word) { return face.contains(word, Qt::CaseInsensitive); });
}

}  // namespace

FaceKind KindOfFace(const QString& faceName) {
    // Fixed-pitch first ("Noto Sans Mono"), then a named sans ("PT Sans", "Microsoft Sans Serif").
    if (ContainsAny(faceName, {u"Mono", u"Courier", u"Consol", u"Typewriter", u"Fixed", u"Terminal", u"Code"}))
        return FaceKind::Mono;
    if (ContainsAny(faceName, {u"Sans"})) return FaceKind::Sans;
    if (ContainsAny(faceName, {u"Serif",      u"Roman",      u"Times",   u"Georgia",     u"Garamond", u"Palatino",
                               u"Cambria",    u"Century",    u"Bookman", u"Baskerville", u"Bodoni",   u"Antiqua",
                               u"Caslon",     u"Constantia", u"Didot",   u"Perpetua",    u"Goudy",    u"Rockwell",
                               u"Schoolbook", u"Minion",     u"Mincho",  u"Sylfaen"}))
        return FaceKind::Serif;
    // Reached by "Arial", which holds none of the words, and by an empty name.
    return FaceKind::Sans;
}
