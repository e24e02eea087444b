// The generated lines of an individual awards list.
#include "reports/ReportFontUse.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_AwardsHeading.h"

namespace {

constexpr int kLinePercent = 125;

int AwardsLineHeight(const CRepItem& item, ReportDc& dc, CFontData& font) {
    EnsureFontMeasured(dc, font);
    return ReportLineStep(kLinePercent, font, ReportZoomPercent(item.m_Doc));
}

}  // namespace

int CRepItem_AwardsHeading::GetHeight(ReportDc& dc) {
    return AwardsLineHeight(*this, dc, m_Font);
}

int CRepItem_AwardsDetail::GetHeight(ReportDc& dc) {
    return AwardsLineHeight(*this, dc, m_Font);
}
