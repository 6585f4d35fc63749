#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>

class QTimer;

namespace Orq {
namespace Actions {
class ContactSource;
class Provider;
} // namespace Actions
} // namespace Orq

namespace Providers {
class Factory;
}

namespace QML {

// The small card that pops up beside the pointer resting on a contact or a participant: who the
// person is, how available, and buttons to reach them. It never takes the focus, hides by itself a
// while after it was shown unless the pointer is on it, and lives as long as its owner.
class ContactMouseOver : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* actionsProvider READ actionsProvider NOTIFY contactChanged)
    Q_PROPERTY(QObject* contact READ contact WRITE setContact NOTIFY contactChanged)
    // Ctrl was held when the card was shown: it adds the address and the presence details.
    Q_PROPERTY(bool isExtended READ isExtended NOTIFY extendedChanged)
public:
    static const char* const KQmlUrl;
    static const int KHideDelayMs = 5000;
    // How long the card waits for the pointer that left the row on its way to the card; it waits
    // again for as long as the pointer keeps coming closer.
    static const int KReachDelayMs = 400;
    // Gap between the pointer and the card, and the least room kept to the screen's left edge.
    static const int KPointerGap = 5;

    explicit ContactMouseOver(Providers::Factory* factory, QWindow* parent = nullptr);

    // Loads the card's scene; false without a factory. The owner calls it once.
    bool activate();

    QObject* actionsProvider() const;
    QObject* contact() const { return m_Contact; }
    // Shows the card for the contact beside the pointer and restarts its hide delay.
    void setContact(QObject* contact);
    bool isExtended() const { return m_Extended; }

    // Where the card's top left goes relative to the pointer, for a card of size on the screen
    // area available: right of the pointer and centred on it, flipped left or up where it would
    // leave the area.
    static QPoint placementOffset(QPoint pointer, const QRect& available, const QSize& size);

    bool handleClose() override;

public slots:
    // Hides the card unless the pointer is on it.
    void hideMouseOver();
    // The pointer left the row that brought the card up: the card stays a moment for a pointer on
    // its way to it, then hides unless the pointer got there.
    void pointerLeft();
    // A right click on the card at the point: the card steps aside and the window the user works
    // in, beneath it, takes the click.
    void passRightClick(const QPointF& local);

signals:
    void contactChanged();
    void extendedChanged();

private:
    void place();
    void keepOnScreen();
    QRect availableAt(const QPoint& pointer) const;
    void setExtended(bool extended);
    void onContactDestroyed();
    void onReachTimeout();
    // How far the point is from the card: 0 on it.
    int distanceTo(const QPoint& global) const;

    QPointer<QObject> m_Contact;
    QPointer<Providers::Factory> m_Factory;
    bool m_Extended = false;
    QTimer* m_HideTimer;
    QTimer* m_ReachTimer;
    // Where the pointer was, and how far from the card, when the card last waited for it.
    // The pointer the card was placed beside.
    QPoint m_PlacedAt;
    QPoint m_ReachFrom;
    int m_ReachDistance = 0;
    Orq::Actions::Provider* m_ActionsProvider = nullptr;
    // The shown contact as the provider's source; replaced with each new contact.
    Orq::Actions::ContactSource* m_Source = nullptr;
    QMetaObject::Connection m_ContactDestroyed;
};

} // namespace QML
