# The programs find their files relative to themselves, so an installation can be moved anywhere.
install(TARGETS tin-talon tin-talon-phone DESTINATION bin)
install(TARGETS video_module DESTINATION lib/tin-talon)
install(DIRECTORY content DESTINATION share/tin-talon
    FILES_MATCHING PATTERN *.yaml PATTERN *.ogg PATTERN *.mp4 PATTERN art EXCLUDE)
install(DIRECTORY ${DATA_DIR}/baked DESTINATION share/tin-talon PATTERN cache EXCLUDE)
install(FILES cmake/tin-talon.desktop DESTINATION share/applications)
install(FILES content/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tin-talon.svg)
