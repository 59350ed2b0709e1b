# Tests of the interface tree's base class, layout and containers.

# Placement arithmetic, tree passes and the draw-order walk: no GL context.
dieastrulen_add_gtest(g3d_layout_tests LayoutAlignTest.cpp ResourceTreeTest.cpp DrawWalkTest.cpp)
target_link_libraries(g3d_layout_tests PRIVATE g3dresources)

# Drawing of the containers and decorations, read back from a GL window.
dieastrulen_add_gtest(g3d_container_draw_tests ContainerDrawTest.cpp)
target_link_libraries(g3d_container_draw_tests PRIVATE g3dresources test_gl_window)
