# Install layout and the Debian package (cpack -G DEB in the build folder).
include(GNUInstallDirs)

# Debian installs its games, the chess engines among them (stockfish,
# ethereal-chess, toga2, polyglot), in /usr/games, with their manuals in
# section 6; Varnak goes beside them. /usr/games and /usr/local/games are on
# a user's PATH on Debian and Ubuntu; elsewhere choose bin.
set(VARNAK_INSTALL_BINDIR "games" CACHE STRING "Where cmake --install puts the binary, under the prefix")

install(TARGETS varnak RUNTIME DESTINATION "${VARNAK_INSTALL_BINDIR}")

# Manuals are installed compressed; -n keeps the package reproducible.
find_program(VARNAK_GZIP gzip REQUIRED)
set(VARNAK_MANPAGE "${CMAKE_BINARY_DIR}/varnak.6.gz")
add_custom_command(OUTPUT "${VARNAK_MANPAGE}"
                   COMMAND "${VARNAK_GZIP}" -9nc "${CMAKE_SOURCE_DIR}/doc/varnak.6" > "${VARNAK_MANPAGE}"
                   DEPENDS "${CMAKE_SOURCE_DIR}/doc/varnak.6" VERBATIM)
add_custom_target(varnak_manpage ALL DEPENDS "${VARNAK_MANPAGE}")
install(FILES "${VARNAK_MANPAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/doc/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# A stripped binary keeps the compiler's version strings in its .comment
# section, which a package leaves out (as Debian's own tools do).
find_program(VARNAK_OBJCOPY NAMES objcopy llvm-objcopy)
if(VARNAK_OBJCOPY)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${VARNAK_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VARNAK_INSTALL_BINDIR}/varnak\")
  endif()")
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "varnak")
set(CPACK_PACKAGE_VERSION "${VARNAK_VERSION}+r${VARNAK_REVISION}")
# Debian's form, "Name <address>"; the README names the same address.
set(CPACK_PACKAGE_CONTACT "Varnak developers <varnak@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "UCI chess engine")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "polyglot, xboard | scid")
# A native package's changelog, in Debian's form: one entry, for the version
# built, dated when it was configured (SOURCE_DATE_EPOCH, when set, fixes the
# date for a reproducible package).
string(TIMESTAMP VARNAK_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file("${CMAKE_SOURCE_DIR}/doc/changelog.in" "${CMAKE_BINARY_DIR}/changelog" @ONLY)
set(VARNAK_CHANGELOG "${CMAKE_BINARY_DIR}/changelog.gz")
add_custom_command(OUTPUT "${VARNAK_CHANGELOG}"
                   COMMAND "${VARNAK_GZIP}" -9nc "${CMAKE_BINARY_DIR}/changelog" > "${VARNAK_CHANGELOG}"
                   DEPENDS "${CMAKE_BINARY_DIR}/changelog" VERBATIM)
add_custom_target(varnak_changelog ALL DEPENDS "${VARNAK_CHANGELOG}")
install(FILES "${VARNAK_CHANGELOG}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# Under the summary line; CPack indents it as the control file wants.
set(CPACK_PACKAGE_DESCRIPTION "Varnak is a chess engine that speaks the Universal Chess Interface. It plays
in any UCI GUI or match runner, and in xboard through polyglot. It searches
with an alpha-beta search over bitboards and a hand-written evaluation, on
one thread or several.

The binary also carries tools: perft counts, a position diagram, an
evaluation breakdown and a fixed-depth benchmark.")
# The library versions the binary was linked against, when dpkg-dev is there
# to read them; otherwise the package states no dependencies.
find_program(VARNAK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VARNAK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)

# The package, built, read back, installed into a scratch root and run. Not
# in the sanitizer builds: their binary is no one's package.
if(VARNAK_TESTS AND NOT VARNAK_PLAIN_BUILD)
  add_test(NAME deb_package
           COMMAND "${VARNAK_BASH}" "${CMAKE_SOURCE_DIR}/tests/install/deb_test.sh" "${CMAKE_CPACK_COMMAND}" "${CMAKE_BINARY_DIR}"
                   "$<TARGET_FILE:varnak>")
  set_tests_properties(deb_package PROPERTIES LABELS "install" TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
