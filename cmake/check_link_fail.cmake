# Builds TARGET in BUILD_DIR and passes when the build fails at the link,
# with a message naming the text on SOURCE's "// Expect: " line.
file(STRINGS ${SOURCE} expect_line REGEX "^// Expect: ")
string(REGEX REPLACE "^// Expect: " "" expected "${expect_line}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} linked, but it must not")
endif()
if(NOT output MATCHES "undefined (symbol|reference)")
  message(FATAL_ERROR "${TARGET} failed before its link:\n${output}")
endif()
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The linker's message does not name '${expected}':\n${output}")
endif()
