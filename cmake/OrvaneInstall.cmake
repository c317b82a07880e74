# Install steps that depend on where the install goes, so that they run in the install script
# (cmake --install, with the prefix and DESTDIR given there) rather than when configuring.
# file(INSTALL) keeps the install manifest in the caller's CMAKE_INSTALL_MANIFEST_FILES; each
# function hands it back up.

# A folder of the install rules: relative to the install prefix, or absolute.
function(_orvane_installed_folder folder result)
    if(IS_ABSOLUTE "${folder}")
        set(${result} "${folder}" PARENT_SCOPE)
    else()
        set(${result} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
    endif()
endfunction()

# Installs the VST 3 bundle into the destination folder, or into the environment's
# ORVANE_VST3_DESTINATION when the install step is given one (a per-user install names ~/.vst3
# there). A bundle of that name already in the folder is removed first: merged with an older
# one, it would keep files this version no longer has.
function(orvane_install_vst3_bundle bundle destination)
    if(NOT "$ENV{ORVANE_VST3_DESTINATION}" STREQUAL "")
        set(destination "$ENV{ORVANE_VST3_DESTINATION}")
    endif()

    _orvane_installed_folder("${destination}" folder)
    get_filename_component(name "${bundle}" NAME)
    # A link in its place is removed, never what it points to.
    file(REMOVE_RECURSE "$ENV{DESTDIR}${folder}/${name}")
    file(INSTALL DESTINATION "${folder}" TYPE DIRECTORY FILES "${bundle}" USE_SOURCE_PERMISSIONS)
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# The program's path as one argument of a desktop entry's Exec key: quoted, with the characters
# that quoting reserves escaped, then the entry's own string escapes applied (so a backslash
# becomes four), and % doubled, as it starts a field code.
function(_orvane_desktop_exec_argument path result)
    if(path MATCHES "[\r\n]")
        message(FATAL_ERROR "A desktop entry cannot start a program whose path holds a line break: ${path}")
    endif()

    string(REPLACE "\\" "\\\\\\\\" path "${path}")
    string(REPLACE "\"" "\\\\\"" path "${path}")
    string(REPLACE "`" "\\\\`" path "${path}")
    string(REPLACE "$" "\\\\$" path "${path}")
    string(REPLACE "%" "%%" path "${path}")
    set(${result} "\"${path}\"" PARENT_SCOPE)
endfunction()

# Writes the desktop entry from its template, with Exec naming the installed program, and
# installs it into the applications folder.
function(orvane_install_desktop_entry template staging program applications)
    _orvane_installed_folder("${program}" program)
    _orvane_desktop_exec_argument("${program}" ORVANE_DESKTOP_EXEC)
    get_filename_component(name "${template}" NAME_WLE)
    configure_file("${template}" "${staging}/${name}" @ONLY)

    _orvane_installed_folder("${applications}" folder)
    file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${staging}/${name}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
