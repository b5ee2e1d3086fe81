# game_assets/ as another build of the same sources painted and composed it, copied whenever that build paints or
# composes anew. The painter and the composer are not built here, nor their tests.
set(painted ${ZORVANE_ASSETS_BUILD}/tools/art/painted.stamp)
set(composed ${ZORVANE_ASSETS_BUILD}/game_assets/licenses/FluidR3Mono-sound-font.txt)
foreach(made ${painted} ${composed})
    if(NOT EXISTS ${made})
        message(FATAL_ERROR "${ZORVANE_ASSETS_BUILD} has not made its game_assets/ yet: build it first.")
    endif()
endforeach()

set(stamp ${PROJECT_BINARY_DIR}/copied-assets.stamp)
add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZORVANE_ASSETS_BUILD}/game_assets ${PROJECT_BINARY_DIR}/game_assets
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${painted} ${composed}
    COMMENT "Copying the pictures and sounds of ${ZORVANE_ASSETS_BUILD}"
    VERBATIM)
# The names of the targets that paint and compose, for what needs their work.
add_custom_target(art ALL DEPENDS ${stamp})
add_custom_target(sounds)
add_dependencies(sounds art)
