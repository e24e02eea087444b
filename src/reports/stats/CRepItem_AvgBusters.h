#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The leaders of the league's average-buster competition, two to a line, for the season or for the
// current round. It keeps the standard fonts until the user changes them: there are no default slots.
class CRepItem_AvgBusters : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_AvgBusters";
    static constexpr BYTE kDefaultNumberToList = 3;

    CRepItem_AvgBusters() : CRepItem(RepItemKind::AvgBusters) {}

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte. The count byte holds seven bits: writing limits the item's count to
    // them as well.
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Average Busters"); }

    // Kind, page, spare byte, the count, the round flag, the shown count and both fonts.
    void CopyFrom(const CRepItem_AvgBusters& other);

    BYTE m_NumberToList = kDefaultNumberToList;
    BYTE m_ShownCount = kDefaultNumberToList;  // set by every measuring; not stored
    BOOL m_CurrentRoundOnly = FALSE;           // a new item lists the season's leaders
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
};
