// Makes the data set the environment names (see sized_hospital.h) without
// running a benchmark, and prints its folder; --fresh makes it anew, as the
// test command does for the tiny one its benchmark runs copy.
#include "sized_hospital.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool fresh = argc > 1 && std::strcmp(argv[1], "--fresh") == 0;
    if (argc > 2 || (argc == 2 && !fresh)) {
        std::fprintf(stderr, "usage: %s [--fresh]\n", argv[0]);
        return 2;
    }
    const QString folder = bench::sizedHospitalFolder();
    if (fresh) QDir(folder).removeRecursively();
    bench::sizedHospital();
    std::printf("%s\n", qPrintable(folder));
    return 0;
}
