// The hospital-sized data set the benchmarks share: the demo hospital (its
// station, logins and patients) with a generated hospital and its years of
// history on top, generated once into $WARDSTATION_BENCH_DATA (default /tmp)
// and kept between runs. The program opens it too:
// WARDSTATION_DATA=/tmp/wardstation-bench-1x scripts/run.
// WARDSTATION_BENCH_SCALE=5 makes one five times the size;
// WARDSTATION_BENCH_SIZE=tiny a small one for a quick run.
#pragma once

#include "platform/db/connection.h"

namespace bench {

// The data set's folder for the size the environment asks for.
QString sizedHospitalFolder();

db::Connection& sizedHospital();

}  // namespace bench
