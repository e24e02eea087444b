#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "league/DocumentFlows.h"
#include "platform/Document.h"
#include "platform/Types.h"
#include "shown/ShownLeague.h"

class Archive;
class CFixture;
class CPlayer;
class CRepForm;
class CTeam;
class CVenue;

// The league document: the league that is open, as it is shown, with the flows that ask the user or touch
// files (new, open, save and the file's sections, the dialog runners and pickers, File > New, the player
// database file) and the watches that keep the displays off removed records. It has no data of its own:
// code that needs less takes the part it needs (League, ShownLeague or one of their parts). One object
// lives for the whole run; New and Open empty it (DeleteContents) and fill it again. File > New keeps
// every setting its wizard does not set from the league before; a league opened from a file takes none:
// its read starts from the values of a league new to the run (league/LeagueFile.h).
class CQuorvelDoc : public Document, public ShownLeague, public DocumentFlows {
public:
    CQuorvelDoc();
    ~CQuorvelDoc() override;

    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const QString& path) override;
    qint64 MaxFileSize() const override;

    // Empties every display list, lets go of the players and teams last chosen, and a built-in display
    // gives way to the current report, but for the junior display, which makes its items afresh from the
    // league and stays on show. The record lists a display or a choice can point into (players,
    // teams, fixtures, venues, award and junior categories, account items, report layouts) run it
    // themselves as any of their records leaves, so no command that removes a record can forget it.
    void ForgetDisplays();

    // Fills in the teams of the round's position-round matches from the standings after the round
    // before, asking about outstanding matches, teams already set and a leader nobody can catch.
    void SetPositionWeek(int round);

    // ---- A new league (document/NewLeague.cpp) ----
    // Asks for the season's length and start ("Set Fixture List") and builds its round dates and
    // fixtures from the teams; FALSE when the user cancelled, and then nothing has changed.
    BOOL GenerateSchedule();
    // File > New: a league made from scratch, or the next season of the complete league open.
    // `saveFirst` asks to save unsaved work before the league is emptied; FALSE stops File > New.
    // Returns TRUE when the league was replaced (the views start again), FALSE when nothing changed.
    BOOL OnFileNew(const std::function<BOOL()>& saveFirst = {});
    // The next season of the open complete league; on any Cancel the league stays exactly as it was.
    BOOL NewLeagueFromOld();
    // "Adjust Fixture Dates" on the round-date list; after it every fixture is dated from the list.
    void AdjustFixtureDates();

    // ---- Dialog runners (document/DialogRunners.cpp) ----
    // Score entry.
    // The score sheet of the match for teams of 1 to 5 bowlers; TRUE when it closed with OK (the
    // league is then marked modified), FALSE after Cancel, with the match put back as it was, or when
    // a side names no team. The caller evaluates the league afterwards.
    BOOL RunScoreEntry1(CFixture* fixture);
    BOOL RunScoreEntry2(CFixture* fixture);
    BOOL RunScoreEntry3(CFixture* fixture);
    BOOL RunScoreEntry4(CFixture* fixture);
    BOOL RunScoreEntry5(CFixture* fixture);

    // Pickers.
    // Replaces the selected teams with those chosen (m_pSelectedTeams, the first in m_pSelectedTeam);
    // the earlier selection is gone even on Cancel. Returns how many were chosen, 0 on Cancel.
    int SelectTeams();
    // The team, player or fixture chosen; null on Cancel or when there was none to choose.
    CTeam* SelectTeam();
    CPlayer* SelectPlayer();
    // A fixture of the round (0: any round), fully entered ones with playedOnly, else the others.
    CFixture* SelectFixture(int round, BOOL playedOnly);

    // Players, substitutes and venues.
    // Adds one bowler: the database picker, then the player editor on the new player, who joins the
    // league, the database and the team chosen. Returns the editor's "Repeat" check when a player was
    // added (the caller then adds another), else 0; a discarded addition leaves players and teams as
    // they were.
    BOOL AddPlayersFromDatabase() override;
    // Venues. The one venue of the league, or the one the venue picker chooses; null on Cancel or when
    // there is none.
    CVenue* SelectVenue();
    // "Venue Details" on a new venue, which joins the league after OK with the largest id + 1; on the
    // venue chosen, which takes the details back after OK. Both mark the league modified after OK.
    void AddVenue();
    void EditVenue();
    // The CSV exports: ask for the file (and for players the fields), then write it whole; a file that
    // cannot be written is reported and an old one stays as it was. Round scores of round roundIndex + 1;
    // players of the league (source 0) or every record of the player database (source 1).
    void ExportRoundScores(int roundIndex);
    void ExportPlayers(int source);

    // Schedule dates.
    // "Change Date/Time." with its "Set for both teams." box hidden; TRUE, with the date and time
    // chosen in `date`, after OK.
    BOOL RunChangeRoundDate(CTime& date) override;

    // The player database (m_pPlayerDatabase) and its file in m_DatabasePath, shared by every league and
    // by every run on the machine. A load takes the file as it is now, keeping this run's changes that
    // are not yet written.
    void LoadPlayerDatabase();
    // Writes this run's changes, when there are any, into the file as it is now (unless the file could not
    // be read this run, or the league open was read with damage and is not saved yet). A write that fails
    // is said once, until one succeeds, and its changes stay to be written by the next save; FALSE then.
    BOOL SavePlayerDatabase();
    // This run's bowlers are in no file: the last write of the player database failed, or the file could
    // not be read and so is never written this run.
    BOOL PlayerDatabaseUnwritten() const;
    QString PlayerDatabaseFilePath() const;
    // Fills the player from the record of its m_UniqueId; FALSE when there is none.
    BOOL UpdatePlayerFromDatabase(CPlayer& player);
    // Writes the player into the database, giving it an id from its name first when it has none.
    int AddPlayerToDatabase(CPlayer& player) override;

    // What a dialog asks of the document while it is open (league/DocumentFlows.h).
    BOOL LeagueModified() const override { return IsModified(); }
    void EndChange(LeagueChange change) override;

    // The league file (league/LeagueFile.h) read into the document or written from it; a read also
    // links the player database and sets up what is shown of the new league.
    void Serialize(Archive& ar) override;
    // A league read with its damage said gives the player database what it would have given, once saved.
    BOOL OnSaveDocument(const QString& path) override;

    // Shows the league an open has just read, under the file's name: called before the bowlers it linked
    // are written to the player database, a write that may wait on another run's lock. Set by the
    // application; a document opened without a window has none.
    std::function<void(const QString& path)> m_ShowOpenedLeague;
    // The last open read a league with damage it could live with and said so (DamagedLeagueMessage): a
    // run printing from the command line ends with a failure though it printed.
    BOOL OpenedDamaged() const { return m_ReadDamage.isEmpty() ? FALSE : TRUE; }
    // What an open says of the league read from `path` with that damage, on one line.
    static QString DamagedLeagueMessage(const QString& path, const QStringList& damage);

private:
    // What the last read found damaged; empty after a sound one.
    QStringList m_ReadDamage;
    // The league open was read with its damage said: the player database file takes nothing from it (the
    // bowlers its read linked, garbled ones among them, or any change made since) until the secretary has
    // looked it over and saved it. Closed unsaved, the run forgets those changes.
    BOOL m_DatabaseHeld = FALSE;
    // While File > New's wizard asks about a new league the window shows none: nothing drawn, untitled and
    // unmodified. The old league stays whole behind it until the new one replaces it, and comes back as it
    // was, its title and unsaved changes with it, when the wizard stops first.
    struct OldLeagueShown {
        QString title;
        BOOL modified = FALSE;
        BOOL loading = FALSE;
    };
    OldLeagueShown ShowNoLeague();
    void ShowAgain(const OldLeagueShown& old);
    // The league's bowlers and the player database, once a file is read. A resigned bowler is left alone.
    void LinkPlayerDatabase();
    // Forgets the players and teams chosen by the last selection command.
    void ResetSelection();
    // Sets the removal watch of every record list that displays and choices point into.
    void WatchRecordLists();
    // The displays and choices let go of a record about to leave its list.
    void ForgetPlayer(const CPlayer* player);
    void ForgetTeam(const CTeam* team);
    void ForgetReportForm(const CRepForm* form);
};
