include("${CMAKE_CURRENT_LIST_DIR}/ReadmeSnippet.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Run.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

# The README's snippets as they stand today, never a copy that could drift from them.
kz_readme_snippet("${README}" cpp "${WORK_DIR}/readme/DeliveryDate.cpp")
kz_readme_snippet("${README}" cmake "${WORK_DIR}/readme/UsePackage.cmake")

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
# Built with the flags of the project's own build (sanitizers, say), as its libraries are.
run(${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
    "-DREADME_SNIPPETS=${WORK_DIR}/readme")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
run("${WORK_DIR}/build/myapp")
