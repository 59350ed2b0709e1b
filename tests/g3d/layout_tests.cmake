# Tests of the interface tree's base class, layout and containers.

# Placement arithmetic and tree passes: no GL context.
dieastrulen_add_gtest(g3d_layout_tests LayoutAlignTest.cpp ResourceTreeTest.cpp)
target_link_libraries(g3d_layout_tests PRIVATE g3dresources)
