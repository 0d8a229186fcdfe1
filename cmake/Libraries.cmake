# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

# The reusable libraries: shared, versioned, with hidden visibility.
#
# Each is libcolorwheel-NAME.so.SOVERSION: while the project version is 0.y.z
# the SONAME carries 0.y (every minor release may change the ABI), from 1.0.0
# on the major version alone. docs/abi-policy.md says what changes it.
include(GNUInstallDirs)
set(CW_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ColorWheel)
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(CW_SOVERSION 0.${PROJECT_VERSION_MINOR})
else()
  set(CW_SOVERSION ${PROJECT_VERSION_MAJOR})
endif()

# Installed programs find the libraries through an RPATH relative to
# themselves, and the libraries each other beside themselves; none where the
# libraries go to a folder that the dynamic linker searches anyway (a /usr
# install, as in the Debian packages).
list(FIND CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES "${CMAKE_INSTALL_FULL_LIBDIR}" cw_system_libdir)
if(cw_system_libdir EQUAL -1)
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
  set(CW_LIBRARY_RPATH "$ORIGIN")
endif()

# cw_shared_library(<target> <ExportName> DESCRIPTION <text>
#                   [REQUIRES <ExportName>...] [QT])
# Gives a shared library of the tree its file name, version and SONAME, hides
# every symbol that its export macro (CW_<NAME>_EXPORT in its <Name>Export.h)
# does not mark, and installs it: the library (component runtime), its public
# headers under include/colorwheel/<folder>/, its CMake targets (the package
# component <ExportName>, target ColorWheel::<ExportName>) and its pkg-config
# file colorwheel-<name>.pc (component dev). REQUIRES names the libraries of
# the tree that its headers use, QT that they use Qt Widgets.
function(cw_shared_library target export_name)
  cmake_parse_arguments(ARG "QT" "DESCRIPTION" "REQUIRES" ${ARGN})
  string(TOLOWER ${export_name} lower)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME colorwheel-${lower}
    EXPORT_NAME ${export_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${CW_SOVERSION}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    INSTALL_RPATH "${CW_LIBRARY_RPATH}")
  # Every symbol a library uses comes from itself or from what it links; the
  # sanitizer runtimes of clang live in the programs, so not under them.
  if(NOT CW_SANITIZE AND NOT CW_FUZZ)
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
  target_include_directories(${target} PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

  install(TARGETS ${target} EXPORT ColorWheel${export_name}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev)
  install(EXPORT ColorWheel${export_name}Targets NAMESPACE ColorWheel::
    DESTINATION ${CW_PACKAGE_DIR} COMPONENT dev)

  # The public headers: those listed among the sources, less the private ones.
  get_property(folder GLOBAL PROPERTY CW_LAYERING_FOLDER_${target})
  get_target_property(sources ${target} SOURCES)
  set(headers "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$" AND NOT source MATCHES "_p\\.h$")
      list(APPEND headers ${source})
    endif()
  endforeach()
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/colorwheel/${folder}
    COMPONENT dev)

  set_property(GLOBAL APPEND PROPERTY CW_PACKAGE_COMPONENTS ${export_name})
  set_property(GLOBAL PROPERTY CW_PACKAGE_REQUIRES_${export_name} ${ARG_REQUIRES})
  set_property(GLOBAL PROPERTY CW_PACKAGE_QT_${export_name} ${ARG_QT})

  # pkg-config: Requires names the modules whose headers this one's include.
  set(requires "")
  foreach(required IN LISTS ARG_REQUIRES)
    string(TOLOWER ${required} module)
    list(APPEND requires colorwheel-${module})
  endforeach()
  if(ARG_QT)
    list(APPEND requires Qt6Widgets)
  endif()
  list(JOIN requires " " requires)
  set(CW_PC_NAME colorwheel-${lower})
  set(CW_PC_DESCRIPTION "${ARG_DESCRIPTION}")
  set(CW_PC_REQUIRES "${requires}")
  set(CW_PC_PREFIX "@CW_PC_PREFIX@") # filled in by the install
  set(template ${CMAKE_CURRENT_BINARY_DIR}/${CW_PC_NAME}.pc.in)
  configure_file(${CW_SOURCE_ROOT}/cmake/colorwheel.pc.in ${template} @ONLY)
  # The prefix is the one of the install, which `cmake --install --prefix`
  # and DESTDIR may change after configuring; so the file is written then.
  install(CODE "
    set(pc \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig/${CW_PC_NAME}.pc\")
    file(READ \"${template}\" text)
    string(REPLACE \"@CW_PC_PREFIX@\" \"\${CMAKE_INSTALL_PREFIX}\" text \"\${text}\")
    message(STATUS \"Installing: \${pc}\")
    file(WRITE \"\${pc}\" \"\${text}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${pc}\")
  " COMPONENT dev)
endfunction()

# The CMake package ColorWheel: its config file, which finds the components
# asked for with what they need, and its version file.
function(cw_install_package)
  include(CMakePackageConfigHelpers)
  get_property(components GLOBAL PROPERTY CW_PACKAGE_COMPONENTS)
  set(CW_PACKAGE_COMPONENTS "${components}")
  set(CW_PACKAGE_REQUIRES "")
  foreach(component IN LISTS components)
    get_property(requires GLOBAL PROPERTY CW_PACKAGE_REQUIRES_${component})
    get_property(qt GLOBAL PROPERTY CW_PACKAGE_QT_${component})
    string(APPEND CW_PACKAGE_REQUIRES "set(_ColorWheel_${component}_requires ${requires})\n")
    if(qt)
      string(APPEND CW_PACKAGE_REQUIRES "set(_ColorWheel_${component}_qt TRUE)\n")
    endif()
  endforeach()
  set(CW_QT_VERSION ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})
  configure_package_config_file(${CW_SOURCE_ROOT}/cmake/ColorWheelConfig.cmake.in
    ${CMAKE_BINARY_DIR}/ColorWheelConfig.cmake INSTALL_DESTINATION ${CW_PACKAGE_DIR})
  # 0.y releases are compatible within y, later ones within the major version.
  if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(compatibility SameMinorVersion)
  else()
    set(compatibility SameMajorVersion)
  endif()
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/ColorWheelConfigVersion.cmake
    COMPATIBILITY ${compatibility})
  install(FILES ${CMAKE_BINARY_DIR}/ColorWheelConfig.cmake
    ${CMAKE_BINARY_DIR}/ColorWheelConfigVersion.cmake
    DESTINATION ${CW_PACKAGE_DIR} COMPONENT dev)
endfunction()
