#pragma once

#include <QObject>

namespace Orq {
namespace Controllers {

// The screen-share side of a session's share: whether the participants, not only the owner,
// may share their screens. Belongs to the share it is made with.
class YrmHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isParticipantShareEnabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool isSessionOwner READ isSessionOwner CONSTANT)
public:
    YrmHandler(bool sessionOwner, QObject* parent);

    bool isEnabled() const { return m_Enabled; }
    bool isSessionOwner() const { return m_SessionOwner; }

public slots:
    // Only the owner decides; the participants' handlers ignore it.
    void setEnabled(bool enabled);

signals:
    void enabledChanged(bool enabled);

private:
    bool m_SessionOwner;
    bool m_Enabled = true;
};

} // namespace Controllers
} // namespace Orq
