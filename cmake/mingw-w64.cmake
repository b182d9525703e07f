# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix thread model: GoogleTest, built
# here for the tests, needs std::mutex, which GCC 12's win32 model lacks). Install it with:
# scripts/install-deps.sh windows
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_mingw x86_64-w64-mingw32)

find_program(DORVANE_MINGW_CXX NAMES ${_mingw}-g++-posix)
find_program(DORVANE_MINGW_CC NAMES ${_mingw}-gcc-posix)
find_program(DORVANE_MINGW_WINDRES NAMES ${_mingw}-windres)
foreach(_tool DORVANE_MINGW_CXX DORVANE_MINGW_CC DORVANE_MINGW_WINDRES)
  if(NOT ${_tool})
    message(FATAL_ERROR "${_tool}: no ${_mingw} tool found; run scripts/install-deps.sh windows "
                        "(packages g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)")
  endif()
endforeach()
# The program itself links the C++ runtime of GCC's win32 thread model (the same compiler's other
# build): it runs one thread on the system's timers, and POSIX threads for Windows (winpthreads)
# would weigh 23 KB of its 200 KiB. The tests keep the posix one: GoogleTest needs std::mutex.
find_program(DORVANE_MINGW_CXX_WIN32 NAMES ${_mingw}-g++-win32)
if(NOT DORVANE_MINGW_CXX_WIN32)
  message(FATAL_ERROR "DORVANE_MINGW_CXX_WIN32: no ${_mingw}-g++-win32 found; run "
                      "scripts/install-deps.sh windows (package g++-mingw-w64-x86-64-win32)")
endif()
execute_process(COMMAND ${DORVANE_MINGW_CXX_WIN32} -print-libgcc-file-name
                OUTPUT_VARIABLE _libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(DORVANE_MINGW_WIN32_RUNTIME "${_libgcc}" DIRECTORY)
set(CMAKE_CXX_COMPILER ${DORVANE_MINGW_CXX})
set(CMAKE_C_COMPILER ${DORVANE_MINGW_CC})
set(CMAKE_RC_COMPILER ${DORVANE_MINGW_WINDRES})

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Test programs built here run under Wine, when it is installed, with the project's Wine settings.
find_program(DORVANE_WINE NAMES wine)
if(DORVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine.sh ${DORVANE_WINE})
endif()

# Every program links the C and C++ runtimes in, so it needs only the system's own DLLs. A release
# is made small: no run-time type information (nothing asks for it; thrown types keep theirs),
# only the smallest functions inlined, and the code and data that nothing calls left out. (CMake
# adds its -O3 after these; -Os with link-time optimisation crashes GCC 12's MinGW-w64 compiler.)
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections -fno-rtti")
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-finline-limit=8")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections")

# Link-time optimisation for the release: what no path reaches is pruned across files.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
set(CMAKE_POLICY_DEFAULT_CMP0069 NEW)  # GoogleTest's files predate the policy
