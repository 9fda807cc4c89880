// main() of the benchmarks that build windows: a QApplication on the
// offscreen platform unless told otherwise, with the program's own allocator
// settings and its heap grown ahead, so that a first run is timed as the
// program would run it after sign-in.
#include "app/tuned_allocator.h"
#include "platform/ui/forms_at_exit.h"

#include <benchmark/benchmark.h>
#include <QApplication>

int main(int argc, char** argv) {
    app::TuneAllocator();
    // As in the program, where it is ready by the nurse's first click after signing in.
    app::GrowHeapAhead().wait();
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ui::DestroyLoadedForms();
    return 0;
}
