# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution folder <build>/dist: run `dist/install` to install
# Ortolan for the current user (see MakeDistribution.cmake).
if(TARGET ortolanx AND TARGET kosmolib)
  set(ORTOLAN_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
  set(dist_script ${CMAKE_CURRENT_SOURCE_DIR}/MakeDistribution.cmake)
  set(dist_icon ${CMAKE_SOURCE_DIR}/resources/installer/ortolan.png)
  # The folder is made again only when one of its sources changed:
  # INSTALL.INI is written last and stands for the whole folder.
  file(GLOB dist_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/data/WORLD.BMP
    ${CMAKE_SOURCE_DIR}/data/STAEDTE.DAT
    ${CMAKE_SOURCE_DIR}/data/SATELLIT.DAT
    ${CMAKE_SOURCE_DIR}/data/wmm2025.wmm*
    ${CMAKE_SOURCE_DIR}/data/STERNE.DAT
    ${CMAKE_SOURCE_DIR}/resources/help/*)
  add_custom_command(OUTPUT ${ORTOLAN_DIST_DIR}/INSTALL.INI
    COMMAND ${CMAKE_COMMAND}
      -DDIST_DIR=${ORTOLAN_DIST_DIR}
      -DSTAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/dist-stage
      -DINSTALLER=${ORTOLAN_INSTALLER_FILE}
      -DPROGRAM=$<TARGET_FILE:ortolanx>
      -DENGINE=$<TARGET_FILE:kosmolib>
      -DENGINE_NAME=$<TARGET_SONAME_FILE_NAME:kosmolib>
      -DDATA_DIR=${CMAKE_SOURCE_DIR}/data
      -DHELP_DIR=${ORTOLAN_OUTPUT_DIR}/help
      -DICON=${dist_icon}
      -P ${dist_script}
    DEPENDS installer ortolanx kosmolib ${dist_script} ${dist_icon} ${dist_sources}
    COMMENT "Building the distribution in ${ORTOLAN_DIST_DIR}"
    VERBATIM)
  add_custom_target(dist DEPENDS ${ORTOLAN_DIST_DIR}/INSTALL.INI)
  # The help book is copied into the output folder by the program's build.
  if(TARGET ortolan_runtime_files)
    add_dependencies(dist ortolan_runtime_files)
  endif()
endif()
