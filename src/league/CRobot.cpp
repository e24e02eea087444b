#include "league/CRobot.h"

#include <algorithm>

#include "platform/Archive.h"

namespace {

// The pins of a rule become a robot's score, average and handicap cells, which the evaluation adds up
// per side and game: no real rule holds more than a score cell can (a WORD), and a damaged file that
// does would overflow those sums.
constexpr DWORD kMaxRulePins = 0xFFFF;

}  // namespace

void CRobot::Serialize(Archive& ar) {
    ar.Io(m_Mode).Io(m_NotCounted).Io(m_Percentage).Io(m_Pins).Io(m_FlatGross).Io(m_Average);
    if (!ar.IsLoading()) return;
    // The mode picks the rule's label and scoring: a mode that names none scores as a flat robot.
    if (m_Mode > OpposingScore) m_Mode = FlatScore;
    for (DWORD* pins : {&m_Pins, &m_FlatGross, &m_Average}) *pins = std::min(*pins, kMaxRulePins);
}
