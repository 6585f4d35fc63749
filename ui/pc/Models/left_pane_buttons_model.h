/*
 * Declares the list model behind the left pane's buttons, which QML or a proxy reads through
 * roles, together with the last active view, which is loaded at construction and saved at
 * destruction.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Models {

// The view buttons of the main window's left pane, in the order the configuration gives them,
// and the view the user left the pane on (kept per user across sessions).
class LeftPaneButtonsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int lastActiveView READ lastActiveView WRITE setLastActiveView)

public:
    // These numbers reach QML through ButtonTypeRole and lastActiveView. Settings store the
    // configuration name instead, and the order on screen does not follow them.
    enum LeftPaneButtonType {
        ContactsButton = 0,
        RoomsButton = 1,
        CallHistoryButton = 2,
        ChatHistoryButton = 3,
        DialpadButton = 4,
        DirectoryButton = 5,
        WebButton = 6,
        HubButton = 7,
        SettingsButton = 8
    };
    Q_ENUM(LeftPaneButtonType)

    enum Role { ButtonTypeRole = 291, OrderRole = 347 };

    static const char* const KLastViewKey;

    LeftPaneButtonsModel(Orq::Sessions::SessionManagerBase* session, QObject* parent);
    ~LeftPaneButtonsModel() override;

    int lastActiveView() const { return m_LastActiveView; }
    // Takes the number unchecked and sends no signal; it reaches the settings only in the
    // destructor.
    void setLastActiveView(int view) { m_LastActiveView = view; }

    Q_INVOKABLE QString getToolTip(int button) const;
    Q_INVOKABLE QString getConfDefaultButtonAsString() const;
    Q_INVOKABLE int confNameToButtonType(const QString& configName) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Button
    {
        int type;
        // The sort key, lowest first; two buttons may share a value.
        int order;
        QString configName;
    };

    void buildButtons();
    void chooseInitialView();

    QList<Button> m_Buttons;
    int m_LastActiveView = ContactsButton;
    // Not owned. It is read again after construction for the default button, so it must outlive
    // the model.
    const Orq::Configuration::Config* m_Config = nullptr;
    // Turns null if the session goes first, which the destructor checks before saving.
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Models
