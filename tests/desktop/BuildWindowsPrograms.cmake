# Brings the Windows programs that the desktop suite runs under Wine up to date with the sources:
# they come from another build (the Windows one), and a stale Dorvane.exe would pass or fail for
# code no longer there. A lock keeps this build and any other of the same folder (scripts/test.sh
# builds the rest beside the suite) from running at once.
#   cmake -DBUILD=windows/build/folder -P BuildWindowsPrograms.cmake
if(NOT EXISTS ${BUILD}/CMakeCache.txt)
  message(FATAL_ERROR "No Windows build in ${BUILD}: configure it first (cmake --preset windows)")
endif()
execute_process(COMMAND flock ${BUILD}/build.lock
                        ${CMAKE_COMMAND} --build ${BUILD} --target dorvane_desktop_programs -j 2
                COMMAND_ERROR_IS_FATAL ANY)
