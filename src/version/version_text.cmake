# talvoran_version_text(OUT MAJOR MINOR [PATCH]): the version as users see it,
# the major number, a dot and the minor number as two digits: 2.0 is "2.00",
# 2.1 is "2.01" and 2.10 is "2.10", so the texts order the way the numbers
# do (also for dpkg). A patch number other than 0 follows as ".N" ("2.00.1").
function(talvoran_version_text out major minor)
  set(patch "${ARGV3}")
  if(NOT major MATCHES "^[0-9]+$" OR NOT minor MATCHES "^[0-9]+$" OR minor GREATER 99)
    message(FATAL_ERROR "Version ${major}.${minor}: the minor number must be 0 to 99")
  endif()
  if(minor LESS 10)
    set(minor "0${minor}")
  endif()
  set(text "${major}.${minor}")
  if(patch)
    string(APPEND text ".${patch}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
