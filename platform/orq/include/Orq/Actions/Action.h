#pragma once

#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/ActionId.h>

#include <QObject>
#include <QPointer>

class QAction;

namespace Orq {
namespace Actions {

class Provider;

// One action of a provider, acting on the provider's source.
class Action : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool checkable READ isCheckable CONSTANT)
    Q_PROPERTY(bool checked READ isChecked NOTIFY changed)
    Q_PROPERTY(QString iconSource READ iconSource CONSTANT)
public:
    // The platform's action ids (ActionIds) plus those that only this machinery uses.
    enum Id : int {
        None = -1,
        StartSession = 1,
        Chat = ActionIds::Chat,
        Call = ActionIds::Call,
        VideoCall = ActionIds::VideoCall,
        VekCall = ActionIds::VekCall,
        ShareDesktop = ActionIds::ShareDesktop,
        ViewProfile = ActionIds::ViewProfile,
        EditProfile = ActionIds::EditProfile,
        Park = ActionIds::Park,
        OpenUrl = ActionIds::OpenUrl
    };
    Q_ENUM(Id)

    Action(int id, const QString& text, const QString& iconSource, Provider* provider);

    int getId() const { return m_Id; }
    QString text() const { return m_Text; }
    void setText(const QString& text);
    bool isEnabled() const { return m_Enabled; }
    bool isVisible() const { return m_Visible; }
    bool isCheckable() const { return false; }
    bool isChecked() const { return false; }
    QString iconSource() const { return m_IconSource; }

    // Performs the action on the provider's source, without asking again.
    void trigger(const ActionData& data);
    // The action's name in the platform's own terms ("Call", "VideoCall"); the number for an id
    // without one.
    static QString enumToString(Id id);

    // Actions that start a call or a chat.
    static bool isCommunicationAction(int id);
    // Actions that show or edit a contact card.
    static bool isContactCardAction(int id);

    // Hides qaction whenever this action is not offered; with trigger, triggering qaction also
    // triggers this action (its "SUBMENU_ACTION" property picks a sub-action).
    void linkQAction(QAction* qaction, bool trigger = false);
    // False while an enabler registered on the provider vetoes this action.
    bool isEnabledByEnablers() const;
    // What a trigger now would carry, with the sub-actions.
    ActionData getActionData() const;

public slots:
    // A user's pick: runs as the provider's triggerAction, asking for consent where needed.
    void trigger();

signals:
    void changed();
    // Emitted with the new state whenever the enabled state changes.
    void enabled(bool enabled);

private:
    friend class Provider;
    void setState(bool enabled, bool visible);

    int m_Id;
    QString m_Text;
    QString m_IconSource;
    bool m_Enabled = false;
    bool m_Visible = true;
    QPointer<Provider> m_Provider;
};

} // namespace Actions
} // namespace Orq
