#pragma once

#include <ZQ/Core/Refcounting/SmartPtr.h>

#include <QHash>
#include <QString>

namespace Orq {
namespace Models {
class SmileysPtr;
}
} // namespace Orq

namespace Models {
namespace Chat {

// Turns the plain text of a chat message into the rich text of its bubble: smiley pictures, links
// for web and e-mail addresses, escaped text and line breaks. The text comes from other people, so
// the result holds no markup but the formatter's own, links only for http, https, mailto and the
// program's own scheme, and no picture from outside the program's resources.
class MessageFormatter
{
public:
    MessageFormatter(ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> smileys, bool linkDetection);
    ~MessageFormatter();
    MessageFormatter(const MessageFormatter& other);
    MessageFormatter& operator=(const MessageFormatter& other);

    QString formatMessage(const QString& text) const;

    // Puts a placeholder (a GUID in braces) in place of every web address that becomes a link; one
    // address, one placeholder. Result: placeholder to address.
    static QHash<QString, QString> extractUrls(QString& text);

    // The href of a link for the address, empty when it is not to be a link.
    static QString webLinkTarget(const QString& address);
    static QString emailLinkTarget(const QString& address);

    static const QString& unicodePlaceholder();

private:
    ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> m_Smileys;
    bool m_LinkDetection;
};

} // namespace Chat
} // namespace Models
