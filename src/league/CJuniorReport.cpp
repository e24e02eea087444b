/*
 * Loads or saves the junior report settings in one fixed order, with unused values between the
 * options and the fonts that keep the later fields in place.
 */
#include "league/CJuniorReport.h"

#include "platform/Archive.h"

namespace {

// Four values between the options and the fonts that no version has used.
constexpr int kReservedValueCount = 4;

}  // namespace

// Serialize calls through each font pointer without a test, so all of them must exist from
// construction.
CJuniorReport::CJuniorReport() {
    m_Options.fill(1);
    for (auto& font : m_Fonts) font = std::make_unique<CFontData>();
}

void CJuniorReport::Serialize(Archive& ar) {
    ar.Io(m_ListByName);
    WORD reserved1 = static_cast<WORD>(m_ReservedWord1);
    WORD reserved2 = static_cast<WORD>(m_ReservedWord2);
    ar.Io(reserved1);
    ar.Io(reserved2);
    m_ReservedWord1 = reserved1;
    m_ReservedWord2 = reserved2;
    for (BYTE& option : m_Options) ar.Io(option);
    for (int i = 0; i < kReservedValueCount; ++i) {
        DWORD unused = 0;
        ar.Io(unused);
    }
    for (auto& font : m_Fonts) font->Serialize(ar);
}
