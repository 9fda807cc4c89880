# Precompiled headers. A source file of ours is short next to the Qt, standard
# library and GoogleTest headers it pulls in: parsing them took most of the
# compile time of a test file, so each group of targets parses them once.
#
# Each group is hosted by its first target; the others use its header
# (REUSE_FROM), which needs the same compile definitions and options, so a
# target whose Qt modules differ (speech) hosts its own. WARD_PRECOMPILE=OFF
# builds without them, which shows a file that forgot an include.
option(WARD_PRECOMPILE "Precompile the Qt, standard library and GoogleTest headers" ON)

set(WARD_PCH_CORE
  <algorithm> <functional> <map> <memory> <optional> <string> <utility> <vector>
  <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap>
  <QObject> <QString> <QStringList> <QVariant> <QVector>)
set(WARD_PCH_WIDGETS ${WARD_PCH_CORE}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QFrame> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPainter>
  <QPlainTextEdit> <QPushButton> <QRadioButton> <QStyle> <QTabWidget> <QTextEdit>
  <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)
set(WARD_PCH_CORE_TEST ${WARD_PCH_CORE} <gtest/gtest.h>)
set(WARD_PCH_WIDGETS_TEST ${WARD_PCH_WIDGETS} <QTest> <gtest/gtest.h>)

if(WARD_PRECOMPILE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Without the headers' times in the precompiled header ccache can cache the
  # files that use it (ninja still rebuilds it when a header changes).
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# ward_precompile(kind host [targets...]): the headers of kind (CORE,
# WIDGETS, CORE_TEST, WIDGETS_TEST) precompiled for host and reused by the
# targets. Targets that do not exist (a folder not landed yet) are passed over.
function(ward_precompile kind host)
  if(NOT WARD_PRECOMPILE OR NOT TARGET ${host})
    return()
  endif()
  get_target_property(type ${host} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_precompile_headers(${host} PRIVATE ${WARD_PCH_${kind}})
  foreach(target ${ARGN})
    if(TARGET ${target})
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        target_precompile_headers(${target} REUSE_FROM ${host})
      endif()
    endif()
  endforeach()
endfunction()
