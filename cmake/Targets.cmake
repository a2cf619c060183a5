find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Links what a target names: USES are our libraries, PACKAGES are found by pkg-config, LIBRARIES and INCLUDES
# are for those that ship no description. Only USES reach the target's own users.
function(valdrenne_link target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PACKAGES;LIBRARIES;INCLUDES")
    foreach(package IN LISTS ARG_PACKAGES)
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES} Threads::Threads)
    target_include_directories(${target} SYSTEM PRIVATE ${ARG_INCLUDES})
endfunction()

# The static library made of everything below src/<name>.
function(valdrenne_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    valdrenne_link(${name} ${ARGN})
endfunction()

# The program made of apps/<name>.
function(valdrenne_program name)
    file(GLOB sources CONFIGURE_DEPENDS apps/${name}/*.cpp)
    add_executable(${name} ${sources})
    valdrenne_link(${name} ${ARGN})
endfunction()
