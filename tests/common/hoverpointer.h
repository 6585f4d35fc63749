#pragma once

// The pointer as the user rests it on a row of a list: the hover cards it brings up, and the rows
// of the main window's contact list.

#include "quickitems.h"

#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>

#include <QAbstractItemModel>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

namespace TestSupport {
namespace Hover {

// A corner of the screen no window reaches.
inline QPoint nowhere()
{
    return QGuiApplication::primaryScreen()->availableGeometry().bottomRight() - QPoint(4, 4);
}

// The cards the user sees now.
inline QList<QML::ContactMouseOver*> shownCards()
{
    QList<QML::ContactMouseOver*> cards;
    for (QWindow* top : QGuiApplication::topLevelWindows()) {
        auto* card = qobject_cast<QML::ContactMouseOver*>(top);
        if (card && card->isVisible())
            cards << card;
    }
    return cards;
}

inline QML::ContactMouseOver* shownCard()
{
    const QList<QML::ContactMouseOver*> cards = shownCards();
    return cards.size() == 1 ? cards.first() : nullptr;
}

inline QQuickItem* cardItem(QML::ContactMouseOver* card, const QString& name)
{
    return card ? findItem(card->contentItem(), name) : nullptr;
}

// The pointer moved to the window's point, as the user moves the mouse there.
inline void pointAt(QWindow* target, QPoint local)
{
    QCursor::setPos(target->mapToGlobal(local));
    QTest::mouseMove(target, local);
}

// The pointer kept on the item's point until the condition holds, following the item where its
// window moves (a window narrowing after its last tab closes moves on its own time).
template <typename LocalPoint, typename Condition>
bool restOnItem(QQuickItem* item, LocalPoint local, Condition condition)
{
    return QTest::qWaitFor([&] {
        QQuickWindow* target = item->window();
        const QPoint scene = item->mapToScene(local()).toPoint();
        if (QCursor::pos() != target->mapToGlobal(scene))
            pointAt(target, scene);
        return condition();
    });
}

inline QQuickItem* rowItem(QQuickItem* list, int row)
{
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
    return found;
}

// The drawn delegate of the list's row, scrolled into sight; null when it never showed.
inline QQuickItem* shownRow(QQuickItem* list, int row)
{
    QQuickItem* drawn = nullptr;
    const bool shown = list && QTest::qWaitFor([&] {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        drawn = rowItem(list, row);
        return drawn && drawn->height() > 0 && drawn->isVisible();
    });
    return shown ? drawn : nullptr;
}

// The contact rows the main window's list holds, headers left out.
inline QList<int> contactRows(QML::MainWindow* window)
{
    const QAbstractItemModel* model = window->contactModel();
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    QList<int> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!model->index(row, 0).data(headerRole).toBool())
            rows << row;
    }
    return rows;
}

inline Orq::Contacts::IContact* contactAt(QML::MainWindow* window, int row)
{
    return qobject_cast<Orq::Contacts::IContact*>(
        window->contactModel()->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>());
}

// The first listed contact that the test wants, or -1.
template <typename Wanted> int firstContactRow(QML::MainWindow* window, Wanted wanted)
{
    for (int row : contactRows(window)) {
        if (Orq::Contacts::IContact* contact = contactAt(window, row); contact && wanted(contact))
            return row;
    }
    return -1;
}

// Right-clicks the contact list's row once it is scrolled into view and drawn; false when it never
// showed.
inline bool rightClickContactRow(QML::MainWindow* window, QQuickItem* list, int row)
{
    QQuickItem* drawn = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        drawn = rowItem(list, row);
        return drawn && drawn->height() > 0;
    });
    if (!shown)
        return false;
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
        drawn->mapToScene(QPointF(drawn->width() / 3, drawn->height() / 2)).toPoint());
    return true;
}

// The point of a row the pointer rests on: near its right end (short of the scroll bar), so that
// the card, which opens to the pointer's right, lies beyond the main window.
inline QPoint restingPoint(QQuickItem* row)
{
    return row->mapToScene(QPointF(row->width() - 24, row->height() / 2)).toPoint();
}

// The pointer rests on the row of the main window's contact list until that contact's card shows;
// the card, or null.
inline QML::ContactMouseOver* restOnContact(QML::MainWindow* window, int row)
{
    QQuickItem* list = findItem(window->contentItem(), QStringLiteral("contactList"));
    QQuickItem* delegate = list ? rowItem(list, row) : nullptr;
    if (!delegate)
        return nullptr;
    Orq::Contacts::IContact* contact = contactAt(window, row);
    const auto local = [delegate] { return delegate->mapFromScene(restingPoint(delegate)); };
    if (!restOnItem(delegate, local, [contact] { return shownCard() && shownCard()->contact() == contact; }))
        return nullptr;
    return shownCard();
}

} // namespace Hover
} // namespace TestSupport
