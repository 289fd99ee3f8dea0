# Compiles every nrbf source with clang and libc++, the standard library of the web and
# Android builds, which lacks some of libstdc++'s C++20 (std::bit_cast among them).
# cmake -DROOT=<source dir> -P builds_with_libcxx.cmake
file(GLOB sources ${ROOT}/nrbf/*.cpp)
find_program(CLANG NAMES clang++-14 clang++ REQUIRED)
foreach(source ${sources})
    execute_process(COMMAND ${CLANG} -std=c++20 -stdlib=libc++ -Wall -Wextra -Werror -fsyntax-only -I${ROOT} ${source}
                    RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
        message(FATAL_ERROR "${source} does not build with libc++:\n${errors}")
    endif()
endforeach()
