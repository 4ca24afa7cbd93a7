# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ortolan_layer(<target> <folder> [HEADERS <names...>])
#
# Makes <target> the library of the source folder <folder> and gives it an
# include root of its own: a folder in the build tree holding a folder
# <folder> with a link to each header of the source folder (or only to the
# HEADERS named). "<folder>/X.h" is then found by the target itself and by
# every target that links it, and by no other: a header of a higher layer
# included from a lower one fails to build, and the folder's tests/ is not
# part of it (see ortolan_layer_tests).
function(ortolan_layer target folder)
  cmake_parse_arguments(L "" "" "HEADERS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  if(L_HEADERS)
    set(headers ${L_HEADERS})
    list(TRANSFORM headers PREPEND ${CMAKE_SOURCE_DIR}/${folder}/)
  else()
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  endif()
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# ortolan_layer_tests(<test target>)
#
# Called for a test of <folder>/tests: lets it include the helpers of its
# own folder's tests as "<folder>/tests/X.h", which no other folder sees.
function(ortolan_layer_tests target)
  file(RELATIVE_PATH tests ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(folder ${tests} DIRECTORY)
  set(root ${CMAKE_BINARY_DIR}/include-tests/${folder})
  if(NOT EXISTS ${root}/${folder}/tests)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder}/tests SYMBOLIC)
  endif()
  target_include_directories(${target} PRIVATE ${root})
endfunction()
