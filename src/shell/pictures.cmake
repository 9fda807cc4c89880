# The main window's background picture, drawn by our own code at build time
# and put beside the program, where the start-up reads it.
add_executable(ward_make_pictures
  ${CMAKE_CURRENT_LIST_DIR}/artwork/generate/make_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artwork.cpp)
target_include_directories(ward_make_pictures PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(ward_make_pictures PRIVATE Qt6::Gui)

add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/Main Menu1.jpg"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:ward_make_pictures> "${CMAKE_BINARY_DIR}/Main Menu1.jpg"
  DEPENDS ward_make_pictures
  COMMENT "Drawing Main Menu1.jpg"
  VERBATIM)
add_custom_target(ward_pictures DEPENDS "${CMAKE_BINARY_DIR}/Main Menu1.jpg")
add_dependencies(wardstation ward_pictures)
