# install_script(NAME SCRIPT [korvel_script_test options]): a korvelcad script that runs in a fresh install folder
# and registry of its own (run/NAME, made as the planting tests make theirs), its drawing saved as
# run/NAME/out.dxf with its picture out.svg, and checked from outside by check_NAME.py beside the script.
include(${CMAKE_SOURCE_DIR}/tests/korvelcad_test.cmake)

function(install_script name script)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(run ${CMAKE_CURRENT_BINARY_DIR}/run/${name})
  add_test(NAME e2e_${name}_prepare COMMAND ${CMAKE_COMMAND} -DDEST=${run} -DIMAGE=${KORVEL_INSTALL_IMAGE}
    -P ${CMAKE_SOURCE_DIR}/tests/planting/prepare.cmake)
  set_tests_properties(e2e_${name}_prepare PROPERTIES FIXTURES_SETUP ${name}_folder LABELS tests)
  korvel_script_test(NAME ${name} SCRIPT ${dir}/${script}
    ARGS --install ${run}/install --registry ${run}/registry --save ${run}/out.dxf --svg ${run}/out.svg ${ARGN})
  set_tests_properties(e2e_${name} PROPERTIES FIXTURES_REQUIRED ${name}_folder FIXTURES_SETUP ${name}_ran)
  add_test(NAME e2e_${name}_check COMMAND ${KORVEL_PYTHON} ${dir}/check_${name}.py ${run})
  set_tests_properties(e2e_${name}_check PROPERTIES FIXTURES_REQUIRED ${name}_ran LABELS tests)
endfunction()
