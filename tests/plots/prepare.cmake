# Makes a fresh install folder for one run (cmake -P): the modules of IMAGE, the catalogues, library drawings,
# support files, hatch patterns and export templates of DATA, and a registry file that records the folder as
# the product's installPath.
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST}/install)
file(COPY ${IMAGE}/ DESTINATION ${DEST}/install)
file(COPY ${DATA}/Database ${DATA}/图库 ${DATA}/Support ${DATA}/填充图案 ${DATA}/模板 DESTINATION ${DEST}/install)
file(WRITE ${DEST}/registry "KORVEL-REGISTRY 1
key \"HKEY_LOCAL_MACHINE\" \"SOFTWARE\" \"Brenmoor\" \"KORVEL\" \"V6\"
value \"installPath\" sz \"${DEST}/install/\"
")
