# Bakes the recipes under assets/sounds into <build>/baked/sounds, each file on its own and only when it has changed.

file(GLOB baker_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake_sounds/*.cpp)
add_executable(bake_sounds ${baker_sources})
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)
target_link_libraries(bake_sounds PRIVATE fmt::fmt PkgConfig::VORBISENC PkgConfig::EBUR128)
# Every build waits for the baker, so it is optimised whatever the build type.
target_compile_options(bake_sounds PRIVATE -O2)

set(instruments ${PROJECT_SOURCE_DIR}/assets/sounds/instruments.txt)
file(GLOB recipe_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*/*.txt)
foreach(recipes IN LISTS recipe_files)
  cmake_path(GET recipes STEM name)
  set(clip_list ${PROJECT_BINARY_DIR}/baked/sounds/${name}.list)
  add_custom_command(
    OUTPUT ${clip_list}
    COMMAND bake_sounds ${instruments} ${recipes} ${clip_list}
    DEPENDS bake_sounds ${instruments} ${recipes}
    COMMENT "Baking sounds: ${name}"
    VERBATIM)
  list(APPEND clip_lists ${clip_list})
endforeach()
add_custom_target(sounds ALL DEPENDS ${clip_lists})
add_dependencies(game sounds)
