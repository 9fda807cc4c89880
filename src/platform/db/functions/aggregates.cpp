// SUM as the server gives it: whole numbers exact in 64 bits with an overflow
// error, fractions with compensated (Neumaier) summation so that a million
// money amounts still add up to the cent. Also usable as a window function.
#include "function_families.h"
#include "numeric_text.h"
#include "sqlite_args.h"

#include <cmath>

namespace db::sqlfunc {

namespace {

struct SumState {
    std::int64_t rows = 0;  // non-NULL values seen
    bool fractional = false;
    std::int64_t whole = 0;
    double sum = 0, compensation = 0;

    void addReal(double x) {
        if (!fractional) {
            fractional = true;
            sum = double(whole);
            compensation = 0;
        }
        const double t = sum + x;
        if (std::fabs(sum) >= std::fabs(x))
            compensation += (sum - t) + x;
        else
            compensation += (x - t) + sum;
        sum = t;
    }
};

// The value as a number; false (with the error set) for text that is none.
bool readNumber(sqlite3_context* ctx, sqlite3_value* value, bool& isWhole, std::int64_t& whole,
                double& real) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            isWhole = true;
            whole = sqlite3_value_int64(value);
            return true;
        case SQLITE_FLOAT:
            isWhole = false;
            real = sqlite3_value_double(value);
            return true;
        default: {
            const std::string_view text = textOf(value);
            if (const auto n = numeric::parseInteger(text)) {
                isWhole = true;
                whole = *n;
                return true;
            }
            if (const auto d = numeric::parseFloat(text)) {
                isWhole = false;
                real = *d;
                return true;
            }
            resultError(ctx, "Operand data type varchar is invalid for sum operator.");
            return false;
        }
    }
}

void accumulate(sqlite3_context* ctx, sqlite3_value* value, int direction) {
    if (isNull(value)) return;
    auto* state = static_cast<SumState*>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
    if (!state) return sqlite3_result_error_nomem(ctx);
    bool isWhole = false;
    std::int64_t whole = 0;
    double real = 0;
    if (!readNumber(ctx, value, isWhole, whole, real)) return;
    state->rows += direction;
    if (isWhole && !state->fractional) {
        const bool overflow = direction > 0 ? __builtin_add_overflow(state->whole, whole, &state->whole)
                                            : __builtin_sub_overflow(state->whole, whole, &state->whole);
        if (overflow) resultError(ctx, "Arithmetic overflow error converting expression to data type int.");
        return;
    }
    state->addReal(direction * (isWhole ? double(whole) : real));
}

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    accumulate(ctx, argv[0], 1);
}
void sumInverse(sqlite3_context* ctx, int, sqlite3_value** argv) {
    accumulate(ctx, argv[0], -1);
}

void sumResult(sqlite3_context* ctx) {
    const auto* state = static_cast<SumState*>(sqlite3_aggregate_context(ctx, 0));
    if (!state || state->rows == 0) return sqlite3_result_null(ctx);
    if (state->fractional) return sqlite3_result_double(ctx, state->sum + state->compensation);
    sqlite3_result_int64(ctx, state->whole);
}

}  // namespace

void registerAggregates(sqlite3* db) {
    // SUM(DISTINCT x) and plain SUM both come here; SQLite does the distinct part.
    sqlite3_create_window_function(db, "sum", 1, kDeterministic, nullptr, sumStep, sumResult, sumResult,
                                   sumInverse, nullptr);
}

}  // namespace db::sqlfunc
