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
  # The drawing a test saves is checked for required DXF groups after every
  # saving test has run (tests/CMakeLists.txt).
  list(FIND T_ARGS --save at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET T_ARGS ${at} saved)
    set_property(GLOBAL APPEND PROPERTY KORVEL_SAVED_DRAWINGS ${saved})
    set_property(GLOBAL APPEND PROPERTY KORVEL_SAVING_TESTS e2e_${T_NAME})
  endif()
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

# korvel_installed_test_module(TARGET target SOURCE file.cpp INSTALL dir AS file.arx [LIBS libs...]): a module of
# a test's own, built with hidden visibility as the system's modules are and copied into the install folder `dir`
# under the name korvelcad loads it by.
function(korvel_installed_test_module)
  cmake_parse_arguments(M "" "TARGET;SOURCE;INSTALL;AS" "LIBS" ${ARGN})
  add_library(${M_TARGET} SHARED ${M_SOURCE})
  target_link_libraries(${M_TARGET} PRIVATE ${M_LIBS})
  set_target_properties(${M_TARGET} PROPERTIES PREFIX "" SUFFIX ".arx"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  add_custom_command(OUTPUT ${M_INSTALL}/${M_AS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${M_INSTALL}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${M_TARGET}> ${M_INSTALL}/${M_AS}
    DEPENDS ${M_TARGET})
  add_custom_target(${M_TARGET}_install ALL DEPENDS ${M_INSTALL}/${M_AS})
endfunction()
