# The program's icon. icons/talvoran.svg is the one drawing: the build renders
# it with rsvg-convert at the sizes title bars, task bars and switchers ask for,
# into the program's resources as PNG files (so Qt needs no SVG support), and
# for Windows packs those into the executable's icon with icotool, beside its
# version information (talvoran.rc.in).
find_program(TALVORAN_RSVG_CONVERT rsvg-convert)
if(NOT TALVORAN_RSVG_CONVERT)
  message(FATAL_ERROR
    "rsvg-convert draws the program's icon: install Debian's librsvg2-bin (scripts/setup does)")
endif()
set(drawing ${CMAKE_CURRENT_LIST_DIR}/talvoran.svg)
set(rendered ${CMAKE_CURRENT_BINARY_DIR}/icons)
file(MAKE_DIRECTORY ${rendered})
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${rendered}/talvoran-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${TALVORAN_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${drawing}
    DEPENDS ${drawing} VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
# Linked into every program that links the library, so nothing has to
# register the resource by hand.
qt_add_resources(talvoran_gui_lib program_icon PREFIX /icons BASE ${rendered} FILES ${icon_pngs})

if(WIN32 AND TARGET talvoran)
  find_program(TALVORAN_ICOTOOL icotool)
  if(NOT TALVORAN_ICOTOOL)
    message(FATAL_ERROR "icotool makes the program's Windows icon: install Debian's icoutils")
  endif()
  # The sizes Windows asks for; the largest goes in as PNG, which Windows
  # reads, the others as bitmaps, which every version shows.
  set(ico ${rendered}/talvoran.ico)
  list(FILTER icon_pngs EXCLUDE REGEX "-(22|128|256)\\.png$")
  add_custom_command(OUTPUT ${ico}
    COMMAND ${TALVORAN_ICOTOOL} --create --output=${ico} ${icon_pngs} --raw=${rendered}/talvoran-256.png
    DEPENDS ${icon_pngs} ${rendered}/talvoran-256.png VERBATIM)
  string(REPLACE "." "," TALVORAN_FILE_VERSION_LIST ${TALVORAN_FILE_VERSION})
  set(TALVORAN_ICO_FILE ${ico})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/talvoran.rc.in ${rendered}/talvoran.rc @ONLY)
  set_source_files_properties(${rendered}/talvoran.rc PROPERTIES OBJECT_DEPENDS ${ico})
  target_sources(talvoran PRIVATE ${rendered}/talvoran.rc)
  # A window program: no console opens beside it.
  set_target_properties(talvoran PROPERTIES WIN32_EXECUTABLE ON)
endif()
