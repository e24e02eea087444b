#include "league/CPlayer.h"

#include "league/CQuorvelDoc.h"

void CPlayer::MakeFullName() {
    if (m_Surname.isEmpty() && m_Forename.isEmpty()) {
        m_FullName = QStringLiteral("No Name");
    } else if (m_Surname.isEmpty() || m_Forename.isEmpty()) {
        m_FullName = m_Surname.isEmpty() ? m_Forename : m_Surname;
    } else if (m_Doc && m_Doc->m_SurnameFirst) {
        m_FullName = m_Surname + u' ' + m_Forename;
    } else {
        m_FullName = m_Forename + u' ' + m_Surname;
    }
}
