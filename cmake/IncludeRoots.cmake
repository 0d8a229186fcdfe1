# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

# Include roots: every header is included as <colorwheel/FOLDER/NAME.h>, the
# form an installed consumer uses, and a target sees only the headers of the
# libraries it links.
#
# cw_include_root(<target> <folder>) gives <target> a folder of its own in the
# build tree, include-<target>/colorwheel/<folder>/, with a symbolic link to
# each header listed among the target's sources. A library passes the root on
# to what links it (PUBLIC), a program keeps it to itself. Because the links
# are per header and not per folder, two libraries that share a source folder
# (cw_palette_core and cw_controls in controls/, cw_scheme and cw_app in
# app/) still see only their own headers and those of their dependencies.
#
# Private headers (*_p.h) are not in that root: a library's own sources
# include them quoted from their folder ("PaletteFileIO_p.h"). Tests of a
# library's internals link <target>_private (alias cw::NAME_private), whose
# root include-<target>-private/ holds them.
#
# Each call also records the target, its folder and its files for the
# layering check (cw_write_layering_manifest, tests/layering/).
function(cw_include_root target folder)
  get_target_property(type ${target} TYPE)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(root ${CMAKE_BINARY_DIR}/include-${target})
  set(private_root ${CMAKE_BINARY_DIR}/include-${target}-private)
  # Rebuilt on each configure, so that a header taken off the list is gone.
  file(REMOVE_RECURSE ${root} ${private_root})
  file(MAKE_DIRECTORY ${root}/colorwheel/${folder})
  set(has_private FALSE)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    set_property(GLOBAL APPEND PROPERTY CW_LAYERING_FILES "${target}=${path}")
    if(NOT path MATCHES "\\.h$")
      continue()
    endif()
    cmake_path(GET path FILENAME name)
    if(name MATCHES "_p\\.h$")
      file(MAKE_DIRECTORY ${private_root}/colorwheel/${folder})
      file(CREATE_LINK ${path} ${private_root}/colorwheel/${folder}/${name} SYMBOLIC)
      set(has_private TRUE)
    else()
      file(CREATE_LINK ${path} ${root}/colorwheel/${folder}/${name} SYMBOLIC)
    endif()
  endforeach()
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
  if(has_private AND NOT type STREQUAL "EXECUTABLE")
    add_library(${target}_private INTERFACE)
    target_include_directories(${target}_private INTERFACE ${private_root})
    target_link_libraries(${target}_private INTERFACE ${target})
    string(REGEX REPLACE "^cw_" "" short ${target})
    add_library(cw::${short}_private ALIAS ${target}_private)
  endif()
  set_property(GLOBAL APPEND PROPERTY CW_LAYERING_TARGETS ${target})
  set_property(GLOBAL PROPERTY CW_LAYERING_FOLDER_${target} ${folder})
endfunction()

# Writes, for the layering check, each recorded target with its folder, the
# targets it links directly and its files, one "kind target value" a line.
function(cw_write_layering_manifest file)
  get_property(targets GLOBAL PROPERTY CW_LAYERING_TARGETS)
  get_property(files GLOBAL PROPERTY CW_LAYERING_FILES)
  set(lines "")
  foreach(target IN LISTS targets)
    get_property(folder GLOBAL PROPERTY CW_LAYERING_FOLDER_${target})
    string(APPEND lines "folder ${target} ${folder}\n")
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links "")
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(TARGET ${link})
        get_target_property(aliased ${link} ALIASED_TARGET)
        if(aliased)
          set(link ${aliased})
        endif()
        # A static copy of a library (cw_static_copy) stands for the library.
        get_target_property(original ${link} CW_STATIC_COPY_OF)
        if(original)
          set(link ${original})
        endif()
      endif()
      string(APPEND lines "link ${target} ${link}\n")
    endforeach()
  endforeach()
  foreach(entry IN LISTS files)
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 path)
    string(APPEND lines "file ${target} ${path}\n")
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()
