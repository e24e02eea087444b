/*
 * Gives report items their shared base behaviour: storing the kind, copying the base members,
 * looking up a kind's name, and the plain answers an item class gets when it overrides nothing.
 * Only the kind byte passes through the archive here, so page, position and document have to be
 * set again after reading. Copying has two routes: CopyBase takes the whole base, while the
 * settings copy in the header assigns the entire object and then relies on KeepBase to undo part
 * of that.
 */
#include "reports/CRepItem.h"

#include <array>
#include <typeinfo>

#include "league/CFontData.h"
#include "platform/UiHost.h"
#include "reports/ReportGeometry.h"
#include "shown/ShownLeague.h"

namespace {

constexpr BYTE kFirstLayoutKind = static_cast<BYTE>(RepItemKind::Standings);
constexpr BYTE kLastLayoutKind = static_cast<BYTE>(RepItemKind::AvgBusters);

// Kinds 0 and 1 have no name of their own; the page heading answers with its class's name.
constexpr std::array kKindNames = {
    u"Unknown",
    u"Unknown",
    u"Standings",
    u"Players Stats",
    u"Individual Hi Stats",
    u"Team Hi Stats",
    u"Prev Round Hi Stats",
    u"Secretary's note",
    u"New Page",
    u"Line",
    u"Fixtures for next round",
    u"League Officers",
    u"Results Summary",
    u"SubHeading",
    u"Floating Subs",
    u"Awards",
    u"Date",
    u"Outstanding Matches",
    u"Custom Standings",
    u"Custom Player Stats",
    u"Best Games/Series",
    u"Round Analysis",
    u"Average Busters",
};
// A layout kind added without its name stops the build here.
static_assert(kKindNames.size() == kLastLayoutKind + 1);

}  // namespace

void CRepItem::Serialize(Archive& ar) {
    SerializeKind(ar);
}

void CRepItem::SerializeKind(Archive& ar) {
    if (ar.IsStoring()) {
        ar << m_Kind;
        return;
    }
    // Read into a local first, because m_Kind still holds the kind the constructor set and is what
    // the check compares against; a refused record leaves it unchanged.
    BYTE kind = 0;
    ar >> kind;
    // A plain item takes whatever kind it was stored with; an item class has its one kind.
    if (typeid(*this) != typeid(CRepItem) && kind != m_Kind)
        throw ArchiveError(std::string("The file holds a ") + GetClassName() + " record of kind " +
                           std::to_string(kind) + ", which that record never has.");
    m_Kind = kind;
}

void CRepItem::CopyBase(const CRepItem& other) {
    CopyKindAndPage(other);
    // Both items then point to the same document, which neither owns.
    m_Shown = other.m_Shown;
    m_X = other.m_X;
    m_Y = other.m_Y;
    m_Generated = other.m_Generated;
}

// Runs after the assignment has overwritten the whole base, so `kept` must be copied before it.
// For example, an item on page 3 at m_Y -500 that copies one on page 1 at -200 ends on page 1 at
// -500 with KindAndPage, and on page 3 at -500 with None.
void CRepItem::KeepBase(const CRepItem& kept, BaseCopy base) {
    m_Shown = kept.m_Shown;
    m_X = kept.m_X;
    m_Y = kept.m_Y;
    m_Generated = kept.m_Generated;
    if (base == BaseCopy::None) CopyKindAndPage(kept);
}

void CRepItem::CopyKindAndPage(const CRepItem& other) {
    m_Kind = other.m_Kind;
    m_Page = other.m_Page;
    m_Spare = other.m_Spare;
}

QString CRepItem::GetName() const {
    return KindName(m_Kind);
}

QString CRepItem::KindName(BYTE kind) {
    // A plain item can hold any byte read from a file, so the bound is checked before indexing: 22
    // gives the last name, 23 falls back to "Unknown".
    return QString::fromUtf16(kind < kKindNames.size() ? kKindNames[kind] : kKindNames[0]);
}

bool CRepItem::IsLayoutKind(BYTE kind) {
    return kind >= kFirstLayoutKind && kind <= kLastLayoutKind;
}

int CRepItem::GetHeight(ReportDc&) {
    return kDefaultItemHeight;
}

void CRepItem::WriteHTML(HtmlWriter&) {}

void CRepItem::Draw(ReportDc&, const PrintInfo&) {}

void CRepItem::Edit() {
    MessageBox(QStringLiteral("Nothing worth editing."), MB_OK);
}

void CRepItem::ApplyDefaultFonts() {}

void CRepItem::Prepare(ShownLeague&, ObjectList<CRepItem>&, ReportDc*) {}

void CRepItem::TakeLayoutRound(LayoutRounds&) {}

std::unique_ptr<CRepItem> CRepItem::BreakOff(ReportDc&, int) {
    return nullptr;
}

bool CRepItem::BreaksOnlyTallerThanAPage() const {
    return false;
}

bool CRepItem::CarryCaptions(bool) {
    return false;
}

bool CRepItem::CopyDefaultFont(const ShownLeague* shown, CFontData& font, int slot) {
    // The negative test has to come before the cast below, which would turn -1 into a huge index.
    // On every false return `font` keeps its old value.
    if (!shown || slot < 0 || slot >= LeagueSettings::kFontSlotCount) return false;
    const CFontData* source = shown->m_pFontSlots[static_cast<std::size_t>(slot)].get();
    if (!source) return false;
    font = *source;
    return true;
}
