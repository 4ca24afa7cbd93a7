# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the distribution folder: `install`, INSTALL.INI and the program's
# files, the large ones gzip-compressed with their names in the gzip header.
# Run as a script (cmake -P) with:
#   DIST_DIR      the folder to build (emptied first)
#   STAGE_DIR     a scratch folder
#   INSTALLER     the installer program
#   PROGRAM       the program ortolanx
#   ENGINE        the engine library; ENGINE_NAME the name the program loads it by
#   DATA_DIR      the folder with WORLD.BMP, STAEDTE.DAT and SATELLIT.DAT
#   HELP_DIR      the help book (taken when it exists)
#   ICON          the program's menu icon
cmake_minimum_required(VERSION 3.25)

set(compress_above 65536)
set(dist_files "")
set(dist_directories "")
set(bytes_needed 0)

file(REMOVE_RECURSE "${DIST_DIR}" "${STAGE_DIR}")
file(MAKE_DIRECTORY "${DIST_DIR}" "${STAGE_DIR}")

# Puts the staged file `staged` into the distribution as `relative` (a path
# inside the distribution, its last component the installed name) and adds
# its [Dateien] entry: target directory `target`, display text, overwrite.
function(ship staged relative target display overwrite)
  file(SIZE "${staged}" size)
  math(EXPR total "${bytes_needed} + ${size}")
  set(bytes_needed ${total} PARENT_SCOPE)
  get_filename_component(folder "${DIST_DIR}/${relative}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  if(size GREATER compress_above)
    # gzip stores the staged file's own name, which the installer expands to.
    execute_process(COMMAND gzip -c "${staged}" OUTPUT_FILE "${DIST_DIR}/${relative}.gz" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip failed on ${staged}")
    endif()
    file(CHMOD "${DIST_DIR}/${relative}.gz" PERMISSIONS ${ARGN})
    set(entry "${relative}.gz=${target},${display},J,${overwrite}")
  else()
    file(COPY_FILE "${staged}" "${DIST_DIR}/${relative}")
    file(CHMOD "${DIST_DIR}/${relative}" PERMISSIONS ${ARGN})
    set(entry "${relative}=${target},${display},N,${overwrite}")
  endif()
  set(dist_files "${dist_files}${entry}\n" PARENT_SCOPE)
endfunction()

set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(runnable OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

file(COPY "${INSTALLER}" DESTINATION "${DIST_DIR}")

# The program finds its engine beside itself, wherever it is installed.
file(COPY "${PROGRAM}" DESTINATION "${STAGE_DIR}")
get_filename_component(program_name "${PROGRAM}" NAME)
# (The build links it with a runtime path to the build folder; that entry
# is rewritten in place.)
file(RPATH_SET FILE "${STAGE_DIR}/${program_name}" NEW_RPATH "\$ORIGIN")
ship("${STAGE_DIR}/${program_name}" "${program_name}" 0 "Programm Ortolan" J ${runnable})

file(COPY_FILE "${ENGINE}" "${STAGE_DIR}/${ENGINE_NAME}")
ship("${STAGE_DIR}/${ENGINE_NAME}" "${ENGINE_NAME}" 0 "Astronomie-Bibliothek" J ${runnable})

# The lists of places and satellites may hold the user's own entries: an
# installation over an older one keeps them. The map, the magnetic model and
# the star catalogue are the program's own and replaced.
foreach(data WORLD.BMP STAEDTE.DAT SATELLIT.DAT wmm2025.wmm wmm2025.wmm.cof STERNE.DAT)
  if(EXISTS "${DATA_DIR}/${data}")
    set(overwrite N)
    set(display "Daten ${data}")
    if(data STREQUAL "WORLD.BMP")
      set(overwrite J)
      set(display "Weltkarte")
    elseif(data MATCHES "^wmm2025")
      set(overwrite J)
      set(display "Magnetfeldmodell")
    elseif(data STREQUAL "STERNE.DAT")
      set(overwrite J)
      set(display "Sternkatalog")
    endif()
    file(COPY_FILE "${DATA_DIR}/${data}" "${STAGE_DIR}/${data}")
    ship("${STAGE_DIR}/${data}" "${data}" 0 "${display}" ${overwrite} ${readable})
  endif()
endforeach()

get_filename_component(icon_name "${ICON}" NAME)
file(COPY_FILE "${ICON}" "${STAGE_DIR}/${icon_name}")
ship("${STAGE_DIR}/${icon_name}" "${icon_name}" 0 "Programmsymbol" J ${readable})

# The help book keeps its folder structure below "help".
if(IS_DIRECTORY "${HELP_DIR}")
  file(GLOB_RECURSE help_files RELATIVE "${HELP_DIR}" "${HELP_DIR}/*")
  list(SORT help_files)
  set(help_folders help)
  foreach(file IN LISTS help_files)
    get_filename_component(folder "help/${file}" DIRECTORY)
    while(NOT folder STREQUAL "help")
      list(APPEND help_folders "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES help_folders)
  list(SORT help_folders)
  set(dist_directories "${help_folders}")
  foreach(file IN LISTS help_files)
    get_filename_component(folder "help/${file}" DIRECTORY)
    list(FIND dist_directories "${folder}" index)
    math(EXPR index "${index} + 1")
    get_filename_component(name "${file}" NAME)
    string(MAKE_C_IDENTIFIER "${file}" staged_folder)
    file(MAKE_DIRECTORY "${STAGE_DIR}/help/${staged_folder}")
    file(COPY_FILE "${HELP_DIR}/${file}" "${STAGE_DIR}/help/${staged_folder}/${name}")
    ship("${STAGE_DIR}/help/${staged_folder}/${name}" "help/${file}" ${index} "Hilfe" J ${readable})
  endforeach()
endif()

set(directories_section "")
set(n 0)
foreach(folder IN LISTS dist_directories)
  math(EXPR n "${n} + 1")
  string(APPEND directories_section "${n}=${folder}\n")
endforeach()

file(WRITE "${DIST_DIR}/INSTALL.INI"
  "[Anwendung]\n"
  "Name=Ortolan\n"
  "Pfad=~/Ortolan\n"
  "GruppenName=Ortolan\n"
  "PlattenBedarf=${bytes_needed}\n"
  "Font=Arial\n"
  "Größe=60\n"
  "\n[Verzeichnisse]\n${directories_section}"
  "\n[Dateien]\n${dist_files}"
  "\n[GruppenDateien]\n"
  "${program_name}=Ortolan,${icon_name}\n")
file(REMOVE_RECURSE "${STAGE_DIR}")
