# Makes a fresh install folder for a tree script (prepare.cmake) and writes its start drawing with make_trees.py.
include(${CMAKE_CURRENT_LIST_DIR}/prepare.cmake)
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/make_trees.py ${DEST}/start.dxf RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the start drawing of the trees was not written")
endif()
