# orv_test_path(<target> <macro> <path>): the target's sources read `path`
# (generator expressions allowed) through `macro`, a std::string expression.
# The path itself sits in one generated source of the target's own: as a
# compile definition of every unit it would make each of them a
# compiler-cache miss in a clone in another folder.
function(orv_test_path target macro path)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_path_${macro}.cpp)
  file(GENERATE OUTPUT ${out} CONTENT
"#include \"platform/testing/test_paths.h\"

namespace {
const bool registered = platform::test_data::RegisterPath(\"${macro}\", R\"orvpath(${path})orvpath\");
}  // namespace
")
  target_sources(${target} PRIVATE ${out})
  target_compile_definitions(${target} PRIVATE "${macro}=platform::test_data::TestPath(\"${macro}\")")
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(NOT "SHELL:-include platform/testing/test_paths.h" IN_LIST options)
    target_compile_options(${target} PRIVATE "SHELL:-include platform/testing/test_paths.h")
  endif()
endfunction()

# orv_command_line_unit(<source>...): a program's main, which reads its
# command line once a run through the header-only option parser. Optimising
# that parser's code was three quarters of the unit's compile under the
# sanitizers (the client's main: 36 s, 12 s without), so the sanitizer
# (Debug) builds compile these units without optimisation. An optimised build
# keeps them optimised: the main is the first object of its program's link,
# so its out-of-line copies of the standard library's inline functions (the
# string's push_back, a shared pointer's release) are the copies the whole
# program calls, and unoptimised ones slowed the release client's start-up by
# a tenth of its instructions.
function(orv_command_line_unit)
  set_source_files_properties(${ARGV} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Debug>:-O0>)
endfunction()

# orv_memory_heavy_unit(<source>...): the sanitizer builds' compiler
# collects its garbage sooner in these units. GCC lets its heap grow to twice
# its size between collections on a machine with a few gigabytes, and the
# heaviest test units (a screen's rig over most of a feature's headers) peaked
# at 1.25 to 1.5 GB that way, above the budget that lets eight compiles share
# the build machine; at 30 % their peak is a tenth lower for a sixth more CPU
# time in those units alone.
function(orv_memory_heavy_unit)
  set_source_files_properties(${ARGV} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES
    COMPILE_OPTIONS $<$<AND:$<CONFIG:Debug>,$<CXX_COMPILER_ID:GNU>>:--param=ggc-min-expand=30>)
endfunction()

# orv_discover_tests(<target> LABEL <label> [WORKING_DIRECTORY <dir>]): each
# test of a GoogleTest binary is a ctest case of its own, and the binary run
# whole with no filter is one more, whole.<target>. Alone, a test starts from
# a fresh process; the whole run is the one that sees what a test leaves
# behind for the next (state kept in a process, a cycle that only a later
# test's allocations make unreachable to the leak check). The whole runs cost
# most, so a parallel ctest starts them first; one takes as long as all its
# tests together (the end-to-end binary three minutes on a busy machine), so
# its time limit is the sum's, not a single test's.
#
# With WHOLE_SHARDS <n> the whole run is split into n processes, whole.<target>.<i>,
# each running every n-th test in order (GoogleTest's sharding): each still
# sees what its earlier tests leave behind, and a binary whose tests wait out
# real time (the end-to-end duels) does not run past its limit in one process.
#
# The tests of platform/, libs/ and tools/local_server carry their label as
# core.<label>, one label, as a discovered test takes one value (`-L <label>`
# still matches it): `make tsan-core` builds only their binaries (the target
# tsan_core) and runs them under ThreadSanitizer (`-L '^core[.]'`). So do the
# app services', whose SDK callbacks arrive on threads of their own.
function(orv_discover_tests target)
  cmake_parse_arguments(T "" "LABEL;WORKING_DIRECTORY;WHOLE_SHARDS" "" ${ARGN})
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(label ${T_LABEL})
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/(platform|libs|tools/local_server|game/services/app_services)(/|$)")
    set(label core.${T_LABEL})
    set_property(GLOBAL APPEND PROPERTY ORV_CORE_TESTS ${target})
  endif()
  # The list is taken when the binary is built: taken as each test run
  # starts, two runs of one build folder at once wrote and read the same
  # list files, and one of them silently ran a binary's tests short.
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
    DISCOVERY_MODE POST_BUILD
    PROPERTIES LABELS ${label})
  if(NOT T_WHOLE_SHARDS)
    add_test(NAME whole.${target} COMMAND ${target} --gtest_brief=1 WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    set_tests_properties(whole.${target} PROPERTIES LABELS "whole;${label}" COST 1000 TIMEOUT 1200)
    return()
  endif()
  math(EXPR last "${T_WHOLE_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME whole.${target}.${shard} COMMAND ${target} --gtest_brief=1 WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    set_tests_properties(whole.${target}.${shard} PROPERTIES LABELS "whole;${label}" COST 1000 TIMEOUT 1200
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_WHOLE_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# add_module(<name> [DEPS targets...] [TEST_DEPS targets...])
#
# One library per module folder: every *.cpp in the folder and its subfolders
# is a source, except under tests/ and under a subfolder with a CMakeLists.txt
# of its own (a module of its own). A folder with none gives an interface
# library. Every *.cpp directly in tests/ goes into <name>_tests, a GoogleTest
# binary registered with ctest. Its fixtures sit under tests/data/; that folder
# is compiled in (ORV_TEST_DATA_DIR, read through platform/testing/fixture.h),
# so the binary runs from any folder.
set(ORV_MODULE_LIBRARY_TYPE STATIC CACHE STRING "How module libraries are built: STATIC, or SHARED (one copy per build tree)")
set_property(CACHE ORV_MODULE_LIBRARY_TYPE PROPERTY STRINGS STATIC SHARED)

# With ORV_UNITY_BUILD a module library compiles its sources in batches of
# ORV_UNITY_BATCH_SIZE, each batch one compile: the headers its sources share
# are read, and their inline code generated, once a batch instead of once a
# source. About half of a library's compile time goes; a cold build, which
# compiles everything once, gains most. An edit recompiles its whole batch and
# the compile database names the batches, not the sources, so a working tree
# keeps it off (the tools that take one source at a time read that database);
# CI turns it on. The tests stay one compile a source.
option(ORV_UNITY_BUILD "Compile each module library's sources in batches" OFF)
set(ORV_UNITY_BATCH_SIZE 8 CACHE STRING "Sources in one batch of a module library's unity build")
# Sources that compile alone: each declares at namespace scope a name that a
# source beside it declares too (a file's own helper, alias or service slot).
include(${CMAKE_CURRENT_LIST_DIR}/unity_alone.cmake)

function(add_module name)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS" ${ARGN})
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${here}/*.cpp)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${here}/*/CMakeLists.txt)
  set(skip ${here}/tests/)
  foreach(list ${lists})
    get_filename_component(dir ${list} DIRECTORY)
    list(APPEND skip ${dir}/)
  endforeach()
  foreach(prefix ${skip})
    list(FILTER srcs EXCLUDE REGEX "^${prefix}")
  endforeach()
  if(srcs)
    # A module built on GoogleTest stays static: the test framework keeps its
    # state in globals, which two shared objects would each have a copy of.
    set(type ${ORV_MODULE_LIBRARY_TYPE})
    if(M_DEPS MATCHES "GTest::")
      set(type STATIC)
    endif()
    add_library(${name} ${type} ${srcs})
    if(ORV_UNITY_BUILD)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORV_UNITY_BATCH_SIZE})
      foreach(src ${srcs})
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
        if(rel IN_LIST ORV_UNITY_ALONE)
          set_source_files_properties(${src} DIRECTORY ${here} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
      # g++ takes the batch for the main file and every source in it for a
      # header, whose types may not hold a type of a source's own (a
      # coroutine frame holding a lambda's closure); that holds per source.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()

  file(GLOB test_srcs CONFIGURE_DEPENDS ${here}/tests/*.cpp)
  if(test_srcs)
    add_executable(${name}_tests ${test_srcs})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    orv_test_path(${name}_tests ORV_TEST_DATA_DIR "${here}/tests/data")
    orv_discover_tests(${name}_tests LABEL ${name} WORKING_DIRECTORY ${here}/tests)
  endif()

  # tests/link_fail/*.cpp: programs that must not link, each a ctest case
  # that builds it and passes when the linker refuses, naming the text on
  # its "// Expect: " line.
  file(GLOB link_fail_srcs CONFIGURE_DEPENDS ${here}/tests/link_fail/*.cpp)
  foreach(case ${link_fail_srcs})
    get_filename_component(case_name ${case} NAME_WE)
    set(program link_fail_${name}_${case_name})
    add_executable(${program} EXCLUDE_FROM_ALL ${case})
    target_link_libraries(${program} PRIVATE ${name} ${M_TEST_DEPS})
    add_test(NAME link_fail.${name}.${case_name}
      COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=${program} -DSOURCE=${case}
              -P ${PROJECT_SOURCE_DIR}/cmake/check_link_fail.cmake)
    # Each builds in the shared build folder: one at a time.
    set_tests_properties(link_fail.${name}.${case_name} PROPERTIES LABELS compile_fail RESOURCE_LOCK build_folder)
  endforeach()
endfunction()

# Under the sanitizers every compile job takes a slot of one pool sized from
# the machine's memory: a slot per ORV_COMPILE_JOB_MIB (the heaviest units'
# peak, at most 1,200 MB by scripts/compile-cost units, with a quarter more:
# CI's library batches peak at 1.4 GB but for the composition root's three
# heaviest, 1.8 GB, which the others' margin covers), after
# ORV_COMPILE_RESERVE_MIB held back for the links, whose own pool allows one
# per 6 GiB, and the rest of the machine. A build at full parallelism then
# fits the machine however its units are ordered.
cmake_host_system_information(RESULT orv_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
set(ORV_COMPILE_JOB_MIB 1536 CACHE STRING "Memory a compile job may take under the sanitizers, in MiB")
set(ORV_COMPILE_RESERVE_MIB 4096 CACHE STRING "Memory held back from the sanitizer compile pool, in MiB")
math(EXPR orv_compile_jobs_default "(${orv_memory_mib} - ${ORV_COMPILE_RESERVE_MIB}) / ${ORV_COMPILE_JOB_MIB}")
if(orv_compile_jobs_default LESS 2)
  set(orv_compile_jobs_default 2)
endif()
set(ORV_COMPILE_JOBS ${orv_compile_jobs_default} CACHE STRING "Parallel compile jobs under the sanitizers")
if(CMAKE_CXX_FLAGS MATCHES "sanitize=(address|thread)")
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS compiles=${ORV_COMPILE_JOBS})
  set(CMAKE_JOB_POOL_COMPILE compiles)
endif()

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

# add_compile_fail_checks(): every *.cpp in tests/compile_fail/ is a ctest case
# that passes when the source does not compile and the compiler's message
# names the text on its "// Expect: " line, briefly.
function(add_compile_fail_checks)
  file(GLOB cases CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/compile_fail/*.cpp)
  foreach(case ${cases})
    get_filename_component(name ${case} NAME_WE)
    get_filename_component(module ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    add_test(NAME compile_fail.${module}.${name}
      COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DFLAGS=${CMAKE_CXX_FLAGS} -DROOT=${PROJECT_SOURCE_DIR}
              -DSOURCE=${case} -DMAX_LINES=60 -P ${PROJECT_SOURCE_DIR}/cmake/check_compile_fail.cmake)
    set_tests_properties(compile_fail.${module}.${name} PROPERTIES LABELS compile_fail)
  endforeach()
endfunction()
