function(list_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Layers are object libraries: content types register themselves, and an archive would drop those that no code names.
# Linking tin_talon::<name> brings the objects of the layer and of all below it.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "EXCEPT" "FOLDERS;USES" ${ARGN})
    list_sources(sources ${LAYER_FOLDERS})
    if(LAYER_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCEPT})
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

    add_library(${name}_layer INTERFACE)
    add_library(tin_talon::${name} ALIAS ${name}_layer)
    target_link_libraries(${name}_layer INTERFACE $<TARGET_OBJECTS:${name}> ${name} ${LAYER_USES})
endfunction()

function(add_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROGRAM_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
endfunction()
