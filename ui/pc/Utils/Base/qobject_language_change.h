#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;

namespace Utils {

// Hands QEvent::LanguageChange, which Qt gives only to the application and to widgets, to
// registered objects that are not widgets, through their own event().
class QObjectLanguageChange : public QObject
{
    Q_OBJECT
public:
    ~QObjectLanguageChange() override;

    // Creates the registry on first use; registering an object twice does nothing.
    static void registerObject(QObject* object);
    static void deleteInstance();

private slots:
    void objectDestroyed(QObject* obj);

private:
    class Receiver;

    QObjectLanguageChange();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void languageChanged(QEvent* event);

    static QObjectLanguageChange* s_Instance;

    // Guarded, so that an object destroyed while the event is being handed round is skipped.
    QList<QPointer<QObject>> m_Objects;
    Receiver* m_Receiver = nullptr;
};

} // namespace Utils
