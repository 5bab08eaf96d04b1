# The tests of a Windows build limited to QUORVANE_WINDOWS_TARGETS (cmake/windows-targets.cmake):
# included by the test folders after GoogleTest, it changes the two commands that register
# tests, so that the cases of a test program left out are not listed, and a test that runs a
# program left out is disabled (ctest shows it as not run, never as passed).

# Whether `target` is a target that the limited build leaves out.
function(quorvane_left_out target result)
  set(left_out FALSE)
  if(TARGET ${target} AND NOT target IN_LIST QUORVANE_WINDOWS_TARGETS)
    set(left_out TRUE)
  endif()
  set(${result} ${left_out} PARENT_SCOPE)
endfunction()

function(gtest_discover_tests target)
  quorvane_left_out(${target} left_out)
  if(NOT left_out)
    _gtest_discover_tests(${target} ${ARGN})
  endif()
endfunction()

function(add_test)
  _add_test(${ARGV})
  cmake_parse_arguments(test "" "NAME" "COMMAND" ${ARGV})
  if(test_NAME AND test_COMMAND)
    list(GET test_COMMAND 0 program)
    quorvane_left_out(${program} left_out)
    if(left_out)
      set_tests_properties(${test_NAME} PROPERTIES DISABLED TRUE)
    endif()
  endif()
endfunction()
