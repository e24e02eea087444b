/*
 * Describes a document as lines of text, so that two documents at different addresses can be
 * compared and a difference can be read. Three tables, one for each base part, pair a member's
 * place in memory with a function that writes its lines. DocumentParts walks the tables and adds a
 * few values and links they do not cover. FirstByteNotNamed works on the places instead, and finds
 * where a table fails to account for the bytes of its part. SavedBytes supplies the other half of
 * a comparison, what a save writes.
 */
#include "DocumentParts.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <type_traits>

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/Archive.h"
#include "reports/lists/CRepItem_ScoreSheet.h"

namespace {

// Byte-sized values are promoted to int by QString::number and come out as digits, not characters.
// An empty range gives an empty text.
template <typename Range>
QString Join(const Range& values) {
    QStringList texts;
    for (const auto& value : values) texts << QString::number(value);
    return texts.join(u' ');
}

QString Number(auto value) {
    return QString::number(value);
}

// Where a pointer of the document points: nowhere, at the n-th record of its list, or somewhere else (a
// record of a league that is gone).
template <typename T>
QString PlaceIn(const T* record, const ObjectList<T>& list) {
    // Addresses differ between two documents, so the position is written instead, counted from 0:
    // the first record is "#0". The search compares pointers without following them, so a pointer
    // to a destroyed record is reported and not read.
    if (!record) return QStringLiteral("none");
    const auto it = std::find(list.begin(), list.end(), record);
    return it == list.end() ? QStringLiteral("outside the league")
                            : QStringLiteral("#%1").arg(std::distance(list.begin(), it));
}

QString TeamMembers(const CTeam* team) {
    // A missing team gives "none", while a team without members still gives its name and a colon,
    // so the two cases stay apart. Members 1 and 2 of a team Reds read "Reds:1,2".
    if (!team) return QStringLiteral("none");
    QStringList members;
    for (WORD member : team->m_Members) members << QString::number(member);
    return team->m_Name + QLatin1Char(':') + members.join(u',');
}

QString Selection(const auto& chosen) {
    // Just the size is written, as the pointers inside would differ between documents. An empty
    // selection gives "0", which is not the same as no selection.
    return chosen ? QString::number(chosen->size()) : QStringLiteral("none");
}

template <typename Part, typename Member>
MemberBytes BytesOf(const Part& part, const Member& member) {
    // The offset is the distance between two addresses and counts from the start of the part, not
    // of the document. The member must therefore be a reference into that very part; a copy would
    // give a meaningless distance.
    return {reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&part), sizeof(Member),
            alignof(Member)};
}

using Lines = std::function<void(const CQuorvelDoc&, QStringList&)>;

// A member compared as lines of its own (a list of rows, say).
template <typename Part, typename M>
PartMember<Part> ComparedLines(const char* name, M Part::*member, Lines lines) {
    // The place is worked out when a part is handed in, as a pointer to member can't be turned
    // into an offset without an object. An empty lines function means that the member is placed
    // but not compared.
    return {name, [member](const Part& part) { return BytesOf(part, part.*member); }, std::move(lines)};
}

// A member compared as one line, "name = text".
template <typename Part, typename M, typename Text>
PartMember<Part> Compared(const char* name, M Part::*member, Text text) {
    // The name is captured as a pointer, so it has to outlive the table, as string literals do.
    // The text function also gets the document, for members whose text depends on another part,
    // such as a selected player's position in m_Players.
    return ComparedLines<Part, M>(name, member, [name, member, text](const CQuorvelDoc& doc, QStringList& lines) {
        lines << QString::fromLatin1(name) + QStringLiteral(" = ") + text(static_cast<const Part&>(doc).*member, doc);
    });
}

// A member that belongs to the run, not to a league: named so that the part is named whole.
template <typename Part, typename M>
PartMember<Part> LeftOut(const char* name, M Part::*member) {
    // The null function is what DocumentParts tests for to skip the member; its bytes still count
    // for FirstByteNotNamed.
    return ComparedLines<Part, M>(name, member, nullptr);
}

const auto kNumber = [](auto value, const CQuorvelDoc&) { return Number(value); };
const auto kJoined = [](const auto& values, const CQuorvelDoc&) { return Join(values); };

}  // namespace

const std::vector<PartMember<LeagueModes>>& LeagueModesMembers() {
    using P = LeagueModes;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A member added to the part needs a row here, with LeftOut if it is not to be
    // compared.
    static const std::vector<PartMember<P>> table{
        Compared("m_HandicapCompetition", &P::m_HandicapCompetition, kNumber),
        Compared("m_EnteringAverageCutoffReached", &P::m_EnteringAverageCutoffReached, kNumber),
        Compared("m_CurrentSplitIndex", &P::m_CurrentSplitIndex, kNumber),
        Compared("m_AsOfCutoff", &P::m_AsOfCutoff, kNumber),
        Compared("m_AsOfCutoffTime", &P::m_AsOfCutoffTime,
                 [](const CTime& time, const CQuorvelDoc&) { return Number(time.GetTime()); }),
    };
    return table;
}

const std::vector<PartMember<EvaluationState>>& EvaluationStateMembers() {
    using P = EvaluationState;
    static const std::vector<PartMember<P>> table{
        Compared("m_DivisionTables", &P::m_DivisionTables, kJoined),
        Compared("m_MatchesPerRound", &P::m_MatchesPerRound, kJoined),
        Compared("m_FixturesPerRound", &P::m_FixturesPerRound, kJoined),
        Compared("m_PositionRoundWork", &P::m_PositionRoundWork, kJoined),
        Compared("m_AwardResultsWork", &P::m_AwardResultsWork,
                 [](const auto& work, const CQuorvelDoc&) { return Number(work.GetCount()); }),
        ComparedLines("m_CategoryCounts", &P::m_CategoryCounts,
                      [](const CQuorvelDoc& doc, QStringList& lines) {
                          // One line for each row, so a different number of rows shows up as well
                          // as a different value.
                          for (const auto& row : doc.m_CategoryCounts) lines << "m_CategoryCounts row = " + Join(row);
                      }),
        Compared("m_CategoryInUse", &P::m_CategoryInUse, kJoined),
        Compared("m_SplitsActive", &P::m_SplitsActive, kNumber),
        Compared("m_NumSplits", &P::m_NumSplits, kNumber),
        Compared("m_NumFloatingSubs", &P::m_NumFloatingSubs, kNumber),
        Compared("m_pFloatingSubsTeam", &P::m_pFloatingSubsTeam,
                 [](const auto& team, const CQuorvelDoc&) { return TeamMembers(team.get()); }),
        ComparedLines("m_pFloatingTeams", &P::m_pFloatingTeams,
                      [](const CQuorvelDoc& doc, QStringList& lines) {
                          // Empty slots are written too, as "none", which keeps the lines in slot
                          // order.
                          for (const auto& team : doc.m_pFloatingTeams)
                              lines << "m_pFloatingTeams = " + TeamMembers(team.get());
                      }),
        Compared("m_SeasonComplete", &P::m_SeasonComplete, kNumber),
    };
    return table;
}

const std::vector<PartMember<DisplayState>>& DisplayStateMembers() {
    using P = DisplayState;
    static const std::vector<PartMember<P>> table{
        Compared("m_DisplayMode", &P::m_DisplayMode,
                 [](DisplayMode mode, const CQuorvelDoc&) { return Number(static_cast<int>(mode)); }),
        Compared("m_ReportTitle", &P::m_ReportTitle, [](const QString& title, const CQuorvelDoc&) { return title; }),
        Compared("m_Printing", &P::m_Printing, kNumber),
        Compared("m_Loading", &P::m_Loading, kNumber),
        Compared("m_LaneTable", &P::m_LaneTable, kJoined),
        Compared("m_RecapSheetRound", &P::m_RecapSheetRound, kNumber),
        Compared("m_HeadingFont", &P::m_HeadingFont,
                 [](const CFontData& font, const CQuorvelDoc&) {
                     return QStringLiteral("%1 %2 %3").arg(font.m_FaceName).arg(font.m_Height).arg(font.m_Bold);
                 }),
        Compared("m_TitleUnderHeadings", &P::m_TitleUnderHeadings,
                 [](const QString& title, const CQuorvelDoc&) { return title; }),
        Compared("m_pReportEditList", &P::m_pReportEditList,
                 [](const auto* list, const CQuorvelDoc&) {
                     return list ? QStringLiteral("open") : QStringLiteral("none");
                 }),
        // The items of the displays are private to the part: reached through its accessor.
        PartMember<P>{"display items", [](const P& part) { return BytesOf(part, part.AllDisplayItems()); },
                      [](const CQuorvelDoc& doc, QStringList& lines) {
                          // Displays without items give no line, so an entry that exists but is
                          // empty equals one that was never made. For its place to be right,
                          // AllDisplayItems must return a reference to the member itself.
                          for (const auto& [mode, items] : doc.AllDisplayItems())
                              if (!items.IsEmpty())
                                  lines << QStringLiteral("display items = mode %1: %2")
                                               .arg(static_cast<int>(mode))
                                               .arg(items.GetCount());
                      }},
        Compared("m_pSelectedPlayers", &P::m_pSelectedPlayers,
                 [](const auto& chosen, const CQuorvelDoc&) { return Selection(chosen); }),
        Compared("m_pSelectedPlayer", &P::m_pSelectedPlayer,
                 [](const CPlayer* player, const CQuorvelDoc& doc) { return PlaceIn(player, doc.m_Players); }),
        Compared("m_pSelectedTeams", &P::m_pSelectedTeams,
                 [](const auto& chosen, const CQuorvelDoc&) { return Selection(chosen); }),
        Compared("m_pSelectedTeam", &P::m_pSelectedTeam,
                 [](const CTeam* team, const CQuorvelDoc& doc) { return PlaceIn(team, doc.m_Teams); }),
        // The run's own: what a league passes on to the next on purpose, and the context a layout is prepared
        // for, null outside one.
        LeftOut("m_ResultsTitle", &P::m_ResultsTitle),
        // With its title: the results display it heads is emptied with the league.
        LeftOut("m_ResultsTitleTeam", &P::m_ResultsTitleTeam),
        LeftOut("m_Zoom", &P::m_Zoom),
        LeftOut("m_ZoomPercent", &P::m_ZoomPercent),
        LeftOut("m_PageSize", &P::m_PageSize),
        LeftOut("m_ZoomedPageSize", &P::m_ZoomedPageSize),
        LeftOut("m_NewLeagueFolder", &P::m_NewLeagueFolder),
        LeftOut("m_PlayerListColumns", &P::m_PlayerListColumns),
        // A count of the run's lay-outs and changes, which only tells the view whether its lay-out still holds.
        LeftOut("m_LayoutRevision", &P::m_LayoutRevision),
    };
    return table;
}

// Follows the members in memory order and expects each to start where the previous one ended,
// rounded up to its alignment. With 4 bytes named at 0 and the next 4-aligned member at 8, the
// expected start is 4, so 4 is returned. A member named twice breaks the chain in the same way.
// The result is -1 when the bytes add up.
std::ptrdiff_t FirstByteNotNamed(std::size_t partSize, std::size_t partAlign, std::vector<MemberBytes> members) {
    std::sort(members.begin(), members.end(),
              [](const MemberBytes& a, const MemberBytes& b) { return a.offset < b.offset; });
    // Rounds up to a multiple of align: 5 with align 4 gives 8 / 4 * 4 = 8, and 8 stays 8. align
    // must not be 0.
    const auto alignUp = [](std::size_t at, std::size_t align) { return (at + align - 1) / align * align; };
    std::size_t end = 0;
    for (const MemberBytes& member : members) {
        if (static_cast<std::size_t>(member.offset) != alignUp(end, member.align))
            return static_cast<std::ptrdiff_t>(end);
        end = static_cast<std::size_t>(member.offset) + member.size;
    }
    // The end is rounded to the alignment of the part, because its size includes padding at the
    // tail. A member missing at the end leaves the sum short, and an empty list gives 0.
    return alignUp(end, partAlign) == partSize ? -1 : static_cast<std::ptrdiff_t>(end);
}

QStringList DocumentParts(const CQuorvelDoc& doc) {
    QStringList lines;
    // A generic lambda, because the three tables have different element types. The order of the
    // walks fixes the order of the lines, on which comparing two lists depends.
    auto walk = [&](const auto& table) {
        for (const auto& member : table)
            if (member.lines) member.lines(doc, lines);
    };
    walk(LeagueModesMembers());
    walk(EvaluationStateMembers());
    walk(DisplayStateMembers());

    // StoredLayouts, beyond the layouts saved.
    lines << "m_pCurrentReport = " + PlaceIn(doc.m_pCurrentReport, doc.m_ReportForms);
    // The style is dereferenced without a test: the constructor creates it and emptying keeps it.
    // Comparing its link with this document gives 1 or 0, which is the same text for two documents
    // in the same state.
    lines << "m_pScoreSheetStyle shows this league = " + Number(doc.m_pScoreSheetStyle->m_Shown == &doc);

    // LeagueSettings, beyond the settings saved.
    lines << "m_AwardMinFraction = " + Join(doc.m_AwardMinFraction);
    lines << "m_FileVersion = " + Number(doc.m_FileVersion);

    // LeagueRecords: the run-time links of the records lead into this league.
    QStringList strays;
    for (const CPlayer* player : doc.m_Players)
        if (player->m_League != &doc) strays << QStringLiteral("player %1").arg(player->m_Number);
    // A team pointer must equal what FindTeam gives for the stored number, so for a number without
    // a team it must be null. Round 2, match 1 would be listed as "fixture 2/1"; with no strays
    // the line ends after the equals sign.
    for (const CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_League != &doc || fixture->m_pTeamA != doc.FindTeam(fixture->m_TeamA) ||
            fixture->m_pTeamB != doc.FindTeam(fixture->m_TeamB))
            strays << QStringLiteral("fixture %1/%2").arg(fixture->m_Round).arg(fixture->m_MatchNumber);
    lines << "records linked elsewhere = " + strays.join(u' ');
    return lines;
}

// The document is not const because saving sets its file version. Call DocumentParts first when
// both are needed.
QByteArray SavedBytes(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}
