#pragma once

// Test entry points that run every test on a temporary data folder, never the user's.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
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
// test's name (SOFTPHONE_TEST_NAME, set by the build), and the executable's main runs the one its first
// argument names.
using TestEntry = int (*)(int argc, char** argv);
bool registerTest(const char* name, TestEntry entry);

} // namespace TestSupport

// Opens the test's entry point, written as a main would be.
#define SOFTPHONE_TEST_ENTRY(argc, argv)                                                                               \
    static int softphoneTestEntry(int argc, char** argv);                                                              \
    [[maybe_unused]] static const bool softphoneTestRegistered                                                         \
        = TestSupport::registerTest(SOFTPHONE_TEST_NAME, softphoneTestEntry);                                          \
    static int softphoneTestEntry(int argc, char** argv)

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
