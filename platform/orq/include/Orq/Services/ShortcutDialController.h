#pragma once

#include <QObject>

namespace Orq {
namespace Services {

// Turns a highlighted address plus the user's shortcut into a call request.
class ShortcutDialController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void dial(const QString& address);

signals:
    void callToAddress(QString addr, bool& accepted, bool video);
};

} // namespace Services
} // namespace Orq
