#pragma once

// How many displays the display target's first byte chooses among (its value modulo this): each display
// the menus offer, and last every report layout of the league in turn. The seeds hold one of each.
constexpr int kDisplayChoices = 22;
