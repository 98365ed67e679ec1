# Installs the project into a scratch prefix: the Designer plugin lands in Qt's Designer
# plugin folder under it and finds the installed libraries there, with no library path.
include("${CMAKE_CURRENT_LIST_DIR}/../package/Run.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")

set(plugin "${prefix}/${PLUGIN_DIR}/${PLUGIN_NAME}")
if(NOT EXISTS "${plugin}")
    message(FATAL_ERROR "the plugin is not installed at ${plugin}")
endif()
execute_process(COMMAND ldd "${plugin}" OUTPUT_VARIABLE libraries COMMAND_ERROR_IS_FATAL ANY)
foreach(library kzpicker kzdateedit kzplatform kzcalendar)
    if(NOT libraries MATCHES "lib${library}\\.so[.0-9]* => ${prefix}/")
        message(FATAL_ERROR "the installed plugin does not find the installed lib${library}:\n${libraries}")
    endif()
endforeach()
