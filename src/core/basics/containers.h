// The game's two containers, both indexed from 1:
//   Table<T, N>: a fixed number of slots, every one present from the start;
//   List<T>:     grows by appending, is emptied by its owner.
// Any index outside the container is a fatal internal error; List::valueOr reads an
// entry that may be missing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/basics/fatal.h"

namespace detail {
[[noreturn]] void indexOutOfRange(const char* what, std::int64_t index, std::int64_t size);
}

template <class T, int N> class Table {
  public:
    static constexpr int capacity() { return N; }

    T& operator[](std::int64_t i) {
        check(i);
        return slots_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](std::int64_t i) const {
        check(i);
        return slots_[static_cast<std::size_t>(i - 1)];
    }
    // Puts every slot back to T{} (blank).
    void clear() { slots_.assign(N, T{}); }

    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

    bool operator==(const Table&) const = default;

  private:
    static void check(std::int64_t i) {
        if (i < 1 || i > N) detail::indexOutOfRange("table", i, N);
    }
    // On the heap: the big tables (the battlefield, the catalogue) would not fit a stack.
    std::vector<T> slots_ = std::vector<T>(N);
};

template <class T> class List {
  public:
    List() = default;
    // A list of n blank entries: the starting length a record gives its nested lists.
    explicit List(int n) : items_(static_cast<std::size_t>(n)) {}
    List(std::initializer_list<T> init) : items_(init) {}

    int length() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    T& operator[](std::int64_t i) {
        check(i);
        return items_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](std::int64_t i) const {
        check(i);
        return items_[static_cast<std::size_t>(i - 1)];
    }
    // A copy of entry i, or `fallback` when i lies outside 1..length: parallel lists
    // (and lists read from a saved game) may stop short.
    T valueOr(std::int64_t i, T fallback) const {
        return i >= 1 && i <= length() ? items_[static_cast<std::size_t>(i - 1)] : fallback;
    }
    void append(const T& value) { items_.push_back(value); }
    void clear() { items_.clear(); }
    // Sets the length; new entries are blank.
    void resize(int n) { items_.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    bool contains(const T& value) const {
        for (const T& item : items_)
            if (item == value) return true;
        return false;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const List&) const = default;

  private:
    void check(std::int64_t i) const {
        if (i < 1 || i > length()) detail::indexOutOfRange("list", i, length());
    }
    std::vector<T> items_;
};
