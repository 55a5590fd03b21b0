# A run's own install folder, made from the install image (included by the prepare scripts, cmake -P).
# The modules are linked rather than copied: a run only loads them, and a copy of every module for each of
# several hundred runs would take tens of gigabytes. Everything else is copied, so a run may change its
# catalogues, drawings and folders without touching the image.

# korvel_link_module(IMAGE NAME DEST): the module NAME of IMAGE in the folder DEST.
function(korvel_link_module image name dest)
  file(CREATE_LINK ${image}/${name} ${dest}/${name} SYMBOLIC)
endfunction()

# korvel_copy_image(IMAGE DEST): the whole image in the folder DEST.
function(korvel_copy_image image dest)
  file(GLOB entries RELATIVE ${image} ${image}/*)
  foreach(entry ${entries})
    if(entry MATCHES "\\.arx$")
      korvel_link_module(${image} ${entry} ${dest})
    else()
      file(COPY ${image}/${entry} DESTINATION ${dest})
    endif()
  endforeach()
endfunction()
