// The hospital-sized data set the benchmarks share: generated once (about
// 30 s) into $WARDSTATION_BENCH_DATA (default /tmp) and kept between runs.
// WARDSTATION_BENCH_SIZE=tiny makes a small one for a quick run.
#pragma once

#include "platform/db/connection.h"

namespace bench {

db::Connection& sizedHospital();

}  // namespace bench
