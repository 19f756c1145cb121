# rp_install_layout(<bindir> <datadir> <name> <from_bin_var> <tail_var>)
# Where an installed program finds the files it ships, which go to
# <datadir>/<name>, as the program looks for them: <from_bin_var> receives
# the path from its own folder (<bindir>) to them, fixed here so that it
# holds under any prefix given to `cmake --install --prefix`, and
# <tail_var> the end of their folder's path, by which the program knows it
# runs installed. Both folders relative to the prefix (the usual case, as
# GNUInstallDirs gives them) or both absolute; a mix, or a relative folder
# that leaves the prefix, gives a layout the program cannot find its files
# from, and is refused.
function(rp_install_layout bindir datadir name fromBinVar tailVar)
  if(IS_ABSOLUTE "${bindir}" AND IS_ABSOLUTE "${datadir}")
    set(root "")
  elseif(NOT IS_ABSOLUTE "${bindir}" AND NOT IS_ABSOLUTE "${datadir}")
    set(root "/prefix")
  else()
    message(FATAL_ERROR "The install folders for programs (CMAKE_INSTALL_BINDIR=${bindir}) and data "
                        "(CMAKE_INSTALL_DATADIR=${datadir}) must both be relative to the prefix or both be "
                        "absolute: the installed program finds its files from its own folder.")
  endif()
  set(bin "${root}/${bindir}")
  set(data "${root}/${datadir}/${name}")
  cmake_path(NORMAL_PATH bin)
  cmake_path(NORMAL_PATH data)
  foreach(folder bin data)
    if(root AND NOT ${folder} MATCHES "^/prefix(/|$)")
      message(FATAL_ERROR "The install folders (CMAKE_INSTALL_BINDIR=${bindir}, CMAKE_INSTALL_DATADIR=${datadir}) "
                          "must lie inside the prefix.")
    endif()
  endforeach()
  cmake_path(RELATIVE_PATH data BASE_DIRECTORY "${bin}" OUTPUT_VARIABLE fromBin)
  string(REGEX REPLACE "/$" "" fromBin "${fromBin}")
  if(fromBin STREQUAL "")
    set(fromBin ".")
  endif()
  string(REGEX REPLACE "^(/prefix)?/+" "" tail "${data}")
  string(REGEX REPLACE "/$" "" tail "${tail}")
  set(${fromBinVar} "${fromBin}" PARENT_SCOPE)
  set(${tailVar} "${tail}" PARENT_SCOPE)
endfunction()
