# The start-up floor for Windows: a plain program, so the Windows build has
# it beside the editor and bench/startup-windows.sh times both under Wine.
add_executable(civ_startup_floor WIN32 ${CMAKE_CURRENT_LIST_DIR}/floor.cpp
  ${PROJECT_SOURCE_DIR}/ui/dialogstyle.cpp)
target_include_directories(civ_startup_floor PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(civ_startup_floor PRIVATE civ_catalog Qt6::Widgets)
set_target_properties(civ_startup_floor PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
