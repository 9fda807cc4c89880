# A benchmark binary's every benchmark run once, briefly, on its own copy of
# the tiny data set, for the test command: it fails when the binary ends
# abnormally or a benchmark reports an error (which Google Benchmark prints
# but does not pass on in its exit code).
#   cmake -DBENCHMARK=<binary> -DTEMPLATE=<folder of the data sets> -DDATA=<own folder>
#         -DSECONDS=<longest run> -P run_once.cmake
foreach(variable BENCHMARK TEMPLATE DATA SECONDS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "run_once.cmake: ${variable} not given")
  endif()
endforeach()
set(tiny wardstation-bench-tiny)
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(COPY "${TEMPLATE}/${tiny}" DESTINATION "${DATA}")
set(ENV{WARDSTATION_BENCH_DATA} "${DATA}")
set(ENV{WARDSTATION_BENCH_SIZE} tiny)
# One iteration of each benchmark (no warm-up by default). A plain number of
# seconds, which every version of the library takes. A binary that hangs is
# stopped here, so that it is named and its output shown.
execute_process(COMMAND "${BENCHMARK}" --benchmark_min_time=0 TIMEOUT ${SECONDS}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "${BENCHMARK} ended with: ${result}")
endif()
if(output MATCHES "ERROR OCCURRED[^\n]*")
  message(FATAL_ERROR "${BENCHMARK} reported an error: ${CMAKE_MATCH_0}")
endif()
file(REMOVE_RECURSE "${DATA}")
