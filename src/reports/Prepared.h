#pragma once

#include <utility>

// What an item's Prepare chooses for the lay-out that follows it: how many across, the stretch its figures
// condense to, the way its table or its lines give way, the widths its rows share. Prepare sets every such
// choice afresh, from the league and the fonts as they are then and for the context the report is laid out
// for, before anything is measured; the choice lives until the next Prepare and is never a setting (not
// stored, not edited). Every path that lays out or draws a report (a display's lay-out and its pages, print,
// preview, the HTML export) prepares first (`PrepareReport`), so that no drawing reads a choice made for
// another league, font or context. A copy carries the choice, as the rows an item generates carry their
// table's.
//
// The layout an item's measure works out for its drawing is the other half of the rule (`KeptLayout`).
// An item holding either has a case in the drawn-again test (tests/reports/KeptLayoutTest.cpp), and the
// ctest `kept_layouts` fails when one has none.
template <typename T>
class Prepared {
public:
    Prepared() = default;
    explicit Prepared(T value) : m_Value(std::move(value)) {}
    Prepared& operator=(T value) {
        m_Value = std::move(value);
        return *this;
    }

    operator const T&() const { return m_Value; }  // NOLINT: read as its value
    T& operator*() { return m_Value; }
    const T& operator*() const { return m_Value; }
    T* operator->() { return &m_Value; }
    const T* operator->() const { return &m_Value; }

private:
    T m_Value{};
};
