# Installs the project into a scratch prefix, builds the consumer project in CONSUMER_DIR
# against the installed package, as a user's project would find it, and runs its PROGRAM.
# With README, the consumer gets the README's snippets in the folder README_SNIPPETS.
include("${CMAKE_CURRENT_LIST_DIR}/ReadmeSnippet.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Run.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
set(consumer_options)

if(README)
    # The README's snippets as they stand today, never a copy that could drift from them.
    kz_readme_snippets("${README}" cpp
        "${WORK_DIR}/readme/DeliveryDate.cpp"
        "${WORK_DIR}/readme/DeliveryDateWithOwner.cpp"
        "${WORK_DIR}/readme/DeliveryList.cpp"
        "${WORK_DIR}/readme/CompanyCalendar.cpp"
        "${WORK_DIR}/readme/YearCalendar.cpp"
        "${WORK_DIR}/readme/FiscalYearAndPayment.cpp"
        "${WORK_DIR}/readme/ConfiguredEras.cpp"
        "${WORK_DIR}/readme/OrderInquiry.cpp"
        "${WORK_DIR}/readme/ContractStart.cpp"
        "${WORK_DIR}/readme/BillingMonth.cpp"
        "${WORK_DIR}/readme/ShippingDate.cpp"
        "${WORK_DIR}/readme/OrderSearch.cpp"
        "${WORK_DIR}/readme/ReceivedDate.cpp"
        "${WORK_DIR}/readme/InspectedAt.cpp"
        "${WORK_DIR}/readme/DeliveryDay.cpp"
        "${WORK_DIR}/readme/PickupDate.cpp")
    kz_readme_snippets("${README}" cmake "${WORK_DIR}/readme/UsePackage.cmake")
    list(APPEND consumer_options "-DREADME_SNIPPETS=${WORK_DIR}/readme")
endif()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
# Built with the flags of the project's own build (sanitizers, say), as its libraries are.
run(${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
    ${consumer_options})
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
run("${WORK_DIR}/build/${PROGRAM}")
