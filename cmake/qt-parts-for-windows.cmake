# The window, the inspector's plots and the sample maker need Qt 6 for Windows, which cannot
# be had on the Debian machines the Windows build is made on, so they are not linked for
# Windows here. Their sources are still compiled for Windows, with the same compiler, flags and
# warnings as the rest, against the build machine's own Qt 6 headers (a Linux Qt, whose
# configuration headers describe Linux): code that uses the system directly, or that only
# compiles with the GNU C library, fails the Windows build here, not a laboratory's first
# build with Qt. The objects are checked, never linked or shipped.
find_path(QUORVANE_HOST_QT_HEADERS QtWidgets/QApplication
  PATHS /usr/include/${CMAKE_LIBRARY_ARCHITECTURE}/qt6 /usr/include/x86_64-linux-gnu/qt6
        /usr/include/qt6
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUORVANE_HOST_QT_HEADERS)
  message(STATUS "No Qt 6 headers on this machine (package qt6-base-dev): the window's "
                 "sources are not compiled for Windows")
  return()
endif()

# Every source of the window and the sample maker, and the plots of the inspector.
file(GLOB qt_part_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/ui/qt/*.cpp ${PROJECT_SOURCE_DIR}/src/sample/*.cpp)
add_library(quorvane_qt_parts_for_windows OBJECT
  ${qt_part_sources}
  src/inspect/plot_drawing.cpp
  src/inspect/plot_file.cpp
)
# Qt's headers as system headers: the warnings are about the program's code.
target_include_directories(quorvane_qt_parts_for_windows SYSTEM PRIVATE
  ${QUORVANE_HOST_QT_HEADERS}
  ${QUORVANE_HOST_QT_HEADERS}/QtCore
  ${QUORVANE_HOST_QT_HEADERS}/QtGui
  ${QUORVANE_HOST_QT_HEADERS}/QtSvg
  ${QUORVANE_HOST_QT_HEADERS}/QtWidgets)
# For their headers and definitions only: nothing is linked.
target_link_libraries(quorvane_qt_parts_for_windows PRIVATE
  quorvane_conversion quorvane_window_model quorvane_picture quorvane_platform
  quorvane_environment
  quorvane_inspect_lib quorvane_records quorvane_command_line quorvane_version)
