#include "value_reader.h"

#include "../functions/server_dates.h"

#include <sqlite3.h>

#include <strings.h>
#include <cstring>

namespace db {

Kind kindOfDeclaredType(const char* declared) {
    if (!declared || !*declared) return Kind::Null;
    auto startsWith = [&](const char* prefix) {
        return strncasecmp(declared, prefix, std::strlen(prefix)) == 0;
    };
    // Every statement's columns pass here once: the first letter picks the few names to try.
    switch (declared[0] | 0x20) {
        case 'd':
            if (startsWith("date")) return Kind::DateTime;
            if (startsWith("decimal")) return Kind::Decimal;
            if (startsWith("double")) return Kind::Float;
            break;
        case 's':
            if (startsWith("smalldatetime")) return Kind::DateTime;
            if (startsWith("smallmoney")) return Kind::Decimal;
            if (startsWith("smallint")) return Kind::Int;
            break;
        case 'm':
            if (startsWith("money")) return Kind::Decimal;
            break;
        case 'n':
            if (startsWith("numeric")) return Kind::Decimal;
            break;
        case 'b':
            if (startsWith("bit")) return Kind::Bit;
            if (startsWith("bigint")) return Kind::Int;
            break;
        case 'i':
            if (startsWith("int")) return Kind::Int;
            break;
        case 't':
            if (startsWith("tinyint")) return Kind::Int;
            break;
        case 'f':
            if (startsWith("float")) return Kind::Float;
            break;
        case 'r':
            if (startsWith("real")) return Kind::Float;
            break;
        default:
            break;
    }
    return Kind::Text;
}

const QString& ColumnNames::operator()(const char* utf8) {
    // A bound on what a long session's names can hold; they are made again when asked.
    constexpr std::size_t kMostNames = 4096;
    std::string key(utf8 ? utf8 : "");
    auto it = names_.find(key);
    if (it != names_.end()) return it->second;
    if (names_.size() >= kMostNames) names_.clear();
    QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
    return names_.emplace(std::move(key), std::move(name)).first->second;
}

ResultShape resultShape(sqlite3_stmt* stmt, ColumnNames& names) {
    ResultShape shape;
    const int count = sqlite3_column_count(stmt);
    shape.names.reserve(std::size_t(count));
    shape.declared.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(stmt, i);
        shape.names.push_back(names(name));
        shape.utf8Names.append(name ? name : "").push_back('\0');
        shape.declared.push_back(kindOfDeclaredType(sqlite3_column_decltype(stmt, i)));
    }
    return shape;
}

bool hasShape(sqlite3_stmt* stmt, const ResultShape& shape) {
    const int count = sqlite3_column_count(stmt);
    if (std::size_t(count) != shape.declared.size()) return false;
    const char* known = shape.utf8Names.c_str();
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(stmt, i);
        if (std::strcmp(name ? name : "", known) != 0) return false;
        known += std::strlen(known) + 1;
        if (kindOfDeclaredType(sqlite3_column_decltype(stmt, i)) != shape.declared[std::size_t(i)])
            return false;
    }
    return true;
}

ValueReader::ValueReader(sqlite3_stmt* stmt, ResultShape& shape)
    : stmt_(stmt), shape_(shape), declared_(shape.declared), seen_(shape.seen) {
    seen_.assign(declared_.size(), Kind::Null);
}

void ValueReader::reserveAsLastRun(Rows& rows) const {
    if (shape_.lastRowCount > 0) rows.reserve(shape_.lastRowCount, declared_.size());
}

void ValueReader::finish(Rows& rows) {
    shape_.lastRowCount = rows.size();
    rows.shrinkToFit();
}

void ValueReader::readRow(Rows& rows) {
    rows.appendRow(declared_.size(), [this](std::size_t i) {
        Value value = read(int(i));
        if (seen_[i] == Kind::Null) seen_[i] = value.kind();
        return value;
    });
}

Columns ValueReader::columns() {
    const auto kindOf = [this](std::size_t i) {
        const Kind kind = declared_[i];
        if (kind != Kind::Null) return kind;
        return seen_[i] == Kind::Null ? Kind::Text : seen_[i];
    };
    const Columns& last = shape_.lastColumns;
    bool same = last.size() == declared_.size();
    for (std::size_t i = 0; same && i < declared_.size(); ++i) same = last[i].kind == kindOf(i);
    if (same) return last;
    std::vector<Column> columns;
    columns.reserve(declared_.size());
    for (std::size_t i = 0; i < declared_.size(); ++i) columns.push_back({shape_.names[i], kindOf(i)});
    shape_.lastColumns = std::move(columns);
    return shape_.lastColumns;
}

Value ValueReader::read(int column) {
    const Kind declared = declared_[std::size_t(column)];
    // The field is looked up once and its type, number or text read off it:
    // each sqlite3_column_* call would look the column up again, which is a
    // good part of a long result's reading. The connection has one thread.
    sqlite3_value* field = sqlite3_column_value(stmt_, column);
    switch (sqlite3_value_type(field)) {
        case SQLITE_NULL:
            return Value();
        case SQLITE_INTEGER: {
            const qint64 n = sqlite3_value_int64(field);
            switch (declared) {
                case Kind::Bit:
                    return Value(n != 0);
                case Kind::Decimal:
                    return Value(Decimal::fromUnits(n * Decimal::kOne));
                case Kind::Float:
                    return Value(double(n));
                default:
                    return Value(n);
            }
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(field);
            if (declared == Kind::Decimal) return Value(Decimal::fromDouble(d));
            if (declared == Kind::Int) return Value(qint64(d));
            return Value(d);
        }
        default: {
            const char* bytes = reinterpret_cast<const char*>(sqlite3_value_text(field));
            const int size = sqlite3_value_bytes(field);
            if (declared == Kind::DateTime || (declared == Kind::Null && size == 23)) {
                if (auto when = canonicalDateTimeValue(bytes, size)) return *when;
            }
            if (declared == Kind::DateTime) {
                if (auto parsed = parseServerDateTime(QString::fromUtf8(bytes, size))) return Value(*parsed);
            } else if (declared == Kind::Decimal) {
                if (auto amount = Decimal::parse(QString::fromUtf8(bytes, size))) return Value(*amount);
            }
            return Value::utf8Text(bytes, size);
        }
    }
}

}  // namespace db
