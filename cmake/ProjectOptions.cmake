# Settings shared by every target, as INTERFACE targets linked PRIVATE where they are wanted.
option(DORVANE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ON)
option(DORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DORVANE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

add_library(dorvane_options INTERFACE)
target_compile_features(dorvane_options INTERFACE cxx_std_20)
if(WIN32)
  # The system's headers without their min and max macros, and without what no file here uses.
  target_compile_definitions(dorvane_options INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

add_library(dorvane_warnings INTERFACE)
if(MSVC)
  target_compile_options(dorvane_warnings INTERFACE /W4 $<$<BOOL:${DORVANE_WARNINGS_AS_ERRORS}>:/WX>)
else()
  target_compile_options(dorvane_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    $<$<BOOL:${DORVANE_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
target_link_libraries(dorvane_options INTERFACE dorvane_warnings)
# Each function in a section of its own, so that the Linux program's link can put the code that
# runs each second together (backends/fltk/CMakeLists.txt).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  target_compile_options(dorvane_options INTERFACE -ffunction-sections)
endif()

if(DORVANE_SANITIZE)
  set(_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(dorvane_options INTERFACE ${_sanitize})
  target_link_options(dorvane_options INTERFACE ${_sanitize})
endif()

# GoogleTest: Debian's package on Linux; its sources (shipped by the same package) for cross builds.
if(BUILD_TESTING)
  if(CMAKE_CROSSCOMPILING)
    if(NOT TARGET GTest::gtest_main)
      set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
      set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
      set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
      add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
      # Its visibility attributes mean nothing on Windows and would be warned about at every link.
      set_target_properties(gtest gtest_main PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE OFF)
      if(NOT TARGET GTest::gtest_main)  # GoogleTest 1.11 and later define these aliases
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
      endif()
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
endif()

# GoogleTest's header, parsed once per test program rather than once per file.
function(dorvane_test_headers target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
endfunction()
