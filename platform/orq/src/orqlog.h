#pragma once

#include <ZQ/Core/Logging/ApacheLogger.h>

// Records of the platform library itself.
#define ORQ_LOG(level) ZQ::Core::Logging::ApacheLogger(__FILE__, __LINE__, Q_FUNC_INFO, (level), "OrqLogger")
