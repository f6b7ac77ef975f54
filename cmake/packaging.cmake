# The Debian package: `cpack -G DEB` in a build folder (scripts/package does it all) gives
# quorvex_4.0_amd64.deb with the program, its data folder, the desktop entry, the icon and
# the AppStream metadata. Library dependencies come from dpkg-shlibdeps; what the program
# loads without linking it (the fonts its layouts are measured in, Qt's X11 and sound
# plugins' packages) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvex")
set(CPACK_PACKAGE_CONTACT "Quorvex developers <developers@quorvex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive science simulations for school children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "interactive science simulations for school children\n Ten simulations started from one launcher: Levers, Pendulum, Water Wheel,\n Moon Lander, Weather Watch, Circuits, Robotics, Trajectories, Rocketry and\n Probability. Children set parameters, watch animated models, read plots and\n print reports.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, gstreamer1.0-plugins-base")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
