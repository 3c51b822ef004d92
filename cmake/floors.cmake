# How a folder becomes a target. A folder's sources are all the .cpp files below it.

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE Qt6::Widgets Qt6::PrintSupport Threads::Threads)

# Parsing Qt's headers is most of the compile time, so it is done once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <functional> <map> <memory> <optional> <unordered_map> <variant> <vector>
    <QDateTime> <QDir> <QHash> <QRegularExpression> <QStringList> <QImage> <QPainter>
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPushButton>)

function(add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
endfunction()

# add_floor(<folder> <OBJECT|STATIC> <what it stands on>...)
function(add_floor folder kind)
    cmake_path(GET folder FILENAME name)
    add_library(${name} ${kind})
    add_folder_sources(${name} ${folder}/*.cpp)
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
