# Makes a fresh install folder for one run (cmake -P): the modules of IMAGE,
# the library catalogues and drawings of DATA, and a registry file that
# records the folder as the product's installPath (unless UNINSTALLED).
include(${CMAKE_CURRENT_LIST_DIR}/../image_copy.cmake)
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST}/install)
korvel_copy_image(${IMAGE} ${DEST}/install)
file(COPY ${DATA}/Database ${DATA}/图库 DESTINATION ${DEST}/install)
# UNINSTALLED leaves the value out, as before the installer has run.
file(WRITE ${DEST}/registry "KORVEL-REGISTRY 1
key \"HKEY_LOCAL_MACHINE\" \"SOFTWARE\" \"Brenmoor\" \"KORVEL\" \"V6\"
")
if(NOT UNINSTALLED)
  file(APPEND ${DEST}/registry "value \"installPath\" sz \"${DEST}/install/\"\n")
endif()
# A drawing handed over through the registry, and modules left out, when asked for.
if(HANDOVER)
  file(APPEND ${DEST}/registry "value \"vendrixPath\" sz \"${DEST}/install/${HANDOVER}\"\n")
endif()
if(WITHOUT)
  file(REMOVE ${DEST}/install/${WITHOUT})
endif()
# A drawing and its slide outside the library, for the scripts that add a block.
file(MAKE_DIRECTORY ${DEST}/外部)
file(COPY_FILE ${DATA}/图库/BENCH_PM08A.dxf ${DEST}/外部/长凳.dxf)
file(COPY_FILE ${DATA}/图库/BENCH_PM08A.SLD ${DEST}/外部/长凳.sld)
