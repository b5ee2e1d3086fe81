# Fails unless the compared runs, between them, photographed every screen that a player meets: each menu, the ends of
# both rolls, the shop, the pause menu, the continue and game-over overlays and the won run; every stage's loading,
# minions, boss and narrator at each size of EVERY_STAGE_AT; the super moves of all six fighters, and their falls with
# the fallen fighter in view; and a
# run at each size of SIZES. SHOT_LISTS holds the runs' lists of pictures, each as SIZE=FILE and ended by a comma;
# SIZES and EVERY_STAGE_AT are sizes, each followed by a comma.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" shotLists "${SHOT_LISTS}")
string(REPLACE "," ";" sizes "${SIZES}")
string(REPLACE "," ";" everyStageAt "${EVERY_STAGE_AT}")
set(taken "")
set(sizesRun "")
foreach(entry ${shotLists})
    string(REGEX MATCH "^[^=]+" size "${entry}")
    string(REGEX REPLACE "^[^=]+=" "" list "${entry}")
    list(APPEND sizesRun ${size})
    file(STRINGS ${list} lines)
    foreach(line ${lines})
        string(REGEX REPLACE " .*" "" name "${line}")
        list(APPEND taken ${name} ${name}@${size})
    endforeach()
endforeach()

set(wanted LogoScreenAppState StartScreenAppState InstructionAppState SettingsAppState cheats CreditsAppState-end
    NarrativeAppState-end SelectFighterAppState shop pause continue game-over won)
foreach(size ${everyStageAt})
    foreach(stage NIGERIA GHANA KENYA EGYPT SOUTH-AFRICA ETHOPIA)
        foreach(screen loading minions narrator-boss boss)
            list(APPEND wanted ${stage}-${screen}@${size})
        endforeach()
    endforeach()
endforeach()
set(missing "")
foreach(name ${wanted})
    if(NOT name IN_LIST taken)
        list(APPEND missing ${name})
    endif()
endforeach()

# Sets `result` to the subjects of the pictures taken whose names begin with `kind`, each once, without the frame.
function(subjectsOf kind result)
    set(subjects ${taken})
    list(FILTER subjects INCLUDE REGEX "^${kind}-[^@]*$")
    list(TRANSFORM subjects REPLACE "-[0-9]+$" "")
    list(REMOVE_DUPLICATES subjects)
    set(${result} ${subjects} PARENT_SCOPE)
endfunction()
# The frames into a fall at which the photographer takes its pictures.
set(fallFrames 6 18 33)
subjectsOf(super superMovers)
subjectsOf(knockout fallen)
foreach(fighter RUWembara KobalTesonni LorunVaruto Sekhoran TuvoZekro Safari)
    if(NOT super-${fighter} IN_LIST superMovers)
        list(APPEND missing "the super move of ${fighter}")
    endif()
    # Each picture of a fall is taken only where the fallen fighter is in view, so every frame of it must be there.
    foreach(frame ${fallFrames})
        if(NOT knockout-${fighter}-${frame} IN_LIST taken)
            list(APPEND missing "the fall of ${fighter} at frame ${frame}")
        endif()
    endforeach()
endforeach()
foreach(size ${sizes})
    if(NOT size IN_LIST sizesRun)
        list(APPEND missing "a run at ${size}")
    endif()
endforeach()

if(missing)
    message(FATAL_ERROR "The compared runs did not photograph: ${missing}")
endif()
message(STATUS "The compared runs photographed ${wanted}, the super moves ${superMovers} and the falls ${fallen}")
