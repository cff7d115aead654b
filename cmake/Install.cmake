# The installed program finds its content in ../share/saltcrown, so the prefix can be anywhere and can be moved.

install(TARGETS saltcrown DESTINATION bin)
install(DIRECTORY ${CONTENT_DIR}/ DESTINATION share/saltcrown)
install(FILES packaging/saltcrown.desktop DESTINATION share/applications)
install(FILES ${CONTENT_DIR}/pictures/icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME saltcrown.png)
install(FILES README.md DESTINATION share/doc/saltcrown)

# The fonts are shipped and the music is played on the sound font, so their licences go with the game.
foreach(package fonts-cabin fonts-cherrybomb musescore-general-soundfont-small)
    find_file(LICENCE_${package} copyright PATHS /usr/share/doc/${package} NO_DEFAULT_PATH)
    if(LICENCE_${package})
        install(FILES ${LICENCE_${package}} DESTINATION share/doc/saltcrown/licences RENAME ${package}.txt)
    else()
        install(CODE "message(WARNING \"The licence of ${package} is not installed: name it with -DLICENCE_${package}=\")")
    endif()
endforeach()
