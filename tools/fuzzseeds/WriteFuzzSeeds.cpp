// Writes the seeds of the fuzz targets into a folder of seed folders:
//   build/tools/quorvel_fuzz_seeds tests/fuzz/seeds
// league/: the golden league files of every format version the reader takes, from the same hand-written
// bytes the file tests check, not from our own writer, the newest of them with its head wiped, and old ones
// with a few bytes put in that read out of step. layout/
// and playerdb/: files the program writes itself, beside the small league the targets use as their host.
// settings/: the settings file a first start writes, and files holding every kind of value. display/: the
// host league and the newest golden league behind a first byte for each display, and the host league with
// a layout of every kind of item, at its default fonts and at several sizes, behind the layouts' byte, and
// named right to left with direction controls (a team named only isolates) behind each display's byte;
// and the host league in the forms no other seed reaches: the results summaries with their match high,
// the stacked recap sheets, bowlers with every contact detail on the player list and sheet, and names
// in Hebrew and Arabic with the direction controls people type; and the every-item league with names that
// differ only at their end at 16 and 24 points (cut in their middle; the points report's two teams fitted
// side by side), and with its floating substitutes two a line; and the host league with the general fonts
// large enough to pack the player sheets' round tables one, two and three lines a row, condensed, its recap
// sheets stacked at 24 points long enough to split over pages (the total rows' shorter texts, every name
// on a row of its own) and at the sizes at which their grid takes each of its ways, its player table in a
// face tall for its size, and every report font italic with the names right to left.
// Beside them, the tables that run on over pages or give way at large fonts (WriteLongTableSeeds), and the
// ways the treasurer's sheet, the captains list, the accounts, League Details, the venue high scores, the
// fixtures, the results summary, the round analysis and the recap sheets give way (WriteGivingWaySeeds), and the
// ways the venue reports, the high-score and awards tables, a page heading and a record sheet's heading took last at
// the largest sizes (WriteLargestSizeSeeds).
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "DisplayChoices.h"
#include "HostLeague.h"
#include "app/RecentFileList.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CFixture.h"
#include "league/CFontData.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/FontSlot.h"
#include "league/LeagueBytes.h"
#include "platform/Archive.h"
#include "platform/Settings.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Officers.h"
#include "reports/LayoutItemClasses.h"
#include "reports/ReportLayoutFile.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_PlayerItem.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "sample/SampleLeague.h"
#include "shown/DisplayState.h"
#include "support/EveryItemLeague.h"

namespace {

int g_Failures = 0;

void WriteSeed(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_Failures;
    }
}

void WriteLeagueSeeds(const QString& folder) {
    for (int version : {6, 14, 19, 29, 31, 37, 38, 45, 46, 70, 74, 75, 80, 81, 82})
        WriteSeed(folder, QStringLiteral("golden_v%1.tpb").arg(version),
                  LeagueFileBytes(GoldenLeague(), static_cast<std::uint8_t>(version)));
    // The newest league with its first 512 bytes wiped, as a failed disk leaves a file: refused whole.
    constexpr qsizetype kWipedHead = 512;
    QByteArray wiped = LeagueFileBytes(GoldenLeague(), 82);
    wiped.replace(0, kWipedHead, QByteArray(kWipedHead, '\0'));
    WriteSeed(folder, QStringLiteral("wiped_head_v82.tpb"), wiped);
    // Old leagues with a few bytes put in, which used to read to their end as smaller leagues without a word.
    for (const ByteInsertion& insertion : InsertionsReadOutOfStep())
        WriteSeed(folder,
                  QStringLiteral("inserted_v%1_at%2_%3.tpb")
                      .arg(insertion.version)
                      .arg(insertion.at)
                      .arg(QString::fromLatin1(insertion.bytes.toHex())),
                  WithInsertion(insertion));
}

// The host league's own layouts, its default one, and one with an item of every class a layout holds.
void WriteLayoutSeeds(const QString& folder, CQuorvelDoc& doc) {
    int index = 0;
    for (CRepForm* form : doc.m_ReportForms)
        WriteSeed(folder, QStringLiteral("league_layout_%1.rep").arg(++index), StoreReportLayout(*form));
    WriteSeed(folder, QStringLiteral("default.rep"), StoreReportLayout(*CreateDefaultReport(doc)));
    CRepForm every;
    every.m_Name = QStringLiteral("Every item");
    for (const LayoutItemClass& itemClass : LayoutItemClasses()) every.m_Items.AddTail(itemClass.make());
    WriteSeed(folder, QStringLiteral("every_item.rep"), StoreReportLayout(every));
}

// The database as the program leaves it once every bowler of the host league is in it.
void WritePlayerDatabaseSeeds(const QString& folder, CQuorvelDoc& doc) {
    doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    WriteSeed(folder, QStringLiteral("empty.qvdb"), [&] {
        Archive ar;
        doc.m_pPlayerDatabase->Serialize(ar);
        return ar.Bytes();
    }());
    for (CPlayer* player : doc.m_Players) doc.AddPlayerToDatabase(*player);
    Archive ar;
    doc.m_pPlayerDatabase->Serialize(ar);
    WriteSeed(folder, QStringLiteral("host_league.qvdb"), ar.Bytes());
}

// The settings file the program writes at a first start, then the same with values of every kind beside
// the program's own, and the numbers and keys that once came back changed or were cast out of range.
void WriteSettingsSeeds(const QString& folder) {
    QFile::remove(SettingsFilePath());
    DWORD number = 0;
    QString text;
    RegGetDword(kRegistryKey, kRegZoomPercentage, number, DisplayState::kDefaultZoomPercent);
    // Fixed folders, not the run's own: the seeds are the same at every run of the tool.
    RegGetString(kRegistryKey, kRegDatabasePath, text, QStringLiteral("/home/secretary/.local/share/Brindlecote"));
    RegGetString(kRegistryKey, kRegSourceRevision, text, kDefaultSourceRevision);
    RegGetDword(kRegistryKey, kRegRandomScoreGenerator, number, 0);
    RegGetString(kRegistryKey, kRegLastFolder, text, QStringLiteral("/home/secretary/leagues"));
    QFile written(SettingsFilePath());
    if (!written.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(SettingsFilePath()));
        ++g_Failures;
        return;
    }
    const QByteArray first = written.readAll();
    WriteSeed(folder, QStringLiteral("first_start.json"), first);
    QByteArray every = first.trimmed();
    every.chop(1);
    every += R"(, "text": "\u00d6berg \u00bd", "whole": -42, "half": 0.5, "big": 1e19, "yes": true, "no": false,)"
             R"( "none": null, "list": [1, "two", [3], {"four": 4}], "a": 1, "a/b": 2, "%2F": {"": {"%": 3}}, "": 4})";
    WriteSeed(folder, QStringLiteral("every_kind.json"), every);
    WriteSeed(folder, QStringLiteral("zoom_too_large.json"),
              R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":1e19}}}})");
    WriteSeed(folder, QStringLiteral("key_with_slash.json"), R"({"a":1,"a/b":2})");

    // Hand edits that leave the file unreadable: kept aside by a start, which runs on the defaults.
    const QByteArray values = first.trimmed().chopped(1);
    WriteSeed(folder, QStringLiteral("unreadable_trailing_comma.json"), values + ",}");
    WriteSeed(folder, QStringLiteral("unreadable_nan.json"), values + R"(, "Ratio": NaN})");
    WriteSeed(folder, QStringLiteral("unreadable_too_large.json"), values + R"(, "Ratio": 1e400})");
    WriteSeed(folder, QStringLiteral("unreadable_deep.json"),
              values + R"(, "Deep": )" + QByteArray(2000, '[') + QByteArray(2000, ']') + "}");

    // The recent-file list as the program writes it, and as the older profile writer escaped it.
    WriteSeed(folder, QStringLiteral("recent_files.ini"),
              RecentFileList::ProfileBytes({QStringLiteral("/home/secretary/leagues/Monday, Smith & \"Co\".tpb"),
                                            QStringLiteral("@/home/secretary/\u00d6berg \u00bd.tpb"),
                                            QStringLiteral("/l/tab\tbeef\\x41.tpb"), QStringLiteral(":x.tpb")}));
    WriteSeed(folder, QStringLiteral("recent_files_older.ini"),
              "[General]\nFile1=/not/this.tpb\n\n[Recent%20File%20List]\r\nFile1=\"/l/a, b.tpb\"\r\n"
              "File2=/l/x\\x9\\x62\\101.tpb ; comment\nFile3=@@/l/at.tpb\nFile4=\" /l/space.tpb \"\nFile5=/l/e.tpb\n");
}

// Names in Hebrew and Arabic with the direction controls a paste or a damaged file leaves in them: an
// override and an embedding never closed, an isolate never closed and one closed that was never opened,
// and the league's first team and first bowler named with nothing but isolates.
void GiveRightToLeftControlNames(CQuorvelDoc& doc) {
    const QString teams[] = {QStringLiteral("\u2068\u2068"),
                             QStringLiteral("\u05D4\u05E4\u05D5\u05E2\u05DC \u05D7\u05D9\u05E4\u05D4 2"),
                             QStringLiteral("\u0627\u0644\u0646\u062C\u0648\u0645 \u202EFC"),
                             QStringLiteral("\u202BRoyal Mail \u05DE\u05D6\u05E8\u05D7"),
                             QStringLiteral("Harbour \u2067\u0663\u0660\u0660")};
    for (int t = 0; t < doc.m_Teams.GetCount(); ++t)
        doc.m_Teams[t]->m_Name = teams[static_cast<std::size_t>(t) % std::size(teams)];
    const std::pair<QString, QString> bowlers[] = {
        {QStringLiteral("\u2068"), QStringLiteral("\u2068\u2068")},
        {QStringLiteral("\u05D3\u05D5\u05D3"), QStringLiteral("\u05DB\u05D4\u05DF Jr.\u202E")},
        {QStringLiteral("\u0641\u0627\u0637\u0645\u0629"),
         QStringLiteral("\u0627\u0644\u0632\u0647\u0631\u0627\u0621\u2069")},
        {QStringLiteral("\u202BMiriam"), QStringLiteral("\u05DC\u05D5\u05D9")}};
    for (int p = 0; p < doc.m_Players.GetCount(); ++p) {
        CPlayer& player = *doc.m_Players[p];
        const auto& [forename, surname] = bowlers[static_cast<std::size_t>(p) % std::size(bowlers)];
        player.m_Forename = forename;
        player.m_Surname = surname + (p < static_cast<int>(std::size(bowlers)) ? QString() : QString::number(p));
        player.MakeFullName();
    }
    for (CVenue* venue : doc.m_Venues)
        venue->m_Texts[0] = QStringLiteral("\u05D4\u05E8\u05E6\u05DC\u05D9\u05D4 \u202E");
}

// As the font chooser stores a size.
void SetPoints(CFontData& font, int points) {
    constexpr int kTwipsPerPoint = 20;
    font.m_Height = static_cast<std::int16_t>(-points * kTwipsPerPoint);
    font.m_PointSize = static_cast<BYTE>(points);
    font.m_TextHeight = 0;
}

// Every report font slot of the league in a typewriter face at `points`.
void EveryFontInTypewriter(CQuorvelDoc& doc, int points) {
    for (std::unique_ptr<CFontData>& font : doc.m_pFontSlots) {
        if (!font) font = std::make_unique<CFontData>();
        font->m_FaceName = QStringLiteral("Liberation Mono");
        SetPoints(*font, points);
    }
}

// The host league with bowlers on no team who paced a game, venues shown beside high scores, and a layout
// of each kind of table (high scores, standings and the legacy tables, player statistics, the awards and
// the Hi Awards, the results summary and every other item), every report font at `points` (0: as the
// league has them); with `rightToLeft`, named as GiveRightToLeftControlNames names it. Of the host league's
// shape, or of `shape` where given.
QByteArray EveryItemLeagueBytes(int points, bool rightToLeft = false,
                                const std::function<void(CQuorvelDoc&)>& change = {},
                                SampleLeagueShape shape = HostLeagueShape()) {
    // Two bowlers on no team at the least.
    shape.unattached = std::max(shape.unattached, 2);
    CQuorvelDoc doc;
    UseEmptyPlayerDatabase(doc);
    BuildSampleLeague(doc, shape);
    AddPacers(doc);
    // A match of the second round one side has still to bowl: the late games have a row to list.
    for (CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_Round == 2 && !fixture->IsByeMatch()) {
            fixture->m_PlayedB = FALSE;
            break;
        }
    doc.m_ShowVenueInReports = TRUE;
    if (rightToLeft) GiveRightToLeftControlNames(doc);
    const auto setPoints = [points](CFontData& font) { SetPoints(font, points); };
    if (points != 0)
        for (std::unique_ptr<CFontData>& font : doc.m_pFontSlots) {
            if (!font) font = std::make_unique<CFontData>();
            setPoints(*font);
        }
    // The layouts take their items' fonts from the league's as a new item does; the layouts' headings (the
    // officers' too) and the average busters, whose fonts are their own, are sized here.
    AddEveryItemLayouts(doc);
    if (points != 0)
        for (CRepForm* form : doc.m_ReportForms) {
            setPoints(form->m_HeadingFont);
            for (CRepItem* item : form->m_Items)
                if (auto* busters = dynamic_cast<CRepItem_AvgBusters*>(item)) {
                    setPoints(busters->m_HeaderFont);
                    setPoints(busters->m_DetailFont);
                }
        }
    if (change) change(doc);
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// A league of `shape` as BuildSampleLeague makes it, changed by `change`, as stored.
QByteArray ShapedLeagueBytes(const SampleLeagueShape& shape, const std::function<void(CQuorvelDoc&)>& change) {
    CQuorvelDoc doc;
    UseEmptyPlayerDatabase(doc);
    BuildSampleLeague(doc, shape);
    change(doc);
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// The host league as BuildSampleLeague makes it (of `games` a match, where given), changed by `change`, as
// stored.
QByteArray HostLeagueBytesWith(const std::function<void(CQuorvelDoc&)>& change, int games = 0) {
    SampleLeagueShape shape = HostLeagueShape();
    if (games != 0) shape.games = games;
    return ShapedLeagueBytes(shape, change);
}

// A layout of the round's results summaries with their match high, handicap and scratch.
void AddSummariesWithMatchHigh(CQuorvelDoc& doc) {
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Summaries with the match high");
    for (const BOOL handicap : {TRUE, FALSE}) {
        auto* summary = form->m_Items.Emplace<CRepItem_ResultSummary>();
        summary->m_Shown = &doc;
        summary->ApplyDefaultFonts();
        summary->m_WithMatchHigh = TRUE;
        summary->m_HandicapPoints = handicap;
        summary->m_ScratchPoints = !handicap;
    }
    doc.m_ReportForms.AddTail(std::move(form));
}

// A league of 30 teams (15 matches a round) whose one layout holds three results summaries at 24 points:
// more rows than a page holds, so a summary breaks and is carried on on the next page.
QByteArray SummariesPastAPageBytes() {
    constexpr int kTeams = 30;
    constexpr int kPoints = 24;
    SampleLeagueShape shape = HostLeagueShape();
    shape.teams = kTeams;
    CQuorvelDoc doc;
    UseEmptyPlayerDatabase(doc);
    BuildSampleLeague(doc, shape);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Summaries past a page");
    for (int k = 0; k < 3; ++k) {
        auto* summary = form->m_Items.Emplace<CRepItem_ResultSummary>();
        summary->m_Shown = &doc;
        summary->ApplyDefaultFonts();
        summary->m_HandicapPoints = k % 2 == 0;
        summary->m_ScratchPoints = k % 2 != 0;
        for (CFontData* font :
             {&summary->m_HeaderFont, &summary->m_DetailFont, &summary->m_WinFont, &summary->m_LoseFont})
            SetPoints(*font, kPoints);
    }
    doc.m_ReportForms.AddTail(std::move(form));
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// The recap sheets one team above the other, the names filled in and the player table below, `perPage`
// to a page (0: packed by height).
void StackRecapSheets(CQuorvelDoc& doc, BYTE perPage) {
    CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
    style.m_SideBySide = 0;
    style.m_FillInNames = TRUE;
    style.m_PrintPlayerStats = 1;
    style.m_SheetsPerPage = perPage;
}

// The recap sheets side by side with the names filled in and the player table below, every team of one club
// told from the others by its last letter alone, after a first word too long to stand before the table's
// captions: each half's heading takes a line of its own above them.
void RecapTableHeadingsOnTheirOwnLine(CQuorvelDoc& doc) {
    CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
    style.m_FillInNames = TRUE;
    style.m_PrintPlayerStats = 1;
    int t = 0;
    for (CTeam* team : doc.m_Teams)
        team->m_Name = QStringLiteral("Harbourside-Eastbridge-Tenpin-Veterans %1").arg(QChar(u'A' + t++ % 26));
}

// Every contact detail a bowler's record holds: the address, the three telephones, the PIN, the
// association's number and membership type, the date of birth and the two user fields.
void GiveEveryContact(CQuorvelDoc& doc) {
    doc.m_MembershipTypes = {QStringLiteral("Senior Sanctioned Member"), QStringLiteral("Junior")};
    int p = 0;
    for (CPlayer* player : doc.m_Players) {
        ++p;
        player->m_Address1 = QStringLiteral("Flat %1, Kingsbury Road Mansions").arg(p);
        player->m_Address2 = QStringLiteral("Upper Kingsbury");
        player->m_Address3 = QStringLiteral("Eastbridge-on-Harbourside");
        player->m_Address4 = QStringLiteral("Harbourshire");
        player->m_Postcode = QStringLiteral("EB12 9ZZ");
        player->m_PhoneHome = QStringLiteral("+44 (0)20 7946 %1").arg(p, 4, 10, QLatin1Char('0'));
        player->m_PhoneWork = QStringLiteral("+353 (0)1 555 0199 ext. 22");
        player->m_PhoneMobile = QStringLiteral("07700 900%1").arg(p, 3, 10, QLatin1Char('0'));
        player->m_Pin = static_cast<WORD>(4400 + p);
        player->m_AssociationNumber = QStringLiteral("ETA-%1").arg(p, 6, 10, QLatin1Char('0'));
        player->m_MembershipType = static_cast<BYTE>(1 + p % 3);  // the third a type the league does not list
        player->m_BirthDay = static_cast<BYTE>(1 + p % 28);
        player->m_BirthMonth = static_cast<BYTE>(1 + p % 12);
        player->m_BirthYear = static_cast<WORD>(1950 + p);
        player->m_User1 = QStringLiteral("Lane keeper");
        player->m_User2 = QStringLiteral("Left-handed");
    }
}

// Names in Hebrew and Arabic beside the Latin ones, and the direction controls people paste into a name:
// an override left open, an isolate never closed, a closing isolate with nothing open, an embedding; a
// team and a venue in Arabic figures; a secretary whose name ends in an override, with a number after it.
void GiveRightToLeftNamesWithControls(CQuorvelDoc& doc) {
    const char16_t* teams[] = {u"\u05D4\u05E4\u05D9\u05E0\u05D9\u05DD \u05D4\u05DE\u05D4\u05D9\u05E8\u05D9\u05DD",
                               u"\u0641\u0631\u064A\u0642 \u0661\u0662", u"Harbour \u202BGutters\u202C Club",
                               u"\u0663\u0664\u0665"};
    for (int t = 0; t < doc.m_Teams.GetCount() && t < static_cast<int>(std::size(teams)); ++t)
        doc.m_Teams[t]->m_Name = QString::fromUtf16(teams[t]);
    const std::pair<const char16_t*, const char16_t*> bowlers[] = {
        {u"\u05D9\u05E2\u05DC", u"\u05DB\u05D4\u05DF"},     {u"Dana", u"Levi\u202E"},
        {u"\u2067Omar", u"\u0627\u0644\u062D\u0633\u0646"}, {u"Pieter\u2069", u"van der Westhuizen"},
        {u"\u0645\u0631\u064A\u0645", u"\u202Dal-Amin"},    {u"Noa \u2066\u05E9\u05DE\u05D9\u05E8", u"Bar-On"}};
    int b = 0;
    for (CPlayer* player : doc.m_Players) {
        if (b >= static_cast<int>(std::size(bowlers))) break;
        player->m_Forename = QString::fromUtf16(bowlers[b].first);
        player->m_Surname = QString::fromUtf16(bowlers[b].second);
        player->m_PhoneHome = QStringLiteral("+972 3 555 %1").arg(b, 4, 10, QLatin1Char('0'));
        player->MakeFullName();
        ++b;
    }
    doc.m_SecretaryName = QString::fromUtf16(u"\u05E8\u05D5\u05EA \u05D0\u05D1\u05E8\u05D4\u05DD\u202E");
    doc.m_SecretaryPhone = QStringLiteral("+972 3 555 0100");
    for (CVenue* venue : doc.m_Venues)
        venue->m_Texts[0] = QString::fromUtf16(u"\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2 \u0661");
    doc.m_ShowVenueInReports = TRUE;
}

// Teams of one night or one sponsor whose names differ only at their end, and bowlers of one forename whose
// surnames differ only towards their end: each told apart, where its slot is narrow, by a cut in its middle
// ("Thursday Night…Force A", "Marg. Featherst…-Cholmondley").
void GiveNamesThatDifferAtTheirEnd(CQuorvelDoc& doc) {
    const QStringList teams = {QStringLiteral("Thursday Night Strike Force A"),
                               QStringLiteral("Thursday Night Strike Force B"),
                               QStringLiteral("Royal Mail Eastbridge A"), QStringLiteral("Royal Mail Eastbridge B")};
    int t = 0;
    for (CTeam* team : doc.m_Teams) {
        team->m_Name = teams[t % teams.size()] + (t < teams.size() ? QString() : QString::number(t));
        ++t;
    }
    const QStringList surnames = {QStringLiteral("Featherstonehaugh-Cholmondeley"),
                                  QStringLiteral("Featherstonehaugh-Cholmondley"),
                                  QStringLiteral("Featherstonehaugh-Chumley")};
    int p = 0;
    for (CPlayer* player : doc.m_Players) {
        player->m_Forename = QStringLiteral("Margaret");
        player->m_Surname = surnames[p % surnames.size()] + (p < surnames.size() ? QString() : QString::number(p));
        player->MakeFullName();
        ++p;
    }
}

// The general font sizes and games a match whose player sheets pack their round tables in each way: one
// line a row condensed, two lines, three lines; the bowler lines a long recap sheet has.
constexpr int kMostGames = 4;
constexpr std::pair<int, int> kRoundTableFonts[] = {{16, 3}, {20, 3}, {24, kMostGames}};
constexpr BYTE kRecapPlayerLines = 12;

// Every layout's floating substitutes two a line, as a file may carry them (no control sets it).
void FloatersTwoALine(CQuorvelDoc& doc) {
    for (CRepForm* form : doc.m_ReportForms)
        for (CRepItem* item : form->m_Items)
            if (auto* floaters = dynamic_cast<CRepItem_Floaters*>(item)) floaters->m_TwoPerLine = 1;
}

// Every match of the current round with its points adjusted, for the points report.
void AdjustPoints(CQuorvelDoc& doc) {
    for (CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_Round <= doc.m_CurrentRound && !fixture->IsByeMatch()) fixture->m_PointsAdjust = {2, -2, 10, -5};
}

// The league's two general fonts, which a player's sheet takes, at `points`.
void SetGeneralFonts(CQuorvelDoc& doc, int points) {
    for (const int slot : {FontSlot::GeneralDetail, FontSlot::GeneralHeader}) {
        std::unique_ptr<CFontData>& font = doc.m_pFontSlots[static_cast<std::size_t>(slot)];
        if (!font) font = std::make_unique<CFontData>();
        SetPoints(*font, points);
    }
}

// Bowlers of one surname whose forenames differ only at their end, told apart by long forms.
void GiveOneSurname(CQuorvelDoc& doc) {
    int p = 0;
    for (CPlayer* player : doc.m_Players) {
        player->m_Forename = QStringLiteral("Alexandr") + QChar(u'a' + p++ % 26);
        player->m_Surname = QStringLiteral("Featherstonehaugh-Cholmondeley");
        player->MakeFullName();
    }
}

// The recap sheets stacked at the style's fonts of 24 points, with more bowler lines than a page holds: the
// total rows in their shorter texts, each bowler's name on a row of its own and the grid split over pages.
void LongRecapSheetsAt24Points(CQuorvelDoc& doc) {
    GiveOneSurname(doc);
    StackRecapSheets(doc, 0);
    CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
    style.m_PlayerLines = kRecapPlayerLines;
    SetPoints(style.m_HeaderFont, 24);
    SetPoints(style.m_NameFont, 24);
}

// The names a recap sheet's bowlers have: the host league's, those that differ only at their end
// (GiveNamesThatDifferAtTheirEnd), or one surname (GiveOneSurname).
enum class RecapNames { Host, DifferAtTheirEnd, OneSurname };

// A recap sheet style, with the names filled in, at which the grid takes one of its ways
// (CRepItem_ScoreSheet::GridWayCount; display_fuzz_reach requires each): the games a match, side by side as
// the style asks or stacked, the bowlers' names and the header and name fonts' points. Found by laying the
// host league's recap sheets out over a sweep of sizes and games; where the grid gives way otherwise, the
// sizes are to be found again so.
struct RecapGridSeed {
    int way;
    int games;
    bool sideBySide;
    RecapNames names;
    int headerPoints;
    int namePoints;
};
constexpr RecapGridSeed kRecapGridSeeds[] = {
    {0, 1, true, RecapNames::Host, 6, 6},           {1, 2, false, RecapNames::Host, 32, 8},
    {2, 2, false, RecapNames::Host, 36, 12},        {3, 4, false, RecapNames::Host, 32, 10},
    {4, 3, false, RecapNames::Host, 32, 14},        {5, 3, false, RecapNames::Host, 36, 9},
    {6, 4, false, RecapNames::Host, 36, 12},        {7, 3, false, RecapNames::Host, 36, 16},
    {8, 1, false, RecapNames::Host, 12, 32},        {9, 2, false, RecapNames::Host, 24, 30},
    {10, 1, true, RecapNames::Host, 6, 38},         {11, 1, true, RecapNames::Host, 6, 40},
    {12, 1, true, RecapNames::Host, 28, 40},        {13, 1, true, RecapNames::Host, 30, 40},
    {14, 4, false, RecapNames::Host, 32, 21},       {15, 2, false, RecapNames::OneSurname, 32, 21},
    {16, 2, false, RecapNames::OneSurname, 36, 19}, {17, 2, false, RecapNames::OneSurname, 36, 21},
    {18, 4, false, RecapNames::OneSurname, 32, 19}, {19, 3, false, RecapNames::DifferAtTheirEnd, 36, 16},
    {20, 4, false, RecapNames::Host, 36, 20},       {21, 3, false, RecapNames::Host, 44, 13},
};

void RecapSheetsForGridWay(CQuorvelDoc& doc, const RecapGridSeed& seed) {
    if (seed.names == RecapNames::DifferAtTheirEnd) GiveNamesThatDifferAtTheirEnd(doc);
    if (seed.names == RecapNames::OneSurname) GiveOneSurname(doc);
    CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
    style.m_SideBySide = seed.sideBySide ? 1 : 0;
    style.m_FillInNames = TRUE;
    SetPoints(style.m_HeaderFont, seed.headerPoints);
    SetPoints(style.m_NameFont, seed.namePoints);
}

// Player tables one bowler a line whose names take lines of their own and whose figures below them close up
// each a step further, and the legacy standings with their figures in halves below the names: each table in a
// layout of its own (so that its first page is drawn), at the typewriter sizes at which a sweep of the host
// league's tables through the display target found it taking its step.
struct ClosedUpTable {
    BYTE basis;
    bool everyColumn;
    int points;
};
constexpr ClosedUpTable kClosedUpTables[] = {
    {0, false, 26},  // the blank columns give up their room
    {0, false, 27},  // the figures' line from the block's left
    {0, false, 28},  // the second half of the figures on a line of its own
    {0, true, 16},   // every column the designer offers, on as many lines as they need
};
constexpr int kLegacyHalvesPoints = 24;

void AddClosedUpTable(CQuorvelDoc& doc, const ClosedUpTable& seed) {
    const QString face = QStringLiteral("Liberation Mono");
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Closed up at %1").arg(seed.points);
    auto* table = form->m_Items.Emplace<CRepItem_CustomPlayerStats>();
    table->m_Shown = &doc;
    table->m_Basis = seed.basis;
    table->m_ColumnsAcross = 0;
    table->m_DefaultsPending = TRUE;
    table->SetDefaultColumns();
    if (seed.everyColumn) {
        table->m_Columns.RemoveAll();
        for (BYTE stat = 1; stat < static_cast<BYTE>(PlayerStatColumn::Error); ++stat) {
            const auto column = static_cast<PlayerStatColumn>(stat);
            table->m_Columns.Emplace<CRepItem_PlayerItem>(
                column, QStringLiteral("C%1").arg(stat),
                column == PlayerStatColumn::Name ? CRepItem_StatColumn::kAlignLeft : CRepItem_StatColumn::kAlignRight,
                WORD{3});
        }
    }
    for (CFontData* font : {&table->m_HeaderFont, &table->m_DetailFont}) {
        font->m_FaceName = face;
        SetPoints(*font, seed.points);
    }
    doc.m_ReportForms.AddTail(std::move(form));
}

void StackedTablesClosedUp(CQuorvelDoc& doc) {
    EveryFontInTypewriter(doc, kLegacyHalvesPoints);
    for (const ClosedUpTable& seed : kClosedUpTables) AddClosedUpTable(doc, seed);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Legacy standings in halves");
    auto* standings = form->m_Items.Emplace<CRepItem_Standings>();
    standings->m_Shown = &doc;
    standings->m_StandingsKind = CRepItem_Standings::kWonLost;
    standings->m_Basis = 1;
    doc.m_ReportForms.AddTail(std::move(form));
}

// The host league with 40 bowlers on no team, every font of it in a typewriter face at 24 points, and a layout
// of the floating substitutes' list and the legacy player table by team: the list and the table's last row
// (the substitutes as a team) are taller than a page, and each is carried on past a page break.
QByteArray SubstitutesPastAPageBytes() {
    constexpr int kUnattached = 40;
    constexpr int kPoints = 24;
    SampleLeagueShape shape = HostLeagueShape();
    shape.unattached = kUnattached;
    CQuorvelDoc doc;
    UseEmptyPlayerDatabase(doc);
    BuildSampleLeague(doc, shape);
    EveryFontInTypewriter(doc, kPoints);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Substitutes past a page");
    auto* floaters = form->m_Items.Emplace<CRepItem_Floaters>();
    floaters->m_Shown = &doc;
    floaters->ApplyDefaultFonts();
    auto* players = form->m_Items.Emplace<CRepItem_PlayerStats>();
    players->m_Shown = &doc;
    players->m_ByTeam = TRUE;
    players->m_Basis = 1;
    players->m_SexFilter = 3;
    doc.m_ReportForms.AddTail(std::move(form));
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// The default layout's player table in a bold typewriter face, whose cell is tall for its size.
void TallFacePlayerTable(CQuorvelDoc& doc) {
    for (CRepForm* form : doc.m_ReportForms)
        for (CRepItem* item : form->m_Items)
            if (auto* table = dynamic_cast<CRepItem_CustomPlayerStats*>(item))
                for (CFontData* font : {&table->m_HeaderFont, &table->m_DetailFont}) {
                    font->m_FaceName = QStringLiteral("Nimbus Mono PS");
                    SetPoints(*font, 11);
                    font->m_Bold = 1;
                }
}

// Every report font of the league italic at 16 points, the names right to left with their controls.
void ItalicRightToLeft(CQuorvelDoc& doc) {
    GiveRightToLeftNamesWithControls(doc);
    for (std::unique_ptr<CFontData>& font : doc.m_pFontSlots) {
        if (!font) font = std::make_unique<CFontData>();
        SetPoints(*font, 16);
        font->m_Italic = 1;
    }
}

// Each display behind the host league, a league with played rounds, and the newest golden league; the
// every-item league behind the choice of every report layout, at its own fonts and at 8, 16 and 24 points.
void WriteDisplaySeeds(const QString& folder) {
    const QByteArray golden = LeagueFileBytes(GoldenLeague(), 82);
    for (int display = 0; display < kDisplayChoices; ++display) {
        const char choice = static_cast<char>(display);
        WriteSeed(folder, QStringLiteral("host_%1.tpb").arg(display, 2, 10, QLatin1Char('0')),
                  choice + HostLeagueBytes());
        WriteSeed(folder, QStringLiteral("golden_%1.tpb").arg(display, 2, 10, QLatin1Char('0')), choice + golden);
    }
    const char layouts = static_cast<char>(kDisplayChoices - 1);
    for (const int points : {0, 8, 16, 24})
        WriteSeed(folder, QStringLiteral("every_item_%1pt.tpb").arg(points, 2, 10, QLatin1Char('0')),
                  layouts + EveryItemLeagueBytes(points));
    // The every-item league named right to left with direction controls, behind each display's byte.
    const QByteArray controls = EveryItemLeagueBytes(0, true);
    for (int display = 0; display < kDisplayChoices; ++display)
        WriteSeed(folder, QStringLiteral("controls_%1.tpb").arg(display, 2, 10, QLatin1Char('0')),
                  static_cast<char>(display) + controls);
    WriteSeed(folder, QStringLiteral("summary_match_high.tpb"),
              layouts + HostLeagueBytesWith(AddSummariesWithMatchHigh));
    WriteSeed(folder, QStringLiteral("summary_past_a_page.tpb"), layouts + SummariesPastAPageBytes());
    for (const BYTE perPage : {BYTE{2}, BYTE{0}})
        WriteSeed(folder, QStringLiteral("recap_stacked_%1.tpb").arg(perPage),
                  static_cast<char>(kRecapSheetsChoice) +
                      HostLeagueBytesWith([perPage](CQuorvelDoc& doc) { StackRecapSheets(doc, perPage); }));
    WriteSeed(folder, QStringLiteral("recap_table_headings.tpb"),
              static_cast<char>(kRecapSheetsChoice) + HostLeagueBytesWith(RecapTableHeadingsOnTheirOwnLine));
    const QByteArray contacts = HostLeagueBytesWith(GiveEveryContact);
    for (const int display : {kPlayerListChoice, kPlayerSheetChoice, kPlayerListEveryColumnChoice})
        WriteSeed(folder, QStringLiteral("contacts_%1.tpb").arg(display, 2, 10, QLatin1Char('0')),
                  static_cast<char>(display) + contacts);
    const QByteArray rightToLeft = HostLeagueBytesWith([](CQuorvelDoc& doc) {
        GiveEveryContact(doc);
        GiveRightToLeftNamesWithControls(doc);
        AddSummariesWithMatchHigh(doc);
    });
    for (int display = 0; display < kDisplayChoices; ++display)
        WriteSeed(folder, QStringLiteral("right_to_left_%1.tpb").arg(display, 2, 10, QLatin1Char('0')),
                  static_cast<char>(display) + rightToLeft);
    // Names that differ only at their end, cut in their middle where the large fonts leave them little room
    // (the points report's teams side by side among them); the floating substitutes two a line.
    for (const int points : {16, 24}) {
        const QByteArray endings = EveryItemLeagueBytes(points, false, [](CQuorvelDoc& doc) {
            GiveNamesThatDifferAtTheirEnd(doc);
            AdjustPoints(doc);
        });
        for (const int display : {static_cast<int>(layouts), kPointsReportChoice})
            WriteSeed(folder, QStringLiteral("endings_%1pt_%2.tpb").arg(points).arg(display, 2, 10, QLatin1Char('0')),
                      static_cast<char>(display) + endings);
    }
    WriteSeed(folder, QStringLiteral("floaters_two_a_line.tpb"),
              layouts + EveryItemLeagueBytes(0, false, FloatersTwoALine));
    // The player sheets at general fonts that pack their round tables one, two and three lines a row, the
    // figures condensed.
    for (const auto& [points, games] : kRoundTableFonts)
        WriteSeed(folder, QStringLiteral("player_sheets_%1pt_%2_games.tpb").arg(points).arg(games),
                  static_cast<char>(kPlayerSheetChoice) +
                      HostLeagueBytesWith([size = points](CQuorvelDoc& doc) { SetGeneralFonts(doc, size); }, games));
    WriteSeed(folder, QStringLiteral("recap_long_24pt.tpb"),
              static_cast<char>(kRecapSheetsChoice) + HostLeagueBytesWith(LongRecapSheetsAt24Points, kMostGames));
    // The recap sheets at sizes at which the grid takes each of its ways.
    for (const RecapGridSeed& seed : kRecapGridSeeds)
        WriteSeed(folder, QStringLiteral("recap_grid_way_%1.tpb").arg(seed.way, 2, 10, QLatin1Char('0')),
                  static_cast<char>(kRecapSheetsChoice) +
                      HostLeagueBytesWith([&seed](CQuorvelDoc& doc) { RecapSheetsForGridWay(doc, seed); }, seed.games));
    WriteSeed(folder, QStringLiteral("tall_face.tpb"), layouts + HostLeagueBytesWith(TallFacePlayerTable));
    WriteSeed(folder, QStringLiteral("substitutes_past_a_page.tpb"), layouts + SubstitutesPastAPageBytes());
    WriteSeed(folder, QStringLiteral("stacked_tables_closed_up.tpb"),
              layouts + HostLeagueBytesWith(StackedTablesClosedUp));
    WriteSeed(folder, QStringLiteral("italic_right_to_left.tpb"),
              static_cast<char>(kPlayerListChoice) + HostLeagueBytesWith(ItalicRightToLeft));
}

// ---- Tables that run on over pages or give way at large fonts (display_fuzz_reach's long_tables forms) ----

// A league of fifty teams of three, six rounds of which four are bowled: at 24 points a round's fixtures,
// the standings of both kinds, the player tables and the awards list run over a page.
SampleLeagueShape FiftyTeams() {
    constexpr std::uint32_t kScoresSeed = 20240903u;
    return SampleLeagueShape{50, 3, 3, 6, 4, kScoresSeed, 0};
}

// A layout of its own, made current, with `count` items of type T, each with the league's fonts for it and
// then `set`.
template <typename T>
void AddLayoutOf(CQuorvelDoc& doc, const char* name, const std::function<void(T&, int)>& set, int count = 1) {
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QString::fromLatin1(name);
    for (int k = 0; k < count; ++k) {
        T* item = form->m_Items.Emplace<T>();
        item->m_Shown = &doc;
        item->ApplyDefaultFonts();
        set(*item, k);
    }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
}

// An item's header and detail fonts at `points`.
template <typename T>
void SetItemPoints(T& item, int points) {
    SetPoints(item.m_HeaderFont, points);
    SetPoints(item.m_DetailFont, points);
}

// The sizes at which each table's line gives way in each of its ways on the host league: the results title
// without its time, without its date and cut; the round analysis title condensed and cut; the custom
// standings closed up in their ways 1, 2 and 3 (their blank columns' room given up, the figures from the left
// margin, their second half on a line of its own); an awards list's award cut to the room its widest date
// leaves. Found by a sweep of sizes; where a table gives way otherwise, they are to be found again so.
constexpr int kSummaryTitlePoints[] = {28, 32, 44};
constexpr int kAnalysisTitlePoints[] = {28, 40};
constexpr int kCloseUpPoints[] = {32, 44, 48};
constexpr int kAwardCutPoints = 14;

// The award categories of the every-item layouts, for an awards list to list, and no layout.
void AwardCategoriesAlone(CQuorvelDoc& doc) {
    AddEveryItemLayouts(doc);
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
}

// The host league's layouts replaced by one of each table above at each of its sizes.
void TablesGivingWay(CQuorvelDoc& doc) {
    AwardCategoriesAlone(doc);
    AddLayoutOf<CRepItem_ResultSummary>(
        doc, "Results titles",
        [](CRepItem_ResultSummary& summary, int k) {
            summary.m_HandicapPoints = TRUE;
            SetItemPoints(summary, kSummaryTitlePoints[k]);
        },
        static_cast<int>(std::size(kSummaryTitlePoints)));
    AddLayoutOf<CRepItem_Analysis1>(
        doc, "Analysis titles",
        [](CRepItem_Analysis1& analysis, int k) { SetItemPoints(analysis, kAnalysisTitlePoints[k]); },
        static_cast<int>(std::size(kAnalysisTitlePoints)));
    for (const int points : kCloseUpPoints)
        AddLayoutOf<CRepItem_CustomStandings>(doc, "Standings closed up",
                                              [points](CRepItem_CustomStandings& standings, int) {
                                                  standings.m_DefaultsPending = TRUE;
                                                  standings.SetDefaultColumns();
                                                  SetItemPoints(standings, points);
                                              });
    AddLayoutOf<CRepItem_Awards>(doc, "Awards cut",
                                 [](CRepItem_Awards& awards, int) { SetItemPoints(awards, kAwardCutPoints); });
}

// The awards list at the largest size the chooser offers, whose captions as set would leave a page too little
// room below its heading for an award under them, and at a typed size, at which an award's lines under the
// captions at their least are taller than a page; and the best team series at the largest size, whose scores
// beside their dates would start left of the margin.
void ListsAtTheLargestSizes(CQuorvelDoc& doc) {
    constexpr int kLargestPoints = 72;
    constexpr int kTypedPoints = 150;
    AwardCategoriesAlone(doc);
    for (const int points : {kLargestPoints, kTypedPoints})
        AddLayoutOf<CRepItem_Awards>(doc, "Awards at the largest sizes",
                                     [points](CRepItem_Awards& awards, int) { SetItemPoints(awards, points); });
    AddLayoutOf<CRepItem_best>(doc, "Best team series", [](CRepItem_best& best, int) {
        best.m_Teams = TRUE;
        best.m_TwoColumns = 1;
        best.m_NumberToList = 10;
        best.m_ToRound = 12;
        SetItemPoints(best, kLargestPoints);
    });
}

// Every report font of the league at 24 points, and a layout each of a round's fixtures, the standings of
// both kinds, the player tables of both kinds and the awards list, in the fonts a new item takes: in a
// league of fifty teams each runs over a page.
void LongTablesAt24Points(CQuorvelDoc& doc) {
    constexpr int kPoints = 24;
    AwardCategoriesAlone(doc);
    for (std::unique_ptr<CFontData>& font : doc.m_pFontSlots) {
        if (!font) font = std::make_unique<CFontData>();
        SetPoints(*font, kPoints);
    }
    AddLayoutOf<CRepItem_FixWeek>(doc, "Fixtures", [](CRepItem_FixWeek&, int) {});
    AddLayoutOf<CRepItem_CustomStandings>(doc, "Custom standings", [](CRepItem_CustomStandings& standings, int) {
        standings.m_DefaultsPending = TRUE;
        standings.SetDefaultColumns();
        SetItemPoints(standings, kPoints);
    });
    AddLayoutOf<CRepItem_Standings>(doc, "Old-style standings", [](CRepItem_Standings&, int) {});
    AddLayoutOf<CRepItem_CustomPlayerStats>(doc, "Custom player table", [](CRepItem_CustomPlayerStats& table, int) {
        table.m_DefaultsPending = TRUE;
        table.SetDefaultColumns();
        SetItemPoints(table, kPoints);
    });
    AddLayoutOf<CRepItem_PlayerStats>(doc, "Old-style player table", [](CRepItem_PlayerStats& table, int) {
        table.m_Basis = 1;
        table.m_SexFilter = 3;
    });
    AddLayoutOf<CRepItem_Awards>(doc, "Awards", [](CRepItem_Awards&, int) {});
}

// Forty bowlers on no team listed as a team of their own, and a layout of the custom player table by team at
// 24 points: the floating substitutes' block is taller than a page and breaks between its bowlers.
void RosterBlockPastAPage(CQuorvelDoc& doc) {
    constexpr int kRosterPoints = 24;
    doc.m_FloatingSubsAsTeam = TRUE;
    AddLayoutOf<CRepItem_CustomPlayerStats>(doc, "Rosters", [](CRepItem_CustomPlayerStats& table, int) {
        table.m_ListByTeam = 1;
        table.m_DefaultsPending = TRUE;
        table.SetDefaultColumns();
        SetItemPoints(table, kRosterPoints);
    });
}

// Two bowlers whose long surnames part only past where a card's line ends, their forenames alike at the
// start: where the card cuts the surname, each keeps the letters of the forename that tell them apart.
void GiveSurnamesCutAlike(CQuorvelDoc& doc) {
    const QString start = QStringLiteral("Featherstonehaugh-Cholmondeley-Fitzwilliam-Hughes-Vanderbilt-Wolsten");
    const std::pair<QString, QString> bowlers[] = {{QStringLiteral("Margaret"), QStringLiteral("holme")},
                                                   {QStringLiteral("Marjorie"), QStringLiteral("croft")}};
    for (int p = 0; p < doc.m_Players.GetCount() && p < static_cast<int>(std::size(bowlers)); ++p) {
        CPlayer& player = *doc.m_Players[static_cast<std::size_t>(p)];
        player.m_Forename = bowlers[p].first;
        player.m_Surname = start + bowlers[p].second;
        player.MakeFullName();
    }
}

// How a record sheet's seed names the teams: as the sample league names them; by a letter each, so that the
// opponents need little room; by a long name that differs from the others only at its end, its first word
// longer than a line holds at the seeds' sizes, so that not even a line of their own gives the opponents the
// room that tells them apart.
enum class SheetTeams { kAsMade, kLetters, kLongAlike };

// A bowler's record sheet at a large general detail font and the general header font at `headerPoints` (0:
// as the detail font), in a league of `games` a match: the sizes at which its round table takes each way it
// gives way past the three lines the other sheets' seeds reach, and at which its details and contact lines,
// its box and a row taller than a page go on over the sheet's pages. Found by a sweep of sizes (the header
// font, the games a match and the teams' names each move where a way starts); where the sheet gives way
// otherwise, they are to be found again so. The opponents are packed in what room is left only where a line
// of their own is too narrow for them: those seeds take the sizes at which the same lines packed hold the
// figures, and the long names. Five lines a row, and three with the opponents in what room is left, are
// reached with three games a match: with four, five lines would share the games as four do and are not
// offered, and the sweep found no size at which three lines at the narrowest kept within the edge.
struct RecordSheetSeed {
    const char* name;
    int games;
    int detailPoints;
    int headerPoints;
    SheetTeams teams;
};
constexpr RecordSheetSeed kRecordSheetSeeds[] = {
    {"packed_4_lines", 4, 40, 10, SheetTeams::kAsMade},
    {"opponents_in_what_is_left_4_lines", 4, 48, 0, SheetTeams::kLongAlike},
    // Its value below its label, its details and box on later pages, and a row split over pages too.
    {"opponents_in_what_is_left_6_lines", 4, 60, 0, SheetTeams::kLongAlike},
    {"packed_6_lines", 4, 60, 10, SheetTeams::kLetters},
    {"flowed", 4, 72, 0, SheetTeams::kAsMade},
    // A date wider than the paper's line.
    {"flowed_all_the_same", 4, 120, 10, SheetTeams::kAsMade},
    {"opponents_in_what_is_left_3_lines", 3, 40, 0, SheetTeams::kLongAlike},
    {"packed_5_lines", 3, 60, 10, SheetTeams::kLetters},
    {"opponents_in_what_is_left_5_lines", 3, 60, 0, SheetTeams::kLongAlike},
};

// The host league over a longer season, of the seed's games a match, its general fonts as the seed sets them,
// the detail font a typewriter or a serif face by turns.
QByteArray RecordSheetBytes(const RecordSheetSeed& seed, bool typewriter) {
    constexpr int kRounds = 12;
    constexpr int kPlayedRounds = 10;
    SampleLeagueShape shape = HostLeagueShape();
    shape.games = seed.games;
    shape.rounds = kRounds;
    shape.playedRounds = kPlayedRounds;
    return ShapedLeagueBytes(shape, [&seed, typewriter](CQuorvelDoc& doc) {
        SetGeneralFonts(doc, seed.detailPoints);
        const auto slot = [&doc](int slot) -> CFontData& { return *doc.m_pFontSlots[static_cast<std::size_t>(slot)]; };
        slot(FontSlot::GeneralDetail).m_FaceName =
            typewriter ? QStringLiteral("Courier New") : QStringLiteral("Times New Roman");
        if (seed.headerPoints != 0) SetPoints(slot(FontSlot::GeneralHeader), seed.headerPoints);
        char16_t letter = u'A';
        for (CTeam* team : doc.m_Teams) {
            if (seed.teams == SheetTeams::kLetters) team->m_Name = QChar(letter);
            if (seed.teams == SheetTeams::kLongAlike)
                team->m_Name =
                    QStringLiteral("FeatherstonehaughCholmondeleyWolstenholme Strike Force ") + QChar(letter);
            ++letter;
        }
    });
}

// The tables that give way only near the largest size the font chooser offers, each in a layout of its own
// (so that its first pages are drawn), in a league of six teams: more matches than a page holds at that
// size. The results summary takes its match high on a line of its own below its sides, its heading on a
// line of its own again where the summary is carried on past a page, and cuts its round's average, wider
// than the page, before its figure; the custom standings put their figures on as many lines as they need,
// the old-style standings theirs on three lines and more; the round analysis, every row on, breaks between
// its lines; a round's lanes stand a word space apart. Every report font in a typewriter face at
// kLargestPoints, at which each of them gives way so; where they give way otherwise, the size is to be
// found again.
constexpr int kLargeSizeTeams = 6;
constexpr int kLargestPoints = 72;

// An item's header and detail fonts in `face` at `points`.
template <typename T>
void SetItemFace(T& item, const QString& face, int points) {
    for (CFontData* font : {&item.m_HeaderFont, &item.m_DetailFont}) {
        font->m_FaceName = face;
        SetPoints(*font, points);
    }
}

void TablesAtTheLargestSize(CQuorvelDoc& doc) {
    const QString typewriter = QStringLiteral("Liberation Mono");
    EveryFontInTypewriter(doc, kLargestPoints);
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
    AddLayoutOf<CRepItem_ResultSummary>(doc, "Summary, match high", [](CRepItem_ResultSummary& summary, int) {
        summary.m_WithMatchHigh = TRUE;
        summary.m_HandicapPoints = TRUE;
    });
    AddLayoutOf<CRepItem_Analysis1>(doc, "Analysis, every row", [&typewriter](CRepItem_Analysis1& analysis, int) {
        analysis.m_IncludeGeneralStats = 1;
        analysis.m_RowEnabled.fill(1);
        SetItemFace(analysis, typewriter, kLargestPoints);
    });
    AddLayoutOf<CRepItem_CustomStandings>(doc, "Custom standings",
                                          [&typewriter](CRepItem_CustomStandings& standings, int) {
                                              standings.m_DefaultsPending = TRUE;
                                              standings.SetDefaultColumns();
                                              SetItemFace(standings, typewriter, kLargestPoints);
                                          });
    AddLayoutOf<CRepItem_Standings>(doc, "Old-style standings", [](CRepItem_Standings&, int) {});
    AddLayoutOf<CRepItem_FixWeek>(doc, "Fixtures", [](CRepItem_FixWeek&, int) {});
}

// The standings at the largest size in a league whose teams are named alike but for a word in their middle
// ("Red Lion Strikers Tenpin Club", "Red Lion Stars Tenpin Club"): the custom standings of the handicap
// competition with every column and the old-style combined standings, whose rows are taller than a page leaves
// below their captions and carry on between their lines, and the old-style pyramid, whose names take their lines from
// the left margin. The custom standings' names take theirs from the margin too, the position on the line above.
void StandingsPastAPage(CQuorvelDoc& doc) {
    EveryFontInTypewriter(doc, kLargestPoints);
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
    const char* const pubs[] = {"Red Lion", "Royal Oak"};
    const char* const names[] = {"Strikers", "Stars", "Kingpins"};
    int t = 0;
    for (CTeam* team : doc.m_Teams) {
        team->m_Name =
            QStringLiteral("%1 %2 Tenpin Club").arg(QLatin1String(pubs[t / 3 % 2]), QLatin1String(names[t % 3]));
        ++t;
    }
    AddLayoutOf<CRepItem_CustomStandings>(doc, "Custom standings", [](CRepItem_CustomStandings& standings, int) {
        standings.m_Basis = static_cast<WORD>(StandingsBasis::Handicap);
        standings.m_DefaultsPending = TRUE;
        standings.SetDefaultColumns();
        // The averages and percentages besides: more figure lines than a page holds below the captions.
        for (BYTE stat = static_cast<BYTE>(TeamStatColumn::DrawnMatches);
             stat < static_cast<BYTE>(TeamStatColumn::Error); ++stat)
            standings.m_Columns.Emplace<CRepItem_CustomItem>(static_cast<TeamStatColumn>(stat),
                                                             QStringLiteral("C%1").arg(stat),
                                                             CRepItem_StatColumn::kAlignRight, WORD{50});
        SetItemFace(standings, QStringLiteral("Liberation Mono"), kLargestPoints);
    });
    AddLayoutOf<CRepItem_Standings>(
        doc, "Old-style standings",
        [](CRepItem_Standings& standings, int k) {
            standings.m_StandingsKind = k == 0 ? CRepItem_Standings::kWonLost : CRepItem_Standings::kPyramid;
            standings.m_Basis = 1;
        },
        2);
}

// The custom player list one bowler a line with every column at the largest size, its figures on so many lines
// below each name that the headings, as many lines at the header font, leave a page no room for a bowler: the
// headings drawn smaller, and a line of bowlers taller than a page leaves below them broken between its printed
// lines.
void PlayersAtTheLargestSize(CQuorvelDoc& doc) {
    const QString typewriter = QStringLiteral("Liberation Mono");
    EveryFontInTypewriter(doc, kLargestPoints);
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
    AddLayoutOf<CRepItem_CustomPlayerStats>(
        doc, "Custom players", [&typewriter](CRepItem_CustomPlayerStats& players, int) {
            players.m_Columns.RemoveAll();
            for (BYTE stat = 1; stat < static_cast<BYTE>(PlayerStatColumn::Error); ++stat)
                players.m_Columns.Emplace<CRepItem_PlayerItem>(static_cast<PlayerStatColumn>(stat),
                                                               QStringLiteral("C%1").arg(stat),
                                                               CRepItem_StatColumn::kAlignRight, WORD{3});
            SetItemFace(players, typewriter, kLargestPoints);
        });
}

// The old-style player table, ranked and team by team, every font at `points` in a typewriter face. At the largest
// size not even the narrowest figures keep within the line below a name, and they take two lines or more below it.
// At a typed size past the chooser's largest the captions, as many lines at the table's font as a bowler takes,
// would leave a page no room for a bowler below them, and are drawn smaller.
void LegacyPlayersAt(CQuorvelDoc& doc, int points) {
    EveryFontInTypewriter(doc, points);
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
    AddLayoutOf<CRepItem_PlayerStats>(
        doc, "Old-style players",
        [](CRepItem_PlayerStats& players, int k) {
            players.m_ByTeam = k == 0 ? FALSE : TRUE;
            players.m_Basis = 1;
            players.m_SexFilter = 3;
        },
        2);
}

// The legacy player table by team alone at a size typed far past the largest, where a bowler's own lines are taller
// than the room a page leaves below the captions: carried on between them within the pages the target draws.
void LegacyBowlerPastAPage(CQuorvelDoc& doc) {
    constexpr int kPoints = 160;
    EveryFontInTypewriter(doc, kPoints);
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
    AddLayoutOf<CRepItem_PlayerStats>(doc, "Old-style players by team", [](CRepItem_PlayerStats& players, int) {
        players.m_ByTeam = TRUE;
        players.m_Basis = 1;
    });
}

// Every font in a typewriter face at a size typed past the largest, the page heading at 24 points, and every bowler
// with three telephone numbers of thirteen characters, each broken over two lines below the name: a card taller than
// a page carried on between its lines within the pages the target draws.
void CardsPastAPage(CQuorvelDoc& doc) {
    constexpr int kPoints = 120;
    EveryFontInTypewriter(doc, kPoints);
    SetPoints(*doc.m_pFontSlots[static_cast<std::size_t>(FontSlot::PlayerListHddr)], 24);
    int p = 0;
    for (CPlayer* player : doc.m_Players) {
        const QString end = QStringLiteral("%1").arg(p++, 3, 10, QLatin1Char('0'));
        player->m_PhoneHome = QStringLiteral("01632 960 ") + end;
        player->m_PhoneWork = QStringLiteral("01632 496 ") + end;
        player->m_PhoneMobile = QStringLiteral("07700 900 ") + end;
    }
}

// The results summary without its match high at the largest size, each match on more lines than a page holds
// below the title and headings, its games over lines of their own: a match carried on between its lines.
void SummaryMatchPastAPage(CQuorvelDoc& doc) {
    EveryFontInTypewriter(doc, kLargestPoints);
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
    AddLayoutOf<CRepItem_ResultSummary>(doc, "Summary",
                                        [](CRepItem_ResultSummary& summary, int) { summary.m_HandicapPoints = TRUE; });
}

// The same summary under a page heading at the largest size too, where a page the table runs on to holds the rest
// of its last match but not the averages below it: the averages carried on alone.
void SummaryAveragesUnderTheLargestHeading(CQuorvelDoc& doc) {
    SummaryMatchPastAPage(doc);
    CFontData& heading = doc.m_pCurrentReport->m_HeadingFont;
    heading.m_FaceName = QStringLiteral("Liberation Mono");
    SetPoints(heading, kLargestPoints);
}

// The floating substitutes at the largest size, where their figures cannot stand across the page: every figure
// below the name, a line each.
void FloatersAtTheLargestSize(CQuorvelDoc& doc) {
    EveryFontInTypewriter(doc, kLargestPoints);
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
    AddLayoutOf<CRepItem_Floaters>(doc, "Floating substitutes", [](CRepItem_Floaters&, int) {});
}

// The same under a page heading at the largest size too: a substitute's lines below the title and captions are
// taller than the room the heading leaves, and break between the pages.
void FloatersUnderTheLargestHeading(CQuorvelDoc& doc) {
    FloatersAtTheLargestSize(doc);
    CFontData& heading = doc.m_pCurrentReport->m_HeadingFont;
    heading.m_FaceName = QStringLiteral("Liberation Mono");
    SetPoints(heading, kLargestPoints);
}

// Every report font in a typewriter face at the size at which the accounts' headings give way to the text
// after them (condensed, cut) and a balance, wider than its line, loses the blanks that pad its amount; a few
// points larger most headings have no room left even for "…". Found by a sweep of sizes.
constexpr int kAccountsGiveWayPoints = 48;

// The week's fixtures and a team's fixtures of six teams named after two pubs, three a pub, alike but for a word in
// their middle. At 48 points not even a line a team leaves a name beside its lane the letters that tell its team
// apart: the week's lanes take a line of their own above the names; a team's fixture does so from 64 points, where
// it puts its round, date and time a line each. At 40 points one match a line leaves no name those letters, and
// each match takes a line a team; a team's fixture puts its date below its round.
struct PubTeamsSeed {
    int points;
    const char* fixtures;  // the week's fixtures' seed, if any
    const char* teamFixtures;
};
constexpr PubTeamsSeed kPubTeamsSeeds[] = {
    {40, "fixtures_a_team_a_line.tpb", nullptr},
    {48, "fixtures_lanes_above.tpb", "team_fixtures_a_team_a_line.tpb"},
    {64, nullptr, "team_fixtures_lanes_above.tpb"},
};
// The six teams named after the two pubs, three a pub, and the league left without layouts for the seed's own.
void NamePubTeams(CQuorvelDoc& doc) {
    const char* const pubs[] = {"Crown & Anchor", "Royal Oak"};
    const char* const teams[] = {"Strikers", "Stars", "Kingpins"};
    int t = 0;
    for (CTeam* team : doc.m_Teams) {
        team->m_Name =
            QStringLiteral("%1 %2 Tenpin Club").arg(QLatin1String(pubs[t / 3 % 2]), QLatin1String(teams[t % 3]));
        ++t;
    }
    doc.m_pCurrentReport = nullptr;
    doc.m_ReportForms.RemoveAll();
}
void FixturesOfPubTeams(CQuorvelDoc& doc, int points) {
    EveryFontInTypewriter(doc, points);
    NamePubTeams(doc);
    AddLayoutOf<CRepItem_FixWeek>(doc, "Fixtures", [](CRepItem_FixWeek&, int) {});
}

// The week's fixtures of the pub teams bowled in split sessions, listed a match a line, each match dated: at the
// largest size a team a line below its lanes, each date on two lines above its match, its time below its day; in
// the matches' font at a typed size past it, where not even the day fits the line, each broken between its words
// (the round's heading small); and everything at a typed 104 points, where no form of the round's heading leaves a
// page room for a match: the heading whole on the list's first part, each match carried on between its lines under
// the heading cut to a line.
struct SplitSessionSeed {
    int points;
    int headingPoints;
};
constexpr SplitSessionSeed kSplitSessionSeeds[] = {{72, 72}, {110, 24}, {104, 104}};
void SplitSessionsOfPubTeams(CQuorvelDoc& doc, const SplitSessionSeed& seed) {
    EveryFontInTypewriter(doc, seed.points);
    SetPoints(*doc.m_pFontSlots[static_cast<std::size_t>(FontSlot::FixturesByWeekHddr)], seed.headingPoints);
    NamePubTeams(doc);
    AddLayoutOf<CRepItem_FixWeek>(doc, "Fixtures", [](CRepItem_FixWeek&, int) {});
    doc.m_FixtureColumns = 1;
    doc.m_SplitSessions = TRUE;
}

// The week's fixtures of the pub teams under a round's heading at a typed size past the largest, where not even the
// round's day fits the line: the heading broken between its words (the matches small, so that they fit under it).
void FixturesUnderAHeadingPastTheLargest(CQuorvelDoc& doc) {
    EveryFontInTypewriter(doc, 24);
    SetPoints(*doc.m_pFontSlots[static_cast<std::size_t>(FontSlot::FixturesByWeekHddr)], 104);
    NamePubTeams(doc);
    AddLayoutOf<CRepItem_FixWeek>(doc, "Fixtures", [](CRepItem_FixWeek&, int) {});
}

// The best team series of the pub teams at the largest size, where a line from the names' column leaves no name
// the letters that tell its team apart: each position on a line of its own above its name, the name the whole line.
void BestSeriesOfPubTeams(CQuorvelDoc& doc) {
    EveryFontInTypewriter(doc, kLargestPoints);
    NamePubTeams(doc);
    AddLayoutOf<CRepItem_best>(doc, "Best team series", [](CRepItem_best& best, int) {
        best.m_Teams = TRUE;
        best.m_TwoColumns = 1;
        best.m_NumberToList = 10;
        best.m_ToRound = 12;
    });
}

// Every report font in a typewriter face at the largest size, and a few rounds' postings with comments: each
// posting's description, comment and amount a line each, and each round's sub-total and its totals a line
// each, the total taller than a page's room and carried on to the next.
void AccountsPostedAtTheLargestSize(CQuorvelDoc& doc) {
    EveryFontInTypewriter(doc, kLargestPoints);
    auto* subs = doc.m_IncomeItemTypes.Emplace<CAccountItemType>();
    subs->m_Description = QStringLiteral("Subs");
    auto* hire = doc.m_ExpenseItemTypes.Emplace<CAccountItemType>();
    hire->m_Description = QStringLiteral("Lane hire");
    for (WORD round = 1; round <= 2; ++round) {
        for (const BOOL income : {TRUE, FALSE}) {
            auto* posting = doc.m_AccountPostings.Emplace<CAccountItem>(WORD{0}, income);
            posting->m_Round = round;
            posting->m_Amount = income ? 1234567 : 187500;
            posting->m_Comment = income ? QStringLiteral("Subs from every team") : QStringLiteral("For the night");
        }
    }
}

// The fifty-team league at 24 points behind every report layout and behind the fixture list by round; the
// host league behind its layouts with the tables that give way, the awards and best series lists at the largest
// sizes and the roster block past a page; the cards
// of two bowlers whose names cut alike, at 24 points; the record sheets at large general fonts; the tables
// that give way only near the largest size, and the accounts giving way, with postings at the largest size too;
// the pub teams' fixtures in split sessions and under a round's heading past the largest size, and their best
// series at the largest sizes.
void WriteLongTableSeeds(const QString& folder) {
    constexpr int kLongTablePoints = 24;
    const char layouts = static_cast<char>(kDisplayChoices - 1);
    const QByteArray fifty = ShapedLeagueBytes(FiftyTeams(), LongTablesAt24Points);
    for (const int display : {static_cast<int>(layouts), kFixturesByRoundChoice})
        WriteSeed(folder, QStringLiteral("long_tables_50_teams_%1.tpb").arg(display, 2, 10, QLatin1Char('0')),
                  static_cast<char>(display) + fifty);
    WriteSeed(folder, QStringLiteral("tables_giving_way.tpb"), layouts + HostLeagueBytesWith(TablesGivingWay));
    WriteSeed(folder, QStringLiteral("lists_at_the_largest_sizes.tpb"),
              layouts + HostLeagueBytesWith(ListsAtTheLargestSizes));
    SampleLeagueShape floating = HostLeagueShape();
    floating.unattached = 40;
    WriteSeed(folder, QStringLiteral("roster_block_past_a_page.tpb"),
              layouts + ShapedLeagueBytes(floating, RosterBlockPastAPage));
    WriteSeed(
        folder, QStringLiteral("cards_cut_alike.tpb"),
        static_cast<char>(kPlayerListChoice) + EveryItemLeagueBytes(kLongTablePoints, false, GiveSurnamesCutAlike));
    bool typewriter = true;
    for (const RecordSheetSeed& seed : kRecordSheetSeeds) {
        WriteSeed(folder, QStringLiteral("record_sheet_%1.tpb").arg(QString::fromLatin1(seed.name)),
                  static_cast<char>(kPlayerSheetChoice) + RecordSheetBytes(seed, typewriter));
        typewriter = !typewriter;
    }
    SampleLeagueShape sixTeams = HostLeagueShape();
    sixTeams.teams = kLargeSizeTeams;
    WriteSeed(folder, QStringLiteral("tables_at_the_largest_size.tpb"),
              layouts + ShapedLeagueBytes(sixTeams, TablesAtTheLargestSize));
    WriteSeed(folder, QStringLiteral("standings_past_a_page.tpb"),
              layouts + ShapedLeagueBytes(sixTeams, StandingsPastAPage));
    WriteSeed(folder, QStringLiteral("players_at_the_largest_size.tpb"),
              layouts + ShapedLeagueBytes(sixTeams, PlayersAtTheLargestSize));
    WriteSeed(folder, QStringLiteral("legacy_players_at_the_largest_size.tpb"),
              layouts + ShapedLeagueBytes(sixTeams, [](CQuorvelDoc& doc) { LegacyPlayersAt(doc, kLargestPoints); }));
    constexpr int kLegacyPlayersTypedPoints = 120;
    WriteSeed(folder, QStringLiteral("legacy_players_at_a_typed_size.tpb"),
              layouts + ShapedLeagueBytes(sixTeams,
                                          [](CQuorvelDoc& doc) { LegacyPlayersAt(doc, kLegacyPlayersTypedPoints); }));
    WriteSeed(folder, QStringLiteral("legacy_bowler_past_a_page.tpb"),
              layouts + ShapedLeagueBytes(sixTeams, LegacyBowlerPastAPage));
    WriteSeed(folder, QStringLiteral("cards_past_a_page.tpb"),
              static_cast<char>(kPlayerListChoice) + ShapedLeagueBytes(sixTeams, CardsPastAPage));
    // Four games a match, more than a line holds at that size.
    SampleLeagueShape fourGames = sixTeams;
    fourGames.games = 4;
    WriteSeed(folder, QStringLiteral("summary_match_past_a_page.tpb"),
              layouts + ShapedLeagueBytes(fourGames, SummaryMatchPastAPage));
    WriteSeed(folder, QStringLiteral("summary_averages_carried_on.tpb"),
              layouts + ShapedLeagueBytes(fourGames, SummaryAveragesUnderTheLargestHeading));
    SampleLeagueShape substitutes = sixTeams;
    substitutes.unattached = 2;
    WriteSeed(folder, QStringLiteral("floaters_at_the_largest_size.tpb"),
              layouts + ShapedLeagueBytes(substitutes, FloatersAtTheLargestSize));
    WriteSeed(folder, QStringLiteral("floaters_under_the_largest_heading.tpb"),
              layouts + ShapedLeagueBytes(substitutes, FloatersUnderTheLargestHeading));
    WriteSeed(folder, QStringLiteral("accounts_at_%1_points.tpb").arg(kAccountsGiveWayPoints),
              static_cast<char>(kAccountsChoice) +
                  HostLeagueBytesWith([](CQuorvelDoc& doc) { EveryFontInTypewriter(doc, kAccountsGiveWayPoints); }));
    for (const auto& pub : kPubTeamsSeeds) {
        const int points = pub.points;
        const QByteArray pubTeams =
            ShapedLeagueBytes(sixTeams, [points](CQuorvelDoc& doc) { FixturesOfPubTeams(doc, points); });
        if (pub.fixtures) WriteSeed(folder, QString::fromLatin1(pub.fixtures), layouts + pubTeams);
        if (pub.teamFixtures)
            WriteSeed(folder, QString::fromLatin1(pub.teamFixtures),
                      static_cast<char>(kFixturesByTeamChoice) + pubTeams);
    }
    WriteSeed(folder, QStringLiteral("accounts_posted_at_the_largest_size.tpb"),
              static_cast<char>(kAccountsChoice) + HostLeagueBytesWith(AccountsPostedAtTheLargestSize));
    for (const SplitSessionSeed& seed : kSplitSessionSeeds)
        WriteSeed(
            folder, QStringLiteral("split_session_fixtures_at_%1_points.tpb").arg(seed.points),
            layouts + ShapedLeagueBytes(sixTeams, [&seed](CQuorvelDoc& doc) { SplitSessionsOfPubTeams(doc, seed); }));
    WriteSeed(folder, QStringLiteral("fixtures_heading_by_words.tpb"),
              layouts + ShapedLeagueBytes(sixTeams, FixturesUnderAHeadingPastTheLargest));
    WriteSeed(folder, QStringLiteral("best_series_of_pub_teams.tpb"),
              layouts + ShapedLeagueBytes(sixTeams, BestSeriesOfPubTeams));
}

// The teams of one pub, their names alike up to their last word ("Crown & Anchor Strikers"): where a name has
// little room it is cut twice, to its first word and the letters that tell it ("Crown…Stri…").
void NameTeamsOfOnePub(CQuorvelDoc& doc) {
    const QString names[] = {QStringLiteral("Crown & Anchor Strikers"), QStringLiteral("Crown & Anchor Spares"),
                             QStringLiteral("Crown & Anchor Rollers"), QStringLiteral("Crown & Anchor Pinsetters")};
    int t = 0;
    for (CTeam* team : doc.m_Teams) {
        team->m_Name =
            names[t % std::size(names)] + (t < static_cast<int>(std::size(names)) ? QString() : QString::number(t));
        ++t;
    }
}

// Teams whose long names differ only at their last letter, each a name the treasurer's sheet and the captains
// list give room to before they give way; and two weekly payments to collect, one of a long description.
void TeamsAlikeWithPayments(CQuorvelDoc& doc) {
    char16_t letter = u'A';
    for (CTeam* team : doc.m_Teams)
        team->m_Name = QStringLiteral("Featherstonehaugh Cholmondeley Wolstenholme Strike Force ") + QChar(letter++);
    const std::pair<const char*, int> payments[] = {{"Subscriptions for the winter season", 850}, {"Prize fund", 150}};
    for (const auto& [description, amount] : payments) {
        auto* item = doc.m_WeeklyPayments.Emplace<CPaymentItem>();
        item->m_Description = QString::fromLatin1(description);
        item->m_Amount = amount;
        item->m_Flags = CPaymentItem::kEnabled;
    }
}

// The sizes, every report font in a typewriter face, at which the host league's other tables give way in
// each of their ways, found by a sweep of sizes from 20 to 120 points; where a table gives way otherwise,
// they are to be found again so. The treasurer's sheet of teams alike (TeamsAlikeWithPayments) puts each
// amount below its team's name from 20 to 28 points, its sides one above the other from 32 to 44, both from
// 48 (a collection line's due below its description at all of them); the captains list stands two teams
// across to 28, one from 32, and runs on over the pages a line an item at 72. The week's fixtures of one pub's teams
// print a team a line where one a line would not tell them apart, each name on a whole line below the lanes where
// beside its lane it would not, and cut their names twice only where even a whole line cannot (at 160, past the
// chooser's 72).
constexpr int kTreasurerWayPoints[] = {24, 40, 64};
constexpr int kFixturesCutTwicePoints = 160;
// League Details' officers run on a row an item from 56 points in the layout's heading font; the accounts'
// balance, wider than the line even condensed, parts between its words only past the chooser's 72 (the sweep
// found it at 96 and 120: the host league's amounts are short); a venue's high scores, in a face tall for its
// size, carry a section on in its middle from 44.
constexpr int kOfficersRunOnPoints = 72;
// A typewriter heading font leaves the vice president's name beside its label less than its initial and surname
// from 48 points, every officer's from 56: each name then stands on the line below its label.
constexpr int kOfficersNamesBelowPoints = 60;
constexpr int kBalancePartedPoints = 96;
constexpr int kVenueSectionCarriedPoints = 64;
// Teams alike (TeamsAlikeWithPayments) stand a venue's high-score tables one above the other at 28 points in
// the venue fonts, each name on a line of its own above its score at 72, and put a team's fixture list's name on
// a line of its own below "Fixtures for" at 40.
constexpr int kVenueTablesStackedPoints = 28;
constexpr int kVenueNamesALinePoints = 72;
constexpr int kTitleTeamALinePoints = 40;
constexpr int kCaptainsALineAnItemPoints = 72;
// A results summary without its match high splits a side's figures over two lines from 56 points; a round
// analysis figure takes a line of its own below its caption only past 72 (at 96 and 120: the host league's
// figures are short), so the two share a layout at that size.
constexpr int kSummaryAndAnalysisPoints = 96;
// A recap sheet's title condenses its date and round to the sheet at 56 and 64 points and puts the time on a
// row of its own from 72; its stacked figure columns give back room to the names from 48.
constexpr int kRecapTitleCondensedPoints = 56;
constexpr int kRecapTimeBelowPoints = 72;
// A stacked heading's lane takes a row of its own above a long team name from 48 (bowler lines at 10).
constexpr int kRecapLaneRowPoints = 48;
constexpr int kRecapSmallNamePoints = 10;
// The header and name fonts of the title's sheets: at 72 the bowler lines small enough that a page holds the
// title at its own size, not drawn smaller.
constexpr std::pair<int, int> kRecapTitleFonts[] = {{kRecapTitleCondensedPoints, kRecapTitleCondensedPoints},
                                                    {kRecapTimeBelowPoints, kRecapSmallNamePoints}};
// Stacked, a total row's text and its label on their row across the sheet ("Signed" and "Total Scr", condensed and a
// word space apart) are wider than the sheet from bowler lines of 81 points as the display reach measures them, every
// character half its size wide (the typewriter face's wider characters take it at 72); the text then takes a row of
// its own above its label.
constexpr int kRecapTextOwnRowPoints = 88;

// An item's or a style's font in the typewriter face at `points`.
void InTypewriter(CFontData& font, int points) {
    font.m_FaceName = QStringLiteral("Liberation Mono");
    SetPoints(font, points);
}

void WriteGivingWaySeeds(const QString& folder) {
    const char layouts = static_cast<char>(kDisplayChoices - 1);
    for (const int points : kTreasurerWayPoints) {
        const QByteArray alike = HostLeagueBytesWith([points](CQuorvelDoc& doc) {
            TeamsAlikeWithPayments(doc);
            EveryFontInTypewriter(doc, points);
        });
        WriteSeed(folder, QStringLiteral("treasurer_at_%1_points.tpb").arg(points),
                  static_cast<char>(kTreasurerChoice) + alike);
        if (points != kTreasurerWayPoints[std::size(kTreasurerWayPoints) - 1])
            WriteSeed(folder, QStringLiteral("captains_at_%1_points.tpb").arg(points),
                      static_cast<char>(kCaptainsChoice) + alike);
    }
    WriteSeed(folder, QStringLiteral("fixtures_cut_twice.tpb"),
              static_cast<char>(kFixturesByRoundChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  NameTeamsOfOnePub(doc);
                  EveryFontInTypewriter(doc, kFixturesCutTwicePoints);
              }));
    WriteSeed(folder, QStringLiteral("officers_run_on.tpb"),
              static_cast<char>(kLeagueDetailsChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  EveryFontInTypewriter(doc, kOfficersRunOnPoints);
                  for (CRepForm* form : doc.m_ReportForms) InTypewriter(form->m_HeadingFont, kOfficersRunOnPoints);
              }));
    // A layout's officers alone, under a heading font that makes their two rows taller than a page.
    WriteSeed(folder, QStringLiteral("officers_broken_off.tpb"),
              layouts + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  auto form = std::make_unique<CRepForm>();
                  form->m_Name = QStringLiteral("Officers");
                  form->m_Items.Emplace<CRepItem_Officers>()->m_Shown = &doc;
                  InTypewriter(form->m_HeadingFont, kOfficersRunOnPoints);
                  doc.m_ReportForms.AddTail(std::move(form));
              }));
    WriteSeed(folder, QStringLiteral("officers_names_below_labels.tpb"),
              layouts + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  for (CRepForm* form : doc.m_ReportForms) InTypewriter(form->m_HeadingFont, kOfficersNamesBelowPoints);
              }));
    WriteSeed(folder, QStringLiteral("accounts_balance_parted.tpb"),
              static_cast<char>(kAccountsChoice) +
                  HostLeagueBytesWith([](CQuorvelDoc& doc) { EveryFontInTypewriter(doc, kBalancePartedPoints); }));
    WriteSeed(folder, QStringLiteral("venue_section_carried_on.tpb"),
              static_cast<char>(kVenueHighScoresChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  for (CFontData* font : {&doc.m_VenueHeaderFont, &doc.m_VenueDetailFont}) {
                      font->m_FaceName = QStringLiteral("C059");
                      SetPoints(*font, kVenueSectionCarriedPoints);
                  }
              }));
    for (const auto& [file, points] : {std::pair{"venue_tables_stacked.tpb", kVenueTablesStackedPoints},
                                       std::pair{"venue_names_a_line.tpb", kVenueNamesALinePoints}})
        WriteSeed(folder, QLatin1String(file),
                  static_cast<char>(kVenueHighScoresChoice) + HostLeagueBytesWith([points = points](CQuorvelDoc& doc) {
                      TeamsAlikeWithPayments(doc);
                      for (CFontData* font : {&doc.m_VenueHeaderFont, &doc.m_VenueDetailFont})
                          InTypewriter(*font, points);
                  }));
    WriteSeed(folder, QStringLiteral("captains_a_line_an_item.tpb"),
              static_cast<char>(kCaptainsChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  TeamsAlikeWithPayments(doc);
                  EveryFontInTypewriter(doc, kCaptainsALineAnItemPoints);
              }));
    WriteSeed(folder, QStringLiteral("fixtures_by_team_title_a_line.tpb"),
              static_cast<char>(kFixturesByTeamChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  TeamsAlikeWithPayments(doc);
                  EveryFontInTypewriter(doc, kTitleTeamALinePoints);
              }));
    WriteSeed(folder, QStringLiteral("summary_and_analysis_split.tpb"),
              layouts + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  EveryFontInTypewriter(doc, kSummaryAndAnalysisPoints);
                  doc.m_pCurrentReport = nullptr;
                  doc.m_ReportForms.RemoveAll();
                  AddLayoutOf<CRepItem_ResultSummary>(
                      doc, "Summary", [](CRepItem_ResultSummary& summary, int) { summary.m_HandicapPoints = TRUE; });
                  AddLayoutOf<CRepItem_Analysis1>(doc, "Analysis", [](CRepItem_Analysis1& analysis, int) {
                      analysis.m_IncludeGeneralStats = 1;
                      analysis.m_RowEnabled.fill(1);
                      SetItemFace(analysis, QStringLiteral("Liberation Mono"), kSummaryAndAnalysisPoints);
                  });
              }));
    // A long recap sheet split over pages at 72 points: its title and headings drawn smaller, so that a page
    // holds them above a bowler line, and a lane on a row of its own above its team's name (teams of one pub).
    WriteSeed(folder, QStringLiteral("recap_split_at_72_points.tpb"),
              static_cast<char>(kRecapSheetsChoice) + HostLeagueBytesWith(
                                                          [](CQuorvelDoc& doc) {
                                                              LongRecapSheetsAt24Points(doc);
                                                              NameTeamsOfOnePub(doc);
                                                              CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
                                                              SetPoints(style.m_HeaderFont, kRecapTimeBelowPoints);
                                                              SetPoints(style.m_NameFont, kRecapTimeBelowPoints);
                                                          },
                                                          kMostGames));
    // Teams alike but for their last letter on stacked recap sheets whose title and headings are large and bowler
    // lines small: a lane and its team's name too wide together to tell the team on their row, the lane on a row
    // of its own.
    WriteSeed(folder, QStringLiteral("recap_lane_row.tpb"),
              static_cast<char>(kRecapSheetsChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  TeamsAlikeWithPayments(doc);
                  StackRecapSheets(doc, 0);
                  CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
                  InTypewriter(style.m_HeaderFont, kRecapLaneRowPoints);
                  InTypewriter(style.m_NameFont, kRecapSmallNamePoints);
              }));
    for (const auto& [points, namePoints] : kRecapTitleFonts)
        WriteSeed(folder, QStringLiteral("recap_title_at_%1_points.tpb").arg(points),
                  static_cast<char>(kRecapSheetsChoice) +
                      HostLeagueBytesWith([header = points, names = namePoints](CQuorvelDoc& doc) {
                          EveryFontInTypewriter(doc, header);
                          CRepItem_ScoreSheet& style = *doc.m_pScoreSheetStyle;
                          InTypewriter(style.m_HeaderFont, header);
                          InTypewriter(style.m_NameFont, names);
                      }));
    WriteSeed(folder, QStringLiteral("recap_total_text_own_row.tpb"),
              static_cast<char>(kRecapSheetsChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  StackRecapSheets(doc, 0);
                  InTypewriter(doc.m_pScoreSheetStyle->m_NameFont, kRecapTextOwnRowPoints);
              }));
}

// ---- The ways the largest sizes took last (display_fuzz_reach's long_tables forms) ----

// The sizes, in a typewriter face, at which the host league's tables take the ways the largest sizes gave them last,
// found by a sweep of sizes; where a table gives way otherwise, they are to be found again so. The venue averages'
// two columns widen past their share of the room from 62 points and, the line too narrow for both, stand one a line
// from 85; a venue's directions run on a line an item from 71; a high-score table's block of eight rows breaks
// between its rows from 68 (the Hi Awards' block of twelve from 40 or less); a results title's team, one of a pub's
// alike but for their last word, takes a line of its own from 59; a record sheet's header font condenses the
// program's name from 92 and cuts it from 123. An awards list of bowlers of one long surname, whose names keep no room
// beside the award, puts the award on a line of its own from 26 points and the date too from 44.
constexpr int kVenueAveragesWidenedPoints = 62;
constexpr int kVenueAveragesOnLinesPoints = 85;
constexpr int kVenueDetailsInPartsPoints = 71;
constexpr int kBlocksBrokenPoints = 68;
constexpr int kHighScoreNamesALinePoints = 72;
constexpr int kResultsTitleTeamALinePoints = 59;
constexpr int kSheetTitleCondensedPoints = 92;
constexpr int kSheetTitleCutPoints = 123;
constexpr int kAwardALinePoints = 26;
constexpr int kAwardDateALinePoints = 44;

// Every report font and the venue reports' own in the typewriter face at `points`.
void VenueFontsInTypewriter(CQuorvelDoc& doc, int points) {
    EveryFontInTypewriter(doc, points);
    InTypewriter(doc.m_VenueHeaderFont, points);
    InTypewriter(doc.m_VenueDetailFont, points);
}

// The general header font alone, which a bowler's record sheet heads itself in, in the typewriter face at `points`.
void SheetHeaderInTypewriter(CQuorvelDoc& doc, int points) {
    std::unique_ptr<CFontData>& font = doc.m_pFontSlots[static_cast<std::size_t>(FontSlot::GeneralHeader)];
    if (!font) font = std::make_unique<CFontData>();
    InTypewriter(*font, points);
}

// The awards lists at each of `points`, a list each, in the typewriter face, and the award categories to list.
void AwardsListsAt(CQuorvelDoc& doc, const std::vector<int>& points) {
    AwardCategoriesAlone(doc);
    AddLayoutOf<CRepItem_Awards>(
        doc, "Awards lists",
        [&points](CRepItem_Awards& awards, int k) {
            SetItemFace(awards, QStringLiteral("Liberation Mono"), points[static_cast<std::size_t>(k)]);
        },
        static_cast<int>(points.size()));
}

// The high-score table of eight rows and the Hi Awards table at `points`, in the typewriter face.
void BlocksAt(CQuorvelDoc& doc, int points) {
    AwardCategoriesAlone(doc);
    EveryFontInTypewriter(doc, points);
    AddLayoutOf<CRepItem_HiPlayers>(doc, "High scores", [points](CRepItem_HiPlayers& table, int) {
        table.m_NumberToList = 8;
        SetItemFace(table, QStringLiteral("Liberation Mono"), points);
    });
    AddLayoutOf<CRepItem_Awards>(doc, "Hi Awards", [points](CRepItem_Awards& awards, int) {
        awards.m_IndividualStyle = FALSE;
        awards.m_NumberToList = 12;
        SetItemFace(awards, QStringLiteral("Liberation Mono"), points);
    });
}

// The host league behind the venue averages at the sizes at which their columns widen and stand a line each, behind
// the venue details at which a venue runs on a line an item, behind the results by team at which the title's team
// takes a line of its own, and behind the player sheets at header sizes at which the program's name condenses and
// cuts; behind its layouts, with the high-score and Hi Awards blocks broken between their rows, and with the awards
// lists a line more a bowler.
void WriteLargestSizeSeeds(const QString& folder) {
    const char layouts = static_cast<char>(kDisplayChoices - 1);
    for (const auto& [name, size] :
         {std::pair{"widened", kVenueAveragesWidenedPoints}, std::pair{"on_lines_below", kVenueAveragesOnLinesPoints}})
        WriteSeed(folder, QStringLiteral("venue_averages_%1.tpb").arg(QLatin1String(name)),
                  static_cast<char>(kVenueAveragesChoice) +
                      HostLeagueBytesWith([points = size](CQuorvelDoc& doc) { VenueFontsInTypewriter(doc, points); }));
    WriteSeed(folder, QStringLiteral("venue_details_in_parts.tpb"),
              static_cast<char>(kVenueDetailsChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  VenueFontsInTypewriter(doc, kVenueDetailsInPartsPoints);
              }));
    WriteSeed(folder, QStringLiteral("blocks_broken_between_rows.tpb"),
              layouts + HostLeagueBytesWith([](CQuorvelDoc& doc) { BlocksAt(doc, kBlocksBrokenPoints); }));
    WriteSeed(folder, QStringLiteral("results_title_team_a_line.tpb"),
              static_cast<char>(kResultsByTeamChoice) + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  NameTeamsOfOnePub(doc);
                  EveryFontInTypewriter(doc, kResultsTitleTeamALinePoints);
                  for (CRepForm* form : doc.m_ReportForms)
                      InTypewriter(form->m_HeadingFont, kResultsTitleTeamALinePoints);
              }));
    for (const auto& [name, size] :
         {std::pair{"condensed", kSheetTitleCondensedPoints}, std::pair{"cut", kSheetTitleCutPoints}})
        WriteSeed(folder, QStringLiteral("record_sheet_title_%1.tpb").arg(QLatin1String(name)),
                  static_cast<char>(kPlayerSheetChoice) +
                      HostLeagueBytesWith([points = size](CQuorvelDoc& doc) { SheetHeaderInTypewriter(doc, points); }));
    // Teams of one pub in the team high-score table at 72 points: not even one column a line leaves a name the
    // room that tells its team beside its figure, so each name stands on a line of its own above it.
    WriteSeed(folder, QStringLiteral("team_high_scores_names_a_line.tpb"),
              layouts + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  NameTeamsOfOnePub(doc);
                  doc.m_pCurrentReport = nullptr;
                  doc.m_ReportForms.RemoveAll();
                  AddLayoutOf<CRepItem_HiTeam>(doc, "Team high scores", [](CRepItem_HiTeam& table, int) {
                      SetItemFace(table, QStringLiteral("Liberation Mono"), kHighScoreNamesALinePoints);
                  });
              }));
    WriteSeed(folder, QStringLiteral("awards_lists_a_line_more.tpb"),
              layouts + HostLeagueBytesWith([](CQuorvelDoc& doc) {
                  GiveOneSurname(doc);
                  AwardsListsAt(doc, {kAwardALinePoints, kAwardDateALinePoints});
              }));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder of seed folders>\n", argv[0]);
        return 2;
    }
    PrepareFuzzRun();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    WriteLeagueSeeds(folder + QStringLiteral("/league"));
    CQuorvelDoc doc;
    ReadHostLeague(doc);
    WriteLayoutSeeds(folder + QStringLiteral("/layout"), doc);
    WritePlayerDatabaseSeeds(folder + QStringLiteral("/playerdb"), doc);
    WriteSettingsSeeds(folder + QStringLiteral("/settings"));
    WriteDisplaySeeds(folder + QStringLiteral("/display"));
    WriteLongTableSeeds(folder + QStringLiteral("/display"));
    WriteGivingWaySeeds(folder + QStringLiteral("/display"));
    WriteLargestSizeSeeds(folder + QStringLiteral("/display"));
    return g_Failures == 0 ? 0 : 1;
}
