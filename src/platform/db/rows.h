// A result's rows kept side by side in one block of values: reading a long
// result allocates nothing per row, and a row is a view of its fields that
// reads like the vector it replaces (size, [], at, front, back, iteration).
#pragma once

#include "value.h"

#include <QList>
#include <cstddef>
#include <initializer_list>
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
    std::vector<Value> toVector() const { return {begin(), end()}; }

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

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Fields per row, set by the first row added.
    std::size_t width() const { return width_; }

    Row operator[](std::size_t r) { return {values_.data() + r * width_, width_}; }
    ConstRow operator[](std::size_t r) const { return {values_.constData() + r * width_, width_}; }
    Row at(std::size_t r) { return (*this)[checked(r)]; }
    ConstRow at(std::size_t r) const { return (*this)[checked(r)]; }
    Row front() { return at(0); }
    ConstRow front() const { return at(0); }
    Row back() { return at(count_ - 1); }
    ConstRow back() const { return at(count_ - 1); }

    // Room for `rows` rows of `width` fields; a result's reader states its width before the first row.
    void reserve(std::size_t rows, std::size_t width) {
        requireWidth(width);
        values_.reserve(qsizetype(rows * width));
    }
    // A new row of `width` fields, field i being `field(i)`.
    template <class Field>
    void appendRow(std::size_t width, Field&& field) {
        requireWidth(width);
        for (std::size_t i = 0; i < width; ++i) values_.emplaceBack(field(i));
        ++count_;
    }
    void push_back(const std::vector<Value>& row) { append(row.begin(), row.end(), row.size()); }
    void push_back(std::initializer_list<Value> row) { append(row.begin(), row.end(), row.size()); }
    void push_back(ConstRow row) { append(row.begin(), row.end(), row.size()); }
    void clear() {
        values_.clear();
        count_ = 0;
        width_ = 0;
    }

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
    Iterator<Value> begin() { return {values_.data(), width_, 0}; }
    Iterator<Value> end() { return {nullptr, width_, count_}; }
    Iterator<const Value> begin() const { return {values_.constData(), width_, 0}; }
    Iterator<const Value> end() const { return {nullptr, width_, count_}; }

    bool operator==(const Rows& other) const = default;

private:
    std::size_t checked(std::size_t r) const {
        if (r >= count_) throw std::out_of_range("row out of range");
        return r;
    }
    // Every row of a result has the result's width; the first row sets it.
    void requireWidth(std::size_t width) {
        if (count_ == 0 && values_.empty()) width_ = width;
        if (width != width_) throw std::invalid_argument("a row's width differs from the result's");
    }
    template <class It>
    void append(It first, It last, std::size_t width) {
        requireWidth(width);
        values_.append(QList<Value>(first, last));
        ++count_;
    }

    // A QList grows by realloc, which moves a long result's values without touching them.
    QList<Value> values_;
    std::size_t count_ = 0;
    std::size_t width_ = 0;
};

}  // namespace db
