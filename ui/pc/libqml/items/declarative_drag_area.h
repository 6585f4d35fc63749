#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QQmlContext> // declares QList<QObject*> as a meta type before any moc output asks for it
#include <QQuickItem>

// The press, click and drag source of list rows: reports presses, clicks and double clicks, and
// once the pointer has moved far enough with the button down asks the application to start a drag
// of the item's data, with a picture of the dragged contacts.
class DeclarativeDragArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> contacts READ contacts WRITE setContacts NOTIFY contactsChanged)
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource RESET resetSource NOTIFY sourceChanged)
    Q_PROPERTY(QByteArray data READ data WRITE setData)
    Q_PROPERTY(QString mimeType READ mimeType WRITE setMimeType)
    Q_PROPERTY(QQuickItem* target READ target NOTIFY targetChanged)
    // Whether drags may start; presses and clicks are reported either way.
    Q_PROPERTY(bool enabled READ isDragEnabled WRITE setDragEnabled NOTIFY enabledChanged)
    Q_PROPERTY(
        Qt::DropActions supportedActions READ supportedActions WRITE setSupportedActions NOTIFY supportedActionsChanged)
    Q_PROPERTY(Qt::DropAction defaultAction READ defaultAction WRITE setDefaultAction NOTIFY defaultActionChanged)
    Q_PROPERTY(Qt::MouseButtons acceptedMouseButtons READ acceptedMouseButtons WRITE setAcceptedMouseButtons)
    Q_PROPERTY(bool containsMouse READ containsMouse NOTIFY containsMouseChanged)
    Q_PROPERTY(bool hoverEnabled READ acceptHoverEvents WRITE setHoverEnabled NOTIFY hoverEnabledChanged)
public:
    // The drag picture shows at most this many contacts, so a drag of a whole list stays small.
    static constexpr int KMaxDragImageRows = 10;

    explicit DeclarativeDragArea(QQuickItem* parent = nullptr);

    QList<QObject*> contacts() const { return m_Contacts; }
    void setContacts(const QList<QObject*>& contacts);
    QQuickItem* source() const { return m_Source; }
    void setSource(QQuickItem* source);
    void resetSource() { setSource(nullptr); }
    QByteArray data() const { return m_Data; }
    void setData(const QByteArray& data) { m_Data = data; }
    QString mimeType() const { return m_MimeType; }
    void setMimeType(const QString& mimeType) { m_MimeType = mimeType; }
    QQuickItem* target() const { return nullptr; }
    bool isDragEnabled() const { return m_Enabled; }
    void setDragEnabled(bool enabled);
    Qt::DropActions supportedActions() const { return m_SupportedActions; }
    void setSupportedActions(Qt::DropActions actions);
    Qt::DropAction defaultAction() const { return m_DefaultAction; }
    void setDefaultAction(Qt::DropAction action);
    bool containsMouse() const { return m_ContainsMouse; }
    void setHoverEnabled(bool enabled);

    // The picture of a drag of contacts: one row per platform contact (other entries are skipped),
    // at most KMaxDragImageRows; null when there is none to draw. scale is the display's factor.
    static QPixmap dragImage(const QList<QObject*>& contacts, qreal scale);

signals:
    void startDrag(const QString& mimeType, const QByteArray& d, const QPixmap& pixmap);
    void contactsChanged();
    void delegateChanged();
    void sourceChanged();
    void targetChanged();
    void dataChanged();
    void drop(int action);
    void supportedActionsChanged();
    void defaultActionChanged();
    void pressed(int button, int modifiers, QPoint position);
    void clicked(int button, int modifiers, QPoint position);
    void doubleClicked(int button, int modifiers, QPoint position);
    void containsMouseChanged();
    // The pointer moved over the area; not sent when the area moved under a pointer at rest, nor where
    // the window came back under a pointer that moved elsewhere.
    void pointerMoved();
    void hoverEnabledChanged(bool enabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void sortContacts();
    void setContainsMouse(bool contains);
    void notePointer(const QPointF& local, bool entered);
    qreal scalingFactor() const;

    QList<QObject*> m_Contacts;
    QQuickItem* m_Source = nullptr;
    QString m_MimeType;
    QByteArray m_Data;
    bool m_Enabled = true;
    Qt::DropActions m_SupportedActions = Qt::MoveAction;
    Qt::DropAction m_DefaultAction = Qt::MoveAction;
    bool m_DragStarted = false;
    QPointF m_PressScreenPos;
    bool m_ContainsMouse = false;
};
