# Makes the installation medium: the install image's folders that the
# installer copies, the system's modules and the medium's own files at its
# root, and the desktop programs under the names the installer gives them.
#   cmake -DIMAGE=DIR -DMEDIUM=DIR "-DROOT_FILES=FILE;..." "-DPROGRAMS=FILE=NAME;..." -P make_medium.cmake
# A folder the image lacks stands empty on the medium, as the installer
# expects every one of them.
file(MAKE_DIRECTORY ${MEDIUM})
foreach(folder Support Controls Database 导出文件 模板 线型库 示例 图框 填充图案 应用图库 图库 DEMO)
  if(IS_DIRECTORY ${IMAGE}/${folder})
    file(COPY ${IMAGE}/${folder} DESTINATION ${MEDIUM})
  else()
    file(MAKE_DIRECTORY ${MEDIUM}/${folder})
  endif()
endforeach()
foreach(file ${ROOT_FILES})
  file(COPY ${file} DESTINATION ${MEDIUM})
endforeach()
foreach(program ${PROGRAMS})
  string(REPLACE "=" ";" parts "${program}")
  list(GET parts 0 from)
  list(GET parts 1 name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${from} ${MEDIUM}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
