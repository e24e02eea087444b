#pragma once

#include "platform/Types.h"

class ShownLeague;
class CTeam;

// A team as a generated table row remembers it: by where it lives and its number, never by address.
// The floating-substitutes pseudo teams are deleted and made again by every preparation (a second
// subs-only table in the same layout rebuilds them under the first one's rows), so a row looks its team
// up each time it measures, draws or writes, and finds nothing rather than freed memory.
struct ReportTeamRef {
    enum class Source : BYTE {
        None,
        League,        // a team of the team list, by its number
        FloatingTeam,  // one of the three ranking pseudo teams, by its number (100 to 102)
        FloatingSubs,  // the "Floating Subs" pseudo team of the players without a team
    };

    Source m_Source = Source::None;
    WORD m_Number = 0;

    // The reference of a team the document holds; None for a null team or one it does not hold.
    static ReportTeamRef Of(const ShownLeague& shown, const CTeam* team);
    // The team the reference names now, or null.
    CTeam* Resolve(const ShownLeague* shown) const;
    bool IsSet() const { return m_Source != Source::None; }
    friend bool operator==(const ReportTeamRef&, const ReportTeamRef&) = default;
};
