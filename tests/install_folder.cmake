# Helpers of the prepare scripts (cmake -P) that make a fresh install folder for one test run. What no run
# changes is linked from the image, not copied, so that a run's folder costs little room and time: the modules
# (*.arx) and the folders of the install programs built into the image (common, setup, libtool). Everything
# else is copied, so that what a run writes stays in its own folder.

# Links the module MODULE (a file name such as tarvoRoad.arx) of IMAGE into the folder DEST.
function(korvel_link_module image module dest)
  file(MAKE_DIRECTORY ${dest})
  file(CREATE_LINK ${image}/${module} ${dest}/${module} SYMBOLIC)
endfunction()

# Fills the folder DEST with the whole image IMAGE.
function(korvel_install_image image dest)
  file(MAKE_DIRECTORY ${dest})
  file(GLOB entries RELATIVE ${image} ${image}/*)
  foreach(entry ${entries})
    if(entry MATCHES "\\.arx$" OR entry MATCHES "^(common|setup|libtool)$")
      file(CREATE_LINK ${image}/${entry} ${dest}/${entry} SYMBOLIC)
    else()
      file(COPY ${image}/${entry} DESTINATION ${dest})
    endif()
  endforeach()
endfunction()
