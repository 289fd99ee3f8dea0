# Runs one scenario script headless in a fresh data folder.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND "${FURROW}" --headless --data-dir "${DATA}" --seed 7 --script "${SCRIPT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scenario ${SCRIPT} failed with ${result}")
endif()
