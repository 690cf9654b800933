# Runs one scenario script and checks the exit status its name asks for.
set(expected 0)
if(SCRIPT MATCHES "\\.fail\\.txt$")
  set(expected 1)
elseif(SCRIPT MATCHES "\\.bad\\.txt$")
  set(expected 2)
endif()
execute_process(COMMAND ${EXE} sim ${SCRIPT} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL expected)
  message(FATAL_ERROR "${SCRIPT}: exit ${status}, expected ${expected}\n${out}\n${err}")
endif()
