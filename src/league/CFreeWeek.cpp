/*
 * Stores and loads one round-date entry through a single field sequence, and formats it as one
 * line of list text.
 */
#include "league/CFreeWeek.h"

namespace {

constexpr BYTE kFreeDateBit = 0x01;

}  // namespace

void CFreeWeek::Serialize(Archive& ar) {
    // Storing writes this byte; loading replaces it, and the member is then set from its low bit
    // alone.
    BYTE flags = m_FreeDate ? kFreeDateBit : 0;
    ar.Io(flags);
    m_FreeDate = (flags & kFreeDateBit) ? TRUE : FALSE;
    ar.Io(m_ReservedA);
    ar.Io(m_FirstRound);
    ar.Io(m_LastRound);
    ar.Io(m_ReservedB);
    ar.Io(m_FromSchedule);
    ar.Io(m_Date);
    ar.Io(m_Reason);
}

void CFreeWeek::GetDescription(QString& text) const {
    if (m_FreeDate) {
        text = QStringLiteral("Free Date - %1").arg(m_Date.Format(QStringLiteral("%a %d %b %Y")));
        return;
    }
    char mark = ' ';
    if (m_Scratch && m_Handicap)
        mark = '*';
    else if (m_Scratch)
        mark = 'S';
    else if (m_Handicap)
        mark = 'H';
    const QString date = m_Date.Format(QStringLiteral("%a %d %b %Y %I:%M %p"));
    // With mark S, rounds 3 to 3 give "Rnd  3 S " and rounds 3 to 12 "Rnds  3-12 S ".
    if (m_FirstRound == m_LastRound)
        text = QString::asprintf("Rnd %2d %c ", m_FirstRound, mark) + date;
    else
        text = QString::asprintf("Rnds %2d-%2d %c ", m_FirstRound, m_LastRound, mark) + date;
}
