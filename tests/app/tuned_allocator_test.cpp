#include "app/tuned_allocator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr char kChild[] = "WARD_TUNED_ALLOCATOR_CHILD";

// Run as a child of the test below: restarts (when it does) into this same
// test, which then finds the allocator tuned and tells what it was given.
TEST(TunedAllocator, Child) {
    if (!qEnvironmentVariableIsSet(kChild))
        GTEST_SKIP() << "run by RestartsOnceWithTheSettingsUnlessGivenSome";
    QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    QByteArray filter("--gtest_filter=TunedAllocator.Child");
    char* argv[] = {program.data(), filter.data(), nullptr};
    app::RestartWithTunedAllocator(argv);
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("GLIBC_TUNABLES"));
        if (c.given) environment.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromLatin1(c.given));
        environment.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=TunedAllocator.Child")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        EXPECT_EQ(child.exitCode(), 0) << qPrintable(out);
        // Exactly one line from the child: a restart runs the test again
        // only in the process that replaced the first.
        EXPECT_EQ(out.count(QLatin1String("tunables=")), 1) << qPrintable(out);
        EXPECT_TRUE(out.contains(QStringLiteral("tunables=[%1]").arg(c.expected)))
            << (c.given ? c.given : "(not set)") << "\n"
            << qPrintable(out);
    }
}

}  // namespace
