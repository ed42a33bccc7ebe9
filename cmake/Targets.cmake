# How the project's libraries and test programs are declared.

include(GNUInstallDirs)

# A shared library whose headers are included by their path from the project's root.
function(kandora_library name)
    add_library(${name} SHARED)
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    # A library calls its own functions, never another's copy of an inline one, and all of them must be defined.
    set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports},-Bsymbolic-functions,--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
endfunction()

# Compiles the source files of the current folder into `target`.
function(kandora_sources target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Builds the tests of the current folder as one program named after it: tests/estavio/tax gives test_estavio_tax.
# The arguments are the libraries under test.
function(kandora_tests)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name test_${folder})
    add_executable(${name})
    kandora_sources(${name})
    target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# A German locale in <build>/locale, for the tests and examples that prove that nothing follows the process locale.
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/locale/de_DE/LC_NUMERIC
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/locale
    COMMAND localedef -i de_DE -f ISO-8859-1 ${PROJECT_BINARY_DIR}/locale/de_DE)
add_custom_target(german_locale ALL DEPENDS ${PROJECT_BINARY_DIR}/locale/de_DE/LC_NUMERIC)
