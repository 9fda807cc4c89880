// Owns one ODBC handle and frees it once.
#pragma once

#include <sql.h>

#include <utility>

namespace db::odbc {

// Type picks the kind for both allocating and freeing, and SQL_NULL_HANDLE means nothing is held.
// A parent's Handle must outlive those allocated from it.
template <SQLSMALLINT Type>
class Handle {
public:
    Handle() = default;
    // A failed allocation does not throw but leaves the handle empty, so callers test it before
    // use.
    explicit Handle(SQLHANDLE parent) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(Type, parent, &handle_))) handle_ = SQL_NULL_HANDLE;
    }
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, SQL_NULL_HANDLE)) {}
    // The swap hands the old handle to other, whose destructor frees it.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (handle_ != SQL_NULL_HANDLE) SQLFreeHandle(Type, handle_);
    }

    SQLHANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != SQL_NULL_HANDLE; }

private:
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

using EnvironmentHandle = Handle<SQL_HANDLE_ENV>;
using ConnectionHandle = Handle<SQL_HANDLE_DBC>;
using StatementHandle = Handle<SQL_HANDLE_STMT>;

}  // namespace db::odbc
