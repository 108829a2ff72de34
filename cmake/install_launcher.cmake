# Runs during the installation, when the prefix is known: writes the desktop's launcher entry for ${program}.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}/" ABSOLUTE)

# Quoted as in src/platform/linux/exec_line.cpp, then escaped as a key file's value.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${prefix}/${program}")
string(REPLACE "%" "%%" exec "\"${exec}\"")
if(exec MATCHES "[=%]")
    string(PREPEND exec [[/bin/sh -c "exec \"\$0\"" ]])
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")

set(launcher "${prefix}/share/applications/velbrin.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${launcher}")
file(WRITE "$ENV{DESTDIR}${launcher}" "[Desktop Entry]
Type=Application
Name=Velbrin
Comment=Use a USB handset as the telephone of your VoIP client
Icon=velbrin
Exec=${exec}
Categories=Network;Telephony;
StartupNotify=false
")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${launcher}")
