# A tool is a folder under tools/ with a main.cpp.
function(add_tool name)
  glob_sources(sources tools/${name})
  add_executable(${name} tools/${name}/main.cpp ${sources})
  target_include_directories(${name} PRIVATE tools)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

add_tool(contact_sheet game)
