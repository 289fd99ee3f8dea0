# The layers' rule, read from the tree (nothing is built). Includes point down only,
# nrbf <- engine <- game <- app; no folder of game/ but scene/ includes game/scene/; and
# a backend (engine/platform/<backend>/, and its platform's own headers) is included
# only from its own folder and from the executables. Every include that breaks a rule is
# named with its file and line, and the test fails.
# cmake -DROOT=<source dir> -P layers.cmake
cmake_minimum_required(VERSION 3.25)

# Lowest first; a file may include its own layer and those before it.
set(LAYERS nrbf engine game app)
set(BACKENDS gl null sdl web)
# The platform headers that only their backend may include.
set(PLATFORM_HEADER_sdl "SDL[^/]*\\.h|SDL2/")
set(PLATFORM_HEADER_web "emscripten")
set(PLATFORM_HEADER_gl "GLES[0-9]*/|GL/|EGL/")
# Backends that share the GL code of another: the browser draws through WebGL.
set(SHARES_web gl)

set(faults "")

function(layer_of path out)
    string(REGEX MATCH "^[a-z_-]+" top "${path}")
    list(FIND LAYERS "${top}" index)
    set(${out} ${index} PARENT_SCOPE)
endfunction()

function(backend_of path out)
    set(backend "")
    if(path MATCHES "^engine/platform/([a-z]+)/")
        set(backend "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${backend}" PARENT_SCOPE)
endfunction()

# The faults of one include line of `file` (at `line`) that names `target` in quotes or
# in angle brackets (`angled`).
function(check_include file line target angled)
    set(found "")
    layer_of("${file}" from)
    backend_of("${file}" from_backend)
    if(NOT angled)
        layer_of("${target}" to)
        if(to GREATER from)
            list(GET LAYERS ${from} from_name)
            list(GET LAYERS ${to} to_name)
            list(APPEND found "${file}:${line}: includes \"${target}\": ${from_name}/ may not include ${to_name}/, a layer above it")
        elseif(to EQUAL -1 AND target MATCHES "^(tests|bench|fuzz)/")
            list(APPEND found "${file}:${line}: includes \"${target}\": the game's layers never include ${CMAKE_MATCH_1}/")
        endif()
        if(file MATCHES "^game/" AND NOT file MATCHES "^game/scene/" AND target MATCHES "^game/scene/")
            list(APPEND found "${file}:${line}: includes \"${target}\": only game/scene/ may include game/scene/, where the scenes are built")
        endif()
        backend_of("${target}" to_backend)
        if(to_backend AND file MATCHES "^(engine|game|nrbf)/" AND NOT to_backend STREQUAL from_backend
           AND NOT (from_backend AND "${to_backend}" IN_LIST SHARES_${from_backend}))
            list(APPEND found "${file}:${line}: includes \"${target}\": only engine/platform/${to_backend}/ and the executables include that backend")
        endif()
    else()
        foreach(backend ${BACKENDS})
            if(DEFINED PLATFORM_HEADER_${backend} AND target MATCHES "^(${PLATFORM_HEADER_${backend}})"
               AND NOT from_backend STREQUAL backend AND NOT (from_backend AND "${backend}" IN_LIST SHARES_${from_backend}))
                list(APPEND found "${file}:${line}: includes <${target}>: only engine/platform/${backend}/ talks to that platform")
            endif()
        endforeach()
    endif()
    set(faults ${faults} ${found} PARENT_SCOPE)
endfunction()

set(globs "")
foreach(layer ${LAYERS})
    list(APPEND globs "${ROOT}/${layer}/*.cpp" "${ROOT}/${layer}/*.hpp" "${ROOT}/${layer}/*.h")
endforeach()
file(GLOB_RECURSE sources RELATIVE "${ROOT}" ${globs})
list(SORT sources)
foreach(file ${sources})
    file(READ "${ROOT}/${file}" text)
    # One list element a line: the characters that CMake's lists give a meaning to go first.
    string(REGEX REPLACE "[][;\\\\]" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(content IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(content MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
            check_include("${file}" ${number} "${CMAKE_MATCH_1}" FALSE)
        elseif(content MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
            check_include("${file}" ${number} "${CMAKE_MATCH_1}" TRUE)
        endif()
    endforeach()
endforeach()

list(LENGTH sources count)
if(faults)
    list(JOIN faults "\n" report)
    list(LENGTH faults broken)
    message(NOTICE "${report}")
    message(FATAL_ERROR "the layers' rule is broken by ${broken} includes")
endif()
message(STATUS "${count} files keep to the layers")
