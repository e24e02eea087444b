#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Types.h"

// The program's settings key and its values. Off Windows the key lives in a JSON file in the user's
// configuration folder (or in $QUORVEL_SETTINGS_DIR when set): numbers are DWORD values, strings are
// string values, so a value of the wrong type can still be told apart and replaced.
inline const QString kRegistryKey = QStringLiteral("SOFTWARE\\Brindlecote\\Quorvel2");
inline const QString kRegZoomPercentage = QStringLiteral("Zoom Percentage");
inline const QString kRegDatabasePath = QStringLiteral("Database path");
inline const QString kRegSourceRevision = QStringLiteral("Source Revision");
inline const QString kRegRandomScoreGenerator = QStringLiteral("RandomScoreGenerator");
// The folder the user last chose a file of each kind in; that kind's choosers start there
// (platform/FileChoosers.h).
inline const QString kRegLeagueFolder = QStringLiteral("League Folder");
inline const QString kRegPdfFolder = QStringLiteral("PDF Folder");
inline const QString kRegLayoutFolder = QStringLiteral("Layout Folder");
inline const QString kRegHtmlFolder = QStringLiteral("HTML Folder");
inline const QString kRegCsvFolder = QStringLiteral("CSV Folder");
// The one folder every chooser shared before each kind kept its own: where a kind with no folder of its own
// yet starts. No longer written.
inline const QString kRegLastFolder = QStringLiteral("Last Folder");
// The main window's size and place as the user left them (the window's own encoding, in base64).
inline const QString kRegWindowPlacement = QStringLiteral("Window Placement");
// Every value name above: the one list of the program's own values. What a settings file that cannot be
// read still shows of them is kept (UnreadableSettingsCopyPath), in this order; a value missing here would
// be lost with the file.
inline const QStringList kRegValueNames = {
    kRegDatabasePath,         kRegZoomPercentage, kRegLastFolder,   kRegWindowPlacement,
    kRegRandomScoreGenerator, kRegSourceRevision, kRegLeagueFolder, kRegPdfFolder,
    kRegLayoutFolder,         kRegHtmlFolder,     kRegCsvFolder};

inline const QString kDefaultSourceRevision = QStringLiteral("!Unknown!");
// The database folder of older installations, replaced by the default when found.
inline const QString kOldInstallFolder = QStringLiteral("C:\\Program Files\\Quorvel");

// "C:\ProgramData\Brindlecote" on Windows; the user's data folder + "/Brindlecote" elsewhere.
QString DefaultDatabasePath();

// Reads a string value. The out value is always usable: a missing value, or one of another type, is
// read as the default and the default is written back. Returns 1 when the value was there, else the
// result of writing the default.
int RegGetString(const QString& key, const QString& valueName, QString& out, const QString& defaultValue);
int RegGetDword(const QString& key, const QString& valueName, DWORD& out, DWORD defaultValue);
// Reads a string value as RegGetString does, and writes nothing: false, with `out` as it was, when the value is
// missing or of another type.
bool RegFindString(const QString& key, const QString& valueName, QString& out);
BOOL RegWriteString(const QString& key, const QString& valueName, const QString& value);
BOOL RegWriteDword(const QString& key, const QString& valueName, DWORD value);

// Whether the folder names the same folder from every working folder.
bool IsWholeFolder(const QString& folder);

// Makes the folder a string value names whole. A folder stored relative (by hand, or by an earlier build that
// took a relative home folder as it was) would be found from the folder each run starts in, so that each
// working folder had one of its own: it is taken from the home folder instead, the user is told once (naming
// it as `named`, "the player database folder"), and the whole path is written back. True when it was relative
// and was made whole; a home folder that is itself relative (see MakeUserFoldersAbsolute) cannot make it so,
// which is said once, and the folder stays as it is.
bool RegMakeFolderWhole(const QString& key, const QString& valueName, const QString& named, QString& folder);

// The file the settings live in (for tests and for the user who wants to edit it).
QString SettingsFilePath();

// The settings file and the recent-file list hold a few hundred bytes: anything near this is no file of
// theirs, and is refused unread.
inline constexpr qint64 kMaxSettingsFileSize = qint64{1024} * 1024;

// Where a settings file that cannot be read is kept, byte for byte, before new settings are written in
// its place: "Quorvel2.json.unreadable" for the first, then ".unreadable.1", ".2", ..., the first name
// free, so that no copy kept ever takes another's place. The program's own values the file still shows
// plainly (the database folder above all) are kept and written into the new file at once. A file the reader
// refuses (no regular file, or too large) is neither kept nor written over: the run goes on with the
// defaults.
QString UnreadableSettingsCopyPath(int index = 0);

// The settings are read from their file once, at the first value a run asks for, and held in memory:
// every later read is answered from there. The file is shared with every other run and with a hand edit
// (platform/SharedFile.h): a write takes the file's lock, reads the file as it is then and sets in it only
// the values this run changed, so a value another run or the user changed, and a key this run never read,
// stays. A change is the value this run set last, written even where it equals what the run read, and the
// changes go in in the order made. A default written for a missing value yields to a value another run
// wrote meanwhile. A file the settings would outgrow (past kMaxSettingsFileSize even without its
// indentation) is not written, and the user is told once; a write that fails otherwise is told too (once
// for each reason), and the changes wait for the run's next write.
//
// ReloadSettings forgets what is held, so that the next value asked for reads the file again, as the
// next start of the program would (tests act out a start with it). SettingsFileReads counts the reads of
// the file in this run.
void ReloadSettings();
int SettingsFileReads();

// A problem with the user's own files found while the program starts, said once in the run: a line on
// standard error at once, and kept for the main window to show once it is up.
void TellOnce(const QString& message);
// What was told since the last call, for the window to show.
QStringList TakeStartNotices();

// The settings file's bytes read into the flat map the settings hold (paths of keys joined by slashes),
// and the map written as the file's bytes, as every read and write of the settings does. The read is
// false for bytes that are no JSON object.
bool ReadSettingsJson(const QByteArray& bytes, QMap<QString, QVariant>& map);
QByteArray WriteSettingsJson(const QMap<QString, QVariant>& map);
