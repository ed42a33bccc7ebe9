# find_package(Kandora) gives Kandora::kdEstavio and Kandora::kdFundus.
# find_package(Kandora COMPONENTS Trade) adds Kandora::kdMercato and Kandora::kdFundusUi, which need Qt 6.

include(${CMAKE_CURRENT_LIST_DIR}/KandoraCalculator.cmake)

if(Trade IN_LIST Kandora_FIND_COMPONENTS)
    include(CMakeFindDependencyMacro)
    find_dependency(Qt6 6.4 COMPONENTS Widgets)
    include(${CMAKE_CURRENT_LIST_DIR}/KandoraTrade.cmake)
endif()
