cmake_minimum_required(VERSION 3.25)
# The path from the installed program's folder to the files it ships, as
# configure fixes it for install folders given to GNUInstallDirs, and the
# layouts configure refuses because the program could not find its files
# from them or could not be installed (the program file where its data
# folder goes). Each case runs in a cmake of its own, so a refusal is seen,
# and each refusal says how to get the default folders back. Then, in a real
# build folder configured as a project does (GNUInstallDirs), that the undo
# command a refusal prints is one that works: configure succeeds after it.
#   cmake -P install_layout_test.cmake
if(DEFINED BINDIR)
  include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/RpInstallLayout.cmake)
  rp_install_layout("${BINDIR}" "${DATADIR}" kevra8r fromBin tail)
  message("${fromBin} ${tail}")
  return()
endif()

# bindir | datadir | path from bin | folder's end; "refused" when refused
set(cases
  "bin|share|../share/kevra8r|share/kevra8r"
  "bin|data|../data/kevra8r|data/kevra8r"
  "bin/|share/|../share/kevra8r|share/kevra8r"
  "libexec/kv|share|../../share/kevra8r|share/kevra8r"
  "|data|data/kevra8r|data/kevra8r"
  "/usr/bin|/usr/share|../share/kevra8r|usr/share/kevra8r"
  "share/kevra8r|share|.|share/kevra8r"
  "/usr/bin|share|refused"
  "bin|/usr/share|refused"
  "bin|../data|refused"
  ".|.|refused"
  "share|share|refused"
  "bin/|bin|refused"
  "/opt/kv|/opt/kv|refused"
  "bin|bin/kevra8r/more|refused")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 bindir)
  list(GET parts 1 datadir)
  list(GET parts 2 expected)
  if(NOT expected STREQUAL "refused")
    list(GET parts 3 tail)
    set(expected "${expected} ${tail}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DBINDIR=${bindir} -DDATADIR=${datadir} -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(STRIP "${out}" out)
  if(expected STREQUAL "refused")
    if(rc EQUAL 0)
      message(SEND_ERROR "bin=${bindir} data=${datadir}: accepted (${out}), should be refused")
    elseif(NOT out MATCHES "cmake -U CMAKE_INSTALL_BINDIR -U CMAKE_INSTALL_DATADIR -U CMAKE_INSTALL_DATAROOTDIR ")
      message(SEND_ERROR "bin=${bindir} data=${datadir}: the refusal does not say how to get the defaults back: ${out}")
    endif()
  elseif(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
    message(SEND_ERROR "bin=${bindir} data=${datadir}: \"${out}\", expected \"${expected}\"")
  endif()
endforeach()

# A project that fixes its layout as the top CMakeLists.txt does, configured
# with refused folders: the refusal's undo command, run as printed, makes the
# next configure succeed with the default layout.
# name | configure options ("," between them)
set(undoCases
  "data root absolute|-DCMAKE_INSTALL_DATAROOTDIR=/usr/share"
  "program and data root in one absolute folder|-DCMAKE_INSTALL_BINDIR=/opt/kv,-DCMAKE_INSTALL_DATAROOTDIR=/opt/kv"
  "program folder absolute|-DCMAKE_INSTALL_BINDIR=/usr/bin"
  "data folder outside the prefix|-DCMAKE_INSTALL_DATADIR=../data"
  "all three in one folder|-DCMAKE_INSTALL_BINDIR=share,-DCMAKE_INSTALL_DATADIR=share,-DCMAKE_INSTALL_DATAROOTDIR=share")
if(DEFINED ENV{TMPDIR})
  set(tmp "$ENV{TMPDIR}")
else()
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 10 id)
set(work "${tmp}/rp-layout-${id}")
file(MAKE_DIRECTORY "${work}/src")
cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE here)
file(WRITE "${work}/src/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(layout NONE)
include(GNUInstallDirs)
include(\"${here}/../../cmake/RpInstallLayout.cmake\")
rp_install_layout(\"\${CMAKE_INSTALL_BINDIR}\" \"\${CMAKE_INSTALL_DATADIR}\" kevra8r fromBin tail)
message(STATUS \"layout: \${fromBin} \${tail}\")
")
foreach(c ${undoCases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 options)
  string(REPLACE "," ";" options "${options}")
  set(build "${work}/build folder")  # a space, as in many a home folder: the command quotes it
  file(REMOVE_RECURSE "${build}")
  execute_process(COMMAND ${CMAKE_COMMAND} -Wno-dev ${options} -S "${work}/src" -B "${build}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    message(SEND_ERROR "${name}: configure accepted the folders, should refuse them:\n${out}")
    continue()
  endif()
  if(NOT out MATCHES "\n *(cmake -U [^\n]*)\n")
    message(SEND_ERROR "${name}: the refusal prints no undo command:\n${out}")
    continue()
  endif()
  set(undo "${CMAKE_MATCH_1}")
  separate_arguments(undo UNIX_COMMAND "${undo}")
  list(POP_FRONT undo)
  execute_process(COMMAND ${CMAKE_COMMAND} -Wno-dev ${undo} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${name}: configure still refuses after the printed undo command:\n${out}")
  elseif(NOT out MATCHES "layout: \\.\\./share/kevra8r share/kevra8r\n")
    message(SEND_ERROR "${name}: the undo command leaves a layout other than the default:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE "${work}")
