# A Windows build limited to QUORVANE_WINDOWS_TARGETS: every other target is left out of the
# default build (a listed target still builds what it needs); cmake/windows-target-tests.cmake
# keeps the tests of the programs left out from running.

# The targets defined in `folder` and the folders below it, into `result`.
function(quorvane_targets_below folder result)
  get_property(found DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    quorvane_targets_below(${subfolder} below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# At the end of the top-level folder: everything not listed leaves the default build.
function(quorvane_limit_to_windows_targets)
  foreach(target ${QUORVANE_WINDOWS_TARGETS})
    if(NOT TARGET ${target})
      message(FATAL_ERROR "QUORVANE_WINDOWS_TARGETS names ${target}, which is no target")
    endif()
  endforeach()
  quorvane_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    if(NOT target IN_LIST QUORVANE_WINDOWS_TARGETS)
      set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL TRUE)
    endif()
  endforeach()
  list(JOIN QUORVANE_WINDOWS_TARGETS " " built)
  message(STATUS "Windows build limited to: ${built} (and what they need)")
endfunction()
