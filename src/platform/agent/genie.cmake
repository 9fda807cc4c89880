# The announcing character's description, put beside the program, where the
# start-up timer loads it from.
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/genie.acs"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_LIST_DIR}/genie.acs" "${CMAKE_BINARY_DIR}/genie.acs"
  DEPENDS "${CMAKE_CURRENT_LIST_DIR}/genie.acs"
  COMMENT "Copying genie.acs"
  VERBATIM)
add_custom_target(ward_character DEPENDS "${CMAKE_BINARY_DIR}/genie.acs")
add_dependencies(wardstation ward_character)
