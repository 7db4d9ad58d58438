# cmake -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DATA=... -DAPP_ID=...
#       -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P CheckInstall.cmake
# Installs the build into WORK_DIR/prefix and checks what a desktop will find there.
set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})
function(Fail message)
  message(SEND_ERROR "${message}")
endfunction()

# Mentions(var OUTPUT TEXT): whether TEXT is in OUTPUT, as plain text (paths are no patterns).
function(Mentions var output text)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    set(${var} FALSE PARENT_SCOPE)
  else()
    set(${var} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Run(result_var COMMAND...): runs it, output and error together in ${result_var}_OUT.
function(Run var)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${var} ${rc} PARENT_SCOPE)
  set(${var}_OUT "${out}" PARENT_SCOPE)
endfunction()

Run(rc ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${rc_OUT}")
endif()

set(desktop ${prefix}/share/applications/${APP_ID}.desktop)
set(metainfo ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
foreach(file bin/vellura share/vellura/scene.json share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/man/man6/vellura.6.gz share/doc/vellura/copyright)
  if(NOT EXISTS ${prefix}/${file})
    Fail("not installed: ${file}")
  endif()
endforeach()

# Each theme size holds a square PNG of that size (the IHDR width and height).
foreach(size 48 64 128 256 512)
  set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    Fail("no ${size}x${size} icon")
    continue()
  endif()
  file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width_hex)
  string(SUBSTRING "${header}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    Fail("the ${size}x${size} icon is ${width} x ${height}")
  endif()
endforeach()

# Clean means silent: desktop-file-validate prints only what it finds wrong.
Run(rc ${DESKTOP_FILE_VALIDATE} ${desktop})
if(NOT rc EQUAL 0 OR NOT rc_OUT STREQUAL "")
  Fail("desktop-file-validate ${desktop}:\n${rc_OUT}")
endif()
# The tree as a whole: the metainfo, and the desktop entry and icon it names.
Run(rc ${APPSTREAMCLI} validate-tree --no-net ${prefix})
if(NOT rc EQUAL 0)
  Fail("appstreamcli validate-tree ${prefix}:\n${rc_OUT}")
endif()
Run(rc ${APPSTREAMCLI} validate --no-net ${metainfo})
if(NOT rc EQUAL 0)
  Fail("appstreamcli validate ${metainfo}:\n${rc_OUT}")
endif()

# RunGame(rc_var ENV...ARGS): the installed binary, started from a folder of its own with
# no VELLURA_DATA unless one is given, saving into that folder.
function(RunGame var)
  cmake_parse_arguments(G "" "" "ENV;ARGS" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VELLURA_DATA ${G_ENV} ${prefix}/bin/vellura --headless
                          --save-dir ${elsewhere}/save ${G_ARGS}
                  WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${var} ${rc} PARENT_SCOPE)
  set(${var}_OUT "${out}" PARENT_SCOPE)
endfunction()

RunGame(rc ARGS --frames 60 --dump-state out.json)
if(NOT rc EQUAL 0)
  Fail("the installed game did not run on its own data:\n${rc_OUT}")
elseif(NOT EXISTS ${elsewhere}/out.json)
  Fail("the installed game wrote no out.json where it was started")
else()
  file(READ ${elsewhere}/out.json dump)
  string(JSON stage ERROR_VARIABLE no_stage GET "${dump}" stage)
  string(JSON errors ERROR_VARIABLE no_errors GET "${dump}" errors)
  if(no_stage OR NOT errors EQUAL 0)
    Fail("the installed game's dump names no stage or counts errors:\n${dump}")
  endif()
endif()

# VELLURA_DATA comes before the installed data.
RunGame(rc ENV VELLURA_DATA=${elsewhere}/nowhere ARGS --frames 1)
Mentions(named "${rc_OUT}" "vellura: ${elsewhere}/nowhere: no such data folder")
if(rc EQUAL 0 OR NOT named)
  Fail("VELLURA_DATA pointing nowhere was not the folder used (exit ${rc}):\n${rc_OUT}")
endif()

# With its installed scene broken, the game must fail naming that file (it read the
# installed data, not the sources), and --data must still come first.
file(WRITE ${prefix}/share/vellura/scene.json "{\"objects\": [")
RunGame(rc ARGS --frames 1)
Mentions(named "${rc_OUT}" "${prefix}/share/vellura/scene.json")
Mentions(clear "${rc_OUT}" "vellura: ")
if(rc EQUAL 0 OR NOT named OR NOT clear)
  Fail("the installed game did not read its installed scene (exit ${rc}):\n${rc_OUT}")
endif()
RunGame(rc ARGS --frames 1 --data ${SOURCE_DATA})
if(NOT rc EQUAL 0)
  Fail("--data did not come before the installed data:\n${rc_OUT}")
endif()
