# A fresh install folder as prepare.cmake makes it, and the starting drawing plots.dxf that make_plots.py
# writes into the run folder (cmake -P, with DEST, IMAGE, DATA, PYTHON and SRC).
include(${SRC}/prepare.cmake)
execute_process(COMMAND ${PYTHON} ${SRC}/make_plots.py ${DEST}/plots.dxf RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make_plots.py failed")
endif()
