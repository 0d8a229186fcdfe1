# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

# Runs doxygen on DOXYFILE into OUTPUT and fails on any warning, printing them.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${DOXYGEN} ${DOXYFILE} RESULT_VARIABLE status)
file(READ ${OUTPUT}/warnings.log warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "doxygen warned (status ${status}):\n${warnings}")
endif()
