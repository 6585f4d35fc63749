#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Controllers {
class CommsSessionController;
}
namespace Webcollab {

class ApplicationIcons;
class WebcollabNew;

// The shares of the signed-in session, found by their ids, and what they have in common.
class WebcollabControllerNew : public QObject
{
    Q_OBJECT
public:
    WebcollabControllerNew(Controllers::CommsSessionController* sessions, QObject* parent);

    // Whether the text carries the service's share invitation element.
    static bool containsShareTags(const QString& text);

    // The share with that id among the session's communications, or null.
    WebcollabNew* getWebcollab(const QString& shareId) const;
    ApplicationIcons* getApplicationIcons() const { return m_ApplicationIcons; }

private:
    QPointer<Controllers::CommsSessionController> m_Sessions;
    ApplicationIcons* m_ApplicationIcons;
};

} // namespace Webcollab
} // namespace Orq
