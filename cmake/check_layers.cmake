# Fails when a file includes a header of a layer above its own, or of another
# layer on the same level. Run by ctest (test layer_order):
#   cmake -DSOURCE_DIR=<checkout> -P cmake/check_layers.cmake
#
# The layers, lowest first, as the libraries are built: "level folder-or-file-prefix name".
# A file belongs to the layer with the longest prefix matching its path.
# Folders of src/ not named here are subsystems, each a layer of its own on
# the level of "subsystem".
set(LAYERS
  "0 src/platform/db/value value"
  "0 src/platform/db/decimal value"
  "0 src/platform/db/sql_text value"
  "0 src/platform/db/server_clock value"
  "0 src/platform/db/datetime_steps value"
  "0 src/platform/db/room_class_rates value"
  "0 src/platform/db/column_widths value"
  "0 src/platform/db/error.h value"
  "1 src/platform/db/tsql/ tsql"
  "1 src/platform/db/functions/ sqlfunc"
  "2 src/platform/db/ db"
  "3 src/platform/vb/ vb"
  "4 src/platform/ui/ ui"
  "5 src/platform/report/ report"
  "5 src/platform/agent/ agent"
  "6 src/platform/inhouse/ inhouse"
  "7 localdb/ localdb"
  "8 src/shared/ shared"
  "9 src/chart/ chart"
  "10 src/ subsystem"
  "11 src/assessment/ assessment"
  "11 src/receivables/ receivables"
  "11 src/returns/ returns"
  "12 src/shell/ shell"
  "13 src/app/ app")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give -DSOURCE_DIR=<the checkout>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Sets <out_level> and <out_name> for a path relative to SOURCE_DIR (empty: outside every layer).
function(layer_of path out_level out_name)
  set(best_length -1)
  set(level "")
  set(name "")
  foreach(entry ${LAYERS})
    string(REPLACE " " ";" parts "${entry}")
    list(GET parts 0 entry_level)
    list(GET parts 1 prefix)
    list(GET parts 2 entry_name)
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL prefix AND length GREATER best_length)
      set(best_length ${length})
      set(level ${entry_level})
      set(name ${entry_name})
    endif()
  endforeach()
  # Each subsystem folder is a layer of its own; a new platform folder needs its place above.
  if(name STREQUAL "subsystem")
    string(REGEX MATCH "^src/[^/]+" name "${path}")
    if(name STREQUAL "src/platform")
      set(level "")
    endif()
  endif()
  set(${out_level} "${level}" PARENT_SCOPE)
  set(${out_name} "${name}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/localdb/*.h" "${SOURCE_DIR}/localdb/*.cpp")
list(SORT files)

set(faults "")
foreach(file ${files})
  layer_of("${file}" level name)
  if(level STREQUAL "")
    list(APPEND faults "${file} lies in no layer: add its folder to cmake/check_layers.cmake")
    continue()
  endif()
  get_filename_component(dir "${SOURCE_DIR}/${file}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    # Found as the compiler finds it: beside the file, then from src/, then from the checkout.
    set(found "")
    foreach(base "${dir}" "${SOURCE_DIR}/src" "${SOURCE_DIR}")
      if(EXISTS "${base}/${header}")
        get_filename_component(found "${base}/${header}" ABSOLUTE)
        break()
      endif()
    endforeach()
    if(found STREQUAL "")
      continue()
    endif()
    file(RELATIVE_PATH target "${SOURCE_DIR}" "${found}")
    layer_of("${target}" target_level target_name)
    if(target_level STREQUAL "" OR target_name STREQUAL name)
      continue()
    endif()
    if(NOT target_level LESS level)
      list(APPEND faults "${file} (${name}) includes \"${header}\" of ${target_name}, which does not lie below it")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that break the layer order:\n${text}")
endif()
list(LENGTH files count)
message(STATUS "Layer order kept by ${count} files")
