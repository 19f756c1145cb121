# Precompiled headers of the Qt libraries (widgets, platform, appshell and
# the folders' _qt libraries): the Qt widget classes' headers (and the
# standard library's) that most of their files include are parsed once per
# build instead of once per file, which was most of the compile time of a
# window's shell. They are compiled once, in a small library of their own
# that links what the Qt libraries link (so it compiles with their flags,
# which GCC requires of a precompiled header), and every Qt library reuses
# them, so that none waits for another's sources.
#
# The test programs have none: their time goes more to code than to
# headers, and loading a precompiled header of gtest's and Qt's size
# (100-200 MB) cost them about what parsing the headers did; with GCC 12 a
# test reading the standard library from one is also warned falsely about
# its string code.

set(RP_PCH_QT <algorithm> <functional> <memory> <string> <vector>
              <QApplication> <QWidget> <QPushButton> <QComboBox> <QLabel> <QLineEdit> <QCheckBox> <QGroupBox>
              <QGridLayout> <QVBoxLayout> <QHBoxLayout> <QTimer>)

# rp_precompiled_qt(<target>): <target>, a Qt library, reuses the headers.
function(rp_precompiled_qt target)
  if(NOT TARGET rp_pch_qt)
    set(src ${PROJECT_BINARY_DIR}/pch/qt.cpp)
    file(CONFIGURE OUTPUT ${src} CONTENT "// The Qt libraries' precompiled headers.\n")
    add_library(rp_pch_qt OBJECT ${src})
    target_link_libraries(rp_pch_qt PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
    target_precompile_headers(rp_pch_qt PRIVATE ${RP_PCH_QT})
  endif()
  target_precompile_headers(${target} REUSE_FROM rp_pch_qt)
endfunction()
