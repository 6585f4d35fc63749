#pragma once

// The contact section of the main window's Contacts menu: the contact section for the window's
// selection, switched off while an active communication is selected, with a heading that names
// the selection ("Ann", "Ann and Bob", "Ann and 3 others", "No contact(s) selected").

#include "Utils/Menu/contact_actions_handler.h"

#include <QList>
#include <QSharedPointer>

namespace Orq {
namespace Actions {
class SourceComposite;
}
namespace Utils {
class PropertyNotifier;
}
} // namespace Orq

namespace Utils {

class SelectionActionsHandler : public ContactActionsHandler
{
    Q_OBJECT
    Q_PROPERTY(QString selectionAsString READ selectionAsString NOTIFY selectionAsStringChanged)

public:
    static SelectionActionsHandler* create(MenuActionStore& store, const MenuBarLayout& layout, QObject* parent);

    SelectionActionsHandler(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent);
    ~SelectionActionsHandler() override;

    QString selectionAsString() const;
    bool event(QEvent* event) override;

signals:
    void selectionAsStringChanged();

public slots:
    void onWindowChanged(const QObject* window);

protected:
    void setUpMenuItems(bool groupsOnly) override;
    bool handleContext(const Context& context) override;

private:
    QPointer<Orq::Actions::SourceComposite> m_ActiveCommsSource;
    QList<QSharedPointer<Orq::Utils::PropertyNotifier>> m_Notifiers;
};

} // namespace Utils
