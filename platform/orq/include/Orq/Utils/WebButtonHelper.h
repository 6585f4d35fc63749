#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QString>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
}
namespace Utils {

// The placeholders of configured web addresses and how the service fills them:
// "%(UserName)" and "%(DisplayName)" from the user's own contact, "%(Language)" from the active
// language, "%(LoginToken)" from a token the server issues on request. Values are percent-encoded;
// other text, "%(Password)" included, is left as it is.
class WebButtonHelper
{
public:
    // Whether text needs a server token before it can be filled.
    static bool containsVQToken(const QString& text);
    // Whether text holds data of the user's own contact.
    static bool containsContactToken(const QString& text);
    static void resolveUrl(const SharedPointer<Contacts::Contacts>& contacts, const Configuration::Config* config,
        QString& text, const QString& language, const QString& token);
};

} // namespace Utils
} // namespace Orq
