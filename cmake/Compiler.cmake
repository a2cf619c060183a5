# GCC 12 destroys temporaries inside co_await expressions twice, and the game is full of coroutines.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Valdrenne needs Clang 19 or newer. Configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror)
# Designated initialisers leave the other members at their defaults on purpose.
add_compile_options(-Wno-missing-designated-field-initializers)
# Fused multiply-adds would make a seeded run differ between processors.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

set(VALDRENNE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(VALDRENNE_SANITIZERS)
    add_compile_options(-fsanitize=${VALDRENNE_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${VALDRENNE_SANITIZERS})
endif()

# With relative paths in its keys, the cache serves every checkout on the machine.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
