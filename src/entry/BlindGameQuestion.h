#pragma once

class CPlayer;

// The score sheet's question about a bowler past the league's blind-game limit, asked for each one
// CFixture::CheckBlindLimits finds: true when the user answers Yes, to change the bowler.
bool AskToChangeBlindBowler(const CPlayer& bowler);
