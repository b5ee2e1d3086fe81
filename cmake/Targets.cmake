# The two kinds of target that the tree is made of. Patterns are relative to the calling folder and do not recurse.

# zorvane_library(<name> SOURCES <pattern>... [PUBLIC <library>...] [PRIVATE <library>...])
function(zorvane_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# zorvane_test(<name> SOURCES <pattern>... LIBRARIES <library>...)
# Under the sanitizers every test looks for leaks, and keeps each library that it loads until it ends (see
# tests/support/KeptLibraries.cpp), so that a system library's leak is named and tests/leaks.supp can pass over it.
function(zorvane_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_executable(${name} ${sources})
    if(ZORVANE_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/KeptLibraries.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
