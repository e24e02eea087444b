#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Types.h"
#include "reports/CRepItem.h"

class ReportDc;

// Texts fitted by the one rule of CRepItem::FitText where a line holds more than one of them, where a
// figure or a mark inside a text must stay whole, and where a title a secretary typed must keep within
// the margins. Texts go in the context's selected font.

// The text's width in the context's selected font, as it would be drawn.
int TextWidth(ReportDc& dc, const QString& text);
// Draws the text unless it is empty, so that a blank field leaves no call on the page.
void TextOutUnlessEmpty(ReportDc& dc, int x, int y, const QString& text);

// The lines CRepItem::DrawTextWrapped breaks the text into between x and the right edge, for an item that
// draws some of them on one page and the rest on the next.
std::vector<QString> WrappedLines(ReportDc& dc, int x, const QString& text, int rightEdge);

// The text at the widest stretch, from the selected font's down to the narrowest, at which it fits the
// slot; nothing when it does not fit even at the narrowest. The context keeps its font.
std::optional<CRepItem::FittedText> FitCondensed(ReportDc& dc, const QString& text, int slot);

// The text shortened to end with "…" inside the slot at the narrowest stretch, a blank's room left after
// it, a closing mark in brackets (" (c)", a venue, a date) kept whole beside at least its first character
// or else left out whole; empty when not even "…" fits. The context keeps its font.
CRepItem::FittedText FitShortened(ReportDc& dc, const QString& text, int slot);

// A text fitted as FitText fits it, but cut only at the end of a word, so that a figure in it (a season,
// "2025/26") is kept whole or left out whole: never "League 2…". Where not even its first word fits, that
// word is cut as any text, before a figure in it.
CRepItem::FittedText FitWholeWords(ReportDc& dc, const QString& text, int slot);

// A text with a mark after it that is drawn whole or left out whole (a telephone number, a date): as
// FitText, the text giving way first; the mark stays beside at least the text's first character, else it
// is left out and the text takes the slot alone.
CRepItem::FittedText FitTextWithMark(ReportDc& dc, const QString& text, const QString& mark, int slot);

// A name as printed (`named`) with a venue beside it in brackets: whole, or where that does not fit, the
// venue's first characters inside the brackets (three at least) and "…", a blank's room after the whole at
// the narrowest stretch; condensed into the slot. Nothing when not even that fits.
std::optional<CRepItem::FittedText> FitWithShortenedVenue(ReportDc& dc, const QString& named, const QString& venue,
                                                          int slot);

// The text's width at the narrowest stretch fitting may give it.
int NarrowestWidth(ReportDc& dc, const QString& text);

// A heading broken between its words into lines that each fit the slot at the narrowest stretch, for a
// heading that is never cut; a word wider than that stands on a line of its own.
std::vector<QString> WordLines(ReportDc& dc, const QString& text, int slot);

// A number that is data (a telephone number): never cut. On one line, condensed where it must be, where it fits
// the slot; else broken between its groups at its blanks into lines that each fit at the narrowest stretch, and a
// group no line holds so broken between its characters. Every line condensed into the slot where it must be.
std::vector<CRepItem::FittedText> NumberLines(ReportDc& dc, const QString& number, int slot);

// How two texts on one line share the room between them, given their widths whole and at the narrowest:
// each whole when both fit; else both narrowed alike when they fit so; else each keeps at least half of
// the room, the one that needs less leaving the rest to the other. The two slots.
std::pair<int, int> ShareRoom(int firstWhole, int firstNarrowest, int secondWhole, int secondNarrowest, int room);

// The slots of two texts sharing the room between them, as ShareRoom shares it.
std::pair<int, int> SideBySideSlots(ReportDc& dc, const QString& first, const QString& second, int room);

// Two texts fitted to the room they share, as ShareRoom shares it.
std::pair<CRepItem::FittedText, CRepItem::FittedText> FitSideBySide(ReportDc& dc, const QString& first,
                                                                    const QString& second, int room);

// A text and the caption after it that names its line (a total row's "Signed" before "Total Scr"), on one
// line in `room`, `gap` apart, each in the first form that holds: the caption alone, narrowed if it must, where
// there is no text; both whole where they fit; both narrowed alike (FitSideBySide) where they fit so; else the
// caption in its narrowest form and the text giving way in what is left. The text first, the caption second.
std::pair<CRepItem::FittedText, CRepItem::FittedText> FitTextBeforeItsCaption(ReportDc& dc, const QString& text,
                                                                              const QString& caption, int room,
                                                                              int gap);

// The selected font's em: the least gap that keeps two columns of its texts clearly apart.
int EmWidth(const ReportDc& dc);

// A title fitted to the slot and centred on centreX.
void DrawTitleCentred(ReportDc& dc, int centreX, int y, const QString& text, int slot);

// A title a secretary typed, kept between left and right: alignment 1 centred between them, 2 ending at
// right, any other starting at left.
void DrawTitleAligned(ReportDc& dc, BYTE align, int left, int right, int y, const QString& text);
