if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tin Talon needs clang 19 or later: g++ 12 miscompiles temporaries inside co_await. "
                        "Run ./play, or configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# A build folder is laid out like an installation, so the programs find their files the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/tin-talon)
set(DATA_DIR ${PROJECT_BINARY_DIR}/share/tin-talon)
file(MAKE_DIRECTORY ${DATA_DIR})
file(RELATIVE_PATH content_link ${DATA_DIR} ${PROJECT_SOURCE_DIR}/content)
file(CREATE_LINK ${content_link} ${DATA_DIR}/content SYMBOLIC)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=1 ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_definitions(TIN_TALON_VERSION="${PROJECT_VERSION}" GLM_FORCE_CTOR_INIT)
add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -ffp-contract=off  # Runs must repeat bit for bit.
    "SHELL:-Xclang -fno-pch-timestamp")
# Exported symbols give the log's stack traces their names.
add_link_options(-fuse-ld=lld -rdynamic LINKER:--as-needed)

if(TIN_TALON_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
