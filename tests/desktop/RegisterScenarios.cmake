# Registers, when ctest reads the tests, each run of the desktop suite: a program under a desktop,
# the whole suite or one tier of it, one test a scenario the suite lists for that run
# (dorvane_desktop_tests --list-scenarios). A known fault runs as "PREFIX:known-fault:…",
# expected to fail. Included by the file the build generates (scenario-runs.cmake), which sets
# DORVANE_SUITE and calls dorvane_run once a run.
#
#   dorvane_run(PREFIX TIER tier ARGS suite-arguments... PROPERTIES test-properties...)
function(dorvane_run prefix)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "TIER" "ARGS;PROPERTIES")
  execute_process(COMMAND "${DORVANE_SUITE}" ${run_ARGS} --tier=${run_TIER} --list-scenarios
                  OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the desktop suite cannot list ${prefix}'s scenarios: ${error}")
  endif()
  string(REPLACE "\n" ";" listing "${listing}")
  foreach(line IN LISTS listing)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX MATCH "^([^ ]+)( known-fault)?$" _ "${line}")
    set(scenario "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2)
      set(name "${prefix}:known-fault:${scenario}")
      set(expected WILL_FAIL TRUE)
    else()
      set(name "${prefix}:${scenario}")
      set(expected)
    endif()
    add_test("${name}" "${DORVANE_SUITE}" ${run_ARGS} "--gtest_filter=${scenario}")
    set_tests_properties("${name}" PROPERTIES ${run_PROPERTIES} ${expected}
                         SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endforeach()
endfunction()
