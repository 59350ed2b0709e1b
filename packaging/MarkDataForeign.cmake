# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS). The data
# package serves a program of any architecture: the i386 program on an amd64 machine
# depends on it too, which apt allows only for a package marked "Multi-Arch: foreign".
# CPack of this CMake cannot write that field, so the package is rebuilt with it by
# dpkg-deb, with the same files, owners, modes and times (SOURCE_DATE_EPOCH, set for the
# run), and so stays the same bytes from any build.
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(_name ${_deb} NAME)
  if(NOT _name MATCHES "^dieastrulen-data_.*_all\\.deb$")
    continue()
  endif()
  set(_tree ${CPACK_TOPLEVEL_DIRECTORY}/multiarch-foreign)
  file(REMOVE_RECURSE ${_tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${_deb} ${_tree} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${_tree}/DEBIAN/control _control)
  if(NOT _control MATCHES "\nMulti-Arch:")
    string(STRIP "${_control}" _control)
    file(WRITE ${_tree}/DEBIAN/control "${_control}\nMulti-Arch: foreign\n")
  endif()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build ${_tree} ${_deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${_tree})
endforeach()
