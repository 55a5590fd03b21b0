# korvel_script_test(NAME name SCRIPT file [ARGS args...] [EXIT code] [LOG file]
#                    [STDOUT regex...] [STDERR regex...] [NOT_STDOUT regex...])
# Runs korvelcad on a script and checks its exit status and what it printed.
# Each regex must match somewhere in the output (NOT_STDOUT: nowhere). LOG keeps
# the standard output in a file, for a checker to read. A test that names no
# registry of its own runs with a fresh one in its build folder, never the
# user's.
function(korvel_script_test)
  cmake_parse_arguments(T "" "NAME;SCRIPT;EXIT;LOG" "ARGS;STDOUT;STDERR;NOT_STDOUT" ${ARGN})
  if(NOT DEFINED T_EXIT)
    set(T_EXIT 0)
  endif()
  set(registry)
  if(NOT "--registry" IN_LIST T_ARGS)
    set(registry ${CMAKE_CURRENT_BINARY_DIR}/registry/${T_NAME})
  endif()
  add_test(NAME e2e_${T_NAME}
    COMMAND ${CMAKE_COMMAND}
      -DKORVELCAD=$<TARGET_FILE:korvelcad>
      -DSCRIPT=${T_SCRIPT}
      "-DARGS=${T_ARGS}"
      -DFRESH_REGISTRY=${registry}
      -DEXPECT_EXIT=${T_EXIT}
      -DLOG=${T_LOG}
      "-DEXPECT_STDOUT=${T_STDOUT}"
      "-DEXPECT_STDERR=${T_STDERR}"
      "-DREJECT_STDOUT=${T_NOT_STDOUT}"
      -P ${CMAKE_SOURCE_DIR}/tests/run_korvelcad.cmake
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(e2e_${T_NAME} PROPERTIES LABELS tests)
endfunction()

# korvel_table_test(NAME name SCRIPT file.py): a table of cases and its runner in Python (tests/korvel_run.py),
# each case a korvelcad session in an install folder and registry of the test's own under run/NAME.
function(korvel_table_test)
  cmake_parse_arguments(T "" "NAME;SCRIPT" "" ${ARGN})
  add_test(NAME e2e_${T_NAME}
    COMMAND ${KORVEL_PYTHON} ${T_SCRIPT} $<TARGET_FILE:korvelcad> ${KORVEL_INSTALL_IMAGE}
      ${CMAKE_CURRENT_BINARY_DIR}/run/${T_NAME})
  set_tests_properties(e2e_${T_NAME} PROPERTIES LABELS tests)
endfunction()
