#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The matches of one round under a heading with the round, its date and venue. In a layout it shows a
// round after the current one; the fixture list by round makes one per round.
class CRepItem_FixWeek : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_FixWeek";
    static constexpr BYTE kStoredMarker = 1;

    CRepItem_FixWeek() : CRepItem(RepItemKind::FixWeek) {}

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte: it starts with the marker byte.
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Fixtures for next round"); }
    void ApplyDefaultFonts() override;

    // Kind, page, spare byte, round, both fonts and both omit flags.
    void CopyFrom(const CRepItem_FixWeek& other);

    BYTE m_Round = 1;                     // 0 shows nothing; set by whoever lays the item out
    BYTE m_StoredMarker = kStoredMarker;  // always written as 1; read back, used by nothing
    BOOL m_OmitLanes = FALSE;             // not stored
    BOOL m_OmitTime = FALSE;              // not stored
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
};
