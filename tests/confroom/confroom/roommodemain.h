#pragma once

// The entry point of a test whose program starts as a room device would: with the
// conference-room option on its command line, on a temporary data folder.

#include "../../common/testmain.h"

#include "application.h"

#include <vector>

#define SOFTPHONE_ROOM_MODE_TEST_MAIN(TestObject)                                                                      \
    SOFTPHONE_TEST_ENTRY(argc, argv)                                                                                   \
    {                                                                                                                  \
        TestSupport::TemporaryDataFolder dataFolder;                                                                   \
        QByteArray option(Application::KConferenceRoomOption);                                                         \
        std::vector<char*> arguments(argv, argv + argc);                                                               \
        arguments.push_back(option.data());                                                                            \
        arguments.push_back(nullptr);                                                                                  \
        int appArgc = argc + 1;                                                                                        \
        Application application(appArgc, arguments.data());                                                            \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                               \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
