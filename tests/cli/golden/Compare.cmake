# Runs payquell-cli with ARGS (one command line, split as a shell would) and fails unless its standard output is
# byte for byte the file EXPECTED.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${CLI} ${args} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "payquell-cli ${ARGS} exited with ${rc}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${OUT} "${actual}")
  message(FATAL_ERROR "payquell-cli ${ARGS}: output differs from ${EXPECTED}; got ${OUT}")
endif()
