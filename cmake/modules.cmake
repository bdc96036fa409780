# add_module(<name> [DEPS targets...] [TEST_DEPS targets...])
#
# One library per module folder: every *.cpp directly in the folder is a source
# (a folder with none gives an interface library). Every *.cpp in tests/ goes
# into <name>_tests, a GoogleTest binary registered with ctest. Its fixtures
# sit under tests/data/; that folder is compiled in (ORV_TEST_DATA_DIR, read
# through platform/testing/fixture.h), so the binary runs from any folder.
function(add_module name)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()

  file(GLOB test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(test_srcs)
    add_executable(${name}_tests ${test_srcs})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE ORV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests
      DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${name})
  endif()
endfunction()

# add_bench(<name> DEPS targets...): one google-benchmark program.
function(add_bench name)
  cmake_parse_arguments(B "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY ALL_BENCHMARKS ${name})
endfunction()

# add_fuzz_target(<name> DEPS targets...): a libFuzzer target. Under the fuzz
# preset it links libFuzzer; otherwise it is built with a small driver that
# replays the files of its corpus/ folder, and that replay is a ctest case, so
# every build proves the target compiles and its seeds decode cleanly.
function(add_fuzz_target name)
  cmake_parse_arguments(F "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(BUILD_FUZZERS)
    add_executable(${name} ${srcs})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
      add_test(NAME fuzz_replay.${name}
        COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
      set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS fuzz)
    endif()
  endif()
  target_link_libraries(${name} PRIVATE ${F_DEPS})
  set_property(GLOBAL APPEND PROPERTY ALL_FUZZ_TARGETS ${name})
endfunction()
