#include "reports/lists/CRepItem_FixWeek.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"

namespace {

// The item gained its fonts in this version.
constexpr int kVersionFonts = 42;

}  // namespace

void CRepItem_FixWeek::Serialize(Archive& ar) {
    if (ar.IsStoring()) m_StoredMarker = kStoredMarker;
    ar.Io(m_StoredMarker);
    if (!FieldPresent(ar, kVersionFonts)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
}

void CRepItem_FixWeek::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::FixturesByWeekHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::FixturesByWeekDets);
}

void CRepItem_FixWeek::CopyFrom(const CRepItem_FixWeek& other) {
    CopyKindAndPage(other);
    m_Round = other.m_Round;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
    m_OmitTime = other.m_OmitTime;
    m_OmitLanes = other.m_OmitLanes;
}
