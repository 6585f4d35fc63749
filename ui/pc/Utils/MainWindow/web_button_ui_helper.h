#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Services {
class WebButtonHandler;
}
} // namespace Orq

namespace Utils {

// Opens the links of the main window's web button: inside the window's web view (url), through the
// program's own scheme (zorvLinkClicked) or with the desktop's handler, after a login token when
// the link needs one.
class WebButtonUiHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    Q_PROPERTY(QString unresolvedUrl READ unresolvedUrl NOTIFY unresolvedUrlChanged)
public:
    WebButtonUiHelper(Orq::Services::WebButtonHandler* handler, QObject* parent);

    QString url() const { return m_Url; }
    QString unresolvedUrl() const { return m_UnresolvedUrl; }

    Q_INVOKABLE bool isZorv(const QString& url) const;
    // Only links of these schemes may open inside the window.
    Q_INVOKABLE bool delegatesLocallyAllowed(const QString& url) const;
    Q_INVOKABLE void handleLink(const QString& url, bool targetMain);
    // The button's tool tip when the server gives none, by the handler's error.
    Q_INVOKABLE QString getTooltip(int error) const;
    Q_INVOKABLE bool isLoginTokenRequired(const QString& url) const;

signals:
    void urlChanged();
    void unresolvedUrlChanged();
    void zorvLinkClicked(QString link);

public slots:
    void onLoginTokenReceived(int actionId, QString token);

private:
    struct PendingLink
    {
        QString url;
        bool targetMain = false;
    };

    void openLink(const QString& link, bool targetMain);

    QPointer<Orq::Services::WebButtonHandler> m_Handler;
    QString m_Url;
    QString m_UnresolvedUrl;
    QMap<int, PendingLink> m_PendingLinks;
};

} // namespace Utils
