#pragma once

#include <QObject>

namespace Orq {

// Outlook's integration with the client on this computer. Its presence is what the client asks:
// the Outlook contact search and calendar are offered only where it exists.
class OutlookPlugin : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace Orq
