#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <vector>

class CQuorvelDoc;
struct DisplayState;
struct EvaluationState;
struct LeagueModes;

// What each part of the document holds beyond what the league saves, a line a member, so that two
// documents can be compared part by part. Left out on purpose, as they belong to the run and not to a
// league: the zoom and the page sizes it gives, the player list's columns, the folder File > New offers,
// the results display's title (set by the display that reads it), the time of the last save, and the
// run-long rules, style and player database (each league's file overwrites the first three, which the
// saved bytes show; the database is every league's).
QStringList DocumentParts(const CQuorvelDoc& doc);

// The bytes the document would save.
QByteArray SavedBytes(CQuorvelDoc& doc);

// One member of a part, as the bytes it takes in an object of the part.
struct MemberBytes {
    std::ptrdiff_t offset;
    std::size_t size;
    std::size_t align;
};

// One member of a part of the document, as DocumentParts compares it: where it lies in the part, and the
// lines it gives the comparison (none for a member left out on purpose). The comparison and the check that
// a part is named whole read the same table, so a member cannot be in one and not the other.
template <typename Part>
struct PartMember {
    const char* name;
    std::function<MemberBytes(const Part&)> bytes;
    // Null for a member that belongs to the run, not to a league.
    std::function<void(const CQuorvelDoc&, QStringList&)> lines;
};

const std::vector<PartMember<LeagueModes>>& LeagueModesMembers();
const std::vector<PartMember<EvaluationState>>& EvaluationStateMembers();
const std::vector<PartMember<DisplayState>>& DisplayStateMembers();

// The first byte of `part` that none of the members named takes, beyond the padding their alignment calls
// for; -1 when together they take the whole part. So a table of a part's members is found out when the part
// gains a member the table does not name (one small enough to sit in its neighbours' padding aside), on any
// compiler, without a size written down.
std::ptrdiff_t FirstByteNotNamed(std::size_t partSize, std::size_t partAlign, std::vector<MemberBytes> members);

template <typename Part>
std::ptrdiff_t FirstByteNotNamed(const Part& part, const std::vector<PartMember<Part>>& table) {
    std::vector<MemberBytes> members;
    for (const PartMember<Part>& member : table) members.push_back(member.bytes(part));
    return FirstByteNotNamed(sizeof(Part), alignof(Part), std::move(members));
}
