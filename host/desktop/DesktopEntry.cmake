# Writes the desktop entry at install time, when the prefix is known: `cmake --install --prefix` may give
# another than the one configured. The entry then starts the game by its installed path, whatever PATH holds.
# Takes ENTRY_SOURCE, the file as written; ENTRY_BUILT, the file to install; and ENTRY_BIN_DIR, the program's
# folder under the prefix.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(program "${prefix}/${ENTRY_BIN_DIR}/vortanel")
if(program MATCHES "[\n\r]")
    message(FATAL_ERROR "A desktop entry cannot start a program whose path has a line break in it: ${program}")
endif()
# A path with a space or another reserved character goes in quotes, with four characters escaped in them;
# then, as in any value of the entry, a backslash is doubled, and a percent sign is doubled in any case.
if(program MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
endif()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(VORTANEL_PROGRAM "${program}")
configure_file("${ENTRY_SOURCE}" "${ENTRY_BUILT}" @ONLY)
