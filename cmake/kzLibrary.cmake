include(GenerateExportHeader)

# Everything that includes a public header, in the tree or installed, writes
# <kzDateEdit/LAYER/Header.h>. In the build tree that path is made of small forwarding
# headers, so the sources stay in their layer folders.
set(KZ_BUILD_INCLUDE_DIR "${PROJECT_BINARY_DIR}/include")

# kz_add_library(<target> ALIAS <name> LAYER <folder> HEADERS <public headers> SOURCES <sources>)
# Adds a library of one layer, its kzDateEdit::<name> alias, its export header
# <kzDateEdit/LAYER/<target>_export.h> and the install rules of its headers.
function(kz_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ALIAS;LAYER" "HEADERS;SOURCES")
    add_library(${target} ${ARG_SOURCES} ${ARG_HEADERS})
    add_library(kzDateEdit::${ARG_ALIAS} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${ARG_ALIAS}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    if(UNIX AND NOT APPLE)
        # The installed libraries find each other in their own folder.
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()

    set(layer_dir "${KZ_BUILD_INCLUDE_DIR}/kzDateEdit/${ARG_LAYER}")
    foreach(header IN LISTS ARG_HEADERS)
        get_filename_component(name "${header}" NAME)
        file(CONFIGURE OUTPUT "${layer_dir}/${name}"
            CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
    endforeach()
    generate_export_header(${target} EXPORT_FILE_NAME "${layer_dir}/${target}_export.h")

    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${KZ_BUILD_INCLUDE_DIR}>"
        "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")

    install(TARGETS ${target} EXPORT kzDateEditTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    install(FILES ${ARG_HEADERS} "${layer_dir}/${target}_export.h"
        DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/kzDateEdit/${ARG_LAYER}")
endfunction()
