#pragma once

#include <utility>

// A member that a layout pass works out for the item that holds it, not a setting. A copy of the item
// starts without it and an assignment leaves the target's own, so a generated row copied from its item
// costs nothing for the item's list, however long the list is.
template <typename T>
class WorkedOut {
public:
    WorkedOut() = default;
    WorkedOut(const WorkedOut&) {}
    WorkedOut& operator=(const WorkedOut&) { return *this; }
    WorkedOut(WorkedOut&&) noexcept = default;
    WorkedOut& operator=(WorkedOut&&) noexcept = default;
    ~WorkedOut() = default;

    T& operator*() { return m_Value; }
    const T& operator*() const { return m_Value; }
    T* operator->() { return &m_Value; }
    const T* operator->() const { return &m_Value; }

private:
    T m_Value{};
};
