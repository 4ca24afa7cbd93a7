# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ortolan_layer(<target> <folder>)
#
# Makes <target> the library of the source folder <folder> and gives it an
# include root of its own: a folder in the build tree that holds nothing but
# a link named <folder> to the sources. "<folder>/X.h" is then found by the
# target itself and by every target that links it, and by no other: a
# header of a higher layer included from a lower one fails to build.
function(ortolan_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
