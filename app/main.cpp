// herocircle: the desktop game, or with --headless the scriptable runner.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("herocircle");
    return 0;
}
