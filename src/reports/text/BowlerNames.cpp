#include "reports/text/BowlerNames.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "league/CPlayer.h"
#include "league/League.h"
#include "platform/ReportDc.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TextBoundaries.h"
#include "reports/text/TextFitting.h"

namespace {

// Where the letter that starts at `pos` ends: its character (one even outside the basic plane) and the
// accents written after it.
int NextLetter(const QString& name, int pos) {
    pos = NextBoundary(name, pos);
    while (pos < name.size() && name[pos].isMark()) ++pos;
    return pos;
}

// Where each letter of a name starts, followed by the name's length.
std::vector<int> LetterBounds(const QString& name) {
    std::vector<int> bounds;
    for (int pos = 0; pos < name.size(); pos = NextLetter(name, pos)) bounds.push_back(pos);
    bounds.push_back(static_cast<int>(name.size()));
    return bounds;
}

int LetterCount(const QString& name) {
    int count = 0;
    for (int pos = 0; pos < name.size(); pos = NextLetter(name, pos)) ++count;
    return count;
}

// How many letters two names share at their start. Letters alike so far end at the same place in both, so
// one position walks the two.
int SharedLetters(const QString& a, const QString& b) {
    int shared = 0;
    for (int pos = 0; pos < a.size() && pos < b.size(); ++shared) {
        const int end = NextLetter(a, pos);
        if (NextLetter(b, pos) != end || QStringView(a).mid(pos, end - pos) != QStringView(b).mid(pos, end - pos))
            break;
        pos = end;
    }
    return shared;
}

// Whether a shortened forename may not end on the character at `pos`: a blank, a hyphen, a full stop or
// other punctuation, after which "." reads as a slip ("Pieter-.", "Jo .", "A..").
bool EndsNoAbbreviation(const QString& name, int pos) {
    const QChar c = name[pos];
    return c.isSpace() || c.isPunct();
}

// The forename kept to its first `letters` letters, with "." when that leaves any out. The letters kept
// run on to end on a letter, so that the form reads as an abbreviation: "Pieter-J.", "Jo A.", and initials
// kept as typed, "A. J.".
QString ForenameForm(const QString& forename, int letters) {
    // Where the last letter kept starts, and where the letters kept end.
    int last = 0;
    int end = 0;
    for (int kept = 0; kept < letters && end < forename.size(); ++kept) {
        last = end;
        end = NextLetter(forename, end);
    }
    while (letters > 0 && end < forename.size() && EndsNoAbbreviation(forename, last)) {
        last = end;
        end = NextLetter(forename, end);
    }
    if (end >= forename.size()) return forename;
    return forename.left(end) + QLatin1Char('.');
}

bool HasBothNames(const CPlayer& player) {
    return !player.m_Forename.isEmpty() && !player.m_Surname.isEmpty();
}

// Whether the player's printed name could be taken for another's: a bowler with both names and not both
// of his (two bowlers of one whole name cannot be told apart by it, and trying would only cost them
// letters).
bool OtherName(const CPlayer& other, const CPlayer& player) {
    return &other != &player && (other.m_Forename != player.m_Forename || other.m_Surname != player.m_Surname);
}

// What a name printed in some form could be taken for: its letters up to a "." it ends in. Every name a
// form could stand for starts with them.
QStringView FormStart(const QString& form) {
    return form.endsWith(u'.') ? QStringView(form).chopped(1) : QStringView(form);
}

// Whether a forename printed as `form` reads as `forename` given as many letters: the same form, or a
// shortened one whose letters start it. A reader cannot tell a full stop that marks letters left out from
// a name that simply ends there: "Aleksandr." reads as "Aleksandr" as much as "Aleksandra".
bool FormReadsAs(const QString& form, const QString& forename, int letters) {
    return ForenameForm(forename, letters) == form || (form.endsWith(u'.') && forename.startsWith(FormStart(form)));
}

}  // namespace

// The bowlers of one league with both names, in the order of their surnames and of their forenames: the
// bowlers whose names start with some letters stand together, found by halving, so that telling one bowler
// from the rest costs a look-up rather than a walk of the league for every name fitted.
class BowlerRivals {
public:
    explicit BowlerRivals(const League* league) : m_League(league) {
        if (league)
            for (const CPlayer* player : league->m_Players)
                if (HasBothNames(*player)) m_BySurname.push_back(player);
        m_ByForename = m_BySurname;
        Sort(m_BySurname, &CPlayer::m_Surname);
        Sort(m_ByForename, &CPlayer::m_Forename);
    }

    const League* OfLeague() const { return m_League; }

    // What the rule works out from the names alone, worked out once for the index's life: the names stay as
    // they are while it stands, and a table trying its ways and stretches asks it again for every bowler.
    template <typename Compute>
    int LettersToTell(const CPlayer& player, Compute compute) const {
        return Remembered(m_Told, &player, compute);
    }
    template <typename Compute>
    std::size_t SharedWithAlike(const CPlayer& player, int letters, Compute compute) const {
        return Remembered(m_Shared, std::pair(&player, letters), compute);
    }
    template <typename Compute>
    bool PrintsAsAnother(const CPlayer& player, int letters, const QString& start, const QString& end,
                         Compute compute) const {
        return Remembered(m_Alike, std::tuple(&player, letters, start, end), compute);
    }

    // Calls `visit` with each bowler whose printed name could be taken for the player's (OtherName) and
    // whose surname, or forename, starts with `start`.
    template <typename Visit>
    void SurnamesStarting(const CPlayer& player, QStringView start, Visit visit) const {
        Starting(m_BySurname, &CPlayer::m_Surname, player, start, visit);
    }
    template <typename Visit>
    void ForenamesStarting(const CPlayer& player, QStringView start, Visit visit) const {
        Starting(m_ByForename, &CPlayer::m_Forename, player, start, visit);
    }

private:
    using Bowlers = std::vector<const CPlayer*>;

    // By UTF-16 code units, the order in which the names sharing a start stand together.
    static void Sort(Bowlers& bowlers, QString CPlayer::*name) {
        std::stable_sort(bowlers.begin(), bowlers.end(), [name](const CPlayer* a, const CPlayer* b) {
            return QStringView(a->*name) < QStringView(b->*name);
        });
    }

    template <typename Visit>
    static void Starting(const Bowlers& sorted, QString CPlayer::*name, const CPlayer& player, QStringView start,
                         Visit visit) {
        auto at = std::lower_bound(sorted.begin(), sorted.end(), start, [name](const CPlayer* bowler, QStringView s) {
            return QStringView(bowler->*name) < s;
        });
        for (; at != sorted.end() && QStringView((*at)->*name).startsWith(start); ++at)
            if (OtherName(**at, player)) visit(**at);
    }

    template <typename Map, typename Compute>
    static typename Map::mapped_type Remembered(Map& map, const typename Map::key_type& key, Compute compute) {
        if (const auto at = map.find(key); at != map.end()) return at->second;
        return map.emplace(key, compute()).first->second;
    }

    const League* m_League;
    Bowlers m_BySurname;
    Bowlers m_ByForename;
    mutable std::map<const CPlayer*, int> m_Told;
    mutable std::map<std::pair<const CPlayer*, int>, std::size_t> m_Shared;
    mutable std::map<std::tuple<const CPlayer*, int, QString, QString>, bool> m_Alike;
};

namespace {

// The index of the drawing under way, when one has opened it (BowlerRivalsScope).
thread_local const BowlerRivals* t_DrawingRivals = nullptr;

// The rivals of a player: the drawing's index when it is his league's, else one built into `own`.
const BowlerRivals& RivalsOf(const CPlayer& player, std::optional<BowlerRivals>& own) {
    if (t_DrawingRivals && t_DrawingRivals->OfLeague() == player.m_League) return *t_DrawingRivals;
    return own.emplace(player.m_League);
}

// The fewest letters of the forename that tell the bowler from the league's others of his surname (nothing
// in a forename tells two of one forename apart).
int LettersToTell(const CPlayer& player, const BowlerRivals& rivals) {
    return rivals.LettersToTell(player, [&] {
        int letters = 1;
        rivals.SurnamesStarting(player, player.m_Surname, [&](const CPlayer& other) {
            if (other.m_Surname == player.m_Surname && other.m_Forename != player.m_Forename)
                letters = std::max(letters, SharedLetters(player.m_Forename, other.m_Forename) + 1);
        });
        return std::min(letters, LetterCount(player.m_Forename));
    });
}

// What a cut leaves of a surname: its first letters, and after the "…" its last ones (none when the cut
// takes the end).
struct KeptOfSurname {
    QString start;
    QString end;

    // Whether cutting `surname` could leave the same: something cut between a start and an end alike.
    bool Fits(const QString& surname) const {
        return surname.size() > start.size() + end.size() && surname.startsWith(start) && surname.endsWith(end);
    }
};

// Whether a bowler whose forename is given `letters` letters and whose surname is cut to `kept` prints as
// another of the league: one whose forename gives the same and whose surname a cut could leave the same,
// whatever that bowler's own slot.
bool PrintsAsAnother(const CPlayer& player, int letters, const KeptOfSurname& kept, const BowlerRivals& rivals) {
    return rivals.PrintsAsAnother(player, letters, kept.start, kept.end, [&] {
        const QString form = ForenameForm(player.m_Forename, letters);
        bool alike = false;
        rivals.SurnamesStarting(player, kept.start, [&](const CPlayer& other) {
            alike = alike || (kept.Fits(other.m_Surname) && FormReadsAs(form, other.m_Forename, letters));
        });
        return alike;
    });
}

// A bowler's name found in the text drawn for him: what stands before and after it, its order, and whether
// it is isolated in the text (the isolate is added around what is printed of it, never searched for).
struct NameInText {
    QString before;
    QString after;
    bool surnameFirst = false;
    bool isolate = false;
    QString found;  // the name as it stands in the text

    // The text with the forename given as `forename` and the surname as `surname` followed by `cut` (what
    // stands for the letters a cut took: nothing, "…", or "…" and the surname's end): the forename part
    // keeps its place, first or last. A name the text isolates already is closed by the text's own isolate
    // where it prints whole; a shorter form closes what the letters it left out would have.
    QString With(const QString& forename, const QString& surname, const QString& cut = QString()) const {
        // A cut's "…" stands outside any override or embedding typed into what it keeps.
        const QString name =
            surnameFirst ? (cut.isEmpty() ? surname : WithEmbeddingsClosed(surname)) + cut + QLatin1Char(' ') + forename
                         : (cut.isEmpty() ? forename + QLatin1Char(' ') + surname
                                          : WithEmbeddingsClosed(forename + QLatin1Char(' ') + surname)) +
                               cut;
        if (isolate && !cut.isEmpty()) return before + CutIsolated(name) + after;
        return before + (isolate || name != found ? FieldOfLine(name, isolate) : name) + after;
    }
};

// The player's name in the text, in the league's order or the other; nothing when it is not there.
std::optional<NameInText> FindName(const CPlayer& player, const QString& text) {
    const bool leagueSurnameFirst = player.m_League && player.m_League->m_SurnameFirst;
    for (const bool surnameFirst : {leagueSurnameFirst, !leagueSurnameFirst}) {
        const QString name = surnameFirst ? player.m_Surname + QLatin1Char(' ') + player.m_Forename
                                          : player.m_Forename + QLatin1Char(' ') + player.m_Surname;
        const qsizetype at = text.indexOf(name);
        if (at >= 0)
            return NameInText{text.left(at), text.mid(at + name.size()), surnameFirst,
                              IsolatesField(text, at, name.size()), name};
    }
    return std::nullopt;
}

// How the rule measures the forms of one name on its line: one text in the selected font, or the name's
// parts in fonts of their own (BowlerNameInTwoFonts). Measuring may leave another stretch selected; the
// rule selects the font it found again when it is done.
class NameLine {
public:
    virtual ~NameLine() = default;
    // The stretch the name prints at whole.
    virtual int Stretch() const = 0;
    // The width of the name printed in `form`, at `stretch`.
    virtual int Width(ReportDc& dc, const BowlerNameForm& form, int stretch) const = 0;
    // The room a name with a cut surname leaves after it, at the narrowest stretch.
    virtual int RoomAfterCut(ReportDc& dc) const = 0;
};

// A form of the name that fits its slot: the stretch it prints at and its width there.
struct FormFit {
    BowlerNameForm form;
    int stretch = kFontStretchNormal;
    int width = 0;
};

// The form at the widest stretch, from the line's own down to the narrowest, at which it fits the slot;
// nothing when it does not fit even at the narrowest.
std::optional<FormFit> FitFormCondensed(ReportDc& dc, const NameLine& line, const BowlerNameForm& form, int slot) {
    const int base = line.Stretch();
    const int natural = line.Width(dc, form, base);
    if (natural <= slot) return FormFit{form, base, natural};
    // No stretch fits a name into a slot of no room.
    if (natural <= 0 || slot <= 0) return std::nullopt;
    // Outline advances scale with the stretch, so the first guess is the proportion itself; a step or
    // two more covers the rounding.
    const int narrowest = std::min(base, CRepItem::kNarrowestStretch);
    int stretch = std::max(narrowest, static_cast<int>(static_cast<long long>(base) * slot / natural));
    int width = line.Width(dc, form, stretch);
    while (width > slot && stretch > narrowest) width = line.Width(dc, form, --stretch);
    if (width > slot) return std::nullopt;
    return FormFit{form, stretch, width};
}

// A name whose surname is cut: how it prints and what is left of the surname.
struct SurnameCut {
    FormFit fitted;
    KeptOfSurname kept;
};

BowlerNameForm FormOfCut(const QString& forename, const KeptOfSurname& kept) {
    return BowlerNameForm{forename, kept.start, QStringLiteral("\u2026") + kept.end};
}

// The name with its surname cut after the most of its first `within` letters (one at least) that let it
// fit the slot at the narrowest stretch with "…", the surname's kept `end` and the line's room after the
// whole, the forename part and the marks whole; found by halving the range of lengths. Nothing when not
// even one letter fits.
std::optional<SurnameCut> CutSurname(ReportDc& dc, const NameLine& line, const QString& forename,
                                     const QString& surname, std::size_t within, const QString& end, int slot) {
    const int narrowest = std::min(line.Stretch(), CRepItem::kNarrowestStretch);
    // A slot below nothing is no room at all, and keeps the subtraction in range.
    const int room = std::max(slot, 0) - line.RoomAfterCut(dc);
    const std::vector<int> bounds = LetterBounds(surname);
    auto kept = [&](std::size_t letters) {
        QString start = surname.left(bounds[letters]);
        // Before a kept end, the "…" also stands for a hyphen it follows ("Feath…-Cholmeley").
        while (start.endsWith(u' ') || (!end.isEmpty() && start.endsWith(u'-'))) start.chop(1);
        return start;
    };
    std::optional<SurnameCut> best;
    std::size_t fits = 0;
    std::size_t tooLong = within;
    while (tooLong - fits > 1) {
        const std::size_t middle = (fits + tooLong) / 2;
        const KeptOfSurname candidate{kept(middle), end};
        const BowlerNameForm form = FormOfCut(forename, candidate);
        const int width = line.Width(dc, form, narrowest);
        if (width <= room) {
            fits = middle;
            best = SurnameCut{{form, narrowest, width}, candidate};
        } else {
            tooLong = middle;
        }
    }
    // A cut in the middle keeps a letter of the start at least.
    if (best && !end.isEmpty() && best->kept.start.isEmpty()) return std::nullopt;
    return best;
}

// Where a surname's part starts: the blank or hyphen before the letter `letter` (0 when there is none).
std::size_t PartStart(const QString& surname, const std::vector<int>& bounds, std::size_t letter) {
    while (letter > 0 && surname[bounds[letter]] != u'-' && surname[bounds[letter]] != u' ') --letter;
    return letter;
}

// For a bowler whom no letter of his forename tells from another whose surname starts as his does (two
// "Margaret Featherstonehaugh-Chol…"): his surname cut in its middle, keeping its start and its end from
// where it parts from theirs ("Featherstone…ley", "Featherstone…ton"), or as much more of the end as no
// such bowler's surname ends in; the end taken back to the start of its part where that still fits and
// tells him apart ("Feath…-Cholmondeley"). Nothing when no such cut fits the slot with a letter of the
// start.
std::optional<SurnameCut> CutSurnameBetween(ReportDc& dc, const NameLine& line, const CPlayer& player, int letters,
                                            int slot, const BowlerRivals& rivals) {
    const QString form = ForenameForm(player.m_Forename, letters);
    const QString& surname = player.m_Surname;
    const std::vector<int> bounds = LetterBounds(surname);
    const std::size_t count = bounds.size() - 1;
    // The letters his surname shares at its start with the closest of those his forename gives alike.
    const std::size_t shared = rivals.SharedWithAlike(player, letters, [&] {
        std::size_t most = 0;
        rivals.ForenamesStarting(player, FormStart(form), [&](const CPlayer& other) {
            if (FormReadsAs(form, other.m_Forename, letters))
                most = std::max(most, static_cast<std::size_t>(SharedLetters(surname, other.m_Surname)));
        });
        return most;
    });
    // The cut keeping the letters from `from` on, and a letter before them left out, if it tells him apart.
    auto keepingFrom = [&](std::size_t from) -> std::optional<SurnameCut> {
        QString end = surname.mid(bounds[from]);
        while (end.startsWith(u' ')) end.remove(0, 1);
        return CutSurname(dc, line, form, surname, from, end, slot);
    };
    auto tells = [&](const SurnameCut& cut) { return !PrintsAsAnother(player, letters, cut.kept, rivals); };
    for (std::size_t from = std::min(shared, count - 1); from >= 2; --from) {
        const std::optional<SurnameCut> cut = keepingFrom(from);
        // A longer end fits no better.
        if (!cut) break;
        if (!tells(*cut)) continue;
        const std::size_t part = PartStart(surname, bounds, from);
        if (part >= 2 && part < from)
            if (std::optional<SurnameCut> whole = keepingFrom(part); whole && tells(*whole)) return whole;
        return cut;
    }
    // An end after the letter where they part: shorter, it may fit where those do not, and beside a longer
    // start it can still leave no other surname ("H…am" of Higginbotham beside Higginbottom).
    for (std::size_t from = shared + 1; from < count; ++from)
        if (const std::optional<SurnameCut> cut = keepingFrom(from); cut && tells(*cut)) return cut;
    return std::nullopt;
}

}  // namespace

QString ShortForename(const CPlayer& player) {
    std::optional<BowlerRivals> own;
    return ForenameForm(player.m_Forename, LettersToTell(player, RivalsOf(player, own)));
}

BowlerRivalsScope::BowlerRivalsScope(const League& league) : m_Outer(t_DrawingRivals) {
    // A scope inside one for the same league keeps the outer index: the names cannot have changed between.
    if (m_Outer && m_Outer->OfLeague() == &league) return;
    m_Own = std::make_unique<BowlerRivals>(&league);
    t_DrawingRivals = m_Own.get();
}

BowlerRivalsScope::~BowlerRivalsScope() {
    t_DrawingRivals = m_Outer;
}

namespace {

std::optional<NameInText> FindBowlerName(const CPlayer* player, const QString& text) {
    return player && HasBothNames(*player) ? FindName(*player, text) : std::optional<NameInText>();
}

// The bowler rule's forms of the player's name that keep his surname whole: whole, then the forename in its
// told-apart form. Nothing when neither fits.
std::optional<FormFit> FitSurnameWhole(ReportDc& dc, const NameLine& line, const CPlayer& player, int slot) {
    const QString& surname = player.m_Surname;
    if (auto whole = FitFormCondensed(dc, line, BowlerNameForm{player.m_Forename, surname, QString()}, slot))
        return whole;
    std::optional<BowlerRivals> own;
    const int told = LettersToTell(player, RivalsOf(player, own));
    return FitFormCondensed(dc, line, BowlerNameForm{ForenameForm(player.m_Forename, told), surname, QString()}, slot);
}

// The bowler rule's ladder over the forms of the player's name on its line: the surname whole
// (FitSurnameWhole), then cut. Nothing when not even a letter of the surname fits.
std::optional<FormFit> FitBowlerForm(ReportDc& dc, const NameLine& line, const CPlayer& player, int slot) {
    if (auto whole = FitSurnameWhole(dc, line, player, slot)) return whole;
    const QString& forename = player.m_Forename;
    const QString& surname = player.m_Surname;
    std::optional<BowlerRivals> own;
    const BowlerRivals& rivals = RivalsOf(player, own);
    const int told = LettersToTell(player, rivals);
    // The surname gives way; where what is left of it would print the bowler as another, the forename
    // keeps a letter more, as long as some of the surname still fits.
    const std::size_t surnameLetters = static_cast<std::size_t>(LetterCount(surname));
    std::optional<SurnameCut> first;
    for (int letters = told; letters <= LetterCount(forename); ++letters) {
        const std::optional<SurnameCut> cut =
            CutSurname(dc, line, ForenameForm(forename, letters), surname, surnameLetters, QString(), slot);
        if (!cut) break;
        if (!first) first = cut;
        if (!PrintsAsAnother(player, letters, cut->kept, rivals)) return cut->fitted;
    }
    if (!first) return std::nullopt;
    // No letter of the forename tells him apart: the cut keeps the end of his surname too.
    if (const std::optional<SurnameCut> between = CutSurnameBetween(dc, line, player, told, slot, rivals))
        return between->fitted;
    return first->fitted;
}

// A name that is one text in the selected font.
class OneTextLine : public NameLine {
public:
    OneTextLine(const ReportDc& dc, const NameInText& name) : m_Base(dc.Font()), m_Name(name) {}

    int Stretch() const override { return m_Base.stretch; }
    int Width(ReportDc& dc, const BowlerNameForm& form, int stretch) const override {
        Select(dc, stretch);
        return TextWidth(dc, Text(form));
    }
    int RoomAfterCut(ReportDc& dc) const override {
        // A blank's room, at the narrowest, keeps a cut name clear of what follows it on the line.
        Select(dc, std::min(m_Base.stretch, CRepItem::kNarrowestStretch));
        return TextWidth(dc, QStringLiteral(" "));
    }
    QString Text(const BowlerNameForm& form) const { return m_Name.With(form.forename, form.surname, form.cut); }
    // The font the line was given, selected again.
    void Restore(ReportDc& dc) const {
        if (dc.Font() != m_Base) dc.SelectFont(m_Base);
    }

private:
    void Select(ReportDc& dc, int stretch) const {
        if (dc.Font().stretch == stretch) return;
        ReportFont condensed = m_Base;
        condensed.stretch = stretch;
        dc.SelectFont(condensed);
    }

    ReportFont m_Base;
    const NameInText& m_Name;
};

// The bowler rule, telling the form it printed the name in when asked for it (`form` not null).
CRepItem::FittedText FitBowler(ReportDc& dc, const CPlayer* player, const QString& text, int slot,
                               std::optional<BowlerNameForm>* form) {
    const std::optional<NameInText> name = FindBowlerName(player, text);
    if (!name) return CRepItem::FitText(dc, text, slot);
    const OneTextLine line(dc, *name);
    const std::optional<FormFit> fitted = FitBowlerForm(dc, line, *player, slot);
    line.Restore(dc);
    if (fitted) {
        if (form) *form = fitted->form;
        return CRepItem::FittedText{line.Text(fitted->form), fitted->stretch, fitted->width};
    }
    // Not a letter of the surname fits: the name in its told-apart form is cut as any text.
    std::optional<BowlerRivals> own;
    const int told = LettersToTell(*player, RivalsOf(*player, own));
    return FitShortened(dc, name->With(ForenameForm(player->m_Forename, told), player->m_Surname), slot);
}

// A name printed surname first in two fonts (BowlerNameInTwoFonts): the surname part and the forename part
// each measured in its own font, both at one stretch.
class TwoFontLine : public NameLine {
public:
    explicit TwoFontLine(const BowlerNameInTwoFonts& name) : m_Name(name) {}

    // The name's fonts are the item's own, drawn at their width.
    int Stretch() const override { return kFontStretchNormal; }
    int Width(ReportDc& dc, const BowlerNameForm& form, int stretch) const override {
        return PartWidth(dc, m_Name.surnameFont, stretch, SurnamePart(form)) +
               PartWidth(dc, m_Name.forenameFont, stretch, m_Name.forenamePart(form.forename));
    }
    // The item keeps its own room after the name; the blank after the surname is the one before the forename.
    int RoomAfterCut(ReportDc&) const override { return 0; }

    static QString SurnamePart(const BowlerNameForm& form) {
        return (form.cut.isEmpty() ? form.surname : WithEmbeddingsClosed(form.surname)) + form.cut + QLatin1Char(' ');
    }
    static int PartWidth(ReportDc& dc, const ReportFont& font, int stretch, const QString& text) {
        ReportFont condensed = font;
        condensed.stretch = stretch;
        dc.SelectFont(condensed);
        return TextWidth(dc, text);
    }

private:
    const BowlerNameInTwoFonts& m_Name;
};

}  // namespace

TwoFontNameFit FitBowlerNameInTwoFonts(ReportDc& dc, const CPlayer& player, const BowlerNameInTwoFonts& name,
                                       int slot) {
    const TwoFontLine line(name);
    const std::optional<FormFit> fitted = FitBowlerForm(dc, line, player, slot);
    TwoFontNameFit result;
    if (fitted) {
        const QString surname = TwoFontLine::SurnamePart(fitted->form);
        result = {{surname, fitted->stretch, TwoFontLine::PartWidth(dc, name.surnameFont, fitted->stretch, surname)},
                  {name.forenamePart(fitted->form.forename), fitted->stretch, 0},
                  fitted->form};
    } else {
        // Not a letter of the surname fits beside the forename in its told-apart form: the surname gives
        // what room is left to its first letters and "…", the blank before the forename kept.
        std::optional<BowlerRivals> own;
        const QString forename =
            name.forenamePart(ForenameForm(player.m_Forename, LettersToTell(player, RivalsOf(player, own))));
        const int narrowest = CRepItem::kNarrowestStretch;
        const int forenameWidth = TwoFontLine::PartWidth(dc, name.forenameFont, narrowest, forename);
        dc.SelectFont(name.surnameFont);
        CRepItem::FittedText shortened =
            CRepItem::FitText(dc, player.m_Surname + QLatin1Char(' '), std::max(1, slot - forenameWidth));
        if (!shortened.text.isEmpty() && !shortened.text.endsWith(u' ')) {
            shortened.text += u' ';
            shortened.width = TwoFontLine::PartWidth(dc, name.surnameFont, shortened.stretch, shortened.text);
        }
        result = {shortened, {forename, narrowest, 0}, std::nullopt};
    }
    dc.SelectFont(name.surnameFont);
    return result;
}

CRepItem::FittedText FitBowlerName(ReportDc& dc, const CPlayer* player, const QString& text, int slot) {
    return FitBowler(dc, player, text, slot, nullptr);
}

CRepItem::FittedText FitBowlerNameBeside(ReportDc& dc, const CPlayer* player, const QString& name, const QString& venue,
                                         int slot, std::optional<BowlerNameForm>* form) {
    if (form) form->reset();
    if (venue.isEmpty()) return FitBowler(dc, player, name, slot, form);
    // The venue is the same on most lines and the name is the point of the line: the venue shortens
    // inside its brackets, then goes, before the name gives any letter.
    const std::optional<NameInText> found = FindBowlerName(player, name);
    const QString whole = found ? found->With(player->m_Forename, player->m_Surname) : name;
    if (auto fitted = FitWithShortenedVenue(dc, whole, venue, slot)) {
        if (form && found) *form = BowlerNameForm{player->m_Forename, player->m_Surname, QString()};
        return *fitted;
    }
    // A shortened forename is no cut: the name in its told-apart form, the surname whole, keeps the venue
    // where that gives it room.
    if (found) {
        std::optional<BowlerRivals> own;
        const BowlerNameForm told{ForenameForm(player->m_Forename, LettersToTell(*player, RivalsOf(*player, own))),
                                  player->m_Surname, QString()};
        if (told.forename != player->m_Forename)
            if (auto fitted = FitWithShortenedVenue(dc, found->With(told.forename, told.surname), venue, slot)) {
                if (form) *form = told;
                return *fitted;
            }
    }
    // Not even the venue's first letters: it is left out whole, and the name takes the slot alone.
    return FitBowler(dc, player, name, slot, form);
}

std::optional<CRepItem::FittedText> FitBowlerNameBesideAs(ReportDc& dc, const CPlayer& player, const QString& name,
                                                          const QString& venue, int slot, const BowlerNameForm& form) {
    if (!venue.isEmpty() && form.cut.isEmpty())
        if (const std::optional<NameInText> found = FindBowlerName(&player, name))
            if (auto fitted = FitWithShortenedVenue(dc, found->With(form.forename, form.surname), venue, slot))
                return fitted;
    return FitBowlerNameAs(dc, player, name, slot, form);
}

CRepItem::FittedText FitBowlerNameForm(ReportDc& dc, const CPlayer* player, const QString& text, int slot,
                                       std::optional<BowlerNameForm>& form) {
    form.reset();
    return FitBowler(dc, player, text, slot, &form);
}

std::optional<CRepItem::FittedText> FitBowlerNameAs(ReportDc& dc, const CPlayer& player, const QString& text, int slot,
                                                    const BowlerNameForm& form) {
    const std::optional<NameInText> name = FindBowlerName(&player, text);
    if (!name) return std::nullopt;
    int room = std::max(slot, 0);
    if (!form.cut.isEmpty()) {
        // As the rule cuts: a blank's room, at the narrowest, after the "…".
        const ReportFont base = dc.Font();
        ReportFont condensed = base;
        condensed.stretch = std::min(base.stretch, CRepItem::kNarrowestStretch);
        dc.SelectFont(condensed);
        room -= TextWidth(dc, QStringLiteral(" "));
        dc.SelectFont(base);
    }
    return FitCondensed(dc, name->With(form.forename, form.surname, form.cut), room);
}

bool BowlerNameForm::ShorterThan(const BowlerNameForm& other) const {
    if (cut.isEmpty() != other.cut.isEmpty()) return !cut.isEmpty();
    const qsizetype kept = surname.size() + cut.size();
    const qsizetype otherKept = other.surname.size() + other.cut.size();
    if (kept != otherKept) return kept < otherKept;
    return forename.size() < other.forename.size();
}

bool BowlerNameForm::Whole(const CPlayer& player) const {
    return cut.isEmpty() && forename == player.m_Forename && surname == player.m_Surname;
}

void DrawBowlerName(ReportDc& dc, int x, int y, const CPlayer* player, const QString& text, int slot) {
    if (slot == 0) {
        TextOutUnlessEmpty(dc, x, y, text);
        return;
    }
    CRepItem::DrawFitted(dc, x, y, FitBowlerName(dc, player, text, slot));
}

void DrawBowlerNameRightAligned(ReportDc& dc, int x, int y, const CPlayer* player, const QString& text, int slot) {
    if (slot == 0) {
        TextOutUnlessEmpty(dc, x - TextWidth(dc, text), y, text);
        return;
    }
    const CRepItem::FittedText fitted = FitBowlerName(dc, player, text, slot);
    CRepItem::DrawFitted(dc, x - fitted.width, y, fitted);
}

namespace {

// The fewest letters of a surname that start it recognisably: one letter ("v…" of "van der Westhuizen")
// reads as nobody's name, so two, or the whole surname where it has fewer. A surname cut in its middle
// reads by the end it keeps as well ("F…-Cholmondeley").
constexpr int kSurnameLettersKept = 2;

int Letters(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

// Whether a name cut in its surname, as the form prints it, could be another bowler of the league (not one
// of the same whole name, who prints alike whatever the room).
bool ReadsAsAnother(const League& league, const CPlayer& player, const BowlerNameForm& form) {
    if (form.cut.isEmpty()) return false;
    const QString end = form.cut.mid(1);
    const bool wholeForename = form.forename == player.m_Forename;
    const QString forename = wholeForename ? form.forename : form.forename.chopped(1);
    for (const CPlayer* other : league.m_Players) {
        if (other == &player || other->m_FullName == player.m_FullName) continue;
        const bool surnameAlike = other->m_Surname.size() > form.surname.size() + end.size() &&
                                  other->m_Surname.startsWith(form.surname) && other->m_Surname.endsWith(end);
        const bool forenameAlike =
            wholeForename ? other->m_Forename == forename
                          : other->m_Forename.size() > forename.size() && other->m_Forename.startsWith(forename);
        if (surnameAlike && forenameAlike) return true;
    }
    return false;
}

}  // namespace

bool KeepsToldApartForm(const League& league, const CPlayer& player, const std::optional<BowlerNameForm>& form) {
    if (!form || Letters(form->surname + form->cut) < std::min(kSurnameLettersKept, Letters(player.m_Surname)))
        return false;
    if (form->forename != player.m_Forename) {
        const QString told = ShortForename(player);
        if (told == player.m_Forename || form->forename.size() < told.size()) return false;
    }
    return !ReadsAsAnother(league, player, *form);
}

bool HoldsToldApartName(ReportDc& dc, const League& league, const CPlayer& player, const QString& text, int slot) {
    if (player.m_Forename.isEmpty() || player.m_Surname.isEmpty()) {
        // A name kept whole only: what a cut leaves must start no other bowler's name of the league.
        const CRepItem::FittedText fitted = CRepItem::FitText(dc, text, slot);
        if (fitted.text == text) return true;
        // What stands before the name (a figure) tells nobody: the cut must keep it and some of the name.
        const qsizetype at = player.m_FullName.isEmpty() ? -1 : text.indexOf(player.m_FullName);
        const qsizetype from = std::max<qsizetype>(at, 0);
        if (!fitted.text.startsWith(QStringView(text).left(from))) return false;
        const qsizetype cut = fitted.text.indexOf(QChar(0x2026), from);
        const QString kept = cut < 0 ? fitted.text.mid(from) : fitted.text.mid(from, cut - from);
        if (kept.trimmed().isEmpty()) return false;
        return std::none_of(league.m_Players.begin(), league.m_Players.end(), [&](const CPlayer* other) {
            return other != &player && other->m_FullName != player.m_FullName && other->m_FullName.startsWith(kept);
        });
    }
    std::optional<BowlerNameForm> form;
    FitBowlerNameForm(dc, &player, text, slot, form);
    return KeepsToldApartForm(league, player, form);
}
