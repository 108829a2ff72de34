# velbrin_sources(<variable> <folder>...): the C++ sources in and below the folders.
# A new file needs no entry anywhere; the next build finds it.
function(velbrin_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
