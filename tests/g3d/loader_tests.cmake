# Resource loader and interface commands: grammar, faults, binding, hover and click.
# No GL context: the fixtures load no textures or fonts and nothing is drawn.
dieastrulen_add_gtest(g3d_loader_tests LoaderTest.cpp InterfaceTest.cpp)
target_link_libraries(g3d_loader_tests PRIVATE g3d test_scratch_dir)
