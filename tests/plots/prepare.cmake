# Makes a fresh install folder for one run (cmake -P): the modules of IMAGE, the catalogues, library drawings,
# support files, hatch patterns, export templates and plan-layout frames of DATA, a registry file that records
# the folder as the product's installPath and, when DRAWING names a maker script of SOURCE, the drawing in.dxf
# that it writes.
include(${CMAKE_CURRENT_LIST_DIR}/../image_copy.cmake)
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST}/install)
korvel_copy_image(${IMAGE} ${DEST}/install)
file(COPY ${DATA}/Database ${DATA}/图库 ${DATA}/Support ${DATA}/填充图案 ${DATA}/模板 ${DATA}/应用图库 DESTINATION ${DEST}/install)
file(WRITE ${DEST}/registry "KORVEL-REGISTRY 1
key \"HKEY_LOCAL_MACHINE\" \"SOFTWARE\" \"Brenmoor\" \"KORVEL\" \"V6\"
value \"installPath\" sz \"${DEST}/install/\"
")
if(DRAWING)
  execute_process(COMMAND ${PYTHON} ${SOURCE}/${DRAWING} ${DEST}/in.dxf RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DRAWING} failed")
  endif()
endif()
