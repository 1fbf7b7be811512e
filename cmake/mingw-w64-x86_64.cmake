# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, POSIX thread model (std::thread).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PLATTERDASH_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PLATTERDASH_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLATTERDASH_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PLATTERDASH_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW tree (and from any prefix a caller appends, such as
# a Qt built for Windows); programs run during the build are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${PLATTERDASH_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
