#pragma once

#include <QString>

namespace Orq {
namespace Webcollab {

// Only what chat needs of the share controller so far: recognising the share invitations that the
// service sends inside chat messages.
class WebcollabControllerNew
{
public:
    // Whether the text carries the service's share invitation element.
    static bool containsShareTags(const QString& text);
};

} // namespace Webcollab
} // namespace Orq
