#pragma once

class CPlayer;
class CQuorvelView;
class CTeam;

// The record a team or player command works on: the one clicked when the command came from the
// right-click menu (the context is consumed), else the one the picker gives; null when none is chosen.
// A context that holds no record of the kind asked for falls back to the picker.
CPlayer* TakePlayer(CQuorvelView& view);
CTeam* TakeTeam(CQuorvelView& view);
