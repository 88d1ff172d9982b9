add_custom_target(programs)

# ohmwork_program(name [DRAWS] SOURCES file... [LIBRARIES target...] [HELP file...])
#
# Makes the library name_lib of the sources, and build/bin/name of that and main.cpp. A program that
# draws gets the window host. Help files go to share/ohmwork/name, beside bin.
function(ohmwork_program name)
  cmake_parse_arguments(ARG "DRAWS" "" "SOURCES;LIBRARIES;HELP" ${ARGN})
  add_library(${name}_lib ${ARG_SOURCES})
  target_link_libraries(${name}_lib PUBLIC platform ${ARG_LIBRARIES})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  if(ARG_DRAWS)
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    add_dependencies(${name} window)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(programs ${name})
  install(TARGETS ${name} DESTINATION bin)

  foreach(file IN LISTS ARG_HELP)
    cmake_path(GET file FILENAME base)
    configure_file(${file} ${PROJECT_BINARY_DIR}/share/ohmwork/${name}/${base} COPYONLY)
    install(FILES ${file} DESTINATION share/ohmwork/${name})
  endforeach()
endfunction()

# ohmwork_tests(name SOURCES file... [LIBRARIES target...])
#
# Makes build/tests/name_tests, with the library of the program of that name if there is one.
function(ohmwork_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name}_tests ${ARG_SOURCES})
  target_link_libraries(${name}_tests PRIVATE test_support GTest::gmock_main ${ARG_LIBRARIES})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  if(TARGET ${name}_lib)
    target_link_libraries(${name}_tests PRIVATE ${name}_lib)
    add_dependencies(${name}_tests ${name})
  endif()
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300)
endfunction()
