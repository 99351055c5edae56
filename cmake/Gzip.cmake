# cmake -DIN=file -DOUT=file.gz -P Gzip.cmake: compresses IN as Debian wants
# its manual pages and changelogs, with the best compression and without the
# file's name and time, so that the same file always gives the same bytes.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE failed)
if(failed)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "gzip could not compress ${IN}")
endif()
