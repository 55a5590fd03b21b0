# Makes a fresh install folder for one run (cmake -P): the base library, Pellmark and the tools module of IMAGE
# with its support files, a registry file that records the folder as the product's installPath, and, when
# DRAWING is given, the drawing the script opens (make_drawing.py DRAWING in.dxf); the module named WITHOUT is
# left out.
include(${CMAKE_CURRENT_LIST_DIR}/../image_copy.cmake)
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST}/install)
foreach(module KORVELArxBase.arx Pellmark.arx tarvoTools.arx)
  if(NOT module STREQUAL WITHOUT)
    korvel_link_module(${IMAGE} ${module} ${DEST}/install)
  endif()
endforeach()
file(COPY ${IMAGE}/Support DESTINATION ${DEST}/install)
file(WRITE ${DEST}/registry "KORVEL-REGISTRY 1
key \"HKEY_LOCAL_MACHINE\" \"SOFTWARE\" \"Brenmoor\" \"KORVEL\" \"V6\"
value \"installPath\" sz \"${DEST}/install/\"
")
if(DRAWING)
  execute_process(COMMAND ${PYTHON} ${SOURCE}/make_drawing.py ${DRAWING} ${DEST}/in.dxf RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "make_drawing.py ${DRAWING} failed")
  endif()
endif()
