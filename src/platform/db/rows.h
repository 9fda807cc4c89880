// A result's rows kept side by side in one block of values: reading a long
// result allocates nothing per row and makes each value in its place, and a
// row is a view of its fields that reads like a vector (size, [], at, front,
// back, iteration).
#pragma once

#include "value.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace db {

// The fields of one row; Field is Value, or const Value for a row only read.
template <class Field>
class RowView {
public:
    RowView() = default;
    RowView(Field* first, std::size_t size) : first_(first), size_(size) {}
    operator RowView<const Field>() const { return {first_, size_}; }  // NOLINT: as a pointer converts

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Field& operator[](std::size_t i) const { return first_[i]; }
    Field& at(std::size_t i) const {
        if (i >= size_) throw std::out_of_range("row field out of range");
        return first_[i];
    }
    Field& front() const { return at(0); }
    Field& back() const { return at(size_ - 1); }
    Field* begin() const { return first_; }
    Field* end() const { return first_ + size_; }
    std::vector<Value> toVector() const { return std::vector<Value>(begin(), end()); }

private:
    template <class>
    friend class RowView;
    Field* first_ = nullptr;
    std::size_t size_ = 0;
};

using Row = RowView<Value>;
using ConstRow = RowView<const Value>;

class Rows {
public:
    Rows() = default;
    Rows(std::initializer_list<std::vector<Value>> rows) {
        for (const auto& row : rows) push_back(row);
    }
    Rows(const Rows& other) : width_(other.width_) {
        reserveValues(other.size_);
        for (ConstRow row : other) append(row.begin(), row.end(), row.size());
    }
    Rows(Rows&& other) noexcept { swap(other); }
    Rows& operator=(Rows other) noexcept {
        swap(other);
        return *this;
    }
    ~Rows() {
        std::destroy(values_, values_ + size_);
        std::free(values_);
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Fields per row, set by the first row added.
    std::size_t width() const { return width_; }

    Row operator[](std::size_t r) { return {values_ + r * width_, width_}; }
    ConstRow operator[](std::size_t r) const { return {values_ + r * width_, width_}; }
    Row at(std::size_t r) { return (*this)[checked(r)]; }
    ConstRow at(std::size_t r) const { return (*this)[checked(r)]; }
    Row front() { return at(0); }
    ConstRow front() const { return at(0); }
    Row back() { return at(count_ - 1); }
    ConstRow back() const { return at(count_ - 1); }

    // Room for `rows` rows of `width` fields.
    void reserve(std::size_t rows, std::size_t width) {
        requireWidth(width);
        reserveValues(rows * width);
    }
    // A new row of `width` fields, field i being `field(i)`, made in its place.
    template <class Field>
    void appendRow(std::size_t width, Field&& field) {
        requireWidth(width);
        makeRoomFor(width);
        const std::size_t first = size_;
        try {
            for (std::size_t i = 0; i < width; ++i, ++size_) new (values_ + size_) Value(field(i));
        } catch (...) {
            std::destroy(values_ + first, values_ + size_);
            size_ = first;
            throw;
        }
        ++count_;
    }
    // `rows` rows of `width` fields: rows past it go, new ones are NULL.
    void resize(std::size_t rows, std::size_t width) {
        if (rows <= count_) {
            eraseRows(rows, count_ - rows);
            return;
        }
        insertRows(count_, rows - count_, width);
    }
    // `count` rows of `width` NULL fields before row `first` (at the end when
    // `first` is the row count); the rows after move down by their bytes.
    void insertRows(std::size_t first, std::size_t count, std::size_t width) {
        if (first > count_) throw std::out_of_range("row out of range");
        requireWidth(width);
        const std::size_t added = count * width_, at = first * width_;
        makeRoomFor(added);
        std::memmove(static_cast<void*>(values_ + at + added), static_cast<const void*>(values_ + at),
                     (size_ - at) * sizeof(Value));
        std::uninitialized_value_construct(values_ + at, values_ + at + added);
        size_ += added;
        count_ += count;
    }
    // Rows first..first+count go; the rows after move up by their bytes.
    void eraseRows(std::size_t first, std::size_t count) {
        if (first > count_ || count > count_ - first) throw std::out_of_range("row out of range");
        const std::size_t removed = count * width_, at = first * width_;
        std::destroy(values_ + at, values_ + at + removed);
        std::memmove(static_cast<void*>(values_ + at), static_cast<const void*>(values_ + at + removed),
                     (size_ - at - removed) * sizeof(Value));
        size_ -= removed;
        count_ -= count;
    }
    // No rows, the room kept for the next ones.
    void clearKeepingRoom() { eraseRows(0, count_); }
    // `count` NULL fields in each row before field `at`: in the same block
    // when it has the room, the rows moving down by their bytes from the last.
    void insertColumns(std::size_t at, std::size_t count) {
        if (count_ > 0 && at > width_) throw std::out_of_range("column out of range");
        if (count_ == 0 || count == 0) return;
        const std::size_t width = width_ + count;
        reserveValues(count_ * width);
        for (std::size_t r = count_; r-- > 0;) {
            Value* from = values_ + r * width_;
            Value* to = values_ + r * width;
            std::memmove(static_cast<void*>(to + at + count), static_cast<const void*>(from + at),
                         (width_ - at) * sizeof(Value));
            std::memmove(static_cast<void*>(to), static_cast<const void*>(from), at * sizeof(Value));
            std::uninitialized_value_construct(to + at, to + at + count);
        }
        size_ = count_ * width;
        width_ = width;
    }
    // `rows` rows of NULL fields before the first row and `columns` NULL
    // fields before each row's first, in one pass over the block: the rows
    // move down by their bytes from the last.
    void insertBefore(std::size_t rows, std::size_t columns) {
        if (rows == 0 && columns == 0) return;
        const std::size_t width = width_ + columns;
        if (width == 0) throw std::invalid_argument("rows without fields");
        reserveValues((count_ + rows) * width);
        for (std::size_t r = count_; r-- > 0;) {
            Value* to = values_ + (r + rows) * width;
            std::memmove(static_cast<void*>(to + columns), static_cast<const void*>(values_ + r * width_),
                         width_ * sizeof(Value));
            std::uninitialized_value_construct(to, to + columns);
        }
        std::uninitialized_value_construct(values_, values_ + rows * width);
        count_ += rows;
        size_ = count_ * width;
        width_ = width;
    }
    // Each row cut to its first `width` fields, in the same block: the rows
    // move up by their bytes.
    void narrowTo(std::size_t width) {
        if (count_ > 0 && width > width_) throw std::invalid_argument("wider than the rows");
        if (count_ == 0 || width == width_) return;
        // One pass: a row's cut fields lie past where the rows before it went.
        for (std::size_t r = 0; r < count_; ++r) {
            std::destroy(values_ + r * width_ + width, values_ + (r + 1) * width_);
            if (r > 0)
                std::memmove(static_cast<void*>(values_ + r * width),
                             static_cast<const void*>(values_ + r * width_), width * sizeof(Value));
        }
        size_ = count_ * width;
        width_ = width;
    }
    // The rows in a new order, row i being the row that was at order[i] (each
    // row once), each cut to its first `width` fields: moved in their block,
    // a row's values by their bytes, as growing moves them.
    void reorder(const std::vector<std::uint32_t>& order, std::size_t width) {
        if (order.size() != count_ || (count_ > 0 && width > width_))
            throw std::invalid_argument("not an order of the rows");
        if (count_ == 0) return;
        std::vector<bool> placed(count_);
        for (const std::uint32_t r : order) {
            if (r >= count_ || placed[r]) throw std::invalid_argument("not an order of the rows");
            placed[r] = true;
        }
        placed.assign(count_, false);
        narrowTo(width);
        const std::size_t rowBytes = width_ * sizeof(Value);
        std::vector<unsigned char> held(rowBytes);
        const auto slot = [this](std::size_t r) { return static_cast<void*>(values_ + r * width_); };
        for (std::size_t first = 0; first < count_; ++first) {
            if (placed[first]) continue;
            // Along the cycle from `first`: each place takes the row its order names.
            std::memcpy(held.data(), slot(first), rowBytes);
            std::size_t to = first;
            for (std::size_t from = order[to]; from != first; to = from, from = order[to]) {
                std::memcpy(slot(to), slot(from), rowBytes);
                placed[to] = true;
            }
            std::memcpy(slot(to), held.data(), rowBytes);
            placed[to] = true;
        }
    }
    // Gives back the room no row uses.
    void shrinkToFit() {
        if (capacity_ == size_) return;
        if (size_ == 0) {
            std::free(values_);
            values_ = nullptr;
        } else if (void* shrunk = std::realloc(static_cast<void*>(values_), size_ * sizeof(Value))) {
            values_ = static_cast<Value*>(shrunk);
        } else {
            return;
        }
        capacity_ = size_;
    }
    void push_back(const std::vector<Value>& row) { append(row.begin(), row.end(), row.size()); }
    void push_back(std::initializer_list<Value> row) { append(row.begin(), row.end(), row.size()); }
    void push_back(ConstRow row) { append(row.begin(), row.end(), row.size()); }
    void clear() { *this = Rows(); }

    template <class Field>
    class Iterator {
    public:
        using value_type = RowView<Field>;
        using difference_type = std::ptrdiff_t;
        Iterator(Field* first, std::size_t width, std::size_t index) : row_(first, width), index_(index) {}
        // The row is kept in the iterator, so `for (auto& row : rows)` binds to it.
        const RowView<Field>& operator*() const { return row_; }
        const RowView<Field>* operator->() const { return &row_; }
        Iterator& operator++() {
            row_ = RowView<Field>(row_.begin() + row_.size(), row_.size());
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        RowView<Field> row_;
        std::size_t index_;
    };
    Iterator<Value> begin() { return {values_, width_, 0}; }
    Iterator<Value> end() { return {nullptr, width_, count_}; }
    Iterator<const Value> begin() const { return {values_, width_, 0}; }
    Iterator<const Value> end() const { return {nullptr, width_, count_}; }

    bool operator==(const Rows& other) const {
        return count_ == other.count_ && width_ == other.width_ &&
               std::equal(values_, values_ + size_, other.values_, other.values_ + other.size_);
    }

private:
    void swap(Rows& other) noexcept {
        std::swap(values_, other.values_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        std::swap(count_, other.count_);
        std::swap(width_, other.width_);
    }
    std::size_t checked(std::size_t r) const {
        if (r >= count_) throw std::out_of_range("row out of range");
        return r;
    }
    // Every row of a result has the result's width; the first row sets it.
    void requireWidth(std::size_t width) {
        if (count_ == 0) width_ = width;
        if (width != width_) throw std::invalid_argument("a row's width differs from the result's");
    }
    // A value is relocatable (see value.h): growing moves its bytes, and
    // realloc grows a long result without copying it.
    void reserveValues(std::size_t capacity) {
        if (capacity <= capacity_) return;
        void* grown = std::realloc(static_cast<void*>(values_), capacity * sizeof(Value));
        if (!grown) throw std::bad_alloc();
        values_ = static_cast<Value*>(grown);
        capacity_ = capacity;
    }
    // Room for `more` values past the last, the block at least doubled when it grows.
    void makeRoomFor(std::size_t more) {
        if (size_ + more > capacity_) reserveValues(std::max({size_ + more, capacity_ * 2, std::size_t(64)}));
    }
    template <class It>
    void append(It first, It last, std::size_t width) {
        appendRow(width, [&first](std::size_t) { return Value(*first++); });
        (void)last;
    }

    Value* values_ = nullptr;
    std::size_t size_ = 0;      // values made
    std::size_t capacity_ = 0;  // values there is room for
    std::size_t count_ = 0;     // rows
    std::size_t width_ = 0;
};

}  // namespace db
