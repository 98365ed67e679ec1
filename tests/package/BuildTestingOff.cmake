# Configures this project on its own with BUILD_TESTING off: no tests, no benchmarks, no
# picture programs. Then on and off again in the same folder, so that tests once configured
# do not stay.
include("${CMAKE_CURRENT_LIST_DIR}/Run.cmake")

# The number of tests CTest finds in the build folder.
function(count_tests out)
    execute_process(COMMAND ${CTEST_COMMAND} --test-dir "${WORK_DIR}" --show-only=json-v1
        OUTPUT_VARIABLE listing RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "ctest could not list the tests of ${WORK_DIR}")
    endif()
    string(JSON count LENGTH "${listing}" tests)
    set(${out} ${count} PARENT_SCOPE)
endfunction()

function(configure testing)
    run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}" "-DBUILD_TESTING=${testing}")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
configure(OFF)
count_tests(count)
if(NOT count EQUAL 0 OR EXISTS "${WORK_DIR}/tests" OR EXISTS "${WORK_DIR}/bench" OR EXISTS "${WORK_DIR}/docs")
    message(FATAL_ERROR "BUILD_TESTING=OFF configured tests (${count}), benchmarks or picture programs")
endif()

configure(ON)
count_tests(count)
if(count EQUAL 0)
    message(FATAL_ERROR "BUILD_TESTING=ON configured no tests")
endif()

configure(OFF)
count_tests(count)
if(NOT count EQUAL 0)
    message(FATAL_ERROR "BUILD_TESTING=OFF after ON left ${count} tests")
endif()
