# What an installed Payquell holds besides the two programs and the summary
# template (installed by app/, cli/ and reports/): the desktop entry, the icon
# in the sizes of the hicolor theme, the AppStream entry that software centres
# show, the manual pages and, as Debian wants them in every package, the
# copyright and changelog files.

# The product's web page: the AppStream entry's home page, and the screenshots
# there under screenshots/ (the pictures of docs/).
set(PAYQUELL_HOMEPAGE "https://payquell.example/" CACHE STRING "The product's web page")
if(NOT PAYQUELL_HOMEPAGE MATCHES "/$")
  string(APPEND PAYQUELL_HOMEPAGE "/")
endif()
set(PAYQUELL_SCREENSHOTS "${PAYQUELL_HOMEPAGE}screenshots/")
# The AppStream ID: the web page's domain reversed, then the product.
set(PAYQUELL_APPSTREAM_ID "example.payquell.Payquell")
set(PAYQUELL_MAINTAINER "The Payquell developers <packages@payquell.example>")
set(PAYQUELL_DEBIAN_VERSION "${PROJECT_VERSION}-1")

install(FILES ${PROJECT_SOURCE_DIR}/resources/payquell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is drawn at 256 pixels (resources/make-artwork.sh); the smaller
# sizes are scaled down from it by the same script and committed.
install(FILES ${PROJECT_SOURCE_DIR}/resources/payquell.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
foreach(size 16 22 24 32 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}x${size}/payquell.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/resources/payquell.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/generated/${PAYQUELL_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/generated/${PAYQUELL_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The changelog's time: the release date at noon UTC, in the form Debian's
# changelogs take ("Mon, 21 Dec 2026 12:00:00 +0000").
execute_process(COMMAND date -u -R -d "${PAYQUELL_RELEASE_DATE} 12:00:00 UTC"
                OUTPUT_VARIABLE PAYQUELL_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "date (GNU coreutils) could not read the release date ${PAYQUELL_RELEASE_DATE}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/generated/changelog.Debian @ONLY)

# Manual pages and the changelog, compressed when they change.
set(compressed)
foreach(source docs/man/payquell.1 docs/man/payquell-cli.1 ${PROJECT_BINARY_DIR}/generated/changelog.Debian)
  get_filename_component(source ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
  get_filename_component(name ${source} NAME)
  set(output ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${output} -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/compressed/payquell.1.gz ${PROJECT_BINARY_DIR}/compressed/payquell-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/compressed/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/payquell)
