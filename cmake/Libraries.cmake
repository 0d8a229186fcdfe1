# The reusable libraries: shared, versioned, with hidden visibility.
#
# Each is libcolorwheel-NAME.so.SOVERSION: while the project version is 0.y.z
# the SONAME carries 0.y (every minor release may change the ABI), from 1.0.0
# on the major version alone. docs/abi-policy.md says what changes it.
include(GNUInstallDirs)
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

# cw_shared_library(<target> <ExportName>)
# Gives a shared library of the tree its file name, version and SONAME, and
# hides every symbol that its export macro (CW_<NAME>_EXPORT in its
# <Name>Export.h) does not mark.
function(cw_shared_library target export_name)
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
  install(TARGETS ${target}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev)
endfunction()
