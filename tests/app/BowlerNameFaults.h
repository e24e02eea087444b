#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "reports/text/TextBoundaries.h"
#include "shown/ShownLeague.h"
#include "support/RenderedPage.h"

// Bowlers' names as a page prints them, read back from the texts painted: for the tests that check every
// page. A name is read in either order (a list that forgets the league's order is a fault to tell), its
// forename whole or shortened with ".", its surname whole, cut at its end with "…", or cut in its middle
// ("Featherst…-Cholmeley").

namespace printed_names {

// How a text prints a bowler: how many letters of his forename it keeps (all of them when it is whole),
// what it keeps of his surname's start, cut or whole, and in which order.
struct PrintedBowler {
    int letters = 0;
    bool wholeForename = false;
    QString kept;
    QString keptEnd;  // of a surname cut in its middle
    bool cut = false;
    bool surnameFirst = false;
    qsizetype start = 0;  // where the name starts in the text
    qsizetype end = 0;    // and where it ends
};

inline int LetterCount(const QString& name) {
    return static_cast<int>(CharacterBoundaries(name).size()) - 1;
}

inline bool WordStart(const QString& text, qsizetype at) {
    return at == 0 || !text[at - 1].isLetter();
}

// The forename at `at`, whole (not followed by a letter, nor by a hyphen or an apostrophe that runs it on
// into a longer forename) or as its first letters and "."; its end. A forename that stands last (after
// the surname) ends there: one followed by a blank and a letter is the start of a longer one ("A." of
// "A. J.").
inline std::optional<qsizetype> ForenameAt(const QString& text, qsizetype at, const QString& forename,
                                           PrintedBowler& out, bool last = false) {
    const QStringView rest = QStringView(text).mid(at);
    auto endsThere = [&](qsizetype end) {
        if (end == rest.size()) return true;
        const QChar next = rest[end];
        if (next.isLetter() || next == u'-' || next == u'\'' || next == u'\u2019') return false;
        return !(last && next == u' ' && end + 1 < rest.size() && rest[end + 1].isLetter());
    };
    if (rest.startsWith(forename) && endsThere(forename.size())) {
        out.letters = LetterCount(forename);
        out.wholeForename = true;
        return at + forename.size();
    }
    const std::vector<int> bounds = CharacterBoundaries(forename);
    for (std::size_t k = 1; k + 1 < bounds.size(); ++k)
        if (rest.startsWith(QStringView(forename).left(bounds[k])) && rest.size() > bounds[k] &&
            rest[bounds[k]] == u'.' && endsThere(bounds[k] + 1)) {
            out.letters = static_cast<int>(k);
            return at + bounds[k] + 1;
        }
    return std::nullopt;
}

// The surname at `at`, whole, or as a start of it followed by "…" and perhaps by an end of it (the longest
// the text holds, not followed by a letter); its end.
inline std::optional<qsizetype> SurnameAt(const QString& text, qsizetype at, const QString& surname,
                                          PrintedBowler& out) {
    const QStringView rest = QStringView(text).mid(at);
    if (rest.startsWith(surname) && (rest.size() == surname.size() || !rest[surname.size()].isLetter())) {
        out.kept = surname;
        return at + surname.size();
    }
    qsizetype shared = 0;
    while (shared < rest.size() && shared < surname.size() && rest[shared] == surname[shared]) ++shared;
    if (shared == 0 || shared == rest.size() || rest[shared] != u'\u2026') return std::nullopt;
    out.kept = surname.left(shared);
    out.cut = true;
    // What follows the "…" straight on is the end of this surname, or the text prints someone else.
    const QStringView after = rest.mid(shared + 1);
    if (after.isEmpty() || !(after[0].isLetter() || after[0] == u'-')) return at + shared + 1;
    for (qsizetype length = std::min(after.size(), surname.size() - shared - 1); length > 0; --length)
        if (QStringView(surname).endsWith(after.left(length)) &&
            (length == after.size() || !after[length].isLetter())) {
            out.keptEnd = after.left(length).toString();
            return at + shared + 1 + length;
        }
    return std::nullopt;
}

// Whether the text prints the bowler, forename first or surname first, and how.
inline std::optional<PrintedBowler> PrintedAs(const QString& text, const CPlayer& bowler) {
    const QString& forename = bowler.m_Forename;
    const QString& surname = bowler.m_Surname;
    // A name starts only where the text holds the first letter of one of its names: the library's search
    // finds those places, as the pages hold thousands of texts to read for every bowler.
    const QChar forenameStart = forename.isEmpty() ? QChar() : forename[0];
    const QChar surnameStart = surname.isEmpty() ? QChar() : surname[0];
    auto next = [&](qsizetype from) {
        const qsizetype f = text.indexOf(forenameStart, from);
        const qsizetype s = text.indexOf(surnameStart, from);
        return f < 0 ? s : s < 0 ? f : std::min(f, s);
    };
    for (qsizetype at = next(0); at >= 0; at = next(at + 1)) {
        if (!WordStart(text, at)) continue;
        PrintedBowler printed;
        printed.start = at;
        if (text[at] == forenameStart)
            if (const auto end = ForenameAt(text, at, forename, printed))
                if (*end < text.size() && text[*end] == u' ')
                    if (const auto last = SurnameAt(text, *end + 1, surname, printed)) {
                        printed.end = *last;
                        return printed;
                    }
        printed = PrintedBowler{};
        printed.surnameFirst = true;
        printed.start = at;
        if (text[at] == surnameStart)
            if (const auto end = SurnameAt(text, at, surname, printed))
                if (*end < text.size() && text[*end] == u' ')
                    if (const auto last = ForenameAt(text, *end + 1, forename, printed, true)) {
                        printed.end = *last;
                        return printed;
                    }
    }
    return std::nullopt;
}

inline bool HasBothNames(const CPlayer& player) {
    return !player.m_Forename.isEmpty() && !player.m_Surname.isEmpty();
}

// The forename's first `letters` letters, or the whole of it.
inline QString ForenameStart(const QString& forename, int letters) {
    const std::vector<int> bounds = CharacterBoundaries(forename);
    return forename.left(bounds[std::min<std::size_t>(static_cast<std::size_t>(letters), bounds.size() - 1)]);
}

// The fewest letters a cut surname keeps to read as the start of a name: one ("v…" of "van der Westhuizen")
// reads as nobody's, so two, or the whole surname where it has fewer; a surname cut in its middle counts
// the letters of its end too.
constexpr int kSurnameLettersKept = 2;

inline int Letters(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

// Whether the text, from `at` on, is a forename of the bowler, whole or shortened, with only a "…" after
// it: the surname is gone ("ALEXANDR.…", "Al …").
inline bool ForenameThenCut(const QString& text, qsizetype at, const CPlayer& bowler) {
    PrintedBowler printed;
    const auto end = ForenameAt(text, at, bowler.m_Forename, printed);
    return end && QStringView(text).mid(*end).trimmed().startsWith(u'\u2026');
}

// Whether the text, from `at` on, is the bowler's surname, whole or cut, then a "…" and nothing but a mark
// after it: the forename of a surname-first name is gone (" MACKENZIE…"). A text that ends in the start of
// a team's name is a team heading cut, not a bowler ("Lane 8  Harbourside Gutter Gang B…").
inline bool SurnameThenCut(const ShownLeague& shown, const QString& text, qsizetype at, const CPlayer& bowler) {
    PrintedBowler printed;
    auto end = SurnameAt(text, at, bowler.m_Surname, printed);
    if (!end) return false;
    QStringView rest = QStringView(text).mid(*end);
    if (!printed.cut) {
        rest = rest.trimmed();
        if (!rest.startsWith(u'\u2026')) return false;
        rest = rest.mid(1);
    }
    rest = rest.trimmed();
    if (!rest.isEmpty() && !rest.startsWith(u'(')) return false;
    const QString head = text.left(*end).remove(u'\u2026').trimmed();
    for (const CTeam* team : shown.m_Teams)
        for (qsizetype from = 0; from <= at && from < head.size(); ++from)
            if (WordStart(head, from) && team->m_Name.startsWith(QStringView(head).mid(from))) return false;
    return true;
}

// Whether the bowler's forename is drawn as a text of its own just after `surname` on its line, as a
// card that prints the surname and the forename in fonts of their own does ("McALLISTER-O'… ", "W.").
inline bool ForenameDrawnAfter(const std::vector<PaintedText>& placed, const PaintedText& surname,
                               const CPlayer& bowler) {
    for (const PaintedText& other : placed) {
        const bool sameLine = other.ink.top() <= surname.ink.bottom() && surname.ink.top() <= other.ink.bottom();
        const int gap = other.ink.left() - surname.ink.right();
        const QString forename = other.text.trimmed();
        PrintedBowler printed;
        if (&other != &surname && sameLine && gap >= 0 && gap <= 3 * std::max(1, surname.blank) &&
            ForenameAt(forename, 0, bowler.m_Forename, printed, true))
            return true;
    }
    return false;
}

// What is wrong with the bowlers' names on one page: two teammates printed alike (unless their whole names
// are the same), a name printed against the league's order, a bowler whose surname is cut while his
// forename is not as short as a name that tells him from the league's others allows, and a name below the
// form that tells him from them: printed by his forename alone (the surname gone), by his surname alone
// (the forename gone) or with fewer than the first letters of his surname.
inline QStringList BowlerNameFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed) {
    std::vector<const CPlayer*> bowlers;
    for (const CPlayer* player : shown.m_Players)
        if (HasBothNames(*player)) bowlers.push_back(player);
    // The fewest letters that tell the bowler's forename from those of the others of his surname.
    auto lettersToTell = [&](const CPlayer& bowler) {
        int letters = 1;
        for (const CPlayer* other : bowlers) {
            if (other->m_Surname != bowler.m_Surname || other->m_Forename == bowler.m_Forename) continue;
            int shared = 0;
            while (ForenameStart(bowler.m_Forename, shared + 1) == ForenameStart(other->m_Forename, shared + 1) &&
                   shared < LetterCount(bowler.m_Forename))
                ++shared;
            letters = std::max(letters, shared + 1);
        }
        // A shortened forename ends on a letter: past a blank, a hyphen or a full stop to the next letter.
        const QString& forename = bowler.m_Forename;
        const std::vector<int> bounds = CharacterBoundaries(forename);
        while (letters > 0 && letters < LetterCount(forename) &&
               (forename[bounds[std::size_t(letters - 1)]].isSpace() ||
                forename[bounds[std::size_t(letters - 1)]].isPunct()))
            ++letters;
        // Initials kept to their last letter are the forename as typed ("A. J.").
        if (ForenameStart(forename, letters) + QLatin1Char('.') == forename) letters = LetterCount(forename);
        return std::min(letters, LetterCount(forename));
    };
    // Whether another bowler whose forename starts with the same `letters` letters (both shortened or
    // both whole) has a surname the cut leaves as `kept`.
    auto cutAlike = [&](const CPlayer& bowler, int letters, const QString& kept) {
        const bool shortened = letters < LetterCount(bowler.m_Forename);
        for (const CPlayer* other : bowlers)
            if (other != &bowler && other->m_Forename != bowler.m_Forename && other->m_Surname.size() > kept.size() &&
                other->m_Surname.startsWith(kept) &&
                ForenameStart(other->m_Forename, letters) == ForenameStart(bowler.m_Forename, letters) &&
                (letters < LetterCount(other->m_Forename)) == shortened)
                return true;
        return false;
    };
    QStringList faults;
    for (const PaintedText& painted : placed) {
        const QString& text = painted.text;
        std::vector<std::pair<const CPlayer*, PrintedBowler>> printed;
        for (const CPlayer* bowler : bowlers) {
            if (const auto as = PrintedAs(text, *bowler)) printed.emplace_back(bowler, *as);
            if (!text.contains(u'\u2026')) continue;
            for (qsizetype at = 0; at < text.size(); ++at) {
                // A name starts the text or follows a blank: "O'…" of "McALLISTER-O'…" starts no surname.
                if (at > 0 && !text[at - 1].isSpace()) continue;
                if (text[at] == bowler->m_Forename[0] && ForenameThenCut(text, at, *bowler)) {
                    faults << QStringLiteral("\"%1\": %2's surname gone").arg(text, bowler->m_FullName);
                    break;
                }
                if (shown.m_SurnameFirst && text[at] == bowler->m_Surname[0] &&
                    SurnameThenCut(shown, text, at, *bowler) && !ForenameDrawnAfter(placed, painted, *bowler)) {
                    faults << QStringLiteral("\"%1\": %2's forename gone").arg(text, bowler->m_FullName);
                    break;
                }
            }
        }
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const auto& [bowler, as] = printed[i];
            for (std::size_t j = i + 1; j < printed.size(); ++j) {
                const CPlayer& other = *printed[j].first;
                if (bowler->m_TeamNumber != 0 && other.m_TeamNumber == bowler->m_TeamNumber &&
                    other.m_FullName != bowler->m_FullName)
                    faults << QStringLiteral("\"%1\" prints both %2 and %3")
                                  .arg(text, bowler->m_FullName, other.m_FullName);
            }
            if (as.surnameFirst != (shown.m_SurnameFirst != FALSE))
                faults << QStringLiteral("\"%1\": %2 printed against the league's name order")
                              .arg(text, bowler->m_FullName);
            if (!as.cut) continue;
            // A surname cut in its middle reads by its end as well ("F…-Cholmondeley"). A name read from
            // inside a word ("M… J." of "Fitzwilliam-Hughes-M… J.") is another bowler's.
            const bool ownWord = as.start == 0 || text[as.start - 1].isSpace() || text[as.start - 1] == u'(';
            if (ownWord && Letters(as.kept + as.keptEnd) < std::min(kSurnameLettersKept, Letters(bowler->m_Surname)))
                faults << QStringLiteral("\"%1\": %2's surname cut to fewer than its first letters")
                              .arg(text, bowler->m_FullName);
            const int told = lettersToTell(*bowler);
            if (as.letters < told)
                faults << QStringLiteral("\"%1\": %2's forename too short to tell").arg(text, bowler->m_FullName);
            else if (as.letters > told && !cutAlike(*bowler, as.letters - 1, as.kept))
                faults << QStringLiteral("\"%1\": %2's surname cut before the forename").arg(text, bowler->m_FullName);
        }
    }
    return faults;
}

// Bowlers shortened in more than one form on one page: a recap sheet names each bowler on his line and in
// the table below it, and where both shorten him prints him alike in both; a place with room for his whole
// name prints it whole. Each text that shortens a bowler otherwise than the first text that shortens him on
// the page is a fault.
inline QStringList MixedFormFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed) {
    QStringList faults;
    for (const CPlayer* bowler : shown.m_Players) {
        if (!HasBothNames(*bowler)) continue;
        std::optional<std::pair<QString, PrintedBowler>> first;
        for (const PaintedText& painted : placed) {
            const auto as = PrintedAs(painted.text, *bowler);
            if (!as || (as->wholeForename && !as->cut && as->kept == bowler->m_Surname)) continue;
            if (!first) {
                first.emplace(painted.text, *as);
                continue;
            }
            const PrintedBowler& was = first->second;
            if (as->letters != was.letters || as->kept != was.kept || as->cut != was.cut)
                faults << QStringLiteral("%1 printed as \"%2\" and as \"%3\"")
                              .arg(bowler->m_FullName, first->first, painted.text);
        }
    }
    return faults;
}

}  // namespace printed_names
