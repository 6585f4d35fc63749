#pragma once

#include <QUrl>

namespace Orq {
namespace Utils {

class URLValidator
{
public:
    // A web page the program may open for the user: http or https with a host.
    static bool validateURL(const QUrl& url);
};

} // namespace Utils
} // namespace Orq
