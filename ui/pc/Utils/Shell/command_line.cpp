/*
 * Builds the help text and turns a start's arguments into the single message for the running
 * instance. argumentsOf decodes argv into a list and instanceMessage joins that list; nothing is
 * kept between calls.
 */
#include "command_line.h"

#include "zorv_link.h"

#include <QCoreApplication>

namespace Utils {
namespace CommandLine {

QString help()
{
    // Under the application's context, where the catalogues have it.
    return QCoreApplication::translate("Application",
        "Usage: %1 [options]\n"
        "\n"
        "Options:\n"
        "  %2  Run as a meeting-room device: one full-screen window signed in as the\n"
        "                     room's account (the setup wizard comes first until the room is set up).\n"
        "  %3 Start without crash reporting.\n"
        "  %4<link>      Open a link of the program's URL scheme (Base64 payload).\n"
        "  %5             Show this help and quit.\n")
        .arg(QStringLiteral("quorvandel-softphone"), QString::fromLatin1(KConferenceRoomOption),
            QString::fromLatin1(KDisableBreakpad), QString::fromLatin1(KZorvArgumentPrefix),
            QString::fromLatin1(KHelpOption));
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    // Index 0 is the program's name; with argc 0 or 1 the list stays empty.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString instanceMessage(const QStringList& arguments)
{
    // Without arguments the message is a fixed text, otherwise "a" and "b" become "a b".
    return arguments.isEmpty() ? QStringLiteral("activate!") : arguments.join(QLatin1Char(' '));
}

} // namespace CommandLine
} // namespace Utils
