find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image egl glesv2 freetype2 harfbuzz fribidi openal vorbisfile libcurl yaml-cpp)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale libswresample)

# What only the engine may include.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::DEVICES box2d::box2d Threads::Threads ${CMAKE_DL_LIBS})
