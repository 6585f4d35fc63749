#pragma once

#include <singleinstancehandover.h>

#include <QtGlobal>

// The meeting point of the launcher (main.cpp) and the program proper, which sits in a shared library
// beside it and is loaded only when no running instance takes this start's command line.

// How long a start waits for the running instance to take its command line.
constexpr int KHandOverTimeoutMs = 5000;

// Runs the program with main's arguments; early says how the launcher's hand-over went (never
// Delivered). Returns main's exit code.
extern "C" Q_DECL_EXPORT int softphoneProgramMain(int argc, char** argv, SingleInstance::EarlyHandOver early);

using SoftphoneProgramMain = decltype(&softphoneProgramMain);
constexpr char KProgramEntryName[] = "softphoneProgramMain";
