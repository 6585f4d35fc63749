#include "Utils/MainWindow/badge_handler.h"

#include "Utils/Base/app_logging.h"
#include "libqml/utils/style.h"

#include <Orq/Models/Timeline.h>

#include <QPainter>
#include <QPainterPath>

namespace Utils {

BadgeHandler::BadgeHandler(
    Orq::Models::Timeline* timeline, QObject* voicemailSource, QQmlImageProviderBase::ImageType type, QObject* parent)
    : QObject(parent)
    , QQuickImageProvider(type)
{
    if (timeline) {
        CHECKED_CONNECT(
            timeline, &Orq::Models::Timeline::newChatsCountChanged, this, &BadgeHandler::onMissedChatCountChanged);
        CHECKED_CONNECT(
            timeline, &Orq::Models::Timeline::newCallsCountChanged, this, &BadgeHandler::onMissedCallCountChanged);
        m_MissedChatCount = timeline->newChatsCount();
        m_MissedCallCount = timeline->newCallsCount();
    }
    // The source is any object that reports message waiting; its class is not known here.
    if (voicemailSource)
        CHECKED_CONNECT(
            voicemailSource, SIGNAL(messages(QVariant, QVariant)), this, SLOT(onMessages(QVariant, QVariant)));
    emit badgeCountChanged();
}

BadgeHandler::~BadgeHandler()
{
    m_MissedChatCount = 0;
    m_MissedCallCount = 0;
    m_VoicemailCount = 0;
    emit badgeCountChanged();
}

void BadgeHandler::onMissedChatCountChanged()
{
    auto* timeline = qobject_cast<Orq::Models::Timeline*>(sender());
    if (!timeline)
        return;
    m_MissedChatCount = timeline->newChatsCount();
    emit missedChatCountChanged();
    emit badgeCountChanged();
}

void BadgeHandler::onMissedCallCountChanged()
{
    auto* timeline = qobject_cast<Orq::Models::Timeline*>(sender());
    if (!timeline)
        return;
    m_MissedCallCount = timeline->newCallsCount();
    emit missedCallCountChanged();
    emit badgeCountChanged();
}

void BadgeHandler::onMessages(QVariant voice, QVariant video)
{
    Q_UNUSED(video)
    const int count = voice.toInt();
    if (count == m_VoicemailCount)
        return;
    m_VoicemailCount = count;
    emit voiceMailCountChanged();
    emit badgeCountChanged();
}

QPixmap BadgeHandler::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    QPixmap canvas(requestedSize.isValid() ? requestedSize : QSize(1, 1));
    if (id == QLatin1String("infoBadge") || id == QLatin1String("infoBadgeActive")) {
        canvas.fill(Qt::transparent);
        // Without a theme (a program part made without its windows' style) the badge is plain red.
        const QML::Style* style = QML::Style::instance();
        const QColor colour = style ? style->getColor(QStringLiteral("SymbolicRed")) : QColor(Qt::red);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF rect(QPointF(0, 0), QSizeF(canvas.size()));
        const QPointF apex(rect.left() + rect.width() / 2, rect.top() + rect.height() / 6);
        QPainterPath path(apex);
        path.lineTo(rect.bottomLeft());
        path.lineTo(rect.bottomRight());
        path.lineTo(apex);
        path.closeSubpath();
        painter.fillPath(path, QBrush(colour, Qt::SolidPattern));
        painter.strokePath(path, QPen(colour, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }
    const QPixmap result
        = requestedSize.isValid() ? canvas.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation) : canvas;
    if (size)
        *size = result.size();
    return result;
}

} // namespace Utils
