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
add_dependencies(game art)
