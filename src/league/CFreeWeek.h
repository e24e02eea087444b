#pragma once

#include <QString>

#include "platform/Archive.h"
#include "platform/CTime.h"
#include "platform/Types.h"

// One entry of the round-date list: a block of rounds bowled from one date (one round per league
// night, or several rounds in one block), or a free date on which the league does not bowl.
class CFreeWeek : public Serializable {
public:
    static constexpr const char* kClassName = "CFreeWeek";
    // Chooses the constructor of the schedule builders, which marks the block as theirs.
    struct FromScheduleTag {};

    // Entries read from a file and free dates: everything 0, no reason.
    CFreeWeek() = default;
    explicit CFreeWeek(FromScheduleTag) : m_FromSchedule(1) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    // The one-line text of the entry in the dates and venue lists.
    void GetDescription(QString& text) const;

    BYTE m_ReservedA = 0;   // stored; nothing reads it
    BYTE m_FirstRound = 0;  // 1-based
    BYTE m_LastRound = 0;   // equals m_FirstRound for a one-round block
    BYTE m_ReservedB = 0;   // stored; nothing reads it
    // 1 in blocks the schedule builders made; stored, nothing reads it.
    BYTE m_FromSchedule = 0;
    BOOL m_FreeDate = FALSE;
    // Not stored: a position round set from the scratch (handicap) standings falls in the block.
    // Recomputed from the fixtures before the list is shown.
    BOOL m_Scratch = FALSE;
    BOOL m_Handicap = FALSE;
    CTime m_Date;      // the block's first league night, or the free date
    QString m_Reason;  // of a free date
};
