#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// An ordered, owning list of records. Elements keep their addresses for as long as they are in the
// list (other records and caches hold plain pointers to them), the order is insertion order, and
// removing an element deletes it unless it is detached first.
//
// The owner of a list whose elements others point at can watch it: the watch is told of every element
// just before it leaves the list, however it leaves (removed, detached, the whole list emptied or
// replaced), so that no holder of a pointer can be missed by the code that removes. Moving an element
// within the list, sorting and destroying the list tell nothing.
//
// An index over the list (players by number) asks Revision() instead: it changes with every change of
// which elements the list holds or of their order, once the change is complete, so that an index
// rebuilt while a removal watch runs is found out of date as soon as the element has gone.
template <typename T>
class ObjectList {
public:
    using RemovalWatch = std::function<void(const T*)>;

    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    // A list made from another takes its elements, not its watch: the watch belongs to the owner of the
    // list it was set on.
    ObjectList(ObjectList&& other) noexcept : m_items(std::move(other.m_items)) { ++other.m_revision; }
    // The elements held leave (the watch is told), and the other list's elements take their place.
    ObjectList& operator=(ObjectList&& other) noexcept {
        if (this != &other) {
            for (const auto& item : m_items) Tell(item.get());
            m_items = std::move(other.m_items);
            Changed();
            other.Changed();
        }
        return *this;
    }
    ~ObjectList() = default;

    void SetRemovalWatch(RemovalWatch watch) { m_watch = std::move(watch); }
    // Changes whenever an element joins or leaves the list or the order changes; never otherwise.
    unsigned Revision() const { return m_revision; }

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        const_iterator() = default;
        explicit const_iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : m_it(it) {}
        T* operator*() const { return m_it->get(); }
        const_iterator& operator++() {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int) {
            auto old = *this;
            ++m_it;
            return old;
        }
        const_iterator& operator--() {
            --m_it;
            return *this;
        }
        const_iterator operator+(difference_type n) const { return const_iterator(m_it + n); }
        difference_type operator-(const const_iterator& o) const { return m_it - o.m_it; }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }
        bool operator!=(const const_iterator& o) const { return m_it != o.m_it; }

    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator m_it;
    };

    const_iterator begin() const { return const_iterator(m_items.cbegin()); }
    const_iterator end() const { return const_iterator(m_items.cend()); }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    int size() const { return GetCount(); }
    bool IsEmpty() const { return m_items.empty(); }
    bool empty() const { return m_items.empty(); }

    T* GetAt(int index) const { return m_items.at(static_cast<std::size_t>(index)).get(); }
    T* operator[](int index) const { return GetAt(index); }
    T* GetHead() const { return m_items.empty() ? nullptr : m_items.front().get(); }
    T* GetTail() const { return m_items.empty() ? nullptr : m_items.back().get(); }

    // Index of the element, or -1.
    int IndexOf(const T* item) const {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].get() == item) return static_cast<int>(i);
        return -1;
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }

    T* AddTail(std::unique_ptr<T> item) {
        m_items.push_back(std::move(item));
        Changed();
        return m_items.back().get();
    }
    T* AddHead(std::unique_ptr<T> item) {
        m_items.insert(m_items.begin(), std::move(item));
        Changed();
        return m_items.front().get();
    }
    // Inserts before the element at index; index == GetCount() appends.
    T* InsertAt(int index, std::unique_ptr<T> item) {
        auto it = m_items.insert(m_items.begin() + index, std::move(item));
        Changed();
        return it->get();
    }
    template <typename U, typename... Args>
    U* Emplace(Args&&... args) {
        auto item = std::make_unique<U>(std::forward<Args>(args)...);
        U* raw = item.get();
        m_items.push_back(std::move(item));
        Changed();
        return raw;
    }

    // Takes the element out of the list and hands ownership back to the caller.
    std::unique_ptr<T> DetachAt(int index) {
        auto it = m_items.begin() + index;
        Tell(it->get());
        std::unique_ptr<T> out = std::move(*it);
        m_items.erase(it);
        Changed();
        return out;
    }
    std::unique_ptr<T> Detach(const T* item) {
        int index = IndexOf(item);
        return index < 0 ? nullptr : DetachAt(index);
    }
    // Removes and deletes.
    void RemoveAt(int index) { DetachAt(index); }
    bool Remove(const T* item) {
        int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    // The predicate is asked once about each element, in list order.
    template <typename Pred>
    int RemoveIf(Pred pred) {
        auto kept = std::stable_partition(m_items.begin(), m_items.end(),
                                          [&](const std::unique_ptr<T>& p) { return !pred(p.get()); });
        for (auto it = kept; it != m_items.end(); ++it) Tell(it->get());
        const auto removed = static_cast<int>(m_items.end() - kept);
        m_items.erase(kept, m_items.end());
        if (removed != 0) Changed();
        return removed;
    }
    // Removes and deletes every element.
    void RemoveAll() {
        for (const auto& item : m_items) Tell(item.get());
        m_items.clear();
        Changed();
    }

    // Moves an element to another position, keeping its address.
    void Move(int from, int to) {
        auto first = m_items.begin();
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else if (to < from)
            std::rotate(first + to, first + from, first + from + 1);
        Changed();
    }
    template <typename Less>
    void StableSort(Less less) {
        std::stable_sort(m_items.begin(), m_items.end(), [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
            return less(a.get(), b.get());
        });
        Changed();
    }

private:
    void Tell(const T* leaving) const {
        if (m_watch) m_watch(leaving);
    }
    void Changed() { ++m_revision; }

    std::vector<std::unique_ptr<T>> m_items;
    RemovalWatch m_watch;
    unsigned m_revision = 0;
};
