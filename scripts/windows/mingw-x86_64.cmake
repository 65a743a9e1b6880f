# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which std::thread and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RAZAVE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${RAZAVE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RAZAVE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER  ${RAZAVE_MINGW}-windres)
set(CMAKE_AR           /usr/bin/${RAZAVE_MINGW}-ar)
set(CMAKE_RANLIB       /usr/bin/${RAZAVE_MINGW}-ranlib)
set(CMAKE_STRIP        /usr/bin/${RAZAVE_MINGW}-strip)

# Headers and libraries only from the MinGW tree, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${RAZAVE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
