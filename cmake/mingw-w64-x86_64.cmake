# Cross-compiles Quorvane for 64-bit Windows with Debian's MinGW-w64 (package mingw-w64).
# The POSIX threads flavour of the compiler carries std::thread and std::mutex; the runtime is
# linked statically, so the programs need no DLL beside the system's own. Tests and other
# programs the build runs go through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVANE_MINGW_TRIPLET}-windres)

# Libraries and headers of the target come from the MinGW root only; programs run at build
# time (the compilers' helpers, scripts) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORVANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libgcc, libstdc++ or winpthread DLL to ship beside the programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine runs in a prefix of its own under the build folder, quietly: no messages of its own,
# no offer to install .NET or Gecko, no window (DISPLAY unset).
find_program(QUORVANE_WINE wine REQUIRED)
find_program(QUORVANE_ENV env REQUIRED)
set(QUORVANE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(QUORVANE_WINE_ENVIRONMENT
    -u DISPLAY WINEPREFIX=${QUORVANE_WINE_PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
# Through wine-run.sh, which starts a program again when Wine failed to start it at all.
find_program(QUORVANE_SH sh REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVANE_ENV} ${QUORVANE_WINE_ENVIRONMENT} ${QUORVANE_SH}
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${QUORVANE_WINE})
