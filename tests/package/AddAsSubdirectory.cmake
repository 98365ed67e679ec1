# Configures a project that adds this source tree with add_subdirectory (its own checks
# fail the configuration if any of our tests or extras came along), builds its program
# against our calendar library and runs it.
include("${CMAKE_CURRENT_LIST_DIR}/Run.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
run(${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}" "-DKZ_SOURCE_DIR=${SOURCE_DIR}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}" --target app)
run("${WORK_DIR}/app")
