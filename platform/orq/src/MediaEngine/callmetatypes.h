#pragma once

namespace Orq {
namespace MediaEngine {

// Registers the call types that signals carry; safe to call more than once.
void registerCallMetaTypes();

} // namespace MediaEngine
} // namespace Orq
