# The program keeps its settings beside itself, so it is installed for one user:
#
#   cmake --install build --prefix ~/.local
#
# Nothing here names "Custom.ini", which an installation therefore never touches.
set(bundle lib/Korvesh.app)

install(TARGETS velbrin DESTINATION ${bundle})
install(FILES resources/bk.jpg resources/main.ui DESTINATION ${bundle})
install(DIRECTORY ${VELBRIN_BUNDLE_DIR}/PhoneAbout DESTINATION ${bundle})
install(FILES resources/velbrin.svg DESTINATION share/icons/hicolor/scalable/apps)

install(CODE "set(program ${bundle}/velbrin)")
install(SCRIPT cmake/install_launcher.cmake)
