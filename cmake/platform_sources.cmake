# Code that calls the operating system comes in pairs, name_posix.cpp and
# name_windows.cpp; a build keeps the one of its target.
function(talvoran_platform_sources list_var)
  if(WIN32)
    list(FILTER ${list_var} EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER ${list_var} EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  set(${list_var} ${${list_var}} PARENT_SCOPE)
endfunction()
