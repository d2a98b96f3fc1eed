# The manual for blenders, docs/manual/anleitung.md, as an HTML page with its pictures, made at
# build time by Debian's Python-Markdown (python3-markdown), without a network.
#
#   quozmar_manual(TARGET FOLDER)  makes FOLDER/index.html, FOLDER/anleitung.css and
#                                  FOLDER/bilder/*.png; QUOZMAR_MANUAL_FILES then lists them,
#                                  relative to FOLDER
find_program(QUOZMAR_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${QUOZMAR_DEBIAN_PYTHON} -c "import markdown"
                RESULT_VARIABLE quozmar_markdown_missing OUTPUT_QUIET ERROR_QUIET)
if(quozmar_markdown_missing)
  message(FATAL_ERROR "python3-markdown is missing (scripts/install-deps): it makes the manual")
endif()

function(quozmar_manual target folder)
  set(source ${PROJECT_SOURCE_DIR}/docs/manual)
  # Every picture in bilder/ is one the page shows (to_html.py fails otherwise).
  file(GLOB pictures RELATIVE ${source} CONFIGURE_DEPENDS ${source}/bilder/*.png)
  set(files index.html anleitung.css ${pictures})
  list(TRANSFORM files PREPEND ${folder}/ OUTPUT_VARIABLE outputs)
  list(TRANSFORM pictures PREPEND ${source}/ OUTPUT_VARIABLE picture_sources)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${QUOZMAR_DEBIAN_PYTHON} ${source}/to_html.py ${source}/anleitung.md
            ${PROJECT_VERSION} ${folder}
    DEPENDS ${source}/to_html.py ${source}/anleitung.md ${source}/anleitung.css
            ${picture_sources}
    COMMENT "The manual in ${folder}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set(QUOZMAR_MANUAL_FILES ${files} PARENT_SCOPE)
endfunction()
