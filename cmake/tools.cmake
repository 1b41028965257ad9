# A tool is a folder under tools/ with a main.cpp.
function(add_tool name)
  glob_sources(sources tools/${name})
  add_executable(${name} tools/${name}/main.cpp ${sources})
  target_include_directories(${name} PRIVATE tools)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

add_tool(contact_sheet game)

# The driver and its bots, which the scenario tests share with the playtest command.
glob_sources(driver_sources tools/playtest)
add_library(driver STATIC ${driver_sources})
target_include_directories(driver PUBLIC tools)
target_link_libraries(driver PUBLIC game)
precompile(driver)
add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE driver)

add_tool(tour driver)
add_tool(benchmark driver)
target_sources(benchmark PRIVATE tests/support/temp_dir.cpp)
target_include_directories(benchmark PRIVATE tests)

# A bare program with the game's window, sound device and empty frames, for the benchmark to compare with.
add_executable(benchmark_floor tools/benchmark/floor/main.cpp)
target_link_libraries(benchmark_floor PRIVATE PkgConfig::SDL)
add_dependencies(benchmark benchmark_floor)

pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)
add_tool(listen driver PkgConfig::EBUR128)
target_sources(listen PRIVATE tests/support/temp_dir.cpp)
target_include_directories(listen PRIVATE tests)
# It reads the tunes' recipes for the length of their bars.
target_sources(listen PRIVATE tools/bake_sounds/recipe.cpp)
