#pragma once

// The fonts a secretary sets by hand, and which display and layout prints in each: for the every-font test
// and the page dump (tools/pagedump), which set each font on its own and draw again what prints in it.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/EveryPageFixture.h"
#include "league/FontSlot.h"
#include "league/NameTables.h"

namespace every_page {

// A font a secretary sets by hand: each of the league's report fonts, the venues' and the recap sheets' own,
// and each layout's heading font.
struct FontPlace {
    QString name;
    std::function<CFontData&(CQuorvelDoc&)> font;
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
            {name, [slot](CQuorvelDoc& d) -> CFontData& { return *d.m_pFontSlots[static_cast<std::size_t>(slot)]; }});
    }
    places.push_back(
        {QStringLiteral("venue header"), [](CQuorvelDoc& d) -> CFontData& { return d.m_VenueHeaderFont; }});
    places.push_back(
        {QStringLiteral("venue detail"), [](CQuorvelDoc& d) -> CFontData& { return d.m_VenueDetailFont; }});
    places.push_back({QStringLiteral("recap header"),
                      [](CQuorvelDoc& d) -> CFontData& { return d.m_pScoreSheetStyle->m_HeaderFont; }});
    places.push_back(
        {QStringLiteral("recap names"), [](CQuorvelDoc& d) -> CFontData& { return d.m_pScoreSheetStyle->m_NameFont; }});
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

class EveryFontFixture : public EveryPageFitsTest {
protected:
    // The names of the displays and layouts that print in each place's font, place by place: found by
    // painting every page once with each font in a colour of its own. The league's layouts left with its
    // fonts, in their own colours again.
    std::vector<QStringList> DisplaysPrintingIn(const std::vector<FontPlace>& places) {
        std::vector<QStringList> printedIn(places.size());
        for (std::size_t p = 0; p < places.size(); ++p) places[p].font(doc).m_Colour = static_cast<COLORREF>(p + 1);
        ApplyDefaultFontsToLayouts(doc);
        ShowEveryDisplay({}, [&](const QString& name, const CRepForm*) {
            for (int page = 1; page <= view.m_PageCount; ++page)
                for (const PaintedText& text : PageTexts(page))
                    if (text.colour >= 1 && text.colour <= places.size() && !printedIn[text.colour - 1].contains(name))
                        printedIn[text.colour - 1] << name;
        });
        for (const FontPlace& place : places) place.font(doc).m_Colour = 0;
        ApplyDefaultFontsToLayouts(doc);
        return printedIn;
    }
};

}  // namespace every_page
