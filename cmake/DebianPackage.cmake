# `cpack -G DEB` in a build folder (tools/build-package does it in a build of
# its own) makes payquell_<version>-1_<arch>.deb of everything install() puts
# under /usr. dpkg-shlibdeps (dpkg-dev) works out the libraries the two
# programs link; the rest of what they need at run time is listed here.
set(CPACK_GENERATOR DEB)
# The values below reach CPack as written, quotes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME payquell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PAYQUELL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PAYQUELL_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "debt payoff planner comparing thirteen ways to pay off")
# Lines of at most 80 characters, as Debian's control files want them; CPack
# puts the space in front of each and turns the empty line into " .".
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Payquell lists what you owe, creditor by creditor, and simulates, month by"
  "month, thirteen ways of paying it all off (\"Highest rate first\", \"Lowest"
  "balance first\", ..., \"Minimum payments only\"). It ranks them and shows how"
  "long each takes, what it costs in interest and what the money no longer owed"
  "would grow to in a savings plan."
  ""
  "It finds the extra monthly payment that pays everything off within a chosen"
  "time, and previews and prints an amortization schedule, a payment calendar"
  "and a one-page summary. payquell-cli gives the same results for scripts, as"
  "tables, JSON or CSV, and draws the reports into PDF files.")

set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The reports' columns are measured for Arial; these fonts have its widths
# (reports/layer/ReportCanvas.cpp picks the first one installed).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35 | fonts-liberation2 | fonts-liberation | fonts-croscore")
# The summary is printed with LibreOffice when it is installed, else with lp.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client, libreoffice-writer")

# Stripped programs (the debugging symbols stay in the build), files owned by
# root, and the permissions Debian expects of directories and control files
# whatever the builder's umask.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
