# cmake -DGZIP=... -DIN=file -DOUT=file.gz -P GzipFile.cmake
# Compresses IN into OUT at the highest level without a name or timestamp in
# the header, so that the same input always gives the same bytes.
execute_process(COMMAND ${GZIP} -9 -n -c ${IN}
                OUTPUT_FILE ${OUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "gzip failed for ${IN}: ${status}")
endif()
