# rp_install_layout(<bindir> <datadir> <name> <from_bin_var> <tail_var>)
# Where an installed program finds the files it ships, which go to
# <datadir>/<name>, as the program looks for them: <from_bin_var> receives
# the path from its own folder (<bindir>) to them, fixed here so that it
# holds under any prefix given to `cmake --install --prefix`, and
# <tail_var> the end of their folder's path, by which the program knows it
# runs installed. Both folders relative to the prefix (the usual case, as
# GNUInstallDirs gives them) or both absolute; a mix, or a relative folder
# that leaves the prefix, gives a layout the program cannot find its files
# from, and is refused. So is a layout where the program, installed as
# <bindir>/<name>, would stand where its data folder goes (or above it):
# one path cannot be the file and the folder, and the install would fail
# half-way.
#
# Refused folders stay in the build folder's cache, where every later
# configure finds them again; the refusal says how to drop them: the data
# folder, when not given, is the data root's (GNUInstallDirs), so the undo
# clears the data root too, or a refused data root would come back as the
# data folder.
function(rp_install_layout bindir datadir name fromBinVar tailVar)
  set(given "CMAKE_INSTALL_BINDIR=${bindir}, CMAKE_INSTALL_DATADIR=${datadir}")
  set(back "The refused folders stay in this build folder's cache, so configure refuses them again until "
           "they are dropped: give other folders, or get the default ones back with\n"
           "  cmake -U CMAKE_INSTALL_BINDIR -U CMAKE_INSTALL_DATADIR -U CMAKE_INSTALL_DATAROOTDIR \"${CMAKE_BINARY_DIR}\"\n"
           "or delete the build folder.")
  if(IS_ABSOLUTE "${bindir}" AND IS_ABSOLUTE "${datadir}")
    set(root "")
  elseif(NOT IS_ABSOLUTE "${bindir}" AND NOT IS_ABSOLUTE "${datadir}")
    set(root "/prefix")
  else()
    message(FATAL_ERROR "The install folders for programs and data (${given}) must both be relative to the "
                        "prefix or both be absolute: the installed program finds its files from its own "
                        "folder.\n" ${back})
  endif()
  set(bin "${root}/${bindir}")
  set(data "${root}/${datadir}/${name}")
  cmake_path(NORMAL_PATH bin)
  cmake_path(NORMAL_PATH data)
  foreach(folder bin data)
    if(root AND NOT ${folder} MATCHES "^/prefix(/|$)")
      message(FATAL_ERROR "The install folders (${given}) must lie inside the prefix.\n" ${back})
    endif()
  endforeach()
  set(program "${bin}/${name}")
  cmake_path(NORMAL_PATH program)
  string(REGEX REPLACE "/$" "" program "${program}")
  string(REGEX REPLACE "/$" "" dataFolder "${data}")
  string(FIND "${dataFolder}/" "${program}/" at)
  if(at EQUAL 0)
    message(FATAL_ERROR "The install folders (${given}) put the data folder (<datadir>/${name}) at or under "
                        "the program file (<bindir>/${name}): the program needs a folder of its own.\n" ${back})
  endif()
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
