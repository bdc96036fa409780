# Builds the store from SOURCES again into a folder of its own under WORK and
# compares it byte for byte with the one in STORE. The folder is this run's
# alone: two test runs of one build folder at once would otherwise remove and
# write each other's store.
string(RANDOM LENGTH 12 run)
set(WORK ${WORK}/${run})
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${BUILDER} build ${SOURCES} --out ${WORK} --env prod --branch 1
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The second build failed (${result}).")
endif()
foreach(name prod_1 prod_1_version)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${STORE}/${name} ${WORK}/Storage/${name}
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs between two builds of the same sources.")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
