#include "reports/text/TeamNames.h"

#include <QStringView>
#include <algorithm>
#include <utility>
#include <vector>

#include "league/CTeam.h"
#include "league/League.h"
#include "platform/ReportDc.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TextBoundaries.h"
#include "reports/text/TextFitting.h"

namespace {

const QChar kCut(u'\u2026');

// The names of the other teams of the team's league that its printed name must not read as: two teams of
// one name cannot be told apart by it, and trying would only cost them letters.
std::vector<QStringView> RivalNames(const CTeam& team) {
    std::vector<QStringView> names;
    if (!team.m_League) return names;
    for (const CTeam* other : team.m_League->m_Teams)
        if (other != &team && other->m_Name != team.m_Name) names.emplace_back(other->m_Name);
    return names;
}

// Whether a cut keeping `start` and `end` could print another of the names: at its end, one that starts
// alike (a team named as the start itself included, which a reader would take the "…" to lengthen); in
// its middle, one long enough to be cut between a start and an end alike.
bool ReadsAsAnother(const std::vector<QStringView>& rivals, QStringView start, QStringView end) {
    return std::any_of(rivals.begin(), rivals.end(), [&](QStringView other) {
        if (end.isEmpty()) return other.startsWith(start);
        return other.size() > start.size() + end.size() && other.startsWith(start) && other.endsWith(end);
    });
}

// A team's name and where a cut may fall in it: after a whole character that is not followed by an accent
// written after it.
struct CutPlaces {
    explicit CutPlaces(const QString& name) : name(name) {
        for (const int bound : CharacterBoundaries(name))
            if (bound == name.size() || !name[bound].isMark()) bounds.push_back(bound);
        const qsizetype blank = name.indexOf(u' ');
        firstWord = static_cast<int>(blank < 0 ? name.size() : blank);
    }

    // The start before `at`, without the blanks it ends in.
    QString StartBefore(int at) const {
        QString start = name.left(at);
        while (start.endsWith(u' ')) start.chop(1);
        return start;
    }
    // The end from `at`, without the blanks it starts with.
    QString EndFrom(int at) const {
        QString end = name.mid(at);
        while (end.startsWith(u' ')) end.remove(0, 1);
        return end;
    }
    // Whether a cut between `from` and `to` leaves out a letter or figure at least: "…" for a blank alone
    // reads as nothing left out.
    bool LeavesOutALetter(int from, int to) const {
        for (int i = from; i < to; ++i)
            if (name[i].isLetterOrNumber() || name[i].isSurrogate()) return true;
        return false;
    }
    // Whether the start before `at` may end the kept part of a cut: its first word whole at least, its last
    // character a letter or figure, so that the "…" reads as letters left out.
    bool StartMayEnd(int at) const {
        if (at < firstWord || at <= 0) return false;
        const QChar last = name[PreviousBoundary(name, at)];
        return last.isLetterOrNumber() || last.isSurrogate();
    }

    const QString& name;
    std::vector<int> bounds;
    int firstWord = 0;
};

// The told-apart cut at the end: the shortest start that may end a cut and starts no other name.
std::optional<TeamNameForm> ToldApartEndCut(const CutPlaces& places, const std::vector<QStringView>& rivals) {
    for (std::size_t k = 1; k + 1 < places.bounds.size(); ++k) {
        const int at = places.bounds[k];
        if (!places.StartMayEnd(at)) continue;
        const QString start = places.name.left(at);
        if (!ReadsAsAnother(rivals, start, {})) return TeamNameForm{start, QString(), true, true};
    }
    return std::nullopt;
}

// The shortest end that, after `start` and "…", prints no other name: nothing where none does.
std::optional<QString> TellingEnd(const CutPlaces& places, const std::vector<QStringView>& rivals,
                                  const QString& start) {
    QString last;
    for (std::size_t k = places.bounds.size() - 1; k-- > 0;) {
        const int at = places.bounds[k];
        if (!places.LeavesOutALetter(static_cast<int>(start.size()), at)) return std::nullopt;
        const QString end = places.EndFrom(at);
        if (end.isEmpty() || end == last) continue;
        last = end;
        if (!ReadsAsAnother(rivals, start, end)) return end;
    }
    return std::nullopt;
}

TeamNameForm ToldApartForm(const CTeam& team, const std::vector<QStringView>& rivals) {
    const CutPlaces places(team.m_Name);
    std::optional<TeamNameForm> told = ToldApartEndCut(places, rivals);
    if (places.firstWord < team.m_Name.size() && places.StartMayEnd(places.firstWord)) {
        const QString start = places.name.left(places.firstWord);
        if (std::optional<QString> end = TellingEnd(places, rivals, start)) {
            // Taken back to the start of its word, as a reader takes in a name by its words.
            const qsizetype at = team.m_Name.size() - end->size();
            const qsizetype word = team.m_Name.lastIndexOf(u' ', at - 1) + 1;
            if (word < at && word > places.firstWord &&
                places.LeavesOutALetter(places.firstWord, static_cast<int>(word)))
                end = places.EndFrom(static_cast<int>(word));
            // A cut in the middle is for names that differ towards their end: its end a word or more, and
            // shorter than the start that tells the team, where one does.
            const bool words = team.m_Name[team.m_Name.size() - end->size() - 1] == u' ';
            if (!told || (words && start.size() + end->size() < told->start.size()))
                told = TeamNameForm{start, *end, true, true};
        }
    }
    return told ? *told : TeamNameForm{team.m_Name, QString(), false, true};
}

// What a cut keeps of a name with its "…", isolated where the name is.
QString CutField(const QString& cut, bool isolate) {
    return isolate ? CutIsolated(cut) : WithIsolatesClosed(cut);
}

// The team's name found in the text drawn for it, with what stands before and after it, and whether the
// name is isolated in it: the text is put together again around the name or what a cut kept of it, so the
// isolate is added once, around what is printed, and never searched for again.
struct NameInText {
    QString before;
    QString after;
    bool isolate = false;

    // A name the text isolates already is closed by the text's own isolate where it prints whole.
    QString Whole(const QString& name) const { return before + (isolate ? Isolated(name) : name) + after; }
    QString With(const QString& start, const QString& end = QString()) const {
        return before + CutField(WithEmbeddingsClosed(start) + kCut + end, isolate) + after;
    }
    // Where the name stands in the text Whole gives, past the isolate it opens.
    qsizetype NameStart() const { return before.size() + (isolate ? 1 : 0); }
};

std::optional<NameInText> FindTeamName(const CTeam& team, const QString& text) {
    const qsizetype at = team.m_Name.isEmpty() ? -1 : text.indexOf(team.m_Name);
    if (at < 0) return std::nullopt;
    return NameInText{text.left(at), text.mid(at + team.m_Name.size()), IsolatesField(text, at, team.m_Name.size())};
}

// The room a cut text has at the narrowest stretch: the slot less a blank's room after it.
int RoomForCut(ReportDc& dc, int slot) {
    return std::max(slot, 0) - NarrowestWidth(dc, QStringLiteral(" "));
}

// The largest of the counts from `fewest` to `most` for which `fits` holds, found by halving (what fits
// with a count fits with any fewer); nothing when not even the fewest fits.
template <typename Fits>
std::optional<std::size_t> MostThatFit(std::size_t fewest, std::size_t most, Fits fits) {
    if (fewest > most || !fits(fewest)) return std::nullopt;
    std::size_t fit = fewest;
    std::size_t tooMany = most + 1;
    while (tooMany - fit > 1) {
        const std::size_t middle = (fit + tooMany) / 2;
        if (fits(middle))
            fit = middle;
        else
            tooMany = middle;
    }
    return fit;
}

// The text with the name cut as given, drawn at the narrowest stretch.
CRepItem::FittedText Narrowest(ReportDc& dc, const QString& text) {
    return CRepItem::FittedText{text, std::min(dc.Font().stretch, CRepItem::kNarrowestStretch),
                                NarrowestWidth(dc, text)};
}

// Cut at its end: the longest start that fits, no shorter than the told-apart start.
std::optional<TeamNameForm> EndCut(ReportDc& dc, const CutPlaces& places, const NameInText& name, const QString& told,
                                   int room) {
    const std::vector<int>& bounds = places.bounds;
    const std::size_t fewest =
        static_cast<std::size_t>(std::lower_bound(bounds.begin(), bounds.end(), told.size()) - bounds.begin());
    const std::optional<std::size_t> kept = MostThatFit(fewest, bounds.size() - 2, [&](std::size_t k) {
        return NarrowestWidth(dc, name.With(places.StartBefore(bounds[k]))) <= room;
    });
    if (!kept) return std::nullopt;
    return TeamNameForm{places.StartBefore(bounds[*kept]), QString(), true, true};
}

// Cut in its middle: the shortest end that tells the team apart beside the longest start that fits with
// it, the end taken back to the start of its word where that still fits and tells; then, where the start
// ends inside a word, the start taken back to its last whole word and the end to as many whole words as
// fit, while that still tells it ("Thursday Night…Force A", "Royal Mail…A").
std::optional<TeamNameForm> MiddleCut(ReportDc& dc, const CutPlaces& places, const std::vector<QStringView>& rivals,
                                      const NameInText& name, int room) {
    const std::vector<int>& bounds = places.bounds;
    const QString& full = places.name;
    const std::size_t fewest =
        static_cast<std::size_t>(std::lower_bound(bounds.begin(), bounds.end(), places.firstWord) - bounds.begin());
    auto fits = [&](const QString& start, const QString& end) {
        return NarrowestWidth(dc, name.With(start, end)) <= room;
    };
    // The longest start that fits beside the end kept from `at`, ending on a letter or figure and leaving
    // one out before the end; its first word at least.
    auto longestStart = [&](int at) -> std::optional<QString> {
        const QString end = places.EndFrom(at);
        const std::size_t before =
            static_cast<std::size_t>(std::lower_bound(bounds.begin(), bounds.end(), at) - bounds.begin());
        if (before <= fewest) return std::nullopt;
        const std::optional<std::size_t> most =
            MostThatFit(fewest, before - 1, [&](std::size_t k) { return fits(places.StartBefore(bounds[k]), end); });
        if (!most) return std::nullopt;
        for (std::size_t k = *most + 1; k-- > fewest;)
            if (places.StartMayEnd(bounds[k]) && places.LeavesOutALetter(bounds[k], at))
                return places.StartBefore(bounds[k]);
        return std::nullopt;
    };
    auto tells = [&](const QString& start, int at) { return !ReadsAsAnother(rivals, start, places.EndFrom(at)); };
    // The ends from the shortest: each longer one is wider, and past one that leaves no room for the first
    // word none fits.
    const QString firstWord = places.StartBefore(places.firstWord);
    std::optional<std::pair<QString, int>> found;  // the start, and where the end starts
    QString last;
    for (std::size_t e = bounds.size() - 1; e-- > fewest + 1 && !found;) {
        const int at = bounds[e];
        const QString end = places.EndFrom(at);
        if (end.isEmpty() || end == last) continue;
        last = end;
        if (!places.LeavesOutALetter(places.firstWord, at) || !fits(firstWord, end)) break;
        if (const std::optional<QString> start = longestStart(at); start && tells(*start, at))
            found.emplace(*start, at);
    }
    if (!found) return std::nullopt;
    auto [start, at] = *found;
    // The end from the start of its word.
    if (at > 0 && full[at - 1].isLetterOrNumber()) {
        const int word = static_cast<int>(full.lastIndexOf(u' ', at - 1) + 1);
        if (word > places.firstWord)
            if (const std::optional<QString> wordStart = longestStart(word); wordStart && tells(*wordStart, word)) {
                start = *wordStart;
                at = word;
            }
    }
    // The start to its last whole word, the end to as many whole words as then fit.
    const int startEnd = static_cast<int>(start.size());
    if (startEnd < full.size() && full[startEnd].isLetterOrNumber()) {
        const QString wordStart = places.StartBefore(static_cast<int>(full.lastIndexOf(u' ', startEnd) + 1));
        if (wordStart.size() >= places.firstWord && places.StartMayEnd(static_cast<int>(wordStart.size()))) {
            std::optional<int> wordEnd;
            for (int from = at; from > wordStart.size(); --from) {
                if (from != at && full[from - 1] != u' ') continue;
                if (!places.LeavesOutALetter(static_cast<int>(wordStart.size()), from)) continue;
                if (!fits(wordStart, places.EndFrom(from))) break;
                if (tells(wordStart, from)) wordEnd = from;
            }
            if (wordEnd) {
                start = wordStart;
                at = *wordEnd;
            }
        }
    }
    return TeamNameForm{start, places.EndFrom(at), true, true};
}

// Cut twice, where not even the told-apart form fits: its first word, "…", the letters that tell it from the
// names that start as it does, from the start of the word where it parts from them, as many as fit, and "…"
// again ("Crown…Stri…" beside "Crown & Anchor Stars Tenpin Club"); where that does not fit, the first word
// shortened to the fewest letters that still tell it with them ("Plo…Kingp…"), as a forename gives way to its
// telling letters. A name so cut is no form a table should take, so it counts as none that tells the team; it
// only keeps a name the item could give no room from printing as its neighbours do. Nothing where not even
// those letters fit.
std::optional<TeamNameForm> TwiceCut(ReportDc& dc, const CutPlaces& places, const std::vector<QStringView>& rivals,
                                     const NameInText& name, int room) {
    const QString& full = places.name;
    if (places.firstWord >= full.size() || !places.StartMayEnd(places.firstWord)) return std::nullopt;
    const QString firstWord = places.StartBefore(places.firstWord);
    int parts = places.firstWord;
    for (const QStringView other : rivals) {
        if (!other.startsWith(firstWord)) continue;
        int common = 0;
        while (common < other.size() && common < full.size() && other[common] == full[common]) ++common;
        parts = std::max(parts, common);
    }
    if (parts >= full.size()) return std::nullopt;
    const int from = static_cast<int>(full.lastIndexOf(u' ', parts) + 1);
    if (from <= places.firstWord || !places.LeavesOutALetter(places.firstWord, from)) return std::nullopt;
    const std::vector<int>& bounds = places.bounds;
    auto middleTo = [&](int to) { return full.mid(from, to - from); };
    // A kept part ends on a letter or figure; the middle leaves one out after it.
    auto endsOnALetter = [&](int at) {
        const QChar last = full[PreviousBoundary(full, at)];
        return last.isLetterOrNumber() || last.isSurrogate();
    };
    auto middleMayEnd = [&](int to) { return endsOnALetter(to) && places.LeavesOutALetter(to, full.size()); };
    // No other name that starts with `start` holds the middle after it.
    auto tells = [&](const QString& start, int to) {
        const QString middle = middleTo(to);
        return std::none_of(rivals.begin(), rivals.end(), [&](QStringView other) {
            return other.startsWith(start) && other.indexOf(middle, start.size()) >= 0;
        });
    };
    auto fits = [&](const QString& start, int to) {
        return NarrowestWidth(dc, name.With(start, middleTo(to) + kCut)) <= room;
    };
    const std::size_t firstMiddle =
        static_cast<std::size_t>(std::upper_bound(bounds.begin(), bounds.end(), from) - bounds.begin());
    const std::size_t wordEnd =
        static_cast<std::size_t>(std::lower_bound(bounds.begin(), bounds.end(), places.firstWord) - bounds.begin());
    for (std::size_t s = wordEnd; s > 0; --s) {
        if (!endsOnALetter(bounds[s])) continue;
        const QString start = full.left(bounds[s]);
        std::size_t fewest = firstMiddle;
        while (fewest + 1 < bounds.size() && !(middleMayEnd(bounds[fewest]) && tells(start, bounds[fewest]))) ++fewest;
        if (fewest + 1 >= bounds.size() || !fits(start, bounds[fewest])) continue;
        const std::size_t most =
            *MostThatFit(fewest, bounds.size() - 2, [&](std::size_t k) { return fits(start, bounds[k]); });
        for (std::size_t k = most + 1; k-- > fewest;)
            if (middleMayEnd(bounds[k])) return TeamNameForm{start, middleTo(bounds[k]) + kCut, true, false};
    }
    return std::nullopt;
}

CRepItem::FittedText FitTeam(ReportDc& dc, const CTeam* team, const QString& text, int slot,
                             std::optional<TeamNameForm>* form) {
    if (form) form->reset();
    const std::optional<NameInText> name = team ? FindTeamName(*team, text) : std::nullopt;
    if (!name) return CRepItem::FitText(dc, text, slot);
    // Beside a lane or a mark, or alone, a name that could move them reads as a field of its own.
    const QString whole = name->Whole(team->m_Name);
    if (auto fitted = FitCondensed(dc, whole, slot)) {
        if (form) *form = TeamNameForm{team->m_Name, QString(), false, true};
        return *fitted;
    }
    const std::vector<QStringView> rivals = RivalNames(*team);
    const TeamNameForm told = ToldApartForm(*team, rivals);
    const CutPlaces places(team->m_Name);
    const int room = RoomForCut(dc, slot);
    std::optional<TeamNameForm> cut;
    if (const std::optional<TeamNameForm> endCut = ToldApartEndCut(places, rivals))
        cut = EndCut(dc, places, *name, endCut->start, room);
    if (!cut) cut = MiddleCut(dc, places, rivals, *name, room);
    if (cut) {
        if (form) *form = cut;
        return Narrowest(dc, name->With(cut->start, cut->end));
    }
    if (const std::optional<TeamNameForm> twice = TwiceCut(dc, places, rivals, *name, room)) {
        if (form) *form = twice;
        return Narrowest(dc, name->With(twice->start, twice->end));
    }
    // Not even the told-apart form fits: shortened as any text, which tells the team from nobody but keeps
    // to its slot; the item should have given it room. A name no cut tells apart prints so anyway, and is
    // told apart only while no other team's name starts as the shortened form does ("Tea…" beside "Team 1"
    // is not; a name two teams share is told by nothing, so any form of it does). A cut that reaches into
    // what stands before the name (a lane, a figure), or a slot that takes the whole text, keeps none of
    // the name, which tells it from no other team.
    const CRepItem::FittedText shortened = FitShortened(dc, whole, slot);
    if (form) {
        const qsizetype nameStart = name->NameStart();
        const bool keepsBefore = shortened.text.startsWith(QStringView(whole).left(nameStart));
        const qsizetype dots = shortened.text.indexOf(kCut, nameStart);
        const QString start = keepsBefore && dots >= 0 ? shortened.text.mid(nameStart, dots - nameStart) : QString();
        *form = TeamNameForm{start, QString(), true, !told.cut && !ReadsAsAnother(rivals, start, {})};
    }
    return shortened;
}

}  // namespace

TeamNameForm TeamToldApartForm(const CTeam& team) {
    return ToldApartForm(team, RivalNames(team));
}

QString TeamToldApart(const CTeam& team) {
    const std::optional<TeamNameForm> endCut = ToldApartEndCut(CutPlaces(team.m_Name), RivalNames(team));
    return endCut ? endCut->start : team.m_Name;
}

CRepItem::FittedText FitTeamName(ReportDc& dc, const CTeam* team, const QString& text, int slot,
                                 std::optional<TeamNameForm>* form) {
    return FitTeam(dc, team, text, slot, form);
}

int TeamToldApartRoom(ReportDc& dc, const CTeam& team, const QString& text) {
    const std::optional<NameInText> name = FindTeamName(team, text);
    if (!name) return NarrowestWidth(dc, text);
    const int whole = NarrowestWidth(dc, name->Whole(team.m_Name));
    const TeamNameForm told = TeamToldApartForm(team);
    if (!told.cut) return whole;
    return std::min(whole,
                    NarrowestWidth(dc, name->With(told.start, told.end)) + NarrowestWidth(dc, QStringLiteral(" ")));
}

void DrawTeamName(ReportDc& dc, int x, int y, const CTeam* team, const QString& text, int slot) {
    if (slot == 0) {
        if (!text.isEmpty()) dc.TextOut(x, y, text);
        return;
    }
    CRepItem::DrawFitted(dc, x, y, FitTeamName(dc, team, text, slot));
}

void DrawTeamNameRightAligned(ReportDc& dc, int x, int y, const CTeam* team, const QString& text, int slot) {
    if (slot == 0) {
        if (!text.isEmpty()) dc.TextOut(x - dc.GetTextExtent(text).width(), y, text);
        return;
    }
    const CRepItem::FittedText fitted = FitTeamName(dc, team, text, slot);
    CRepItem::DrawFitted(dc, x - fitted.width, y, fitted);
}

CRepItem::FittedText FitTeamNameBeside(ReportDc& dc, const CTeam* team, const QString& name, const QString& venue,
                                       int slot) {
    // The venue is the same on most lines and the name is the point of the line: the venue shortens
    // inside its brackets, then goes, before the name gives any letter; the name then takes the slot alone,
    // by the rule that tells every team apart.
    if (!venue.isEmpty())
        if (auto fitted = FitWithShortenedVenue(dc, name, venue, slot)) return *fitted;
    return FitTeamName(dc, team, name, slot);
}

std::pair<CRepItem::FittedText, CRepItem::FittedText> FitTeamNamesSideBySide(ReportDc& dc, const CTeam* first,
                                                                             const QString& firstText,
                                                                             const CTeam* second,
                                                                             const QString& secondText, int room) {
    auto floor = [&dc](const CTeam* team, const QString& text) {
        return team ? TeamToldApartRoom(dc, *team, text) : NarrowestWidth(dc, text);
    };
    const int firstWhole = TextWidth(dc, firstText);
    const int secondWhole = TextWidth(dc, secondText);
    const int firstFloor = floor(first, firstText);
    const int secondFloor = floor(second, secondText);
    auto fit = [&](int firstSlot) {
        return std::pair{FitTeamName(dc, first, firstText, firstSlot),
                         FitTeamName(dc, second, secondText, room - firstSlot)};
    };
    // Beside a long name a short one stays whole where the long one still keeps its told-apart form: it
    // needs little, and cutting it too would only make two names harder to read.
    if (firstWhole + secondWhole > room) {
        if (firstWhole <= secondWhole && firstWhole + secondFloor <= room) return fit(firstWhole);
        if (secondWhole < firstWhole && secondWhole + firstFloor <= room) return fit(room - secondWhole);
    }
    return fit(ShareRoom(firstWhole, firstFloor, secondWhole, secondFloor, room).first);
}
