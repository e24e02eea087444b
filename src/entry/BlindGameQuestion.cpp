/*
 * Builds the message from the bowler's two names and shows it; one arg call fills all three
 * places, so a "%3" within a name stays as it is.
 */
#include "entry/BlindGameQuestion.h"

#include <QString>

#include "league/CPlayer.h"
#include "platform/UiHost.h"

bool AskToChangeBlindBowler(const CPlayer& bowler) {
    // The leading space is part of the program's text.
    const QString text = QStringLiteral(" %1 %2 %3")
                             .arg(bowler.m_Forename, bowler.m_Surname,
                                  QStringLiteral("has exceeded the blind game limit. Click 'Yes' to change player."));
    return MessageBox(text, MB_YESNO) == IDYES;
}
