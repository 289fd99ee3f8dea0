# Runs one scenario script headless in a fresh data folder. A script may continue a
# saved game: NAME.save.json next to NAME.txt becomes the folder's save file first.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
string(REGEX REPLACE "\\.txt$" ".save.json" START "${SCRIPT}")
if(EXISTS "${START}")
    execute_process(COMMAND "${SAVE_TOOL}" from-json "${START}" "${DATA}/save.sav" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "scenario ${SCRIPT}: cannot write its starting save from ${START}")
    endif()
endif()
execute_process(COMMAND "${FURROW}" --headless --data-dir "${DATA}" --seed 7 --script "${SCRIPT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scenario ${SCRIPT} failed with ${result}")
endif()
