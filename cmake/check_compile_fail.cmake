# Compiles SOURCE alone and passes when the compiler refuses it, naming the
# text on the source's "// Expect: " line, in at most MAX_LINES lines.
file(STRINGS ${SOURCE} expect_line REGEX "^// Expect: ")
string(REGEX REPLACE "^// Expect: " "" expected "${expect_line}")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(
  COMMAND ${COMPILER} -std=c++20 ${flags} -fsyntax-only -I${ROOT} ${SOURCE}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but it must not")
endif()
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The compiler's message does not name '${expected}':\n${output}")
endif()
string(REGEX MATCHALL "\n" newlines "${output}")
list(LENGTH newlines lines)
if(lines GREATER MAX_LINES)
  message(FATAL_ERROR "The compiler's message takes ${lines} lines, more than ${MAX_LINES}:\n${output}")
endif()
