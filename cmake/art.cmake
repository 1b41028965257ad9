# Measures the art sheets under assets/art into <build>/baked/art/opaque.list, whenever one of them changes.

add_executable(bake_art tools/bake_art/main.cpp)
target_link_libraries(bake_art PRIVATE engine)

set(opaque_list ${PROJECT_BINARY_DIR}/baked/art/opaque.list)
file(GLOB_RECURSE art_sheets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.svg)
add_custom_command(
  OUTPUT ${opaque_list}
  COMMAND bake_art ${PROJECT_SOURCE_DIR}/assets/art ${opaque_list}
  DEPENDS bake_art ${art_sheets}
  COMMENT "Measuring the art"
  VERBATIM)
add_custom_target(art ALL DEPENDS ${opaque_list})
# The programs that draw read the list as they run, so they are linked once it is made; what they compile need not wait
# for the measuring, which waits for the engine to be built.
foreach(program pimbolo pimbolo_tests playtest tour benchmark listen contact_sheet)
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${opaque_list})
endforeach()
