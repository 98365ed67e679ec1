include(CMakePackageConfigHelpers)

set(KZ_CONFIG_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/kzDateEdit")

install(EXPORT kzDateEditTargets
    NAMESPACE kzDateEdit::
    DESTINATION "${KZ_CONFIG_INSTALL_DIR}")

configure_package_config_file(cmake/kzDateEditConfig.cmake.in
    "${PROJECT_BINARY_DIR}/kzDateEditConfig.cmake"
    INSTALL_DESTINATION "${KZ_CONFIG_INSTALL_DIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/kzDateEditConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)

install(FILES
    "${PROJECT_BINARY_DIR}/kzDateEditConfig.cmake"
    "${PROJECT_BINARY_DIR}/kzDateEditConfigVersion.cmake"
    DESTINATION "${KZ_CONFIG_INSTALL_DIR}")
