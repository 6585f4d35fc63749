#include "Utils/Base/qobject_language_change.h"

#include "Utils/Base/app_logging.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace Utils {

// Qt posts QEvent::LanguageChange to every top-level widget, hidden ones included; this one is
// never shown and exists only to hear it.
class QObjectLanguageChange::Receiver : public QWidget
{
public:
    explicit Receiver(QObjectLanguageChange* registry)
        : m_Registry(registry)
    {
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_Registry->languageChanged(event);
        QWidget::changeEvent(event);
    }

private:
    QObjectLanguageChange* m_Registry;
};

QObjectLanguageChange* QObjectLanguageChange::s_Instance = nullptr;

QObjectLanguageChange::QObjectLanguageChange()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        m_Receiver = new Receiver(this);
    } else if (QCoreApplication::instance()) {
        // Without widgets only the application object hears the change.
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        APP_LOG(4) << "No application: registered objects will not hear of language changes";
    }
}

QObjectLanguageChange::~QObjectLanguageChange()
{
    delete m_Receiver;
}

void QObjectLanguageChange::registerObject(QObject* object)
{
    APP_ASSERT(object);
    if (!s_Instance)
        s_Instance = new QObjectLanguageChange;
    auto& objects = s_Instance->m_Objects;
    if (std::any_of(objects.cbegin(), objects.cend(), [object](const QPointer<QObject>& o) { return o == object; }))
        return;
    objects.append(object);
    CHECKED_CONNECT(object, &QObject::destroyed, s_Instance, &QObjectLanguageChange::objectDestroyed);
}

void QObjectLanguageChange::deleteInstance()
{
    delete s_Instance;
    s_Instance = nullptr;
}

void QObjectLanguageChange::objectDestroyed(QObject* obj)
{
    // The guard of a destroyed object is already null by the time destroyed() arrives.
    m_Objects.erase(std::remove_if(m_Objects.begin(), m_Objects.end(),
                        [obj](const QPointer<QObject>& o) { return o.isNull() || o == obj; }),
        m_Objects.end());
}

bool QObjectLanguageChange::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        languageChanged(event);
    return QObject::eventFilter(watched, event);
}

void QObjectLanguageChange::languageChanged(QEvent* event)
{
    // Objects registered from here on are first reached at the next change.
    const QList<QPointer<QObject>> objects = m_Objects;
    for (const QPointer<QObject>& object : objects) {
        if (object)
            object->event(event);
    }
}

} // namespace Utils
