# Runs the fuzzer over a scratch copy of the seeds, so the run never writes
# into the source tree.
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${CORPUS}/ DESTINATION ${SCRATCH})
execute_process(COMMAND ${FUZZER} ${ARGS} ${SCRATCH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed: ${result}")
endif()
