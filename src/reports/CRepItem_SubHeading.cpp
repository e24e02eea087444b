#include "reports/CRepItem_SubHeading.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_SubHeading::CRepItem_SubHeading() : CRepItem(RepItemKind::SubHeading) {}

namespace {

// Sub-headings gained their own font in this version.
constexpr int kVersionFont = 36;
constexpr int kLinePercent = 115;
constexpr int kTwipsPerInch = 1440;
constexpr int kHundredthsPerInch = 100;

constexpr BYTE kRight = 2;

}  // namespace

void CRepItem_SubHeading::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Text).Io(m_SpareByte1).Io(m_Align).Io(m_SpareByte2).Io(m_SpaceAbove).Io(m_SpaceBelow);
    if (FieldPresent(ar, kVersionFont)) m_Font.Serialize(ar);
}

void CRepItem_SubHeading::ApplyDefaultFonts() {
    CopyDefaultFont(m_Font, FontSlot::SubHeading);
}

void CRepItem_SubHeading::CopyFrom(const CRepItem_SubHeading& other) {
    // The spare bytes stay behind.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_SubHeading::m_SpareByte1,
                       &CRepItem_SubHeading::m_SpareByte2);
}

int CRepItem_SubHeading::GetHeight(ReportDc& dc) {
    const int spaces = (m_SpaceAbove + m_SpaceBelow) * kTwipsPerInch / kHundredthsPerInch;
    EnsureFontMeasured(dc, m_Font);
    return ReportLineStep(kLinePercent, m_Font) - spaces;
}

void CRepItem_SubHeading::Draw(ReportDc& dc, const PrintInfo&) {
    const int y = m_Y - (m_SpaceAbove * kTwipsPerInch / kHundredthsPerInch);
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
    // The text a secretary typed keeps within the margins, whatever its length; an alignment the item
    // does not know starts it at the item's x.
    const int left = m_Align <= kRight ? kReportLeftEdge : m_X;
    DrawTitleAligned(dc, m_Align, left, kReportRightEdge, y, m_Text);
}

void CRepItem_SubHeading::WriteHTML(HtmlWriter& html) {
    WriteHtmlDivAligned(html, m_Align, m_Font, m_Text);
}
