# lumora_library(<target> [QT] SOURCES ... DEPS ...)
# One library target per source folder, named after its path.
function(lumora_library target)
  cmake_parse_arguments(L "QT" "" "SOURCES;DEPS;PCH" ${ARGN})
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${L_DEPS})
  if(L_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  if(L_PCH)
    target_precompile_headers(${target} PRIVATE ${L_PCH})
  endif()
  if(LUMORA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    set_property(GLOBAL APPEND PROPERTY LUMORA_LIBRARIES ${target})
  endif()
endfunction()

# lumora_test(<name> SOURCES ... DEPS ...): one test binary per test folder.
function(lumora_test name)
  cmake_parse_arguments(L "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${L_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${L_DEPS} GTest::gtest)
  # fresh databases are copies of the build's empty templates
  add_dependencies(${name} db_templates)
  if(L_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  # A test that hangs (a modal dialog nobody closes) fails instead of
  # holding up the suite.
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "${LUMORA_TEST_ENV}" TIMEOUT 240
    DISCOVERY_TIMEOUT 60)
endfunction()
