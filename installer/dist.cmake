# The distribution folder <build>/dist: run `dist/install` to install
# Ortolan for the current user (see MakeDistribution.cmake).
if(TARGET ortolanx AND TARGET kosmolib)
  set(ORTOLAN_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
  set(dist_script ${CMAKE_CURRENT_SOURCE_DIR}/MakeDistribution.cmake)
  set(dist_icon ${CMAKE_SOURCE_DIR}/resources/installer/ortolan.png)
  # Always rebuilt: the help book is made by the build and its files are
  # only known then.
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND}
      -DDIST_DIR=${ORTOLAN_DIST_DIR}
      -DSTAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/dist-stage
      -DINSTALLER=$<TARGET_FILE:installer>
      -DPROGRAM=$<TARGET_FILE:ortolanx>
      -DENGINE=$<TARGET_FILE:kosmolib>
      -DENGINE_NAME=$<TARGET_SONAME_FILE_NAME:kosmolib>
      -DDATA_DIR=${CMAKE_SOURCE_DIR}/data
      -DHELP_DIR=${ORTOLAN_OUTPUT_DIR}/help
      -DICON=${dist_icon}
      -P ${dist_script}
    COMMENT "Building the distribution in ${ORTOLAN_DIST_DIR}"
    VERBATIM)
  add_dependencies(dist installer ortolanx kosmolib)
endif()
