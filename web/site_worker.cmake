# Writes the site's service worker, SITE/sw.js, from TEMPLATE once every other file of the site
# is in SITE. Its cache is named by the version and by a hash over the content of the files it
# keeps (FILES, relative to SITE) and of the template, so that sw.js changes whenever any of them
# does: a browser that has the site compares sw.js byte for byte, and only a changed one makes it
# install the new files, the version the same or not. Each file goes into sw.js with its own
# SHA-256, which the worker holds every fetched file to.
#
#   cmake -DSITE=FOLDER -DTEMPLATE=sw.js.in -DVERSION=1.0.0 "-DFILES=index.html;..." \
#         -P site_worker.cmake
#
# The build runs it through the settings it writes (site-worker.cmake in the web build's folder),
# which give everything but SITE; the test of an update runs that on a copy of the site with one
# file changed, as a new build would be.

foreach(setting SITE TEMPLATE VERSION FILES)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "site_worker.cmake: ${setting} is not set")
  endif()
endforeach()

file(SHA256 ${TEMPLATE} template_hash)
set(summary "sw.js.in ${template_hash}\n")
set(entries "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${SITE}/${file})
    message(FATAL_ERROR "site_worker.cmake: ${SITE}/${file} is missing")
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND summary "${file} ${hash}\n")
  list(APPEND entries "[\"${file}\", \"${hash}\"]")
endforeach()
string(SHA256 site_hash "${summary}")
# 64 bits tell the builds apart; the name stays short enough to read in the browser's tools.
string(SUBSTRING ${site_hash} 0 16 QUOZMAR_SITE_HASH)
list(JOIN entries ",\n  " QUOZMAR_SITE_FILES)
set(PROJECT_VERSION ${VERSION})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
