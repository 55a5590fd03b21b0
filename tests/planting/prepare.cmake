# Makes a fresh install folder for one run (cmake -P): the modules, catalogues, library drawings and support
# files of the install image IMAGE, and a registry file that records the folder as the product's installPath.
# With UNIT (millimetre or metre), make_drawing.py writes the run's start drawing start.dxf.
include(${CMAKE_CURRENT_LIST_DIR}/../image_copy.cmake)
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST}/install)
korvel_copy_image(${IMAGE} ${DEST}/install)
# What an earlier session (make demo) exported into the image is no part of a fresh folder.
file(REMOVE_RECURSE ${DEST}/install/导出文件)
file(WRITE ${DEST}/registry "KORVEL-REGISTRY 1
key \"HKEY_LOCAL_MACHINE\" \"SOFTWARE\" \"Brenmoor\" \"KORVEL\" \"V6\"
value \"installPath\" sz \"${DEST}/install/\"
")
if(UNIT)
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/make_drawing.py ${DEST}/start.dxf ${UNIT}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the start drawing was not written")
  endif()
endif()
