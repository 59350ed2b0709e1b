# Tests of the bitmap font, the text resources and the buttons.

# Font loading, measuring and drawing in a GL window; tiny font files are written
# by the test, the baked fonts come from the runtime folder.
dieastrulen_add_gtest(g3d_font_tests FontTableauTest.cpp GlyphInkTest.cpp FontTestFiles.cpp)
target_link_libraries(g3d_font_tests PRIVATE g3dresources test_gl_window test_scratch_dir OpenGL::GLU)

# Strings, text fields, tooltips and buttons; drawing checks read pixels back from
# the window that TextResourceTest.cpp opens for the program.
dieastrulen_add_gtest(g3d_text_tests TextResourceTest.cpp ButtonTest.cpp FontTestFiles.cpp)
target_link_libraries(g3d_text_tests PRIVATE g3dresources test_gl_window test_scratch_dir)
