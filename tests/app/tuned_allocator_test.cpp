#include "app/tuned_allocator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

// The address sanitizer brings an allocator of its own.
#if defined(__SANITIZE_ADDRESS__)
#define WARD_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WARD_OWN_ALLOCATOR 1
#endif
#endif

namespace {

constexpr char kChild[] = "WARD_TUNED_ALLOCATOR_CHILD";

// Runs one of the child tests below in a process of its own, with
// GLIBC_TUNABLES as given (nullptr: not set) and kChild set to `role`;
// returns what it printed.
QString runChild(const char* test, const char* tunables, const char* role, int* exitCode) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("GLIBC_TUNABLES"));
    if (tunables) environment.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromLatin1(tunables));
    environment.insert(QString::fromLatin1(kChild), QString::fromLatin1(role));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TunedAllocator.%1").arg(QLatin1String(test))});
    if (!child.waitForFinished(60000)) {
        *exitCode = -1;
        return QStringLiteral("(the child did not finish)");
    }
    *exitCode = child.exitCode();
    return QString::fromLocal8Bit(child.readAllStandardOutput());
}

// Restarts this child test with the program's settings, as the program does.
void restartTuned(const char* test) {
    QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    QByteArray filter = QByteArray("--gtest_filter=TunedAllocator.") + test;
    char* argv[] = {program.data(), filter.data(), nullptr};
    app::RestartWithTunedAllocator(argv);
}

// Run as a child of the test below: restarts (when it does) into this same
// test, which then finds the allocator tuned and tells what it was given.
TEST(TunedAllocator, Child) {
    if (!qEnvironmentVariableIsSet(kChild))
        GTEST_SKIP() << "run by RestartsOnceWithTheSettingsUnlessGivenSome";
    restartTuned("Child");
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("tunables=[%s]\n", tunables ? tunables : "");
}

TEST(TunedAllocator, RestartsOnceWithTheSettingsUnlessGivenSome) {
#if !defined(__linux__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the allocator's settings are the GNU C library's";
#endif
    struct Case {
        const char* given;  // nullptr: not set
        QString expected;
    };
    const QString ours = QStringLiteral(
        "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=67108864:"
        "glibc.malloc.mxfast=0");
    for (const Case& c :
         {Case{nullptr, ours}, Case{"", ours},
          Case{"glibc.cpu.hwcaps=-AVX512F", QStringLiteral("glibc.cpu.hwcaps=-AVX512F:") + ours},
          Case{"glibc.malloc.hugetlb=0", QStringLiteral("glibc.malloc.hugetlb=0")}}) {
        int exitCode = 0;
        const QString out = runChild("Child", c.given, "1", &exitCode);
        EXPECT_EQ(exitCode, 0) << qPrintable(out);
        // Exactly one line from the child: a restart runs the test again
        // only in the process that replaced the first.
        EXPECT_EQ(out.count(QLatin1String("tunables=")), 1) << qPrintable(out);
        EXPECT_TRUE(out.contains(QStringLiteral("tunables=[%1]").arg(c.expected)))
            << (c.given ? c.given : "(not set)") << "\n"
            << qPrintable(out);
    }
}

#if defined(__linux__)
long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
#endif

// Run as a child of the test below: started with the program's settings,
// grows the heap ahead or not (as kChild says), then fills what a first long
// list fills, the database's pages one by one and the rows in one block, and
// tells how much more memory the process holds.
TEST(TunedAllocator, FirstListChild) {
    if (!qEnvironmentVariableIsSet(kChild)) GTEST_SKIP() << "run by TheFirstLongListFindsItsMemoryInTheHeap";
#if defined(__linux__)
    restartTuned("FirstListChild");
    if (qgetenv(kChild) == "ahead") app::GrowHeapAhead().wait();
    const long before = residentKb();
    std::vector<char*> blocks;
    for (int page = 0; page < 2700; ++page) blocks.push_back(new char[4400]);
    blocks.push_back(new char[9 << 20]);
    for (char* block : blocks) block[0] = 1;
    for (std::size_t at = 0; at < (9u << 20); at += 4096) blocks.back()[at] = 1;
    for (int page = 0; page < 2700; ++page) blocks[page][4399] = 1;
    std::printf("grown=[%ld]\n", residentKb() - before);
    for (char* block : blocks) delete[] block;
#endif
}

long grownKb(const QString& out) {
    const qsizetype at = out.indexOf(QLatin1String("grown=["));
    if (at < 0) return -1;
    const qsizetype from = at + 7;
    return out.mid(from, out.indexOf(QLatin1Char(']'), from) - from).toLong();
}

TEST(TunedAllocator, TheFirstLongListFindsItsMemoryInTheHeap) {
#if !defined(__linux__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the heap grown ahead is the GNU C library's";
#elif defined(WARD_OWN_ALLOCATOR)
    GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
    int exitCode = 0;
    const QString cold = runChild("FirstListChild", nullptr, "cold", &exitCode);
    ASSERT_EQ(exitCode, 0) << qPrintable(cold);
    const QString ahead = runChild("FirstListChild", nullptr, "ahead", &exitCode);
    ASSERT_EQ(exitCode, 0) << qPrintable(ahead);
    // Without the heap grown ahead the list takes some 20 MB from the
    // kernel; with it, at most the odd large page.
    EXPECT_GT(grownKb(cold), 16 * 1024) << qPrintable(cold);
    EXPECT_GE(grownKb(ahead), 0) << qPrintable(ahead);
    EXPECT_LT(grownKb(ahead), 4 * 1024) << qPrintable(ahead);
}

}  // namespace
