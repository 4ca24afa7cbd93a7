# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ortolan_translations(<target> <folder>)
#
# The English translation of the texts of the source folder <folder>
# (German is the source language): <folder>/translations/<folder>_en.ts,
# made and kept up to date with the toolkit's lupdate, compiled by lrelease
# and embedded in <target> as ":/translations/<folder>_en.qm".
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(ortolan_translations target folder)
  set(ts ${CMAKE_SOURCE_DIR}/${folder}/translations/${folder}_en.ts)
  qt_add_lrelease(${target} TS_FILES ${ts} QM_FILES_OUTPUT_VARIABLE qm)
  qt_add_resources(${target} "${folder}_translations" PREFIX "/translations" BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${qm})
endfunction()
