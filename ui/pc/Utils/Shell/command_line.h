#pragma once

#include <QString>
#include <QStringList>

// What a start reads from its command line before anything else is built: Qt Core only, so that the
// launcher answers --help and hands a second start over without loading the program.
namespace Utils {
namespace CommandLine {

// The single-instance id: a start of the program finds the running instance by it.
constexpr char KApplicationId[] = "ZORV";
constexpr char KHelpOption[] = "--help";
constexpr char KConferenceRoomOption[] = "--conference-room";
constexpr char KDisableBreakpad[] = "--disable-breakpad";

// What --help prints: the options of the command line.
QString help();

// The arguments after the program's name, decoded as the locale says (set it first).
QStringList argumentsOf(int argc, char** argv);

// The single-instance message that a second start sends for its arguments (without argv[0]).
QString instanceMessage(const QStringList& arguments);

} // namespace CommandLine
} // namespace Utils
