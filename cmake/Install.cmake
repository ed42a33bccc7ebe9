# `cmake --install`: the libraries, the host, the headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/kandora)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/Kandora)

# The installed tree can be moved: its parts find each other by relative paths.
set_target_properties(kdFundus kdEstavio kdFundusUi kdMercato PROPERTIES INSTALL_RPATH $ORIGIN)
set_target_properties(kdhost PROPERTIES INSTALL_RPATH $ORIGIN/../${CMAKE_INSTALL_LIBDIR})

# Two export sets, so that a user of the calculator needs no Qt.
install(TARGETS kdFundus kdEstavio EXPORT KandoraCalculator INCLUDES DESTINATION ${headers})
install(TARGETS kdFundusUi kdMercato EXPORT KandoraTrade INCLUDES DESTINATION ${headers})
install(TARGETS kdhost)
install(EXPORT KandoraCalculator NAMESPACE Kandora:: DESTINATION ${package})
install(EXPORT KandoraTrade NAMESPACE Kandora:: DESTINATION ${package})

install(DIRECTORY platform shared kdFundus estavio kdMercato kdhost MFC DESTINATION ${headers}
        FILES_MATCHING PATTERN *.h PATTERN app EXCLUDE)

write_basic_package_version_file(KandoraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KandoraConfig.cmake ${PROJECT_BINARY_DIR}/KandoraConfigVersion.cmake DESTINATION ${package})

file(RELATIVE_PATH pkgconfig_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/kdEstavio.pc.in kdEstavio.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kdEstavio.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
