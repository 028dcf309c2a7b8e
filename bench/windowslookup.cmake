# The Windows lookup's benchmark: a plain program (no Google Benchmark), so
# the Windows build has it too and times it under Wine.
add_executable(civ_windows_lookup_bench ${CMAKE_CURRENT_LIST_DIR}/windowslookup_bench.cpp)
target_include_directories(civ_windows_lookup_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(civ_windows_lookup_bench PRIVATE civ_gamefolder)
set_target_properties(civ_windows_lookup_bench PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
