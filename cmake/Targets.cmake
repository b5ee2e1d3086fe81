# The two kinds of target that the tree is made of. Patterns are relative to the calling folder and do not recurse.

# zorvane_library(<name> SOURCES <pattern>... [PUBLIC <library>...] [PRIVATE <library>...])
function(zorvane_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# zorvane_test(<name> SOURCES <pattern>... LIBRARIES <library>... [OPTIMISED_ONLY] [DRIVER_LEAKS <filter>])
# OPTIMISED_ONLY keeps a suite that would take too long under the sanitizers to the optimised build.
# DRIVER_LEAKS names, as a GoogleTest filter, the tests that load the graphics driver. It leaks, and it is unloaded
# before the leaks are told, so that they cannot be told from the game's: the sanitizers look for no leak in them.
function(zorvane_test name)
    cmake_parse_arguments(ARG "OPTIMISED_ONLY" "DRIVER_LEAKS" "SOURCES;LIBRARIES" ${ARGN})
    if(ARG_OPTIMISED_ONLY AND ZORVANE_SANITIZE)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    if(ARG_DRIVER_LEAKS AND ZORVANE_SANITIZE)
        gtest_discover_tests(${name} ${discovery} TEST_FILTER ${ARG_DRIVER_LEAKS}
                             PROPERTIES ENVIRONMENT LSAN_OPTIONS=detect_leaks=0)
        gtest_discover_tests(${name} ${discovery} TEST_FILTER -${ARG_DRIVER_LEAKS})
    else()
        gtest_discover_tests(${name} ${discovery})
    endif()
endfunction()
