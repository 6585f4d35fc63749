#pragma once

#include <QObject>
#include <QQuickImageProvider>
#include <QVariant>

namespace Orq {
namespace Models {
class Timeline;
}
} // namespace Orq

namespace Utils {

// The counts behind the main window's unread badges, and the triangle the QML asks for under the
// image provider "badge". The QML engine owns it once it is registered as a provider.
class BadgeHandler : public QObject, public QQuickImageProvider
{
    Q_OBJECT
    Q_PROPERTY(int badgeCount READ badgeCount NOTIFY badgeCountChanged)
    Q_PROPERTY(int missedChatCount READ missedChatCount NOTIFY missedChatCountChanged)
    Q_PROPERTY(int missedCallCount READ missedCallCount NOTIFY missedCallCountChanged)
    Q_PROPERTY(int voicemailCount READ voicemailCount NOTIFY voiceMailCountChanged)
public:
    // voicemailSource: an object with the signal messages(QVariant voice, QVariant video), or null.
    BadgeHandler(Orq::Models::Timeline* timeline, QObject* voicemailSource, QQmlImageProviderBase::ImageType type,
        QObject* parent = nullptr);
    ~BadgeHandler() override;

    int badgeCount() const { return m_MissedChatCount + m_MissedCallCount + m_VoicemailCount; }
    int missedChatCount() const { return m_MissedChatCount; }
    int missedCallCount() const { return m_MissedCallCount; }
    int voicemailCount() const { return m_VoicemailCount; }

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

public slots:
    void onMissedChatCountChanged();
    void onMissedCallCountChanged();
    void onMessages(QVariant voice, QVariant video);

signals:
    void badgeCountChanged();
    void missedChatCountChanged();
    void missedCallCountChanged();
    void voiceMailCountChanged();

private:
    int m_MissedChatCount = 0;
    int m_MissedCallCount = 0;
    int m_VoicemailCount = 0;
};

} // namespace Utils
