# `contact-sheets` lays out the built art, a family to a sheet, in the build's contact-sheets/ folder.
add_custom_target(contact-sheets)
file(GLOB_RECURSE unsorted CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
     art/pictures/*.svg effects/*.fx rigs/*.rig)
list(FILTER unsorted EXCLUDE REGEX "/shared/")

# Takes what was built from the sources that match the pattern and are on no earlier sheet.
function(add_contact_sheet family scale pattern)
    set(built ${unsorted})
    list(FILTER built INCLUDE REGEX "${pattern}")
    list(FILTER unsorted EXCLUDE REGEX "${pattern}")
    set(unsorted ${unsorted} PARENT_SCOPE)
    list(TRANSFORM built REPLACE "^rigs/(.*)[.]rig$" "${VORTANEL_ASSET_DIR}/images/\\1.ssbp")
    list(TRANSFORM built APPEND .txt REGEX "[.](svg|fx)$")
    add_custom_target(contact-sheet-${family}
        COMMAND vortanel-art sheet ${PROJECT_BINARY_DIR}/contact-sheets/${family}.png ${built}
                --folder ${VORTANEL_ASSET_DIR}/images --scale ${scale} --width 2400
        COMMENT "Laying out contact-sheets/${family}.png"
        VERBATIM)
    add_dependencies(contact-sheet-${family} pictures effects figures)
    add_dependencies(contact-sheets contact-sheet-${family})
endfunction()

add_contact_sheet(bosses 0.3 "zombie_boss")
add_contact_sheet(monsters 0.4 "^rigs/zombie")
add_contact_sheet(party 0.6 "^rigs/|/party")
add_contact_sheet(places 0.7 "/stages/")
add_contact_sheet(effects 0.5 "effects/")
add_contact_sheet(interface 0.6 "/interface/|app_icon|bossBoxes")
add_contact_sheet(story 0.6 ".")
