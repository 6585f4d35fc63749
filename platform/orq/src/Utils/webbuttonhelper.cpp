/*
 * Fills the placeholders of a web button's address with the user's own contact data, the language
 * and a login token, and tells which placeholders a text holds. Matching ignores case throughout.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Utils/WebButtonHelper.h>

#include <QUrl>

namespace Orq {
namespace Utils {

namespace {

const QLatin1String KLoginToken("%(LoginToken)");
const QLatin1String KUserName("%(UserName)");
const QLatin1String KDisplayName("%(DisplayName)");
const QLatin1String KLanguage("%(Language)");

// Encoding keeps a value inside its place in the URL: "a&b" goes in as "a%26b". A value that
// itself reads "%(Language)" has its percent sign and brackets encoded, so a later fill does not
// take it for a placeholder.
void fill(QString& text, const QLatin1String& placeholder, const QString& value)
{
    text.replace(placeholder, QString::fromLatin1(QUrl::toPercentEncoding(value)), Qt::CaseInsensitive);
}

} // namespace

bool WebButtonHelper::containsVQToken(const QString& text)
{
    return text.contains(KLoginToken, Qt::CaseInsensitive);
}

bool WebButtonHelper::containsContactToken(const QString& text)
{
    return text.contains(KUserName, Qt::CaseInsensitive) || text.contains(KDisplayName, Qt::CaseInsensitive);
}

void WebButtonHelper::resolveUrl(const SharedPointer<Contacts::Contacts>& contacts, const Configuration::Config* config,
    QString& text, const QString& language, const QString& token)
{
    Q_UNUSED(config)
    const Contacts::IContact* own = contacts ? contacts->getContact(0) : nullptr;
    // Without an own contact the placeholder is still replaced, by nothing.
    fill(text, KUserName, own ? own->imAddress() : QString());
    fill(text, KDisplayName, own ? own->displayName() : QString());
    fill(text, KLanguage, language);
    fill(text, KLoginToken, token);
}

} // namespace Utils
} // namespace Orq
