#pragma once

// Test entry points that run every test on a temporary data folder, never the user's.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <string_view>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace TestSupport {

// Points the program's data folder at a fresh temporary folder for the life of the process.
class TemporaryDataFolder
{
public:
    TemporaryDataFolder()
    {
        m_Dir.setAutoRemove(true);
        qputenv("QUORVANDEL_DATA_DIR", m_Dir.path().toUtf8());
        // Keeps single-instance locks away from a running program and from parallel tests.
        qputenv("QTSINGLEAPP_LOCK_DIR", m_Dir.path().toUtf8());
        // The desktop entries the program registers go here too.
        qputenv("XDG_DATA_HOME", (m_Dir.path() + QStringLiteral("/xdg-data")).toUtf8());
    }
    QString path() const { return m_Dir.path(); }

private:
    QTemporaryDir m_Dir;
};

// The tests of a feature share one executable: each test file registers its entry point under the
// test's name, which is the name of its source file, and the executable's main runs the one its first
// argument names. The build compiles several test files as one, so nothing here may be set per file.
using TestEntry = int (*)(int argc, char** argv);
bool registerTest(std::string_view name, TestEntry entry);

constexpr std::string_view testNameOf(std::string_view file)
{
    file.remove_prefix(file.find_last_of('/') + 1);
    return file.substr(0, file.rfind('.'));
}

} // namespace TestSupport

// The running test's name, e.g. to start the test again in a child process.
#define SOFTPHONE_TEST_NAME TestSupport::testNameOf(__FILE__)

#define SOFTPHONE_TEST_CONCAT_(a, b) a##b
#define SOFTPHONE_TEST_CONCAT(a, b) SOFTPHONE_TEST_CONCAT_(a, b)
#define SOFTPHONE_TEST_ENTRY_N(argc, argv, n)                                                                          \
    static int SOFTPHONE_TEST_CONCAT(softphoneTestEntry, n)(int argc, char** argv);                                    \
    [[maybe_unused]] static const bool SOFTPHONE_TEST_CONCAT(softphoneTestRegistered, n)                               \
        = TestSupport::registerTest(SOFTPHONE_TEST_NAME, SOFTPHONE_TEST_CONCAT(softphoneTestEntry, n));                \
    static int SOFTPHONE_TEST_CONCAT(softphoneTestEntry, n)(int argc, char** argv)

// Opens the test's entry point, written as a main would be. Its names are numbered, as the test files
// that are compiled together each have one.
#define SOFTPHONE_TEST_ENTRY(argc, argv) SOFTPHONE_TEST_ENTRY_N(argc, argv, __COUNTER__)

#define SOFTPHONE_TEST_MAIN_IMPL(AppClass, TestObject)                                                                 \
    SOFTPHONE_TEST_ENTRY(argc, argv)                                                                                   \
    {                                                                                                                  \
        TestSupport::TemporaryDataFolder dataFolder;                                                                   \
        AppClass app(argc, argv);                                                                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// For tests that need only QtCore.
#define SOFTPHONE_TEST_MAIN_CORE(TestObject) SOFTPHONE_TEST_MAIN_IMPL(QCoreApplication, TestObject)
// For tests with windows or widgets.
#define SOFTPHONE_TEST_MAIN_GUI(TestObject) SOFTPHONE_TEST_MAIN_IMPL(QApplication, TestObject)
