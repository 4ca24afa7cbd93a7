# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: LGPL-2.1-or-later
# The astronomy engine of Ortolan for CMake projects:
#   find_package(kosmolib 1 REQUIRED)
#   target_link_libraries(myprogram PRIVATE kosmolib::kosmolib)
include(${CMAKE_CURRENT_LIST_DIR}/kosmolibTargets.cmake)
