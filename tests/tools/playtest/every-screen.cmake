# Fails unless the compared runs, between them, photographed every screen that a player meets: each menu, the ends of
# both rolls, the shop, the pause menu, the continue and game-over overlays and the won run, every stage's loading,
# minions, boss and narrator, and two super moves or more. SHOT_LISTS holds the runs' lists of pictures, each ended by
# a comma.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" shotLists "${SHOT_LISTS}")
set(taken "")
foreach(list ${shotLists})
    file(STRINGS ${list} lines)
    foreach(line ${lines})
        string(REGEX REPLACE " .*" "" name "${line}")
        list(APPEND taken ${name})
    endforeach()
endforeach()

set(wanted LogoScreenAppState StartScreenAppState InstructionAppState SettingsAppState cheats CreditsAppState-end
    NarrativeAppState-end SelectFighterAppState shop pause continue game-over won)
foreach(stage NIGERIA GHANA KENYA EGYPT SOUTH-AFRICA ETHOPIA)
    list(APPEND wanted ${stage}-loading ${stage}-minions ${stage}-narrator-boss ${stage}-boss)
endforeach()
set(missing "")
foreach(name ${wanted})
    if(NOT name IN_LIST taken)
        list(APPEND missing ${name})
    endif()
endforeach()

set(superMovers ${taken})
list(FILTER superMovers INCLUDE REGEX "^super-")
list(TRANSFORM superMovers REPLACE "-[0-9]+$" "")
list(REMOVE_DUPLICATES superMovers)
list(LENGTH superMovers superMoveCount)
if(superMoveCount LESS 2)
    list(APPEND missing "two super moves")
endif()

if(missing)
    message(FATAL_ERROR "The compared runs did not photograph: ${missing}")
endif()
message(STATUS "The compared runs photographed ${wanted} and the super moves ${superMovers}")
