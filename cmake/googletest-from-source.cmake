# Debian ships GoogleTest built for the host only, and its sources (package googletest) for
# everything else: a cross build compiles them itself, as the GTest:: targets the host's
# package would give (GoogleTest names them GTest::gtest and GTest::gtest_main itself).
set(QUORVANE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built for the target when cross-compiling")
if(NOT EXISTS ${QUORVANE_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources at ${QUORVANE_GOOGLETEST_SOURCE}: install the "
                      "googletest package or set QUORVANE_GOOGLETEST_SOURCE")
endif()

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUORVANE_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL SYSTEM)
# Our warning set is for our code; GoogleTest keeps the flags its own build gives it.
set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS "")
