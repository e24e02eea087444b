#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/Archive.h"
#include "platform/Types.h"
#include "reports/RepItemKind.h"

class CFontData;
class ShownLeague;
class HtmlContent;
class HtmlWriter;
class LayoutRounds;
class ReportDc;
struct PrintInfo;
template <typename T>
class ObjectList;

// reports/ holds the report items, the layout and the drawing helpers; shown/ holds the state they read
// (what is shown, of which league); displays/ lays the items of each display out on pages and draws them.

// The base of every report item: what kind it is, where it stands on which page, and the operations
// every item answers. An item lives in one list (a layout or a display list), which owns it.
//
// The virtual operations keep the order the items have always had: class name, destructor, Serialize,
// CopyBase, GetName, GetHeight, WriteHTML, Draw, Edit, ApplyDefaultFonts, Prepare, TakeLayoutRound,
// BreakOff, BreaksOnlyTallerThanAPage, CarryCaptions.
class CRepItem : public Serializable {
public:
    static constexpr const char* kClassName = "CRepItem";

    // An item of kind 0 on page 1; the archive makes plain items this way.
    CRepItem() = default;
    explicit CRepItem(RepItemKind kind) : m_Kind(static_cast<BYTE>(kind)) {}
    ~CRepItem() override = default;
    // Items are copied through CopyBase and their classes' CopyFrom, never sliced by assignment: only a
    // class's own copy (see CopySettings) copies the base along with the rest.

    // Item classes without a stored record of their own answer with this name.
    const char* GetClassName() const override { return kClassName; }
    // The kind byte alone.
    void Serialize(Archive& ar) override;
    // Kind, page, spare byte, document, position and the generated flag.
    virtual void CopyBase(const CRepItem& other);
    // The name the layout editor lists the item by.
    virtual QString GetName() const;
    // The item's vertical extent in twips, negative (downwards). May measure fonts on the context, so it
    // is called with the context that will be drawn on.
    virtual int GetHeight(ReportDc& dc);
    virtual void WriteHTML(HtmlWriter& html);
    virtual void Draw(ReportDc& dc, const PrintInfo& info);
    // Lets the user change the item's settings.
    virtual void Edit();
    // Takes the document's default report fonts for the item's kind.
    virtual void ApplyDefaultFonts();
    // Works out what the item shows before the lay-out. Report preparation calls it for each item of the
    // layout in list order, after the item's m_Shown is set: it may read and change what `shown` holds
    // (rankings, the competition shown) as it goes, and may append generated rows to `items`, the
    // layout's own list. `layingOutFor` is the context the report is laid out for, on which a table whose
    // rows depend on how its texts fit (how many across) measures them; null where nothing is laid out
    // (an HTML export), and the table keeps its settings. Most kinds have nothing to work out.
    virtual void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor);
    // Takes the round the item shows from the report's lay-out, which calls it for each item in list order
    // as it places the item. Only the kinds that show a round of their own take one.
    virtual void TakeLayoutRound(LayoutRounds& rounds);
    // For a table drawn as one item that may run over pages: keeps in this item the rows whose ink stands
    // within `room` twips below its top (negative, as heights run), its height then theirs, and gives the
    // rest of the table as a generated item that carries it on from the next row. Null where the item does
    // not break there: it fits, it is no such table, or not even its first row fits. The stacked lay-out
    // asks it of an item that would pass the bottom limit; a table of generated rows breaks between them.
    virtual std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room);
    // Whether a table that breaks (BreakOff) moves to the next page whole where that page holds it, as an
    // item always did, and breaks only where it is taller than a page; else it breaks at any page's foot.
    virtual bool BreaksOnlyTallerThanAPage() const;
    // For a row of a table whose rows run on over pages, each a generated item after the table's own:
    // whether the row opens a page the table runs on to, and so draws the table's column captions above
    // itself, its height counting them, so that no page shows the rows under nothing. The stacked lay-out
    // tells every item it places, `opensPage` set only for a row a page break moved to the top of the next
    // page. Returns whether the row carries captions there: most kinds have none to carry.
    virtual bool CarryCaptions(bool opensPage);

    // The name of a kind as the kind table gives it: "Standings" to "Average Busters" for kinds 2 to 22,
    // "Unknown" for every other kind.
    static QString KindName(BYTE kind);
    // Whether an item of this kind may stand in a report layout (kinds 2 to 22).
    static bool IsLayoutKind(BYTE kind);

    // ---- Drawing helpers shared by every item. Text goes in the context's selected font and text colour,
    // its cell's top-left corner at (x, y). A width limit of 0 means none. Texts are shortened and broken
    // between whole characters only, never inside a surrogate pair. ----

    // A name, team name or heading text made to fit its slot (the room up to the next thing on its line):
    // unchanged when it fits; else the same face condensed, down to kNarrowestStretch; only when that is
    // still too wide, shortened to end with "…" inside the slot, a mark of the name's own (" (c)") kept
    // whole after the cut, and a blank's width left free after it so that the "…" never runs into what
    // follows. Figures never go through here.
    struct FittedText {
        QString text;
        int stretch = 100;  // of the selected font, per cent
        int width = 0;      // as drawn
    };
    static constexpr int kNarrowestStretch = 75;
    static FittedText FitText(ReportDc& dc, const QString& text, int slot);
    // A name an item keeps as text: as FitText, with `initialled` the shorter form tried before the cut
    // (empty: none). A bowler's name goes by the bowler rule (reports/text/BowlerNames.h).
    static FittedText FitName(ReportDc& dc, const QString& text, const QString& initialled, int slot);
    // Draws a fitted text with its cell's top-left corner at (x, y), condensed as it was fitted.
    static void DrawFitted(ReportDc& dc, int x, int y, const FittedText& fitted);
    // The text fitted to maxWidth and drawn from x; a width of 0 draws it as it is.
    static void DrawTextClipped(ReportDc& dc, int x, int y, const QString& text, int maxWidth = 0);
    // The text fitted to maxWidth and drawn to end at x; a width of 0 draws it as it is.
    static void DrawTextRightAligned(ReportDc& dc, int x, int y, const QString& text, int maxWidth = 0);
    // Centres the text on centreX (its start is centreX less half its width, truncated).
    static void DrawTextCentred(ReportDc& dc, int centreX, int y, const QString& text);
    // Breaks the text into lines between x and rightEdge, at the last blank that lets a line fit (or,
    // in a word too long for the line, after the character that passes the edge), each line at x and
    // the next lineStep lower (negative moves down). Returns the number of lines; an empty text is one.
    static int DrawTextWrapped(ReportDc& dc, int x, int y, const QString& text, int rightEdge, int lineStep);
    // The lines DrawTextWrapped would draw, each centred on the page's centre line.
    int DrawTextWrappedCentred(ReportDc& dc, int x, int y, const QString& text, int rightEdge, int lineStep) const;
    static int CountWrappedLines(ReportDc& dc, int x, const QString& text, int rightEdge);
    // The top edge from (x, y) to the right, and with a height other than 0 the other three sides down to
    // y - height, in the selected pen.
    static void DrawBox(ReportDc& dc, int x, int y, int width, int height);

    // ---- Points texts. A value is held in half points, or in hundredths where Petersen points make the
    // match points of a competition hundredths (see PointsHeldInHundredths). ----

    // Points of the competition the document is showing.
    QString FormatPoints(int value) const;
    // As FormatPoints, but a half-point 0 is a single blank.
    QString FormatPointsOrBlank(int value) const;
    QString FormatScratchPoints(int value) const;
    QString FormatHandicapPoints(int value) const;

    // ---- HTML table cells and blocks of one text in a report font. The face name goes in escaped; the
    // content keeps the program's markup and the league's text apart (a plain string is league text). ----
    static void WriteHtmlCellLeft(HtmlWriter& html, const CFontData& font, const HtmlContent& text);
    static void WriteHtmlCellCentre(HtmlWriter& html, const CFontData& font, const HtmlContent& text);
    static void WriteHtmlCellRight(HtmlWriter& html, const CFontData& font, const HtmlContent& text);
    static void WriteHtmlDivLeft(HtmlWriter& html, const CFontData& font, const HtmlContent& text);
    static void WriteHtmlDivCentre(HtmlWriter& html, const CFontData& font, const HtmlContent& text);
    static void WriteHtmlDivRight(HtmlWriter& html, const CFontData& font, const HtmlContent& text);
    // The block of an item's alignment setting: 1 centred, 2 right, any other left.
    static void WriteHtmlDivAligned(HtmlWriter& html, BYTE align, const CFontData& font, const HtmlContent& text);

    ShownLeague* m_Shown = nullptr;  // not owned; set again by every layout pass, null after reading
    std::int32_t m_X = 0;            // twips
    std::int32_t m_Y = 0;            // twips, negative downwards
    BYTE m_Kind = 0;                 // RepItemKind
    int m_Page = 1;                  // never stored; wider than the old byte so that long displays do not wrap
    BYTE m_Spare = 0;
    BOOL m_Generated = FALSE;  // made by a layout pass, deleted before the next one and never stored

protected:
    CRepItem(const CRepItem&) = default;
    CRepItem& operator=(const CRepItem&) = default;

    // Which members of the base a class's copy takes.
    enum class BaseCopy {
        KindAndPage,  // kind, page and spare byte; the copy keeps its own document, position and flag
        None,         // nothing of the base
    };

    // to := from, through the class's own member-wise assignment, so that a member added to the class is
    // copied without anyone having to remember it; of the base only what `base` names. Classes whose copy
    // leaves settings behind name them in CopySettingsExcept.
    template <typename T>
    static void CopySettings(T& to, const T& from, BaseCopy base = BaseCopy::KindAndPage) {
        if (&to == &from) return;
        const CRepItem kept(static_cast<const CRepItem&>(to));
        to = from;
        static_cast<CRepItem&>(to).KeepBase(kept, base);
    }
    // CopySettings, but the copy keeps its own value of each member named (members of T itself).
    template <typename T, typename... Members>
    static void CopySettingsExcept(T& to, const T& from, BaseCopy base, Members T::*... leftBehind) {
        if (&to == &from) return;
        std::tuple<Members...> kept{to.*leftBehind...};
        CopySettings(to, from, base);
        // Moved back, so that what the assignment copied is released, not kept as spare capacity.
        std::apply([&](Members&... values) { ((to.*leftBehind = std::move(values)), ...); }, kept);
    }

    // The part of the base that a layout copy takes: kind, page and spare byte.
    void CopyKindAndPage(const CRepItem& other);
    // Writes the kind byte, or reads it and refuses a kind other than the one the class was built with:
    // the layouts treat an item by its kind, so a record of one class carrying another's kind is damage.
    void SerializeKind(Archive& ar);
    // font := the document's default font of the slot, when the item has a document that has the slot.
    // Returns whether it copied.
    bool CopyDefaultFont(CFontData& font, int slot) const { return CopyDefaultFont(m_Shown, font, slot); }
    // The same from a league the item keeps apart from m_Shown.
    static bool CopyDefaultFont(const ShownLeague* shown, CFontData& font, int slot);

private:
    // Puts back the members of the base a copy does not take, as `kept` held them.
    void KeepBase(const CRepItem& kept, BaseCopy base);
};
