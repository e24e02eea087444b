#pragma once

#include "league/LeagueChange.h"
#include "platform/Types.h"

class CPlayer;
class CTime;

// What a dialog may ask of the document it was opened on. Running a dialog of another folder or a
// picker, the player database file and the end of a change are the document's flows, which sit above
// the dialogs (src/document/); the document implements this. A dialog that needs a flow takes it as a
// constructor argument (a reference, kept as m_Flows), beside the part of the league it edits, so a
// dialog cannot be made without the flows it runs and the compiler checks every opener. A dialog never
// includes the document nor casts to it; a test of its own logic hands it a document too.
class DocumentFlows {
public:
    // "Change Date/Time." for a night of the schedule; TRUE, with the date chosen in `date`, after OK.
    virtual BOOL RunChangeRoundDate(CTime& date) = 0;
    // Adds one bowler through the database picker and the player editor; TRUE when the user asked to
    // add another.
    virtual BOOL AddPlayersFromDatabase() = 0;
    // Writes the player into the player database, reading its file first when it has not been read.
    virtual int AddPlayerToDatabase(CPlayer& player) = 0;
    // Whether the league holds changes not yet saved.
    virtual BOOL LeagueModified() const = 0;
    // Ends a change made while the dialog stays open: marked, evaluated and drawn again as `change` says.
    virtual void EndChange(LeagueChange change) = 0;

protected:
    ~DocumentFlows() = default;
};
