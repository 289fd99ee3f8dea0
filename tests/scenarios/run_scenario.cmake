# Runs one scenario script headless in a fresh data folder. A script may continue a
# saved game: NAME.save.json next to NAME.txt becomes the folder's save file first.
# NAME.settings.json, if there, is copied in as the folder's settings file as it stands
# (it may be broken on purpose); NAME.args holds more options for the game, one a line.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
string(REGEX REPLACE "\\.txt$" "" BASE "${SCRIPT}")
if(EXISTS "${BASE}.save.json")
    execute_process(COMMAND "${SAVE_TOOL}" from-json "${BASE}.save.json" "${DATA}/save.sav" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "scenario ${SCRIPT}: cannot write its starting save from ${BASE}.save.json")
    endif()
endif()
if(EXISTS "${BASE}.settings.json")
    configure_file("${BASE}.settings.json" "${DATA}/settings.json" COPYONLY)
endif()
set(EXTRA "")
if(EXISTS "${BASE}.args")
    file(STRINGS "${BASE}.args" EXTRA)
endif()
execute_process(COMMAND "${FURROW}" --headless --data-dir "${DATA}" --seed 7 ${EXTRA} --script "${SCRIPT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scenario ${SCRIPT} failed with ${result}")
endif()
