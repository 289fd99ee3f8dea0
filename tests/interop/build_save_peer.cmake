# cmake -DSOURCE=SavePeer.cs -DOUTPUT=SavePeer.exe -P build_save_peer.cmake
find_program(MCS mcs)
if(NOT MCS)
    message(FATAL_ERROR "mcs is not installed, so the save interop tests cannot run: "
                        "install the Debian packages mono-mcs and mono-runtime (scripts/install-deps.sh does)")
endif()
execute_process(COMMAND ${MCS} -nologo -warnaserror+ -optimize+ -out:${OUTPUT} ${SOURCE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "mcs could not compile ${SOURCE}")
endif()
