#pragma once

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <vector>

class CQuorvelDoc;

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

// The first byte of `part` that none of the members named takes, beyond the padding their alignment calls
// for; -1 when together they take the whole part. So a list of a part's members is found out when the part
// gains a member the list does not name (one small enough to sit in its neighbours' padding aside), on any
// compiler, without a size written down.
template <typename Part, typename... Members>
std::ptrdiff_t FirstByteNotNamed(const Part& part, const Members&... named) {
    const auto base = reinterpret_cast<const char*>(&part);
    std::vector<MemberBytes> members{
        {reinterpret_cast<const char*>(&named) - base, sizeof(Members), alignof(Members)}...};
    std::sort(members.begin(), members.end(),
              [](const MemberBytes& a, const MemberBytes& b) { return a.offset < b.offset; });
    const auto alignUp = [](std::size_t at, std::size_t align) { return (at + align - 1) / align * align; };
    std::size_t end = 0;
    for (const MemberBytes& member : members) {
        if (static_cast<std::size_t>(member.offset) != alignUp(end, member.align))
            return static_cast<std::ptrdiff_t>(end);
        end = static_cast<std::size_t>(member.offset) + member.size;
    }
    return alignUp(end, alignof(Part)) == sizeof(Part) ? -1 : static_cast<std::ptrdiff_t>(end);
}
