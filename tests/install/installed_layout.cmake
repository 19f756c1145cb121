# The build's install folders for programs, its data and the desktop's files,
# relative to the prefix (bin, share and share unless it was configured
# otherwise): RP_BIN, RP_DATA and RP_DATAROOT.
# An empty data folder is the data root folder, as GNUInstallDirs has it.
load_cache(${BUILD_DIR} READ_WITH_PREFIX RP_ CMAKE_INSTALL_BINDIR CMAKE_INSTALL_DATADIR CMAKE_INSTALL_DATAROOTDIR)
set(RP_BIN "${RP_CMAKE_INSTALL_BINDIR}")
set(RP_DATA "${RP_CMAKE_INSTALL_DATADIR}")
set(RP_DATAROOT "${RP_CMAKE_INSTALL_DATAROOTDIR}")
if(RP_DATA STREQUAL "")
  set(RP_DATA "${RP_DATAROOT}")
endif()
if(IS_ABSOLUTE "${RP_BIN}" OR IS_ABSOLUTE "${RP_DATA}" OR IS_ABSOLUTE "${RP_DATAROOT}")
  message(FATAL_ERROR "an install into a prefix of the test's own needs install folders inside it, "
                      "not ${RP_BIN}, ${RP_DATA} and ${RP_DATAROOT}")
endif()

# rp_check_installed(<prefix>): stops with a message when an installed file
# is missing or the desktop entry does not start the program under <prefix>.
function(rp_check_installed prefix)
  set(own ${RP_DATA}/kevra8r)
  foreach(f ${RP_BIN}/kevra8r
            ${own}/language/english.ini ${own}/language/chinese.ini ${own}/language/mysetup.ini
            ${own}/Init/KEVRA8R_0.dat ${own}/Init/KEVRA8R_0.fre ${own}/StartE.jpg ${own}/StartC.jpg
            ${RP_DATAROOT}/applications/kevra8r.desktop ${RP_DATAROOT}/icons/hicolor/scalable/apps/kevra8r.svg)
    if(NOT EXISTS ${prefix}/${f})
      message(FATAL_ERROR "not installed: ${f}")
    endif()
  endforeach()
  file(STRINGS ${prefix}/${RP_DATAROOT}/applications/kevra8r.desktop entry)
  foreach(line "Exec=${prefix}/${RP_BIN}/kevra8r" "Icon=kevra8r" "Type=Application")
    if(NOT line IN_LIST entry)
      message(FATAL_ERROR "desktop entry lacks ${line}")
    endif()
  endforeach()
endfunction()
