#include "reports/text/TextFitting.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "platform/ReportDc.h"
#include "reports/CRepItem.h"
#include "reports/ReportGeometry.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextBoundaries.h"
#include "shown/ShownLeague.h"

int TextWidth(ReportDc& dc, const QString& text) {
    return dc.GetTextExtent(text).width();
}

void TextOutUnlessEmpty(ReportDc& dc, int x, int y, const QString& text) {
    if (!text.isEmpty()) dc.TextOut(x, y, text);
}

namespace {

// Where a mark that belongs to the text starts: a closing group in brackets after a blank (the captain's
// "(c)", a venue, a telephone number, a date), with the blanks before it. The text's length when it ends
// in none; 0 when the text is nothing but its mark. A mark is drawn whole or left out whole.
qsizetype NameMarkStart(const QString& text) {
    if (!text.endsWith(u')')) return text.size();
    // The bracket that opens the last one, brackets inside the group ("((01632) 960123)") paired off.
    qsizetype open = text.size() - 1;
    for (int depth = 0; open >= 0; --open) {
        if (text[open] == u')') ++depth;
        if (text[open] == u'(' && --depth == 0) break;
    }
    if (open < 0) return text.size();
    qsizetype start = open;
    while (start > 0 && text[start - 1] == u' ') --start;
    // A bracket inside a word ("Smith(s)") opens no mark.
    if (start > 0 && start == open) return text.size();
    return start;
}

// The lines a text breaks into between x and the right edge. Character counts are in whole
// characters: `bounds` holds the string index where each character starts, and the text's length.
std::vector<QString> WrapLines(ReportDc& dc, int x, const QString& text, int rightEdge) {
    if (text.isEmpty()) return {QString()};
    const std::vector<int> bounds = CharacterBoundaries(text);
    const int characters = static_cast<int>(bounds.size()) - 1;
    auto part = [&](int first, int count) { return text.mid(bounds[first], bounds[first + count] - bounds[first]); };

    std::vector<QString> lines;
    int start = 0;
    for (;;) {
        const int length = characters - start;
        // The characters that fit before the edge, summed in 64 bits: a line that starts near the end of the
        // range must not wrap round past it.
        int fit = 0;
        while (fit < length && static_cast<long long>(x) + TextWidth(dc, part(start, fit + 1)) <= rightEdge) ++fit;
        if (fit == length) {
            lines.push_back(part(start, length));
            return lines;
        }
        // The character at `fit` is the first that does not fit; a blank there or before it (but not at the
        // very start) ends the line, else the line breaks inside the word, after one character at least.
        int blank = fit;
        while (blank >= 1 && text[bounds[start + blank]] != u' ') --blank;
        const int inWord = std::max(1, fit);
        const int lineLength = blank >= 1 ? blank : inWord;
        lines.push_back(part(start, lineLength));
        start += blank >= 1 ? blank + 1 : inWord;
        // A break at the text's last blank leaves nothing over: no empty line follows.
        if (start >= characters) return lines;
    }
}

// The start of a venue's name kept inside its brackets, with "…" for the rest: a bracket the start opens is
// closed after the "…", so the brackets around the venue still pair ("(Lane 7 Bowl (Dock…))"); an opening
// bracket with nothing kept after it says nothing and goes.
QString ShortenedVenue(QString start) {
    start = start.trimmed();
    while (start.endsWith(u'(')) {
        start.chop(1);
        start = start.trimmed();
    }
    int open = 0;
    for (const QChar c : start) {
        if (c == u'(') ++open;
        if (c == u')' && open > 0) --open;
    }
    // An embedding or override typed into the venue and left open at the cut ends before the "…", which then
    // stands at the venue's reading end, as a name's does.
    return WithEmbeddingsClosed(start) + QStringLiteral("\u2026") + QString(open, u')');
}

constexpr BYTE kTitleCentred = 1;
constexpr BYTE kTitleRight = 2;

}  // namespace

std::optional<CRepItem::FittedText> FitCondensed(ReportDc& dc, const QString& text, int slot) {
    const ReportFont base = dc.Font();
    const int natural = TextWidth(dc, text);
    if (natural <= slot || text.isEmpty()) return CRepItem::FittedText{text, base.stretch, natural};
    // No stretch fits a text into a slot of no room, nor a text that takes none into less.
    if (natural <= 0 || slot <= 0) return std::nullopt;
    // Outline advances scale with the stretch, so the first guess is the proportion itself; a step or
    // two more covers the rounding. Each try is one measurement of the whole text.
    ReportFont condensed = base;
    const int narrowest = std::min(base.stretch, CRepItem::kNarrowestStretch);
    condensed.stretch = std::max(narrowest, static_cast<int>(static_cast<long long>(base.stretch) * slot / natural));
    dc.SelectFont(condensed);
    int width = TextWidth(dc, text);
    while (width > slot && condensed.stretch > narrowest) {
        --condensed.stretch;
        dc.SelectFont(condensed);
        width = TextWidth(dc, text);
    }
    dc.SelectFont(base);
    if (width > slot) return std::nullopt;
    return CRepItem::FittedText{text, condensed.stretch, width};
}

namespace {

CRepItem::FittedText FitPlain(ReportDc& dc, const QString& text, int slot);

// The longest start of the name, cut at one of `cuts` (places in the name, ascending, from `fewest` on, the
// name's length last), that fits the slot at the narrowest stretch with "…", the mark and a blank's room
// after them, found by halving the range of cuts, so the name is measured a few times whatever its length.
// Nothing when not even the cut at `fewest` fits. The context keeps its font.
std::optional<CRepItem::FittedText> ShortenedAt(ReportDc& dc, const QString& name, const QString& mark, int slot,
                                                const std::vector<int>& cuts, std::size_t fewest) {
    const ReportFont base = dc.Font();
    ReportFont condensed = base;
    condensed.stretch = std::min(base.stretch, CRepItem::kNarrowestStretch);
    dc.SelectFont(condensed);
    // A slot below nothing is no room at all, and keeps the subtraction in range.
    const int room = std::max(slot, 0) - TextWidth(dc, QStringLiteral(" "));
    auto shortened = [&](std::size_t cut) {
        QString start = name.left(cuts[cut]);
        while (start.endsWith(u' ')) start.chop(1);
        // A field isolated within the name keeps its end, so that the mark stays out of it.
        return WithCutField(QString(), WithIsolatesClosed(WithEmbeddingsClosed(start) + QStringLiteral("\u2026")),
                            mark);
    };
    std::size_t fits = fewest;
    std::size_t tooLong = cuts.size() - 1;
    std::optional<CRepItem::FittedText> fitted;
    if (fits < tooLong) {
        const QString fewestText = shortened(fits);
        const int fewestWidth = TextWidth(dc, fewestText);
        if (fewestWidth <= room) fitted = CRepItem::FittedText{fewestText, condensed.stretch, fewestWidth};
    }
    while (fitted && tooLong - fits > 1) {
        const std::size_t middle = (fits + tooLong) / 2;
        const QString candidate = shortened(middle);
        const int candidateWidth = TextWidth(dc, candidate);
        if (candidateWidth <= room) {
            fits = middle;
            fitted = CRepItem::FittedText{candidate, condensed.stretch, candidateWidth};
        } else {
            tooLong = middle;
        }
    }
    dc.SelectFont(base);
    return fitted;
}

// The longest start of the name, cut between any two characters, as ShortenedAt fits it. A mark stays only
// beside at least the name's first character; else it is left out whole and the name alone is fitted.
// Empty when not even "…" fits.
CRepItem::FittedText Shortened(ReportDc& dc, const QString& name, const QString& mark, int slot) {
    if (auto fitted = ShortenedAt(dc, name, mark, slot, CharacterBoundaries(name), mark.isEmpty() ? 0 : 1))
        return *fitted;
    // The mark goes whole rather than be cut, and the name takes the slot alone.
    if (!mark.isEmpty()) return FitPlain(dc, name, slot);
    // Not even "…" fits: nothing is drawn rather than something over its neighbour.
    return CRepItem::FittedText{QString(), dc.Font().stretch, 0};
}

}  // namespace

CRepItem::FittedText FitShortened(ReportDc& dc, const QString& text, int slot) {
    const qsizetype markAt = NameMarkStart(text);
    return Shortened(dc, text.left(markAt), text.mid(markAt), slot);
}

CRepItem::FittedText FitWholeWords(ReportDc& dc, const QString& text, int slot) {
    if (auto whole = FitCondensed(dc, text, slot)) return *whole;
    // The places a cut may take: the end of each word that holds a letter or figure (a dash standing
    // alone ends no start worth keeping), and the text's own end.
    std::vector<int> cuts{0};
    bool worded = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ' && worded) cuts.push_back(static_cast<int>(i));
        if (text[i] == u' ') worded = false;
        worded = worded || text[i].isLetterOrNumber();
    }
    cuts.push_back(static_cast<int>(text.size()));
    if (auto words = ShortenedAt(dc, text, QString(), slot, cuts, 1)) return *words;
    // Not even the first word fits: it is cut as any text, but only before a figure in it, which is left
    // out whole.
    const qsizetype blank = text.indexOf(u' ');
    QString first = blank < 0 ? text : text.left(blank);
    const auto figure = std::find_if(first.begin(), first.end(), [](QChar c) { return c.isDigit(); });
    first.truncate(figure - first.begin());
    std::vector<int> within = CharacterBoundaries(first);
    // All that is left of the word may stand before the "…": the last place is one ShortenedAt never takes.
    within.push_back(within.back());
    if (auto cut = ShortenedAt(dc, first, QString(), slot, within, 0)) return *cut;
    return CRepItem::FittedText{QString(), dc.Font().stretch, 0};
}

namespace {

// A text fitted by the rule with no shorter form of its own.
CRepItem::FittedText FitPlain(ReportDc& dc, const QString& text, int slot) {
    if (auto whole = FitCondensed(dc, text, slot)) return *whole;
    return FitShortened(dc, text, slot);
}

}  // namespace

CRepItem::FittedText CRepItem::FitText(ReportDc& dc, const QString& text, int slot) {
    return FitName(dc, text, QString(), slot);
}

CRepItem::FittedText CRepItem::FitName(ReportDc& dc, const QString& text, const QString& initialled, int slot) {
    if (auto whole = FitCondensed(dc, text, slot)) return *whole;
    const bool shorterForm = !initialled.isEmpty() && initialled != text;
    if (shorterForm)
        if (auto initial = FitCondensed(dc, initialled, slot)) return *initial;
    return FitShortened(dc, shorterForm ? initialled : text, slot);
}

void CRepItem::DrawFitted(ReportDc& dc, int x, int y, const FittedText& fitted) {
    if (fitted.text.isEmpty()) return;
    if (fitted.stretch == dc.Font().stretch) {
        dc.TextOut(x, y, fitted.text);
        return;
    }
    ReportFont condensed = dc.Font();
    condensed.stretch = fitted.stretch;
    const ReportFont base = dc.SelectFont(condensed);
    dc.TextOut(x, y, fitted.text);
    dc.SelectFont(base);
}

void CRepItem::DrawTextClipped(ReportDc& dc, int x, int y, const QString& text, int maxWidth) {
    if (maxWidth == 0) {
        TextOutUnlessEmpty(dc, x, y, text);
        return;
    }
    DrawFitted(dc, x, y, FitText(dc, text, maxWidth));
}

void CRepItem::DrawTextRightAligned(ReportDc& dc, int x, int y, const QString& text, int maxWidth) {
    if (maxWidth == 0) {
        TextOutUnlessEmpty(dc, x - TextWidth(dc, text), y, text);
        return;
    }
    const FittedText fitted = FitText(dc, text, maxWidth);
    DrawFitted(dc, x - fitted.width, y, fitted);
}

void CRepItem::DrawTextCentred(ReportDc& dc, int centreX, int y, const QString& text) {
    TextOutUnlessEmpty(dc, centreX - TextWidth(dc, text) / 2, y, text);
}

int CRepItem::DrawTextWrapped(ReportDc& dc, int x, int y, const QString& text, int rightEdge, int lineStep) {
    const std::vector<QString> lines = WrapLines(dc, x, text, rightEdge);
    for (const QString& line : lines) {
        TextOutUnlessEmpty(dc, x, y, line);
        y += lineStep;
    }
    return static_cast<int>(lines.size());
}

int CRepItem::DrawTextWrappedCentred(ReportDc& dc, int x, int y, const QString& text, int rightEdge,
                                     int lineStep) const {
    const int centre = kReportCentreLine;
    const std::vector<QString> lines = WrapLines(dc, x, text, rightEdge);
    for (const QString& line : lines) {
        DrawTextCentred(dc, centre, y, line);
        y += lineStep;
    }
    return static_cast<int>(lines.size());
}

std::vector<QString> WrappedLines(ReportDc& dc, int x, const QString& text, int rightEdge) {
    return WrapLines(dc, x, text, rightEdge);
}

int CRepItem::CountWrappedLines(ReportDc& dc, int x, const QString& text, int rightEdge) {
    return static_cast<int>(WrapLines(dc, x, text, rightEdge).size());
}

void CRepItem::DrawBox(ReportDc& dc, int x, int y, int width, int height) {
    dc.MoveTo(x, y);
    dc.LineTo(x + width, y);
    if (height == 0) return;
    dc.LineTo(x + width, y - height);
    dc.LineTo(x, y - height);
    dc.LineTo(x, y);
}

CRepItem::FittedText FitTextWithMark(ReportDc& dc, const QString& text, const QString& mark, int slot) {
    if (auto whole = FitCondensed(dc, text + mark, slot)) return *whole;
    return Shortened(dc, text, mark, slot);
}

std::optional<CRepItem::FittedText> FitWithShortenedVenue(ReportDc& dc, const QString& named, const QString& venue,
                                                          int slot) {
    // The fewest characters of a venue's name that say which venue it is; a venue of no more than that is
    // kept whole or left out, as shortening it would say nothing more than its whole name.
    constexpr int kFewestVenueCharacters = 3;
    // Where the name or the venue could move its neighbours, both are isolated: the name reads in its own
    // direction and the venue stays in its brackets after it rather than be read into it.
    const bool isolate = NeedsIsolating(named) || NeedsIsolating(venue);
    auto inBrackets = [&](const QString& shown) {
        return FieldOfLine(named, isolate) + QStringLiteral(" (") + FieldOfLine(shown, isolate) + QLatin1Char(')');
    };
    if (auto whole = FitCondensed(dc, inBrackets(venue), slot)) return whole;
    const std::vector<int> bounds = CharacterBoundaries(venue);
    const int characters = static_cast<int>(bounds.size()) - 1;
    if (characters <= kFewestVenueCharacters) return std::nullopt;
    const int room = std::max(slot, 0) - NarrowestWidth(dc, QStringLiteral(" "));
    auto shortened = [&](int kept) {
        return inBrackets(ShortenedVenue(venue.left(bounds[static_cast<std::size_t>(kept)])));
    };
    // The longest start that fits, found by halving between the fewest characters and the whole venue
    // (which did not fit): signed counts, so the range only narrows and the search ends.
    if (NarrowestWidth(dc, shortened(kFewestVenueCharacters)) > room) return std::nullopt;
    int fits = kFewestVenueCharacters;
    int tooLong = characters;
    while (tooLong - fits > 1) {
        const int middle = fits + (tooLong - fits) / 2;
        if (NarrowestWidth(dc, shortened(middle)) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return FitCondensed(dc, shortened(fits), slot);
}

int NarrowestWidth(ReportDc& dc, const QString& text) {
    const ReportFont base = dc.Font();
    ReportFont condensed = base;
    condensed.stretch = std::min(base.stretch, CRepItem::kNarrowestStretch);
    dc.SelectFont(condensed);
    const int width = TextWidth(dc, text);
    dc.SelectFont(base);
    return width;
}

std::vector<QString> WordLines(ReportDc& dc, const QString& text, int slot) {
    std::vector<QString> lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.empty() && NarrowestWidth(dc, lines.back() + u' ' + word) <= slot)
            lines.back() += u' ' + word;
        else
            lines.push_back(word);
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::vector<CRepItem::FittedText> NumberLines(ReportDc& dc, const QString& number, int slot) {
    if (auto whole = FitCondensed(dc, number, slot)) return {*whole};
    const ReportFont base = dc.Font();
    ReportFont narrowest = base;
    narrowest.stretch = std::min(base.stretch, CRepItem::kNarrowestStretch);
    std::vector<CRepItem::FittedText> lines;
    for (const QString& groups : WordLines(dc, number, slot)) {
        if (auto fitted = FitCondensed(dc, groups, slot)) {
            lines.push_back(*fitted);
            continue;
        }
        dc.SelectFont(narrowest);
        const std::vector<QString> parts = WrapLines(dc, 0, groups, slot);
        dc.SelectFont(base);
        // A character wider than the slot itself still prints, at the narrowest, rather than be lost.
        for (const QString& part : parts)
            lines.push_back(FitCondensed(dc, part, slot)
                                .value_or(CRepItem::FittedText{part, narrowest.stretch, NarrowestWidth(dc, part)}));
    }
    return lines;
}

std::pair<int, int> ShareRoom(int firstWhole, int firstNarrowest, int secondWhole, int secondNarrowest, int room) {
    // Worked out in 64 bits, so that no room or width near either end of int's range overflows; a room
    // below nothing is no room, and no text takes less than none.
    const long long space = std::max(room, 0);
    const long long firstAll = std::max(firstWhole, 0);
    const long long secondAll = std::max(secondWhole, 0);
    const long long firstLeast = std::max(firstNarrowest, 0);
    const long long secondLeast = std::max(secondNarrowest, 0);
    const long long whole = firstAll + secondAll;
    long long first = 0;
    if (whole <= space) {
        first = space - secondAll;
    } else if (firstLeast + secondLeast <= space) {
        // In proportion to the widths, so that both are narrowed about alike.
        first = std::clamp(space * firstAll / whole, firstLeast, space - secondLeast);
    } else {
        first = std::min(firstLeast, std::max(space / 2, space - secondLeast));
    }
    return {static_cast<int>(first), static_cast<int>(space - first)};
}

std::pair<int, int> SideBySideSlots(ReportDc& dc, const QString& first, const QString& second, int room) {
    const int firstWhole = TextWidth(dc, first);
    const int secondWhole = TextWidth(dc, second);
    // Narrowed widths are measured only when the two do not fit whole.
    const bool whole = static_cast<long long>(firstWhole) + secondWhole <= room;
    return ShareRoom(firstWhole, whole ? firstWhole : NarrowestWidth(dc, first), secondWhole,
                     whole ? secondWhole : NarrowestWidth(dc, second), room);
}

std::pair<CRepItem::FittedText, CRepItem::FittedText> FitSideBySide(ReportDc& dc, const QString& first,
                                                                    const QString& second, int room) {
    const auto [firstSlot, secondSlot] = SideBySideSlots(dc, first, second, room);
    return {CRepItem::FitText(dc, first, firstSlot), CRepItem::FitText(dc, second, secondSlot)};
}

std::pair<CRepItem::FittedText, CRepItem::FittedText> FitTextBeforeItsCaption(ReportDc& dc, const QString& text,
                                                                              const QString& caption, int room,
                                                                              int gap) {
    using Fitted = std::pair<CRepItem::FittedText, CRepItem::FittedText>;
    const int shared = room - gap;
    auto captionAlone = [&]() -> std::optional<Fitted> {
        if (!text.isEmpty()) return std::nullopt;
        return Fitted{CRepItem::FittedText{text, dc.Font().stretch, 0}, CRepItem::FitText(dc, caption, room)};
    };
    auto bothWhole = [&]() -> std::optional<Fitted> {
        const int textWidth = dc.GetTextExtent(text).width();
        const int captionWidth = dc.GetTextExtent(caption).width();
        if (textWidth + captionWidth > shared) return std::nullopt;
        return Fitted{CRepItem::FittedText{text, dc.Font().stretch, textWidth},
                      CRepItem::FittedText{caption, dc.Font().stretch, captionWidth}};
    };
    auto narrowedAlike = [&]() -> std::optional<Fitted> {
        if (NarrowestWidth(dc, text) + NarrowestWidth(dc, caption) > shared) return std::nullopt;
        return FitSideBySide(dc, text, caption, shared);
    };
    auto textGivesWay = [&] {
        const int captionSlot = std::min(shared, NarrowestWidth(dc, caption));
        return Fitted{CRepItem::FitText(dc, text, shared - captionSlot), CRepItem::FitText(dc, caption, captionSlot)};
    };
    return FirstFormThatHolds(captionAlone, bothWhole, narrowedAlike, textGivesWay);
}

int EmWidth(const ReportDc& dc) {
    // A negative height is the em itself; a positive one the whole cell, a little more.
    const int height = dc.Font().height;
    if (height < 0) return -height;
    return height > 0 ? height : -kDefaultFontHeight;
}

void DrawTitleCentred(ReportDc& dc, int centreX, int y, const QString& text, int slot) {
    const CRepItem::FittedText fitted = CRepItem::FitText(dc, text, slot);
    CRepItem::DrawFitted(dc, centreX - fitted.width / 2, y, fitted);
}

void DrawTitleAligned(ReportDc& dc, BYTE align, int left, int right, int y, const QString& text) {
    // The span in 64 bits, as margins far apart would overflow it; crossed margins leave no room.
    const long long span = static_cast<long long>(right) - left;
    const int room = static_cast<int>(std::clamp<long long>(span, 0, std::numeric_limits<int>::max()));
    switch (align) {
        case kTitleCentred:
            DrawTitleCentred(dc, static_cast<int>(left + span / 2), y, text, room);
            break;
        case kTitleRight:
            CRepItem::DrawTextRightAligned(dc, right, y, text, std::max(1, room));
            break;
        default:
            CRepItem::DrawTextClipped(dc, left, y, text, std::max(1, room));
    }
}
