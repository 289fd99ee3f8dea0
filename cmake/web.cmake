# The game for the web browser, built with Debian's Emscripten into dist/: index.html,
# furrow.js, furrow.wasm and furrow.data (the assets and the font), the app's manifest,
# icons and service worker, and a .gz and a .br copy of each, for any static file
# server. Included from the top-level CMakeLists.txt when the toolchain is
# Emscripten, before the libraries it shares with the desktop; furrow_add_web_page adds
# what only the page has once they are there. The web preset compiles for size and
# optimises across the whole program at the link (-Os -flto): a tenth less WebAssembly
# for a phone to download before the first frame.

set(FURROW_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "The label font packaged with the page (Debian's fonts-dejavu-core)")
set(FURROW_DIST_DIR "${CMAKE_BINARY_DIR}/dist")
set(FURROW_ASSET_DIR "/assets")  # where the page's packaged files appear

# Header-only libraries from Debian, seen through a folder of their own so that the
# rest of /usr/include (the desktop's C library) stays out of the browser build.
set(FURROW_WEB_INCLUDE "${CMAKE_BINARY_DIR}/debian-include")
file(MAKE_DIRECTORY "${FURROW_WEB_INCLUDE}")
foreach(library nlohmann stb)
    if(NOT EXISTS "/usr/include/${library}")
        message(FATAL_ERROR "/usr/include/${library} is missing; scripts/install-deps.sh installs it")
    endif()
    file(CREATE_LINK "/usr/include/${library}" "${FURROW_WEB_INCLUDE}/${library}" SYMBOLIC)
endforeach()
if(NOT EXISTS "${FURROW_FONT_FILE}")
    message(FATAL_ERROR "${FURROW_FONT_FILE} is missing; scripts/install-deps.sh installs fonts-dejavu-core")
endif()
find_program(FURROW_NODE node REQUIRED)
# Debian's node packages, terser among them, where Emscripten finds its own (acorn) too.
set(FURROW_NODE_PATH "/usr/share/nodejs")
if(NOT EXISTS "${FURROW_NODE_PATH}/terser")
    message(FATAL_ERROR "${FURROW_NODE_PATH}/terser is missing; scripts/install-deps.sh installs node-terser")
endif()
find_program(FURROW_PYFTSUBSET pyftsubset)
if(NOT FURROW_PYFTSUBSET)
    message(FATAL_ERROR "pyftsubset is missing; scripts/install-deps.sh installs fonttools")
endif()
# The page carries only the font's glyphs for the characters the game can show.
set(FURROW_WEB_FONT "${CMAKE_BINARY_DIR}/font/DejaVuSans.ttf")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/font")

# The game reports errors by exception, so they must be caught here too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(SYSTEM "${FURROW_WEB_INCLUDE}")
# The JSON library under the name the desktop's find_package gives it.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

# The web backend with the WebGL drawing it is built on, the page's program and the page.
function(furrow_add_web_page)
    furrow_backend_sources(web ENGINE_WEB_SOURCES)
    furrow_backend_sources(gl ENGINE_GL_SOURCES)
    add_library(furrow_engine_web STATIC ${ENGINE_WEB_SOURCES} ${ENGINE_GL_SOURCES})
    furrow_target_options(furrow_engine_web)
    target_link_libraries(furrow_engine_web PUBLIC furrow_engine)

    add_executable(furrow app/furrow-web/main.cpp app/furrow/game_app.cpp)
    furrow_target_options(furrow)
    target_link_libraries(furrow PRIVATE furrow_game furrow_engine_web)
    set_target_properties(furrow PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${FURROW_DIST_DIR}" SUFFIX ".js")
    set(FURROW_WEB_FILES "${PROJECT_SOURCE_DIR}/engine/platform/web/furrow_files.js")
    target_link_options(furrow PRIVATE
        -sENVIRONMENT=web
        -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
        -sALLOW_MEMORY_GROWTH=1
        -sEXIT_RUNTIME=0
        -lidbfs.js
        "SHELL:--pre-js ${FURROW_WEB_FILES}"
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@${FURROW_ASSET_DIR}"
        "SHELL:--preload-file ${FURROW_WEB_FONT}@${FURROW_ASSET_DIR}/fonts/DejaVuSans.ttf")
    # Emscripten keeps the JavaScript's names without the Closure compiler: terser shortens them.
    set(FURROW_MINIFY "${PROJECT_SOURCE_DIR}/scripts/web_minify.mjs")
    add_custom_command(TARGET furrow POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${FURROW_NODE_PATH}
                ${FURROW_NODE} "${FURROW_MINIFY}" "${FURROW_DIST_DIR}/furrow.js"
        COMMENT "Minifying ${FURROW_DIST_DIR}/furrow.js")
    # A change of an asset, the font, the page's own script or its minifier relinks the page.
    file(GLOB_RECURSE FURROW_ASSET_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
    set_property(TARGET furrow APPEND PROPERTY LINK_DEPENDS
                 ${FURROW_ASSET_FILES} ${FURROW_WEB_FILES} ${FURROW_WEB_FONT} ${FURROW_MINIFY})

    # The font subset: any text of the assets or the code may add characters to it.
    file(GLOB_RECURSE FURROW_TEXT_SOURCES CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/assets/*.json" "${PROJECT_SOURCE_DIR}/app/*.?pp"
         "${PROJECT_SOURCE_DIR}/game/*.?pp" "${PROJECT_SOURCE_DIR}/engine/*.?pp")
    set(FURROW_FONT_TEXT "${CMAKE_BINARY_DIR}/font/characters.txt")
    add_custom_command(OUTPUT "${FURROW_WEB_FONT}"
        COMMAND ${FURROW_NODE} "${PROJECT_SOURCE_DIR}/scripts/web_font_text.mjs" "${PROJECT_SOURCE_DIR}" "${FURROW_FONT_TEXT}"
        COMMAND ${FURROW_PYFTSUBSET} "${FURROW_FONT_FILE}" "--text-file=${FURROW_FONT_TEXT}"
                "--output-file=${FURROW_WEB_FONT}" "--layout-features=*" --drop-tables+=FFTM
        DEPENDS ${FURROW_TEXT_SOURCES} "${FURROW_FONT_FILE}" "${PROJECT_SOURCE_DIR}/scripts/web_font_text.mjs"
        COMMENT "The page's font: DejaVu Sans for the game's characters")
    add_custom_target(furrow_font DEPENDS "${FURROW_WEB_FONT}")
    add_dependencies(furrow furrow_font)

    # The page itself, copied again whenever it changes.
    add_custom_command(OUTPUT "${FURROW_DIST_DIR}/index.html"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/app/furrow-web/index.html" "${FURROW_DIST_DIR}/index.html"
        DEPENDS "${PROJECT_SOURCE_DIR}/app/furrow-web/index.html"
        COMMENT "The page: ${FURROW_DIST_DIR}/index.html")
    add_custom_target(furrow_page ALL DEPENDS "${FURROW_DIST_DIR}/index.html")

    # Icons, manifest, service worker and the compressed copies, after the rest.
    set(FURROW_DIST_STAMP "${CMAKE_BINARY_DIR}/dist.stamp")
    add_custom_command(OUTPUT "${FURROW_DIST_STAMP}"
        COMMAND ${FURROW_NODE} "${PROJECT_SOURCE_DIR}/scripts/web_dist.mjs" "${FURROW_DIST_DIR}" "${PROJECT_SOURCE_DIR}"
        COMMAND ${CMAKE_COMMAND} -E touch "${FURROW_DIST_STAMP}"
        DEPENDS furrow "${FURROW_DIST_DIR}/index.html"
                "${PROJECT_SOURCE_DIR}/scripts/web_dist.mjs" "${PROJECT_SOURCE_DIR}/scripts/web_icons.mjs"
                "${PROJECT_SOURCE_DIR}/app/furrow-web/manifest.webmanifest"
                "${PROJECT_SOURCE_DIR}/app/furrow-web/service_worker.js"
                "${PROJECT_SOURCE_DIR}/assets/sprites/items_crops.txt"
        COMMENT "The app's icons, manifest, service worker and compressed copies in ${FURROW_DIST_DIR}")
    add_custom_target(furrow_dist ALL DEPENDS "${FURROW_DIST_STAMP}")
endfunction()
