# One short fuzz run: a fresh corpus folder (seeded from SEEDS, or by the target
# itself), SECONDS of fuzzing, a report of the executions, and failure on any
# crash, leak, sanitizer report or timeout.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/found)
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -seed=1 -timeout=20
                        -rss_limit_mb=3000 -max_len=65536 -print_final_stats=1
                        -artifact_prefix=${WORK}/found/ ${WORK}/corpus ${SEEDS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${err}")
message("${FUZZER}: ${runs}")
if(NOT status EQUAL 0)
  string(LENGTH "${err}" length)
  if(length GREATER 20000)
    math(EXPR from "${length} - 20000")
    string(SUBSTRING "${err}" ${from} 20000 err)
  endif()
  message(FATAL_ERROR "${FUZZER} failed (exit ${status}); the input is in ${WORK}/found\n${err}")
endif()
