# Makes a fresh install folder for one run (cmake -P): the modules of IMAGE, the library catalogues and
# drawings of DATA, and a registry file that records the folder as the product's installPath.
include(${CMAKE_CURRENT_LIST_DIR}/../image_copy.cmake)
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST}/install)
korvel_copy_image(${IMAGE} ${DEST}/install)
file(COPY ${DATA}/Database ${DATA}/图库 ${DATA}/Support DESTINATION ${DEST}/install)
file(WRITE ${DEST}/registry "KORVEL-REGISTRY 1
key \"HKEY_LOCAL_MACHINE\" \"SOFTWARE\" \"Brenmoor\" \"KORVEL\" \"V6\"
value \"installPath\" sz \"${DEST}/install/\"
")
