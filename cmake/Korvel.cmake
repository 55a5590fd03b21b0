# Helpers shared by every folder of the build.

# Adds each listed folder that exists, so a subsystem joins the build when it lands.
function(korvel_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
    endif()
  endforeach()
endfunction()

# The label of a test is its top folder (host, base, common, ...).
function(korvel_label_of dir out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  string(REGEX REPLACE "/.*" "" top "${rel}")
  set(${out} ${top} PARENT_SCOPE)
endfunction()

# Sources of a folder and its subfolders, leaving out tests/ and fuzz/ below
# it (a checkout may itself lie under a folder of either name).
function(korvel_sources dir out)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.cpp)
  list(FILTER all EXCLUDE REGEX "(^|/)(tests|fuzz)/")
  list(TRANSFORM all PREPEND ${dir}/)
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# korvel_gtest(NAME name DIR dir LIBS libs...): one GoogleTest program of the
# *.cpp files in DIR, registered with ctest and labelled after its top folder.
function(korvel_gtest)
  cmake_parse_arguments(T "" "NAME;DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${T_NAME} ${srcs})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${T_NAME} PRIVATE
    KORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KORVEL_BINARY_DIR="${CMAKE_BINARY_DIR}"
    KORVEL_PYTHON="${KORVEL_PYTHON}")
  korvel_label_of(${T_DIR} label)
  gtest_discover_tests(${T_NAME}
    PROPERTIES LABELS ${label}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()

# korvel_module(NAME name DIRS dir... [SOURCES file...] [USES module...] [LIBS lib...])
# A module of the system, built twice from one set of objects compiled with
# hidden visibility: the shared object NAME.arx that korvelcad loads from the
# install image, and the static library NAME_static that its unit tests link.
# USES names other modules whose exported classes it imports (the shared form
# links their .arx, the static form their static library). SOURCES adds single files of another folder whose code
# the module compiles in as its own (as a module shares a dialog written once).
function(korvel_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;SOURCES;USES;LIBS" ${ARGN})
  set(srcs ${M_SOURCES})
  foreach(dir ${M_DIRS})
    korvel_sources(${dir} dir_sources)
    list(APPEND srcs ${dir_sources})
  endforeach()
  set(static_uses)
  foreach(use ${M_USES})
    list(APPEND static_uses ${use}_static)
  endforeach()

  # Every module is remembered, so that the target korvel_image can build the install image without the tests,
  # and the installation medium holds the system whole.
  set_property(GLOBAL APPEND PROPERTY KORVEL_MODULES ${M_NAME})

  add_library(${M_NAME}_obj OBJECT ${srcs})
  set_target_properties(${M_NAME}_obj PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${M_NAME}_obj PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${M_NAME}_obj PUBLIC korvelhost ${M_LIBS})
  foreach(use ${M_USES})
    target_include_directories(${M_NAME}_obj PUBLIC $<TARGET_PROPERTY:${use}_obj,INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()

  add_library(${M_NAME}_static STATIC $<TARGET_OBJECTS:${M_NAME}_obj>)
  target_include_directories(${M_NAME}_static PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${M_NAME}_static PUBLIC korvelhost ${M_LIBS} ${static_uses})

  add_library(${M_NAME} SHARED $<TARGET_OBJECTS:${M_NAME}_obj>)
  target_link_libraries(${M_NAME} PRIVATE korvelhost ${M_LIBS} ${M_USES})
  set_target_properties(${M_NAME} PROPERTIES
    PREFIX "" SUFFIX ".arx" OUTPUT_NAME ${M_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${KORVEL_INSTALL_IMAGE}
    BUILD_RPATH "$ORIGIN;${CMAKE_BINARY_DIR}/lib")
endfunction()
