#pragma once

// The fonts a secretary sets by hand, and which displays and layouts each moves: for the every-font test and
// the page dump (tools/pagedump), which set each font on its own and draw again what it moves.

#include <QHash>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "app/EveryPageFixture.h"
#include "league/FontSlot.h"
#include "league/NameTables.h"
#include "platform/QtReportDc.h"

namespace every_page {

// A font a secretary sets by hand: each of the league's report fonts, the venues' and the recap sheets' own,
// and each layout's heading font.
struct FontPlace {
    QString name;
    std::function<CFontData&(CQuorvelDoc&)> font;
    bool general = false;  // one of the general fonts, whose faces and sizes the menus' displays take
    bool recap = false;    // one of the recap sheet's, set in the style's own font chooser
};

inline std::vector<FontPlace> FontPlaces(CQuorvelDoc& doc) {
    std::vector<FontPlace> places;
    for (int slot = 0; slot < FontSlot::kCount; ++slot) {
        auto& font = doc.m_pFontSlots[static_cast<std::size_t>(slot)];
        if (!font) font = std::make_unique<CFontData>();
        // As the fonts dialog names the slot; the number tells apart the slots that share a name there.
        const QString name =
            QStringLiteral("%1 (font slot %2)").arg(kFontSlotNames[static_cast<std::size_t>(slot)]).arg(slot);
        places.push_back(
            {name, [slot](CQuorvelDoc& d) -> CFontData& { return *d.m_pFontSlots[static_cast<std::size_t>(slot)]; },
             slot == FontSlot::GeneralDetail || slot == FontSlot::GeneralHeader});
    }
    places.push_back(
        {QStringLiteral("venue header"), [](CQuorvelDoc& d) -> CFontData& { return d.m_VenueHeaderFont; }});
    places.push_back(
        {QStringLiteral("venue detail"), [](CQuorvelDoc& d) -> CFontData& { return d.m_VenueDetailFont; }});
    places.push_back({QStringLiteral("recap header"),
                      [](CQuorvelDoc& d) -> CFontData& { return d.m_pScoreSheetStyle->m_HeaderFont; }, false, true});
    places.push_back({QStringLiteral("recap names"),
                      [](CQuorvelDoc& d) -> CFontData& { return d.m_pScoreSheetStyle->m_NameFont; }, false, true});
    for (int f = 0; f < doc.m_ReportForms.GetCount(); ++f)
        places.push_back({QStringLiteral("layout %1 heading").arg(doc.m_ReportForms[f]->m_Name),
                          [f](CQuorvelDoc& d) -> CFontData& { return d.m_ReportForms[f]->m_HeadingFont; }});
    return places;
}

// Every layout item takes the league's fonts afresh, as a new one does.
inline void ApplyDefaultFontsToLayouts(CQuorvelDoc& doc) {
    for (CRepForm* form : doc.m_ReportForms)
        for (CRepItem* item : form->m_Items)
            if (!item->m_Generated) {
                item->m_Shown = &doc;
                item->ApplyDefaultFonts();
            }
}

// Where a display's pages put each text and each rule, and in which face, size, weight, slant and stretch
// each text is: drawn through the real metrics without painting, to tell whether a font moved a page. The
// colour is left out: an item may draw a font in an ink of its own.
class PlacingDc : public QtReportDc {
public:
    explicit PlacingDc(QPainter& idle) : QtReportDc(idle, true) {}
    std::size_t placed = 0;

protected:
    void PaintText(int x, int y, const QString& text, const ReportRect* clip) override {
        const ReportFont& font = Font();
        placed = qHashMulti(placed, x, y, text, font.faceName, font.height, font.weight, font.italic, font.stretch,
                            font.underline, clip ? qHashMulti(0, clip->left, clip->top, clip->right, clip->bottom) : 0);
    }
    void PaintLine(QPoint from, QPoint to) override {
        placed = qHashMulti(placed, from.x(), from.y(), to.x(), to.y(), Pen().width);
    }
    void PaintPolyline(std::span<const QPoint> points) override {
        for (const QPoint& point : points) placed = qHashMulti(placed, point.x(), point.y());
    }
    void PaintRectangle(const ReportRect& rect) override {
        placed = qHashMulti(placed, rect.left, rect.top, rect.right, rect.bottom, Pen().width);
    }
    void PaintFill(const ReportRect& rect, const ReportBrush&) override {
        placed = qHashMulti(placed, rect.left, rect.top, rect.right, rect.bottom);
    }
};

// A font's pages are found by what the font moves: every display and layout is drawn, without painting, at
// the league's fonts and again at a change, and those whose pages put a text or a rule elsewhere, or print a
// text in another face, size or style, are the font's.
class EveryFontFixture : public EveryPageFitsTest {
protected:
    // Where every page of the display shown puts what it prints.
    std::size_t Placing() {
        QPainter idle;
        std::size_t placing = qHash(view.m_PageCount);
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            PlacingDc dc(idle);
            view.OnDraw(dc);
            placing = qHashMulti(placing, dc.placed);
        }
        return placing;
    }

    // Where every display and layout puts its pages, by name.
    std::map<QString, std::size_t> Placings() {
        std::map<QString, std::size_t> placings;
        ShowEveryDisplay({}, [&](const QString& name, const CRepForm*) { placings[name] = Placing(); });
        return placings;
    }
};

}  // namespace every_page
