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
set(CMAKE_CXX_COMPILER ${DORVANE_MINGW_CXX})
set(CMAKE_C_COMPILER ${DORVANE_MINGW_CC})
set(CMAKE_RC_COMPILER ${DORVANE_MINGW_WINDRES})

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Test programs built here run under Wine, when it is installed.
find_program(DORVANE_WINE NAMES wine)
if(DORVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${DORVANE_WINE})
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
