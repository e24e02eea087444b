#include "league/CRobot.h"

#include "platform/Archive.h"

void CRobot::Serialize(Archive& ar) {
    ar.Io(m_Mode).Io(m_NotCounted).Io(m_Percentage).Io(m_Pins).Io(m_FlatGross).Io(m_Average);
    // The mode picks the rule's label and scoring: a mode that names none scores as a flat robot.
    if (ar.IsLoading() && m_Mode > OpposingScore) m_Mode = FlatScore;
}
