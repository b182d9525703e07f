# Registers, when ctest reads the tests, every case of GoogleTest programs that another build of
# the project made (the sanitizers' build), one test a case, named PREFIX:Suite.Case as the
# program lists them: a case that fails is named, and tried again, on its own. A program that is
# not built is a test that fails for want of it. Included by the file the dev build generates.
#
#   dorvane_google_tests(PREFIX PROGRAMS program... [PROPERTIES test-properties...])
function(dorvane_google_tests prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROGRAMS;PROPERTIES")
  foreach(program IN LISTS arg_PROGRAMS)
    get_filename_component(stem "${program}" NAME_WE)
    if(NOT EXISTS "${program}")
      add_test("${prefix}:${stem}:not-built" "${program}")
      continue()
    endif()
    execute_process(COMMAND "${program}" --gtest_list_tests OUTPUT_VARIABLE listing
                    ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${program} cannot list its tests: ${error}")
    endif()
    # A parameterised case's values follow a '#': only the names are kept.
    string(REGEX REPLACE " +#[^\n]*" "" listing "${listing}")
    string(REPLACE "\n" ";" listing "${listing}")
    set(suite "")
    foreach(line IN LISTS listing)
      if(line MATCHES "^([^ ]+\\.)$")
        set(suite "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^  ([^ ]+)$")
        set(name "${suite}${CMAKE_MATCH_1}")
        add_test("${prefix}:${name}" "${program}" "--gtest_filter=${name}")
        if(arg_PROPERTIES)
          set_tests_properties("${prefix}:${name}" PROPERTIES ${arg_PROPERTIES})
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
