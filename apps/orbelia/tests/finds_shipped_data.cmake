# Starts the game from another working folder (/) with a private home, applies the English skin
# through --dump-controls and fails unless the skin applied: the program found its shipped skins
# by its own location. With -DINSTALL_FROM=<build> the game is first installed into a fresh prefix
# whose layout is checked, and the run must leave that prefix untouched.
# Arguments: -DWORK=<scratch folder> and either -DPROGRAM=<orbelia> or -DINSTALL_FROM=<build>
#            -DAPP_ID=<desktop id> -DICON_SIZES=<n,n,...>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

if(DEFINED INSTALL_FROM)
  set(prefix ${WORK}/prefix)
  set(ENV{DESTDIR} "")
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${INSTALL_FROM} --prefix ${prefix}
                  OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cmake --install failed: ${failed}")
  endif()
  set(PROGRAM ${prefix}/bin/orbelia)

  set(expected bin/orbelia bin/orbelia-cli bin/skins-cli bin/orbelia-scores bin/skinmaker
               lib/systemd/system/orbelia-scores.service
      share/orbelia/Balls/Kontrast.png share/orbelia/Balls/Pastele.png
      share/orbelia/Skins/Domyślna/skin.all share/orbelia/Skins/English/skin.all
      share/orbelia/Skins/Morska/skin.all
      share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
      share/applications/${APP_ID}.Skinmaker.desktop
      share/metainfo/${APP_ID}.Skinmaker.metainfo.xml
      share/icons/hicolor/256x256/apps/${APP_ID}.Skinmaker.png)
  foreach(path IN LISTS expected)
    if(NOT EXISTS ${prefix}/${path})
      message(SEND_ERROR "not installed: ${path}")
    endif()
  endforeach()
  # The other programs run from the prefix too.
  foreach(tool orbelia-cli skins-cli orbelia-scores skinmaker)
    execute_process(COMMAND ${prefix}/bin/${tool} --help INPUT_FILE /dev/null OUTPUT_QUIET
                    RESULT_VARIABLE failed)
    if(failed)
      message(SEND_ERROR "installed ${tool} --help failed: ${failed}")
    endif()
  endforeach()
  # Each icon has the size its folder names (a PNG's width and height follow its signature).
  string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
  foreach(size IN LISTS icon_sizes)
    set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${icon})
      message(SEND_ERROR "no ${size}x${size} icon")
      continue()
    endif()
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(SEND_ERROR "the ${size}x${size} icon is ${width}x${height}")
    endif()
  endforeach()
  file(GLOB_RECURSE installed LIST_DIRECTORIES true RELATIVE ${prefix} ${prefix}/*)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/dump_with_skin.cmake)
dump_with_skin(${PROGRAM} English ${WORK} / dump)
string(FIND "${dump}" [["caption":"Change Player"]] english)
if(english EQUAL -1)
  message(FATAL_ERROR "no English caption in the dump")
endif()

if(DEFINED INSTALL_FROM)
  file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE ${prefix} ${prefix}/*)
  if(NOT after STREQUAL installed)
    list(REMOVE_ITEM after ${installed})
    message(FATAL_ERROR "the game wrote into its prefix: ${after}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK})
