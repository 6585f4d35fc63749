/*
 * Turns left-button input on an area into press, click and double-click signals, or into a drag
 * that carries a picture of the contacts. A press records where it began, a move far enough from
 * there emits startDrag once, and the release counts as a click only if no drag began. Hover
 * events take a second path: a helper shared by all areas of a window counts real pointer moves,
 * and pointerMoved is emitted only when it confirms one.
 */
#include "declarative_drag_area.h"

#include "Utils/Base/app_logging.h"
#include "application.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Presence/PresenceData.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>

#include <climits>

namespace {

// Null entries and objects that are not contacts give an empty name, so sorting can compare any
// list.
QString nameOf(const QObject* entry)
{
    const auto* contact = qobject_cast<const Orq::Contacts::IContact*>(entry);
    return contact ? contact->displayName() : QString();
}

// Cuts the fraction off towards zero: 12.9 becomes 12 and -0.5 becomes 0.
QPoint wholePixels(const QPointF& pos)
{
    return QPoint(int(pos.x()), int(pos.y()));
}

// The pointer's own moves over one window, as the window system reports them. The scene also sends
// hover events where items moved under a pointer at rest, or where the window came back under it (a
// dialog over it closed, the window grew): the user moved nothing then.
class DragAreaPointerMoves : public QObject
{
public:
    // The window owns the helper as its child, so both go together and no area has to delete it.
    explicit DragAreaPointerMoves(QWindow* window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("dragAreaPointerMoves"));
        window->installEventFilter(this);
    }

    static DragAreaPointerMoves* of(QWindow* window)
    {
        if (!window)
            return nullptr;
        // The class has no Q_OBJECT, so findChild() cannot search for its type. It is found by
        // name, and the cast then confirms what was found.
        auto* moves = dynamic_cast<DragAreaPointerMoves*>(
            window->findChild<QObject*>(QStringLiteral("dragAreaPointerMoves"), Qt::FindDirectChildrenOnly));
        return moves ? moves : new DragAreaPointerMoves(window);
    }

    // Whether the pointer moved onto or over the area since an area last asked; also true where the
    // window lost the pointer a moment and it comes back to the very place it rested on the area.
    bool takeMove(QQuickItem* area, const QPointF& local, bool entered)
    {
        // The counters are shared by the window's areas, so a move is handed out once. With 5
        // moves seen and 4 taken, the area under the pointer gets true and taken becomes 5; a
        // hover event without a further move then finds 5 and 5. A move outside this area stays
        // untaken for another.
        if (m_Moves != m_Taken && area->contains(area->mapFromScene(m_Scene))) {
            m_Taken = m_Moves;
            m_RestArea = area;
            m_RestPointer = m_Screen;
            m_RestOrigin = area->mapToGlobal(QPointF());
            return true;
        }
        // Both the pointer and the area's origin must be where the last taken move left them. An
        // area that scrolled under a resting pointer has another origin and fails here.
        return entered && m_RestArea == area && area->mapToGlobal(local).toPoint() == m_RestPointer
            && area->mapToGlobal(QPointF()) == m_RestOrigin;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            // A move event that repeats the last screen position is not counted, as the pointer
            // has not moved.
            if (move->globalPos() != m_Screen) {
                m_Screen = move->globalPos();
                m_Scene = move->localPos();
                ++m_Moves;
            }
        }
        // The base returns false, so the window still receives the event.
        return QObject::eventFilter(watched, event);
    }

private:
    quint64 m_Moves = 0;
    quint64 m_Taken = 0;
    // Starting values far off any screen, so that the first reported position counts as a move.
    QPoint m_Screen{INT_MIN, INT_MIN};
    QPointF m_Scene{-1e9, -1e9};
    // Becomes null when the area is destroyed, so a later area at the same address is not taken
    // for it.
    QPointer<QQuickItem> m_RestArea;
    QPoint m_RestPointer;
    QPointF m_RestOrigin;
};

} // namespace

DeclarativeDragArea::DeclarativeDragArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(QQuickItem::ItemIsFocusScope);
    // The application runs the drag later, in its own loop, once this press is over.
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        CHECKED_CONNECT(this, &DeclarativeDragArea::startDrag, app, &Application::startDrag, Qt::QueuedConnection);
}

void DeclarativeDragArea::setContacts(const QList<QObject*>& contacts)
{
    // An equal list is still sorted and announced again, so names changed since the last call take
    // effect in the order.
    if (contacts != m_Contacts)
        m_Contacts = contacts;
    sortContacts();
    emit contactsChanged();
}

void DeclarativeDragArea::sortContacts()
{
    if (m_Contacts.size() < 2)
        return;
    // A stable bubble sort by name, as the lists show them.
    bool swapped = true;
    // Ends after a pass without a swap. C, A, B becomes A, B, C in the first pass, and the second
    // finds nothing to do. Only a result above 0 swaps: swapping equal names would break their
    // order and never end.
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < m_Contacts.size(); ++i) {
            if (QString::localeAwareCompare(nameOf(m_Contacts.at(i)), nameOf(m_Contacts.at(i + 1))) > 0) {
                m_Contacts.swapItemsAt(i, i + 1);
                swapped = true;
            }
        }
    }
}

void DeclarativeDragArea::setSource(QQuickItem* source)
{
    if (source == m_Source)
        return;
    m_Source = source;
    emit sourceChanged();
}

void DeclarativeDragArea::setDragEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit enabledChanged();
}

void DeclarativeDragArea::setSupportedActions(Qt::DropActions actions)
{
    if (actions == m_SupportedActions)
        return;
    m_SupportedActions = actions;
    emit supportedActionsChanged();
}

void DeclarativeDragArea::setDefaultAction(Qt::DropAction action)
{
    if (action == m_DefaultAction)
        return;
    m_DefaultAction = action;
    emit defaultActionChanged();
}

void DeclarativeDragArea::setHoverEnabled(bool enabled)
{
    // The item's own hover flag is the state here; there is no second field to keep in step.
    if (enabled == acceptHoverEvents())
        return;
    setAcceptHoverEvents(enabled);
    emit hoverEnabledChanged(enabled);
}

void DeclarativeDragArea::setContainsMouse(bool contains)
{
    m_ContainsMouse = contains;
    emit containsMouseChanged();
}

qreal DeclarativeDragArea::scalingFactor() const
{
    // An area not yet in a window has no pixel ratio to ask for.
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QPixmap DeclarativeDragArea::dragImage(const QList<QObject*>& contacts, qreal scale)
{
    QVector<const Orq::Contacts::IContact*> rows;
    for (const QObject* entry : contacts) {
        // Only contacts count towards the limit; other entries are passed over without using up a
        // row.
        if (rows.size() == KMaxDragImageRows)
            break;
        if (const auto* contact = qobject_cast<const Orq::Contacts::IContact*>(entry))
            rows.append(contact);
    }
    if (rows.isEmpty())
        return QPixmap();

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(qRound(9 * scale));
    const QFontMetrics metrics(font);
    const int rowHeight = int(18 * scale);
    int textWidth = 0;
    for (const Orq::Contacts::IContact* contact : rows)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(contact->displayName()));

    // Room for the longest name after its 26-unit indent, but at least 200 units. At scale 1.5 a
    // name 250 pixels wide needs 289, so the width is 300; three rows of 27 make the height 81.
    QPixmap pixmap(int(qMax(textWidth + 26 * scale, 200 * scale)), rows.size() * rowHeight);
    // A new pixmap has undefined content, so it must be filled before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    const int avatarSize = int(16 * scale);
    int y = 0;
    for (const Orq::Contacts::IContact* contact : rows) {
        // Without presence data no picture is drawn, but the name keeps its indent and stays in
        // line with the others.
        if (const Orq::Presence::PresenceData* presence = contact->presence()) {
            QPixmap avatar = presence->getAvatar();
            if (avatar.isNull())
                avatar.load(QStringLiteral(":/presence/avatar.png"));
            painter.drawPixmap(
                3, y + 1, avatar.scaled(QSize(avatarSize, avatarSize), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        // The y value is the text's baseline, not its top: at scale 1 the second row's name sits
        // at 18 + 14 = 32.
        painter.drawText(int(26 * scale), int(14 * scale) + y, contact->displayName());
        y += rowHeight;
    }
    return pixmap;
}

void DeclarativeDragArea::mousePressEvent(QMouseEvent* event)
{
    grabMouse();
    // Keeps a parent such as a Flickable from taking over the mouse in mid-press, which would cut
    // off the moves that start a drag.
    setKeepMouseGrab(true);
    m_DragStarted = false;
    // Measured on the screen, so an area that moves during the press does not distort the
    // distance.
    m_PressScreenPos = event->screenPos();
    event->accept();
    emit pressed(int(event->button()), int(event->modifiers()), wholePixels(event->localPos()));
}

void DeclarativeDragArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_Enabled || m_DragStarted)
        return;
    // With a start distance of 10, a move from (100, 100) to (106, 108) has length 10 and begins
    // the drag.
    if (QLineF(event->screenPos(), m_PressScreenPos).length() < QApplication::startDragDistance())
        return;
    // Limits the drag to one per press and silences the click on release; the next press resets
    // it.
    m_DragStarted = true;
    emit startDrag(m_MimeType, m_Data, dragImage(m_Contacts, scalingFactor()));
}

void DeclarativeDragArea::mouseReleaseEvent(QMouseEvent* event)
{
    setKeepMouseGrab(false);
    ungrabMouse();
    // While dragging is disabled the flag stays false, so even a long move ends in a click.
    if (!m_DragStarted)
        emit clicked(int(event->button()), int(event->modifiers()), wholePixels(event->localPos()));
}

void DeclarativeDragArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked(int(event->button()), int(event->modifiers()), wholePixels(event->localPos()));
}

void DeclarativeDragArea::hoverEnterEvent(QHoverEvent* event)
{
    // Set first, so that handlers of pointerMoved already see the mouse as contained.
    setContainsMouse(true);
    notePointer(event->posF(), true);
    event->accept();
}

void DeclarativeDragArea::hoverMoveEvent(QHoverEvent* event)
{
    // Passing false leaves out the resting-place test: within the area only a counted move will
    // do.
    notePointer(event->posF(), false);
    event->accept();
}

void DeclarativeDragArea::itemChange(ItemChange change, const ItemChangeData& value)
{
    // The window's moves count from the first one that may bring the pointer onto the area.
    if (change == ItemSceneChange && value.window)
        DragAreaPointerMoves::of(value.window);
    QQuickItem::itemChange(change, value);
}

void DeclarativeDragArea::notePointer(const QPointF& local, bool entered)
{
    // Looked up each time, because the area may have changed windows; without a window nothing is
    // emitted.
    DragAreaPointerMoves* moves = DragAreaPointerMoves::of(window());
    if (moves && moves->takeMove(this, local, entered))
        emit pointerMoved();
}

void DeclarativeDragArea::hoverLeaveEvent(QHoverEvent* event)
{
    // The helper's resting place is left alone, since the next entry is compared with it.
    setContainsMouse(false);
    event->accept();
}
