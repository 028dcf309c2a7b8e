# The Debian package, built by `cpack -G DEB` (scripts/package.sh), and the
# two files Debian wants in every package: copyright and changelog.

set(CIV_MAINTAINER "The Tarnvale Civilization Editor developers <${CIV_CONTACT}>")

# The copyright file in Debian's machine-readable format, made from LICENSE
# so the two cannot drift apart.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE civ_licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" civ_match "${civ_licence}")
set(CIV_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${civ_licence}" "Permission is hereby granted" civ_start)
if(NOT CIV_COPYRIGHT OR civ_start LESS 0)
  message(FATAL_ERROR "LICENSE is no longer the MIT licence that cmake/debian/copyright.in says")
endif()
string(SUBSTRING "${civ_licence}" ${civ_start} -1 civ_licence)
string(STRIP "${civ_licence}" civ_licence)
# Continuation lines are indented; an empty line is written as " .".
string(REPLACE "\n\n" "\n.\n" civ_licence "${civ_licence}")
string(REPLACE "\n" "\n " civ_licence "${civ_licence}")
set(CIV_LICENCE_TEXT " ${civ_licence}")
# The captions' fonts, compiled into the program, under their own licence.
file(READ ${PROJECT_SOURCE_DIR}/res/fonts/LICENSE civ_fonts_licence)
string(FIND "${civ_fonts_licence}" "Permission is hereby granted" civ_start)
string(SUBSTRING "${civ_fonts_licence}" ${civ_start} -1 civ_fonts_licence)
string(STRIP "${civ_fonts_licence}" civ_fonts_licence)
string(REPLACE "\n\n" "\n.\n" civ_fonts_licence "${civ_fonts_licence}")
string(REPLACE "\n" "\n " civ_fonts_licence "${civ_fonts_licence}")
set(CIV_FONTS_LICENCE_TEXT " ${civ_fonts_licence}")
configure_file(cmake/debian/copyright.in debian/copyright @ONLY)

# The changelog's date in RFC 2822 form ("Tue, 22 Dec 2026 ..."); the
# weekday by Sakamoto's method, since CMake formats only the current time.
if(NOT CIV_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "CIV_RELEASE_DATE is not YYYY-MM-DD: ${CIV_RELEASE_DATE}")
endif()
set(civ_y ${CMAKE_MATCH_1})
set(civ_m ${CMAKE_MATCH_2})
set(civ_d ${CMAKE_MATCH_3})
string(REGEX REPLACE "^0" "" civ_m ${civ_m})
string(REGEX REPLACE "^0" "" civ_d ${civ_d})
math(EXPR civ_month_index "${civ_m} - 1")
set(civ_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(civ_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(civ_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET civ_offsets ${civ_month_index} civ_offset)
set(civ_yy ${civ_y})
if(civ_m LESS 3)
  math(EXPR civ_yy "${civ_y} - 1")
endif()
math(EXPR civ_weekday
  "(${civ_yy} + ${civ_yy} / 4 - ${civ_yy} / 100 + ${civ_yy} / 400 + ${civ_offset} + ${civ_d}) % 7")
list(GET civ_weekdays ${civ_weekday} civ_weekday)
list(GET civ_months ${civ_month_index} civ_month)
set(CIV_CHANGELOG_DATE "${civ_weekday}, ${civ_d} ${civ_month} ${civ_y} 12:00:00 +0000")
configure_file(cmake/debian/changelog.in debian/changelog @ONLY)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(CIV_GZIP)
  add_custom_command(OUTPUT debian/changelog.gz
    COMMAND ${CIV_GZIP} -9nkf changelog
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/debian
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
    COMMENT "Compressing the Debian changelog"
    VERBATIM)
  add_custom_target(civ_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarnvale Civilization Editor developers")
set(CPACK_PACKAGE_CONTACT "${CIV_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of civilizations for the strategy game Tarnvale")
set(CPACK_PACKAGE_DESCRIPTION
  "Compose a civilization for the real-time strategy game Tarnvale: give it a
name and buy it bonuses from a budget of 100 points, category by category,
and save it as a .civ file into the game's civilizations folder, found in
the game's Wine prefix. Saved civilizations can be opened and changed again.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
# Everything but the licence component: the package has its copyright file.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CIV_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (file dialogs, message box buttons) in the player's
# language; Chinese needs a font with its glyphs, which DejaVu lacks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
